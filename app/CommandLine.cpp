#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <string_view>

#include "app/QtTranslation.h"
#include "app/Version.h"

namespace {

// The options that Qt's application classes read and take out of the command
// line before the program sees it, as documented for QCoreApplication,
// QGuiApplication and QApplication, with those of the X11 platform. Qt
// accepts each with one dash or two, and the ones marked "=" as -name=value.
struct QtOption {
    const char *name;
    enum { Flag, Value, ValueOrEquals, EqualsOnly } form;
};
constexpr QtOption kQtOptions[] = {
    {"platform", QtOption::Value},
    {"platformpluginpath", QtOption::Value},
    {"platformtheme", QtOption::Value},
    {"plugin", QtOption::Value},
    {"qwindowgeometry", QtOption::Value},
    {"qwindowicon", QtOption::Value},
    {"qwindowtitle", QtOption::Value},
    {"session", QtOption::Value},
    {"reverse", QtOption::Flag},
    {"testability", QtOption::Flag},
    {"style", QtOption::ValueOrEquals},
    {"stylesheet", QtOption::ValueOrEquals},
    {"widgetcount", QtOption::Flag},
    {"qmljsdebugger", QtOption::EqualsOnly},
    // X11
    {"display", QtOption::Value},
    {"geometry", QtOption::Value},
    {"title", QtOption::Value},
    {"icon", QtOption::Value},
    {"name", QtOption::Value},
    {"visual", QtOption::Value},
    {"nograb", QtOption::Flag},
    {"dograb", QtOption::Flag},
};

// How many words of argv, starting at index i, are one Qt option; 0 when the
// word there is not one.
int QtOptionWords(int argc, char *argv[], int i, std::string_view *name) {
    std::string_view word = argv[i];
    if (word.size() < 2 || word[0] != '-') return 0;
    word.remove_prefix(word.starts_with("--") ? 2 : 1);
    for (const QtOption &option : kQtOptions) {
        const std::string_view known = option.name;
        if (word == known) {
            *name = known;
            switch (option.form) {
                case QtOption::Flag:
                    return 1;
                case QtOption::Value:
                case QtOption::ValueOrEquals:
                    return i + 1 < argc ? 2 : 0;  // without its value, it is no option of Qt's
                case QtOption::EqualsOnly:
                    return 0;
            }
        }
        if (option.form >= QtOption::ValueOrEquals && word.size() > known.size() &&
            word.starts_with(known) && word[known.size()] == '=') {
            *name = known;
            return 1;
        }
    }
    return 0;
}

// Ours, each with one dash or two, and what it asks for. QCommandLineParser
// knows "-?" only on Windows; here it is help everywhere, and on Windows so is
// "/?", the way its own programs are asked for help.
enum class OurOption { Help, Version };
struct OurWord {
    const char *word;
    OurOption option;
};
constexpr OurWord kOurOptions[] = {
    {"-h", OurOption::Help},    {"--help", OurOption::Help},       {"-help", OurOption::Help},
    {"-?", OurOption::Help},    {"--help-all", OurOption::Help},   {"-help-all", OurOption::Help},
    {"-v", OurOption::Version}, {"--version", OurOption::Version}, {"-version", OurOption::Version},
#ifdef Q_OS_WIN
    {"/?", OurOption::Help},
#endif
};

const OurWord *FindOurOption(const QString &word) {
    for (const OurWord &ours : kOurOptions)
        if (word == QLatin1String(ours.word)) return &ours;
    return nullptr;
}

CommandLineChoice Refused(const QString &line) {
    CommandLineChoice choice;
    choice.exitStatus = 2;
    choice.answer = line + u'\n';
    choice.answerIsError = true;
    return choice;
}

}  // namespace

CommandLineChoice ReadCommandLine(int argc, char *argv[]) {
    CommandLineChoice choice;
    QStringList ours{QString::fromLocal8Bit(argv[0])};
    for (int i = 1; i < argc;) {
        std::string_view name;
        if (const int words = QtOptionWords(argc, argv, i, &name)) {
            if (name == "platform" || name == "display") choice.windowSystemNamed = true;
            if (name == "platformpluginpath") choice.platformFolderNamed = true;
            if (name == "platform" && words == 2)
                choice.platformNamed = QString::fromLocal8Bit(argv[i + 1]).section(u':', 0, 0);
            i += words;
        } else {
            ours.append(QString::fromLocal8Bit(argv[i]));
            ++i;
        }
    }
    if (ours.size() == 1) return choice;

    bool help = false;
    for (qsizetype i = 1; i < ours.size(); ++i) {
        const QString &word = ours[i];
        const OurWord *option = FindOurOption(word);
        if (!option && (!word.startsWith(u'-') || word == QLatin1String("-")))
            return Refused(
                QStringLiteral("quorvane：多余的参数“%1”（用 --help 查看帮助）").arg(word));
        if (!option)
            return Refused(
                QStringLiteral("quorvane：未知选项“%1”（用 --help 查看帮助）").arg(word));
        help = help || option->option == OurOption::Help;
    }

    choice.exitStatus = 0;
    if (!help) {
        choice.answer = QStringLiteral("涂装计算器 Quorvane 版本 %1\n")
                            .arg(QLatin1String(quorvane_version::kVersion));
        return choice;
    }
    // The parser's help names the program from the application object, which
    // must not need a display as the window's does. Qt's own lines of it (the
    // usage, its options) are in Chinese with Qt's translation installed.
    int coreArgc = 1;
    QCoreApplication app(coreArgc, argv);
    UseQtChineseTexts(app);
    QCoreApplication::setApplicationName(QStringLiteral("quorvane"));
    QCoreApplication::setApplicationVersion(QLatin1String(quorvane_version::kVersion));
    QCommandLineParser parser;
    // "-style" is one option, not the letters s, t, y, l and e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "涂装计算器 Quorvane：涂层膜厚、涂料用量与成本、空气相对湿度与露点。\n"
        "\n"
#ifdef Q_OS_WIN
        "-? 和 /? 也显示本帮助。\n"
#else
        "-? 也显示本帮助。\n"
#endif
        "也接受 Qt 的标准选项，例如 -style 样式、-platform 平台、\n"
        "-display 显示器、-reverse、-qwindowgeometry 宽x高+X+Y、-qwindowtitle 标题\n"
        "和 -session 会话标识。\n"
        "\n"
        "退出状态：关闭窗口后，以及 --help 和 --version 之后为 0；窗口无法打开时为 1\n"
        "（并说明原因）；选项未知时为 2。"));
    parser.addHelpOption();
    parser.addVersionOption();
    // --help-all is Qt's too, but would list only QCoreApplication's options.
    choice.answer = parser.helpText();
    // Qt names the program by the path it was started with, which on Windows
    // is always the full path of the exe: the usage names it as it is called.
    const qsizetype usageEnd = choice.answer.indexOf(u'\n');
    if (usageEnd > 0)
        choice.answer.replace(0, usageEnd,
                              QCoreApplication::translate("QCommandLineParser", "Usage: %1")
                                      .arg(QStringLiteral("quorvane")) +
                                  u' ' +
                                  QCoreApplication::translate("QCommandLineParser", "[options]"));
    return choice;
}

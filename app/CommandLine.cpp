#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <string_view>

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
// knows "-?" only on Windows; here it is help everywhere.
enum class OurOption { Help, Version };
struct OurWord {
    const char *word;
    OurOption option;
};
constexpr OurWord kOurOptions[] = {
    {"-h", OurOption::Help},    {"--help", OurOption::Help},       {"-help", OurOption::Help},
    {"-?", OurOption::Help},    {"--help-all", OurOption::Help},   {"-help-all", OurOption::Help},
    {"-v", OurOption::Version}, {"--version", OurOption::Version}, {"-version", OurOption::Version},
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
        if (!word.startsWith(u'-') || word == QLatin1String("-"))
            return Refused(
                QStringLiteral("quorvane: unexpected argument '%1' (try --help)").arg(word));
        const OurWord *option = FindOurOption(word);
        if (!option)
            return Refused(QStringLiteral("quorvane: unknown option '%1' (try --help)").arg(word));
        help = help || option->option == OurOption::Help;
    }

    choice.exitStatus = 0;
    if (!help) {
        choice.answer =
            QStringLiteral("quorvane %1\n").arg(QLatin1String(quorvane_version::kVersion));
        return choice;
    }
    // The parser's help names the program from the application object, which
    // must not need a display as the window's does.
    int coreArgc = 1;
    QCoreApplication app(coreArgc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvane"));
    QCoreApplication::setApplicationVersion(QLatin1String(quorvane_version::kVersion));
    QCommandLineParser parser;
    // "-style" is one option, not the letters s, t, y, l and e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Quorvane: film thickness, paint quantity and cost, air humidity and dew point.\n"
        "\n"
        "Qt's standard options are accepted too, among them -style NAME, -platform NAME,\n"
        "-display DISPLAY, -reverse, -qwindowgeometry WxH+X+Y, -qwindowtitle TITLE and\n"
        "-session ID.\n"
        "\n"
        "Exit status: 0 when the window is closed or after --help and --version; 1 when\n"
        "the window cannot be opened (the reason is printed); 2 for an unknown option."));
    parser.addHelpOption();
    parser.addVersionOption();
    // --help-all is Qt's too, but would list only QCoreApplication's options.
    choice.answer = parser.helpText();
    // Qt names the program by the path it was started with, which on Windows
    // is always the full path of the exe: the usage names it as it is called.
    const qsizetype usageEnd = choice.answer.indexOf(u'\n');
    if (choice.answer.startsWith(QLatin1String("Usage: ")) && usageEnd > 0)
        choice.answer.replace(0, usageEnd, QStringLiteral("Usage: quorvane [options]"));
    return choice;
}

// Qt's standard options reach Qt and take effect, as in any Qt program; our
// help and version end the program with status 0, and an option that is
// neither Qt's nor ours with status 2, before any window opens. Each case
// starts the program as main does, with its own application object, and reads
// what it shows and prints. What Qt says while the window system opens reaches
// the message handler as it would without the program in between.
#include <QApplication>
#include <QMutex>
#include <QProcess>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <vector>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

#include "app/ConsoleOrBox.h"
#include "app/Form1.h"
#include "app/StartFailure.h"
#include "app/StartUp.h"
#include "app/Version.h"
#include "platform/WindowServices.h"

Q_DECLARE_METATYPE(AnswerWay)

namespace {

const char *gTestProgram = nullptr;  // argv[0], to start this program again

// What QT_DEBUG_PLUGINS has Qt say first, as the message pattern of
// startOfAProgramOfItsOwn shows it: Qt 6 gives it a category of its own.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
const char *const kPluginFolderMessage =
    "debug qt.core.plugin.factoryloader: checking directory path";
#else
const char *const kPluginFolderMessage =
    "debug default: QFactoryLoader::QFactoryLoader() checking directory path";
#endif

struct Started {
    bool shown = false;
    QString style, platform, session;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    Qt::LayoutDirection windowDirection = Qt::LeftToRight;
    QStringList arguments;
};

// Runs the program with these arguments until its window is shown, then
// closes it; returns the exit status.
int Run(const QStringList &arguments, Started *started) {
    QList<QByteArray> words{QByteArrayLiteral("quorvane")};
    for (const QString &argument : arguments) words.append(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    return RunQuorvane(int(words.size()), argv.data(), [started](Form1 &window) {
        started->shown = true;
        started->style = QApplication::style()->objectName().toLower();
        started->platform = QGuiApplication::platformName();
        started->session = qApp->sessionId();
        started->direction = QGuiApplication::layoutDirection();
        started->windowDirection = window.layoutDirection();
        started->arguments = QCoreApplication::arguments().mid(1);
        EndProgram();
    });
}

// What the program writes to a standard stream while it lives: the stream
// goes to a file meanwhile.
class Captured {
  public:
    explicit Captured(std::FILE *stream)
        : stream_(stream),
          file_(std::fopen(qPrintable(folder_.filePath(QStringLiteral("stream"))), "w+b")) {
        std::fflush(stream_);
        saved_ = dup(fileno(stream_));
        dup2(fileno(file_), fileno(stream_));
    }
    ~Captured() {
        Release();
        std::fclose(file_);
    }
    Captured(const Captured &) = delete;
    Captured &operator=(const Captured &) = delete;

    QString Text() {
        Release();
        std::rewind(file_);
        QByteArray text;
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file_)) > 0;)
            text.append(buffer, int(n));
        return QString::fromUtf8(text).remove(u'\r');
    }

  private:
    void Release() {
        if (saved_ < 0) return;
        std::fflush(stream_);
        dup2(saved_, fileno(stream_));
        close(saved_);
        saved_ = -1;
    }
    QTemporaryDir folder_;
    std::FILE *stream_, *file_;
    int saved_ = -1;
};

struct Message {
    QtMsgType type;
    QString category, text;
};
QMutex gMessagesGuard;
QList<Message> gMessages;
void RecordMessage(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    QMutexLocker locker(&gMessagesGuard);
    gMessages.append({type, QString::fromLatin1(context.category), text});
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
  private slots:
    void qtOptionsTakeEffect_data();
    void qtOptionsTakeEffect();
    void optionsEndTheProgram_data();
    void optionsEndTheProgram();
    void answersGoWhereTheyCanBeSeen_data();
    void answersGoWhereTheyCanBeSeen();
    void startMessagesReachTheUsualHandler();
    void startOfAProgramOfItsOwn_data();
    void startOfAProgramOfItsOwn();
    void platformPluginIsAskedForFirst();
};

void CommandLineTest::qtOptionsTakeEffect_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("expected");
    QTest::newRow("-style fusion") << QStringList{"-style", "fusion"} << "style"
                                   << "fusion";
    QTest::newRow("-style=fusion") << QStringList{"-style=fusion"} << "style"
                                   << "fusion";
    // The environment asks for another platform; the option wins.
    QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"} << "platform"
                                         << "offscreen";
    QTest::newRow("-reverse") << QStringList{"-reverse"} << "direction"
                              << "right to left";
    QTest::newRow("-session x") << QStringList{"-session", "x"} << "session"
                                << "x";
    QTest::newRow("--session x") << QStringList{"--session", "x"} << "session"
                                 << "x";
    QTest::newRow("all at once") << QStringList{"-reverse", "-style",        "fusion", "-session",
                                                "x",        "-qwindowtitle", "t"}
                                 << "style"
                                 << "fusion";
}

void CommandLineTest::qtOptionsTakeEffect() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, what);
    QFETCH(QString, expected);
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (what == QLatin1String("platform")) qputenv("QT_QPA_PLATFORM", "minimal");
    Started started;
    const int status = Run(arguments, &started);
    qputenv("QT_QPA_PLATFORM", platform);
    QCOMPARE(status, 0);
    QVERIFY(started.shown);
    // Qt took each of them out of the command line: none is left over.
    QCOMPARE(started.arguments, QStringList());
    const QString seen =
        what == QLatin1String("style")      ? started.style
        : what == QLatin1String("platform") ? started.platform
        : what == QLatin1String("session")  ? started.session
        : started.direction == Qt::RightToLeft && started.windowDirection == Qt::RightToLeft
            ? QStringLiteral("right to left")
            : QStringLiteral("left to right");
    QCOMPARE(seen, expected);
}

void CommandLineTest::optionsEndTheProgram_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // What standard output shows, at its start, and what standard error shows.
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");
    // Chinese, Qt's own lines of the help too (from Qt's translation).
    const QString help = QStringLiteral("用法：quorvane [选项]\n涂装计算器 Quorvane：");
    const QString version =
        QStringLiteral("涂装计算器 Quorvane 版本 %1\n").arg(quorvane_version::kVersion);
    const auto unknown = [](const char *option) {
        return QStringLiteral("quorvane：未知选项“%1”（用 --help 查看帮助）\n").arg(option);
    };
    for (const char *option : {"-h", "-?", "--help", "-help", "--help-all", "-help-all"})
        QTest::newRow(option) << QStringList{option} << 0 << help << QString();
#ifdef Q_OS_WIN
    QTest::newRow("/?") << QStringList{"/?"} << 0 << help << QString();
#else
    // "/?" is Windows' way of asking for help; elsewhere it is a word like any other.
    QTest::newRow("/? outside Windows")
        << QStringList{"/?"} << 2 << QString()
        << QStringLiteral("quorvane：多余的参数“/?”（用 --help 查看帮助）\n");
#endif
    for (const char *option : {"-v", "--version", "-version"})
        QTest::newRow(option) << QStringList{option} << 0 << version << QString();
    QTest::newRow("help wins over version") << QStringList{"-v", "-?"} << 0 << help << QString();
    QTest::newRow("a Qt option, then -v")
        << QStringList{"-style", "fusion", "-v"} << 0 << version << QString();

    for (const char *option :
         {"--bogus", "-x", "-hh", "--helps", "-??", "--?", "--version=1", "-V", "-H", "---help"})
        QTest::newRow(option) << QStringList{option} << 2 << QString() << unknown(option);
    // Qt's options that take a value are no options of Qt's without one.
    QTest::newRow("-style without its value")
        << QStringList{"-style"} << 2 << QString() << unknown("-style");
    QTest::newRow("-session without its value")
        << QStringList{"-reverse", "-session"} << 2 << QString() << unknown("-session");
    QTest::newRow("a Qt option, then an unknown one")
        << QStringList{"-style", "fusion", "-x"} << 2 << QString() << unknown("-x");
    QTest::newRow("help, then an unknown option")
        << QStringList{"-?", "-x"} << 2 << QString() << unknown("-x");
    QTest::newRow("a word") << QStringList{"film"} << 2 << QString()
                            << QStringLiteral("quorvane：多余的参数“film”（用 --help 查看帮助）\n");
}

void CommandLineTest::optionsEndTheProgram() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, error);
    Started started;
    Captured out(stdout), err(stderr);
    const int ended = Run(arguments, &started);
    const QString printed = out.Text(), said = err.Text();
    QCOMPARE(ended, status);
    QVERIFY(!started.shown);
    QVERIFY2(output.isEmpty() ? printed.isEmpty() : printed.startsWith(output),
             qPrintable(printed));
    QCOMPARE(said, error);
    if (output.startsWith(QStringLiteral("用法："))) {
        QVERIFY(printed.contains(QLatin1String("--version")));
        // Qt's description of its own option, from its translation.
        QVERIFY2(printed.contains(QStringLiteral("显示版本信息")), qPrintable(printed));
    }
}

void CommandLineTest::answersGoWhereTheyCanBeSeen_data() {
    QTest::addColumn<bool>("redirected");
    QTest::addColumn<bool>("console");
    QTest::addColumn<AnswerWay>("way");
    QTest::newRow("to a file or pipe") << true << false << AnswerWay::Stream;
    QTest::newRow("to a file, from a console") << true << true << AnswerWay::Stream;
    QTest::newRow("from a console") << false << true << AnswerWay::Console;
    QTest::newRow("from the desktop") << false << false << AnswerWay::Box;
}

void CommandLineTest::answersGoWhereTheyCanBeSeen() {
    QFETCH(bool, redirected);
    QFETCH(bool, console);
    QFETCH(AnswerWay, way);
    QCOMPARE(ChooseAnswerWay(redirected, console), way);
}

// Qt's warning about an unknown style, given while the window system opens,
// reaches the handler that was there before, and the window opens.
void CommandLineTest::startMessagesReachTheUsualHandler() {
    {
        QMutexLocker locker(&gMessagesGuard);
        gMessages.clear();
    }
    const QtMessageHandler usual = qInstallMessageHandler(RecordMessage);
    Started started;
    const int status = Run({"-style", "nosuch"}, &started);
    qInstallMessageHandler(usual);
    QCOMPARE(status, 0);
    QVERIFY(started.shown);
    QMutexLocker locker(&gMessagesGuard);
    const auto warned = std::find_if(gMessages.begin(), gMessages.end(), [](const Message &m) {
        return m.text.contains(QLatin1String("invalid style override"));
    });
    QVERIFY(warned != gMessages.end());
    QCOMPARE(warned->type, QtWarningMsg);
    QCOMPARE(warned->category, QStringLiteral("default"));
}

// Cases that end the program or need the environment at its start: this
// program runs again, as the program would (see main).
void CommandLineTest::startOfAProgramOfItsOwn_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("status");  // -1: ended by Qt itself, which aborts
    // In the standard error, in this order.
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<int>("lines");  // of the standard error; 0 for any number
    // Qt's own messages keep their kind and category, and their order: the
    // platform plugin is loaded before the style is chosen.
    QTest::newRow("held messages, passed on")
        << QStringList{"QT_DEBUG_PLUGINS=1", "QT_MESSAGE_PATTERN=%{type} %{category}: %{message}"}
        << QStringList{"-style", "nosuch"} << true << 0
        << QStringList{kPluginFolderMessage,
                       "warning default: QApplication: invalid style override"}
        << 0;
    // Qt ends the program at the first warning, which is shown.
    // (Wine lacks calls that Qt's Windows platform warns about first: those
    // categories are silenced, as they are none of the user's doing.)
    QStringList fatal{"QT_FATAL_WARNINGS=1", "QT_LOGGING_RULES=qt.qpa.*=false"};
#ifndef Q_OS_WIN
    // In a locale that is not UTF-8, Qt 6.8 warns first that it uses C.UTF-8
    // instead: the case runs in a UTF-8 locale, whatever the caller's.
    fatal << "LC_ALL=C.UTF-8";
#endif
    QTest::newRow("fatal warnings") << fatal << QStringList{"-style", "nosuch"} << false << -1
                                    << QStringList{"invalid style override"} << 0;
    QTest::newRow("a platform that does not exist")
        << QStringList{"QT_QPA_PLATFORM=bogus"} << QStringList() << false << 1
        << QStringList{"quorvane：无法打开窗口系统：", "bogus"} << 1;
}

void CommandLineTest::startOfAProgramOfItsOwn() {
    // Qt starts a program with a clone that asks for a process descriptor,
    // which qemu-user refuses: a suite cross-built for another processor,
    // run under it, cannot start one. (The window test starts the program
    // under qemu with a platform that does not exist, as here.)
    if (qEnvironmentVariableIsSet("QUORVANE_TEST_EMULATOR"))
        QSKIP("qemu-user refuses the clone with which Qt starts a program");
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(bool, shown);
    QFETCH(int, status);
    QFETCH(QStringList, said);
    QFETCH(int, lines);
    int argc = 1;
    char name[] = "test_command_line";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    // A runtime folder of its own, so that Qt has no warning about it.
    QTemporaryDir runtime;
    QProcessEnvironment settings = QProcessEnvironment::systemEnvironment();
    settings.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // Qt for Windows writes its messages to the debugger unless told otherwise.
    settings.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
    for (const QString &setting : environment)
        settings.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess program;
    program.setProcessEnvironment(settings);
    program.start(QString::fromLocal8Bit(gTestProgram), QStringList{"--as-quorvane"} + arguments);
    QVERIFY2(program.waitForFinished(60000), qPrintable(program.errorString()));
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(out.contains(QLatin1String("shown")), shown);
    const bool normal = program.exitStatus() == QProcess::NormalExit;
    if (status >= 0) {
        QVERIFY(normal);
        QCOMPARE(program.exitCode(), status);
    } else {
        // An abort: a signal on Linux, status 3 on Windows.
        QVERIFY(!normal || (program.exitCode() != 0 && program.exitCode() != 1));
    }
    qsizetype from = 0;
    for (const QString &part : said) {
        from = err.indexOf(part, from);
        QVERIFY2(
            from >= 0,
            qPrintable(
                QStringLiteral("not said, or not in order: %1\n%2").arg(part, err.left(2000))));
    }
    if (lines) QCOMPARE(err.trimmed().split(u'\n').size(), lines);
}

// On Windows the platform plugin is looked for before Qt would, which shows a
// box of its own, in English, when it cannot load one: the line is ours.
void CommandLineTest::platformPluginIsAskedForFirst() {
    int argc = 1;
    char name[] = "test_command_line";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
#ifdef Q_OS_WIN
    const QString there = QStringLiteral("windows");
#else
    const QString there = QStringLiteral("offscreen");
#endif
    QCOMPARE(PlatformPluginMissingLine(there), QString());
    const QString line = PlatformPluginMissingLine(QStringLiteral("bogus"));
    QVERIFY2(line.startsWith(QStringLiteral(
                 "quorvane：无法打开窗口系统：找不到 Qt 平台插件“bogus”；可用的平台插件：")),
             qPrintable(line));
    QVERIFY2(line.contains(there), qPrintable(line));
}

// With --as-quorvane, the program itself with the arguments that follow,
// which says "shown" once its window is shown, and then ends.
int main(int argc, char *argv[]) {
    gTestProgram = argv[0];
    if (argc > 1 && qstrcmp(argv[1], "--as-quorvane") == 0) {
        argv[1] = argv[0];
        return RunQuorvane(argc - 1, argv + 1, [](Form1 &) {
            std::puts("shown");
            std::fflush(stdout);
            EndProgram();
        });
    }
    CommandLineTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_command_line.moc"

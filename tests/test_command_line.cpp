// Qt's standard options reach Qt and take effect, as in any Qt program; an
// option that is neither Qt's nor ours ends the program with status 2 before
// any window opens. Each case starts the program as main does, with its own
// application object, and reads what it shows.
#include <QApplication>
#include <QStyle>
#include <QTest>
#include <vector>

#include "app/Form1.h"
#include "app/StartUp.h"
#include "platform/WindowServices.h"

namespace {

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

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
  private slots:
    void qtOptionsTakeEffect_data();
    void qtOptionsTakeEffect();
    void unknownOptionsEndTheProgram_data();
    void unknownOptionsEndTheProgram();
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

void CommandLineTest::unknownOptionsEndTheProgram_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--bogus") << QStringList{"--bogus"};
    QTest::newRow("-x") << QStringList{"-x"};
    // Qt's options that take a value are no options of Qt's without one.
    QTest::newRow("-style without its value") << QStringList{"-style"};
    QTest::newRow("-session without its value") << QStringList{"-reverse", "-session"};
    QTest::newRow("a Qt option, then an unknown one") << QStringList{"-style", "fusion", "-x"};
    QTest::newRow("a word") << QStringList{"film"};
}

void CommandLineTest::unknownOptionsEndTheProgram() {
    QFETCH(QStringList, arguments);
    Started started;
    QCOMPARE(Run(arguments, &started), 2);
    QVERIFY(!started.shown);
}

QTEST_APPLESS_MAIN(CommandLineTest)
#include "test_command_line.moc"

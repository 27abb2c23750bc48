#include "app/StartUp.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <cstdio>

#include "app/AppFont.h"
#include "app/CommandLine.h"
#include "app/ConsoleOrBox.h"
#include "app/Form1.h"
#include "app/QtTranslation.h"
#include "app/StartFailure.h"
#include "app/StartMessages.h"
#include "platform/Qt5Qt6Bridge.h"

int RunQuorvane(int argc, char *argv[], const std::function<void(Form1 &)> &whenShown) {
    UseUtf8AsQt6Does();
    const CommandLineChoice choice = ReadCommandLine(argc, argv);
    if (choice.exitStatus) {
        GiveCommandLineAnswer(
            choice.answer, choice.answerIsError ? AnswerStream::Error : AnswerStream::Output, argv);
        return *choice.exitStatus;
    }
    if (const QString missing = MissingDisplayLine(choice.windowSystemNamed); !missing.isEmpty()) {
        GiveStartFailure(missing);
        return 1;
    }

#ifdef Q_OS_WIN
    // Qt would show its own box, in English, before it gives up on a platform
    // plugin it cannot load: asked first, the reason is ours. (Not where the
    // plugin is looked for in a folder named on the command line, or among a
    // list of platforms to try in turn: that is left to Qt.)
    if (!choice.platformFolderNamed && !choice.platformNamed.contains(u';') &&
        !qEnvironmentVariable("QT_QPA_PLATFORM").contains(u';')) {
        int coreArgc = 1;
        QCoreApplication probe(coreArgc, argv);
        if (const QString line = PlatformPluginMissingLine(choice.platformNamed); !line.isEmpty()) {
            GiveStartFailure(line);
            return 1;
        }
    }
#endif
    ScaleToScreensAsQt6Does();
    HoldStartMessages();
    QApplication app(argc, argv);
    PassOnStartMessages();
    UseQtChineseTexts(app);

    // Lets taskbars match the window to the installed desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvane.Quorvane"));
    UseWindowFont(app);

    Form1 window;
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           QGuiApplication::primaryScreen()->availableGeometry()));
    window.show();
    if (whenShown) QTimer::singleShot(0, &window, [&window, &whenShown] { whenShown(window); });
    return app.exec();
}

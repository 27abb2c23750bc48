#include "app/StartUp.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/AppFont.h"
#include "app/CommandLine.h"
#include "app/Form1.h"
#include "app/StartFailure.h"
#include "platform/QtVersions.h"

namespace {

// While the window system opens, Qt's messages are held: when it opens, they
// were noise (a missing runtime folder, say); when it cannot, they are the
// reason, and one line says it instead of Qt's page of advice.
QStringList &HeldMessages() {
    static QStringList held;
    return held;
}

void HoldWhileOpening(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type != QtFatalMsg) {
        HeldMessages().append(message);
        const QString loadFailure = PluginLoadFailure(message);
        if (!loadFailure.isEmpty()) HeldMessages().append(loadFailure);
        return;
    }
    const QString line = StartFailureLine(HeldMessages(), message);
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

int RunQuorvane(int argc, char *argv[], const std::function<void(Form1 &)> &whenShown) {
    const CommandLineChoice choice = ReadCommandLine(argc, argv);
    if (choice.exitStatus) return *choice.exitStatus;
    if (const QString missing = MissingDisplayLine(choice.windowSystemNamed); !missing.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(missing));
        return 1;
    }

    ScaleToScreensAsQt6Does();
    HeldMessages().clear();
    const QtMessageHandler usual = qInstallMessageHandler(HoldWhileOpening);
    QApplication app(argc, argv);
    qInstallMessageHandler(usual);
    HeldMessages().clear();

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

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include "app/AppFont.h"
#include "app/Form1.h"

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    UseWindowFont(app);

    Form1 window;
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           QGuiApplication::primaryScreen()->availableGeometry()));
    window.show();
    return app.exec();
}

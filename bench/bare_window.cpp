// The yardstick for start-up: a bare Qt window with a few Chinese-captioned
// widgets, built with the same toolchain and flags as Quorvane. As it is, it
// uses Qt's default font, which finds its Chinese glyphs by fallback; with
// --window-font it asks for Quorvane's font the way Quorvane does.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <cstring>

#include "app/AppFont.h"

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--window-font") == 0) UseWindowFont(app);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(857, 414);
    auto *frame = new QGroupBox(QStringLiteral("空气相对湿度、露点计算"), &window);
    frame->setGeometry(8, 8, 313, 169);
    auto *caption = new QLabel(QStringLiteral("干球温度T(℃)："), frame);
    caption->move(16, 24);
    auto *box = new QLineEdit(frame);
    box->setGeometry(128, 24, 60, 18);
    auto *button = new QPushButton(QStringLiteral("计 算"), frame);
    button->setGeometry(232, 40, 65, 25);
    window.show();
    return app.exec();
}

// Writes the window's icon as a PNG file, for installing into the icon theme.
#include <QGuiApplication>
#include <cstdio>

#include "app/WindowIcon.h"

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorvane-icon-writer OUTPUT.png\n");
        return 2;
    }
    return QuorvaneIconImage().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}

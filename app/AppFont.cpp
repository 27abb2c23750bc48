#include "app/AppFont.h"

#include <QApplication>
#include <QFont>

void UseWindowFont(QApplication &app) {
    QFont font = app.font();
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Microsoft YaHei"),
                      QStringLiteral("PingFang SC"), QStringLiteral("WenQuanYi Zen Hei")});
    font.setPixelSize(12);
    app.setFont(font);
}

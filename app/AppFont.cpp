#include "app/AppFont.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include "platform/Qt5Qt6Bridge.h"

void UseWindowFont(QApplication &app) {
    // One family that is there on each platform: asking for absent ones costs
    // a font-database search each at start-up.
#if defined(Q_OS_WIN)
    QString family = QStringLiteral("Microsoft YaHei");
    // Windows without the Chinese supplemental fonts: any font that has
    // Simplified Chinese will do.
    if (!HasFontFamily(family)) {
        const QStringList chinese = FontFamilies(QFontDatabase::SimplifiedChinese);
        if (!chinese.isEmpty()) family = chinese.constFirst();
    }
#elif defined(Q_OS_MACOS)
    const QString family = QStringLiteral("PingFang SC");
#else
    const QString family = QStringLiteral("Noto Sans CJK SC");
#endif
    QFont font = app.font();
    // setFamily, not setFamilies: Qt 5 loads a font asked for by a list of
    // families far more slowly (a tenth of a second more at start-up on
    // Windows, and more memory); on Qt 6 the two are the same.
    font.setFamily(family);
    font.setPixelSize(12);
    app.setFont(font);
}

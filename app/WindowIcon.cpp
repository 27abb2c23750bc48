#include "app/WindowIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

QImage QuorvaneIconImage() {
    QImage image(32, 32, QImage::Format_RGB888);
    QPainter painter(&image);

    QLinearGradient tile(0, 0, 32, 32);
    tile.setColorAt(0, QColor(0, 230, 230));
    tile.setColorAt(1, QColor(0, 190, 70));
    painter.fillRect(0, 0, 32, 32, tile);

    // The bevel: light along the top and left, shade along the bottom and right.
    const QColor light(190, 255, 255), shade(0, 110, 50);
    for (int i = 0; i < 2; ++i) {
        painter.setPen(light);
        painter.drawLine(i, i, 31 - i, i);
        painter.drawLine(i, i, i, 31 - i);
        painter.setPen(shade);
        painter.drawLine(i, 31 - i, 31 - i, 31 - i);
        painter.drawLine(31 - i, i, 31 - i, 31 - i);
    }

    // A bar and a chevron, the same above and below the middle row.
    painter.setRenderHint(QPainter::Antialiasing);
    QPen stroke(QColor(120, 30, 160), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(stroke);
    painter.drawLine(QPointF(9, 7), QPointF(9, 25));
    const QPointF chevron[] = {{24, 7}, {13.5, 16}, {24, 25}};
    painter.drawPolyline(chevron, 3);
    painter.end();
    return image;
}

QIcon QuorvaneIcon() {
    return QIcon(QPixmap::fromImage(QuorvaneIconImage()));
}

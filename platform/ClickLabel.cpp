#include "platform/ClickLabel.h"

#include <QMouseEvent>

#include "platform/Qt5Qt6Bridge.h"

ClickLabel::ClickLabel(QWidget *parent, const QString &name, const QString &caption, Twips place)
    : QLabel(caption, parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    PlaceInTwips(this, place);
    adjustSize();
}

void ClickLabel::mousePressEvent(QMouseEvent *event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event) {
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(MousePosition(event));
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) emit Clicked();
}

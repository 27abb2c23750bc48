#include "platform/ClickLabel.h"

#include <QMouseEvent>

ClickLabel::ClickLabel(QWidget *parent, const QString &name, int index, const QString &caption,
                       Twips place)
    : QLabel(caption, parent), index_(index) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    PlaceInTwips(this, place);
    adjustSize();
}

void ClickLabel::mousePressEvent(QMouseEvent *event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

// A click is a press and a release of the left button over the label.
void ClickLabel::mouseReleaseEvent(QMouseEvent *event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) emit Clicked(index_);
}

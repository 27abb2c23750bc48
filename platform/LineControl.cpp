#include "platform/LineControl.h"

LineControl::LineControl(QObject *frame, const QString &name, float x1, float y1, float x2,
                         float y2)
    : QObject(frame), x1_(x1), y1_(y1), x2_(x2), y2_(y2) {
    setObjectName(name);
}

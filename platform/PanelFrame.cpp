#include "platform/PanelFrame.h"

#include <QPainter>

#include "platform/LineControl.h"

namespace {
int ToPixels(float twips) {
    return qRound(twips / 15.0f);
}
}  // namespace

PanelFrame::PanelFrame(QWidget *parent, const QString &name, const QString &caption)
    : QGroupBox(caption, parent) {
    setObjectName(name);
}

LineControl *PanelFrame::AddLine(const QString &name, float x1, float y1, float x2, float y2) {
    auto *line = new LineControl(this, name, x1, y1, x2, y2);
    connect(line, &LineControl::Changed, this, qOverload<>(&QWidget::update));
    backToFront_.append(line);
    return line;
}

void PanelFrame::SetZOrder(LineControl *line, int position) {
    backToFront_.removeOne(line);
    backToFront_.insert(backToFront_.size() - qBound(0, position, backToFront_.size()), line);
    update();
}

int PanelFrame::ZOrderOf(const LineControl *line) const {
    return static_cast<int>(backToFront_.size() - 1 - backToFront_.indexOf(line));
}

// Drawn like a classic etched frame: the border runs through the middle of the
// caption, so controls close under the top edge stay clear of it.
void PanelFrame::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const QRect border = rect().adjusted(0, metrics.height() / 2, -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(border.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(border.adjusted(1, 1, 0, 0));
    const QRect caption(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    painter.fillRect(caption, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());

    for (const LineControl *line : backToFront_) {
        painter.setPen(QPen(line->Color(), line->Width(), Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(ToPixels(line->X1()), ToPixels(line->Y1()), ToPixels(line->X2()),
                         ToPixels(line->Y2()));
    }
}

#include "platform/PanelFrame.h"

#include <QPainter>

#include "platform/Controls.h"
#include "platform/LineControl.h"

namespace {

// Level and upright lines are filled as rectangles on whole pixels, so that
// lines that meet at one scale meet at every scale: a scaled pen would round
// each line's edges on its own and open a gap between them.
void DrawLine(QPainter &painter, const LineControl &line) {
    const int x1 = TwipsToPixels(line.X1()), y1 = TwipsToPixels(line.Y1());
    const int x2 = TwipsToPixels(line.X2()), y2 = TwipsToPixels(line.Y2());
    const int width = qMax(1, line.Width());
    if (y1 == y2) {
        painter.fillRect(qMin(x1, x2), y1 - width / 2, qAbs(x2 - x1), width, line.Color());
    } else if (x1 == x2) {
        painter.fillRect(x1 - width / 2, qMin(y1, y2), width, qAbs(y2 - y1), line.Color());
    } else {
        painter.setPen(QPen(line.Color(), width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(x1, y1, x2, y2);
    }
}

}  // namespace

QPoint PanelFrame::ResultRoomEnd() const {
    // Clear of the frame's border and of its shadow line.
    return {width() - 8, height() - 4};
}

PanelFrame::PanelFrame(QWidget *parent, const QString &name, const QString &caption)
    : QGroupBox(caption, parent) {
    setObjectName(name);
}

void PanelFrame::AddSeparator(const QString &greyName, const QString &whiteName) {
    separator_.grey = AddLine(greyName);
    separator_.white = AddLine(whiteName);
}

LineControl *PanelFrame::AddLine(const QString &name) {
    auto *line = new LineControl(this, name);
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
    return static_cast<int>(backToFront_.size() - 1 -
                            backToFront_.indexOf(const_cast<LineControl *>(line)));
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

    for (const LineControl *line : backToFront_) DrawLine(painter, *line);
}

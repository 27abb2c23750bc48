#include "platform/WrapLabel.h"

#include <QFontInfo>
#include <QPainter>
#include <QTextLayout>

namespace {

// Lays the text out at the given width and returns the number of lines.
int LayOut(QTextLayout &layout, qreal width, int lineHeight, qreal firstBaseline) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, lines * lineHeight + firstBaseline - line.ascent()));
        ++lines;
    }
    layout.endLayout();
    return lines;
}

}  // namespace

WrapLabel::WrapLabel(QWidget *parent, const QString &name, const QString &caption)
    : QLabel(caption, parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

int WrapLabel::LineHeight() const {
    return QFontInfo(font()).pixelSize() + 1;
}

int WrapLabel::NeededHeight() const {
    QTextLayout layout(text(), font());
    return LayOut(layout, width(), LineHeight(), 0) * LineHeight();
}

void WrapLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    QTextLayout layout(text(), font());
    // Ideographs fill about 88 % of the em above the baseline.
    LayOut(layout, width(), LineHeight(), QFontInfo(font()).pixelSize() * 0.88);
    layout.draw(&painter, QPointF(0, 0));
}

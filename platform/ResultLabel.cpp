#include "platform/ResultLabel.h"

#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace {

constexpr QChar kNoBreakSpace(0x00A0);
constexpr QChar kWordJoiner(0x2060);

// The text as it is laid out: a blank after a digit binds the number to its
// unit, a digit holds on to a unit that follows it directly ("5.60元/m2"), and
// a line break of the text is a line separator.
QString ForLayout(const QString &text, QList<qsizetype> *origins) {
    QString out;
    out.reserve(text.size() + 8);
    origins->clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool afterDigit = i > 0 && text[i - 1].isDigit();
        if (c == u'\n') {
            out += QChar(QChar::LineSeparator);
        } else if (afterDigit && c == u' ') {
            out += kNoBreakSpace;
        } else {
            if (afterDigit && !c.isDigit() && c.script() == QChar::Script_Han) {
                out += kWordJoiner;
                origins->append(i);
            }
            out += c;
        }
        origins->append(i);
    }
    return out;
}

}  // namespace

ResultLabel::ResultLabel(QWidget *parent, const QString &name, Twips place, QPoint roomEnd)
    : QLabel(parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    PlaceInTwips(this, place);
    room_ = QRect(pos(), roomEnd - QPoint(1, 1));
    adjustSize();
}

ResultLabel::Layout ResultLabel::LayOut(const QString &text, QTextLayout *layout,
                                        QList<qsizetype> *origins) const {
    const QFontMetrics metrics(font());
    Layout result;
    // Lines that fit as they are keep the plain label's look.
    const QSize plain =
        metrics.boundingRect(QRect(), Qt::AlignLeft | Qt::TextExpandTabs, text).size();
    if (plain.width() <= room_.width()) {
        result.size = plain;
        result.fits = plain.height() <= room_.height();
        return result;
    }

    result.wrapped = true;
    layout->setText(ForLayout(text, origins));
    layout->setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout->setTextOption(option);
    layout->beginLayout();
    qreal widest = 0;
    int lines = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(room_.width());
        line.setPosition(QPointF(0, lines * metrics.lineSpacing()));
        widest = qMax(widest, line.naturalTextWidth());
        ++lines;
    }
    layout->endLayout();
    result.size = QSize(int(std::ceil(widest)), lines * metrics.lineSpacing());
    result.fits = widest <= room_.width() && result.size.height() <= room_.height();
    return result;
}

bool ResultLabel::Fits(const QString &text) const {
    QTextLayout layout;
    QList<qsizetype> origins;
    return LayOut(text, &layout, &origins).fits;
}

QStringList ResultLabel::ShownLines() const {
    QTextLayout layout;
    QList<qsizetype> origins;
    if (!LayOut(text(), &layout, &origins).wrapped) return text().split(u'\n');
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const int end = line.textStart() + line.textLength();
        const qsizetype from = origins.value(line.textStart());
        const qsizetype to = end < origins.size() ? origins[end] : text().size();
        lines.append(text().mid(from, to - from));
    }
    return lines;
}

void ResultLabel::SizeToText() {
    QTextLayout layout;
    QList<qsizetype> origins;
    const Layout laidOut = LayOut(text(), &layout, &origins);
    wrapped_ = laidOut.wrapped;
    if (wrapped_)
        resize(laidOut.size);
    else
        adjustSize();
    update();
}

void ResultLabel::paintEvent(QPaintEvent *event) {
    if (!wrapped_) return QLabel::paintEvent(event);
    QTextLayout layout;
    QList<qsizetype> origins;
    LayOut(text(), &layout, &origins);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF(0, 0));
}

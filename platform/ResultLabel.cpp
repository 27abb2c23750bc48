#include "platform/ResultLabel.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "platform/Qt5Qt6Bridge.h"

namespace {

constexpr QChar kNoBreakSpace(0x00A0);
constexpr QChar kWordJoiner(0x2060);

// The text as it is laid out: a blank after a digit binds the number to its
// unit, a digit holds on to a unit that follows it directly ("5.60元/m2"), and
// a line break of the text is a line separator.
QString ForLayout(const QString &string, QList<qsizetype> *origins) {
    const QStringView text(string);  // (a qsizetype index on Qt 5 too)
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

// The index in the laid-out text where the character of the text at index
// textIndex begins, or where the laid-out text ends.
int LayoutIndex(const QList<qsizetype> &origins, qsizetype textIndex) {
    return int(std::lower_bound(origins.begin(), origins.end(), textIndex) - origins.begin());
}

bool IsModifierKey(int key) {
    return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

// The copy key goes to the box or the button that has the focus, which a
// result never takes. While a result has text selected, the copy key in its
// window copies that instead; any other key, or a click anywhere else in the
// window, ends the selection, and the key is the focused control's again.
class SelectedResult : public QObject {
  public:
    static void Hold(ResultLabel *label) {
        // One for each application object, which owns it.
        static QPointer<SelectedResult> watcher;
        if (!watcher) {
            watcher = new SelectedResult(qApp);
            qApp->installEventFilter(watcher);
        }
        if (watcher->label_ && watcher->label_ != label) watcher->label_->ClearSelection();
        watcher->label_ = label;
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (!label_ || !label_->hasSelectedText() || !watched->isWidgetType()) return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->window() != label_->window()) return false;
        switch (event->type()) {
            case QEvent::ShortcutOverride:
            case QEvent::KeyPress: {
                auto *key = static_cast<QKeyEvent *>(event);
                if (key->matches(QKeySequence::Copy)) {
                    // Claimed as the focused box would claim it, then taken.
                    event->accept();
                    if (event->type() == QEvent::KeyPress) label_->CopySelection();
                    return true;
                }
                if (event->type() == QEvent::KeyPress && !IsModifierKey(key->key())) End();
                return false;
            }
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                if (widget != label_) End();
                return false;
            default:
                return false;
        }
    }

  private:
    using QObject::QObject;
    void End() {
        label_->ClearSelection();
        label_ = nullptr;
    }

    QPointer<ResultLabel> label_;
};

// Characters that belong to a number as results write them: digits, and the
// decimal point, group separators and minus sign of the user's settings.
bool InNumber(QChar c) {
    const QLocale locale;
    return c.isDigit() || c == u'.' || c == u',' || QString(c) == locale.groupSeparator() ||
           QString(c) == locale.decimalPoint();
}

bool IsMinus(QChar c) {
    return c == u'-' || QString(c) == QLocale().negativeSign();
}

// The number or word of the text at index at, as [start, end).
std::pair<int, int> WordAt(const QString &text, int at) {
    if (at >= text.size()) at = int(text.size()) - 1;
    if (at < 0) return {0, 0};
    if (InNumber(text[at])) {
        int start = at, end = at + 1;
        while (start > 0 && InNumber(text[start - 1])) --start;
        while (end < text.size() && InNumber(text[end])) ++end;
        // A separator at either end is no part of the number.
        while (start < end && !text[start].isDigit()) ++start;
        while (end > start && !text[end - 1].isDigit()) --end;
        if (start < end) {
            if (start > 0 && IsMinus(text[start - 1])) --start;
            return {start, end};
        }
    }
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    words.setPosition(at + 1);
    const int end = words.isAtBoundary() ? at + 1 : int(words.toNextBoundary());
    words.setPosition(at);
    const int start = words.isAtBoundary() ? at : int(words.toPreviousBoundary());
    return {std::max(start, 0), end < 0 ? int(text.size()) : end};
}

// The copy key in a panel's box, when that box has nothing selected.
class ResultsCopyKey : public QObject {
  public:
    ResultsCopyKey(QWidget *panel, const QList<ResultLabel *> &results)
        : QObject(panel), results_(results.begin(), results.end()) {}

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (!box || box->hasSelectedText() ||
            !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy))
            return false;
        QStringList shown;
        for (const QPointer<ResultLabel> &result : results_)
            if (result && !result->text().isEmpty()) shown.append(result->text());
        if (shown.isEmpty()) return false;
        // Claimed as the box would claim it, then taken.
        event->accept();
        if (event->type() == QEvent::KeyPress)
            QGuiApplication::clipboard()->setText(shown.join(u'\n'));
        return true;
    }

  private:
    QList<QPointer<ResultLabel>> results_;
};

}  // namespace

void CopyResultsFromBoxes(QWidget *panel, const QList<ResultLabel *> &results) {
    auto *copyKey = new ResultsCopyKey(panel, results);
    for (QLineEdit *box : panel->findChildren<QLineEdit *>()) box->installEventFilter(copyKey);
}

ResultLabel::ResultLabel(QWidget *parent, const QString &name, Twips place, QPoint roomEnd)
    : QLabel(parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Selecting text would give the label the focus on a click: a result
    // stays out of the focus chain, which goes from box to box.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::IBeamCursor);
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
    result.wrapped = plain.width() > room_.width();

    // The same lines laid out, for drawing a selection and for the mouse.
    layout->setText(ForLayout(text, origins));
    layout->setFont(font());
    QTextOption option;
    option.setWrapMode(result.wrapped ? QTextOption::WordWrap : QTextOption::ManualWrap);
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
    if (!result.wrapped) {
        result.size = plain;
        result.fits = plain.height() <= room_.height();
        return result;
    }
    // Down to the last line's foot: a font whose leading is negative steps
    // its lines by less than a line's height.
    const int height = lines * metrics.lineSpacing() + std::max(0, -metrics.leading());
    result.size = QSize(int(std::ceil(widest)), height);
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
    // A new text starts unselected.
    ClearSelection();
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

void ResultLabel::CopyAll() const {
    QGuiApplication::clipboard()->setText(text());
}

void ResultLabel::SelectAll() {
    Select(0, int(text().size()));
}

void ResultLabel::CopySelection() const {
    if (hasSelectedText())
        QGuiApplication::clipboard()->setText(text().mid(selectionStart(), selectedText().size()));
}

void ResultLabel::ClearSelection() {
    if (!hasSelectedText()) return;
    setSelection(0, 0);
    update();
}

void ResultLabel::Select(int start, int end) {
    setSelection(std::min(start, end), std::abs(end - start));
    if (hasSelectedText()) SelectedResult::Hold(this);
    update();
}

int ResultLabel::TextIndexAt(QPoint point, QTextLine::CursorPosition position) const {
    QTextLayout layout;
    QList<qsizetype> origins;
    LayOut(text(), &layout, &origins);
    if (layout.lineCount() == 0) return 0;
    int lineIndex = 0;
    while (lineIndex + 1 < layout.lineCount() && point.y() >= layout.lineAt(lineIndex + 1).y())
        ++lineIndex;
    const int at = layout.lineAt(lineIndex).xToCursor(point.x(), position);
    return at < origins.size() ? int(origins[at]) : int(text().size());
}

void ResultLabel::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) return event->ignore();
    const QPoint at = MousePosition(event);
    if (sinceDoubleClick_.isValid() &&
        sinceDoubleClick_.elapsed() <= QApplication::doubleClickInterval() &&
        (at - doubleClickAt_).manhattanLength() <= QApplication::startDragDistance()) {
        sinceDoubleClick_.invalidate();
        anchor_ = -1;
        SelectAll();
        OfferSelection();
        return;
    }
    sinceDoubleClick_.invalidate();
    anchor_ = TextIndexAt(at);
    Select(anchor_, anchor_);
}

void ResultLabel::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) return event->ignore();
    anchor_ = -1;
    const auto [start, end] =
        WordAt(text(), TextIndexAt(MousePosition(event), QTextLine::CursorOnCharacter));
    Select(start, end);
    OfferSelection();
    doubleClickAt_ = MousePosition(event);
    sinceDoubleClick_.start();
}

void ResultLabel::OfferSelection() const {
    // Where the desktop has a selection clipboard, as X11's middle click.
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (hasSelectedText() && clipboard->supportsSelection())
        clipboard->setText(text().mid(selectionStart(), selectedText().size()),
                           QClipboard::Selection);
}

void ResultLabel::mouseMoveEvent(QMouseEvent *event) {
    if (anchor_ < 0 || !(event->buttons() & Qt::LeftButton)) return event->ignore();
    Select(anchor_, TextIndexAt(MousePosition(event)));
}

void ResultLabel::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton || anchor_ < 0) return event->ignore();
    anchor_ = -1;
    OfferSelection();
}

void ResultLabel::contextMenuEvent(QContextMenuEvent *event) {
    if (text().isEmpty()) return event->ignore();
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QStringLiteral("复制"), this, &ResultLabel::CopyAll);
    menu->addAction(QStringLiteral("全选"), this, &ResultLabel::SelectAll);
    menu->popup(event->globalPos());
}

void ResultLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const int selected = selectionStart();
    if (!wrapped_ && selected < 0) {
        // As QLabel draws a plain text that nothing of is selected.
        const Qt::LayoutDirection direction =
            text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        const int flags =
            int(QStyle::visualAlignment(direction, alignment())) |
            (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
        style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(),
                              foregroundRole());
        return;
    }
    QTextLayout layout;
    QList<qsizetype> origins;
    LayOut(text(), &layout, &origins);
    QVector<QTextLayout::FormatRange> selection;
    if (selected >= 0) {
        QTextLayout::FormatRange range;
        range.start = LayoutIndex(origins, selected);
        range.length = LayoutIndex(origins, selected + selectedText().size()) - range.start;
        range.format.setBackground(palette().brush(QPalette::Highlight));
        range.format.setForeground(palette().brush(QPalette::HighlightedText));
        selection.append(range);
    }
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF(0, 0), selection);
}

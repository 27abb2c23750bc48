// A result label. A text that fits on its lines is shown as a plain label that
// takes the size of its text. A longer one wraps within the room the panel
// leaves for it, growing downward: between any two Chinese characters and at
// blanks, but never inside a number or between a number and its unit. A text
// that does not fit the room even wrapped is refused by Fits.
//
// A result can be selected with the mouse and copied with the copy key, and
// its context menu copies all of it or selects all of it: planners paste the
// figures into their quotes. A double click selects the number or the word
// under the pointer, a third click the whole result. It never takes the
// keyboard focus, so the Tab order and where Enter leaves the focus stay as
// they are; CopyResultsFromBoxes lets the copy key in a panel's boxes copy the
// panel's results instead.
#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QList>
#include <QRect>
#include <QTextLine>

#include "platform/Controls.h"

class QTextLayout;
class QWidget;

class ResultLabel : public QLabel {
    Q_OBJECT
  public:
    // The room runs from the label's place up to roomEnd, the first pixel
    // right of it and the first below it, in the panel's coordinates.
    ResultLabel(QWidget *parent, const QString &name, Twips place, QPoint roomEnd);

    // Whether the text, with "\n" between its lines, fits the room.
    bool Fits(const QString &text) const;
    // Sizes the label to its text, wrapped where it must be.
    void SizeToText();
    QRect Room() const { return room_; }
    // The text of each line as shown.
    QStringList ShownLines() const;

    // The whole text to the clipboard, as shown (the context menu's 复制).
    void CopyAll() const;
    // Selects the whole text (the context menu's 全选).
    void SelectAll();
    // The selected part to the clipboard (the copy key).
    void CopySelection() const;
    void ClearSelection();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

  private:
    struct Layout {
        bool wrapped = false;
        bool fits = true;
        QSize size;
    };
    // Lays the text out; origins receives, for each character laid out, the
    // index of the character of the text it stands for.
    Layout LayOut(const QString &text, QTextLayout *layout, QList<qsizetype> *origins) const;
    // The index in the text of the place nearest to the point, as laid out,
    // or with CursorOnCharacter of the character under it.
    int TextIndexAt(QPoint point,
                    QTextLine::CursorPosition position = QTextLine::CursorBetweenCharacters) const;
    // Makes the selection start..end, in either order, the one the copy key copies.
    void Select(int start, int end);

    // Puts the selection where X11's middle click pastes it from.
    void OfferSelection() const;

    QRect room_;
    bool wrapped_ = false;
    int anchor_ = -1;  // where the mouse started selecting, while its button is down
    // Since the last double click, and where it was: a click soon after, at
    // about the same place, is the third.
    QElapsedTimer sinceDoubleClick_;
    QPoint doubleClickAt_;
};

// The copy key in any box of the panel, with nothing selected in that box,
// copies the panel's results as shown, one a line (those that are empty left
// out); with text selected in the box, it copies that as usual. Without any
// result shown, the key is the box's.
void CopyResultsFromBoxes(QWidget *panel, const QList<ResultLabel *> &results);

// A result label. A text that fits on its lines is shown as a plain label that
// takes the size of its text. A longer one wraps within the room the panel
// leaves for it, growing downward: between any two Chinese characters and at
// blanks, but never inside a number or between a number and its unit. A text
// that does not fit the room even wrapped is refused by Fits.
#pragma once

#include <QLabel>
#include <QRect>

#include "platform/Controls.h"

class QTextLayout;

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

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    struct Layout {
        bool wrapped = false;
        bool fits = true;
        QSize size;
    };
    // Lays the text out; origins receives, for each character laid out, the
    // index of the character of the text it stands for.
    Layout LayOut(const QString &text, QTextLayout *layout, QList<qsizetype> *origins) const;

    QRect room_;
    bool wrapped_ = false;
};

// Creating the window's controls from their names, captions and places in
// twips (15 twips = 1 device-independent pixel at 96 DPI).
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <span>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

constexpr int TwipsToPixels(double twips) {
    return qRound(twips / 15.0);
}

struct Twips {
    int left, top, width, height;
};

void PlaceInTwips(QWidget *control, Twips place);

// A label that takes the size of its caption, at its place.
QLabel *MakeAutoSizeLabel(QWidget *parent, const QString &name, const QString &caption,
                          Twips place);
QLineEdit *MakeField(QWidget *parent, const QString &name, Twips place);
// A push button that Space, Enter and keypad Enter press when it has the focus.
QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &caption, Twips place);
QRadioButton *MakeOption(QWidget *parent, const QString &name, const QString &caption, Twips place);

void SetTextColor(QWidget *control, const QColor &color);
// The system's grey text colour, used by the hints and accuracy notes.
QColor GreyTextColor(const QWidget *control);

// Screen readers announce the box by its caption.
void AnnounceFieldBy(QLineEdit *field, QLabel *caption);

// A box with the caption that names it, and by which it is announced.
QLineEdit *MakeCaptionedField(QLabel *caption, const QString &fieldName, Twips fieldPlace);

// Boxes with plain captions that take the size of their text, one a row, made
// in the order of the rows, each caption just before its box.
struct CaptionedFieldPlace {
    QStringView captionName, caption;
    Twips captionPlace;
    QStringView fieldName;
    Twips fieldPlace;
};
struct CaptionedField {
    QLabel *caption;
    QLineEdit *box;
};
QList<CaptionedField> MakeCaptionedFields(QWidget *panel,
                                          std::span<const CaptionedFieldPlace> rows);

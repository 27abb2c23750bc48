#include "platform/Controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/EnterKey.h"
#include "platform/OptionButton.h"

void PlaceInTwips(QWidget *control, Twips place) {
    control->setGeometry(TwipsToPixels(place.left), TwipsToPixels(place.top),
                         TwipsToPixels(place.width), TwipsToPixels(place.height));
}

QLabel *MakeAutoSizeLabel(QWidget *parent, const QString &name, const QString &caption,
                          Twips place) {
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    PlaceInTwips(label, place);
    label->adjustSize();
    return label;
}

QLineEdit *MakeField(QWidget *parent, const QString &name, Twips place) {
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    // The boxes are only 18 pixels high: give the text all of it.
    field->setTextMargins(0, -1, 0, -1);
    PlaceInTwips(field, place);
    return field;
}

QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &caption, Twips place) {
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    PressOnEnterKey(button);
    PlaceInTwips(button, place);
    return button;
}

QRadioButton *MakeOption(QWidget *parent, const QString &name, const QString &caption,
                         Twips place) {
    AnnounceOptionButtonsAsRadioButtons();
    auto *option = new OptionButton(caption, parent);
    option->setObjectName(name);
    PlaceInTwips(option, place);
    return option;
}

void SetTextColor(QWidget *control, const QColor &color) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    control->setPalette(palette);
}

QColor GreyTextColor(const QWidget *control) {
    return control->palette().color(QPalette::Disabled, QPalette::WindowText);
}

void AnnounceFieldBy(QLineEdit *field, QLabel *caption) {
    caption->setBuddy(field);
    field->setAccessibleName(caption->text().trimmed());
}

QLineEdit *MakeCaptionedField(QLabel *caption, const QString &fieldName, Twips fieldPlace) {
    QLineEdit *field = MakeField(caption->parentWidget(), fieldName, fieldPlace);
    AnnounceFieldBy(field, caption);
    return field;
}

QList<CaptionedField> MakeCaptionedFields(QWidget *panel,
                                          std::span<const CaptionedFieldPlace> rows) {
    QList<CaptionedField> made;
    for (const CaptionedFieldPlace &row : rows) {
        QLabel *caption = MakeAutoSizeLabel(panel, row.captionName.toString(),
                                            row.caption.toString(), row.captionPlace);
        made.append(
            {caption, MakeCaptionedField(caption, row.fieldName.toString(), row.fieldPlace)});
    }
    return made;
}

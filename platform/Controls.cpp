#include "platform/Controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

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
    PlaceInTwips(button, place);
    return button;
}

namespace {

// An option button of its frame's group: selecting one clears the others, and
// a selected one stays selected when clicked again. Tab stops at every button
// of the group; Qt's own exclusive groups take Tab away from the unselected
// ones, so the group is kept here instead.
class OptionButton : public QRadioButton {
  public:
    OptionButton(const QString &caption, QWidget *parent) : QRadioButton(caption, parent) {
        setAutoExclusive(false);
        connect(this, &QRadioButton::toggled, this, [this](bool checked) {
            if (!checked) return;
            for (auto *other :
                 parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
                if (other != this) other->setChecked(false);
        });
    }

  protected:
    void nextCheckState() override { setChecked(true); }
};

}  // namespace

QRadioButton *MakeOption(QWidget *parent, const QString &name, const QString &caption,
                         Twips place) {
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

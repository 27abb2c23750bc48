#include "platform/OptionButton.h"

#include <QAccessibleWidget>

namespace {

class AccessibleOption : public QAccessibleWidget {
  public:
    explicit AccessibleOption(OptionButton *option)
        : QAccessibleWidget(option, QAccessible::RadioButton) {
        addControllingSignal(QStringLiteral("toggled(bool)"));
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return Option()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Option()->isChecked();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override {
        if (action == pressAction() || action == toggleAction())
            Option()->click();
        else
            QAccessibleWidget::doAction(action);
    }

  private:
    OptionButton *Option() const { return static_cast<OptionButton *>(widget()); }
};

QAccessibleInterface *OptionFactory(const QString &, QObject *object) {
    if (auto *option = qobject_cast<OptionButton *>(object)) return new AccessibleOption(option);
    return nullptr;
}

}  // namespace

OptionButton::OptionButton(const QString &caption, QWidget *parent)
    : QRadioButton(caption, parent) {
    setAutoExclusive(false);
    // Setting the caption, QRadioButton's constructor may have announced it
    // while this was only a QRadioButton, and Qt 5 keeps the interface it made
    // then, a check box's: drop it, so that screen readers get ours.
    QAccessibleInterface *early = QAccessible::queryAccessibleInterface(this);
    if (early && !dynamic_cast<AccessibleOption *>(early))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(early));
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (!checked) return;
        for (auto *other :
             parentWidget()->findChildren<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly))
            if (other != this) other->setChecked(false);
    });
}

void AnnounceOptionButtonsAsRadioButtons() {
    static const bool installed = [] {
        QAccessible::installFactory(OptionFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

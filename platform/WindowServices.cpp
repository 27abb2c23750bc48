#include "platform/WindowServices.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>

QString GetFieldText(const QLineEdit *field) {
    return field->text();
}

void SetFieldText(QLineEdit *field, const QString &text) {
    field->setText(text);
}

void SetLabelText(QLabel *label, const QString &text) {
    QString shown = text;
    shown.replace(u'\r', u'\n');
    label->setText(shown);
    label->adjustSize();
}

void FocusField(QLineEdit *field) {
    field->setFocus(Qt::OtherFocusReason);
}

bool IsOptionSelected(const QRadioButton *option) {
    return option->isChecked();
}

void ShowInfoPrompt(const QString &message, const QString &title, QWidget *owner) {
    QMessageBox box(QMessageBox::Information, title, message, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void EndProgram() {
    QCoreApplication::exit(0);
}

void ShowOutcome(const Outcome &outcome, QWidget *panel, std::initializer_list<QLabel *> labels) {
    switch (outcome.kind) {
        case Outcome::Kind::Nothing:
            return;
        case Outcome::Kind::Written: {
            qsizetype i = 0;
            for (QLabel *label : labels) SetLabelText(label, outcome.texts.value(i++));
            return;
        }
        case Outcome::Kind::Prompt:
            ShowInfoPrompt(outcome.message, kPromptTitle, panel->window());
            if (auto *field = panel->findChild<QLineEdit *>(outcome.focusField)) FocusField(field);
            return;
    }
}

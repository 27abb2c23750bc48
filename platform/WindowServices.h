// The operations that the panels ask of the window.
#pragma once

#include <QString>
#include <initializer_list>

#include "platform/Outcome.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

inline const QString kPromptTitle = QStringLiteral("提示");

QString GetFieldText(const QLineEdit *field);
void SetFieldText(QLineEdit *field, const QString &text);

// Shows the text and sizes the label to it; a carriage return starts a new line.
void SetLabelText(QLabel *label, const QString &text);

void FocusField(QLineEdit *field);
bool IsOptionSelected(const QRadioButton *option);

// A modal information box with one OK button; returns once it is closed.
void ShowInfoPrompt(const QString &message, const QString &title, QWidget *owner = nullptr);

// Ends the program; no later event runs.
void EndProgram();

// Carries out a calculation's outcome on the panel: writes the labels in order,
// or prompts and then moves the focus to the named box of the panel.
void ShowOutcome(const Outcome &outcome, QWidget *panel, std::initializer_list<QLabel *> labels);

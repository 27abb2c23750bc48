// What a panel's calculation asks the window to do: write its result labels,
// prompt and move the focus, or nothing at all.
#pragma once

#include <QString>
#include <QStringList>

struct Outcome {
    enum class Kind { Nothing, Written, Prompt };

    Kind kind = Kind::Nothing;
    QStringList texts;   // Written: one text for each result label of the panel
    QString message;     // Prompt: the message of the information prompt
    QString focusField;  // Prompt: object name of the box that takes the focus

    static Outcome None() { return {}; }
    static Outcome Write(QStringList texts) { return {Kind::Written, std::move(texts), {}, {}}; }
    static Outcome Prompt(QString message, QString focusField) {
        return {Kind::Prompt, {}, std::move(message), std::move(focusField)};
    }
};

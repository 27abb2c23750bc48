// Helpers for driving the real window in tests.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "app/Form1.h"

class QLineEdit;
class QLabel;

// Sets the font and the regional settings the tests are written for
// (Chinese, China), as the program would see them.
void PrepareApplication();

// A shown, active main window.
std::unique_ptr<Form1> OpenWindow();

template <class T>
T *Control(const QWidget *window, const QString &name) {
    T *control = window->findChild<T *>(name);
    if (!control) qFatal("no control named %s", qPrintable(name));
    return control;
}

// The control with the keyboard focus once the window is active again, as it
// is when a closed prompt hands the window back.
QWidget *FocusedIn(QWidget *window);

// Replaces the box's text by typing into it, as a user would.
void TypeInto(QLineEdit *field, const QString &text);
void PressEnter(QWidget *target, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                bool keypad = false);
void Click(QWidget *control);

struct SeenPrompt {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
};

// Watches for modal message boxes while it lives, records each one and closes
// it with its OK button.
class PromptCatcher : public QObject {
  public:
    PromptCatcher();
    QList<SeenPrompt> seen;

  private:
    QTimer timer_;
};

// Checks that exactly one prompt was seen: the information box titled 提示
// with the message and one OK button.
void VerifyInfoPrompt(const PromptCatcher &prompts, const QString &message);

// Receives what the program hands to the desktop for https and mailto targets.
class LinkCatcher : public QObject {
    Q_OBJECT
  public:
    LinkCatcher();
    ~LinkCatcher() override;
    QList<QUrl> opened;

  public slots:
    void Open(const QUrl &url) { opened.append(url); }
};

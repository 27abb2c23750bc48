// Helpers for driving the real window in tests.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>
#include <stdexcept>

#include "app/Form1.h"
#include "platform/Qt5Qt6Bridge.h"

class QLineEdit;
class QLabel;
class QMenu;

// Sets the font and the regional settings the tests are written for
// (Chinese, China), as the program would see them.
void PrepareApplication();

// A shown, active main window.
std::unique_ptr<Form1> OpenWindow();

// The window's control of that name. A missing one throws, which fails the
// test function that asked for it, with the name.
template <class T>
T *Control(const QWidget *window, const QString &name) {
    T *control = window->findChild<T *>(name);
    if (!control) throw std::runtime_error("no control named " + name.toStdString());
    return control;
}

// The control with the keyboard focus once the window is active again, as it
// is when a closed prompt hands the window back.
QWidget *FocusedIn(QWidget *window);

// Replaces the box's text by typing into it, as a user would.
void TypeInto(QLineEdit *field, const QString &text);
// Types texts[i] into the box of the window named boxes[i], in that order.
void TypeIntoBoxes(QWidget *window, const QStringList &boxes, const QStringList &texts);
void PressEnter(QWidget *target, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                bool keypad = false);
void Click(QWidget *control);

// Right-clicks the control as a user would, and returns the context menu it
// opened, or nullptr.
QMenu *OpenContextMenu(QWidget *control, QPoint at);
// Closes a menu that OpenContextMenu opened on a control of window, and gives
// the window back the keyboard as a desktop's window system does.
void CloseMenu(QMenu *menu, QWidget *window);
// The words of the menu's entries, without separators, shortcut keys and
// accelerators ("撤消(&U)\tCtrl+Z" is 撤消, "&Undo" is Undo).
QStringList MenuWords(const QMenu *menu);
// Presses the left button at from, moves to to with it held, and releases it.
void DragAcross(QWidget *control, QPoint from, QPoint to);

struct SeenPrompt {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // their captions
    bool selectable = false;
    bool wasModal = false;  // only known for a real box
};

// Answers every prompt while it lives, as a user pressing 确定 would, and
// records it. With RealBox, each prompt is shown as the real modal box and
// closed from inside its own event loop; otherwise it is answered unseen.
class PromptRecorder {
  public:
    enum Mode { Unseen, RealBox };
    explicit PromptRecorder(Mode mode = Unseen);
    ~PromptRecorder();
    PromptRecorder(const PromptRecorder &) = delete;
    PromptRecorder &operator=(const PromptRecorder &) = delete;

    QList<SeenPrompt> seen;
};

// Empty when exactly one prompt was seen and it was the information box titled
// 提示 with this message and one 确定 button; otherwise what was seen instead.
QString OneInfoPromptMismatch(const PromptRecorder &prompts, const QString &message);
#define VERIFY_ONE_INFO_PROMPT(prompts, message)                           \
    do {                                                                   \
        const QString mismatch_ = OneInfoPromptMismatch(prompts, message); \
        QVERIFY2(mismatch_.isEmpty(), qPrintable(mismatch_));              \
    } while (false)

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

// The main of a test of the whole window: as QTEST_MAIN, but the application
// scales to its screens as the program does (Qt 5 does not by itself). Where
// the run says at which scale the desktop shows windows
// (QUORVANE_EXPECTED_SCALE: Windows at 120, 144 or 192 DPI), fonts take the
// desktop's DPI too, as in the program; otherwise 96, as QTEST_MAIN has them.
#define QUORVANE_WINDOW_TEST_MAIN(TestObject)                       \
    int main(int argc, char *argv[]) {                              \
        ScaleToScreensAsQt6Does();                                  \
        QApplication app(argc, argv);                               \
        if (qEnvironmentVariableIsEmpty("QUORVANE_EXPECTED_SCALE")) \
            app.setAttribute(Qt::AA_Use96Dpi, true);                \
        TestObject test;                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                  \
        return QTest::qExec(&test, argc, argv);                     \
    }

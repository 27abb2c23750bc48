#include "GuiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include "app/AppFont.h"

void PrepareApplication() {
    UseWindowFont(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
}

std::unique_ptr<Form1> OpenWindow() {
    auto window = std::make_unique<Form1>();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get())) qFatal("the window did not become active");
    return window;
}

QWidget *FocusedIn(QWidget *window) {
    if (!window->isActiveWindow()) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window)) return nullptr;
    }
    return QApplication::focusWidget();
}

void Click(QWidget *control) {
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

void TypeInto(QLineEdit *field, const QString &text) {
    Click(field);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    for (QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(field, c.toLatin1());
        } else {
            // What an input method hands over for Chinese and full-width text.
            QInputMethodEvent event;
            event.setCommitString(QString(c));
            QCoreApplication::sendEvent(field, &event);
        }
    }
}

void PressEnter(QWidget *target, Qt::KeyboardModifiers modifiers, bool keypad) {
    QTest::keyClick(target, keypad ? Qt::Key_Enter : Qt::Key_Return,
                    modifiers | (keypad ? Qt::KeypadModifier : Qt::NoModifier));
}

PromptCatcher::PromptCatcher() {
    timer_.setInterval(2);
    connect(&timer_, &QTimer::timeout, this, [this] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        seen.append({box->windowTitle(), box->text(), box->icon(),
                     static_cast<int>(box->buttons().size())});
        box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
    });
    timer_.start();
}

void VerifyInfoPrompt(const PromptCatcher &prompts, const QString &message) {
    QCOMPARE(prompts.seen.size(), 1);
    QCOMPARE(prompts.seen[0].title, QStringLiteral("提示"));
    QCOMPARE(prompts.seen[0].text, message);
    QCOMPARE(prompts.seen[0].icon, QMessageBox::Information);
    QCOMPARE(prompts.seen[0].buttons, 1);
}

LinkCatcher::LinkCatcher() {
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "Open");
}

LinkCatcher::~LinkCatcher() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

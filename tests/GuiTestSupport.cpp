#include "GuiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

#include "app/AppFont.h"
#include "platform/WindowServices.h"

void PrepareApplication() {
    UseWindowFont(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
}

std::unique_ptr<Form1> OpenWindow() {
    auto window = std::make_unique<Form1>();
    window->show();
    // Under Wine the window was once not active when the wait gave up, and a
    // test failed for it: ask again, a few times.
    for (int attempt = 0; attempt < 3; ++attempt) {
        window->activateWindow();
        if (QTest::qWaitForWindowActive(window.get())) return window;
    }
    throw std::runtime_error("the window did not become active");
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

QMenu *OpenContextMenu(QWidget *control, QPoint at) {
    // QTest's clicks go straight to the control, past the window that turns
    // a right click into a context menu request: that request is made here.
    QTest::mousePress(control, Qt::RightButton, {}, at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
    QCoreApplication::sendEvent(control, &request);
    QTest::mouseRelease(control, Qt::RightButton, {}, at);
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *menu = qobject_cast<QMenu *>(widget); menu && menu->isVisible()) return menu;
    return nullptr;
}

void CloseMenu(QMenu *menu, QWidget *window) {
    menu->close();
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 5's offscreen platform makes the menu the focus window once more
    // after it closed (its activation was still queued), and leaves it so:
    // keys would go on to the closed menu. Qt 6's, and X11 and Windows, give
    // the keyboard back to the window the menu came from, as here.
    QCoreApplication::processEvents();
    if (QGuiApplication::platformName() == QLatin1String("offscreen") && !window->isActiveWindow())
        QApplication::setActiveWindow(window);
#endif
    QVERIFY(QTest::qWaitForWindowActive(window));
}

QStringList MenuWords(const QMenu *menu) {
    static const QRegularExpression accelerator(QStringLiteral("\\(&.\\)|&"));
    QStringList words;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            words.append(action->text().section(u'\t', 0, 0).remove(accelerator));
    return words;
}

void DragAcross(QWidget *control, QPoint from, QPoint to) {
    QTest::mousePress(control, Qt::LeftButton, {}, from);
    // Qt 5's QTest moves the cursor instead of sending a move with the button
    // held: the event is sent here, as the window system would.
    QMouseEvent move(QEvent::MouseMove, to, control->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(control, &move);
    QTest::mouseRelease(control, Qt::LeftButton, {}, to);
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

void TypeIntoBoxes(QWidget *window, const QStringList &boxes, const QStringList &texts) {
    for (qsizetype i = 0; i < boxes.size(); ++i)
        TypeInto(Control<QLineEdit>(window, boxes[i]), texts.value(i));
}

void PressEnter(QWidget *target, Qt::KeyboardModifiers modifiers, bool keypad) {
    QTest::keyClick(target, keypad ? Qt::Key_Enter : Qt::Key_Return,
                    modifiers | (keypad ? Qt::KeypadModifier : Qt::NoModifier));
}

PromptRecorder::PromptRecorder(Mode mode) {
    SetPromptHook([this, mode](QMessageBox &box) {
        QStringList buttons;
        for (QAbstractButton *button : box.buttons()) buttons.append(button->text());
        seen.append({box.windowTitle(), box.text(), box.icon(), buttons,
                     box.textInteractionFlags().testFlag(Qt::TextSelectableByMouse), false});
        if (mode == Unseen) return true;
        const qsizetype index = seen.size() - 1;
        // Runs once the box's own event loop has started.
        QMetaObject::invokeMethod(
            &box,
            [this, index, &box] {
                seen[index].wasModal = box.isVisible() && QApplication::activeModalWidget() == &box;
                box.button(QMessageBox::Ok)->click();
            },
            Qt::QueuedConnection);
        return false;
    });
}

PromptRecorder::~PromptRecorder() {
    SetPromptHook(nullptr);
}

QString OneInfoPromptMismatch(const PromptRecorder &prompts, const QString &message) {
    if (prompts.seen.size() != 1)
        return QStringLiteral("expected one prompt, saw %1").arg(prompts.seen.size());
    const SeenPrompt &p = prompts.seen.constFirst();
    if (p.title != QStringLiteral("提示")) return QStringLiteral("title: ") + p.title;
    if (p.text != message) return QStringLiteral("text: ") + p.text;
    if (p.icon != QMessageBox::Information) return QStringLiteral("not the information icon");
    if (p.buttons != QStringList{QStringLiteral("确定")})
        return QStringLiteral("buttons: ") + p.buttons.join(u',');
    return {};
}

LinkCatcher::LinkCatcher() {
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "Open");
}

LinkCatcher::~LinkCatcher() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

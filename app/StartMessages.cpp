#include "app/StartMessages.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "app/ConsoleOrBox.h"
#include "app/StartFailure.h"

namespace {

// A message with what its handler is told about where it comes from. The
// context only points at its strings, which may be gone by the time the
// message is passed on: it keeps copies.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
    QString loadFailure;  // why a platform plugin the message names did not load

    static const char *OrNull(const QByteArray &text) {
        return text.isNull() ? nullptr : text.constData();
    }
    void PassTo(QtMessageHandler handler) const {
        const QMessageLogContext context(OrNull(file), line, OrNull(function), OrNull(category));
        handler(type, context, text);
    }
};

// Qt may log from threads of its own while the application object opens.
QMutex &Guard() {
    static QMutex guard;
    return guard;
}
struct Holder {
    bool holding = false;
    QtMessageHandler previous = nullptr;
    QList<HeldMessage> held;
};
Holder &State() {
    static Holder state;
    return state;
}

// QT_FATAL_WARNINGS and QT_FATAL_CRITICALS make Qt end the program once the
// handler returns from such a message: the user asked to see it stop there, so
// it goes out at once, after what was held before it.
bool QtMayEndOn(QtMsgType type) {
    return (type == QtWarningMsg && !qEnvironmentVariableIsEmpty("QT_FATAL_WARNINGS")) ||
           (type == QtCriticalMsg && !qEnvironmentVariableIsEmpty("QT_FATAL_CRITICALS"));
}

void PassOnHeld(Holder &state) {
    for (const HeldMessage &message : std::as_const(state.held))
        if (state.previous) message.PassTo(state.previous);
    state.held.clear();
}

void HoldWhileOpening(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    // Loading the plugin again may log itself: done before taking the guard.
    const QString loadFailure = type == QtFatalMsg ? QString() : PluginLoadFailure(text);
    QMutexLocker locker(&Guard());
    Holder &state = State();
    HeldMessage message{type,
                        QByteArray(context.file),
                        QByteArray(context.function),
                        QByteArray(context.category),
                        context.line,
                        text,
                        loadFailure};
    if (!state.holding || QtMayEndOn(type)) {
        PassOnHeld(state);
        if (state.previous) message.PassTo(state.previous);
        return;
    }
    if (type != QtFatalMsg) {
        state.held.append(message);
        return;
    }
    QStringList said;
    for (const HeldMessage &held : std::as_const(state.held)) {
        said.append(held.text);
        if (!held.loadFailure.isEmpty()) said.append(held.loadFailure);
    }
    GiveStartFailure(StartFailureLine(said, text));
    std::_Exit(1);
}

}  // namespace

void HoldStartMessages() {
    QMutexLocker locker(&Guard());
    Holder &state = State();
    state.held.clear();
    state.holding = true;
    state.previous = qInstallMessageHandler(HoldWhileOpening);
}

void PassOnStartMessages() {
    QMutexLocker locker(&Guard());
    Holder &state = State();
    qInstallMessageHandler(state.previous);
    state.holding = false;
    PassOnHeld(state);
}

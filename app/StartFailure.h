// The one line that says why the window system could not be opened.
#pragma once

#include <QString>
#include <QStringList>

// heldMessages are what Qt said while it opened the platform, in order;
// fatalMessage is the message it then gave up with.
QString StartFailureLine(const QStringList &heldMessages, const QString &fatalMessage);

// Qt says only that a platform plugin "could not be loaded even though it was
// found"; this loads the plugin named in such a message and returns the
// loader's reason, such as a library the plugin needs that is missing. Empty
// when the message names no such plugin or it loads.
QString PluginLoadFailure(const QString &message);

// Where the window system is chosen by nothing at all, the line that says so;
// empty otherwise.
QString MissingDisplayLine(bool windowSystemNamed);

// Where Qt would give up on the platform plugin named (by -platform, or
// QT_QPA_PLATFORM, or else Windows' own), the line that says why: none of
// that name in the folders Qt searches, or one that does not load. Empty when
// it loads. For Windows, where Qt shows a box of its own, in English, before
// it gives up: this is asked first instead. Needs an application object.
QString PlatformPluginMissingLine(QString platform);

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

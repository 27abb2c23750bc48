// The few places where Qt 5.15, which the legacy Windows build uses, differs
// from Qt 6.
#pragma once

#include <QFontDatabase>
#include <QPoint>
#include <QStringList>

class QMouseEvent;

// Before the application object: scale the window to the screen's DPI by the
// screen's own factor, 150 % as 1.5 rather than rounded to 2, as Qt 6 does
// by itself.
void ScaleToScreensAsQt6Does();

// The installed font families: all of them, or those for a writing system.
bool HasFontFamily(const QString &family);
QStringList FontFamilies(QFontDatabase::WritingSystem writingSystem);

// Where the mouse event happened, in the receiving widget's coordinates.
QPoint MousePosition(const QMouseEvent *event);

// The bridge between Qt 5.15, which the legacy Windows build uses, and Qt 6:
// the few calls that differ between them, each behind one function.
#pragma once

#include <QFontDatabase>
#include <QPoint>
#include <QString>
#include <QStringList>

class QMouseEvent;

// Before the application object: scale the window to the screen's DPI by the
// screen's own factor, 150 % as 1.5 rather than rounded to 2, as Qt 6 does
// by itself.
void ScaleToScreensAsQt6Does();

// Before anything reads a file name or writes to the terminal: file names
// and the terminal's text in UTF-8 whatever the locale says, as Qt 6 does on
// Linux. (Qt 5 decodes them by the locale's codec, which under LANG=C drops
// the Chinese of a folder's name, and then never finds its own folders.)
void UseUtf8AsQt6Does();

// The installed font families: all of them, or those for a writing system.
bool HasFontFamily(const QString &family);
QStringList FontFamilies(QFontDatabase::WritingSystem writingSystem);

// Where the mouse event happened, in the receiving widget's coordinates.
QPoint MousePosition(const QMouseEvent *event);

// The folder of Qt's own translations (qtbase_*.qm) in the Qt installation
// the program runs on.
QString QtTranslationsFolder();

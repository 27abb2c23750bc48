// Qt's own texts (the context menu of a box, the buttons of standard dialogs)
// in Simplified Chinese, whatever the system language: the window around them
// is Chinese.
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// Where Qt's translation is looked for, in this order: a "translations" folder
// beside the program, which is how the Windows packages ship it, then the Qt
// installation's own folder, which is how Debian ships it.
QStringList QtTranslationFolders();

// Installs Qt's Simplified Chinese translation, qtbase_zh_CN.qm, from the first
// of the folders that has it. Without one, Qt's texts stay English and nothing
// is said: the program works the same. Returns whether it was installed.
bool UseQtChineseTexts(QCoreApplication &app, const QStringList &folders = QtTranslationFolders());

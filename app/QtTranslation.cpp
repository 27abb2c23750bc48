#include "app/QtTranslation.h"

#include <QCoreApplication>
#include <QTranslator>

#include "platform/Qt5Qt6Bridge.h"

QStringList QtTranslationFolders() {
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
            QtTranslationsFolder()};
}

bool UseQtChineseTexts(QCoreApplication &app, const QStringList &folders) {
    auto *translator = new QTranslator(&app);
    for (const QString &folder : folders) {
        if (folder.isEmpty() || !translator->load(QStringLiteral("qtbase_zh_CN"), folder)) continue;
        QCoreApplication::installTranslator(translator);
        return true;
    }
    delete translator;
    return false;
}

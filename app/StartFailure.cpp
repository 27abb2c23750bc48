#include "app/StartFailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QRegularExpression>

namespace {

QString OneLine(QString text) {
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

// The folders Qt searches for platform plugins, in its order.
QStringList PlatformPluginFolders() {
    QStringList folders;
    const QString fromEnvironment = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!fromEnvironment.isEmpty()) folders.append(fromEnvironment);
    for (const QString &path : QCoreApplication::libraryPaths())
        folders.append(path + QStringLiteral("/platforms"));
    return folders;
}

// The platforms a plugin says it provides.
QStringList PluginKeys(const QString &path) {
    const QJsonArray keys = QPluginLoader(path)
                                .metaData()
                                .value(QLatin1String("MetaData"))
                                .toObject()
                                .value(QLatin1String("Keys"))
                                .toArray();
    QStringList names;
    for (const auto &key : keys) names.append(key.toString());
    return names;
}

// A plugin loader of a library that failed before keeps no reason; a plain
// library loads it afresh and gives the system's. Empty when it loads.
QString LoadFailureOf(const QString &path) {
    QLibrary library(path);
    return library.load() ? QString() : library.errorString();
}

const QString kNoWindowSystem = QStringLiteral("quorvane：无法打开窗口系统：");

}  // namespace

QString StartFailureLine(const QStringList &heldMessages, const QString &fatalMessage) {
    static const QRegularExpression deadDisplay(
        QStringLiteral("could not connect to display ?(.*)$"));
    for (const QString &message : heldMessages) {
        const QRegularExpressionMatch match = deadDisplay.match(message.trimmed());
        if (match.hasMatch() && !match.captured(1).isEmpty())
            return QStringLiteral("quorvane：无法打开显示器 %1（那里没有 X 服务器应答）")
                .arg(match.captured(1));
    }

    QStringList reasons;
    for (const QString &message : heldMessages) {
        QString line = OneLine(message);
        if (line.endsWith(u'.')) line.chop(1);
        if (!line.isEmpty() && !reasons.contains(line)) reasons.append(line);
    }
    // Qt's closing message is advice about reinstalling; only the list of the
    // plugins it has is worth keeping from it.
    static const QRegularExpression available(
        QStringLiteral("Available platform plugins are: ([^\\n]*)"));
    const QRegularExpressionMatch plugins = available.match(fatalMessage);
    if (plugins.hasMatch()) {
        QString list = plugins.captured(1).trimmed();
        if (list.endsWith(u'.')) list.chop(1);
        reasons.append(QStringLiteral("可用的平台插件：") + list);
    } else if (reasons.isEmpty() || !fatalMessage.contains(QLatin1String("platform plugin"))) {
        reasons.append(OneLine(fatalMessage));
    }
    return kNoWindowSystem + reasons.join(QStringLiteral("；"));
}

QString PluginLoadFailure(const QString &message) {
    static const QRegularExpression notLoaded(
        QStringLiteral("Could not load the Qt platform plugin \"([^\"]+)\""));
    const QRegularExpressionMatch match = notLoaded.match(message);
    if (!match.hasMatch()) return {};
    const QString key = match.captured(1);
    for (const QString &folder : PlatformPluginFolders()) {
        const QDir dir(folder);
        for (const QString &file : dir.entryList(QDir::Files)) {
            const QString path = dir.absoluteFilePath(file);
            if (PluginKeys(path).contains(key, Qt::CaseInsensitive)) return LoadFailureOf(path);
        }
    }
    return {};
}

QString MissingDisplayLine(bool windowSystemNamed) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!windowSystemNamed && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return QStringLiteral("quorvane：找不到图形显示（DISPLAY 和 WAYLAND_DISPLAY 都没有设置）");
#else
    Q_UNUSED(windowSystemNamed);
#endif
    return {};
}

QString PlatformPluginMissingLine(QString platform) {
    if (platform.isEmpty()) platform = qEnvironmentVariable("QT_QPA_PLATFORM").section(u':', 0, 0);
    if (platform.isEmpty()) platform = QStringLiteral("windows");
    QStringList found;
    for (const QString &folder : PlatformPluginFolders()) {
        const QDir dir(folder);
        for (const QString &file : dir.entryList(QDir::Files)) {
            const QString path = dir.absoluteFilePath(file);
            const QStringList keys = PluginKeys(path);
            found += keys;
            if (!keys.contains(platform, Qt::CaseInsensitive)) continue;
            const QString failure = LoadFailureOf(path);
            if (failure.isEmpty()) return {};
            return kNoWindowSystem +
                   QStringLiteral("Qt 平台插件“%1”无法加载：%2").arg(platform, failure);
        }
    }
    found.removeDuplicates();
    return kNoWindowSystem + QStringLiteral("找不到 Qt 平台插件“%1”；可用的平台插件：%2")
                                 .arg(platform, found.isEmpty() ? QStringLiteral("无")
                                                                : found.join(QStringLiteral("、")));
}

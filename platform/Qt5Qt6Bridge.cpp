#include "platform/Qt5Qt6Bridge.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMouseEvent>
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0) && !defined(Q_OS_WIN)
#include <QTextCodec>
#endif

void ScaleToScreensAsQt6Does() {
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
#endif
}

void UseUtf8AsQt6Does() {
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0) && !defined(Q_OS_WIN)
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
#endif
}

QPoint MousePosition(const QMouseEvent *event) {
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    return event->pos();
#else
    return event->position().toPoint();
#endif
}

bool HasFontFamily(const QString &family) {
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    return QFontDatabase().hasFamily(family);
#else
    return QFontDatabase::hasFamily(family);
#endif
}

QStringList FontFamilies(QFontDatabase::WritingSystem writingSystem) {
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    return QFontDatabase().families(writingSystem);
#else
    return QFontDatabase::families(writingSystem);
#endif
}

QString QtTranslationsFolder() {
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

#include "about/Module1.h"

#include <QDesktopServices>
#include <QUrl>

#include "about/LinkTargets.h"

QString ReleasePageAddress() {
    return QString::fromLatin1(link_targets::kReleasePage);
}

QString FeedbackAddress() {
    return QString::fromLatin1(link_targets::kFeedbackAddress);
}

void OpenReleasePage() {
    QDesktopServices::openUrl(QUrl(ReleasePageAddress(), QUrl::StrictMode));
}

void OpenFeedbackMail() {
    QDesktopServices::openUrl(
        QUrl(QStringLiteral("mailto:") + FeedbackAddress(), QUrl::StrictMode));
}

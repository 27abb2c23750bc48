// The two links of the program. Each hands its target to the desktop, which
// opens it with the program the user has registered for it, and returns at
// once; the outcome is not reported.
#pragma once

#include <QString>

QString ReleasePageAddress();
QString FeedbackAddress();

void OpenReleasePage();
void OpenFeedbackMail();

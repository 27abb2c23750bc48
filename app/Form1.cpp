#include "app/Form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "about/AboutArea.h"
#include "about/Module1.h"
#include "air/AirPanel.h"
#include "app/WindowIcon.h"
#include "coating/FilmPanel.h"
#include "coating/PaintPanel.h"
#include "platform/ClickLabel.h"
#include "platform/Controls.h"
#include "platform/LineControl.h"
#include "platform/WindowServices.h"

namespace {

const char *const kTabOrder[] = {"Option1(0)", "Option2",  "Text1",   "Text2", "Command1",
                                 "Command2",   "Text3",    "Text4",   "Text5", "Command3",
                                 "Command4",   "Text6",    "Text7",   "Text8", "Text11",
                                 "Text12",     "Command6", "Command8"};

// The separator of a panel: a grey line with a white line of width 2 drawn
// 20 twips below it, the grey one in front.
void LayOutSeparator(PanelFrame *frame, const char *greyName, const char *whiteName, float x1,
                     float x2, float y) {
    auto *grey = frame->findChild<LineControl *>(QString::fromLatin1(greyName));
    auto *white = frame->findChild<LineControl *>(QString::fromLatin1(whiteName));
    grey->SetColor(QColor(128, 128, 128));
    grey->SetX1(x1);
    grey->SetX2(x2);
    grey->SetY1(y);
    grey->SetY2(grey->Y1());
    white->SetColor(QColor(255, 255, 255));
    white->SetWidth(2);
    white->SetX1(grey->X1());
    white->SetX2(grey->X2());
    white->SetY1(grey->Y1() + 20.0f);
    white->SetY2(white->Y1());
    frame->SetZOrder(grey, 0);
}

}  // namespace

Form1::Form1()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quorvane"));
    setWindowIcon(QuorvaneIcon());
    resize(TwipsToPixels(12855), TwipsToPixels(6210));

    auto *film = new FilmPanel(this);
    new PaintPanel(this);
    new AirPanel(this);
    const AboutLinks about = MakeAboutArea(this);
    auto *exit = MakeButton(this, QStringLiteral("Command8"), QStringLiteral("退 出"),
                            {11280, 5640, 1215, 375});

    // One Click action for each label array: the film panel's caption and the
    // about area's line open the same link.
    for (ClickLabel *label : {film->ReleaseCaption(), about.release})
        connect(label, &ClickLabel::Clicked, this, [] { OpenReleasePage(); });
    for (ClickLabel *label : {film->FeedbackCaption(), about.feedback})
        connect(label, &ClickLabel::Clicked, this, [] { OpenFeedbackMail(); });
    connect(exit, &QPushButton::clicked, this, [] { EndProgram(); });

    const QList<QWidget *> order = TabOrder();
    for (qsizetype i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);

    StartUp();
}

QList<QWidget *> Form1::TabOrder() const {
    QList<QWidget *> order;
    for (const char *name : kTabOrder)
        order.append(findChild<QWidget *>(QString::fromLatin1(name)));
    return order;
}

void Form1::StartUp() {
    for (const char *name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8",
                             "Text11", "Text12"})
        SetFieldText(findChild<QLineEdit *>(QString::fromLatin1(name)), QString());
    for (const char *name : {"Label6", "Label18", "Label24", "Label25"})
        SetLabelText(findChild<QLabel *>(QString::fromLatin1(name)), QString());

    LayOutSeparator(findChild<PanelFrame *>(QStringLiteral("Frame1")), "Line1", "Line2", 100, 7700,
                    1450);
    LayOutSeparator(findChild<PanelFrame *>(QStringLiteral("Frame2")), "Line3", "Line4", 100, 7700,
                    1850);
    LayOutSeparator(findChild<PanelFrame *>(QStringLiteral("Frame4")), "Line7", "Line8", 150, 4600,
                    1050);
}

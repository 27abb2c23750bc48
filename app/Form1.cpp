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
#include "platform/PanelFrame.h"
#include "platform/WindowServices.h"

namespace {

// The separator of a panel: a grey line with a white line of width 2 drawn
// 20 twips below it, the grey one in front.
void LayOutSeparator(PanelFrame *frame, float x1, float x2, float y) {
    LineControl *grey = frame->PanelSeparator().grey;
    LineControl *white = frame->PanelSeparator().white;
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
    setWindowTitle(kWindowTitle);
    setWindowIcon(QuorvaneIcon());
    resize(TwipsToPixels(12855), TwipsToPixels(6210));

    film_ = new FilmPanel(this);
    paint_ = new PaintPanel(this);
    air_ = new AirPanel(this);
    const AboutLinks about = MakeAboutArea(this);
    exit_ = MakeButton(this, QStringLiteral("Command8"), QStringLiteral("退 出"),
                       {11280, 5640, 1215, 375});

    // One Click action for each label array: the film panel's caption and the
    // about area's line open the same link.
    for (ClickLabel *label : {film_->ThicknessCaption(), about.release})
        connect(label, &ClickLabel::Clicked, this, [this] { OpenReleasePage(this); });
    for (ClickLabel *label : {film_->SolidsCaption(), about.feedback})
        connect(label, &ClickLabel::Clicked, this, [this] { OpenFeedbackMail(this); });
    connect(exit_, &QPushButton::clicked, this, [] { EndProgram(); });

    const QList<QWidget *> order = TabOrder();
    for (qsizetype i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);

    StartUp();
}

QList<QWidget *> Form1::TabOrder() const {
    return film_->TabOrder() + paint_->TabOrder() + air_->TabOrder() + QList<QWidget *>{exit_};
}

void Form1::StartUp() {
    for (QLineEdit *field : film_->Boxes() + paint_->Boxes() + air_->Boxes())
        SetFieldText(field, QString());
    for (QLabel *label : film_->Results() + paint_->Results() + air_->Results())
        SetLabelText(label, QString());

    LayOutSeparator(film_, 100, 7700, 1450);
    LayOutSeparator(paint_, 100, 7700, 1850);
    LayOutSeparator(air_, 150, 4600, 1050);
}

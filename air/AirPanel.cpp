#include "air/AirPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "air/AirParameters.h"
#include "platform/Controls.h"
#include "platform/EnterKey.h"
#include "platform/WindowServices.h"
#include "platform/WrapLabel.h"

AirPanel::AirPanel(QWidget *parent)
    : PanelFrame(parent, QStringLiteral("Frame4"), QStringLiteral("空气相对湿度、露点计算")) {
    PlaceInTwips(this, {8040, 120, 4695, 2535});

    QLabel *dryCaption = MakeAutoSizeLabel(this, QStringLiteral("Label9"),
                                           QStringLiteral("干球温度T(℃)："), {240, 360, 1350, 180});
    text11_ = MakeField(this, QStringLiteral("Text11"), {1920, 360, 900, 270});
    QLabel *wetCaption = MakeAutoSizeLabel(
        this, QStringLiteral("Label10"), QStringLiteral("湿球温度Tw(℃)："), {240, 720, 1440, 180});
    text12_ = MakeField(this, QStringLiteral("Text12"), {1920, 720, 900, 270});
    auto *calculate = MakeButton(this, QStringLiteral("Command6"), QStringLiteral("计 算"),
                                 {3480, 600, 975, 375});

    AddLine(QStringLiteral("Line7"), 240, 960, 600, 960);
    AddLine(QStringLiteral("Line8"), 240, 1080, 600, 1080);

    MakeAutoSizeLabel(this, QStringLiteral("Label22"), QStringLiteral("相对湿度U(%)："),
                      {240, 1200, 1260, 180});
    label24_ =
        MakeAutoSizeLabel(this, QStringLiteral("Label24"), QString(), {1800, 1200, 630, 180});
    QLabel *humidityNote = MakeAutoSizeLabel(
        this, QStringLiteral("Label26"), QStringLiteral("[相对误差±2]"), {2880, 1200, 1170, 180});
    MakeAutoSizeLabel(this, QStringLiteral("Label23"), QStringLiteral("露  点Td(℃)："),
                      {240, 1560, 1260, 180});
    label25_ =
        MakeAutoSizeLabel(this, QStringLiteral("Label25"), QString(), {1800, 1560, 630, 180});
    QLabel *dewPointNote = MakeAutoSizeLabel(
        this, QStringLiteral("Label27"), QStringLiteral("[相对误差±0.2]"), {2880, 1560, 1350, 180});
    auto *methodNote = new WrapLabel(
        this, QStringLiteral("Label30"),
        QStringLiteral("说明：当干、湿球温度温差越大或者湿球温度越低时(<10℃)，"
                       "计算出的相对湿度误差就越大，请有心的朋友给予指点、修正并完善。"));
    PlaceInTwips(methodNote, {240, 1920, 4320, 585});

    const QColor darkBlue(0, 0, 128);
    SetTextColor(label24_, darkBlue);
    SetTextColor(label25_, darkBlue);
    SetTextColor(humidityNote, GreyTextColor(humidityNote));
    SetTextColor(dewPointNote, GreyTextColor(dewPointNote));
    SetTextColor(methodNote, QColor(255, 128, 128));

    AnnounceFieldBy(text11_, dryCaption);
    AnnounceFieldBy(text12_, wetCaption);

    connect(calculate, &QPushButton::clicked, this, &AirPanel::Calculate);
    OnEnterKey(text11_, [this] { FocusField(text12_); });
    OnEnterKey(text12_, [this] {
        Calculate();
        FocusField(text11_);
    });
}

void AirPanel::Calculate() {
    ShowOutcome(AirCalculate(GetFieldText(text11_), GetFieldText(text12_)), this,
                {label24_, label25_});
}

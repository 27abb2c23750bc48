#include "air/AirPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <iterator>

#include "platform/Controls.h"
#include "platform/EnterKey.h"
#include "platform/ResultLabel.h"
#include "platform/WindowServices.h"
#include "platform/WrapLabel.h"

namespace {

// In the order of FieldRow.
enum FieldRow { kDryBulbRow, kWetBulbRow, kRowCount };
constexpr CaptionedFieldPlace kFields[] = {
    {u"Label9", u"干球温度T(℃)：", {240, 360, 1350, 180}, u"Text11", {1920, 360, 900, 270}},
    {u"Label10", u"湿球温度Tw(℃)：", {240, 720, 1440, 180}, u"Text12", {1920, 720, 900, 270}},
};
static_assert(std::size(kFields) == kRowCount);

}  // namespace

AirPanel::AirPanel(QWidget *parent)
    : PanelFrame(parent, QStringLiteral("Frame4"), QStringLiteral("空气相对湿度、露点计算")) {
    PlaceInTwips(this, {8040, 120, 4695, 2535});

    const QList<CaptionedField> fields = MakeCaptionedFields(this, kFields);
    dryBulbBox_ = fields[kDryBulbRow].box;
    wetBulbBox_ = fields[kWetBulbRow].box;
    calculate_ = MakeButton(this, QStringLiteral("Command6"), QStringLiteral("计 算"),
                            {3480, 600, 975, 375});

    AddSeparator(QStringLiteral("Line7"), QStringLiteral("Line8"));

    MakeAutoSizeLabel(this, QStringLiteral("Label22"), QStringLiteral("相对湿度U(%)："),
                      {240, 1200, 1260, 180});
    QLabel *humidityNote = MakeAutoSizeLabel(
        this, QStringLiteral("Label26"), QStringLiteral("[相对误差±2]"), {2880, 1200, 1170, 180});
    QLabel *dewPointCaption = MakeAutoSizeLabel(
        this, QStringLiteral("Label23"), QStringLiteral("露  点Td(℃)："), {240, 1560, 1260, 180});
    QLabel *dewPointNote = MakeAutoSizeLabel(
        this, QStringLiteral("Label27"), QStringLiteral("[相对误差±0.2]"), {2880, 1560, 1350, 180});
    auto *methodNote = new WrapLabel(
        this, QStringLiteral("Label30"),
        QStringLiteral("说明：当干、湿球温度温差越大或者湿球温度越低时(<10℃)，"
                       "计算出的相对湿度误差就越大，请有心的朋友给予指点、修正并完善。"));
    PlaceInTwips(methodNote, {240, 1920, 4320, 585});

    // Each result keeps clear of its accuracy note and of the row below.
    const auto roomBefore = [](const QLabel *note, const QWidget *nextRow) {
        return QPoint(note->x() - 6, nextRow->y() - 1);
    };
    humidityLabel_ = new ResultLabel(this, QStringLiteral("Label24"), {1800, 1200, 630, 180},
                                     roomBefore(humidityNote, dewPointCaption));
    dewPointLabel_ = new ResultLabel(this, QStringLiteral("Label25"), {1800, 1560, 630, 180},
                                     roomBefore(dewPointNote, methodNote));
    // Screen readers and the drawing go by the order of the controls: each
    // result comes right after its caption, before its note.
    humidityLabel_->stackUnder(humidityNote);
    dewPointLabel_->stackUnder(dewPointNote);

    const QColor darkBlue(0, 0, 128);
    SetTextColor(humidityLabel_, darkBlue);
    SetTextColor(dewPointLabel_, darkBlue);
    SetTextColor(humidityNote, GreyTextColor(humidityNote));
    SetTextColor(dewPointNote, GreyTextColor(dewPointNote));
    SetTextColor(methodNote, QColor(255, 128, 128));

    connect(calculate_, &QPushButton::clicked, this, &AirPanel::Calculate);
    OnEnterKey(dryBulbBox_, [this] { FocusField(wetBulbBox_); });
    OnEnterKey(wetBulbBox_, [this] {
        Calculate();
        FocusField(dryBulbBox_);
    });
    CopyResultsFromBoxes(this, {humidityLabel_, dewPointLabel_});
}

void AirPanel::Calculate() {
    ShowOutcome(AirCalculate(GetFieldText(dryBulbBox_), GetFieldText(wetBulbBox_)), AirOutOfRange(),
                [this](AirBox box) { return Box(box); }, this, {humidityLabel_, dewPointLabel_});
}

QList<QLabel *> AirPanel::Results() const {
    return {humidityLabel_, dewPointLabel_};
}

QList<QWidget *> AirPanel::TabOrder() const {
    return {dryBulbBox_, wetBulbBox_, calculate_};
}

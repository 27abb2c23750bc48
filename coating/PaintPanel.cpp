#include "coating/PaintPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <iterator>

#include "platform/Controls.h"
#include "platform/EnterKey.h"
#include "platform/ResultLabel.h"
#include "platform/WindowServices.h"

namespace {

// Row by row, left to right, in the order of FieldRow.
enum FieldRow { kAreaRow, kPackageRow, kDryFilmRow, kSolidsRow, kLossRow, kPriceRow, kRowCount };
constexpr CaptionedFieldPlace kFields[] = {
    {u"Label12", u"涂装面积(m2)：", {240, 360, 1260, 180}, u"Text3", {1560, 360, 1000, 270}},
    {u"Label15", u"涂料包装(L/桶)：", {3480, 360, 1440, 180}, u"Text6", {4920, 360, 1000, 270}},
    {u"Label11", u"干膜厚度(μm)：", {240, 720, 1350, 180}, u"Text4", {1560, 720, 1000, 270}},
    {u"Label13", u"体积固体份(%)：", {3480, 720, 1695, 255}, u"Text7", {4920, 720, 1000, 270}},
    {u"Label14", u"涂料损耗系数：", {240, 1080, 1335, 255}, u"Text5", {1560, 1080, 1000, 270}},
    {u"Label16", u"涂料单价(元/L)", {240, 1440, 1575, 255}, u"Text8", {1560, 1440, 1000, 270}},
};
static_assert(std::size(kFields) == kRowCount);

QLabel *GreyHint(QWidget *panel, const QString &name, const QString &caption, Twips place) {
    QLabel *hint = MakeAutoSizeLabel(panel, name, caption, place);
    SetTextColor(hint, GreyTextColor(hint));
    return hint;
}

}  // namespace

PaintPanel::PaintPanel(QWidget *parent)
    : PanelFrame(parent, QStringLiteral("Frame2"),
                 QStringLiteral("涂料实际用量计算 OR 涂料每平方米价格计算(默认的涂料单位为L)")) {
    PlaceInTwips(this, {120, 2880, 7815, 3135});

    const QList<CaptionedField> fields = MakeCaptionedFields(this, kFields);
    areaBox_ = fields[kAreaRow].box;
    packageBox_ = fields[kPackageRow].box;
    dryFilmBox_ = fields[kDryFilmRow].box;
    solidsBox_ = fields[kSolidsRow].box;
    lossBox_ = fields[kLossRow].box;
    priceBox_ = fields[kPriceRow].box;

    calculate_ = MakeButton(this, QStringLiteral("Command3"), QStringLiteral("计 算"),
                            {6600, 360, 975, 375});
    reset_ = MakeButton(this, QStringLiteral("Command4"), QStringLiteral("重 置"),
                        {6600, 960, 975, 375});
    QLabel *lossHint =
        GreyHint(this, QStringLiteral("Label28"), QStringLiteral("[如果计算涂料实际用量则输入]"),
                 {3360, 1080, 2520, 180});
    GreyHint(this, QStringLiteral("Label29"), QStringLiteral("[如果计算涂料每平方米价格则输入]"),
             {3360, 1440, 2880, 180});
    // Screen readers go by the order of the controls: each button and hint
    // ends the row it stands in.
    calculate_->stackUnder(fields[kDryFilmRow].caption);
    reset_->stackUnder(fields[kLossRow].caption);
    lossHint->stackUnder(fields[kPriceRow].caption);

    AddSeparator(QStringLiteral("Line3"), QStringLiteral("Line4"));

    MakeAutoSizeLabel(this, QStringLiteral("Label17"), QStringLiteral("计算结果："),
                      {240, 2160, 975, 255});
    // A long result wraps below, within the frame.
    resultLabel_ =
        new ResultLabel(this, QStringLiteral("Label18"), {1320, 2160, 630, 180}, ResultRoomEnd());
    SetTextColor(resultLabel_, QColor(0, 0, 255));

    connect(calculate_, &QPushButton::clicked, this, &PaintPanel::Calculate);
    connect(reset_, &QPushButton::clicked, this, &PaintPanel::Reset);

    // Enter walks the boxes row by row, in the order of kFields; the last one
    // calculates.
    for (qsizetype i = 0; i + 1 < fields.size(); ++i) {
        QLineEdit *next = fields[i + 1].box;
        OnEnterKey(fields[i].box, [next] { FocusField(next); });
    }
    OnEnterKey(priceBox_, [this] {
        Calculate();
        FocusField(areaBox_);
    });
    CopyResultsFromBoxes(this, {resultLabel_});
}

void PaintPanel::Calculate() {
    const PaintTexts texts{GetFieldText(areaBox_),    GetFieldText(packageBox_),
                           GetFieldText(dryFilmBox_), GetFieldText(solidsBox_),
                           GetFieldText(lossBox_),    GetFieldText(priceBox_)};
    ShowOutcome(PaintCalculate(texts), PaintOutOfRange(), [this](PaintBox box) { return Box(box); },
                this, {resultLabel_});
}

QList<QLabel *> PaintPanel::Results() const {
    return {resultLabel_};
}

QList<QWidget *> PaintPanel::TabOrder() const {
    return {areaBox_, dryFilmBox_, lossBox_,   calculate_,
            reset_,   packageBox_, solidsBox_, priceBox_};
}

QLineEdit *PaintPanel::Box(PaintBox box) const {
    switch (box) {
        case PaintBox::Area:
            return areaBox_;
        case PaintBox::DryFilm:
            return dryFilmBox_;
        case PaintBox::LossFactor:
            return lossBox_;
        case PaintBox::Package:
            return packageBox_;
        case PaintBox::Solids:
            return solidsBox_;
        case PaintBox::UnitPrice:
            return priceBox_;
    }
    return areaBox_;
}

void PaintPanel::Reset() {
    for (QLineEdit *field : {areaBox_, dryFilmBox_, lossBox_, packageBox_, solidsBox_, priceBox_})
        SetFieldText(field, QString());
    SetLabelText(resultLabel_, QString());
    FocusField(areaBox_);
}

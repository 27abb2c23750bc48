#include "coating/FilmPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ClickLabel.h"
#include "platform/Controls.h"
#include "platform/EnterKey.h"
#include "platform/ResultLabel.h"
#include "platform/WindowServices.h"
#include "platform/WrapLabel.h"

FilmPanel::FilmPanel(QWidget *parent)
    : PanelFrame(parent, QStringLiteral("Frame1"), QStringLiteral("涂层膜厚计算")) {
    PlaceInTwips(this, {120, 120, 7815, 2535});

    MakeAutoSizeLabel(this, QStringLiteral("Label1(0)"), QStringLiteral("选择要计算的膜厚类型："),
                      {240, 360, 1980, 180});
    dryOption_ = MakeOption(this, QStringLiteral("Option1(0)"), QStringLiteral("涂层干膜厚度"),
                            {2280, 360, 1575, 255});
    // As high as Option1(0), so that the caption is not clipped in our font.
    wetOption_ = MakeOption(this, QStringLiteral("Option2"),
                            QStringLiteral("涂层湿膜厚度 OR 理论用量"), {3960, 360, 2775, 255});

    thicknessCaption_ =
        new ClickLabel(this, QStringLiteral("Label2(0)"), QStringLiteral(" 干(湿)膜厚度(μm)："),
                       {120, 720, 1800, 180});
    thicknessBox_ =
        MakeCaptionedField(thicknessCaption_, QStringLiteral("Text1"), {2040, 720, 1000, 270});

    solidsCaption_ = new ClickLabel(this, QStringLiteral("Label3(0)"),
                                    QStringLiteral("体积固体份(%)："), {240, 1080, 1350, 180});
    solidsBox_ =
        MakeCaptionedField(solidsCaption_, QStringLiteral("Text2"), {2040, 1080, 1000, 270});

    calculate_ = MakeButton(this, QStringLiteral("Command1"), QStringLiteral("计 算"),
                            {6600, 240, 975, 375});
    reset_ = MakeButton(this, QStringLiteral("Command2"), QStringLiteral("重 置"),
                        {6600, 840, 975, 375});

    auto *hint = new WrapLabel(
        this, QStringLiteral("Label4"),
        QStringLiteral("计算涂层干膜厚度时需要输入湿膜厚度计算涂层理论用量时需要输入干膜厚度"));
    PlaceInTwips(hint, {3240, 720, 3120, 420});
    SetTextColor(hint, GreyTextColor(hint));

    MakeAutoSizeLabel(this, QStringLiteral("Label5"), QStringLiteral("计算结果："),
                      {240, 1680, 1815, 255});
    // A long result wraps below, within the frame.
    resultLabel_ =
        new ResultLabel(this, QStringLiteral("Label6"), {1320, 1680, 540, 180}, ResultRoomEnd());
    SetTextColor(resultLabel_, QColor(0, 0, 255));

    AddSeparator(QStringLiteral("Line1"), QStringLiteral("Line2"));

    // The button lies over the end of Option2's box, the result over its caption's.
    calculate_->raise();
    resultLabel_->raise();

    connect(dryOption_, &QRadioButton::clicked, this, [this] { OptionChosen(FilmOption::Dry); });
    connect(wetOption_, &QRadioButton::clicked, this, [this] { OptionChosen(FilmOption::Wet); });
    connect(calculate_, &QPushButton::clicked, this, &FilmPanel::Calculate);
    connect(reset_, &QPushButton::clicked, this, &FilmPanel::Reset);
    OnEnterKey(thicknessBox_, [this] { FocusField(solidsBox_); });
    OnEnterKey(solidsBox_, [this] {
        Calculate();
        FocusField(thicknessBox_);
    });
    CopyResultsFromBoxes(this, {resultLabel_});
}

FilmOption FilmPanel::Selected() const {
    if (IsOptionSelected(dryOption_)) return FilmOption::Dry;
    if (IsOptionSelected(wetOption_)) return FilmOption::Wet;
    return FilmOption::None;
}

QList<QLabel *> FilmPanel::Results() const {
    return {resultLabel_};
}

QList<QWidget *> FilmPanel::TabOrder() const {
    return {dryOption_, wetOption_, thicknessBox_, solidsBox_, calculate_, reset_};
}

QLineEdit *FilmPanel::Box(FilmBox box) const {
    return box == FilmBox::Thickness ? thicknessBox_ : solidsBox_;
}

void FilmPanel::Show(const FilmOutcome &outcome) {
    ShowOutcome(outcome, FilmOutOfRange(), [this](FilmBox box) { return Box(box); }, this,
                {resultLabel_});
}

void FilmPanel::Calculate() {
    Show(FilmCalculate(Selected(), GetFieldText(thicknessBox_), GetFieldText(solidsBox_)));
}

void FilmPanel::OptionChosen(FilmOption option) {
    Show(FilmOptionChosen(option, GetFieldText(thicknessBox_), GetFieldText(solidsBox_)));
}

void FilmPanel::Reset() {
    SetFieldText(thicknessBox_, QString());
    SetFieldText(solidsBox_, QString());
    SetLabelText(resultLabel_, QString());
    FocusField(thicknessBox_);
}

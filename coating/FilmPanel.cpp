#include "coating/FilmPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ClickLabel.h"
#include "platform/Controls.h"
#include "platform/EnterKey.h"
#include "platform/WindowServices.h"
#include "platform/WrapLabel.h"

FilmPanel::FilmPanel(QWidget *parent)
    : PanelFrame(parent, QStringLiteral("Frame1"), QStringLiteral("涂层膜厚计算")) {
    PlaceInTwips(this, {120, 120, 7815, 2535});

    MakeAutoSizeLabel(this, QStringLiteral("Label1(0)"), QStringLiteral("选择要计算的膜厚类型："),
                      {240, 360, 1980, 180});
    option1_ = MakeOption(this, QStringLiteral("Option1(0)"), QStringLiteral("涂层干膜厚度"),
                          {2280, 360, 1575, 255});
    // As high as Option1(0), so that the caption is not clipped in our font.
    option2_ = MakeOption(this, QStringLiteral("Option2"),
                          QStringLiteral("涂层湿膜厚度 OR 理论用量"), {3960, 360, 2775, 255});

    label2_ = new ClickLabel(this, QStringLiteral("Label2(0)"), 0,
                             QStringLiteral(" 干(湿)膜厚度(μm)："), {120, 720, 1800, 180});
    text1_ = MakeField(this, QStringLiteral("Text1"), {2040, 720, 1000, 270});

    label3_ = new ClickLabel(this, QStringLiteral("Label3(0)"), 0,
                             QStringLiteral("体积固体份(%)："), {240, 1080, 1350, 180});
    text2_ = MakeField(this, QStringLiteral("Text2"), {2040, 1080, 1000, 270});

    auto *calculate = MakeButton(this, QStringLiteral("Command1"), QStringLiteral("计 算"),
                                 {6600, 240, 975, 375});
    auto *reset = MakeButton(this, QStringLiteral("Command2"), QStringLiteral("重 置"),
                             {6600, 840, 975, 375});

    auto *hint = new WrapLabel(
        this, QStringLiteral("Label4"),
        QStringLiteral("计算涂层干膜厚度时需要输入湿膜厚度计算涂层理论用量时需要输入干膜厚度"));
    PlaceInTwips(hint, {3240, 720, 3120, 420});
    SetTextColor(hint, GreyTextColor(hint));

    MakeAutoSizeLabel(this, QStringLiteral("Label5"), QStringLiteral("计算结果："),
                      {240, 1680, 1815, 255});
    label6_ = MakeAutoSizeLabel(this, QStringLiteral("Label6"), QString(), {1320, 1680, 540, 180});
    SetTextColor(label6_, QColor(0, 0, 255));

    AddLine(QStringLiteral("Line1"), 240, 1440, 6960, 1440);
    AddLine(QStringLiteral("Line2"), 240, 1560, 6840, 1560);

    // The button lies over the end of Option2's box, the result over its caption's.
    calculate->raise();
    label6_->raise();

    AnnounceFieldBy(text1_, label2_);
    AnnounceFieldBy(text2_, label3_);

    connect(option1_, &QRadioButton::clicked, this, [this] { OptionChosen(FilmOption::Dry); });
    connect(option2_, &QRadioButton::clicked, this, [this] { OptionChosen(FilmOption::Wet); });
    connect(calculate, &QPushButton::clicked, this, &FilmPanel::Calculate);
    connect(reset, &QPushButton::clicked, this, &FilmPanel::Reset);
    OnEnterKey(text1_, [this] { FocusField(text2_); });
    OnEnterKey(text2_, [this] {
        Calculate();
        FocusField(text1_);
    });
}

FilmOption FilmPanel::Selected() const {
    if (IsOptionSelected(option1_)) return FilmOption::Dry;
    if (IsOptionSelected(option2_)) return FilmOption::Wet;
    return FilmOption::None;
}

void FilmPanel::Calculate() {
    ShowOutcome(FilmCalculate(Selected(), GetFieldText(text1_), GetFieldText(text2_)), this,
                {label6_});
}

void FilmPanel::OptionChosen(FilmOption option) {
    ShowOutcome(FilmOptionChosen(option, GetFieldText(text1_), GetFieldText(text2_)), this,
                {label6_});
}

void FilmPanel::Reset() {
    SetFieldText(text1_, QString());
    SetFieldText(text2_, QString());
    SetLabelText(label6_, QString());
    FocusField(text1_);
}

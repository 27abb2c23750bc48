// The paint quantity calculation: actual paint quantity and drums from area,
// dry film thickness, volume solids, loss factor and package size, and with a
// unit price the cost per square metre. Texts in, an outcome for Label18 out.
#pragma once

#include <QString>

#include "coating/CoatingMessages.h"
#include "platform/Outcome.h"

struct PaintTexts {
    QString area;        // Text3, m2
    QString package;     // Text6, L per drum
    QString dryFilm;     // Text4, μm
    QString solids;      // Text7, %
    QString lossFactor;  // Text5, optional, empty means 1
    QString unitPrice;   // Text8, optional, yuan per L
};

// The panel's boxes, by what they hold; in the window they are Text3, Text4,
// Text5, Text6, Text7 and Text8, in this order.
enum class PaintBox { Area, DryFilm, LossFactor, Package, Solids, UnitPrice };
using PaintOutcome = Outcome<PaintBox>;

inline const QString kPaintInputMessage =
    QStringLiteral("请输入涂装面积、包装规格、干膜厚度、体积固体份！并且必须为正确的数字！");
inline const QString kPaintZeroPackageMessage =
    QStringLiteral("涂料包装(L/桶)不能为0！请输入每桶涂料的升数。");
inline const QString kPaintZeroAreaMessage =
    QStringLiteral("计算每平方米价格时涂装面积不能为0！请输入涂装面积。");
inline const QString kPaintLossFactorMessage =
    QStringLiteral("涂料损耗系数必须以正确的数字开头(小数点为“.”)！不计损耗时请留空，按1计算。");
inline const QString kPaintLossFactorRangeMessage =
    QStringLiteral("涂料损耗系数太大，超出了可计算的范围！请检查涂料损耗系数。");
inline const QString kPaintOutOfRangeMessage =
    QStringLiteral("输入的数字太大或太小，计算结果超出了可计算的范围！请检查输入的数字。");

PaintOutcome PaintCalculate(const PaintTexts &texts);

// The prompt for a result beyond what can be computed or shown.
PaintOutcome PaintOutOfRange();

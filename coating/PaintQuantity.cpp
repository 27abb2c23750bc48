#include "coating/PaintQuantity.h"

#include <cmath>

#include "platform/NumberConversions.h"

Outcome PaintCalculate(const PaintTexts &texts) {
    // The loss factor is never tested: an empty box means no loss, any other
    // text its leading number, 0 when it has none.
    const double f = texts.lossFactor.isEmpty() ? 1.0 : ParseLeadingNumber(texts.lossFactor);

    const bool areaOk = IsFilledNumeric(texts.area);
    const bool packageOk = IsFilledNumeric(texts.package);
    const bool dryFilmOk = IsFilledNumeric(texts.dryFilm);
    const bool solidsOk = IsFilledNumeric(texts.solids);
    if (!(areaOk && packageOk && dryFilmOk && solidsOk))
        return Outcome::Prompt(kPaintInputMessage, QStringLiteral("Text3"));

    const bool withPrice = IsFilledNumeric(texts.unitPrice);
    const double a = ParseLeadingNumber(texts.area);
    const double p = ParseLeadingNumber(texts.package);
    const double d = ParseLeadingNumber(texts.dryFilm);
    const double s = ParseLeadingNumber(texts.solids);
    const double u = withPrice ? ParseLeadingNumber(texts.unitPrice) : 0.0;

    if (s == 0) return Outcome::Prompt(kPaintZeroSolidsMessage, QStringLiteral("Text7"));
    if (p == 0) return Outcome::Prompt(kPaintZeroPackageMessage, QStringLiteral("Text6"));
    if (withPrice && a == 0) return Outcome::Prompt(kPaintZeroAreaMessage, QStringLiteral("Text3"));
    if (!std::isfinite(f))
        return Outcome::Prompt(kPaintLossFactorRangeMessage, QStringLiteral("Text5"));

    const double q = ((d / (s * 10)) * f) * a;
    const double n = q / p;
    const double c = withPrice ? (q * u) / a : 0.0;
    if (!std::isfinite(q) || !std::isfinite(n) || !std::isfinite(c))
        return Outcome::Prompt(kPaintOutOfRangeMessage, QStringLiteral("Text3"));

    QString sentence = QStringLiteral("涂装面积为") + PlainNumberText(a) +
                       QStringLiteral(" 平方米时所需涂料实际用量大约为 ") + FixedDecimalText(q, 2) +
                       QStringLiteral(" L；") + QStringLiteral("大约为 ") + FixedDecimalText(n, 0);
    if (!withPrice) return Outcome::Write({sentence + QStringLiteral(" 桶。")});
    sentence += QStringLiteral(" 桶；") + u'\r' + QStringLiteral("每平米所需涂料的单价为 ") +
                FixedDecimalText(c, 2) + QStringLiteral("元/m2。");
    return Outcome::Write({sentence});
}

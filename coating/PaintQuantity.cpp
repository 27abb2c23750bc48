#include "coating/PaintQuantity.h"

#include <cmath>

#include "platform/NumberConversions.h"

namespace {

// A loss factor is read as its leading number ("1.2倍" is 1.2), but one with
// no number at all, or one typed with a decimal comma ("1,5"), would be read
// as 0 or 1 without the user knowing.
bool LossFactorReadable(const QString &string) {
    const QStringView text(string);  // (a qsizetype index on Qt 5 too)
    const qsizetype end = LeadingNumberLength(string);
    if (end == 0) return false;
    const bool comma = end < text.size() && (text[end] == u',' || text[end] == u'，');
    return !(comma && end + 1 < text.size() && text[end + 1].isDigit());
}

}  // namespace

PaintOutcome PaintOutOfRange() {
    return PaintOutcome::Prompt(kPaintOutOfRangeMessage, PaintBox::Area);
}

PaintOutcome PaintCalculate(const PaintTexts &texts) {
    // An empty loss factor means no loss; any other text its leading number.
    const double f = texts.lossFactor.isEmpty() ? 1.0 : ParseLeadingNumber(texts.lossFactor);

    const bool areaOk = IsFilledNumeric(texts.area);
    const bool packageOk = IsFilledNumeric(texts.package);
    const bool dryFilmOk = IsFilledNumeric(texts.dryFilm);
    const bool solidsOk = IsFilledNumeric(texts.solids);
    if (!(areaOk && packageOk && dryFilmOk && solidsOk))
        return PaintOutcome::Prompt(kPaintInputMessage, PaintBox::Area);
    if (!texts.lossFactor.isEmpty() && !LossFactorReadable(texts.lossFactor))
        return PaintOutcome::Prompt(kPaintLossFactorMessage, PaintBox::LossFactor);

    const bool withPrice = IsFilledNumeric(texts.unitPrice);
    const double a = ParseLeadingNumber(texts.area);
    const double p = ParseLeadingNumber(texts.package);
    const double d = ParseLeadingNumber(texts.dryFilm);
    const double s = ParseLeadingNumber(texts.solids);
    const double u = withPrice ? ParseLeadingNumber(texts.unitPrice) : 0.0;

    if (s == 0) return PaintOutcome::Prompt(kZeroSolidsMessage, PaintBox::Solids);
    if (p == 0) return PaintOutcome::Prompt(kPaintZeroPackageMessage, PaintBox::Package);
    if (withPrice && a == 0) return PaintOutcome::Prompt(kPaintZeroAreaMessage, PaintBox::Area);
    if (!std::isfinite(f))
        return PaintOutcome::Prompt(kPaintLossFactorRangeMessage, PaintBox::LossFactor);

    // Q = ((D / (S × 10)) × F) × A, N = Q / P, C = (Q × U) / A. Each step is
    // checked as it is formed: a later one could turn an overflow into 0.
    const double solidsTimesTen = s * 10;
    if (!std::isfinite(solidsTimesTen)) return PaintOutOfRange();
    const double perArea = d / solidsTimesTen;
    if (!std::isfinite(perArea)) return PaintOutOfRange();
    const double withLoss = perArea * f;
    if (!std::isfinite(withLoss)) return PaintOutOfRange();
    const double q = withLoss * a;
    if (!std::isfinite(q)) return PaintOutOfRange();
    const double n = q / p;
    if (!std::isfinite(n)) return PaintOutOfRange();

    QString sentence = QStringLiteral("涂装面积为") + PlainNumberText(a) +
                       QStringLiteral(" 平方米时所需涂料实际用量大约为 ") + FixedDecimalText(q, 2) +
                       QStringLiteral(" L；") + QStringLiteral("大约为 ") + FixedDecimalText(n, 0);
    if (!withPrice) return PaintOutcome::Write({sentence + QStringLiteral(" 桶。")});

    const double cost = q * u;
    if (!std::isfinite(cost)) return PaintOutOfRange();
    const double c = cost / a;
    if (!std::isfinite(c)) return PaintOutOfRange();
    sentence += QStringLiteral(" 桶；") + u'\r' + QStringLiteral("每平米所需涂料的单价为 ") +
                FixedDecimalText(c, 2) + QStringLiteral("元/m2。");
    return PaintOutcome::Write({sentence});
}

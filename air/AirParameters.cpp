#include "air/AirParameters.h"

#include <cmath>

#include "air/BandTable.h"
#include "platform/NumberConversions.h"

Outcome AirCalculate(const QString &dryBulb, const QString &wetBulb) {
    const bool dryOk = IsFilledNumeric(dryBulb);
    const bool wetOk = IsFilledNumeric(wetBulb);
    if (!(dryOk && wetOk)) return Outcome::Prompt(kAirInputMessage, QStringLiteral("Text11"));

    const double t = ParseLeadingNumber(dryBulb);
    const double tw = ParseLeadingNumber(wetBulb);
    const BandRow *row = FindBand(t);
    if (!row) return Outcome::None();

    // The order is part of the result: 10 × a first, then times the depression.
    // A precomputed 10 × a, or a × Δ first, changes the floored humidity.
    const double k = 10 * row->a;
    const double depression = t - tw;
    const double humidity = 100 - (k * depression);
    const double dewPoint = tw - (row->b * depression);
    if (!std::isfinite(humidity) || !std::isfinite(dewPoint))
        return Outcome::Prompt(kAirOutOfRangeMessage, QStringLiteral("Text11"));

    return Outcome::Write({PlainNumberText(FloorNumber(humidity)) + QStringLiteral(" %"),
                           FixedDecimalText(dewPoint, 1) + QStringLiteral(" ℃")});
}

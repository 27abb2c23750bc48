#include "air/AirParameters.h"

#include <cmath>

#include "air/BandTable.h"
#include "platform/NumberConversions.h"

AirOutcome AirOutOfRange() {
    return AirOutcome::Prompt(kAirOutOfRangeMessage, AirBox::DryBulb);
}

AirOutcome AirCalculate(const QString &dryBulb, const QString &wetBulb) {
    const bool dryOk = IsFilledNumeric(dryBulb);
    const bool wetOk = IsFilledNumeric(wetBulb);
    if (!(dryOk && wetOk)) return AirOutcome::Prompt(kAirInputMessage, AirBox::DryBulb);

    const double t = ParseLeadingNumber(dryBulb);
    const double tw = ParseLeadingNumber(wetBulb);
    // Outside 0…50 ℃ the table has no band; the prompt names the range.
    const BandRow *row = FindBand(t);
    if (!row) return AirOutcome::Prompt(kAirInputMessage, AirBox::DryBulb);
    // A wet bulb warmer than the dry one cannot be, and would read above 100 %.
    if (tw > t) return AirOutcome::Prompt(kAirWetAboveDryMessage, AirBox::DryBulb);

    // The order is part of the result: 10 × a first, then times the depression.
    // A precomputed 10 × a, or a × Δ first, changes the floored humidity.
    const double k = 10 * row->a;
    const double depression = t - tw;
    const double drop = k * depression;
    if (!std::isfinite(drop)) return AirOutOfRange();
    const double humidity = 100 - drop;
    const double dewDrop = row->b * depression;
    if (!std::isfinite(dewDrop)) return AirOutOfRange();
    const double dewPoint = tw - dewDrop;
    if (!std::isfinite(dewPoint)) return AirOutOfRange();
    if (humidity < 0) return AirOutcome::Prompt(kAirDepressionTooLargeMessage, AirBox::DryBulb);

    return AirOutcome::Write({PlainNumberText(FloorNumber(humidity)) + QStringLiteral(" %"),
                              FixedDecimalText(dewPoint, 1) + QStringLiteral(" ℃")});
}

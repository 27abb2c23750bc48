#include "coating/FilmThickness.h"

#include <cmath>

#include "platform/NumberConversions.h"

namespace {

const QString kMicrometres = QStringLiteral(" μm");

Outcome OutOfRange() {
    return Outcome::Prompt(kFilmOutOfRangeMessage, QStringLiteral("Text1"));
}

Outcome DryComputation(const QString &thickness, const QString &solids) {
    const double t1 = ParseLeadingNumber(thickness);
    const double t2 = ParseLeadingNumber(solids);
    const double dry = (t1 * t2) / 100;
    if (!std::isfinite(dry)) return OutOfRange();
    return Outcome::Write(
        {QStringLiteral("涂层干膜厚度为：") + PlainNumberText(dry) + kMicrometres});
}

Outcome WetComputation(const QString &thickness, const QString &solids) {
    const double t1 = ParseLeadingNumber(thickness);
    const double t2 = ParseLeadingNumber(solids);
    if (t2 == 0) return Outcome::Prompt(kFilmZeroSolidsMessage, QStringLiteral("Text1"));
    const double wet = (t1 / t2) * 100;
    const double consumption = t1 / (t2 * 10);
    if (!std::isfinite(wet) || !std::isfinite(consumption)) return OutOfRange();
    return Outcome::Write({QStringLiteral("涂层湿膜厚度为：") + FixedDecimalText(wet, 2) +
                           kMicrometres + QStringLiteral("；  涂料的理论用量为：") +
                           FixedDecimalText(consumption, 2) + QStringLiteral("L/m2")});
}

}  // namespace

Outcome FilmCalculate(FilmOption selected, const QString &thickness, const QString &solids) {
    if (selected == FilmOption::None) return Outcome::None();
    const bool thicknessOk = IsFilledNumeric(thickness);
    const bool solidsOk = IsFilledNumeric(solids);
    if (!(thicknessOk && solidsOk))
        return Outcome::Prompt(kFilmInputMessage, QStringLiteral("Text1"));
    return selected == FilmOption::Dry ? DryComputation(thickness, solids)
                                       : WetComputation(thickness, solids);
}

Outcome FilmOptionChosen(FilmOption chosen, const QString &thickness, const QString &solids) {
    if (chosen == FilmOption::Dry) return DryComputation(thickness, solids);
    return FilmCalculate(chosen, thickness, solids);
}

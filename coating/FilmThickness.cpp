#include "coating/FilmThickness.h"

#include <cmath>

#include "platform/NumberConversions.h"

namespace {

const QString kMicrometres = QStringLiteral(" μm");

// Every product and quotient is checked as it is formed: a later step could
// turn an overflow into a harmless-looking 0.
FilmOutcome DryComputation(const QString &thickness, const QString &solids) {
    const double t1 = ParseLeadingNumber(thickness);
    const double t2 = ParseLeadingNumber(solids);
    const double product = t1 * t2;
    if (!std::isfinite(product)) return FilmOutOfRange();
    const double dry = product / 100;
    return FilmOutcome::Write(
        {QStringLiteral("涂层干膜厚度为：") + PlainNumberText(dry) + kMicrometres});
}

FilmOutcome WetComputation(const QString &thickness, const QString &solids) {
    const double t1 = ParseLeadingNumber(thickness);
    const double t2 = ParseLeadingNumber(solids);
    if (t2 == 0) return FilmOutcome::Prompt(kZeroSolidsMessage, FilmBox::Thickness);
    const double ratio = t1 / t2;
    if (!std::isfinite(ratio)) return FilmOutOfRange();
    const double wet = ratio * 100;
    if (!std::isfinite(wet)) return FilmOutOfRange();
    const double solidsTimesTen = t2 * 10;
    if (!std::isfinite(solidsTimesTen)) return FilmOutOfRange();
    const double consumption = t1 / solidsTimesTen;
    if (!std::isfinite(consumption)) return FilmOutOfRange();
    return FilmOutcome::Write({QStringLiteral("涂层湿膜厚度为：") + FixedDecimalText(wet, 2) +
                               kMicrometres + QStringLiteral("；  涂料的理论用量为：") +
                               FixedDecimalText(consumption, 2) + QStringLiteral("L/m2")});
}

}  // namespace

FilmOutcome FilmOutOfRange() {
    return FilmOutcome::Prompt(kFilmOutOfRangeMessage, FilmBox::Thickness);
}

FilmOutcome FilmCalculate(FilmOption selected, const QString &thickness, const QString &solids) {
    if (selected == FilmOption::None) return FilmOutcome::None();
    const bool thicknessOk = IsFilledNumeric(thickness);
    const bool solidsOk = IsFilledNumeric(solids);
    if (!(thicknessOk && solidsOk))
        return FilmOutcome::Prompt(kFilmInputMessage, FilmBox::Thickness);
    return selected == FilmOption::Dry ? DryComputation(thickness, solids)
                                       : WetComputation(thickness, solids);
}

FilmOutcome FilmOptionChosen(FilmOption chosen, const QString &thickness, const QString &solids) {
    if (chosen == FilmOption::Dry) return DryComputation(thickness, solids);
    return FilmCalculate(chosen, thickness, solids);
}

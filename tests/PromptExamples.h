// The inputs that each calculation answers with a prompt, shared by the tests
// of the pure calculations and the tests through the widgets.
#pragma once

#include <QString>

#include "air/AirParameters.h"
#include "coating/FilmThickness.h"
#include "coating/PaintQuantity.h"

struct FilmPrompt {
    const char *name;
    FilmOption option;
    bool byOption;  // by selecting the option rather than by Calculate
    const char *thickness, *solids;
    const QString &message;
};

inline const FilmPrompt kFilmPrompts[] = {
    {"empty", FilmOption::Dry, false, "", "50", kFilmInputMessage},
    {"blank", FilmOption::Wet, false, "40", " ", kFilmInputMessage},
    {"trailing text", FilmOption::Wet, false, "40", "50%", kFilmInputMessage},
    {"inf", FilmOption::Wet, false, "inf", "50", kFilmInputMessage},
    {"wet, zero solids", FilmOption::Wet, false, "40", "0", kZeroSolidsMessage},
    {"wet, zero over zero", FilmOption::Wet, true, "0", "0.0", kZeroSolidsMessage},
    {"wet, quotient too large", FilmOption::Wet, false, "1e300", "1e-10", kFilmOutOfRangeMessage},
    {"wet, solids times ten too large", FilmOption::Wet, false, "1e308", "1e308",
     kFilmOutOfRangeMessage},
    {"dry, product too large", FilmOption::Dry, false, "1e200", "1e200", kFilmOutOfRangeMessage},
    {"dry untested, beyond range", FilmOption::Dry, true, "1e400", "50", kFilmOutOfRangeMessage},
    {"dry untested, inf times 0", FilmOption::Dry, true, "1e999", "", kFilmOutOfRangeMessage},
};

struct PaintPrompt {
    const char *name;
    const char *values[6];  // area, package, dry film, solids, loss factor, unit price
    const QString &message;
    PaintBox focus;
};

inline const PaintPrompt kPaintPrompts[] = {
    {"area empty", {"", "20", "100", "50", "", ""}, kPaintInputMessage, PaintBox::Area},
    {"area with unit", {"100m2", "20", "100", "50", "", ""}, kPaintInputMessage, PaintBox::Area},
    {"package empty", {"100", "", "100", "50", "1.2", "35"}, kPaintInputMessage, PaintBox::Area},
    {"film blank", {"100", "20", " ", "50", "", ""}, kPaintInputMessage, PaintBox::Area},
    {"solids hex", {"100", "20", "100", "0x32", "", ""}, kPaintInputMessage, PaintBox::Area},
    {"solids nan", {"100", "20", "100", "nan", "", ""}, kPaintInputMessage, PaintBox::Area},
    {"zero solids", {"100", "20", "100", "0", "", ""}, kZeroSolidsMessage, PaintBox::Solids},
    {"zero package",
     {"100", "0", "100", "50", "", ""},
     kPaintZeroPackageMessage,
     PaintBox::Package},
    {"zero area priced", {"0", "20", "100", "50", "", "35"}, kPaintZeroAreaMessage, PaintBox::Area},
    {"loss factor text",
     {"100", "20", "100", "50", "abc", "35"},
     kPaintLossFactorMessage,
     PaintBox::LossFactor},
    {"loss factor blank",
     {"100", "20", "100", "50", " ", ""},
     kPaintLossFactorMessage,
     PaintBox::LossFactor},
    {"loss factor decimal comma",
     {"100", "20", "100", "50", "1,5", ""},
     kPaintLossFactorMessage,
     PaintBox::LossFactor},
    {"loss factor full-width comma",
     {"100", "20", "100", "50", "1，5", ""},
     kPaintLossFactorMessage,
     PaintBox::LossFactor},
    {"loss factor beyond range",
     {"100", "20", "100", "50", "9e999", ""},
     kPaintLossFactorRangeMessage,
     PaintBox::LossFactor},
    {"solids times ten too large",
     {"1e308", "1e308", "1e308", "1e308", "1e308", "1e308"},
     kPaintOutOfRangeMessage,
     PaintBox::Area},
    {"quantity too large",
     {"1e300", "20", "1e300", "50", "", ""},
     kPaintOutOfRangeMessage,
     PaintBox::Area},
    {"drums too large",
     {"1e300", "1e-300", "100", "50", "", ""},
     kPaintOutOfRangeMessage,
     PaintBox::Area},
    {"cost too large",
     {"1", "20", "100000", "50", "", "1e308"},
     kPaintOutOfRangeMessage,
     PaintBox::Area},
};

struct AirPrompt {
    const char *name, *dry, *wet;
    const QString &message;
};

inline const AirPrompt kAirPrompts[] = {
    {"both empty", "", "", kAirInputMessage},
    {"wet empty", "20", "", kAirInputMessage},
    {"leading number only", "25abc", "20", kAirInputMessage},
    {"not a number", "20", "nan", kAirInputMessage},
    {"beyond the double range", "1e400", "20", kAirInputMessage},
    {"dry above 50", "50.5", "40", kAirInputMessage},
    {"dry below 0", "-0.5", "0", kAirInputMessage},
    {"dry far above 50", "1e300", "0", kAirInputMessage},
    {"wet above dry", "20", "25", kAirWetAboveDryMessage},
    {"wet far above dry", "20", "1.7e308", kAirWetAboveDryMessage},
    {"humidity below 0", "30", "10", kAirDepressionTooLargeMessage},
    {"humidity just below 0", "30", "11", kAirDepressionTooLargeMessage},
    {"wet far below dry", "20", "-1.7e308", kAirOutOfRangeMessage},
};

// The film-thickness calculation: dry film thickness from a wet one, or wet
// film thickness and theoretical consumption from a dry one, through the
// paint's volume solids. Texts in, an outcome for Label6 out.
#pragma once

#include <QString>

#include "coating/CoatingMessages.h"
#include "platform/Outcome.h"

enum class FilmOption { None, Dry, Wet };
// The panel's boxes, by what they hold: Text1 and Text2 in the window.
enum class FilmBox { Thickness, Solids };
using FilmOutcome = Outcome<FilmBox>;

inline const QString kFilmInputMessage =
    QStringLiteral("请输入干(湿)膜厚度和体积固体份！并且必须为正确的数字！");
inline const QString kFilmOutOfRangeMessage = QStringLiteral(
    "输入的数字太大或太小，计算结果超出了可计算的范围！请检查干(湿)膜厚度和体积固体份。");

// The Calculate action: the input test, then the selected option's computation.
FilmOutcome FilmCalculate(FilmOption selected, const QString &thickness, const QString &solids);

// Selecting an option: the dry computation runs at once on the leading numbers,
// untested; the wet one is tested as by Calculate.
FilmOutcome FilmOptionChosen(FilmOption chosen, const QString &thickness, const QString &solids);

// The prompt for a result beyond what can be computed or shown.
FilmOutcome FilmOutOfRange();

// Conversions between box texts, doubles and result texts.
//
// One grammar serves both parsing functions: optional blanks, an optional sign,
// digits with an optional decimal point (at least one digit), an optional
// exponent, optional blanks. Full-width digits, point and signs typed with a
// Chinese input method count as their ASCII twins. "." is the decimal point
// whatever the locale says.
#pragma once

#include <QString>

#include "platform/DoubleArithmetic.h"

// Value of the text's leading number, 0 when there is none. A leading number
// beyond the double range reads as an infinity of its sign.
double ParseLeadingNumber(const QString &text);

// How many characters the text's leading number takes, with the blanks before
// it; 0 when the text does not start with a number.
qsizetype LeadingNumberLength(const QString &text);

// True when the whole text is one number within the double range.
bool IsNumericText(const QString &text);

// True when the text is not empty and IsNumericText holds.
bool IsFilledNumeric(const QString &text);

// At most 15 significant digits, "." as decimal point, no point for an integral
// value, a leading blank for x >= 0 and "-" for x < 0 (a negative zero shows as
// " 0"); exponent form ("1E+20") outside 1e-5 .. 1e15. Empty for a non-finite x.
QString PlainNumberText(double x);

// x rounded to n decimals (n = 0, 1, 2) by the user's regional settings:
// grouping, decimal separator and negative form. A value that rounds to zero
// shows without a sign. Empty for a non-finite x.
QString FixedDecimalText(double x, int decimals);

// The largest integer not greater than x.
double FloorNumber(double x);

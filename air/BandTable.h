// Coefficients of the humidity and dew-point lines for ten 5 ℃ bands of the
// dry-bulb temperature, 0 to 50 ℃.
#pragma once

#include <array>

struct BandRow {
    int lower;  // exclusive, except 0 for the first row
    int upper;  // inclusive
    double a;   // humidity coefficient
    double b;   // dew-point coefficient, ℃ per ℃ of depression
};

// Each coefficient is written as its decimal; the double nearest to it is the
// value the formulas were fitted with.
inline constexpr std::array<BandRow, 10> BandTable{{
    {0, 5, 1.65, 1.5},
    {5, 10, 1.25, 1.2},
    {10, 15, 1.08, 0.8},
    {15, 20, 0.9, 0.8},
    {20, 25, 0.79, 0.5},
    {25, 30, 0.67, 0.5},
    {30, 35, 0.59, 0.4},
    {35, 40, 0.5, 0.4},
    {40, 45, 0.46, 0.1},
    {45, 50, 0.43, 0.1},
}};

// The row whose band holds t, searched in order, or nullptr below 0 and above 50.
const BandRow *FindBand(double t);

#include "air/BandTable.h"

const BandRow *FindBand(double t) {
    for (const BandRow &row : BandTable) {
        const bool aboveLower = &row == &BandTable.front() ? t >= row.lower : t > row.lower;
        if (aboveLower && t <= row.upper) return &row;
    }
    return nullptr;
}

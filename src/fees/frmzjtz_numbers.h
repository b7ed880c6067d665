// fees/frmzjtz_numbers.h — the number texts and row tests of the total-price adjustment window,
// shared by its source files.
#pragma once

#include <string>

#include "calc/heading_factors.h"

namespace ui {
class Grid;
}

namespace fees {

using calc::kFactorMarker;

// A value narrowed to single precision and written with its 7 significant digits, as a single is
// shown (1234567.89 gives 1234568, 100.004 gives 100.004, 0.5 gives 0.5).
std::string SingleText(double v);
// Int(x x 100 + 0.5) / 100.
double Cents(double x);
// A sheet row whose norm number reads 1000000 or more.
bool IsNormRow(const ui::Grid& sheet, int row);

}  // namespace fees

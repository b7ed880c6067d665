#include "fees/frmzjtz_numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/number.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace fees {

std::string SingleText(double v) {
    const float narrowed = static_cast<float>(v);
    char text[32];
    std::snprintf(text, sizeof text, "%.7G", static_cast<double>(narrowed));
    // The plain form of the 7-digit value: no exponent below 1E+07, the 0 before a fraction.
    return base::ZeroPointNumber(std::strtod(text, nullptr));
}

double Cents(double x) { return std::floor(x * 100 + 0.5) / 100; }

bool IsNormRow(const ui::Grid& sheet, int row) {
    return base::LenientNumber(sheet.Text(row, core::NormNo)) >= 1000000;
}

}  // namespace fees

/*
 * Writes an amount into a grid cell as number text; the check for a finite value comes first and
 * throws, so a failed write leaves the cell's earlier text standing.
 */
#include "calc/amount_text.h"

#include <cmath>
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "calc/row_costing.h"
#include "ui/grid.h"

namespace calc {

double CheckedAmount(int row, int col, double v) {
    if (!std::isfinite(v))
        throw base::Failure("the amount of row " + std::to_string(row) + ", column " + std::to_string(col) +
                            " overflows");
    return v;
}

double WriteAmount(ui::Grid& sheet, int row, int col, double v) {
    const base::ReadNumberText text = base::ZeroPointNumberRead(CheckedAmount(row, col, v));
    sheet.SetText(row, col, text.Text());
    return text.Value();
}

}  // namespace calc

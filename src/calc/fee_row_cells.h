// calc/fee_row_cells.h — cell reading and writing shared by the passes that price the reserved fee
// rows of budgets, estimates, feasibility estimates and proposals. Internal to the engine: only its
// own source files include it.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "calc/row_costing.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace calc::feerows {

inline double Number(const ui::Grid& sheet, int row, int col) { return base::LenientNumber(sheet.Text(row, col)); }
inline double RowIdOf(const ui::Grid& sheet, int row) { return Number(sheet, row, core::RowId); }
inline double Amount(const ui::Grid& sheet, int row) { return Number(sheet, row, core::EstimateAmount); }
inline bool IsUnitPriceRow(const ui::Grid& sheet, int row) {
    return base::text::Trim(sheet.Text(row, core::AdjustState)) == "DJ";
}

// An amount that overflowed or has no real value (a negative base to a broken power) is a failure
// of the calculation, never a text in the sheet.
inline void WriteNumber(ui::Grid& sheet, int row, int col, double v) {
    if (!std::isfinite(v))
        throw base::Failure("amount of row " + std::to_string(row) + ", column " + std::to_string(col) +
                            " is not a finite number");
    sheet.SetText(row, col, GeneralNumberText(v));
}
inline void WriteAmount(ui::Grid& sheet, int row, double v) { WriteNumber(sheet, row, core::EstimateAmount, v); }

inline bool IsProposal(std::int16_t kind) { return kind == core::ProjectProposal; }

}  // namespace calc::feerows

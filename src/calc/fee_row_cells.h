// calc/fee_row_cells.h — cell reading and writing shared by the passes that price the reserved fee
// rows of budgets, estimates, feasibility estimates and proposals. Internal to the engine: only its
// own source files include it.
#pragma once

#include <cstdint>

#include "base/number.h"
#include "base/text.h"
#include "calc/amount_text.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace calc::feerows {

inline double Number(const ui::Grid& sheet, int row, int col) { return base::LenientNumber(sheet.Text(row, col)); }
inline double RowIdOf(const ui::Grid& sheet, int row) { return Number(sheet, row, core::RowId); }
inline double Amount(const ui::Grid& sheet, int row) { return Number(sheet, row, core::EstimateAmount); }
inline bool IsUnitPriceRow(const ui::Grid& sheet, int row) {
    return base::text::Trim(sheet.Text(row, core::AdjustState)) == "DJ";
}

// Amounts go through the engine's one writer, which refuses a value that overflowed or has no real
// value (a negative base to a broken power).
inline void WriteNumber(ui::Grid& sheet, int row, int col, double v) { calc::WriteAmount(sheet, row, col, v); }
inline void WriteAmount(ui::Grid& sheet, int row, double v) { WriteNumber(sheet, row, core::EstimateAmount, v); }

inline bool IsProposal(std::int16_t kind) { return kind == core::ProjectProposal; }

}  // namespace calc::feerows

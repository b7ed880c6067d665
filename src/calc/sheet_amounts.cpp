/*
 * Fills two parallel vectors, one slot per sheet row, with the numbers the cells read as. The
 * column number picks the vector in Column, and slots are reached through a bounds-checked at, so
 * a row added to the sheet after construction throws instead of reading past the end. The vectors
 * come from a kept buffer and go back to it in the destructor.
 */
#include "calc/sheet_amounts.h"

#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "calc/amount_text.h"
#include "calc/kept_buffer.h"
#include "calc/row_cells.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace calc {

SheetAmounts::SheetAmounts(ui::Grid& sheet) : SheetAmounts(sheet, Unread{}) {
    for (int r = 0; r < sheet.Rows(); ++r) Read(r);
}

// Sizes the vectors and reads no cell: a slot means nothing until Read, Keep, Write or SetText has
// filled it.
SheetAmounts::SheetAmounts(ui::Grid& sheet, Unread) : sheet_(sheet) {
    TakeKeptBuffer(columns_);
    const auto rows = static_cast<std::size_t>(sheet.Rows());
    columns_.costs.resize(rows);
    columns_.estimates.resize(rows);
}

SheetAmounts::~SheetAmounts() { KeepBuffer(columns_); }

void SheetAmounts::Read(int row) {
    const auto r = static_cast<std::size_t>(row);
    const RowCells cells(sheet_, row);
    columns_.costs.at(r) = base::LenientNumber(cells[core::ConstructionCost]);
    columns_.estimates.at(r) = base::LenientNumber(cells[core::EstimateAmount]);
}

void SheetAmounts::Keep(int row, double cost, double estimate) {
    const auto r = static_cast<std::size_t>(row);
    columns_.costs.at(r) = cost;
    columns_.estimates.at(r) = estimate;
}

void SheetAmounts::Write(int row, int col, double v) {
    // The slot takes what WriteAmount returns, not v, whose digits the cell's text need not all
    // hold.
    Column(col).at(static_cast<std::size_t>(row)) = WriteAmount(sheet_, row, col, v);
}

void SheetAmounts::SetText(int row, int col, std::string_view text) {
    sheet_.SetText(row, col, text);
    Column(col).at(static_cast<std::size_t>(row)) = base::LenientNumber(text);
}

const std::vector<double>& SheetAmounts::Column(int col) const {
    if (col == core::ConstructionCost) return columns_.costs;
    if (col == core::EstimateAmount) return columns_.estimates;
    throw base::Failure("the amount table has no column " + std::to_string(col));
}

std::vector<double>& SheetAmounts::Column(int col) {
    return const_cast<std::vector<double>&>(static_cast<const SheetAmounts&>(*this).Column(col));
}

}  // namespace calc

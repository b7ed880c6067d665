// calc/row_cells.h — the cells of one sheet row read straight from the row the grid stores, with
// one range check for the row instead of one per cell: a pass that reads a dozen cells of every
// row of a large sheet spent more on the checks than on the reading.
#pragma once

#include <initializer_list>
#include <span>
#include <string>

#include "ui/grid.h"

namespace calc {

// Starts fetching the listed cells of the row some way below `row`, for a walk down the sheet
// that reads them: each row's cells lie apart in memory, and a walk that only reads them waits on
// memory row by row. Nothing is read: a row or column past the grid is passed over.
inline void FetchCellsAhead(const ui::Grid& grid, int row, std::initializer_list<int> cols) {
    constexpr int kRowsAhead = 8;
    const int ahead = row + kRowsAhead;
    if (ahead < 0 || ahead >= grid.Rows()) return;
    const std::span<const std::string> texts = grid.RowTexts(ahead);
    for (const int col : cols)
        if (col >= 0 && static_cast<std::size_t>(col) < texts.size()) __builtin_prefetch(texts.data() + col);
}

// Valid while the row's cells are not written (a write may move them).
class RowCells {
public:
    RowCells(const ui::Grid& sheet, int row) : sheet_(sheet), row_(row), texts_(sheet.RowTexts(row)) {}

    // What sheet.Text(row, col) gives: a column past the stored cells is read from the grid, which
    // gives an empty text, or its failure for a column outside the sheet.
    const std::string& operator[](int col) const {
        if (col >= 0 && static_cast<std::size_t>(col) < texts_.size()) return texts_[static_cast<std::size_t>(col)];
        return sheet_.Text(row_, col);
    }

private:
    const ui::Grid& sheet_;
    int row_;
    std::span<const std::string> texts_;
};

}  // namespace calc

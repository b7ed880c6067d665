// calc/sheet_snapshot.h — the project sheet as a calculation found it, so that a run that fails
// half-way gives the sheet back as it was: no amounts of a half-done run (unrounded, some rows
// costed and others not) are left to be read, printed or saved as if they were the project's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/types.h"

namespace ui {
class Grid;
}

namespace calc {

class SheetSnapshot {
public:
    // The number of rows and every column's width; no row yet (TakeRowsThrough).
    struct RowsLater {};
    SheetSnapshot(const ui::Grid& sheet, RowsLater);
    // Every cell's text, the number of rows, every row's height and every column's width.
    explicit SheetSnapshot(const ui::Grid& sheet);

    // Every row from the first not yet taken through `row` (no further than the rows the sheet had
    // when the snapshot began): its cells' texts and its height, as they are now. A pass that writes
    // the rows in order takes each before it writes it, while its cells are read anyway.
    void TakeRowsThrough(const ui::Grid& sheet, int row);

    // The sheet as it was taken: a cell the run changed gets its text back (with the sheet's own
    // change notices), rows the run added go and rows it took away come back, as do the widths it
    // set. Only the rows taken are given back: a row not taken yet was not written.
    void Restore(ui::Grid& sheet) const;

private:
    // A cell that held text: its column and where its text ends, counted from the row's first
    // character in texts_.
    struct Cell {
        std::uint32_t end;
        std::uint32_t col;
    };
    int rows_ = 0;
    // Every non-empty cell's text one after the other in one buffer, row r's from firstByte_[r];
    // row r's cells are cells_[firstCell_[r]] to cells_[firstCell_[r + 1] - 1], in column order.
    // Only the cells that hold text, a row's at once: most of a sheet's cells are empty, and the
    // copy is taken before every calculation of a sheet of 20,000 rows.
    std::string texts_;
    std::vector<Cell> cells_;
    std::vector<std::size_t> firstCell_;
    std::vector<std::size_t> firstByte_;
    std::vector<ui::Twips> rowHeights_;
    std::vector<ui::Twips> colWidths_;
};

}  // namespace calc

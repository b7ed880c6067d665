// calc/sheet_snapshot.h — the project sheet as a calculation found it, so that a run that fails
// half-way gives the sheet back as it was: no amounts of a half-done run (unrounded, some rows
// costed and others not) are left to be read, printed or saved as if they were the project's.
#pragma once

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
    // Every cell's text, the number of rows, every row's height and every column's width.
    explicit SheetSnapshot(const ui::Grid& sheet);
    // The sheet as it was taken: a cell the run changed gets its text back (with the sheet's own
    // change notices), rows the run added go and rows it took away come back, as do the widths it
    // set.
    void Restore(ui::Grid& sheet) const;

private:
    // Every cell's text one after the other in one buffer, each ending at its entry of ends_; row r
    // holds the cells firstCell_[r] to firstCell_[r + 1] - 1. Two blocks instead of a string and a
    // vector a row: the copy is taken before every calculation of a sheet of 20,000 rows.
    std::string texts_;
    std::vector<std::size_t> ends_;
    std::vector<std::size_t> firstCell_;
    std::vector<ui::Twips> rowHeights_;
    std::vector<ui::Twips> colWidths_;
};

}  // namespace calc

// reports/report_sheet_rules.h — which sheet of a report table a cell of the report grid is on:
// the rule the grid's click and cell change apply, and the row blocks of tables 10 and 12, which
// their renderers slice and their builders count with the same functions. No Qt.
//
//   table 10 (21 leading columns, groups of 18)     table 12 (14 leading columns, groups of 12)
//   block 1  rows 0 .. 32                            block 1  rows 0 .. 32
//   block b  rows 31(b-1)+2 .. 31b+1                 block b  rows 32(b-1)+1 .. 32b
//   sheet  = blocks x group + block, the sheets running down the blocks of one column group
#pragma once

#include <cstdint>
#include <optional>

namespace ui {
class Grid;
}

namespace reports {

// The row blocks and column groups of the wide tables 10 and 12.
class RowBlocks {
public:
    // The blocks of table 10 or of table 12 (any other code gives those of 12).
    static RowBlocks Of(std::int16_t code);

    // The number of blocks of a grid of that many rows (the head row included); at least 1.
    int BlockCount(int rows) const;
    // The block of a grid row, from 1.
    int BlockOf(int row) const;
    // The first and last grid rows of a block, from 1.
    int FirstRow(int block) const;
    int LastRow(int block) const;
    // The column group of a grid column: 0 for the leading columns, then 1, 2, ...
    int ColumnGroup(int col) const;
    // The sheet of a cell of a grid of rows rows.
    int SheetOf(int row, int col, int rows) const;

private:
    RowBlocks(bool table10) : table10_(table10) {}
    bool table10_;
};

// The sheet of the cell (row, col) of the report grid for the table code; nullopt for a table
// without a rule (its current sheet stays). A click and a change of the current cell apply the
// same rule, 附24's included.
std::optional<int> ReportSheetOfCell(std::int16_t code, const ui::Grid& grid, int row, int col);

}  // namespace reports

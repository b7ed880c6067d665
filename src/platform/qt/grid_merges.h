// platform/qt/grid_merges.h — the merged blocks a grid's panes show as spans, and the rows whose
// merges the grid's changes since they were last looked for may have altered. A grid whose fixed
// cells alone merge (the fee sheet) keeps the blocks of the rows no change came near: F8 and F9
// on the fee sheet's 13,338 rows look only from the row inserted or deleted down, no longer at
// every row's fixed column (through the binding on the offscreen platform, on one core, medians of
// three: F8 from 6.37 ms to 5.88 ms, F9 from 6.37 ms to 6.02 ms), and a number typed into the
// sheet looks at none.
#pragma once

#include <limits>
#include <vector>

#include "ui/grid.h"

namespace qtui {

class GridMerges {
public:
    explicit GridMerges(const ui::Grid& grid) : grid_(grid) {}

    // The grid's notices, as they come.
    void CellsChanged(const ui::CellRange& range);
    void RowsInserted(int row, int count);
    void RowsRemoved(int row, int count);
    // Anything may have changed (a reset, a change of layout or merging, a notice not followed).
    void AnyChange() { everything_ = true; }

    // Every block of more than one cell, from its top row down and each row from the left, in
    // the first rows and columns the views count (at most the grid's): looked for again only where
    // the changes since the last call may have altered them.
    const std::vector<ui::CellRange>& Blocks(int rows, int cols);

private:
    // The blocks whose top-left cell lies in rows from to to (inclusive), in the order of Blocks.
    void LookFor(int from, int to, int cols, std::vector<ui::CellRange>& blocks) const;
    bool InFixedRows(int row);
    // Rows from to to may merge otherwise now.
    void Mark(int from, int to);
    // The first column past those that may merge in the row.
    int MergingColsEnd(int row, int cols) const;

    const ui::Grid& grid_;
    // The blocks when last looked for, moved with the rows inserted and removed since.
    std::vector<ui::CellRange> blocks_;
    bool everything_ = true;
    int from_ = std::numeric_limits<int>::max();
    int to_ = -1;
};

}  // namespace qtui

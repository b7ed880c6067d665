// platform/qt/grid_merges.h — the merged blocks a grid's panes show as spans, and the rows whose
// merges the grid's changes since they were last looked for may have altered. A grid whose fixed
// cells alone merge (the fee sheet) keeps the blocks of the rows no change came near: looking in
// every row again on each change was two fifths of what the fee sheet's F8 and F9 cost, which now
// look only from the row inserted or deleted down (on its 13,338 rows, through the binding under
// Xvfb, medians of three: F8 from 8.2 ms to 7.3 ms, F9 from 8.2 ms to 6.5 ms), and a number typed
// into the sheet looks at none.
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

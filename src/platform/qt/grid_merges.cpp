#include "platform/qt/grid_merges.h"

#include <algorithm>
#include <limits>

namespace qtui {

namespace {

bool FixedOnly(const ui::Grid& grid) { return grid.MergeCells() == ui::MergeMode::FixedOnly; }

}  // namespace

// Where only fixed cells merge, the cells of a row past the fixed columns merge with nothing: a
// change of their texts (a number typed into the fee sheet) alters no block.
void GridMerges::CellsChanged(const ui::CellRange& range) {
    const ui::CellRange n = range.Normalized();
    if (FixedOnly(grid_) && n.row1 >= grid_.FixedRows() && n.col1 >= grid_.FixedCols()) return;
    Mark(n.row1, n.row2);
}

// The views move their spans with the rows, as the blocks kept here move; a block across the
// place grows by the new rows until it is looked for again. The new rows may merge with the rows
// above and below them.
void GridMerges::RowsInserted(int row, int count) {
    if (count <= 0) return;
    if (InFixedRows(row)) return;
    if (from_ <= to_) {
        if (from_ >= row) from_ += count;
        if (to_ >= row) to_ += count;
    }
    for (ui::CellRange& block : blocks_) {
        if (block.row2 < row) continue;
        if (block.row1 >= row) block.row1 += count;
        block.row2 += count;
    }
    Mark(row - 1, row + count);
}

// A block of the rows taken out, even in part, is looked for again; the rows that came together
// may merge.
void GridMerges::RowsRemoved(int row, int count) {
    if (count <= 0) return;
    if (InFixedRows(row)) return;
    const int end = row + count;
    const auto moved = [&](int r) { return r < row ? r : r >= end ? r - count : row; };
    if (from_ <= to_) {
        from_ = moved(from_);
        to_ = moved(to_);
    }
    std::vector<ui::CellRange> kept;
    kept.reserve(blocks_.size());
    for (ui::CellRange block : blocks_) {
        if (block.row2 >= row && block.row1 < end) {
            Mark(moved(block.row1), moved(block.row2));
            continue;
        }
        block.row1 = moved(block.row1);
        block.row2 = moved(block.row2);
        kept.push_back(block);
    }
    blocks_ = std::move(kept);
    Mark(row - 1, row);
}

// Rows inserted or taken out among the fixed rows move other rows into them or out of them,
// where they merge otherwise: every block is looked for again.
bool GridMerges::InFixedRows(int row) {
    if (row >= grid_.FixedRows()) return false;
    AnyChange();
    return true;
}

void GridMerges::Mark(int from, int to) {
    from_ = std::min(from_, from);
    to_ = std::max(to_, to);
}

int GridMerges::MergingColsEnd(int row, int cols) const {
    return FixedOnly(grid_) && row >= grid_.FixedRows() ? std::min(cols, grid_.FixedCols()) : cols;
}

const std::vector<ui::CellRange>& GridMerges::Blocks(int rows, int cols) {
    const bool whole = rows == grid_.Rows() && cols == grid_.Cols();
    // A fixed-only merge is a block of fixed cells of equal texts next to each other: a block
    // changes only when the texts of its rows or of the rows next to it do, and so only the rows
    // marked and their blocks are looked at. Other merges reach further (a restricted merge
    // follows the rows above), and are looked for in every row.
    if (everything_ || !FixedOnly(grid_) || !whole) {
        blocks_.clear();
        LookFor(0, rows - 1, cols, blocks_);
        everything_ = !whole;
        from_ = std::numeric_limits<int>::max();
        to_ = -1;
        return blocks_;
    }
    if (from_ > to_) return blocks_;
    int from = std::clamp(from_, 0, std::max(0, rows - 1));
    int to = std::clamp(to_, 0, std::max(0, rows - 1));
    from_ = std::numeric_limits<int>::max();
    to_ = -1;
    if (rows == 0) {
        blocks_.clear();
        return blocks_;
    }
    // Widened until no block, as it was or as it is now, crosses the first or the last row.
    for (;;) {
        int top = from;
        int bottom = to;
        for (int c = 0; c < MergingColsEnd(from, cols); ++c) top = std::min(top, grid_.MergedRange(from, c).Normalized().row1);
        for (int c = 0; c < MergingColsEnd(to, cols); ++c) bottom = std::max(bottom, grid_.MergedRange(to, c).Normalized().row2);
        for (const ui::CellRange& block : blocks_) {
            if (block.row1 < from && block.row2 >= from) top = std::min(top, block.row1);
            if (block.row1 <= to && block.row2 > to) bottom = std::max(bottom, block.row2);
        }
        if (top == from && bottom == to) break;
        from = top;
        to = bottom;
    }
    std::vector<ui::CellRange> found;
    LookFor(from, to, cols, found);
    const auto first = std::lower_bound(blocks_.begin(), blocks_.end(), from,
                                        [](const ui::CellRange& block, int row) { return block.row1 < row; });
    const auto last = std::lower_bound(first, blocks_.end(), to + 1,
                                       [](const ui::CellRange& block, int row) { return block.row1 < row; });
    blocks_.insert(blocks_.erase(first, last), found.begin(), found.end());
    return blocks_;
}

void GridMerges::LookFor(int from, int to, int cols, std::vector<ui::CellRange>& blocks) const {
    std::vector<bool> mergeCol(static_cast<std::size_t>(std::max(0, cols)));
    bool anyCol = false;
    for (int c = 0; c < cols; ++c) {
        mergeCol[static_cast<std::size_t>(c)] = grid_.MergeCol(c);
        anyCol = anyCol || mergeCol[static_cast<std::size_t>(c)];
    }
    const bool fixedOnly = FixedOnly(grid_);
    for (int r = std::max(0, from); r <= to; ++r) {
        const bool mergeRow = grid_.MergeRow(r);
        if (!mergeRow && !anyCol) continue;
        // Where only fixed cells merge, a row below the fixed rows has none past the fixed
        // columns: the fee sheet's 13,338 rows were looked at in each of their 100 columns on
        // every inserted or deleted row (a sixth of F8's and F9's time on the fee sheet).
        const int lastCol = MergingColsEnd(r, cols);
        for (int c = 0; c < lastCol; ++c) {
            if (!mergeRow && !mergeCol[static_cast<std::size_t>(c)]) continue;
            if (fixedOnly && !grid_.IsFixedCell(r, c)) continue;
            const ui::CellRange block = grid_.MergedRange(r, c).Normalized();
            if (block.row1 != r || block.col1 != c) continue;
            if (block.row2 == block.row1 && block.col2 == block.col1) continue;
            blocks.push_back(block);
            c = block.col2;
        }
    }
}

}  // namespace qtui

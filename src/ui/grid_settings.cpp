// The column count, the fixed and frozen rows and columns, and each row's and column's own
// settings: sizes, hidden, alignment, combo list, format, key and data.
#include <algorithm>

#include "base/failure.h"
#include "ui/grid_impl.h"

namespace ui {

// Shrinking trims what each row stores past the new edge before the column records go. Growing
// leaves the rows alone: a row may store fewer texts than there are columns, and TextMatrix reads
// the rest as empty. Setting the present count does nothing and notes no reset.
void Grid::SetCols(int cols) {
    if (cols < 0) throw base::Failure(Name() + ": negative column count");
    if (cols == cols_) return;
    if (cols < cols_) {
        for (auto& row : impl_->rows) {
            if (static_cast<int>(row.text.size()) > cols) row.text.resize(static_cast<std::size_t>(cols));
            auto& cells = row.cells;
            cells.erase(std::remove_if(cells.begin(), cells.end(), [cols](const GridCellFormat& f) { return f.col >= cols; }),
                        cells.end());
            // A format may cover a run of columns, so one that starts inside the new width can
            // still reach past it: a run over columns 2 to 7 cut to 5 columns becomes 2 to 4.
            // Clipping just the last run relies on the runs standing in column order without
            // overlapping.
            if (!cells.empty() && cells.back().lastCol >= cols) cells.back().lastCol = cols - 1;
            if (row.extra) {
                auto& texts = row.extra->texts;
                texts.erase(std::remove_if(texts.begin(), texts.end(), [cols](const GridCellTexts& t) { return t.col >= cols; }),
                            texts.end());
                // A row with nothing extra left holds no extra record, the state RowData and
                // SetRowData test for.
                if (row.extra->Empty()) row.extra.reset();
            }
        }
    }
    impl_->cols.resize(static_cast<std::size_t>(cols));
    cols_ = cols;
    // The fixed count is cut first because the frozen limit is worked out from it: 10 columns with
    // 2 fixed and 3 frozen, cut to 4, keep 2 fixed and 2 frozen.
    if (fixedCols_ > cols_) fixedCols_ = cols_;
    if (frozenCols_ > cols_ - fixedCols_) frozenCols_ = cols_ - fixedCols_;
    ClampCurrent();
    NoteReset();
}

// Fixing every row is allowed. Frozen rows come after the fixed ones, so they give way when the
// two no longer fit: with 10 rows and 3 frozen, fixing 8 leaves 2 frozen.
void Grid::SetFixedRows(int rows) {
    if (rows < 0 || rows > Rows())
        throw base::Failure(Name() + ": fixed rows " + std::to_string(rows) + " outside 0.." + std::to_string(Rows()));
    if (rows == fixedRows_) return;
    // Read before the counts change. A grid standing at its top is moved to the new first
    // scrollable row below, while one scrolled further down keeps its place.
    bool atTop = topRow_ <= FirstScrollableRow();
    fixedRows_ = rows;
    frozenRows_ = std::min(frozenRows_, Rows() - fixedRows_);
    if (atTop) topRow_ = FirstScrollableRow();
    // A current cell caught among the newly fixed rows moves to the first row after them, and the
    // selection's row end collapses onto it. With every row fixed that is one past the last row,
    // so ClampCurrent has to come afterwards. A negative row, meaning no current cell, is left
    // alone.
    if (row_ >= 0 && row_ < fixedRows_) row_ = rowSel_ = fixedRows_;
    ClampCurrent();
    NoteLayout();
}

// Works on columns as SetFixedRows does on rows, including the order: scroll position read, counts
// changed, scroll and current cell moved, then the layout noted.
void Grid::SetFixedCols(int cols) {
    if (cols < 0 || cols > cols_)
        throw base::Failure(Name() + ": fixed columns " + std::to_string(cols) + " outside 0.." + std::to_string(cols_));
    if (cols == fixedCols_) return;
    bool atLeft = leftCol_ <= FirstScrollableCol();
    fixedCols_ = cols;
    frozenCols_ = std::min(frozenCols_, cols_ - fixedCols_);
    if (atLeft) leftCol_ = FirstScrollableCol();
    if (col_ >= 0 && col_ < fixedCols_) col_ = colSel_ = fixedCols_;
    ClampCurrent();
    NoteLayout();
}

// Frozen rows are counted on top of the fixed ones, so 10 rows with 2 fixed take at most 8 frozen.
// The current cell may stay in a frozen row; unlike SetFixedRows, nothing here pushes it out.
void Grid::SetFrozenRows(int rows) {
    if (rows < 0 || rows > Rows() - fixedRows_) throw base::Failure(Name() + ": frozen rows " + std::to_string(rows) + " outside the grid");
    if (rows == frozenRows_) return;
    bool atTop = topRow_ <= FirstScrollableRow();
    frozenRows_ = rows;
    if (atTop) topRow_ = FirstScrollableRow();
    ClampCurrent();
    NoteLayout();
}

void Grid::SetFrozenCols(int cols) {
    if (cols < 0 || cols > cols_ - fixedCols_) throw base::Failure(Name() + ": frozen columns " + std::to_string(cols) + " outside the grid");
    if (cols == frozenCols_) return;
    bool atLeft = leftCol_ <= FirstScrollableCol();
    frozenCols_ = cols;
    if (atLeft) leftCol_ = FirstScrollableCol();
    ClampCurrent();
    NoteLayout();
}

// ---- Rows ----

Twips Grid::RowHeight(int row) const {
    CheckRow(row);
    Twips h = impl_->rows[static_cast<std::size_t>(row)].height;
    // A negative stored height stands for the default, raised to the minimum: a default of 240
    // with a minimum of 300 gives 300. A height set on the row itself is returned as stored, even
    // below the minimum.
    if (h < 0) h = std::max(rowHeightDefault_, rowHeightMin_);
    return h;
}

// Row -1 means all rows, and height -1 puts a row back on the default. The maximum, where 0 means
// no limit, is applied here to the value being stored, so changing it later does not alter heights
// already set.
void Grid::SetRowHeight(int row, Twips height) {
    if (height < -1) throw base::Failure(Name() + ": row height " + std::to_string(height));
    if (rowHeightMax_ > 0 && height > rowHeightMax_) height = rowHeightMax_;
    if (row == -1) {
        for (auto& r : impl_->rows) r.height = height;
    } else {
        CheckRow(row);
        auto& r = impl_->rows[static_cast<std::size_t>(row)];
        if (r.height == height) return;
        r.height = height;
        // A single row's change goes to the listener as that row alone and skips the NoteLayout
        // that a change of all rows ends with.
        if (GridObserver* listener = Listener()) listener->RowHeightChanged(row);
        return;
    }
    NoteLayout();
}

void Grid::SetRowHeightDefault(Twips height) {
    if (height < 0) throw base::Failure(Name() + ": negative default row height");
    if (height == rowHeightDefault_) return;
    rowHeightDefault_ = height;
    NoteLayout();
}

void Grid::SetRowHeightMin(Twips height) {
    if (height < 0) throw base::Failure(Name() + ": negative minimum row height");
    if (height == rowHeightMin_) return;
    rowHeightMin_ = height;
    NoteLayout();
}

void Grid::SetRowHeightMax(Twips height) {
    if (height < 0) throw base::Failure(Name() + ": negative maximum row height");
    if (height == rowHeightMax_) return;
    rowHeightMax_ = height;
    NoteLayout();
}

bool Grid::RowHidden(int row) const {
    CheckRow(row);
    const auto& r = impl_->rows[static_cast<std::size_t>(row)];
    // Two independent flags hide a row. SetRowHidden writes just the first, so showing a row there
    // does not reveal one that the outline flag still hides.
    return r.hidden || r.outlineHidden;
}

void Grid::SetRowHidden(int row, bool hidden) {
    if (row == -1) {
        for (auto& r : impl_->rows) r.hidden = hidden;
        NoteLayout();
        return;
    }
    CheckRow(row);
    auto& r = impl_->rows[static_cast<std::size_t>(row)];
    if (r.hidden == hidden) return;
    r.hidden = hidden;
    NoteLayout();
}

bool Grid::RowIsVisible(int row) const {
    CheckRow(row);
    const auto& r = impl_->rows[static_cast<std::size_t>(row)];
    // Tests the stored height, so 0 hides the row while -1, the default height, does not.
    return !r.hidden && !r.outlineHidden && r.height != 0;
}

const std::string& Grid::RowData(int row) const {
    CheckRow(row);
    const auto& r = impl_->rows[static_cast<std::size_t>(row)];
    return r.extra ? r.extra->data : kEmpty;
}

void Grid::SetRowData(int row, std::string data) {
    CheckRow(row);
    auto& r = impl_->rows[static_cast<std::size_t>(row)];
    // Clearing data that was never there must not create an extra record for the row.
    if (data.empty() && !r.extra) return;
    r.Extra().data = std::move(data);
    // Emptying the data may leave the record without content; it is then freed, but kept while it
    // still holds other things such as cell texts.
    if (r.extra->Empty()) r.extra.reset();
}

// ---- Columns ----

Twips Grid::ColWidth(int col) const {
    CheckCol(col);
    Twips w = impl_->cols[static_cast<std::size_t>(col)].width;
    // Unlike RowHeight, the default is returned without the minimum applied.
    return w < 0 ? colWidthDefault_ : w;
}

void Grid::SetColWidth(int col, Twips width) {
    if (width < -1) throw base::Failure(Name() + ": column width " + std::to_string(width));
    // The minimum raises positive widths only, so 0 still hides a column and -1 still means the
    // default. The maximum is applied second and wins a conflict: with minimum 500 and maximum
    // 300, a width of 100 becomes 500, then 300.
    if (width > 0 && colWidthMin_ > 0 && width < colWidthMin_) width = colWidthMin_;
    if (colWidthMax_ > 0 && width > colWidthMax_) width = colWidthMax_;
    if (col == -1) {
        for (auto& c : impl_->cols) c.width = width;
    } else {
        CheckCol(col);
        auto& c = impl_->cols[static_cast<std::size_t>(col)];
        if (c.width == width) return;
        c.width = width;
    }
    NoteLayout();
}

void Grid::SetColWidthDefault(Twips width) {
    if (width < 0) throw base::Failure(Name() + ": negative default column width");
    if (width == colWidthDefault_) return;
    colWidthDefault_ = width;
    NoteLayout();
}

// Stored for later SetColWidth calls only. Existing widths stay and ColWidth does not read the
// limit, so no layout change is noted.
void Grid::SetColWidthMin(Twips width) {
    if (width < 0) throw base::Failure(Name() + ": negative minimum column width");
    colWidthMin_ = width;
}

void Grid::SetColWidthMax(Twips width) {
    if (width < 0) throw base::Failure(Name() + ": negative maximum column width");
    colWidthMax_ = width;
}

bool Grid::ColHidden(int col) const {
    CheckCol(col);
    return impl_->cols[static_cast<std::size_t>(col)].hidden;
}

void Grid::SetColHidden(int col, bool hidden) {
    if (col == -1) {
        for (auto& c : impl_->cols) c.hidden = hidden;
        NoteLayout();
        return;
    }
    CheckCol(col);
    auto& c = impl_->cols[static_cast<std::size_t>(col)];
    if (c.hidden == hidden) return;
    c.hidden = hidden;
    NoteLayout();
}

bool Grid::ColIsVisible(int col) const {
    CheckCol(col);
    const auto& c = impl_->cols[static_cast<std::size_t>(col)];
    // As with rows, a stored width of 0 hides the column although its hidden flag is off.
    return !c.hidden && c.width != 0;
}

Alignment Grid::ColAlignment(int col) const {
    CheckCol(col);
    return impl_->cols[static_cast<std::size_t>(col)].alignment;
}

void Grid::SetColAlignment(int col, Alignment alignment) {
    CheckAlignment(*this, alignment);
    if (col == -1) {
        for (auto& c : impl_->cols) c.alignment = alignment;
    } else {
        CheckCol(col);
        auto& c = impl_->cols[static_cast<std::size_t>(col)];
        if (c.alignment == alignment) return;
        c.alignment = alignment;
    }
    NoteLayout();
}

Alignment Grid::FixedAlignment(int col) const {
    CheckCol(col);
    const auto& c = impl_->cols[static_cast<std::size_t>(col)];
    // A negative value means none was set for the fixed cells, which then follow the column's own
    // alignment, including later changes to it.
    return c.fixedAlignment < 0 ? c.alignment : static_cast<Alignment>(c.fixedAlignment);
}

void Grid::SetFixedAlignment(int col, Alignment alignment) {
    CheckAlignment(*this, alignment);
    if (col == -1) {
        for (auto& c : impl_->cols) c.fixedAlignment = alignment;
    } else {
        CheckCol(col);
        impl_->cols[static_cast<std::size_t>(col)].fixedAlignment = alignment;
    }
    NoteLayout();
}

const std::string& Grid::ColComboList(int col) const {
    CheckCol(col);
    return impl_->cols[static_cast<std::size_t>(col)].comboList;
}

void Grid::SetColComboList(int col, std::string list) {
    CheckCol(col);
    impl_->cols[static_cast<std::size_t>(col)].comboList = std::move(list);
}

const std::string& Grid::ColFormat(int col) const {
    CheckCol(col);
    return impl_->cols[static_cast<std::size_t>(col)].format;
}

void Grid::SetColFormat(int col, std::string format) {
    CheckCol(col);
    auto& c = impl_->cols[static_cast<std::size_t>(col)];
    if (c.format == format) return;
    c.format = std::move(format);
    // The format changes what DisplayText returns without touching the stored texts, so the
    // column's cells are noted but CellChanged does not fire. The max keeps the range from ending
    // at row -1 in a grid without rows.
    NoteCells(CellRange(0, col, std::max(0, Rows() - 1), col));
}

const std::string& Grid::ColKey(int col) const {
    CheckCol(col);
    return impl_->cols[static_cast<std::size_t>(col)].key;
}

void Grid::SetColKey(int col, std::string key) {
    CheckCol(col);
    impl_->cols[static_cast<std::size_t>(col)].key = std::move(key);
}

// A linear search, exact in case. SetColKey accepts a key already in use, and the leftmost column
// then wins; an empty key finds the first column whose key is empty.
int Grid::ColIndex(std::string_view key) const {
    for (int c = 0; c < cols_; ++c)
        if (impl_->cols[static_cast<std::size_t>(c)].key == key) return c;
    return -1;
}

const std::string& Grid::ColData(int col) const {
    CheckCol(col);
    return impl_->cols[static_cast<std::size_t>(col)].data;
}

void Grid::SetColData(int col, std::string data) {
    CheckCol(col);
    impl_->cols[static_cast<std::size_t>(col)].data = std::move(data);
}

SortOrder Grid::ColSort(int col) const {
    CheckCol(col);
    return impl_->cols[static_cast<std::size_t>(col)].sort;
}

// Records the order without sorting anything; Sort reads it when called with UseColSort.
void Grid::SetColSort(int col, SortOrder order) {
    CheckCol(col);
    impl_->cols[static_cast<std::size_t>(col)].sort = order;
}

}  // namespace ui

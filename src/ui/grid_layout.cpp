// The grid's geometry (where rows and columns are drawn, scrolling) and merging.
#include <algorithm>
#include <cctype>

#include "base/failure.h"
#include "base/text.h"
#include "ui/grid.h"
#include "ui/grid_impl.h"

namespace ui {

namespace {

constexpr Twips kBorderTwips = 2 * 2 * kTwipsPerPixel;  // a 2-pixel border on each side

// Case folding is left to CompareNoCase, whose result of 0 means equal.
bool EqualNoCase(std::string_view a, std::string_view b) { return base::text::CompareNoCase(a, b) == 0; }

// Strips spaces alone, so a tab at either end stays and still tells two texts apart. A text of
// nothing but spaces becomes empty.
std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

// ---- Sizes as shown ----

Twips Grid::ShownRowHeight(int row) const {
    const GridRow& r = impl_->rows[static_cast<std::size_t>(row)];
    // Zero is tested before the minimum is applied, so a row set to height 0 disappears instead of
    // being raised to rowHeightMin_.
    if (r.hidden || r.outlineHidden || r.height == 0) return 0;
    Twips h = r.height < 0 ? rowHeightDefault_ : r.height;
    return std::max(h, rowHeightMin_);
}

// A negative width stands for the default. Unlike rows, columns have no minimum, so a width of 1
// is shown as 1.
Twips Grid::ShownColWidth(int col) const {
    const GridColumn& c = impl_->cols[static_cast<std::size_t>(col)];
    if (c.hidden || c.width == 0) return 0;
    return c.width < 0 ? colWidthDefault_ : c.width;
}

// A negative clientWidth_ means that no size has been reported, and the width is then estimated
// from the control's own less its borders. A reported 0 is a real size and is used as it is.
Twips Grid::ClientWidth() const { return clientWidth_ >= 0 ? clientWidth_ : std::max(0, Width() - kBorderTwips); }
Twips Grid::ClientHeight() const { return clientHeight_ >= 0 ? clientHeight_ : std::max(0, Height() - kBorderTwips); }

void Grid::SetClientSize(Twips width, Twips height) {
    // Raising a negative size to 0 also keeps it from being read later as "not reported".
    clientWidth_ = std::max(0, width);
    clientHeight_ = std::max(0, height);
    // A scroll set while the view was smaller (a project read before its window has its real size)
    // may leave room below the last row or right of the last column at the new size: the grid
    // scrolls back as far as the size allows, so that the rows drawn are the rows its clicks find.
    const bool pastRows = topRow_ > std::max(FirstScrollableRow(), MaxTopRow());
    const bool pastCols = leftCol_ > std::max(FirstScrollableCol(), MaxLeftCol());
    // The present position is passed on unchanged, because ScrollTo itself brings it back into the
    // range of the new size.
    if (pastRows || pastCols) ScrollTo(topRow_, leftCol_, false);
}

void Grid::GeometryChanged() {
    // The binding reports the client area of the new size when it has laid the view out.
    clientWidth_ = -1;
    clientHeight_ = -1;
}

// Gives the rectangle of the whole merged block, in twips from the grid's inner corner. Fixed rows
// stack from 0 and scrollable ones follow them, counted from topRow_. With one fixed row, topRow_
// at 5 and heights of 300, row 7 has its top at 300 + 600 = 900, and row 3, scrolled out, at 300 -
// 600 = -300.
Rect Grid::CellRect(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    CellRange span = MergedRange(row, col);
    auto rowTop = [this](int r) {
        Twips y = 0;
        int firstScrollable = std::min(FirstScrollableRow(), Rows());
        if (r < firstScrollable) {
            for (int k = 0; k < r; ++k) y += ShownRowHeight(k);
            return y;
        }
        for (int k = 0; k < firstScrollable; ++k) y += ShownRowHeight(k);
        if (r >= topRow_)
            for (int k = topRow_; k < r; ++k) y += ShownRowHeight(k);
        else
            for (int k = r; k < topRow_; ++k) y -= ShownRowHeight(k);
        return y;
    };
    auto colLeft = [this](int c) {
        Twips x = 0;
        int firstScrollable = std::min(FirstScrollableCol(), cols_);
        if (c < firstScrollable) {
            for (int k = 0; k < c; ++k) x += ShownColWidth(k);
            return x;
        }
        for (int k = 0; k < firstScrollable; ++k) x += ShownColWidth(k);
        if (c >= leftCol_)
            for (int k = leftCol_; k < c; ++k) x += ShownColWidth(k);
        else
            for (int k = c; k < leftCol_; ++k) x -= ShownColWidth(k);
        return x;
    };
    Rect rect;
    rect.left = colLeft(span.col1);
    rect.top = rowTop(span.row1);
    // Hidden columns add 0, while those of the block that are scrolled out of view count in full.
    for (int c = span.col1; c <= span.col2; ++c) rect.width += ShownColWidth(c);
    for (int r = span.row1; r <= span.row2; ++r) rect.height += ShownRowHeight(r);
    return rect;
}

// Walks the same layout as CellRect, with a row owning its top edge but not its bottom one: under
// a fixed row of 300, y = 300 already finds topRow_. A row of height 0 leaves pos unchanged and so
// cannot be hit. The result is the row at that height, not the first row of a merged block.
int Grid::RowAt(double y) const {
    if (y < 0) return -1;
    Twips pos = 0;
    int firstScrollable = std::min(FirstScrollableRow(), Rows());
    for (int r = 0; r < firstScrollable; ++r) {
        pos += ShownRowHeight(r);
        if (y < pos) return r;
    }
    // The larger of the two starts the walk past the fixed rows, which the first loop has already
    // counted.
    for (int r = std::max(topRow_, firstScrollable); r < Rows(); ++r) {
        pos += ShownRowHeight(r);
        if (y < pos) return r;
    }
    return -1;
}

int Grid::ColAt(double x) const {
    if (x < 0) return -1;
    Twips pos = 0;
    int firstScrollable = std::min(FirstScrollableCol(), cols_);
    for (int c = 0; c < firstScrollable; ++c) {
        pos += ShownColWidth(c);
        if (x < pos) return c;
    }
    for (int c = std::max(leftCol_, firstScrollable); c < cols_; ++c) {
        pos += ShownColWidth(c);
        if (x < pos) return c;
    }
    return -1;
}

// ---- Scrolling ----

namespace {

// Height left for the scrollable rows.
template <class Shown>
Twips Available(Twips client, int fixedCount, Shown shown) {
    Twips used = 0;
    for (int k = 0; k < fixedCount; ++k) used += shown(k);
    // This is negative when the fixed part alone outgrows the client. Nothing then fits, and the
    // searches below end on their starting row or column.
    return client - used;
}

}  // namespace

// Finds the furthest useful scroll by adding whole rows upwards from the last one. With 10 rows of
// 300, one of them fixed, and a client height of 1500, there is room for 1200: rows 9, 8, 7 and 6
// fit, so the answer is 6. A last row taller than the room is still returned, so that it can be
// reached.
int Grid::MaxTopRow() const {
    int first = FirstScrollableRow();
    if (Rows() <= first) return first;
    Twips avail = Available(ClientHeight(), std::min(first, Rows()), [this](int r) { return ShownRowHeight(r); });
    int top = Rows() - 1;
    Twips used = ShownRowHeight(top);
    while (top > first && used + ShownRowHeight(top - 1) <= avail) {
        --top;
        used += ShownRowHeight(top);
    }
    return top;
}

int Grid::MaxLeftCol() const {
    int first = FirstScrollableCol();
    if (cols_ <= first) return first;
    Twips avail = Available(ClientWidth(), std::min(first, cols_), [this](int c) { return ShownColWidth(c); });
    int left = cols_ - 1;
    Twips used = ShownColWidth(left);
    while (left > first && used + ShownColWidth(left - 1) <= avail) {
        --left;
        used += ShownColWidth(left);
    }
    return left;
}

// The last row shown at least in part, counted from topRow_, which must be an existing row. With
// room for 1000 and rows of 300 it is topRow_ + 3, cut off at the bottom; with room for exactly
// 900 it is topRow_ + 2, since a row starting at the edge is not seen. Without scrollable rows it
// is the last row, or -1 in an empty grid.
int Grid::BottomRow() const {
    int first = FirstScrollableRow();
    if (Rows() <= first) return Rows() - 1;
    Twips avail = Available(ClientHeight(), first, [this](int r) { return ShownRowHeight(r); });
    int r = topRow_;
    Twips used = ShownRowHeight(r);
    while (r + 1 < Rows() && used < avail) {
        ++r;
        used += ShownRowHeight(r);
    }
    return r;
}

int Grid::RightCol() const {
    int first = FirstScrollableCol();
    if (cols_ <= first) return cols_ - 1;
    Twips avail = Available(ClientWidth(), first, [this](int c) { return ShownColWidth(c); });
    int c = leftCol_;
    Twips used = ShownColWidth(c);
    while (c + 1 < cols_ && used < avail) {
        ++c;
        used += ShownColWidth(c);
    }
    return c;
}

// The setters, ShowCell and SetClientSize change the scroll position through here. False means
// that a BeforeScroll handler cancelled; a request that changes nothing after clamping returns
// true and fires no event.
bool Grid::ScrollTo(int topRow, int leftCol, bool byUser) {
    int firstRow = FirstScrollableRow();
    int firstCol = FirstScrollableCol();
    // With one fixed row and MaxTopRow() at 6, a request for 9 becomes 6 and one for 0 becomes 1.
    // The clamping comes before the comparison and the events, so handlers are given the position
    // that will really be set.
    topRow = std::clamp(topRow, firstRow, std::max(firstRow, MaxTopRow()));
    leftCol = std::clamp(leftCol, firstCol, std::max(firstCol, MaxLeftCol()));
    if (topRow == topRow_ && leftCol == leftCol_) return true;
    bool cancel = false;
    BeforeScroll.Fire(topRow_, leftCol_, topRow, leftCol, cancel);
    if (cancel) {
        if (byUser) NoteCurrent();  // the view goes back where the model is
        return false;
    }
    int oldTop = topRow_;
    int oldLeft = leftCol_;
    topRow_ = topRow;
    leftCol_ = leftCol;
    // A user's scroll has already moved the view, so the notice is needed just for a scroll made
    // by the program, the reverse of the cancelled case above.
    if (!byUser) NoteCurrent();
    AfterScroll.Fire(oldTop, oldLeft, topRow, leftCol);
    return true;
}

void Grid::SetTopRow(int row) {
    CheckRow(row);
    // A fixed row, or one past MaxTopRow(), is brought into range by ScrollTo.
    ScrollTo(row, leftCol_, false);
}

void Grid::SetLeftCol(int col) {
    CheckCol(col);
    ScrollTo(topRow_, col, false);
}

// Scrolls as little as brings the cell into view, with rows and columns worked out separately. A
// fixed row or column needs no scrolling on its axis.
void Grid::ShowCell(int row, int col) {
    CheckRow(row);
    CheckCol(col);
    int top = topRow_;
    int left = leftCol_;
    if (row >= FirstScrollableRow()) {
        Twips avail = Available(ClientHeight(), FirstScrollableRow(), [this](int r) { return ShownRowHeight(r); });
        if (row < top) {
            top = row;
        } else {
            Twips used = 0;
            for (int r = top; r <= row; ++r) used += ShownRowHeight(r);
            // With room for 1200, rows of 300 and top at 1, row 8 needs 2400, so the loop below
            // climbs from 8 to 5 and rows 5 to 8 are shown. A row taller than the room becomes the
            // top row itself.
            if (used > avail || avail <= 0) {
                // Scroll so that row is the last row shown whole.
                top = row;
                Twips fill = ShownRowHeight(row);
                while (top > FirstScrollableRow() && fill + ShownRowHeight(top - 1) <= avail) {
                    --top;
                    fill += ShownRowHeight(top);
                }
            }
        }
    }
    if (col >= FirstScrollableCol()) {
        Twips avail = Available(ClientWidth(), FirstScrollableCol(), [this](int c) { return ShownColWidth(c); });
        if (col < left) {
            left = col;
        } else {
            Twips used = 0;
            for (int c = left; c <= col; ++c) used += ShownColWidth(c);
            if (used > avail || avail <= 0) {
                left = col;
                Twips fill = ShownColWidth(col);
                while (left > FirstScrollableCol() && fill + ShownColWidth(left - 1) <= avail) {
                    --left;
                    fill += ShownColWidth(left);
                }
            }
        }
    }
    // One call for both axes gives handlers a single pair of scroll events, and a cancel stops
    // both moves together.
    ScrollTo(top, left, false);
}

// ---- Merging settings ----

void Grid::SetMergeCells(MergeMode mode) {
    if (mode == mergeCells_) return;
    mergeCells_ = mode;
    // Merged ranges are not stored but worked out anew by MergedRange, so a changed setting needs
    // no more than this notice.
    NoteLayout();
}

void Grid::SetMergeCompare(MergeCompare compare) {
    if (compare == mergeCompare_) return;
    mergeCompare_ = compare;
    NoteLayout();
}

bool Grid::MergeRow(int row) const {
    CheckRow(row);
    return impl_->rows[static_cast<std::size_t>(row)].merge;
}

void Grid::SetMergeRow(int row, bool on) {
    // -1 marks all the present rows and gives notice even if none of them changes. Rows inserted
    // later start unmarked.
    if (row == -1) {
        for (auto& r : impl_->rows) r.merge = on;
    } else {
        CheckRow(row);
        auto& r = impl_->rows[static_cast<std::size_t>(row)];
        if (r.merge == on) return;
        r.merge = on;
    }
    NoteLayout();
}

bool Grid::MergeCol(int col) const {
    CheckCol(col);
    return impl_->cols[static_cast<std::size_t>(col)].merge;
}

void Grid::SetMergeCol(int col, bool on) {
    if (col == -1) {
        for (auto& c : impl_->cols) c.merge = on;
    } else {
        CheckCol(col);
        auto& c = impl_->cols[static_cast<std::size_t>(col)];
        if (c.merge == on) return;
        c.merge = on;
    }
    NoteLayout();
}

// ---- Merging ----

bool Grid::MergeAllowed(int row, int col) const {
    switch (mergeCells_) {
        case MergeMode::Never:
        case MergeMode::Spill:
        case MergeMode::Outline: return false;
        case MergeMode::FixedOnly: return IsFixedCell(row, col);
        default: return true;
    }
}

bool Grid::CellsEqualForMerge(int row1, int col1, int row2, int col2) const {
    const std::string& a = TextMatrix(row1, col1);
    const std::string& b = TextMatrix(row2, col2);
    // An empty cell never merges with a filled one, and two empty ones merge under IncludeNulls
    // alone. A cell of spaces counts as filled here, so two such cells do match under TrimNoCase.
    if (a.empty() || b.empty()) return mergeCompare_ == MergeCompare::IncludeNulls && a.empty() && b.empty();
    switch (mergeCompare_) {
        case MergeCompare::NoCase: return EqualNoCase(a, b);
        case MergeCompare::TrimNoCase: return EqualNoCase(TrimBlanks(a), TrimBlanks(b));
        default: return a == b;
    }
}

// Tells whether the cell merges with its right neighbour, so col + 1 must be a column; RowRun
// keeps to that. If marked row 2 holds A A under marked row 1 with X Y, the pair merges in the
// free modes but not under the restriction.
bool Grid::RowRunMerges(int row, int col) const {
    bool restrict = mergeCells_ == MergeMode::RestrictRows || mergeCells_ == MergeMode::RestrictAll;
    // Under the restriction the same pair of cells must merge in the row above, and so on up
    // through the rows marked for merging; a row above that is not marked (a head, a line of
    // another kind) restricts nothing, or a block of marked rows could never merge at all.
    for (int r = row; r >= 0; --r) {
        const bool marked = impl_->rows[static_cast<std::size_t>(r)].merge;
        if (r < row && !marked) return true;
        bool merges = marked && MergeAllowed(r, col) && MergeAllowed(r, col + 1) && CellsEqualForMerge(r, col, r, col + 1);
        if (!merges) return false;
        // Without the restriction the cell's own row decides, and the loop ends on its first pass.
        if (!restrict) return true;
    }
    return true;
}

// Tells whether the cell merges with the one below it, so row + 1 must be a row.
bool Grid::ColRunMerges(int row, int col) const {
    bool restrict = mergeCells_ == MergeMode::RestrictColumns || mergeCells_ == MergeMode::RestrictAll;
    // The same for the columns on the left: those marked for merging restrict, the others do not.
    for (int c = col; c >= 0; --c) {
        const bool marked = impl_->cols[static_cast<std::size_t>(c)].merge;
        if (c < col && !marked) return true;
        bool merges = marked && MergeAllowed(row, c) && MergeAllowed(row + 1, c) && CellsEqualForMerge(row, c, row + 1, c);
        if (!merges) return false;
        if (!restrict) return true;
    }
    return true;
}

// Each pair of neighbours is judged without regard to the starting cell, so every cell of a run
// finds the same bounds. In a marked row of A A B B B, in a free mode, column 3 gives 2..4.
void Grid::RowRun(int row, int col, int& col1, int& col2) const {
    col1 = col;
    while (col1 > 0 && RowRunMerges(row, col1 - 1)) --col1;
    col2 = col;
    while (col2 < cols_ - 1 && RowRunMerges(row, col2)) ++col2;
}

// The run along the row is fixed first, and the block then grows up and down with just those
// columns, so merging across takes precedence over merging down.
CellRange Grid::MergedRange(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    if (!MergeAllowed(row, col)) return CellRange(row, col);
    int c1 = 0, c2 = 0;
    RowRun(row, col, c1, c2);
    // Rows upper and upper + 1 belong to one block when the row run covers the same columns in
    // both and every one of those columns merges down between them.
    auto joins = [&](int upper, int otherRow) {
        int a = 0, b = 0;
        RowRun(otherRow, c1, a, b);
        // If this row reads A A B and the next A A A, their runs are 0..1 and 0..2, and the rows
        // stay apart although their first two columns match.
        if (a != c1 || b != c2) return false;
        for (int c = c1; c <= c2; ++c)
            if (!ColRunMerges(upper, c)) return false;
        return true;
    };
    // ColRunMerges looks from a row to the one below it, so going up the upper row is also the one
    // being added, while going down the added row is the lower one.
    int r1 = row;
    while (r1 > 0 && joins(r1 - 1, r1 - 1)) --r1;
    int r2 = row;
    while (r2 < Rows() - 1 && joins(r2, r2 + 1)) ++r2;
    return CellRange(r1, c1, r2, c2);
}

}  // namespace ui

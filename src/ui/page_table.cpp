// ui/page_table.cpp — a table of the page document: its rows, columns and cell settings.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/failure.h"
#include "ui/page_document.h"

namespace ui {

namespace {

// Keeps a table's cells in one row-major vector, beside per-row and per-column vectors that
// SetRows and SetCols resize along with it. Rows and columns count from 1 in the calls and from 0
// in the vectors, and the setters check their range before they write, so a rejected call changes
// nothing. A cell's unset font parts and alignment are filled in when they are read, from the
// table's font and the column. The layout reads the table again as each page is drawn, and throws
// if its row or column count has changed since the pages were broken.
[[noreturn]] void Fail(const std::string& what) { throw base::Failure("page document: " + what); }

}  // namespace

// ---- PageTable ----

void PageTable::SetRows(int rows) {
    // Must come before the cast to size_t below, which would turn a negative count into a huge
    // one.
    if (rows < 0) Fail("negative row count");
    std::vector<PageCell> cells(static_cast<std::size_t>(rows) * cols_);
    // Cells in rows past the new count are dropped; added rows hold default cells.
    for (int r = 0; r < std::min(rows, rows_); ++r)
        for (int c = 0; c < cols_; ++c) cells[r * cols_ + c] = std::move(cells_[r * cols_ + c]);
    cells_ = std::move(cells);
    heights_.resize(rows, kAutoRowHeight);
    noLineAbove_.resize(rows, 0);
    rows_ = rows;
}

void PageTable::SetCols(int cols) {
    if (cols < 0) Fail("negative column count");
    std::vector<PageCell> cells(static_cast<std::size_t>(rows_) * cols);
    // The row stride changes, so cells are moved one by one: going from 3 to 4 columns, the first
    // cell of row 2 moves from index 3 to 4.
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < std::min(cols, cols_); ++c) cells[r * cols + c] = std::move(cells_[r * cols_ + c]);
    cells_ = std::move(cells);
    widths_.resize(cols, 1440);
    colAligns_.resize(cols, AlignLeftCenter);
    // Set last, because the copy above still reads the old cells with the old stride.
    cols_ = cols;
}

void PageTable::SetHeadRows(int rows) {
    if (rows < 0 || rows > rows_) Fail("head rows outside the table");
    headRows_ = rows;
}

// Both corners belong to the block. A table without rows or columns has no valid block.
void PageTable::CheckBlock(int r1, int c1, int r2, int c2) const {
    if (r1 < 1 || c1 < 1 || r2 > rows_ || c2 > cols_ || r1 > r2 || c1 > c2)
        Fail("cell block " + std::to_string(r1) + "," + std::to_string(c1) + " to " + std::to_string(r2) + "," +
             std::to_string(c2) + " outside " + std::to_string(rows_) + " x " + std::to_string(cols_));
}

PageCell& PageTable::At(int row, int col) {
    CheckBlock(row, col, row, col);
    // With 4 columns, cell (2,3) is at 1 * 4 + 2 = 6.
    return cells_[(row - 1) * cols_ + (col - 1)];
}

// The reference lasts only until SetRows or SetCols replaces the cell vector.
const PageCell& PageTable::Cell(int row, int col) const {
    CheckBlock(row, col, row, col);
    return cells_[(row - 1) * cols_ + (col - 1)];
}

// Checks the whole block before f sees its first cell, so a block partly outside the table is not
// half changed.
template <class F>
void PageTable::ForBlock(int r1, int c1, int r2, int c2, F f) {
    CheckBlock(r1, c1, r2, c2);
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) f(cells_[(r - 1) * cols_ + (c - 1)]);
}

Twips PageTable::ColWidth(int col) const {
    CheckBlock(1, col, std::max(rows_, 1), col);
    return widths_[col - 1];
}

void PageTable::SetColWidth(int firstCol, int lastCol, Twips width) {
    if (firstCol < 1 || lastCol > cols_ || firstCol > lastCol) Fail("column outside the table");
    for (int c = firstCol; c <= lastCol; ++c) widths_[c - 1] = std::max(0, width);
}

Twips PageTable::RowHeight(int row) const {
    if (row < 1 || row > rows_) Fail("row outside the table");
    return heights_[row - 1];
}

void PageTable::SetRowHeight(int firstRow, int lastRow, Twips height) {
    if (firstRow < 1 || lastRow > rows_ || firstRow > lastRow) Fail("row outside the table");
    // Zero is kept as a fixed height, and a cell whose rows on the page add up to 0 is not drawn;
    // a negative height leaves the row to be sized by its text.
    for (int r = firstRow; r <= lastRow; ++r) heights_[r - 1] = height < 0 ? kAutoRowHeight : height;
}

Alignment PageTable::ColAlign(int col) const {
    if (col < 1 || col > cols_) Fail("column outside the table");
    return colAligns_[col - 1];
}

void PageTable::SetColAlign(int firstCol, int lastCol, Alignment align) {
    if (firstCol < 1 || lastCol > cols_ || firstCol > lastCol) Fail("column outside the table");
    for (int c = firstCol; c <= lastCol; ++c) colAligns_[c - 1] = align;
}

void PageTable::SetText(int row, int col, std::string text) { At(row, col).text = std::move(text); }
void PageTable::SetText(int r1, int c1, int r2, int c2, const std::string& text) {
    ForBlock(r1, c1, r2, c2, [&](PageCell& cell) { cell.text = text; });
}
// A cell set here no longer follows its column, even if SetColAlign is called later.
void PageTable::SetAlign(int r1, int c1, int r2, int c2, Alignment align) {
    ForBlock(r1, c1, r2, c2, [&](PageCell& cell) { cell.align = align; });
}
void PageTable::SetBackColor(int r1, int c1, int r2, int c2, Colour colour) {
    ForBlock(r1, c1, r2, c2, [&](PageCell& cell) { cell.backColor = colour; });
}
void PageTable::SetFontName(int r1, int c1, int r2, int c2, const std::string& name) {
    ForBlock(r1, c1, r2, c2, [&](PageCell& cell) { cell.fontName = name; });
}
void PageTable::SetFontSize(int r1, int c1, int r2, int c2, double size) {
    // Written as a negation so that NaN is refused too; size <= 0 would let it through.
    if (!(size > 0)) Fail("font size " + std::to_string(size));
    ForBlock(r1, c1, r2, c2, [&](PageCell& cell) { cell.fontSize = size; });
}
void PageTable::SetBold(int r1, int c1, int r2, int c2, bool on) {
    ForBlock(r1, c1, r2, c2, [&](PageCell& cell) { cell.bold = on; });
}
void PageTable::SetItalic(int r1, int c1, int r2, int c2, bool on) {
    ForBlock(r1, c1, r2, c2, [&](PageCell& cell) { cell.italic = on; });
}
void PageTable::SetUnderline(int r1, int c1, int r2, int c2, bool on) {
    ForBlock(r1, c1, r2, c2, [&](PageCell& cell) { cell.underline = on; });
}

void PageTable::SetSpan(int row, int col, int rows, int cols) {
    if (rows < 1 || cols < 1) Fail("span below one cell");
    // The last row is row + rows - 1: 2 rows from row 3 end at row 4.
    CheckBlock(row, col, row + rows - 1, col + cols - 1);
    // Only the starting cell records the span. Covered cells keep their text and settings, which
    // the layout skips; a span of 1 by 1 undoes it.
    PageCell& cell = At(row, col);
    cell.rowSpan = rows;
    cell.colSpan = cols;
}

// Edges add up over calls: a false edge leaves an earlier one standing. Each cell of the block
// gets them, not just the block's outline.
void PageTable::SetEdges(int r1, int c1, int r2, int c2, CellEdges edges) {
    ForBlock(r1, c1, r2, c2, [&](PageCell& cell) {
        cell.edges.left |= edges.left;
        cell.edges.top |= edges.top;
        cell.edges.right |= edges.right;
        cell.edges.bottom |= edges.bottom;
    });
}

// Holds back only the border's inner row line; a cell's own top edge is still drawn.
void PageTable::SetNoLineAbove(int firstRow, int lastRow) {
    if (firstRow < 1 || lastRow > rows_ || firstRow > lastRow) Fail("row outside the table");
    for (int r = firstRow; r <= lastRow; ++r) noLineAbove_[r - 1] = 1;
}

// A row outside the table gives false instead of throwing.
bool PageTable::NoLineAbove(int row) const { return row >= 1 && row <= rows_ && noLineAbove_[row - 1] != 0; }

Font PageTable::CellFont(int row, int col) const {
    const PageCell& cell = Cell(row, col);
    Font font = font_;
    // These test whether the cell has a value at all, so a bold of false overrides a bold table
    // font.
    if (cell.fontName) font.name = *cell.fontName;
    if (cell.fontSize) font.size = *cell.fontSize;
    if (cell.bold) font.bold = *cell.bold;
    if (cell.italic) font.italic = *cell.italic;
    if (cell.underline) font.underline = *cell.underline;
    return font;
}

Alignment PageTable::CellAlign(int row, int col) const {
    const PageCell& cell = Cell(row, col);
    return cell.align ? *cell.align : colAligns_[col - 1];
}

std::pair<int, int> PageTable::SpanOwner(int row, int col) const {
    // The nearest span start above and to the left that reaches this cell; later spans win.
    for (int r = row; r >= 1; --r) {
        // Looks leftwards along the cell's own row first, then along each row above.
        for (int c = col; c >= 1; --c) {
            const PageCell& cell = cells_[(r - 1) * cols_ + (c - 1)];
            // The cell itself is passed over, so a span it starts does not count. A 2 by 2 span at
            // (2,2) reaches (3,3), as 2 + 2 > 3 both ways, but not (4,3).
            if ((r != row || c != col) && (cell.rowSpan > 1 || cell.colSpan > 1) && r + cell.rowSpan > row &&
                c + cell.colSpan > col)
                return {r, c};
        }
    }
    return {row, col};
}

}  // namespace ui

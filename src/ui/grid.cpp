// The grid's storage: sizes, texts, row and column settings, cell formats, structure changes,
// sorting and the notices to the binding. Current cell, editing and user actions are in
// grid_actions.cpp; geometry and merging in grid_layout.cpp.
#include "ui/grid.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>

#include "base/failure.h"
#include "base/number.h"
#include "ui/generic_order.h"
#include "ui/grid_impl.h"

namespace ui {

namespace {

const std::string kEmpty;

int CompareNoCase(const std::string& a, const std::string& b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x < 0x80) x = static_cast<unsigned char>(std::tolower(x));
        if (y < 0x80) y = static_cast<unsigned char>(std::tolower(y));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int CompareTexts(const std::string& a, const std::string& b, SortOrder order) {
    switch (order) {
        case SortOrder::GenericAscending:
        case SortOrder::GenericDescending: {
            // b is read only when a is a number: texts compare as texts whatever b is.
            const GenericSortCell x = GenericSortCellOf(a);
            return CompareGenericSortCells(x, x.isNumber ? GenericSortCellOf(b) : GenericSortCell{&b});
        }
        case SortOrder::NumericAscending:
        case SortOrder::NumericDescending: {
            double x = base::LenientNumber(a);
            double y = base::LenientNumber(b);
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        case SortOrder::StringNoCaseAscending:
        case SortOrder::StringNoCaseDescending: return CompareNoCase(a, b);
        default: return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    }
}

bool Descending(SortOrder order) {
    return order == SortOrder::GenericDescending || order == SortOrder::NumericDescending ||
           order == SortOrder::StringNoCaseDescending || order == SortOrder::StringDescending;
}

}  // namespace

// ---- CellRange ----

CellRange CellRange::Normalized() const {
    return CellRange(std::min(row1, row2), std::min(col1, col2), std::max(row1, row2), std::max(col1, col2));
}

bool CellRange::Contains(int row, int col) const {
    CellRange n = Normalized();
    return row >= n.row1 && row <= n.row2 && col >= n.col1 && col <= n.col2;
}

// ---- Impl ----

std::uint32_t GridStringTable::Intern(std::string_view value) {
    if (last_ != UINT32_MAX && values_[last_] == value) return last_;
    auto found = index_.find(value);
    if (found != index_.end()) return last_ = found->second;
    values_.emplace_back(value);
    last_ = static_cast<std::uint32_t>(values_.size() - 1);
    index_.emplace(values_.back(), last_);
    return last_;
}

std::uint32_t GridNumberTable::Intern(double value) {
    for (std::size_t i = 0; i < values_.size(); ++i)
        if (values_[i] == value) return static_cast<std::uint32_t>(i);
    values_.push_back(value);
    return static_cast<std::uint32_t>(values_.size() - 1);
}

namespace {

// First run (or texts entry) that ends at col or after it.
template <class Runs>
auto FirstEndingAtOrAfter(Runs& runs, int col) {
    return std::lower_bound(runs.begin(), runs.end(), col, [](const auto& r, int c) { return r.lastCol < c; });
}

template <class Entries>
auto LowerBoundColumn(Entries& entries, int col) {
    return std::lower_bound(entries.begin(), entries.end(), col, [](const auto& e, int c) { return e.col < c; });
}

// The same settings: the same flags and, for each flag, the same value. The longer settings are
// kept per cell beside the runs, so their flags are all a run holds of them.
bool SameSettings(const GridCellFormat& a, const GridCellFormat& b) {
    if (a.flags != b.flags) return false;
    const std::uint32_t f = a.flags;
    if ((f & Bit(kAlignment)) && a.alignment != b.alignment) return false;
    if ((f & Bit(kPictureAlignment)) && a.pictureAlignment != b.pictureAlignment) return false;
    if ((f & Bit(kCheck)) && a.check != b.check) return false;
    if ((f & Bit(kBack)) && a.back != b.back) return false;
    if ((f & Bit(kMark)) && a.mark != b.mark) return false;
    if ((f & Bit(kFore)) && a.fore != b.fore) return false;
    if ((f & Bit(kFontSize)) && a.fontSize != b.fontSize) return false;
    if ((f & Bit(kPicture)) && a.picture != b.picture) return false;
    if ((f & Bit(kFontName)) && a.fontName != b.fontName) return false;
    for (int bit = 0; bit < 4; ++bit)
        if ((f & Bit(static_cast<FormatBit>(kBold + bit))) && a.FontBit(bit) != b.FontBit(bit)) return false;
    return true;
}

}  // namespace

const GridCellFormat* Grid::Impl::FindFormat(int row, int col) const {
    const auto& runs = rows[static_cast<std::size_t>(row)].cells;
    auto found = FirstEndingAtOrAfter(runs, col);
    if (found == runs.end() || found->col > col) return nullptr;
    return &*found;
}

std::pair<std::size_t, std::size_t> Grid::Impl::Isolate(int row, int col1, int col2, bool fill) {
    auto& runs = rows[static_cast<std::size_t>(row)].cells;
    if (runs.empty()) {
        if (!fill) return {0, 0};
        // Room for the few runs a report row gets, column block by column block.
        runs.reserve(4);
        runs.emplace_back(col1, col2);
        return {0, 1};
    }
    // Cells right of every run: one run more at the end, in place.
    if (runs.back().lastCol < col1) {
        if (!fill) return {runs.size(), runs.size()};
        runs.emplace_back(col1, col2);
        return {runs.size() - 1, runs.size()};
    }
    // A run that reaches over a border is cut there.
    auto cut = [&runs](int col) {
        auto it = FirstEndingAtOrAfter(runs, col);
        if (it == runs.end() || it->col >= col) return;
        GridCellFormat right = *it;
        right.col = col;
        it->lastCol = col - 1;
        runs.insert(it + 1, right);
    };
    std::size_t cuts = 0;
    for (int col : {col1, col2 + 1}) {
        auto it = FirstEndingAtOrAfter(runs, col);
        if (it != runs.end() && it->col < col) ++cuts;
    }
    if (cuts > 0 && runs.capacity() < runs.size() + cuts) runs.reserve(std::max(runs.size() + cuts, 2 * runs.size()));
    cut(col1);
    cut(col2 + 1);
    const std::size_t first = static_cast<std::size_t>(FirstEndingAtOrAfter(runs, col1) - runs.begin());
    std::size_t last = first;
    std::size_t gaps = 0;
    int next = col1;
    for (; last < runs.size() && runs[last].col <= col2; ++last) {
        if (runs[last].col != next) ++gaps;
        next = runs[last].lastCol + 1;
    }
    if (next <= col2) ++gaps;
    if (!fill || gaps == 0) return {first, last};
    // One merge into a vector of the final size: a whole row coloured at once costs at most one
    // small allocation.
    std::vector<GridCellFormat> merged;
    merged.reserve(std::max(runs.size() + gaps, 2 * runs.size()));
    merged.insert(merged.end(), runs.begin(), runs.begin() + static_cast<std::ptrdiff_t>(first));
    next = col1;
    for (std::size_t i = first; i < last; ++i) {
        if (runs[i].col != next) merged.emplace_back(next, runs[i].col - 1);
        merged.push_back(runs[i]);
        next = runs[i].lastCol + 1;
    }
    if (next <= col2) merged.emplace_back(next, col2);
    const std::size_t end = merged.size();
    merged.insert(merged.end(), runs.begin() + static_cast<std::ptrdiff_t>(last), runs.end());
    runs.swap(merged);
    return {first, end};
}

void Grid::Impl::Tidy(int row) {
    auto& runs = rows[static_cast<std::size_t>(row)].cells;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].flags == 0) continue;
        if (kept > 0 && runs[kept - 1].lastCol + 1 == runs[i].col && SameSettings(runs[kept - 1], runs[i])) {
            runs[kept - 1].lastCol = runs[i].lastCol;
            continue;
        }
        if (kept != i) runs[kept] = runs[i];
        ++kept;
    }
    runs.resize(kept);
}

const GridCellTexts* Grid::Impl::FindTexts(int row, int col) const {
    const GridRow& r = rows[static_cast<std::size_t>(row)];
    if (!r.extra) return nullptr;
    const auto& texts = r.extra->texts;
    auto found = LowerBoundColumn(texts, col);
    if (found == texts.end() || found->col != col) return nullptr;
    return &*found;
}

GridCellTexts* Grid::Impl::FindTexts(int row, int col) {
    return const_cast<GridCellTexts*>(std::as_const(*this).FindTexts(row, col));
}

GridCellTexts& Grid::Impl::Texts(int row, int col) {
    auto& texts = rows[static_cast<std::size_t>(row)].Extra().texts;
    auto found = LowerBoundColumn(texts, col);
    if (found == texts.end() || found->col != col) {
        GridCellTexts fresh;
        fresh.col = col;
        found = texts.insert(found, std::move(fresh));
    }
    return *found;
}

void Grid::Impl::DropUnusedTexts(int row, int col1, int col2) {
    GridRow& r = rows[static_cast<std::size_t>(row)];
    if (!r.extra) return;
    auto& texts = r.extra->texts;
    texts.erase(std::remove_if(texts.begin(), texts.end(),
                               [&](const GridCellTexts& t) {
                                   if (t.col < col1 || t.col > col2) return false;
                                   const GridCellFormat* f = FindFormat(row, t.col);
                                   return f == nullptr || (f->flags & kTextBits) == 0;
                               }),
                texts.end());
    if (r.extra->Empty()) r.extra.reset();
}

// ---- Construction ----

Grid::Grid(Container container, std::string name, int index)
    : Control(container, std::move(name), index), impl_(std::make_unique<Impl>()) {
    impl_->rows.resize(2);
    impl_->cols.resize(static_cast<std::size_t>(cols_));
    SetBackColor(colour::WindowBackground);
}

Grid::~Grid() = default;

// ---- Checks and notices ----

namespace {

// Kept out of line: the checks run for every cell access, the failure almost never.
[[noreturn, gnu::noinline]] void ThrowOutside(const std::string& grid, const char* what, int index, int count) {
    throw base::Failure(grid + ": " + what + " " + std::to_string(index) + " outside 0.." + std::to_string(count - 1));
}

}  // namespace

void Grid::CheckRow(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= impl_->rows.size()) [[unlikely]]
        ThrowOutside(Name(), "row", row, Rows());
}

void Grid::CheckCol(int col) const {
    if (col < 0 || col >= cols_) [[unlikely]]
        ThrowOutside(Name(), "column", col, cols_);
}

CellRange Grid::CheckedRange(const CellRange& range) const {
    CellRange n = range.Normalized();
    CheckRow(n.row1);
    CheckRow(n.row2);
    CheckCol(n.col1);
    CheckCol(n.col2);
    return n;
}

void Grid::NoteCells(const CellRange& range) {
    if (!redraw_) {
        dirty_ = true;
        return;
    }
    if (observer_ != nullptr) observer_->CellsChanged(range);
}

void Grid::NoteLayout() {
    if (!redraw_) {
        dirty_ = true;
        return;
    }
    if (observer_ != nullptr) observer_->LayoutChanged();
}

void Grid::NoteCurrent() {
    if (!redraw_) {
        dirty_ = true;
        return;
    }
    if (observer_ != nullptr) observer_->CurrentChanged();
}

void Grid::NoteEdit() {
    // The editor opening or closing is not a paint: the binding must follow it even in a batch.
    if (observer_ != nullptr) observer_->EditStateChanged();
}

void Grid::NoteReset() {
    if (!redraw_) {
        dirty_ = true;
        return;
    }
    if (observer_ != nullptr) observer_->Reset();
}

void Grid::NoteRowsInserted(int row, int count) {
    if (!redraw_) {
        dirty_ = true;
        return;
    }
    if (observer_ != nullptr) observer_->RowsInserted(row, count);
}

void Grid::NoteRowsRemoved(int row, int count) {
    if (!redraw_) {
        dirty_ = true;
        return;
    }
    if (observer_ != nullptr) observer_->RowsRemoved(row, count);
}

void Grid::SetRedraw(bool on) {
    if (on == redraw_) return;
    redraw_ = on;
    if (on && dirty_) {
        dirty_ = false;
        if (observer_ != nullptr) observer_->Reset();
    }
}

GridBatch::GridBatch(Grid& grid) : grid_(grid), previous_(grid.Redraw()) { grid_.SetRedraw(false); }
GridBatch::~GridBatch() { grid_.SetRedraw(previous_); }

// ---- Size ----

int Grid::Rows() const { return static_cast<int>(impl_->rows.size()); }

void Grid::ClampCurrent() {
    int rows = Rows();
    auto clampRow = [&](int& r) {
        if (rows <= fixedRows_)
            r = -1;
        else if (r < 0)
            r = fixedRows_;
        else if (r >= rows)
            r = rows - 1;
    };
    auto clampCol = [&](int& c) {
        if (cols_ <= fixedCols_)
            c = -1;
        else if (c < 0)
            c = fixedCols_;
        else if (c >= cols_)
            c = cols_ - 1;
    };
    clampRow(row_);
    clampRow(rowSel_);
    clampCol(col_);
    clampCol(colSel_);
    if (row_ < 0 || rowSel_ < 0) row_ = rowSel_ = (rows <= fixedRows_ ? -1 : std::max(row_, rowSel_));
    if (col_ < 0 || colSel_ < 0) col_ = colSel_ = (cols_ <= fixedCols_ ? -1 : std::max(col_, colSel_));
    topRow_ = std::clamp(topRow_, FirstScrollableRow(), std::max(FirstScrollableRow(), MaxTopRow()));
    leftCol_ = std::clamp(leftCol_, FirstScrollableCol(), std::max(FirstScrollableCol(), MaxLeftCol()));
    if (editing_ && (editRow_ >= rows || editCol_ >= cols_)) {
        editing_ = false;
        editRow_ = editCol_ = -1;
        NoteEdit();
    }
    if (mouseRow_ >= rows) mouseRow_ = -1;
    if (mouseCol_ >= cols_) mouseCol_ = -1;
}

void Grid::SetRows(int rows) {
    if (rows < 0) throw base::Failure(Name() + ": negative row count");
    int old = Rows();
    if (rows == old) return;
    if (rows > old)
        InsertRows(old, rows - old);
    else
        RemoveRows(rows, old - rows);
}

void Grid::SetRowsKeepingTexts(int rows) {
    if (rows < 0) throw base::Failure(Name() + ": negative row count");
    const int old = Rows();
    auto& all = impl_->rows;
    auto& spare = impl_->spareTexts;
    if (rows < old) {
        // Kept last row first, so that the rows added next take them in their order: a set opened
        // again finds each row's strings as long as its texts.
        for (int r = old - 1; r >= rows; --r) {
            std::vector<std::string>& text = all[static_cast<std::size_t>(r)].text;
            if (text.empty()) continue;
            spare.push_back(std::move(text));
            text.clear();
        }
        RemoveRows(rows, old - rows);
    } else if (rows > old) {
        InsertRows(old, rows - old);
        for (int r = old; r < rows && !spare.empty(); ++r) {
            std::vector<std::string>& text = all[static_cast<std::size_t>(r)].text;
            text = std::move(spare.back());
            spare.pop_back();
            // Kept under a wider column count, a row holds no cell past the grid's columns. The
            // cells are emptied here rather than when their row went: the rows added are the ones
            // written next, and their strings are then at hand.
            if (text.size() > static_cast<std::size_t>(cols_)) text.resize(static_cast<std::size_t>(cols_));
            for (std::string& cell : text) cell.clear();
        }
    }
}

std::vector<std::vector<std::string>> Grid::DropRowsTakingTexts() {
    impl_->spareRuns.clear();
    impl_->spareRunsNext = 0;
    for (GridRow& row : impl_->rows) {
        if (row.cells.capacity() == 0) continue;
        row.cells.clear();
        impl_->spareRuns.push_back(std::move(row.cells));
    }
    return SetRowsTakingTexts(0);
}

std::vector<std::vector<std::string>> Grid::SetRowsTakingTexts(int rows) {
    std::vector<std::vector<std::string>> texts;
    if (rows >= 0 && rows < Rows()) {
        texts.reserve(static_cast<std::size_t>(Rows() - rows));
        for (auto row = impl_->rows.begin() + rows; row != impl_->rows.end(); ++row) texts.push_back(std::exchange(row->text, {}));
    }
    SetRows(rows);
    return texts;
}

void Grid::SetCols(int cols) {
    if (cols < 0) throw base::Failure(Name() + ": negative column count");
    if (cols == cols_) return;
    if (cols < cols_) {
        for (auto& row : impl_->rows) {
            if (static_cast<int>(row.text.size()) > cols) row.text.resize(static_cast<std::size_t>(cols));
            auto& cells = row.cells;
            cells.erase(std::remove_if(cells.begin(), cells.end(), [cols](const GridCellFormat& f) { return f.col >= cols; }),
                        cells.end());
            if (!cells.empty() && cells.back().lastCol >= cols) cells.back().lastCol = cols - 1;
            if (row.extra) {
                auto& texts = row.extra->texts;
                texts.erase(std::remove_if(texts.begin(), texts.end(), [cols](const GridCellTexts& t) { return t.col >= cols; }),
                            texts.end());
                if (row.extra->Empty()) row.extra.reset();
            }
        }
    }
    impl_->cols.resize(static_cast<std::size_t>(cols));
    cols_ = cols;
    if (fixedCols_ > cols_) fixedCols_ = cols_;
    if (frozenCols_ > cols_ - fixedCols_) frozenCols_ = cols_ - fixedCols_;
    ClampCurrent();
    NoteReset();
}

void Grid::SetFixedRows(int rows) {
    if (rows < 0 || rows > Rows())
        throw base::Failure(Name() + ": fixed rows " + std::to_string(rows) + " outside 0.." + std::to_string(Rows()));
    if (rows == fixedRows_) return;
    bool atTop = topRow_ <= FirstScrollableRow();
    fixedRows_ = rows;
    frozenRows_ = std::min(frozenRows_, Rows() - fixedRows_);
    if (atTop) topRow_ = FirstScrollableRow();
    if (row_ >= 0 && row_ < fixedRows_) row_ = rowSel_ = fixedRows_;
    ClampCurrent();
    NoteLayout();
}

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

// ---- Text ----

const std::string& Grid::TextMatrix(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    const auto& text = impl_->rows[static_cast<std::size_t>(row)].text;
    return static_cast<std::size_t>(col) < text.size() ? text[static_cast<std::size_t>(col)] : kEmpty;
}

std::span<const std::string> Grid::RowTexts(int row) const {
    CheckRow(row);
    const auto& text = impl_->rows[static_cast<std::size_t>(row)].text;
    return {text.data(), std::min(text.size(), static_cast<std::size_t>(cols_))};
}

namespace {

// Whether the text lies inside the cells' own storage: a short cell's characters live in its
// string object, which moves when the row's cells are reallocated (a longer text's characters do
// not move with it).
bool ViewsCellsOf(const std::vector<std::string>& cells, std::string_view text) {
    if (text.empty() || cells.empty()) return false;
    const auto* at = reinterpret_cast<const char*>(text.data());
    const auto* first = reinterpret_cast<const char*>(cells.data());
    const auto* end = reinterpret_cast<const char*>(cells.data() + cells.size());
    return !std::less<const char*>()(at, first) && std::less<const char*>()(at, end);
}

// Stores the text in the cell; whether the cell changed. An empty cell (every cell of a row the
// grid handed kept texts to) is appended to: the same result as an assignment without its
// general replace, which a data set's open paid for on every cell. The cell's old text is empty,
// so the text cannot lie inside it, and appending moves no other cell of its row.
bool StoreCellText(std::string& cell, std::string_view text) {
    if (cell.empty()) {
        if (text.empty()) return false;
        cell.append(text.data(), text.size());
        return true;
    }
    if (cell == text) return false;
    cell.assign(text);
    return true;
}

// How far ahead of a walk over the rows their cells are fetched.
constexpr std::size_t kRowsFetchedAhead = 8;

// Writes the text into cell col of a row's cells (cols of them once the row has texts); whether
// the cell changed.
bool WriteCellText(std::vector<std::string>& cells, int cols, int col, std::string_view text) {
    if (static_cast<std::size_t>(col) >= cells.size()) {
        if (text.empty()) return false;
        // The text may be a view of a cell of this same row (a period's heads copied to the new
        // last columns), which growing the row moves: such a text is copied first.
        if (ViewsCellsOf(cells, text)) {
            std::string copy(text);
            cells.resize(static_cast<std::size_t>(cols));
            cells[static_cast<std::size_t>(col)] = std::move(copy);
        } else {
            cells.resize(static_cast<std::size_t>(cols));
            cells[static_cast<std::size_t>(col)].assign(text);
        }
        return true;
    }
    return StoreCellText(cells[static_cast<std::size_t>(col)], text);
}

}  // namespace

void Grid::SetTextMatrix(int row, int col, std::string_view text) {
    CheckRow(row);
    CheckCol(col);
    if (!WriteCellText(impl_->rows[static_cast<std::size_t>(row)].text, cols_, col, text)) return;
    NoteCells(CellRange(row, col));
    CellChanged.Fire(row, col);
}

void Grid::SetColumnTexts(int col, int first, const std::function<std::string_view(int row)>& text) {
    CheckCol(col);
    int changedFrom = -1;
    int changedTo = -1;
    // Rows() each time: a CellChanged handler may add or take rows.
    const auto& rows = impl_->rows;
    for (int row = std::max(first, 0); row < Rows(); ++row) {
        // Each row's cells lie apart in memory: those of a row some way ahead are fetched while
        // this one is compared, or a 20,000-row column waits on memory row by row.
        const std::size_t ahead = static_cast<std::size_t>(row) + kRowsFetchedAhead;
        if (ahead < rows.size() && static_cast<std::size_t>(col) < rows[ahead].text.size())
            __builtin_prefetch(rows[ahead].text.data() + col);
        if (!WriteCellText(impl_->rows[static_cast<std::size_t>(row)].text, cols_, col, text(row))) continue;
        if (changedFrom < 0) changedFrom = row;
        changedTo = row;
        CellChanged.Fire(row, col);
    }
    if (changedFrom < 0 || Rows() == 0) return;
    NoteCells(CellRange(std::min(changedFrom, Rows() - 1), col, std::min(changedTo, Rows() - 1), col));
}

void Grid::SetRowTexts(int row, const std::string_view* texts, int count) {
    CheckRow(row);
    if (count > cols_) CheckCol(count - 1);
    auto& cells = impl_->rows[static_cast<std::size_t>(row)].text;
    int first = -1, last = -1;
    if (cells.empty()) {
        // A row without texts (a reader's fresh row): each text is made in its place once, with
        // no empty string made first and compared and overwritten, and the empty cells after the
        // last text are not stored at all: a file's row often fills only its first columns, and
        // a sheet of half a million cells is then a fraction of the memory to write and to free.
        for (int col = 0; col < count; ++col) {
            if (texts[col].empty()) continue;
            if (first < 0) first = col;
            last = col;
        }
        if (first < 0) return;
        cells.assign(texts, texts + last + 1);
        if (CellChanged.Connected()) {
            for (int col = first; col <= last; ++col)
                if (!texts[col].empty()) CellChanged.Fire(row, col);
        }
        NoteCells(CellRange(row, first, row, last));
        return;
    }
    // A row shorter than the texts grows before any is read, keeping copies of the texts when
    // one is a view of its own cells, which growing it moves.
    std::vector<std::string> copies;
    if (static_cast<std::size_t>(count) > cells.size()) {
        bool grows = false;
        for (int col = static_cast<int>(cells.size()); col < count && !grows; ++col) grows = !texts[col].empty();
        if (grows) {
            bool aliased = false;
            for (int col = 0; col < count && !aliased; ++col) aliased = ViewsCellsOf(cells, texts[col]);
            if (aliased) copies.assign(texts, texts + count);
            cells.resize(static_cast<std::size_t>(cols_));
        }
    }
    for (int col = 0; col < count; ++col) {
        const std::string_view text = copies.empty() ? texts[col] : std::string_view(copies[static_cast<std::size_t>(col)]);
        if (static_cast<std::size_t>(col) >= cells.size()) continue;  // empty: the row did not grow for it
        if (!StoreCellText(cells[static_cast<std::size_t>(col)], text)) continue;
        if (first < 0) first = col;
        last = col;
        CellChanged.Fire(row, col);
    }
    if (first >= 0) NoteCells(CellRange(row, first, row, last));
}

void Grid::SetRowTexts(int row, std::vector<std::string>&& texts) {
    CheckRow(row);
    const int count = static_cast<int>(texts.size());
    if (count > cols_) CheckCol(count - 1);
    auto& cells = impl_->rows[static_cast<std::size_t>(row)].text;
    if (!cells.empty()) {
        const std::vector<std::string_view> views(texts.begin(), texts.end());
        SetRowTexts(row, views.data(), count);
        texts.clear();
        return;
    }
    int first = -1, last = -1;
    for (int col = 0; col < count; ++col) {
        if (texts[static_cast<std::size_t>(col)].empty()) continue;
        if (first < 0) first = col;
        last = col;
    }
    if (first < 0) {
        texts.clear();
        return;
    }
    cells = std::move(texts);
    texts.clear();
    cells.resize(static_cast<std::size_t>(cols_));
    if (CellChanged.Connected()) {
        for (int col = first; col <= last; ++col)
            if (!cells[static_cast<std::size_t>(col)].empty()) CellChanged.Fire(row, col);
    }
    NoteCells(CellRange(row, first, row, last));
}

void Grid::TakeRowTexts(int row, std::vector<std::string>&& texts) {
    CheckRow(row);
    auto& cells = impl_->rows[static_cast<std::size_t>(row)].text;
    if (redraw_ || CellChanged.Connected() || !cells.empty()) {
        SetRowTexts(row, std::move(texts));
        return;
    }
    if (static_cast<int>(texts.size()) > cols_) CheckCol(static_cast<int>(texts.size()) - 1);
    // A row of empty texts stores none; any other is taken whole, and the batch hears of it at
    // its end, as of every change inside it.
    if (std::all_of(texts.begin(), texts.end(), [](const std::string& text) { return text.empty(); })) {
        texts.clear();
        return;
    }
    cells = std::move(texts);
    texts.clear();
    cells.resize(static_cast<std::size_t>(cols_));
    dirty_ = true;
}

const std::string& Grid::Text() const {
    if (row_ < 0 || col_ < 0) return kEmpty;
    return TextMatrix(row_, col_);
}

void Grid::SetText(std::string_view text) {
    if (row_ < 0 || col_ < 0) throw base::Failure(Name() + ": no current cell");
    if (fillStyle_ == FillStyle::Repeat)
        SetCellText(Selection(), text);
    else
        SetTextMatrix(row_, col_, text);
}

void Grid::SetCellText(const CellRange& range, std::string_view text) {
    CellRange n = CheckedRange(range);
    GridBatch batch(*this);
    for (int r = n.row1; r <= n.row2; ++r)
        for (int c = n.col1; c <= n.col2; ++c) SetTextMatrix(r, c, text);
}

std::string Grid::DisplayText(int row, int col) const {
    const std::string& text = TextMatrix(row, col);
    const std::string& format = impl_->cols[static_cast<std::size_t>(col)].format;
    if (format.empty() || row < fixedRows_) return text;
    // A text that is a number as a whole, as the generic sort takes it.
    const GenericSortCell number = GenericSortCellOf(text);
    if (!number.isNumber) return text;
    return base::FormatMask(number.value, format);
}

std::string Grid::ClipOf(const CellRange& range) const {
    CellRange n = CheckedRange(range);
    std::string clip;
    for (int r = n.row1; r <= n.row2; ++r) {
        if (r > n.row1) clip += '\r';
        for (int c = n.col1; c <= n.col2; ++c) {
            if (c > n.col1) clip += '\t';
            clip += TextMatrix(r, c);
        }
    }
    return clip;
}

std::string Grid::Clip() const {
    if (row_ < 0 || col_ < 0) return {};
    return ClipOf(Selection());
}

void Grid::SetClip(std::string_view text) {
    if (row_ < 0 || col_ < 0) return;
    CellRange n = Selection();
    GridBatch batch(*this);
    int r = n.row1;
    std::size_t pos = 0;
    while (r <= n.row2 && pos <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        std::string_view line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        int c = n.col1;
        std::size_t from = 0;
        while (c <= n.col2) {
            std::size_t tab = line.find('\t', from);
            SetTextMatrix(r, c, line.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from));
            ++c;
            if (tab == std::string_view::npos) break;
            from = tab + 1;
        }
        ++r;
        if (end == std::string_view::npos) break;
        pos = end + 1;
        if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
        if (pos == text.size()) break;  // a closing line break starts no further row
    }
}

int Grid::FindRow(std::string_view text, int startRow, int col, bool caseSensitive, bool fullMatch) const {
    CheckCol(col);
    if (startRow < 0) startRow = fixedRows_;
    std::string wanted(text);
    for (int r = startRow; r < Rows(); ++r) {
        const std::string& cell = TextMatrix(r, col);
        if (fullMatch) {
            if (caseSensitive ? cell == wanted : CompareNoCase(cell, wanted) == 0) return r;
        } else {
            if (cell.size() < wanted.size()) continue;
            std::string head = cell.substr(0, wanted.size());
            if (caseSensitive ? head == wanted : CompareNoCase(head, wanted) == 0) return r;
        }
    }
    return -1;
}

// ---- Rows ----

Twips Grid::RowHeight(int row) const {
    CheckRow(row);
    Twips h = impl_->rows[static_cast<std::size_t>(row)].height;
    if (h < 0) h = std::max(rowHeightDefault_, rowHeightMin_);
    return h;
}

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
        if (!redraw_) {
            dirty_ = true;
        } else if (observer_ != nullptr) {
            observer_->RowHeightChanged(row);
        }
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
    if (data.empty() && !r.extra) return;
    r.Extra().data = std::move(data);
    if (r.extra->Empty()) r.extra.reset();
}

int Grid::RowOutlineLevel(int row) const {
    CheckRow(row);
    const auto& r = impl_->rows[static_cast<std::size_t>(row)];
    return r.extra ? r.extra->outlineLevel : 0;
}

void Grid::SetRowOutlineLevel(int row, int level) {
    CheckRow(row);
    auto& r = impl_->rows[static_cast<std::size_t>(row)];
    if ((r.extra ? r.extra->outlineLevel : 0) == level) return;
    r.Extra().outlineLevel = level;
    if (r.extra->Empty()) r.extra.reset();
    ApplyOutline();
}

bool Grid::IsSubtotal(int row) const {
    CheckRow(row);
    const auto& r = impl_->rows[static_cast<std::size_t>(row)];
    return r.extra && r.extra->subtotal;
}

void Grid::SetIsSubtotal(int row, bool on) {
    CheckRow(row);
    auto& r = impl_->rows[static_cast<std::size_t>(row)];
    if ((r.extra && r.extra->subtotal) == on) return;
    r.Extra().subtotal = on;
    impl_->outlineNodes += on ? 1 : -1;
    if (r.extra->Empty()) r.extra.reset();
    ApplyOutline();
}

bool Grid::IsCollapsed(int row) const {
    CheckRow(row);
    const auto& r = impl_->rows[static_cast<std::size_t>(row)];
    return r.extra && r.extra->collapsed;
}

void Grid::SetIsCollapsed(int row, bool collapsed) {
    CheckRow(row);
    if (IsCollapsed(row) == collapsed) return;
    bool cancel = false;
    BeforeCollapse.Fire(row, cancel);
    if (cancel) return;
    CheckRow(row);
    auto& r = impl_->rows[static_cast<std::size_t>(row)];
    r.Extra().collapsed = collapsed;
    if (r.extra->Empty()) r.extra.reset();
    ApplyOutline();
    AfterCollapse.Fire(row);
}

void Grid::Outline(int level) {
    for (auto& r : impl_->rows) {
        if (!r.extra || !r.extra->subtotal) continue;
        r.extra->collapsed = r.extra->outlineLevel >= level;
    }
    ApplyOutline();
}

void Grid::ApplyOutline() {
    // Walk the rows keeping the open nodes on a stack; a row is hidden while any node above it
    // on the stack is collapsed.
    struct Open {
        int level;
        bool collapsed;
    };
    // Without a node no row can be hidden by one: rows added one by one cost no pass over all.
    if (impl_->outlineNodes == 0 && !impl_->outlineHidden) return;
    std::vector<Open> stack;
    int collapsedOnStack = 0;
    bool changed = false;
    bool anyHidden = false;
    for (auto& r : impl_->rows) {
        bool node = r.extra && r.extra->subtotal;
        if (node) {
            int level = r.extra->outlineLevel;
            while (!stack.empty() && stack.back().level >= level) {
                if (stack.back().collapsed) --collapsedOnStack;
                stack.pop_back();
            }
        }
        bool hide = collapsedOnStack > 0;
        anyHidden = anyHidden || hide;
        if (r.outlineHidden != hide) {
            r.outlineHidden = hide;
            changed = true;
        }
        if (node) {
            stack.push_back({r.extra->outlineLevel, r.extra->collapsed});
            if (r.extra->collapsed) ++collapsedOnStack;
        }
    }
    impl_->outlineHidden = anyHidden;
    if (changed) NoteLayout();
}

// ---- Columns ----

Twips Grid::ColWidth(int col) const {
    CheckCol(col);
    Twips w = impl_->cols[static_cast<std::size_t>(col)].width;
    return w < 0 ? colWidthDefault_ : w;
}

void Grid::SetColWidth(int col, Twips width) {
    if (width < -1) throw base::Failure(Name() + ": column width " + std::to_string(width));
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
    return !c.hidden && c.width != 0;
}

Alignment Grid::ColAlignment(int col) const {
    CheckCol(col);
    return impl_->cols[static_cast<std::size_t>(col)].alignment;
}

void Grid::SetColAlignment(int col, Alignment alignment) {
    if (alignment < AlignLeftTop || alignment > AlignGeneral)
        throw base::Failure(Name() + ": alignment " + std::to_string(static_cast<int>(alignment)));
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
    return c.fixedAlignment < 0 ? c.alignment : static_cast<Alignment>(c.fixedAlignment);
}

void Grid::SetFixedAlignment(int col, Alignment alignment) {
    if (alignment < AlignLeftTop || alignment > AlignGeneral)
        throw base::Failure(Name() + ": alignment " + std::to_string(static_cast<int>(alignment)));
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

void Grid::SetColSort(int col, SortOrder order) {
    CheckCol(col);
    impl_->cols[static_cast<std::size_t>(col)].sort = order;
}

// ---- Cell formats ----

namespace {

// Applies a change to the settings of every cell of the range; with fill, cells without settings
// get them, else only the cells that have some are changed.
template <class Apply>
void ForEachCell(Grid::Impl& impl, const CellRange& n, Apply&& apply, bool fill = true) {
    for (int r = n.row1; r <= n.row2; ++r) {
        if (!fill && impl.rows[static_cast<std::size_t>(r)].cells.empty()) continue;
        auto [first, last] = impl.Isolate(r, n.col1, n.col2, fill);
        auto& runs = impl.rows[static_cast<std::size_t>(r)].cells;
        for (std::size_t i = first; i < last; ++i) apply(runs[i]);
        impl.Tidy(r);
    }
}

// Takes one setting away from every cell of the range that has it.
void ClearBit(Grid::Impl& impl, const CellRange& n, FormatBit bit) {
    ForEachCell(impl, n, [bit](GridCellFormat& f) { f.flags &= static_cast<std::uint16_t>(~Bit(bit)); }, false);
}

}  // namespace

Alignment Grid::CellAlignment(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    const GridCellFormat* f = impl_->FindFormat(row, col);
    if (f != nullptr && (f->flags & Bit(kAlignment))) return static_cast<Alignment>(f->alignment);
    return row < fixedRows_ ? FixedAlignment(col) : ColAlignment(col);
}

void Grid::SetCellAlignment(const CellRange& range, Alignment alignment) {
    if (alignment < AlignLeftTop || alignment > AlignGeneral)
        throw base::Failure(Name() + ": alignment " + std::to_string(static_cast<int>(alignment)));
    CellRange n = CheckedRange(range);
    ForEachCell(*impl_, n, [&](GridCellFormat& f) {
        f.alignment = static_cast<std::uint8_t>(alignment);
        f.flags |= Bit(kAlignment);
    });
    NoteCells(n);
}

void Grid::SetRowsCellAlignments(int row1, int row2, int col1, std::span<const Alignment> alignments) {
    if (alignments.empty()) return;
    for (const Alignment alignment : alignments)
        if (alignment < AlignLeftTop || alignment > AlignGeneral)
            throw base::Failure(Name() + ": alignment " + std::to_string(static_cast<int>(alignment)));
    const int col2 = col1 + static_cast<int>(alignments.size()) - 1;
    const CellRange n = CheckedRange(CellRange(row1, col1, row2, col2));
    // The runs a row without settings ends with: one per stretch of equal alignments, as the
    // tidying after each column's alignment would join them.
    std::vector<GridCellFormat> fresh;
    for (int col = n.col1; col <= n.col2; ++col) {
        const auto alignment = static_cast<std::uint8_t>(alignments[static_cast<std::size_t>(col - col1)]);
        if (!fresh.empty() && fresh.back().alignment == alignment) {
            fresh.back().lastCol = col;
            continue;
        }
        fresh.emplace_back(col, col);
        fresh.back().alignment = alignment;
        fresh.back().flags = static_cast<std::uint16_t>(Bit(kAlignment));
    }
    for (int r = n.row1; r <= n.row2; ++r) {
        auto& runs = impl_->rows[static_cast<std::size_t>(r)].cells;
        if (runs.empty()) {
            std::vector<std::vector<GridCellFormat>>& spare = impl_->spareRuns;
            if (impl_->spareRunsNext < spare.size()) {
                runs.swap(spare[impl_->spareRunsNext++]);
                if (impl_->spareRunsNext == spare.size()) {
                    spare = {};
                    impl_->spareRunsNext = 0;
                }
            } else {
                runs.reserve(std::max<std::size_t>(4, fresh.size()));
            }
            runs.assign(fresh.begin(), fresh.end());
            continue;
        }
        for (const GridCellFormat& run : fresh) {
            ForEachCell(*impl_, CellRange(r, run.col, r, run.lastCol), [&](GridCellFormat& f) {
                f.alignment = run.alignment;
                f.flags |= Bit(kAlignment);
            });
        }
    }
    NoteCells(n);
}

const Picture& Grid::CellPicture(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    const GridCellFormat* f = impl_->FindFormat(row, col);
    return f != nullptr && (f->flags & Bit(kPicture)) ? impl_->names.At(f->picture) : kEmpty;
}

void Grid::SetCellPicture(const CellRange& range, Picture picture) {
    CellRange n = CheckedRange(range);
    if (picture.empty()) {
        ClearBit(*impl_, n, kPicture);
    } else {
        const std::uint32_t index = impl_->names.Intern(picture);
        ForEachCell(*impl_, n, [&](GridCellFormat& f) {
            f.picture = index;
            f.flags |= Bit(kPicture);
        });
    }
    NoteCells(n);
}

PictureAlign Grid::CellPictureAlignment(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    const GridCellFormat* f = impl_->FindFormat(row, col);
    return f != nullptr && (f->flags & Bit(kPictureAlignment)) ? static_cast<PictureAlign>(f->pictureAlignment)
                                                               : PictureAlign::LeftCenter;
}

void Grid::SetCellPictureAlignment(const CellRange& range, PictureAlign alignment) {
    CellRange n = CheckedRange(range);
    ForEachCell(*impl_, n, [&](GridCellFormat& f) {
        f.pictureAlignment = static_cast<std::uint8_t>(alignment);
        f.flags |= Bit(kPictureAlignment);
    });
    NoteCells(n);
}

CellCheck Grid::CellChecked(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    const GridCellFormat* f = impl_->FindFormat(row, col);
    return f != nullptr && (f->flags & Bit(kCheck)) ? static_cast<CellCheck>(f->check) : CellCheck::None;
}

void Grid::SetCellChecked(const CellRange& range, CellCheck check) {
    CellRange n = CheckedRange(range);
    if (check == CellCheck::None) {
        ClearBit(*impl_, n, kCheck);
    } else {
        ForEachCell(*impl_, n, [&](GridCellFormat& f) {
            f.check = static_cast<std::uint8_t>(check);
            f.flags |= Bit(kCheck);
        });
    }
    NoteCells(n);
}

Colour Grid::CellBackColor(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    const GridCellFormat* f = impl_->FindFormat(row, col);
    if (f != nullptr && (f->flags & Bit(kMark))) return f->mark;
    return CellOwnBackColor(row, col);
}

Colour Grid::CellOwnBackColor(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    const GridCellFormat* f = impl_->FindFormat(row, col);
    if (f != nullptr && (f->flags & Bit(kBack))) return f->back;
    if (IsFixedCell(row, col)) return backColorFixed_;
    if (backColorFrozen_ != 0 && (row < FirstScrollableRow() || col < FirstScrollableCol())) return backColorFrozen_;
    return BackColor();
}

void Grid::SetCellBackColor(const CellRange& range, Colour colour) {
    CellRange n = CheckedRange(range);
    ForEachCell(*impl_, n, [&](GridCellFormat& f) {
        f.back = colour;
        f.flags |= Bit(kBack);
    });
    NoteCells(n);
}

void Grid::SetCellMark(const CellRange& range, Colour colour) {
    CellRange n = CheckedRange(range);
    ForEachCell(*impl_, n, [&](GridCellFormat& f) {
        f.mark = colour;
        f.flags |= Bit(kMark);
    });
    NoteCells(n);
}

void Grid::ClearCellMark(const CellRange& range) {
    CellRange n = CheckedRange(range);
    ClearBit(*impl_, n, kMark);
    NoteCells(n);
}

bool Grid::CellMarked(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    const GridCellFormat* f = impl_->FindFormat(row, col);
    return f != nullptr && (f->flags & Bit(kMark)) != 0;
}

Colour Grid::CellForeColor(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    const GridCellFormat* f = impl_->FindFormat(row, col);
    if (f != nullptr && (f->flags & Bit(kFore))) return f->fore;
    return IsFixedCell(row, col) ? foreColorFixed_ : ForeColor();
}

void Grid::SetCellForeColor(const CellRange& range, Colour colour) {
    CellRange n = CheckedRange(range);
    ForEachCell(*impl_, n, [&](GridCellFormat& f) {
        f.fore = colour;
        f.flags |= Bit(kFore);
    });
    NoteCells(n);
}

void Grid::SetRowForeColorAndAlignment(int row, int col1, int col2, Colour colour, int alignCol, Alignment alignment) {
    if (alignment < AlignLeftTop || alignment > AlignGeneral)
        throw base::Failure(Name() + ": alignment " + std::to_string(static_cast<int>(alignment)));
    const CellRange n = CheckedRange(CellRange(row, col1, row, col2));
    CheckCol(alignCol);
    auto& runs = impl_->rows[static_cast<std::size_t>(row)].cells;
    if (!runs.empty() || alignCol < n.col1 || alignCol > n.col2) {
        SetCellForeColor(n, colour);
        SetCellAlignment(CellRange(row, alignCol), alignment);
        return;
    }
    // A row without settings gets its runs at once: the colour before the cell, the cell with
    // both, the colour after it.
    GridCellFormat coloured;
    coloured.fore = colour;
    coloured.flags = static_cast<std::uint16_t>(Bit(kFore));
    runs.reserve(3);
    if (alignCol > n.col1) {
        runs.push_back(coloured);
        runs.back().col = n.col1;
        runs.back().lastCol = alignCol - 1;
    }
    runs.push_back(coloured);
    runs.back().col = runs.back().lastCol = alignCol;
    runs.back().alignment = static_cast<std::uint8_t>(alignment);
    runs.back().flags |= Bit(kAlignment);
    if (alignCol < n.col2) {
        runs.push_back(coloured);
        runs.back().col = alignCol + 1;
        runs.back().lastCol = n.col2;
    }
    NoteCells(n);
}

const std::string& Grid::CellFontName(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    const GridCellFormat* f = impl_->FindFormat(row, col);
    return f != nullptr && (f->flags & Bit(kFontName)) ? impl_->names.At(f->fontName) : GetFont().name;
}

void Grid::SetCellFontName(const CellRange& range, std::string name) {
    CellRange n = CheckedRange(range);
    const std::uint32_t index = impl_->names.Intern(name);
    ForEachCell(*impl_, n, [&](GridCellFormat& f) {
        f.fontName = index;
        f.flags |= Bit(kFontName);
    });
    NoteCells(n);
}

double Grid::CellFontSize(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    const GridCellFormat* f = impl_->FindFormat(row, col);
    return f != nullptr && (f->flags & Bit(kFontSize)) ? impl_->sizes.At(f->fontSize) : GetFont().size;
}

void Grid::SetCellFontSize(const CellRange& range, double points) {
    if (points <= 0) throw base::Failure(Name() + ": font size must be above 0");
    CellRange n = CheckedRange(range);
    const std::uint32_t index = impl_->sizes.Intern(points);
    ForEachCell(*impl_, n, [&](GridCellFormat& f) {
        f.fontSize = index;
        f.flags |= Bit(kFontSize);
    });
    NoteCells(n);
}

#define QF_GRID_FONT_FLAG(Getter, Setter, fontBit, bit, fontField)                                  \
    bool Grid::Getter(int row, int col) const {                                                     \
        CheckRow(row);                                                                              \
        CheckCol(col);                                                                              \
        const GridCellFormat* f = impl_->FindFormat(row, col);                                      \
        return f != nullptr && (f->flags & Bit(bit)) ? f->FontBit(fontBit) : GetFont().fontField;   \
    }                                                                                               \
    void Grid::Setter(const CellRange& range, bool on) {                                            \
        CellRange n = CheckedRange(range);                                                          \
        ForEachCell(*impl_, n, [&](GridCellFormat& f) {                                             \
            f.SetFontBit(fontBit, on);                                                              \
            f.flags |= Bit(bit);                                                                    \
        });                                                                                         \
        NoteCells(n);                                                                               \
    }

QF_GRID_FONT_FLAG(CellFontBold, SetCellFontBold, 0, kBold, bold)
QF_GRID_FONT_FLAG(CellFontItalic, SetCellFontItalic, 1, kItalic, italic)
QF_GRID_FONT_FLAG(CellFontUnderline, SetCellFontUnderline, 2, kUnderline, underline)
QF_GRID_FONT_FLAG(CellFontStrikethrough, SetCellFontStrikethrough, 3, kStrikethrough, strikethrough)
#undef QF_GRID_FONT_FLAG

Font Grid::CellFont(int row, int col) const {
    Font font;
    font.name = CellFontName(row, col);
    font.size = CellFontSize(row, col);
    font.bold = CellFontBold(row, col);
    font.italic = CellFontItalic(row, col);
    font.underline = CellFontUnderline(row, col);
    font.strikethrough = CellFontStrikethrough(row, col);
    return font;
}

namespace {

// The setters of the longer settings: set puts the bit in the cells' runs and the value in each
// cell's texts; clear takes both away and drops what is left empty.
template <class Store>
void SetCellTexts(Grid::Impl& impl, const CellRange& n, FormatBit bit, bool clear, Store&& store) {
    if (clear) {
        for (int r = n.row1; r <= n.row2; ++r) {
            if (!impl.rows[static_cast<std::size_t>(r)].extra) continue;
            for (auto& t : impl.rows[static_cast<std::size_t>(r)].extra->texts) {
                const GridCellFormat* f = t.col >= n.col1 && t.col <= n.col2 ? impl.FindFormat(r, t.col) : nullptr;
                if (f != nullptr && (f->flags & Bit(bit))) store(t);
            }
        }
        ClearBit(impl, n, bit);
        for (int r = n.row1; r <= n.row2; ++r) impl.DropUnusedTexts(r, n.col1, n.col2);
        return;
    }
    ForEachCell(impl, n, [bit](GridCellFormat& f) { f.flags |= Bit(bit); });
    for (int r = n.row1; r <= n.row2; ++r)
        for (int c = n.col1; c <= n.col2; ++c) store(impl.Texts(r, c));
}

}  // namespace

const std::string& Grid::CellData(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    const GridCellFormat* f = impl_->FindFormat(row, col);
    if (f == nullptr || !(f->flags & Bit(kData))) return kEmpty;
    return impl_->FindTexts(row, col)->data;
}

void Grid::SetCellData(const CellRange& range, std::string data) {
    CellRange n = CheckedRange(range);
    SetCellTexts(*impl_, n, kData, data.empty(), [&](GridCellTexts& t) { t.data = data; });
    NoteCells(n);
}

void Grid::SetCellDataText(const CellRange& range, std::string data) {
    CellRange n = CheckedRange(range);
    SetCellTexts(*impl_, n, kData, false, [&](GridCellTexts& t) { t.data = data; });
    NoteCells(n);
}

const std::string& Grid::CellComboList(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    const GridCellFormat* f = impl_->FindFormat(row, col);
    if (f == nullptr || !(f->flags & Bit(kComboList))) return kEmpty;
    return impl_->FindTexts(row, col)->comboList;
}

void Grid::SetCellComboList(const CellRange& range, std::string list) {
    CellRange n = CheckedRange(range);
    SetCellTexts(*impl_, n, kComboList, list.empty(), [&](GridCellTexts& t) { t.comboList = list; });
    NoteCells(n);
}

CellBorderLines Grid::CellBorder(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    const GridCellFormat* f = impl_->FindFormat(row, col);
    if (f == nullptr || !(f->flags & Bit(kBorder))) return CellBorderLines{};
    return impl_->FindTexts(row, col)->border;
}

void Grid::SetCellBorder(const CellRange& range, Colour colour, int left, int top, int right, int bottom, int vertical,
                         int horizontal) {
    CellRange n = CheckedRange(range);
    for (int r = n.row1; r <= n.row2; ++r) {
        for (int c = n.col1; c <= n.col2; ++c) {
            CellBorderLines lines;
            lines.colour = colour;
            lines.left = c == n.col1 ? left : vertical;
            lines.right = c == n.col2 ? right : vertical;
            lines.top = r == n.row1 ? top : horizontal;
            lines.bottom = r == n.row2 ? bottom : horizontal;
            bool none = lines.left == 0 && lines.right == 0 && lines.top == 0 && lines.bottom == 0;
            SetCellTexts(*impl_, CellRange(r, c), kBorder, none,
                         [&](GridCellTexts& t) { t.border = none ? CellBorderLines{} : lines; });
        }
    }
    NoteCells(n);
}

bool Grid::CellHasOwn(CellProperty property, int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    if (property == CellProperty::Text) return !TextMatrix(row, col).empty();
    const GridCellFormat* f = impl_->FindFormat(row, col);
    if (f == nullptr) return false;
    switch (property) {
        case CellProperty::Alignment: return (f->flags & Bit(kAlignment)) != 0;
        case CellProperty::Picture: return (f->flags & Bit(kPicture)) != 0;
        case CellProperty::PictureAlignment: return (f->flags & Bit(kPictureAlignment)) != 0;
        case CellProperty::Checked: return (f->flags & Bit(kCheck)) != 0;
        case CellProperty::BackColor: return (f->flags & Bit(kBack)) != 0;
        case CellProperty::ForeColor: return (f->flags & Bit(kFore)) != 0;
        case CellProperty::FontName: return (f->flags & Bit(kFontName)) != 0;
        case CellProperty::FontSize: return (f->flags & Bit(kFontSize)) != 0;
        case CellProperty::FontBold: return (f->flags & Bit(kBold)) != 0;
        case CellProperty::FontItalic: return (f->flags & Bit(kItalic)) != 0;
        case CellProperty::FontUnderline: return (f->flags & Bit(kUnderline)) != 0;
        case CellProperty::FontStrikethrough: return (f->flags & Bit(kStrikethrough)) != 0;
        case CellProperty::Data: return (f->flags & Bit(kData)) != 0;
        case CellProperty::ComboList: return (f->flags & Bit(kComboList)) != 0;
        case CellProperty::Border: return (f->flags & Bit(kBorder)) != 0;
        case CellProperty::Text: break;
    }
    return false;
}

bool Grid::CellHasFormat(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    const GridCellFormat* f = impl_->FindFormat(row, col);
    return f != nullptr && (f->flags & kLookBits) != 0;
}

void Grid::CellsWithSettings(int row, std::vector<CellOwnSettings>& out) const {
    CheckRow(row);
    out.clear();
    const auto& rows = impl_->rows;
    const GridRow& r = rows[static_cast<std::size_t>(row)];
    // Callers walk the rows in order (a file's writer asks for every row's), and each row's
    // formats lie apart from the row before in memory: those of a row some way ahead are fetched.
    // Two steps: the row entry itself further ahead, then its formats once the entry is at hand.
    const std::size_t at = static_cast<std::size_t>(row);
    if (at + 2 * kRowsFetchedAhead < rows.size()) __builtin_prefetch(&rows[at + 2 * kRowsFetchedAhead]);
    if (at + kRowsFetchedAhead < rows.size()) __builtin_prefetch(rows[at + kRowsFetchedAhead].cells.data());
    const std::vector<GridCellTexts>* texts = r.extra ? &r.extra->texts : nullptr;
    std::size_t t = 0;  // texts and runs both go by column: one pass over each
    for (const GridCellFormat& run : r.cells) {
        const std::uint32_t flags = run.flags & ~Bit(kMark);
        if (flags == 0) continue;
        CellOwnSettings cells;
        cells.col = run.col;
        cells.lastCol = run.lastCol;
        cells.hasLooks = (flags & kLookBits) != 0;
        cells.bold = (flags & Bit(kBold)) != 0 && run.FontBit(0);
        cells.italic = (flags & Bit(kItalic)) != 0 && run.FontBit(1);
        cells.underline = (flags & Bit(kUnderline)) != 0 && run.FontBit(2);
        cells.hasBack = (flags & Bit(kBack)) != 0;
        if (cells.hasBack) cells.back = run.back;
        if (flags & Bit(kCheck)) cells.check = static_cast<CellCheck>(run.check);
        if (!(flags & Bit(kData))) {
            out.push_back(cells);
            continue;
        }
        // Data values are each cell's own: the run comes cell by cell.
        for (int c = run.col; c <= run.lastCol; ++c) {
            CellOwnSettings cell = cells;
            cell.col = cell.lastCol = c;
            if (texts != nullptr) {
                while (t < texts->size() && (*texts)[t].col < c) ++t;
                if (t < texts->size() && (*texts)[t].col == c) cell.data = &(*texts)[t].data;
            }
            out.push_back(cell);
        }
    }
}

void Grid::ClearCellFormat(const CellRange& range) { ClearRange(range, ClearWhat::Formatting); }

void Grid::ClearCellOwn(const CellRange& range, CellProperty property) {
    FormatBit bit = kAlignment;
    switch (property) {
        case CellProperty::Alignment: bit = kAlignment; break;
        case CellProperty::Picture: bit = kPicture; break;
        case CellProperty::PictureAlignment: bit = kPictureAlignment; break;
        case CellProperty::Checked: bit = kCheck; break;
        case CellProperty::BackColor: bit = kBack; break;
        case CellProperty::ForeColor: bit = kFore; break;
        case CellProperty::FontName: bit = kFontName; break;
        case CellProperty::FontSize: bit = kFontSize; break;
        case CellProperty::FontBold: bit = kBold; break;
        case CellProperty::FontItalic: bit = kItalic; break;
        case CellProperty::FontUnderline: bit = kUnderline; break;
        case CellProperty::FontStrikethrough: bit = kStrikethrough; break;
        case CellProperty::Data: bit = kData; break;
        case CellProperty::ComboList: bit = kComboList; break;
        case CellProperty::Border: bit = kBorder; break;
        case CellProperty::Text: throw base::Failure("grid " + Name() + ": a cell's text is no setting of its own");
    }
    CellRange n = CheckedRange(range);
    if (Bit(bit) & kTextBits) {
        SetCellTexts(*impl_, n, bit, true, [bit](GridCellTexts& t) {
            if (bit == kData) t.data.clear();
            if (bit == kComboList) t.comboList.clear();
            if (bit == kBorder) t.border = CellBorderLines{};
        });
    } else {
        ClearBit(*impl_, n, bit);
    }
    NoteCells(n);
}

// ---- Merging settings ----

void Grid::SetMergeCells(MergeMode mode) {
    if (mode == mergeCells_) return;
    mergeCells_ = mode;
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

// ---- Rows as a whole ----

void Grid::InsertRows(int row, int count) {
    if (row < 0 || row > Rows()) throw base::Failure(Name() + ": insert position " + std::to_string(row) + " outside the grid");
    if (count < 0) throw base::Failure(Name() + ": negative row count");
    if (count == 0) return;
    bool hadNoRows = Rows() <= fixedRows_;
    auto& rows = impl_->rows;
    if (row == Rows()) {
        rows.resize(rows.size() + static_cast<std::size_t>(count));
    } else {
        std::vector<GridRow> fresh(static_cast<std::size_t>(count));
        rows.insert(rows.begin() + row, std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
    }
    if (editing_ && editRow_ >= row) editRow_ += count;
    if (hadNoRows) row_ = rowSel_ = -1;
    ClampCurrent();
    ApplyOutline();
    NoteRowsInserted(row, count);
}

void Grid::RemoveRows(int row, int count) {
    if (count < 0) throw base::Failure(Name() + ": negative row count");
    if (count == 0) return;
    if (row < 0 || row + count > Rows())
        throw base::Failure(Name() + ": rows " + std::to_string(row) + ".." + std::to_string(row + count - 1) +
                            " outside 0.." + std::to_string(Rows() - 1));
    if (editing_ && editRow_ >= row) {
        if (editRow_ < row + count) {
            editing_ = false;
            editRow_ = editCol_ = -1;
            NoteEdit();
        } else {
            editRow_ -= count;
        }
    }
    auto& rows = impl_->rows;
    for (int r = row; r < row + count; ++r)
        if (rows[static_cast<std::size_t>(r)].extra && rows[static_cast<std::size_t>(r)].extra->subtotal) --impl_->outlineNodes;
    rows.erase(rows.begin() + row, rows.begin() + row + count);
    if (fixedRows_ > Rows()) fixedRows_ = Rows();
    if (frozenRows_ > Rows() - fixedRows_) frozenRows_ = Rows() - fixedRows_;
    ClampCurrent();
    ApplyOutline();
    NoteRowsRemoved(row, count);
}

void Grid::AddItem(std::string_view tabbedText, int row) {
    if (row == -1) row = Rows();
    if (row < 0 || row > Rows()) throw base::Failure(Name() + ": AddItem position " + std::to_string(row) + " outside the grid");
    // The row goes in silently and is announced once, with its texts.
    bool wasRedraw = redraw_;
    bool wasDirty = dirty_;
    redraw_ = false;
    InsertRows(row, 1);
    auto& text = impl_->rows[static_cast<std::size_t>(row)].text;
    int col = 0;
    std::size_t from = 0;
    while (col < cols_) {
        std::size_t tab = tabbedText.find('\t', from);
        std::string_view part = tabbedText.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from);
        if (!part.empty()) {
            if (text.size() < static_cast<std::size_t>(cols_)) text.resize(static_cast<std::size_t>(cols_));
            text[static_cast<std::size_t>(col)].assign(part);
        }
        ++col;
        if (tab == std::string_view::npos) break;
        from = tab + 1;
    }
    redraw_ = wasRedraw;
    dirty_ = wasDirty;
    NoteRowsInserted(row, 1);
}

void Grid::RemoveItem(int row) {
    if (row == -1) row = Rows() - 1;
    CheckRow(row);
    RemoveRows(row, 1);
}

void Grid::MoveRow(int row, int position) {
    CheckRow(row);
    CheckRow(position);
    if (row == position) return;
    auto& rows = impl_->rows;
    if (row < position)
        std::rotate(rows.begin() + row, rows.begin() + row + 1, rows.begin() + position + 1);
    else
        std::rotate(rows.begin() + position, rows.begin() + row, rows.begin() + row + 1);
    ApplyOutline();
    NoteReset();
}

void Grid::Clear(ClearWhere where, ClearWhat what) {
    if (Rows() == 0 || cols_ == 0) return;
    switch (where) {
        case ClearWhere::Everywhere: ClearRange(CellRange(0, 0, Rows() - 1, cols_ - 1), what); return;
        case ClearWhere::Scrollable:
            if (Rows() > fixedRows_ && cols_ > fixedCols_) ClearRange(CellRange(fixedRows_, fixedCols_, Rows() - 1, cols_ - 1), what);
            return;
        case ClearWhere::Selection:
            if (row_ >= 0 && col_ >= 0) ClearRange(Selection(), what);
            return;
    }
}

void Grid::ClearRange(const CellRange& range, ClearWhat what) {
    CellRange n = CheckedRange(range);
    bool text = what == ClearWhat::Everything || what == ClearWhat::Text;
    std::uint32_t dropBits = what == ClearWhat::Everything  ? ~0u
                             : what == ClearWhat::Formatting ? kLookBits
                             : what == ClearWhat::Data       ? Bit(kData)
                                                             : 0u;
    bool whole = n.col1 == 0 && n.col2 == cols_ - 1;
    for (int r = n.row1; r <= n.row2; ++r) {
        GridRow& row = impl_->rows[static_cast<std::size_t>(r)];
        if (text) {
            if (whole) {
                std::vector<std::string>().swap(row.text);
            } else {
                for (int c = n.col1; c <= n.col2 && static_cast<std::size_t>(c) < row.text.size(); ++c)
                    row.text[static_cast<std::size_t>(c)].clear();
            }
        }
        if (dropBits == 0 || row.cells.empty()) continue;
        const CellRange cells(r, n.col1, r, n.col2);
        ForEachCell(*impl_, cells, [dropBits](GridCellFormat& f) { f.flags &= static_cast<std::uint16_t>(~dropBits); }, false);
        if (!row.extra) continue;
        for (auto& t : row.extra->texts) {
            if (t.col < n.col1 || t.col > n.col2) continue;
            const GridCellFormat* f = impl_->FindFormat(r, t.col);
            const std::uint32_t flags = f != nullptr ? f->flags : 0u;
            if (!(flags & Bit(kData))) t.data.clear();
            if (!(flags & Bit(kComboList))) t.comboList.clear();
            if (!(flags & Bit(kBorder))) t.border = CellBorderLines{};
        }
        impl_->DropUnusedTexts(r, n.col1, n.col2);
    }
    NoteCells(n);
}

void Grid::SortRows(int row1, int row2, const std::vector<SortKey>& keys) {
    if (row1 > row2) std::swap(row1, row2);
    CheckRow(row1);
    CheckRow(row2);
    for (const auto& key : keys) CheckCol(key.col);
    if (keys.empty() || row1 == row2) return;
    auto& rows = impl_->rows;
    auto textOf = [](const GridRow& r, int col) -> const std::string& {
        return static_cast<std::size_t>(col) < r.text.size() ? r.text[static_cast<std::size_t>(col)] : kEmpty;
    };
    std::stable_sort(rows.begin() + row1, rows.begin() + row2 + 1, [&](const GridRow& a, const GridRow& b) {
        for (const auto& key : keys) {
            if (key.order == SortOrder::None) continue;
            int cmp = CompareTexts(textOf(a, key.col), textOf(b, key.col), key.order);
            if (cmp != 0) return Descending(key.order) ? cmp > 0 : cmp < 0;
        }
        return false;
    });
    ApplyOutline();
    NoteReset();
}

void Grid::Sort(SortOrder order) {
    if (order == SortOrder::None || row_ < 0 || col_ < 0) return;
    int sortOrder = static_cast<int>(order);
    BeforeSort.Fire(col_, sortOrder);
    if (sortOrder == 0) return;
    order = static_cast<SortOrder>(sortOrder);
    int r1 = std::min(row_, rowSel_);
    int r2 = std::max(row_, rowSel_);
    int c1 = std::min(col_, colSel_);
    int c2 = std::max(col_, colSel_);
    std::vector<SortKey> keys;
    for (int c = c1; c <= c2; ++c) keys.push_back({c, order == SortOrder::UseColSort ? ColSort(c) : order});
    int col = col_;
    SortRows(r1, r2, keys);
    AfterSort.Fire(col, sortOrder);
}

// ---- Looks ----

#define QF_GRID_LOOK(Setter, Type, member)  \
    void Grid::Setter(Type value) {         \
        if (value == member) return;        \
        member = value;                     \
        NoteLayout();                       \
    }

QF_GRID_LOOK(SetWordWrap, bool, wordWrap_)
QF_GRID_LOOK(SetAllowSelection, bool, allowSelection_)
QF_GRID_LOOK(SetAllowBigSelection, bool, allowBigSelection_)
QF_GRID_LOOK(SetAllowUserResizing, UserResizing, allowUserResizing_)
QF_GRID_LOOK(SetGridLines, GridLineStyle, gridLines_)
QF_GRID_LOOK(SetGridLinesFixed, GridLineStyle, gridLinesFixed_)
QF_GRID_LOOK(SetGridColor, Colour, gridColor_)
QF_GRID_LOOK(SetGridColorFixed, Colour, gridColorFixed_)
QF_GRID_LOOK(SetBackColorFixed, Colour, backColorFixed_)
QF_GRID_LOOK(SetBackColorFrozen, Colour, backColorFrozen_)
QF_GRID_LOOK(SetForeColorFixed, Colour, foreColorFixed_)
QF_GRID_LOOK(SetBackColorSel, Colour, backColorSel_)
QF_GRID_LOOK(SetForeColorSel, Colour, foreColorSel_)
QF_GRID_LOOK(SetBackColorBkg, Colour, backColorBkg_)
QF_GRID_LOOK(SetBackColorAlternate, Colour, backColorAlternate_)
QF_GRID_LOOK(SetSheetBorder, Colour, sheetBorder_)
QF_GRID_LOOK(SetWallPaperAlignment, int, wallPaperAlignment_)
QF_GRID_LOOK(SetFocusRect, FocusRectStyle, focusRect_)
QF_GRID_LOOK(SetHighLight, HighLightMode, highLight_)
QF_GRID_LOOK(SetScrollBars, ScrollBarsKind, scrollBars_)
QF_GRID_LOOK(SetScrollTrack, bool, scrollTrack_)
QF_GRID_LOOK(SetExtendLastCol, bool, extendLastCol_)
QF_GRID_LOOK(SetOutlineBar, OutlineBarStyle, outlineBar_)
#undef QF_GRID_LOOK

void Grid::SetWallPaper(Picture picture) {
    if (picture == wallPaper_) return;
    wallPaper_ = std::move(picture);
    NoteLayout();
}

void Grid::SetGridLineWidth(int pixels) {
    if (pixels < 0) throw base::Failure(Name() + ": negative grid line width");
    if (pixels == gridLineWidth_) return;
    gridLineWidth_ = pixels;
    NoteLayout();
}

void Grid::SetSelectionMode(SelectionMode mode) {
    if (mode == selectionMode_) return;
    selectionMode_ = mode;
    if (mode == SelectionMode::ListBox) {
        for (auto& r : impl_->rows) r.selected = false;
        if (row_ >= 0)
            for (int r = std::min(row_, rowSel_); r <= std::max(row_, rowSel_); ++r) impl_->rows[static_cast<std::size_t>(r)].selected = true;
    }
    NoteCurrent();
}

void Grid::SetEditable(GridEditable editable) {
    if (editable == editable_) return;
    editable_ = editable;
    if (editable == GridEditable::None && editing_) UserCancelEdit();
}

void Grid::SetComboList(std::string list) { comboList_ = std::move(list); }

const std::string& Grid::ComboListFor(int row, int col) const {
    const std::string& own = CellComboList(row, col);
    if (!own.empty()) return own;
    if (!comboList_.empty()) return comboList_;
    return ColComboList(col);
}

std::vector<std::string> Grid::ComboItems(std::string_view list) {
    std::vector<std::string> items;
    if (list.empty() || ComboIsEllipsis(list)) return items;
    if (list.front() == '|') list.remove_prefix(1);
    std::size_t from = 0;
    while (from <= list.size()) {
        std::size_t cut = list.find('|', from);
        std::string_view item = list.substr(from, cut == std::string_view::npos ? std::string_view::npos : cut - from);
        // "#data;text" items carry a value before the text shown.
        if (!item.empty() && item.front() == '#') {
            std::size_t semicolon = item.find(';');
            if (semicolon != std::string_view::npos) item.remove_prefix(semicolon + 1);
        }
        items.emplace_back(item);
        if (cut == std::string_view::npos) break;
        from = cut + 1;
    }
    return items;
}

}  // namespace ui

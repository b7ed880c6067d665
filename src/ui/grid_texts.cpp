// The cells' texts: reading and writing them one by one, by row, by column and through the clip,
// and finding a row by its text.
#include <algorithm>
#include <functional>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "ui/generic_order.h"
#include "ui/grid_impl.h"

namespace ui {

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

// The first and last of a row's count texts that are not empty (-1 for none); without whole the
// search ends at the first.
template <typename Texts>
std::pair<int, int> FilledSpan(const Texts& texts, int count, bool whole) {
    int first = -1, last = -1;
    for (int col = 0; col < count && (whole || first < 0); ++col) {
        if (texts[static_cast<std::size_t>(col)].empty()) continue;
        if (first < 0) first = col;
        last = col;
    }
    return {first, last};
}

}  // namespace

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
    if (cells.empty()) {
        // A row without texts (a reader's fresh row): each text is made in its place once, with
        // no empty string made first and compared and overwritten, and the empty cells after the
        // last text are not stored at all: a file's row often fills only its first columns, and
        // a sheet of half a million cells is then a fraction of the memory to write and to free.
        const auto [first, last] = FilledSpan(texts, count, true);
        if (first < 0) return;
        cells.assign(texts, texts + last + 1);
        Impl::NoteFreshRowTexts(*this, row, first, last, texts);
        return;
    }
    // A row shorter than the texts grows before any is read, keeping copies of the texts when
    // one is a view of its own cells, which growing it moves.
    std::vector<std::string> copies;
    int first = -1, last = -1;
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
    // Inside a batch where nothing listens to CellChanged only whether any text comes is looked
    // for, not which cells change: the batch hears of the row at its end, as of every change
    // inside it, and the texts past the first are not read (a converter hands over 25,000
    // finished rows so, the cells of each far from the last in memory).
    const bool heard = redraw_ || CellChanged.Connected();
    const auto [first, last] = FilledSpan(texts, count, heard);
    if (first < 0) {
        texts.clear();
        return;
    }
    cells = std::move(texts);
    texts.clear();
    cells.resize(static_cast<std::size_t>(cols_));
    Impl::NoteFreshRowTexts(*this, row, first, last, cells);
}

void Grid::TakeRowTexts(int row, std::vector<std::string>&& texts) { SetRowTexts(row, std::move(texts)); }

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
            if (caseSensitive ? cell == wanted : base::text::CompareNoCase(cell, wanted) == 0) return r;
        } else {
            if (cell.size() < wanted.size()) continue;
            std::string head = cell.substr(0, wanted.size());
            if (caseSensitive ? head == wanted : base::text::CompareNoCase(head, wanted) == 0) return r;
        }
    }
    return -1;
}

}  // namespace ui

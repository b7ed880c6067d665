// Rows added, removed and moved, and the row count, with the texts of rows dropped kept for the
// rows added next.
#include <algorithm>

#include "base/failure.h"
#include "ui/grid_impl.h"

namespace ui {

// Beside the insertion and removal, which ask for it several times a row: a call to another file
// each time added 8 % to a sheet grown row by row (grid_bench).
int Grid::Rows() const { return static_cast<int>(impl_->rows.size()); }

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
        WriteCellText(text, cols_, col, part);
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

}  // namespace ui

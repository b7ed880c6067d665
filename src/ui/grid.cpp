// The grid control itself: construction, the range checks and the notices to the binding, and
// the looks. The storage is in grid_impl.cpp; texts in grid_texts.cpp; row and column settings in
// grid_settings.cpp; outlines in grid_outline.cpp; cell formats and clearing in grid_formats.cpp;
// rows added, removed and moved in grid_rows.cpp; sorting in grid_sort.cpp; current cell, editing
// and user actions in grid_actions.cpp; geometry and merging in grid_layout.cpp.
#include "ui/grid.h"


#include <algorithm>

#include "base/failure.h"
#include "ui/grid_impl.h"

namespace ui {

// ---- CellRange ----

CellRange CellRange::Normalized() const {
    return CellRange(std::min(row1, row2), std::min(col1, col2), std::max(row1, row2), std::max(col1, col2));
}

bool CellRange::Contains(int row, int col) const {
    CellRange n = Normalized();
    return row >= n.row1 && row <= n.row2 && col >= n.col1 && col <= n.col2;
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

void ThrowUnknownAlignment(const std::string& grid, Alignment alignment) {
    throw base::Failure(grid + ": alignment " + std::to_string(static_cast<int>(alignment)));
}

void Grid::CheckRow(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= impl_->rows.size()) [[unlikely]]
        ThrowOutside(Name(), "row", row, static_cast<int>(impl_->rows.size()));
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

// A notice while Redraw is off is held back: the one Reset that ends the batch stands for all of
// them. The editor's notice alone is sent in a batch too (NoteEdit).
GridObserver* Grid::Listener() {
    if (!redraw_) {
        dirty_ = true;
        return nullptr;
    }
    return observer_;
}

void Grid::NoteCells(const CellRange& range) {
    if (GridObserver* listener = Listener()) listener->CellsChanged(range);
}

void Grid::NoteLayout() {
    if (GridObserver* listener = Listener()) listener->LayoutChanged();
}

void Grid::NoteCurrent() {
    if (GridObserver* listener = Listener()) listener->CurrentChanged();
}

void Grid::NoteEdit() {
    // The editor opening or closing is not a paint: the binding must follow it even in a batch.
    if (observer_ != nullptr) observer_->EditStateChanged();
}

void Grid::NoteReset() {
    if (GridObserver* listener = Listener()) listener->Reset();
}

void Grid::NoteRowsInserted(int row, int count) {
    if (GridObserver* listener = Listener()) listener->RowsInserted(row, count);
}

void Grid::NoteRowsRemoved(int row, int count) {
    if (GridObserver* listener = Listener()) listener->RowsRemoved(row, count);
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

// The grid's current cell, selection, editing and the user actions, with their events in the
// order documented in ui/grid.h.
#include <algorithm>

#include "base/failure.h"
#include "base/text.h"
#include "base/utf8.h"
#include "ui/grid.h"
#include "ui/grid_impl.h"

namespace ui {


// ---- Current cell and selection ----

bool Grid::MoveCurrent(int row, int col, int rowSel, int colSel, bool listToggle) {
    // All four positions are checked before an open edit is committed or an event fires, so a bad
    // argument is met before any state has changed.
    CheckRow(row);
    CheckCol(col);
    CheckRow(rowSel);
    CheckCol(colSel);
    // An open edit has to be stored before the cell can change. If ValidateEdit refuses the text,
    // the move fails and the editor stays open.
    if (editing_ && !UserCommitEdit()) return false;
    // Read after the commit above, because its ValidateEdit and AfterEdit handlers run user code
    // that may itself move the current cell.
    int oldRow = row_, oldCol = col_, oldRowSel = rowSel_, oldColSel = colSel_;
    bool cell = row != oldRow || col != oldCol;
    // A new cell counts as a new selection too. With listToggle set, an unchanged position still
    // goes on, so that Ctrl+click on the current row can flip its flag.
    bool selection = cell || rowSel != oldRowSel || colSel != oldColSel;
    if (!selection && !listToggle) {
        // A plain click on the current row of a list-box grid still drops the other selected rows.
        if (selectionMode_ == SelectionMode::ListBox) {
            // Compares each flag with the wanted range, so SelChange fires once if some flag
            // differed and not at all if the list was already right.
            bool changed = false;
            int low = std::min(row, rowSel), high = std::max(row, rowSel);
            for (int r = 0; r < Rows(); ++r) {
                bool want = r >= low && r <= high;
                auto& flag = impl_->rows[static_cast<std::size_t>(r)].selected;
                if (flag != want) {
                    flag = want;
                    changed = true;
                }
            }
            if (changed) {
                NoteCurrent();
                SelChange.Fire();
            }
        }
        return true;
    }
    // Both Before events can refuse the move. Nothing has been written yet at that point, so
    // returning false leaves the cell and selection as they were.
    bool cancel = false;
    if (cell) {
        BeforeRowColChange.Fire(oldRow, oldCol, row, col, cancel);
        if (cancel) return false;
    }
    BeforeSelChange.Fire(oldRowSel, oldColSel, rowSel, colSel, cancel);
    if (cancel) return false;
    // Fires while row_ and col_ still hold the old cell. EnterCell below is its counterpart and
    // sees the new one.
    if (cell) LeaveCell.Fire();
    // Handlers may have changed the grid's size meanwhile.
    if (row >= Rows() || rowSel >= Rows() || col >= cols_ || colSel >= cols_) return false;
    row_ = row;
    col_ = col;
    rowSel_ = rowSel;
    colSel_ = colSel;
    if (selectionMode_ == SelectionMode::ListBox) {
        auto& rows = impl_->rows;
        // The toggle flips this one row and leaves the others alone, so a row can become current
        // and lose its selected flag in the same step.
        if (listToggle) {
            rows[static_cast<std::size_t>(row)].selected = !rows[static_cast<std::size_t>(row)].selected;
        } else {
            // The range may run upwards: row 5 with rowSel 3 selects rows 3 to 5 and clears the
            // rest.
            for (auto& r : rows) r.selected = false;
            for (int r = std::min(row, rowSel); r <= std::max(row, rowSel); ++r) rows[static_cast<std::size_t>(r)].selected = true;
        }
    }
    NoteCurrent();
    // The After events report the locals and parameters, not the members, so a handler of
    // EnterCell that moves the cell again does not alter what this move reports.
    if (cell) {
        EnterCell.Fire();
        RowColChange.Fire();
        AfterRowColChange.Fire(oldRow, oldCol, row, col);
    }
    SelChange.Fire();
    AfterSelChange.Fire(oldRowSel, oldColSel, rowSel, colSel);
    return true;
}

// Moves the current cell and shrinks the selection to it. Without a current column it takes the
// first column after the fixed ones, or the last column if all are fixed. A refused move is not
// reported to the caller.
void Grid::SetRow(int row) {
    CheckRow(row);
    int col = col_ >= 0 ? col_ : std::min(fixedCols_, cols_ - 1);
    MoveCurrent(row, col, row, col);
}

void Grid::SetCol(int col) {
    CheckCol(col);
    // As in SetRow, a missing current row falls back to the first row after the fixed ones,
    // limited to the last row.
    int row = row_ >= 0 ? row_ : std::min(fixedRows_, Rows() - 1);
    MoveCurrent(row, col, row, col);
}

// Keeps the current cell as the anchor and moves the other end of the selection. With no current
// row there is no anchor, so the call becomes a plain SetRow.
void Grid::SetRowSel(int row) {
    CheckRow(row);
    if (row_ < 0) {
        SetRow(row);
        return;
    }
    MoveCurrent(row_, col_, row, colSel_);
}

// The column counterpart of SetRowSel, with the same fallback when there is no anchor.
void Grid::SetColSel(int col) {
    CheckCol(col);
    if (col_ < 0) {
        SetCol(col);
        return;
    }
    MoveCurrent(row_, col_, rowSel_, col);
}

void Grid::Select(int row, int col, int rowSel, int colSel) {
    // -1 for an end stands for the same row or column as the start, so Select(4, 2, -1, -1)
    // selects the single cell 4, 2.
    if (rowSel == -1) rowSel = row;
    if (colSel == -1) colSel = col;
    MoveCurrent(row, col, rowSel, colSel);
}

// Puts the anchor and the selection end in order, then widens the range to what the mode selects.
// By rows, with 1 fixed column of 6, rows 2 to 4 come back with columns 1 to 5. Without a current
// cell the range is returned unwidened.
CellRange Grid::Selection() const {
    CellRange range = CellRange(row_, col_, rowSel_, colSel_).Normalized();
    if (row_ < 0 || col_ < 0) return range;
    switch (selectionMode_) {
        case SelectionMode::ByRow:
        case SelectionMode::ListBox:
            range.col1 = std::min(fixedCols_, cols_ - 1);
            range.col2 = cols_ - 1;
            break;
        case SelectionMode::ByColumn:
            range.row1 = std::min(fixedRows_, Rows() - 1);
            range.row2 = Rows() - 1;
            break;
        case SelectionMode::Free: break;
    }
    return range;
}

bool Grid::IsSelected(int row) const {
    CheckRow(row);
    // List-box rows carry their own flags and may be scattered, so the range between anchor and
    // end says nothing reliable about them.
    if (selectionMode_ == SelectionMode::ListBox) return impl_->rows[static_cast<std::size_t>(row)].selected;
    if (row_ < 0) return false;
    CellRange range = Selection();
    return row >= range.row1 && row <= range.row2;
}

// Writes the row's flag directly, without moving the current cell or asking BeforeSelChange.
// IsSelected and SelectedRows consult this flag in list-box mode and use the range otherwise.
void Grid::SetIsSelected(int row, bool selected) {
    CheckRow(row);
    auto& r = impl_->rows[static_cast<std::size_t>(row)];
    if (r.selected == selected) return;
    r.selected = selected;
    NoteCurrent();
    SelChange.Fire();
}

// The row numbers come back in ascending order in every mode, because Selection() is normalized
// and the list-box scan runs from the top.
std::vector<int> Grid::SelectedRows() const {
    std::vector<int> rows;
    if (selectionMode_ == SelectionMode::ListBox) {
        for (int r = 0; r < Rows(); ++r)
            if (impl_->rows[static_cast<std::size_t>(r)].selected) rows.push_back(r);
        return rows;
    }
    if (row_ < 0) return rows;
    CellRange range = Selection();
    for (int r = range.row1; r <= range.row2; ++r) rows.push_back(r);
    return rows;
}

// Pulls every stored position back inside the grid's present size. It writes the members directly
// instead of using MoveCurrent, so no cell or selection event fires and no handler can refuse.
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
    // With 10 columns, 1 of them fixed, position 12 becomes 9 and -1 becomes 1. If all columns are
    // fixed, the position becomes -1, meaning none. The row version above works alike.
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
    // The anchor and the selection end are either both -1 or both valid. Rows and columns are
    // settled separately, which is why other methods test row_ and col_ both.
    if (row_ < 0 || rowSel_ < 0) row_ = rowSel_ = (rows <= fixedRows_ ? -1 : std::max(row_, rowSel_));
    if (col_ < 0 || colSel_ < 0) col_ = colSel_ = (cols_ <= fixedCols_ ? -1 : std::max(col_, colSel_));
    // std::clamp requires a lower bound no greater than the upper one. The inner max ensures this
    // when MaxTopRow() falls before the first scrollable row.
    topRow_ = std::clamp(topRow_, FirstScrollableRow(), std::max(FirstScrollableRow(), MaxTopRow()));
    leftCol_ = std::clamp(leftCol_, FirstScrollableCol(), std::max(FirstScrollableCol(), MaxLeftCol()));
    // The cell being edited no longer exists, so the edit is dropped without ValidateEdit or
    // AfterEdit.
    if (editing_ && (editRow_ >= rows || editCol_ >= cols_)) {
        editing_ = false;
        editRow_ = editCol_ = -1;
        NoteEdit();
    }
    if (mouseRow_ >= rows) mouseRow_ = -1;
    if (mouseCol_ >= cols_) mouseCol_ = -1;
}

// ---- Mouse ----

void Grid::UserMouseDown(int button, int shift, double x, double y, int row, int col) {
    // Stored before the events fire, so the position under the pointer is already current when
    // their handlers run.
    mouseRow_ = row;
    mouseCol_ = col;
    bool cancel = false;
    BeforeMouseDown.Fire(button, shift, x, y, cancel);
    if (cancel) return;
    MouseDown.Fire(button, shift, x, y);
    // Each press starts afresh: dragging is set below by a press on an ordinary cell, rowDrag by
    // one on a row's fixed cell.
    impl_->dragging = false;
    impl_->rowDrag = -1;
    if (button != LeftButton || !Enabled()) return;
    // Catches a press outside the cells, and also a grid that the handlers above have just made
    // smaller.
    if (row < 0 || col < 0 || row >= Rows() || col >= cols_) return;
    if (!IsFixedCell(row, col)) {
        // The order of the cases matters. With selection disallowed, Shift and Ctrl are ignored.
        // Otherwise Shift extends from the current cell and wins over Ctrl, which toggles a row in
        // list-box mode.
        if (!allowSelection_)
            MoveCurrent(row, col, row, col);
        else if ((shift & ShiftMask) != 0 && row_ >= 0 && col_ >= 0)
            MoveCurrent(row_, col_, row, col);
        else if (selectionMode_ == SelectionMode::ListBox && (shift & CtrlMask) != 0)
            MoveCurrent(row, col, row, col, true);
        else
            MoveCurrent(row, col, row, col);
        // From here on UserMouseMove stretches the selection from the current cell until the
        // button is released.
        impl_->dragging = true;
        return;
    }
    if (rowMoveByDrag_ && col < fixedCols_ && row >= fixedRows_) {
        // The row is just remembered here. UserMouseUp carries out the move when the release falls
        // on another row.
        impl_->rowDrag = row;
        if (selectionMode_ == SelectionMode::ListBox && impl_->rows[static_cast<std::size_t>(row)].selected) {
            // The press that starts a block drag keeps the block selected.
            std::vector<bool> selected;
            // MoveCurrent clears all flags but the pressed row's, so they are copied first and put
            // back afterwards. With rows 2 to 4 selected, a press on row 3 leaves all three
            // selected. The sizes are compared because handlers may have added or removed rows.
            for (const auto& r : impl_->rows) selected.push_back(r.selected);
            if (cols_ > fixedCols_ && MoveCurrent(row, fixedCols_, row, cols_ - 1) && selected.size() == impl_->rows.size()) {
                for (std::size_t r = 0; r < selected.size(); ++r) impl_->rows[r].selected = selected[r];
                NoteCurrent();
            }
            return;
        }
    }
    // A press on a column's fixed cell selects that whole column, and one on a row's fixed cell
    // that whole row. The corner where both are fixed matches neither case.
    if (!allowBigSelection_ || !allowSelection_) return;
    if (row < fixedRows_ && col >= fixedCols_ && Rows() > fixedRows_)
        MoveCurrent(fixedRows_, col, Rows() - 1, col);
    else if (col < fixedCols_ && row >= fixedRows_ && cols_ > fixedCols_)
        MoveCurrent(row, fixedCols_, row, cols_ - 1);
}

void Grid::UserMouseMove(int button, int shift, double x, double y, int row, int col) {
    mouseRow_ = row;
    mouseCol_ = col;
    MouseMove.Fire(button, shift, x, y);
    // Here button is a mask of the buttons held down, so it is tested with &, whereas
    // UserMouseDown and UserMouseUp compare it with a single button.
    if (!impl_->dragging || (button & LeftButton) == 0 || !allowSelection_) return;
    // Over fixed cells or outside the grid the selection keeps its last extent.
    if (row < fixedRows_ || col < fixedCols_ || row >= Rows() || col >= cols_ || row_ < 0 || col_ < 0) return;
    MoveCurrent(row_, col_, row, col);
}

void Grid::UserMouseUp(int button, int shift, double x, double y, int row, int col) {
    mouseRow_ = row;
    mouseCol_ = col;
    impl_->dragging = false;
    // Taken and cleared before any event fires, so a handler that starts another mouse action
    // finds no old drag.
    const int dragged = impl_->rowDrag;
    impl_->rowDrag = -1;
    // A row dragged by its fixed cell onto another row moves there; that is no click.
    const bool moved = button == LeftButton && dragged >= 0 && dragged < Rows() && row >= fixedRows_ &&
                       row < Rows() && row != dragged;
    // The row has already moved when MouseUp fires. Pressing on row 5's fixed cell and releasing
    // on row 2 calls UserMoveRow(5, 2), and Click is left out.
    if (moved) UserMoveRow(dragged, row);
    MouseUp.Fire(button, shift, x, y);
    if (button == LeftButton && !moved) Click.Fire();
}

// Plays a full click at the middle of the cell through the same path as a real one, so all events,
// refusals and selection rules apply.
void Grid::UserClickCell(int row, int col, int button, int shift) {
    Rect rect = CellRect(row, col);
    double x = rect.left + rect.width / 2.0;
    double y = rect.top + rect.height / 2.0;
    UserMouseDown(button, shift, x, y, row, col);
    UserMouseUp(button, shift, x, y, row, col);
}

void Grid::UserDblClickCell(int row, int col) {
    // The rectangle is taken before the click, whose handlers could change the layout. The events
    // then run MouseDown, MouseUp, Click, DblClick and a second MouseUp.
    Rect rect = CellRect(row, col);
    double x = rect.left + rect.width / 2.0;
    double y = rect.top + rect.height / 2.0;
    UserClickCell(row, col);
    UserDblClickAfterClick(row, col);
    UserMouseUpAfterDblClick(LeftButton, 0, x, y, row, col);
}

void Grid::UserDblClickAfterClick(int row, int col) {
    DblClick.Fire();
    // The edit opens when the double-clicked cell really is the current one. If a handler refused
    // the move, another cell is current and must not be opened instead.
    if (editable_ == GridEditable::KeyboardMouse && !editing_ && row_ == row && col_ == col && row < Rows() && col < cols_ &&
        !IsFixedCell(row, col))
        UserStartEdit();
}

// The second release of a double click fires MouseUp without a further Click and moves no row.
void Grid::UserMouseUpAfterDblClick(int button, int shift, double x, double y, int row, int col) {
    mouseRow_ = row;
    mouseCol_ = col;
    impl_->dragging = false;
    MouseUp.Fire(button, shift, x, y);
}

// ---- Keys ----

bool Grid::Navigate(int keyCode, int shift) {
    // The result tells whether the key was used, not whether the cell moved. DefaultKeyDown clears
    // the key code on true.
    if (row_ < 0 || col_ < 0) return false;
    bool extend = (shift & ShiftMask) != 0 && allowSelection_;
    bool ctrl = (shift & CtrlMask) != 0;
    // Extending steps from the moving end of the selection: with anchor 3 and end 5, Shift+Down
    // gives end 6 and keeps anchor 3.
    int r = extend ? rowSel_ : row_;
    int c = extend ? colSel_ : col_;
    // Steps to the next row with a height above zero, passing over hidden rows and stopping short
    // of the fixed ones. When none is left it returns the starting row, so a key at the edge stays
    // put.
    auto nextRow = [this](int from, int step) {
        for (int k = from + step; k >= fixedRows_ && k < Rows(); k += step)
            if (ShownRowHeight(k) > 0) return k;
        return from;
    };
    auto nextCol = [this](int from, int step) {
        for (int k = from + step; k >= fixedCols_ && k < cols_; k += step)
            if (ShownColWidth(k) > 0) return k;
        return from;
    };
    // The outermost row or column is tried first. If it is hidden, the search goes inwards from
    // there.
    auto firstRow = [&] { return ShownRowHeight(fixedRows_) > 0 ? fixedRows_ : nextRow(fixedRows_, 1); };
    auto lastRow = [&] { return ShownRowHeight(Rows() - 1) > 0 ? Rows() - 1 : nextRow(Rows() - 1, -1); };
    auto firstCol = [&] { return ShownColWidth(fixedCols_) > 0 ? fixedCols_ : nextCol(fixedCols_, 1); };
    auto lastCol = [&] { return ShownColWidth(cols_ - 1) > 0 ? cols_ - 1 : nextCol(cols_ - 1, -1); };
    // With topRow_ 10 and BottomRow() 19 a page is 9 steps, so one row stays in view as overlap.
    // The minimum of 1 keeps paging working when a single row fits.
    int page = std::max(1, BottomRow() - topRow_);
    switch (keyCode) {
        case key::Up: r = nextRow(r, -1); break;
        case key::Down: r = nextRow(r, 1); break;
        case key::Left: c = nextCol(c, -1); break;
        case key::Right: c = nextCol(c, 1); break;
        case key::PageUp:
            for (int i = 0; i < page; ++i) r = nextRow(r, -1);
            break;
        case key::PageDown:
            for (int i = 0; i < page; ++i) r = nextRow(r, 1);
            break;
        case key::Home:
            if (ctrl) r = firstRow();
            c = firstCol();
            break;
        case key::End:
            if (ctrl) r = lastRow();
            c = lastCol();
            break;
        case key::Tab:
            // Tab is reported as unused when it does not walk the cells, so the caller leaves the
            // key code untouched.
            if (!tabCells_) return false;
            c = nextCol(c, (shift & ShiftMask) != 0 ? -1 : 1);
            // Shift means backwards for Tab, so it must not extend the selection as well.
            extend = false;
            break;
        default: return false;
    }
    if (r < fixedRows_ || c < fixedCols_ || r >= Rows() || c >= cols_) return true;
    bool moved = extend ? MoveCurrent(row_, col_, r, c) : MoveCurrent(r, c, r, c);
    // Scrolls to the target after a successful move. A refused move still counts as a used key but
    // leaves the view where it is.
    if (moved) ShowCell(r, c);
    return true;
}

void Grid::DefaultKeyDown(int& keyCode, int shift) {
    if (editing_) return;
    if (Navigate(keyCode, shift)) {
        keyCode = 0;
        return;
    }
    if ((keyCode == key::F2 || keyCode == key::Return) && shift == 0 && editable_ != GridEditable::None) {
        // Read before the key code is cleared, as the caret depends on which key it was: F2 puts
        // it after the text, Return selects the whole text.
        const bool caretAtEnd = keyCode == key::F2;
        keyCode = 0;
        BeginEdit(std::nullopt, false, caretAtEnd ? EditCaret::AtEnd : EditCaret::SelectAll);
    }
}

void Grid::DefaultKeyPress(int& character) {
    if (editing_ || row_ < 0 || col_ < 0) return;
    // On a cell with a check mark Space toggles the mark, so this test has to come before the ones
    // that open an editor.
    if (character == ' ' && editable_ != GridEditable::None && CellChecked(row_, col_) != CellCheck::None) {
        character = 0;
        UserToggleCheck(row_, col_);
        return;
    }
    // Control characters, those below 32 and 127, do not start an edit.
    if (editable_ == GridEditable::None || character < 32 || character == 127) return;
    if (character == ' ') {
        // Space edits the text the cell holds, as F2 does; it never replaces it with a blank.
        character = 0;
        BeginEdit(std::nullopt, false, EditCaret::AtEnd);
        return;
    }
    std::string typed;
    // The character is a code point and the cell text is UTF-8, so 233 is appended as the two
    // bytes C3 A9.
    base::utf8::AppendCodePoint(typed, static_cast<char32_t>(character));
    character = 0;
    UserStartEdit(typed);
}

void Grid::FocusLeaving() { UserLostFocus(); }

// Commits as a move to another cell would. If ValidateEdit refuses, the editor stays open although
// the focus goes.
void Grid::UserLostFocus() {
    if (editing_) UserCommitEdit();
}

// ---- Editing ----

bool Grid::BeginEdit(std::optional<std::string> typed, bool byCode, EditCaret caret) {
    if (editing_ || row_ < 0 || col_ < 0) return false;
    // Edits started by code skip the editable and enabled tests. Fixed cells are refused either
    // way.
    if (!byCode && (editable_ == GridEditable::None || !Enabled())) return false;
    if (IsFixedCell(row_, col_)) return false;
    // Copied because the handlers may move the current cell, while the edit belongs to the cell
    // they were asked about.
    int row = row_, col = col_;
    bool cancel = false;
    BeforeEdit.Fire(row, col, cancel);
    if (cancel) return false;
    StartEdit.Fire(row, col, cancel);
    // Tested again after the events: a handler may have opened an editor itself or removed the row
    // or column.
    if (cancel || editing_ || row >= Rows() || col >= cols_) return false;
    editing_ = true;
    editRow_ = row;
    editCol_ = col;
    if (typed) {
        editText_ = std::move(*typed);
        // Typed text replaces the cell's content and is cut to the maximum length, where 0 means
        // no limit.
        if (editMaxLength_ > 0 && base::text::Len(editText_) > editMaxLength_) editText_ = base::text::Left(editText_, editMaxLength_);
        editSelStart_ = base::text::Len(editText_);
        editSelLength_ = 0;
    } else {
        editText_ = TextMatrix(row, col);
        const int length = base::text::Len(editText_);
        // For a text of length 5, AtEnd gives start 5 and length 0. Otherwise start 0 and length 5
        // select it all, so that typing replaces it.
        editSelStart_ = caret == EditCaret::AtEnd ? length : 0;
        editSelLength_ = caret == EditCaret::AtEnd ? 0 : length;
    }
    NoteEdit();
    return true;
}

bool Grid::UserStartEdit(std::optional<std::string> typed) { return BeginEdit(std::move(typed), false); }

bool Grid::EditCell() { return BeginEdit(std::nullopt, true); }

// Returns true when no editor is left open by this call. False means that ValidateEdit refused the
// text.
bool Grid::EndEdit(bool cancel) {
    if (!editing_) return true;
    if (cancel) {
        UserCancelEdit();
        return true;
    }
    return UserCommitEdit();
}

// Text set by code fires no ChangeEdit and is not cut to editMaxLength_, unlike text that comes
// through UserChangeEdit.
void Grid::SetEditText(std::string text) {
    if (!editing_) return;
    editText_ = std::move(text);
    editSelStart_ = base::text::Len(editText_);
    editSelLength_ = 0;
    NoteEdit();
}

void Grid::SetEditSelection(int start, int length) {
    if (!editing_) return;
    int len = base::text::Len(editText_);
    // The start is limited first, because the room for the length depends on it: in a text of
    // length 5, start 3 and length 9 become 3 and 2.
    editSelStart_ = std::clamp(start, 0, len);
    editSelLength_ = std::clamp(length, 0, len - editSelStart_);
    NoteEdit();
}

void Grid::ToggleEditInputMethod() {
    editInputMethod_ = !editInputMethod_;
    NoteEdit();
}

void Grid::UserChangeEdit(std::string text) {
    if (!editing_) return;
    // The editor shows more than was accepted, so NoteEdit is needed to bring the shortened text
    // back to it. With a limit of 4, "abcde" becomes "abcd".
    if (editMaxLength_ > 0 && base::text::Len(text) > editMaxLength_) {
        text = base::text::Left(text, editMaxLength_);
        editText_ = std::move(text);
        NoteEdit();
    } else {
        if (text == editText_) return;
        editText_ = std::move(text);
    }
    ChangeEdit.Fire();
}

void Grid::UserKeyDownEdit(int& keyCode, int shift) {
    if (!editing_) return;
    KeyDownEdit.Fire(editRow_, editCol_, keyCode, shift);
    // A handler can claim the key by setting it to 0, or may have closed the editor. In both cases
    // the default action is skipped.
    if (keyCode == 0 || !editing_) return;
    if (keyCode == key::Return && shift == 0) {
        keyCode = 0;
        UserCommitEdit();
    } else if (keyCode == key::Escape) {
        keyCode = 0;
        UserCancelEdit();
    } else if ((keyCode == key::Up || keyCode == key::Down) && shift == 0) {
        // Up and Down store the text and then move a row. The key is saved because keyCode is
        // cleared first, and a refused commit keeps the cell where it is.
        int pressed = keyCode;
        keyCode = 0;
        if (UserCommitEdit()) Navigate(pressed, 0);
    }
}

void Grid::UserKeyPressEdit(int& character) {
    if (!editing_) return;
    KeyPressEdit.Fire(editRow_, editCol_, character);
}

void Grid::UserKeyUpEdit(int& keyCode, int shift) {
    if (!editing_) return;
    KeyUpEdit.Fire(editRow_, editCol_, keyCode, shift);
}

bool Grid::UserCommitEdit() {
    if (!editing_) return true;
    bool cancel = false;
    ValidateEdit.Fire(editRow_, editCol_, cancel);
    if (cancel) return false;
    if (!editing_) return true;  // a handler closed the editor itself
    int row = editRow_, col = editCol_;
    // The edit is closed completely before the cell is written. SetTextMatrix and AfterEdit may
    // lead to handlers that move the cell, and MoveCurrent would otherwise try to commit the same
    // edit again.
    std::string text = std::move(editText_);
    editing_ = false;
    editRow_ = editCol_ = -1;
    editText_.clear();
    NoteEdit();
    // If the cell has gone meanwhile, the text is dropped without AfterEdit, and the commit still
    // counts as done.
    if (row < Rows() && col < cols_) {
        SetTextMatrix(row, col, text);
        AfterEdit.Fire(row, col);
    }
    return true;
}

// Discards the text without asking ValidateEdit or firing AfterEdit. The cell keeps its old
// content.
void Grid::UserCancelEdit() {
    if (!editing_) return;
    editing_ = false;
    editRow_ = editCol_ = -1;
    editText_.clear();
    NoteEdit();
}

void Grid::UserCellButtonClick() {
    // The position is read before UserCancelEdit, which resets editRow_ and editCol_ to -1.
    int row = editing_ ? editRow_ : row_;
    int col = editing_ ? editCol_ : col_;
    if (row < 0 || col < 0) return;
    // The handler writes the cell itself; an open editor would write its stale text over it.
    UserCancelEdit();
    CellButtonClick.Fire(row, col);
}

void Grid::UserComboDropDown() { ComboDropDown.Fire(); }

void Grid::UserChooseComboItem(int index) {
    if (!editing_) return;
    std::vector<std::string> items = ComboItems(ComboListFor(editRow_, editCol_));
    if (index < 0 || index >= static_cast<int>(items.size()))
        throw base::Failure(Name() + ": list item " + std::to_string(index) + " outside the list");
    std::string text = items[static_cast<std::size_t>(index)];
    // Choosing the item already shown fires no ChangeEdit but still closes the list below.
    if (text != editText_) {
        editText_ = std::move(text);
        ChangeEdit.Fire();
    }
    if (!editing_) return;
    // A choice commits the edit by default. A handler of ComboCloseUp that clears finish keeps the
    // editor open.
    bool finish = true;
    ComboCloseUp.Fire(editRow_, editCol_, finish);
    if (finish) UserCommitEdit();
}

void Grid::UserToggleCheck(int row, int col) {
    CheckRow(row);
    CheckCol(col);
    if (editable_ == GridEditable::None || !Enabled()) return;
    CellCheck current = CellChecked(row, col);
    // A cell without a check mark is left alone before any event fires.
    if (current == CellCheck::None) return;
    bool cancel = false;
    BeforeEdit.Fire(row, col, cancel);
    if (cancel) return;
    CellCheck next = current;
    // Two-state marks flip. Three-state marks go round from checked to unchecked to grayed and
    // back to checked.
    switch (current) {
        case CellCheck::Checked: next = CellCheck::Unchecked; break;
        case CellCheck::Unchecked: next = CellCheck::Checked; break;
        case CellCheck::TriChecked: next = CellCheck::TriUnchecked; break;
        case CellCheck::TriUnchecked: next = CellCheck::TriGrayed; break;
        case CellCheck::TriGrayed: next = CellCheck::TriChecked; break;
        case CellCheck::None: break;
    }
    SetCellChecked(CellRange(row, col), next);
    AfterEdit.Fire(row, col);
}

// ---- Other user actions ----

void Grid::UserScrolled(int topRow, int leftCol) { ScrollTo(topRow, leftCol, true); }

void Grid::UserResizedColumn(int col, Twips width) {
    CheckCol(col);
    bool cancel = false;
    BeforeUserResize.Fire(-1, col, cancel);
    // The user's drag may already show another width, so a refusal asks for the layout again to
    // return to the stored one.
    if (cancel) {
        NoteLayout();
        return;
    }
    // A border dragged past the column's start can give a negative width, which is stored as 0.
    SetColWidth(col, std::max(0, width));
    AfterUserResize.Fire(-1, col);
}

void Grid::UserResizedRow(int row, Twips height) {
    CheckRow(row);
    bool cancel = false;
    // -1 as the column marks this as a row resize. UserResizedColumn passes -1 as the row instead.
    BeforeUserResize.Fire(row, -1, cancel);
    if (cancel) {
        NoteLayout();
        return;
    }
    SetRowHeight(row, std::max(0, height));
    AfterUserResize.Fire(row, -1);
}

void Grid::UserMoveRow(int row, int position) {
    CheckRow(row);
    CheckRow(position);
    int target = position;
    // The handler may change target. Setting it to the row's own position calls the move off, and
    // any other value is checked again before use.
    BeforeMoveRow.Fire(row, target);
    if (target == row) return;
    CheckRow(target);
    MoveRow(row, target);
    AfterMoveRow.Fire(row, target);
}

void Grid::UserCollapse(int row, bool collapsed) { SetIsCollapsed(row, collapsed); }

}  // namespace ui

// The user's keys, mouse and wheel on a grid's view, and the user's resizing of its rows and
// columns by their edges: each reported to the grid model, which decides what it does.
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/qt/binding.h"
#include "platform/qt/bindings_internal.h"
#include "platform/qt/grid_binding.h"
#include "platform/qt/grid_delegate.h"
#include "platform/qt/qt_convert.h"
#include "ui/grid.h"
#include "ui/menu.h"

namespace qtui {

// Turns Qt's key, mouse and wheel events into User... calls on the grid model; keys meant for an
// open editor go to EditorKey. A left press is offered to edge resizing, then to the outline
// button, and only then reported as a mouse-down. While resizing_ names a column or a row, moves
// and the release belong to the resize, and FinishResize tells the model the size. pressedCell_
// and afterDoubleClick_ link a press, a double-click and the release after it. The key and press
// code tests an alive token after calls whose handlers may destroy the binding.
bool GridBinding::KeyPressed(QKeyEvent& event, QWidget& receiver) {
    if (editor_ != nullptr && editor_->isAncestorOf(&receiver)) return EditorKey(event);
    if (editor_ != nullptr && &receiver == editor_) return EditorKey(event);
    // Returning false leaves Tab to Qt, which moves the focus to another control, unless the grid
    // uses it to move between cells.
    if ((event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) && !grid_.TabBehaviorCells()) return false;
    int code = VbKeyCode(event.key(), event.modifiers());
    const int shift = ShiftOf(event);
    int character = VbCharacter(event);
    const std::weak_ptr<char> alive = AliveToken();
    // A key without modifiers can be a shortcut here, since no text is being edited. The modifier
    // keys pressed alone are not looked up.
    if (code != 0 && code != ui::key::Shift && code != ui::key::Control && code != ui::key::Menu) {
        if (ui::MenuItem* item = ui::FindShortcut(grid_.OwnerForm(), ui::Shortcut{code, shift})) {
            Guarded([&] { item->UserClicked(); });
            return true;
        }
    }
    bool goOn = true;
    if (code != 0) Guarded([&] { goOn = grid_.UserKeyDown(code, shift); });
    if (!goOn || alive.expired()) return true;
    // When the key-down has opened an edit, the character is not reported as a key-press of the
    // grid too.
    if (character != 0 && !grid_.Editing()) Guarded([&] { grid_.UserKeyPress(character); });
    return true;
}

bool GridBinding::KeyReleased(QKeyEvent& event, QWidget& receiver) {
    int code = VbKeyCode(event.key(), event.modifiers());
    if (code == 0) return false;
    if (editor_ != nullptr && (editor_ == &receiver || editor_->isAncestorOf(&receiver))) {
        Guarded([&] { grid_.UserKeyUpEdit(code, ShiftOf(event)); });
        // The model has heard of the release, and the editor's widget still gets it.
        return false;
    }
    Guarded([&] { grid_.UserKeyUp(code, ShiftOf(event)); });
    return true;
}

bool GridBinding::Mouse(QMouseEvent& event, QWidget& receiver) {
    GridPane* pane = PaneOfViewport(&receiver);
    if (pane == nullptr) return false;
    const QPoint at = pane->viewport()->mapFromGlobal(event.globalPosition().toPoint());
    const QPointF twips = TwipsPoint(event);
    // rowAt and columnAt give -1 where no row or column lies, and the model is told -1 as it is.
    int row = pane->rowAt(at.y());
    int col = pane->columnAt(at.x());
    const int shift = ShiftOf(event);
    const std::weak_ptr<char> alive = AliveToken();
    switch (event.type()) {
        case QEvent::MouseButtonPress: {
            // A new press forgets an earlier double-click, so its own release counts as a plain
            // one.
            afterDoubleClick_ = false;
            pressedCell_ = {row, col};
            // A press on an edge ends here: the model hears of no mouse-down and the focus stays
            // where it is.
            if (event.button() == Qt::LeftButton && StartResize(*pane, at)) return true;
            // An editor that holds the focus keeps it; otherwise the grid takes it. The change of
            // focus may run handlers, hence the test that follows.
            if (!widget_->hasFocus() && (editor_ == nullptr || !editor_->isAncestorOf(QApplication::focusWidget()))) {
                widget_->setFocus(Qt::MouseFocusReason);
            }
            if (alive.expired()) return true;
            // The outline button folds or unfolds its node; the press goes no further.
            if (event.button() == Qt::LeftButton && GridDelegate::DrawsOutlineButton(grid_, row, col)) {
                const QRect cell = pane->visualRect(model_->index(row, col));
                // The button's 9 pixels are widened by 2 on each side to be easier to hit. With
                // the cell's left at 0 and level 1, it is drawn from x 13 to 21 and answers from
                // 11 to 23.
                if (GridDelegate::OutlineRect(cell, grid_.RowOutlineLevel(row)).adjusted(-2, -2, 2, 2).contains(at)) {
                    Guarded([&] { grid_.SetIsCollapsed(row, !grid_.IsCollapsed(row)); });
                    return true;
                }
            }
            Guarded([&] { grid_.UserMouseDown(VbButton(event.button()), shift, twips.x(), twips.y(), row, col); });
            if (alive.expired()) return true;
            // The bounds are tested after the mouse-down, whose handler may have removed rows or
            // columns.
            if (event.button() == Qt::LeftButton && row >= 0 && col >= 0 && row < grid_.Rows() && col < grid_.Cols() &&
                grid_.CellChecked(row, col) != ui::CellCheck::None && grid_.Editable() != ui::GridEditable::None) {
                const QRect cell = pane->visualRect(model_->index(row, col));
                if (GridDelegate::CheckRect(cell).adjusted(-2, -2, 2, 2).contains(at)) {
                    Guarded([&] { grid_.UserToggleCheck(row, col); });
                }
            }
            return true;
        }
        case QEvent::MouseMove:
            if (resizing_.col >= 0 || resizing_.row >= 0) {
                DragResize(*pane, at);
                return true;
            }
            UpdateResizeCursor(*pane, at);
            Guarded([&] { grid_.UserMouseMove(VbButtons(event.buttons()), shift, twips.x(), twips.y(), row, col); });
            return true;
        case QEvent::MouseButtonRelease:
            if (resizing_.col >= 0 || resizing_.row >= 0) {
                FinishResize();
                return true;
            }
            // The release that ends a double-click has a call of its own, so that the model can
            // tell it from the end of a plain click.
            if (afterDoubleClick_) {
                afterDoubleClick_ = false;
                Guarded([&] { grid_.UserMouseUpAfterDblClick(VbButton(event.button()), shift, twips.x(), twips.y(), row, col); });
                return true;
            }
            Guarded([&] { grid_.UserMouseUp(VbButton(event.button()), shift, twips.x(), twips.y(), row, col); });
            return true;
        case QEvent::MouseButtonDblClick:
            if (event.button() != Qt::LeftButton) return true;
            afterDoubleClick_ = true;
            // The press and release before it were the click. (A double-click that came without
            // its first click on the same cell gets the click first.)
            Guarded([&] {
                if (pressedCell_ != std::pair{row, col}) grid_.UserClickCell(row, col, ui::LeftButton, shift);
                pressedCell_ = {-1, -1};
                if (alive.expired()) return;
                grid_.UserDblClickAfterClick(row, col);
            });
            return true;
        default: return true;
    }
}

void GridBinding::Wheel(int delta) {
    // A wheel notch is 120 and moves three rows: 240 gives 6 steps, while a delta below 120 gives
    // 0 and scrolls nothing.
    const int steps = delta / 120 * 3;
    if (steps == 0) return;
    // Whole shown rows, as the legacy grid scrolls.
    int top = grid_.TopRow();
    int remaining = std::abs(steps);
    const int direction = steps > 0 ? -1 : 1;
    while (remaining > 0) {
        const int next = top + direction;
        if (next < FirstRow() || next >= grid_.Rows()) break;
        top = next;
        // Rows without height are passed but not counted: from top row 5 with row 6 hidden, one
        // notch down stops at row 9, not 8.
        if (RowPx(top) > 0) --remaining;
    }
    // The scroll bar's maximum bounds the new top row, so the wheel goes no farther down than the
    // bar does.
    top = std::min(top, vbar_->maximum());
    if (top != grid_.TopRow()) Guarded([&] { grid_.UserScrolled(top, grid_.LeftCol()); });
    RefreshScroll();
}

bool GridBinding::ResizeColumns() const {
    const ui::UserResizing r = grid_.AllowUserResizing();
    return r == ui::UserResizing::Columns || r == ui::UserResizing::Both || r == ui::UserResizing::ColumnsUniform ||
           r == ui::UserResizing::BothUniform;
}

bool GridBinding::ResizeRows() const {
    const ui::UserResizing r = grid_.AllowUserResizing();
    return r == ui::UserResizing::Rows || r == ui::UserResizing::Both || r == ui::UserResizing::RowsUniform ||
           r == ui::UserResizing::BothUniform;
}

// The column whose right edge is at x in a pane of fixed rows (-1: none).
int GridBinding::ColumnEdge(GridPane& pane, const QPoint& at) const {
    if (!ResizeColumns() || (&pane != top_ && &pane != corner_)) return -1;
    const int col = pane.columnAt(at.x());
    // A point just past an edge already lies in the next column, so the one before is tried too.
    // With column 2 ending at 160, x 158 finds it directly, and x 162 lies in column 3 but still
    // gives 2.
    for (int c : {col, col - 1}) {
        // A hidden column takes no width, so its edge would coincide with its neighbour's and
        // could be taken for it.
        if (c < 0 || c >= model_->columnCount() || pane.isColumnHidden(c)) continue;
        const int edge = pane.columnViewportPosition(c) + pane.columnWidth(c);
        if (std::abs(at.x() - edge) <= 3) return c;
    }
    return -1;
}

// The same search as ColumnEdge for the rows' bottom edges, in left_ and corner_, and within 2
// pixels instead of 3.
int GridBinding::RowEdge(GridPane& pane, const QPoint& at) const {
    if (!ResizeRows() || (&pane != left_ && &pane != corner_)) return -1;
    const int row = pane.rowAt(at.y());
    for (int r : {row, row - 1}) {
        if (r < 0 || r >= model_->rowCount() || pane.isRowHidden(r)) continue;
        const int edge = pane.rowViewportPosition(r) + pane.rowHeight(r);
        if (std::abs(at.y() - edge) <= 2) return r;
    }
    return -1;
}

void GridBinding::UpdateResizeCursor(GridPane& pane, const QPoint& at) {
    // Columns are tried before rows, as in StartResize, so that where both edges meet in corner_
    // the cursor shows what a drag will resize.
    if (ColumnEdge(pane, at) >= 0) {
        pane.viewport()->setCursor(Qt::SplitHCursor);
    } else if (RowEdge(pane, at) >= 0) {
        pane.viewport()->setCursor(Qt::SplitVCursor);
    } else {
        pane.viewport()->unsetCursor();
    }
}

bool GridBinding::StartResize(GridPane& pane, const QPoint& at) {
    const int col = ColumnEdge(pane, at);
    if (col >= 0) {
        // One of the two indexes is set and the other stays -1, which tells the drag's direction.
        // The size begins as the present width, so a press released without a move reports that
        // width.
        resizing_ = {col, -1, pane.columnViewportPosition(col), pane.columnWidth(col), &pane};
        return true;
    }
    const int row = RowEdge(pane, at);
    if (row >= 0) {
        resizing_ = {-1, row, pane.rowViewportPosition(row), pane.rowHeight(row), &pane};
        return true;
    }
    return false;
}

void GridBinding::DragResize(GridPane& pane, const QPoint& at) {
    const QPoint inOwn = resizing_.pane->viewport()->mapFrom(pane.viewport(), at);
    if (resizing_.col >= 0) {
        // The size runs from the column's left edge to the mouse, never below 0: with the start at
        // 100, x 160 gives 60 and x 90 gives 0.
        resizing_.size = std::max(0, inOwn.x() - resizing_.start);
        // All four panes follow the drag, so that fixed and scrolling cells stay in line. The
        // model is told only at the release.
        for (GridPane* p : {body_, top_, left_, corner_}) p->horizontalHeader()->resizeSection(resizing_.col, resizing_.size);
    } else {
        resizing_.size = std::max(0, inOwn.y() - resizing_.start);
        for (GridPane* p : {body_, top_, left_, corner_}) p->verticalHeader()->resizeSection(resizing_.row, resizing_.size);
    }
}

void GridBinding::FinishResize() {
    // Copied and cleared before the model is called, so that a mouse event arriving while a
    // handler runs is not taken for more of the drag.
    const Resizing done = resizing_;
    resizing_ = Resizing{};
    Guarded([&] {
        // The drag is measured in pixels and the model takes twips, converted separately for each
        // direction.
        if (done.col >= 0) grid_.UserResizedColumn(done.col, TwipsX(done.size));
        if (done.row >= 0) grid_.UserResizedRow(done.row, TwipsY(done.size));
    });
    ApplySizes();
    Arrange();
}

}  // namespace qtui

// platform/qt/grid_binding.h — the binding of a ui::Grid to its view (see grid_view.cpp): it
// follows the grid's notices (grid_view.cpp), passes the user's keys, mouse and resizing on to the
// grid model (grid_input.cpp), and opens and places the in-cell editor (grid_editor.cpp).
#pragma once

#include <QTimer>

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "platform/qt/binding.h"
#include "platform/qt/grid_merges.h"
#include "platform/qt/grid_pane.h"
#include "platform/qt/grid_row_heights.h"
#include "platform/qt/grid_table_model.h"
#include "platform/qt/grid_widgets.h"
#include "ui/grid.h"

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;
class QScrollBar;
class QToolButton;

namespace qtui {

class FormWindow;
class GridDelegate;

class GridBinding final : public ControlBinding, public ui::GridObserver {
public:
    GridBinding(FormWindow& window, ui::Grid& grid);

    ~GridBinding() override {
        if (ModelAlive() && grid_.Observer() == this) grid_.SetObserver(nullptr);
        model_->Detach();
    }

    void SyncAll() override {
        SyncCommon();
        Reset();
    }

    void Changed(ui::Property property, int item) override;

    // ---- ui::GridObserver ----
    void CellsChanged(const ui::CellRange& range) override;
    void RowsInserted(int row, int count) override;
    void RowHeightChanged(int row) override {
        if (LaidOutWhenShown()) return;
        LayOut(row, row + 1, Merges::Kept);
    }
    void RowsRemoved(int row, int count) override;
    void LayoutChanged() override {
        merges_.AnyChange();
        spansKnown_ = false;
        if (LaidOutWhenShown()) return;
        LayOutAll();
    }
    void CurrentChanged() override {
        if (LaidOutWhenShown()) return;
        RefreshScroll();
        RepaintMove();
    }
    void EditStateChanged() override { SyncEditor(); }
    // What waits for the handler's end: the merges asked for Later, the panes' layout after rows
    // came or went.
    void ApplyDeferred() override {
        if (spansLater_) {
            spansLater_ = false;
            ApplySpans();
        }
        if (itemsLaterLaidOut_) {
            itemsLaterLaidOut_ = false;
            for (GridPane* pane : {body_, top_, left_, corner_}) pane->LayOutItemsNow();
        }
    }
    void SpansLater() {
        spansLater_ = true;
        ApplyLater();
    }
    void Reset() override;

    // ---- Input ----
    bool KeyPressed(QKeyEvent& event, QWidget& receiver) override;
    bool KeyReleased(QKeyEvent& event, QWidget& receiver) override;
    bool Mouse(QMouseEvent& event, QWidget& receiver) override;

private:
    struct Resizing {
        int col = -1;
        int row = -1;
        int start = 0;  // pixel where the row or column begins in its pane's viewport
        int size = 0;
        GridPane* pane = nullptr;
    };

    // True when the grid is not on screen: its layout then waits for it to show.
    bool LaidOutWhenShown() {
        if (widget_->isVisible()) return false;
        layoutWhenShown_ = true;
        return true;
    }
    // What a change lays out again, in this order: the sizes of rows rowFrom to rowTo (and of
    // every column), the merges, the panes' places and the scroll, then (before the repaint) what
    // the caller adds, and the repaint.
    enum class Merges {
        Kept,      // the change merges nothing otherwise
        Later,     // looked for once the handler is done, however many changes it makes, before
                   // the panes paint (after their paint, setting the spans painted them again)
        LookedFor  // looked for now
    };
    void LayOut(int rowFrom, int rowTo, Merges merges, const std::function<void()>& beforeRepaint = {});
    // Every look, size, merge and place of the grid.
    void LayOutAll(const std::function<void()>& beforeRepaint = {}) {
        merges_.AnyChange();
        ApplyLooks();
        LayOut(0, std::numeric_limits<int>::max(), Merges::LookedFor, beforeRepaint);
    }
    void Shown() {
        if (!layoutWhenShown_) return;
        layoutWhenShown_ = false;
        LayOutAll();
    }

    int FirstRow() const { return std::min(grid_.Rows(), grid_.FirstScrollableRow()); }
    int FirstCol() const { return std::min(grid_.Cols(), grid_.FirstScrollableCol()); }
    bool Merging() const {
        const ui::MergeMode mode = grid_.MergeCells();
        return mode != ui::MergeMode::Never && mode != ui::MergeMode::Spill && mode != ui::MergeMode::Outline;
    }

    int RowPx(int row) const { return heights_.RowPx(row); }
    int ColPx(int col) const { return heights_.ColPx(col); }

    GridPane* PaneOfViewport(QWidget* widget) const;
    GridPane* PaneOfCell(int row, int col) const;

    // Where a cell (its merged block) is shown, in the grid widget's pixels.
    QRect CellRectPx(int row, int col) const {
        GridPane* pane = PaneOfCell(row, col);
        const QRect rect = pane->visualRect(model_->index(row, col));
        return QRect(pane->viewport()->mapTo(widget_, rect.topLeft()), rect.size());
    }

    void Repaint() {
        for (GridPane* pane : {body_, top_, left_, corner_}) pane->viewport()->update();
        UpdateCellButton();
        PlaceEditor();
        shown_ = ShownPlace::Of(grid_);
    }
    // After a move of the current cell or the selection: the rows they left and the rows they
    // reach, or everything when the sheet scrolled.
    void RepaintMove();

    void ApplyLooks();
    void ApplySizes(int rowFrom = 0, int rowTo = std::numeric_limits<int>::max());
    void ApplySpans();
    void Arrange();
    void RefreshScroll();
    void Wheel(int delta);

    // ---- Resizing by the user ----
    bool ResizeColumns() const;
    bool ResizeRows() const;
    int ColumnEdge(GridPane& pane, const QPoint& at) const;
    int RowEdge(GridPane& pane, const QPoint& at) const;
    void UpdateResizeCursor(GridPane& pane, const QPoint& at);
    bool StartResize(GridPane& pane, const QPoint& at);
    void DragResize(GridPane& pane, const QPoint& at);
    void FinishResize();

    // ---- The ellipsis button of the current cell and the in-cell editor ----
    void UpdateCellButton();
    bool EditorKey(QKeyEvent& event);
    bool EditorCharacter(QKeyEvent& event);
    void CloseEditor();
    void SyncEditor();
    void OpenEditor();
    void ApplyInputMethod();
    void PlaceEditor();

    ui::Grid& grid_;
    GridWidget* widget_;
    GridTableModel* model_;
    GridRowHeights heights_{grid_, *model_};
    GridMerges merges_{grid_};
    GridDelegate* delegate_ = nullptr;
    GridPane* body_ = nullptr;
    GridPane* top_ = nullptr;
    GridPane* left_ = nullptr;
    GridPane* corner_ = nullptr;
    QScrollBar* vbar_ = nullptr;
    QScrollBar* hbar_ = nullptr;
    QToolButton* cellButton_ = nullptr;
    QWidget* editor_ = nullptr;
    QLineEdit* line_ = nullptr;
    QComboBox* list_ = nullptr;
    int editRow_ = -1;
    int editCol_ = -1;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    bool arranging_ = false;
    // Notices came while the grid was off screen: it is laid out when it shows.
    bool layoutWhenShown_ = false;
    bool afterDoubleClick_ = false;
    std::pair<int, int> pressedCell_{-1, -1};
    Resizing resizing_;
    // The merged blocks the panes hold as spans; unknown once rows come or go, or the layout
    // changes, as the panes then move their spans themselves.
    std::vector<ui::CellRange> spans_;
    bool spansKnown_ = false;
    bool spansLater_ = false;
    bool itemsLaterLaidOut_ = false;
    // Where the current cell and the selection were when the panes were last asked to repaint.
    struct ShownPlace {
        bool known = false;
        int rows = 0;
        int row = -1;
        int col = -1;
        ui::CellRange selection;
        int topRow = 0;
        int leftCol = 0;
        static ShownPlace Of(const ui::Grid& grid) {
            return {true, grid.Rows(), grid.Row(), grid.Col(), grid.Selection(), grid.TopRow(), grid.LeftCol()};
        }
    };
    ShownPlace shown_;
};

}  // namespace qtui

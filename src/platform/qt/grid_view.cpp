// The grid's view: four QTableViews over one GridTableModel — the scrollable body and, frozen above
// it, the fixed (and frozen) rows, the fixed columns and their corner — with the grid's own scroll
// bars, an in-cell editor (text, drop-down list or ellipsis button) and a delegate that draws the
// grid control's looks. The grid model decides everything a click, a key or an edit does; the
// view only reports the user's action and shows the model.
//
//   +--------+-------------------------+--+
//   | corner | top: fixed rows         |  |
//   +--------+-------------------------+ v|
//   | left:  | body: every cell,       | b|
//   | fixed  | scrolled so that TopRow | a|
//   | cols   | lies just below "top"   | r|
//   +--------+-------------------------+--+
//   |  hbar                            |  |
//   +----------------------------------+--+
//
// The parts: grid_table_model.h (the cells as roles), grid_pane.h (the four views),
// grid_delegate.h (each cell painted), grid_row_heights.h (the rows' heights as shown) and
// grid_widgets.h (the grid's widget and its editor's list). This file binds them to the grid model.
#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <vector>

#include "platform/qt/binding.h"
#include "platform/qt/bindings_internal.h"
#include "platform/qt/form_window.h"
#include "platform/qt/grid_delegate.h"
#include "platform/qt/grid_merges.h"
#include "platform/qt/grid_pane.h"
#include "platform/qt/grid_row_heights.h"
#include "platform/qt/grid_table_model.h"
#include "platform/qt/grid_widgets.h"
#include "platform/qt/qt_convert.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/menu.h"

namespace qtui {

namespace {

// The headers of a pane while their sections are sized: no update of their own meanwhile, one when
// the sizing ends.
class SizingHeaders {
public:
    explicit SizingHeaders(std::initializer_list<QHeaderView*> headers) {
        for (QHeaderView* header : headers) {
            // One whose updates are off already (its window's are) is left as it is.
            if (!header->updatesEnabled()) continue;
            header->setUpdatesEnabled(false);
            stopped_.push_back(header);
        }
    }
    ~SizingHeaders() {
        for (QHeaderView* header : stopped_) header->setUpdatesEnabled(true);
    }
    SizingHeaders(const SizingHeaders&) = delete;
    SizingHeaders& operator=(const SizingHeaders&) = delete;

private:
    std::vector<QHeaderView*> stopped_;
};

class GridBinding final : public ControlBinding, public ui::GridObserver {
public:
    GridBinding(FormWindow& window, ui::Grid& grid)
        : ControlBinding(window, grid),
          grid_(grid),
          widget_(new GridWidget(window.HostFor(grid))),
          model_(new GridTableModel(grid, widget_)) {
        delegate_ = new GridDelegate(grid, *widget_, widget_);
        auto* paneStyle = new PaneStyle(QApplication::style()->name());
        for (GridPane** pane : {&body_, &top_, &left_, &corner_}) {
            *pane = new GridPane(widget_, *paneStyle);
            (*pane)->setModel(model_);
            (*pane)->setItemDelegate(delegate_);
        }
        // The grid's widget deletes its children in the order they came to it: the style after
        // the panes that use it.
        paneStyle->setParent(widget_);
        body_->setObjectName(QStringLiteral("body"));
        top_->setObjectName(QStringLiteral("fixedRows"));
        left_->setObjectName(QStringLiteral("fixedCols"));
        corner_->setObjectName(QStringLiteral("corner"));
        vbar_ = new QScrollBar(Qt::Vertical, widget_);
        hbar_ = new QScrollBar(Qt::Horizontal, widget_);
        for (QScrollBar* bar : {vbar_, hbar_}) bar->setFocusPolicy(Qt::NoFocus);
        cellButton_ = new QToolButton(widget_);
        cellButton_->setText(QStringLiteral("..."));
        cellButton_->setFocusPolicy(Qt::NoFocus);
        cellButton_->hide();
        QObject::connect(cellButton_, &QToolButton::clicked, Context(), [this] { Guarded([&] { grid_.UserCellButtonClick(); }); });
        QObject::connect(vbar_, &QScrollBar::valueChanged, Context(), [this](int value) {
            if (!updating_) Guarded([&] { grid_.UserScrolled(value, grid_.LeftCol()); });
            RefreshScroll();
        });
        QObject::connect(hbar_, &QScrollBar::valueChanged, Context(), [this](int value) {
            if (!updating_) Guarded([&] { grid_.UserScrolled(grid_.TopRow(), value); });
            RefreshScroll();
        });
        widget_->resized = [this] { Arrange(); };
        widget_->shown = [this] { Shown(); };
        widget_->wheeled = [this](int delta) { Wheel(delta); };
        widget_->typed = [this](const QString& text) {
            if (!grid_.Editing()) Guarded([&] { grid_.UserStartEdit(S(text)); });
        };
        spanTimer_.setSingleShot(true);
        QObject::connect(&spanTimer_, &QTimer::timeout, Context(), [this] { ApplySpans(); });
        grid.SetObserver(this);
        SetWidget(widget_);
        for (GridPane* pane : {body_, top_, left_, corner_}) pane->viewport()->setMouseTracking(true);
    }

    ~GridBinding() override {
        if (ModelAlive() && grid_.Observer() == this) grid_.SetObserver(nullptr);
        model_->Detach();
    }

    void SyncAll() override {
        SyncCommon();
        Reset();
    }

    void Changed(ui::Property property, int item) override {
        if (ChangedCommon(property, item)) {
            if (property == ui::Property::Font) Reset();
            return;
        }
        ApplyLooks();
        Repaint();
    }

    // ---- ui::GridObserver ----
    // A grid that is not on screen (its window or tab hidden) is only counted as it changes; it is
    // sized, merged and arranged once, when it shows (a walk's or a reader's grid filled unseen would
    // otherwise be measured at every notice).
    void CellsChanged(const ui::CellRange& range) override {
        model_->CellsChanged(range);
        merges_.CellsChanged(range);
        if (LaidOutWhenShown()) return;
        if (Merging()) spanTimer_.start(0);
    }
    void RowsInserted(int row, int count) override {
        if (model_->RowsInserted(row, count)) {
            merges_.RowsInserted(row, count);
        } else {
            merges_.AnyChange();
        }
        if (LaidOutWhenShown()) return;
        // The rows around keep their sizes as the headers move them: only the new rows are sized.
        // The merges are looked for once the handler is done, as after a change of texts: a row
        // inserted and the rows below renumbered (the fee sheet's F8) look for them once, not twice.
        LayOut(row, row + count, Merges::Later);
    }
    void RowHeightChanged(int row) override {
        if (LaidOutWhenShown()) return;
        LayOut(row, row + 1, Merges::Kept);
    }
    void RowsRemoved(int row, int count) override {
        if (model_->RowsRemoved(row, count)) {
            merges_.RowsRemoved(row, count);
        } else {
            merges_.AnyChange();
        }
        if (LaidOutWhenShown()) return;
        // The rows below keep their sizes as the headers move them up: no row is sized again but
        // the rows that came up into the fixed rows, which their panes had not sized.
        LayOut(row, std::max(row, FirstRow()), Merges::Later);
    }
    void LayoutChanged() override {
        if (LaidOutWhenShown()) return;
        LayOutAll();
    }
    void CurrentChanged() override {
        if (LaidOutWhenShown()) return;
        RefreshScroll();
        Repaint();
    }
    void EditStateChanged() override { SyncEditor(); }
    void Reset() override {
        model_->Reset();
        if (LaidOutWhenShown()) {
            SyncEditor();
            return;
        }
        LayOutAll([this] { SyncEditor(); });
    }

    // ---- Input ----
    bool KeyPressed(QKeyEvent& event, QWidget& receiver) override {
        if (editor_ != nullptr && editor_->isAncestorOf(&receiver)) return EditorKey(event);
        if (editor_ != nullptr && &receiver == editor_) return EditorKey(event);
        if ((event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) && !grid_.TabBehaviorCells()) return false;
        int code = VbKeyCode(event.key(), event.modifiers());
        const int shift = ShiftOf(event);
        int character = VbCharacter(event);
        const std::weak_ptr<char> alive = AliveToken();
        if (code != 0 && code != ui::key::Shift && code != ui::key::Control && code != ui::key::Menu) {
            if (ui::MenuItem* item = ui::FindShortcut(grid_.OwnerForm(), ui::Shortcut{code, shift})) {
                Guarded([&] { item->UserClicked(); });
                return true;
            }
        }
        bool goOn = true;
        if (code != 0) Guarded([&] { goOn = grid_.UserKeyDown(code, shift); });
        if (!goOn || alive.expired()) return true;
        if (character != 0 && !grid_.Editing()) Guarded([&] { grid_.UserKeyPress(character); });
        return true;
    }

    bool KeyReleased(QKeyEvent& event, QWidget& receiver) override {
        int code = VbKeyCode(event.key(), event.modifiers());
        if (code == 0) return false;
        if (editor_ != nullptr && (editor_ == &receiver || editor_->isAncestorOf(&receiver))) {
            Guarded([&] { grid_.UserKeyUpEdit(code, ShiftOf(event)); });
            return false;
        }
        Guarded([&] { grid_.UserKeyUp(code, ShiftOf(event)); });
        return true;
    }

    bool Mouse(QMouseEvent& event, QWidget& receiver) override {
        GridPane* pane = PaneOfViewport(&receiver);
        if (pane == nullptr) return false;
        const QPoint at = pane->viewport()->mapFromGlobal(event.globalPosition().toPoint());
        const QPointF twips = TwipsPoint(event);
        int row = pane->rowAt(at.y());
        int col = pane->columnAt(at.x());
        const int shift = ShiftOf(event);
        const std::weak_ptr<char> alive = AliveToken();
        switch (event.type()) {
            case QEvent::MouseButtonPress: {
                afterDoubleClick_ = false;
                pressedCell_ = {row, col};
                if (event.button() == Qt::LeftButton && StartResize(*pane, at)) return true;
                if (!widget_->hasFocus() && (editor_ == nullptr || !editor_->isAncestorOf(QApplication::focusWidget()))) {
                    widget_->setFocus(Qt::MouseFocusReason);
                }
                if (alive.expired()) return true;
                // The outline button folds or unfolds its node; the press goes no further.
                if (event.button() == Qt::LeftButton && GridDelegate::DrawsOutlineButton(grid_, row, col)) {
                    const QRect cell = pane->visualRect(model_->index(row, col));
                    if (GridDelegate::OutlineRect(cell, grid_.RowOutlineLevel(row)).adjusted(-2, -2, 2, 2).contains(at)) {
                        Guarded([&] { grid_.SetIsCollapsed(row, !grid_.IsCollapsed(row)); });
                        return true;
                    }
                }
                Guarded([&] { grid_.UserMouseDown(VbButton(event.button()), shift, twips.x(), twips.y(), row, col); });
                if (alive.expired()) return true;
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
        Later,     // looked for once the handler is done, however many changes it makes
        LookedFor  // looked for now
    };
    void LayOut(int rowFrom, int rowTo, Merges merges, const std::function<void()>& beforeRepaint = {}) {
        const GridRowHeights::Once once(heights_);
        ApplySizes(rowFrom, rowTo);
        if (merges == Merges::LookedFor) ApplySpans();
        if (merges == Merges::Later && Merging()) spanTimer_.start(0);
        Arrange();
        if (beforeRepaint) beforeRepaint();
        Repaint();
    }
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

    GridPane* PaneOfViewport(QWidget* widget) const {
        for (GridPane* pane : {corner_, left_, top_, body_}) {
            if (widget == pane->viewport()) return pane;
        }
        return nullptr;
    }

    GridPane* PaneOfCell(int row, int col) const {
        const bool fixedRow = row < FirstRow();
        const bool fixedCol = col < FirstCol();
        if (fixedRow && fixedCol) return corner_;
        if (fixedRow) return top_;
        if (fixedCol) return left_;
        return body_;
    }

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
    }

    void ApplyLooks() {
        QPalette palette = body_->palette();
        palette.setColor(QPalette::Base, ToQColor(grid_.BackColorBkg()));
        palette.setColor(QPalette::Window, ToQColor(grid_.BackColorBkg()));
        const QPixmap wallPaper = LoadPicture(grid_.WallPaper());
        delegate_->wallPaperShown = !wallPaper.isNull();
        for (GridPane* pane : {body_, top_, left_, corner_}) {
            pane->setPalette(palette);
            pane->setFont(ToQFont(grid_.GetFont()));
            pane->SetWallPaper(wallPaper, static_cast<ui::PictureAlign>(grid_.WallPaperAlignment()));
        }
        widget_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        vbar_->setTracking(grid_.ScrollTrack());
        hbar_->setTracking(grid_.ScrollTrack());
    }

    // Every column's size and the sizes of rows rowFrom to rowTo (every row by default).
    void ApplySizes(int rowFrom = 0, int rowTo = std::numeric_limits<int>::max()) {
        Updating scope(updating_);
        const int rows = model_->rowCount();
        const int cols = model_->columnCount();
        const int firstRow = FirstRow();
        const int firstCol = FirstCol();
        const int defaultRow = PxY(std::max(grid_.RowHeightDefault(), grid_.RowHeightMin()));
        const int defaultCol = PxX(grid_.ColWidthDefault());
        std::vector<int> widths(static_cast<std::size_t>(cols));
        int lastVisible = -1;
        int total = 0;
        for (int c = 0; c < cols; ++c) {
            widths[static_cast<std::size_t>(c)] = ColPx(c);
            if (widths[static_cast<std::size_t>(c)] > 0) lastVisible = c;
            total += widths[static_cast<std::size_t>(c)];
        }
        if (grid_.ExtendLastCol() && lastVisible >= 0 && total < clientWidth_) {
            widths[static_cast<std::size_t>(lastVisible)] += clientWidth_ - total;
        }
        for (GridPane* pane : {body_, top_, left_, corner_}) {
            QHeaderView* across = pane->horizontalHeader();
            QHeaderView* down = pane->verticalHeader();
            // A header that may update works out where the resized section lies on screen, which
            // places every section before it: each row resized so would cost the whole sheet. The
            // views are repainted once the sizes are set.
            const SizingHeaders sizing({across, down});
            // Setting a header's default size sets every section to it, even the same size again:
            // each row would then be sized twice.
            if (across->defaultSectionSize() != defaultCol) across->setDefaultSectionSize(defaultCol);
            if (down->defaultSectionSize() != defaultRow) down->setDefaultSectionSize(defaultRow);
            for (int c = 0; c < cols; ++c) {
                const int w = widths[static_cast<std::size_t>(c)];
                const bool hidden = w == 0;
                if (across->isSectionHidden(c) != hidden) pane->setColumnHidden(c, hidden);
                if (!hidden && across->sectionSize(c) != w) across->resizeSection(c, w);
            }
            const bool allRows = pane == body_ || pane == left_;
            const int rowEnd = std::min(rowTo, allRows ? rows : std::min(rows, firstRow));
            for (int r = std::max(rowFrom, 0); r < rowEnd; ++r) {
                const int h = RowPx(r);
                const bool hidden = h == 0;
                if (down->isSectionHidden(r) != hidden) pane->setRowHidden(r, hidden);
                if (!hidden && down->sectionSize(r) != h) down->resizeSection(r, h);
            }
        }
        (void)firstCol;
    }

    void ApplySpans() {
        for (GridPane* pane : {body_, top_, left_, corner_}) pane->clearSpans();
        if (!Merging()) {
            merges_.AnyChange();
            return;
        }
        const int firstRow = FirstRow();
        const int firstCol = FirstCol();
        const std::vector<ui::CellRange>& blocks =
            merges_.Blocks(std::min(model_->rowCount(), grid_.Rows()), std::min(model_->columnCount(), grid_.Cols()));
        for (const ui::CellRange& block : blocks) {
            const int rowSpan = block.row2 - block.row1 + 1;
            const int colSpan = block.col2 - block.col1 + 1;
            body_->setSpan(block.row1, block.col1, rowSpan, colSpan);
            if (block.row1 < firstRow) top_->setSpan(block.row1, block.col1, rowSpan, colSpan);
            if (block.col1 < firstCol) left_->setSpan(block.row1, block.col1, rowSpan, colSpan);
            if (block.row1 < firstRow && block.col1 < firstCol) corner_->setSpan(block.row1, block.col1, rowSpan, colSpan);
        }
    }

    void Arrange() {
        if (arranging_) return;
        arranging_ = true;
        const QRect inside = widget_->contentsRect();
        int fixedHeight = 0;
        for (int r = 0; r < FirstRow(); ++r) fixedHeight += RowPx(r);
        int fixedWidth = 0;
        for (int c = 0; c < FirstCol(); ++c) fixedWidth += ColPx(c);
        const ui::ScrollBarsKind bars = grid_.ScrollBars();
        const bool mayV = bars == ui::ScrollBarsKind::Vertical || bars == ui::ScrollBarsKind::Both;
        const bool mayH = bars == ui::ScrollBarsKind::Horizontal || bars == ui::ScrollBarsKind::Both;
        // The rows' height only decides whether the vertical bar shows: once past the whole inside
        // height it shows whatever the other bar takes, and the rest of a 20,000-row sheet need not
        // be summed on every inserted row.
        int allHeight = fixedHeight;
        if (mayV) {
            const int rows = grid_.Rows();
            for (int r = FirstRow(); r < rows && allHeight <= inside.height(); ++r) allHeight += RowPx(r);
        }
        int allWidth = fixedWidth;
        for (int c = FirstCol(); c < grid_.Cols(); ++c) allWidth += ColPx(c);
        const int thick = widget_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        bool showV = false;
        bool showH = false;
        for (int pass = 0; pass < 2; ++pass) {
            const int w = inside.width() - (showV ? thick : 0);
            const int h = inside.height() - (showH ? thick : 0);
            showV = mayV && allHeight > h;
            showH = mayH && !grid_.ExtendLastCol() && allWidth > w;
        }
        clientWidth_ = std::max(0, inside.width() - (showV ? thick : 0));
        clientHeight_ = std::max(0, inside.height() - (showH ? thick : 0));
        const QRect client(inside.topLeft(), QSize(clientWidth_, clientHeight_));
        body_->setGeometry(client);
        top_->setGeometry(QRect(client.topLeft(), QSize(clientWidth_, std::min(fixedHeight, clientHeight_))));
        left_->setGeometry(QRect(client.topLeft(), QSize(std::min(fixedWidth, clientWidth_), clientHeight_)));
        corner_->setGeometry(QRect(client.topLeft(), QSize(std::min(fixedWidth, clientWidth_), std::min(fixedHeight, clientHeight_))));
        top_->setVisible(fixedHeight > 0);
        left_->setVisible(fixedWidth > 0);
        corner_->setVisible(fixedHeight > 0 && fixedWidth > 0);
        body_->lower();
        vbar_->setVisible(showV);
        hbar_->setVisible(showH);
        vbar_->setGeometry(client.right() + 1, client.top(), thick, clientHeight_);
        hbar_->setGeometry(client.left(), client.bottom() + 1, clientWidth_, thick);
        grid_.SetClientSize(TwipsX(clientWidth_), TwipsY(clientHeight_));
        {
            Updating scope(updating_);
            // The model's own limits, from the client size just reported.
            vbar_->setRange(FirstRow(), std::max(FirstRow(), grid_.MaxTopRow()));
            vbar_->setPageStep(std::max(1, (clientHeight_ - fixedHeight) / std::max(1, PxY(grid_.RowHeightDefault()))));
            hbar_->setRange(FirstCol(), std::max(FirstCol(), grid_.MaxLeftCol()));
            hbar_->setPageStep(std::max(1, (clientWidth_ - fixedWidth) / std::max(1, PxX(grid_.ColWidthDefault()))));
        }
        if (grid_.ExtendLastCol()) ApplySizes();
        arranging_ = false;
        RefreshScroll();
    }

    void RefreshScroll() {
        const int rows = model_->rowCount();
        const int cols = model_->columnCount();
        int y = 0;
        int x = 0;
        if (rows > 0 && grid_.TopRow() < rows && FirstRow() < rows) {
            y = body_->verticalHeader()->sectionPosition(grid_.TopRow()) - body_->verticalHeader()->sectionPosition(FirstRow());
        }
        if (cols > 0 && grid_.LeftCol() < cols && FirstCol() < cols) {
            x = body_->horizontalHeader()->sectionPosition(grid_.LeftCol()) - body_->horizontalHeader()->sectionPosition(FirstCol());
        }
        y = std::max(0, y);
        x = std::max(0, x);
        body_->SetOffsets(x, y);
        top_->SetOffsets(x, 0);
        left_->SetOffsets(0, y);
        corner_->SetOffsets(0, 0);
        Updating scope(updating_);
        if (vbar_->value() != grid_.TopRow()) vbar_->setValue(grid_.TopRow());
        if (hbar_->value() != grid_.LeftCol()) hbar_->setValue(grid_.LeftCol());
        UpdateCellButton();
        PlaceEditor();
    }

    void Wheel(int delta) {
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
            if (RowPx(top) > 0) --remaining;
        }
        top = std::min(top, vbar_->maximum());
        if (top != grid_.TopRow()) Guarded([&] { grid_.UserScrolled(top, grid_.LeftCol()); });
        RefreshScroll();
    }

    // ---- Resizing by the user ----

    bool ResizeColumns() const {
        const ui::UserResizing r = grid_.AllowUserResizing();
        return r == ui::UserResizing::Columns || r == ui::UserResizing::Both || r == ui::UserResizing::ColumnsUniform ||
               r == ui::UserResizing::BothUniform;
    }
    bool ResizeRows() const {
        const ui::UserResizing r = grid_.AllowUserResizing();
        return r == ui::UserResizing::Rows || r == ui::UserResizing::Both || r == ui::UserResizing::RowsUniform ||
               r == ui::UserResizing::BothUniform;
    }

    // The column whose right edge is at x in a pane of fixed rows (-1: none).
    int ColumnEdge(GridPane& pane, const QPoint& at) const {
        if (!ResizeColumns() || (&pane != top_ && &pane != corner_)) return -1;
        const int col = pane.columnAt(at.x());
        for (int c : {col, col - 1}) {
            if (c < 0 || c >= model_->columnCount() || pane.isColumnHidden(c)) continue;
            const int edge = pane.columnViewportPosition(c) + pane.columnWidth(c);
            if (std::abs(at.x() - edge) <= 3) return c;
        }
        return -1;
    }

    int RowEdge(GridPane& pane, const QPoint& at) const {
        if (!ResizeRows() || (&pane != left_ && &pane != corner_)) return -1;
        const int row = pane.rowAt(at.y());
        for (int r : {row, row - 1}) {
            if (r < 0 || r >= model_->rowCount() || pane.isRowHidden(r)) continue;
            const int edge = pane.rowViewportPosition(r) + pane.rowHeight(r);
            if (std::abs(at.y() - edge) <= 2) return r;
        }
        return -1;
    }

    void UpdateResizeCursor(GridPane& pane, const QPoint& at) {
        if (ColumnEdge(pane, at) >= 0) {
            pane.viewport()->setCursor(Qt::SplitHCursor);
        } else if (RowEdge(pane, at) >= 0) {
            pane.viewport()->setCursor(Qt::SplitVCursor);
        } else {
            pane.viewport()->unsetCursor();
        }
    }

    bool StartResize(GridPane& pane, const QPoint& at) {
        const int col = ColumnEdge(pane, at);
        if (col >= 0) {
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

    void DragResize(GridPane& pane, const QPoint& at) {
        const QPoint inOwn = resizing_.pane->viewport()->mapFrom(pane.viewport(), at);
        if (resizing_.col >= 0) {
            resizing_.size = std::max(0, inOwn.x() - resizing_.start);
            for (GridPane* p : {body_, top_, left_, corner_}) p->horizontalHeader()->resizeSection(resizing_.col, resizing_.size);
        } else {
            resizing_.size = std::max(0, inOwn.y() - resizing_.start);
            for (GridPane* p : {body_, top_, left_, corner_}) p->verticalHeader()->resizeSection(resizing_.row, resizing_.size);
        }
    }

    void FinishResize() {
        const Resizing done = resizing_;
        resizing_ = Resizing{};
        Guarded([&] {
            if (done.col >= 0) grid_.UserResizedColumn(done.col, TwipsX(done.size));
            if (done.row >= 0) grid_.UserResizedRow(done.row, TwipsY(done.size));
        });
        ApplySizes();
        Arrange();
    }

    // ---- The ellipsis button of the current cell and the in-cell editor ----

    void UpdateCellButton() {
        const int row = grid_.Row();
        const int col = grid_.Col();
        bool show = !grid_.Editing() && grid_.Editable() != ui::GridEditable::None &&
                    !grid_.IsFixedCell(row, col) && row < grid_.Rows() && col < grid_.Cols() &&
                    ui::Grid::ComboIsEllipsis(grid_.ComboListFor(row, col));
        if (show) {
            const QRect cell = CellRectPx(row, col);
            show = cell.isValid() && widget_->contentsRect().intersects(cell);
            const int side = std::min(cell.height(), 18);
            cellButton_->setGeometry(cell.right() - side + 1, cell.top(), side, cell.height());
            cellButton_->raise();
        }
        cellButton_->setVisible(show);
    }

    bool EditorKey(QKeyEvent& event) {
        int code = VbKeyCode(event.key(), event.modifiers());
        const int shift = ShiftOf(event);
        if (code == 0) return EditorCharacter(event);
        const std::weak_ptr<char> alive = AliveToken();
        if (code != ui::key::Shift && code != ui::key::Control && code != ui::key::Menu && (shift & ~ui::ShiftMask) != 0) {
            if (ui::MenuItem* item = ui::FindShortcut(grid_.OwnerForm(), ui::Shortcut{code, shift})) {
                Guarded([&] { item->UserClicked(); });
                return true;
            }
        }
        // In an open drop-down list the arrows move through the list.
        if (list_ != nullptr && list_->view()->isVisible()) return false;
        Guarded([&] { grid_.UserKeyDownEdit(code, shift); });
        if (alive.expired() || code == 0 || !grid_.Editing()) return true;
        int character = VbCharacter(event);
        if (character != 0) {
            const int before = character;
            Guarded([&] { grid_.UserKeyPressEdit(character); });
            if (alive.expired() || character == 0 || !grid_.Editing()) return true;
            if (character != before) {
                const char32_t replaced = static_cast<char32_t>(character);
                if (line_ != nullptr) line_->insert(QString::fromUcs4(&replaced, 1));
                return true;
            }
        }
        return false;
    }

    // A character typed without a key of its own: only KeyPressEdit.
    bool EditorCharacter(QKeyEvent& event) {
        int character = VbCharacter(event);
        if (character == 0) return false;
        const int before = character;
        const std::weak_ptr<char> alive = AliveToken();
        Guarded([&] { grid_.UserKeyPressEdit(character); });
        if (alive.expired() || character == 0 || !grid_.Editing()) return true;
        if (character != before && line_ != nullptr) {
            const char32_t replaced = static_cast<char32_t>(character);
            line_->insert(QString::fromUcs4(&replaced, 1));
            return true;
        }
        return false;
    }

    void CloseEditor() {
        if (editor_ == nullptr) return;
        const bool hadFocus = editor_->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == editor_;
        editor_->hide();
        editor_->deleteLater();
        editor_ = nullptr;
        line_ = nullptr;
        list_ = nullptr;
        editRow_ = editCol_ = -1;
        if (hadFocus) widget_->setFocus(Qt::OtherFocusReason);
    }

    void SyncEditor() {
        if (!grid_.Editing()) {
            CloseEditor();
            Repaint();
            return;
        }
        if (editor_ != nullptr && (editRow_ != grid_.EditRow() || editCol_ != grid_.EditCol())) CloseEditor();
        if (editor_ == nullptr) OpenEditor();
        Updating scope(updating_);
        const QString text = Q(grid_.EditText());
        if (line_ != nullptr && line_->text() != text) line_->setText(text);
        if (line_ != nullptr) {
            const int start = Utf16Position(text, grid_.EditSelStart());
            const int end = Utf16Position(text, grid_.EditSelStart() + grid_.EditSelLength());
            if (end > start) {
                line_->setSelection(start, end - start);
            } else {
                line_->setCursorPosition(start);
            }
            line_->setMaxLength(grid_.EditMaxLength() > 0 ? grid_.EditMaxLength() : 32767);
        }
        ApplyInputMethod();
        if (list_ != nullptr) {
            const int found = list_->findText(text);
            if (found != list_->currentIndex()) list_->setCurrentIndex(found);
            if (list_->isEditable() && list_->currentText() != text) list_->setEditText(text);
        }
        Repaint();
    }

    void OpenEditor() {
        editRow_ = grid_.EditRow();
        editCol_ = grid_.EditCol();
        const std::string list = grid_.ComboListFor(editRow_, editCol_);
        const QFont font = ToQFont(grid_.CellFont(editRow_, editCol_));
        editor_ = new QWidget(widget_);
        editor_->setObjectName(QStringLiteral("cellEditor"));
        if (!list.empty() && !ui::Grid::ComboIsEllipsis(list)) {
            auto* combo = new ListEditor(editor_);
            list_ = combo;
            combo->setEditable(ui::Grid::ComboIsEditable(list));
            for (const std::string& item : ui::Grid::ComboItems(list)) combo->addItem(Q(item));
            combo->setCurrentIndex(-1);
            combo->beforePopup = [this] { Guarded([&] { grid_.UserComboDropDown(); }); };
            QObject::connect(combo, &QComboBox::activated, Context(), [this](int index) {
                if (!updating_) Guarded([&] { grid_.UserChooseComboItem(index); });
            });
            if (combo->isEditable()) {
                line_ = combo->lineEdit();
            }
            combo->setFont(font);
        } else {
            line_ = new QLineEdit(editor_);
            line_->setFrame(false);
            line_->setFont(font);
            line_->setAlignment(static_cast<Qt::Alignment>(model_->data(model_->index(editRow_, editCol_), Qt::TextAlignmentRole).toInt()));
            if (ui::Grid::ComboIsEllipsis(list)) {
                auto* button = new QToolButton(editor_);
                button->setObjectName(QStringLiteral("ellipsis"));
                button->setText(QStringLiteral("..."));
                button->setFocusPolicy(Qt::NoFocus);
                QObject::connect(button, &QToolButton::clicked, Context(), [this] { Guarded([&] { grid_.UserCellButtonClick(); }); });
            }
        }
        if (line_ != nullptr) {
            QObject::connect(line_, &QLineEdit::textEdited, Context(), [this](const QString& text) {
                if (!updating_) Guarded([&] { grid_.UserChangeEdit(S(text)); });
            });
        }
        PlaceEditor();
        editor_->show();
        QWidget* focus = list_ != nullptr ? static_cast<QWidget*>(list_) : line_;
        if (focus != nullptr) focus->setFocus(Qt::OtherFocusReason);
    }

    // The grid's input-method switch reaches its own editor only, never the window with the focus.
    void ApplyInputMethod() {
        if (line_ == nullptr) return;
        const bool on = grid_.EditInputMethod();
        if (line_->testAttribute(Qt::WA_InputMethodEnabled) == on) return;
        line_->setAttribute(Qt::WA_InputMethodEnabled, on);
        if (line_->hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImEnabled);
    }

    void PlaceEditor() {
        if (editor_ == nullptr || editRow_ < 0 || editRow_ >= grid_.Rows() || editCol_ >= grid_.Cols()) return;
        const QRect cell = CellRectPx(editRow_, editCol_).adjusted(0, 0, -1, -1);
        editor_->setGeometry(cell);
        editor_->raise();
        const QSize size = cell.size();
        if (list_ != nullptr) {
            list_->setGeometry(0, 0, size.width(), size.height());
            return;
        }
        auto* button = editor_->findChild<QToolButton*>(QStringLiteral("ellipsis"));
        const int side = button != nullptr ? std::min(size.height(), 18) : 0;
        if (line_ != nullptr) line_->setGeometry(0, 0, size.width() - side, size.height());
        if (button != nullptr) button->setGeometry(size.width() - side, 0, side, size.height());
    }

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
    QTimer spanTimer_;
};

}  // namespace

std::unique_ptr<ControlBinding> MakeGridBinding(FormWindow& window, ui::Grid& model) {
    return std::make_unique<GridBinding>(window, model);
}

}  // namespace qtui

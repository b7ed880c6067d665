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
// grid_delegate.h (each cell painted), grid_row_heights.h (the rows' heights as shown),
// grid_merges.h (the merged blocks), grid_widgets.h (the grid's widget and its editor's list) and
// grid_binding.h (the binding). This file makes the binding and lays the view out as the grid's
// notices come.
#include <QApplication>
#include <QHeaderView>
#include <QRegion>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <vector>

#include "platform/qt/binding.h"
#include "platform/qt/bindings_internal.h"
#include "platform/qt/form_window.h"
#include "platform/qt/grid_binding.h"
#include "platform/qt/grid_delegate.h"
#include "platform/qt/qt_convert.h"
#include "ui/grid.h"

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

}  // namespace

GridBinding::GridBinding(FormWindow& window, ui::Grid& grid)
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
    grid.SetObserver(this);
    SetWidget(widget_);
    for (GridPane* pane : {body_, top_, left_, corner_}) pane->viewport()->setMouseTracking(true);
}

void GridBinding::Changed(ui::Property property, int item) {
    if (ChangedCommon(property, item)) {
        if (property == ui::Property::Font) Reset();
        return;
    }
    ApplyLooks();
    Repaint();
}

// A grid that is not on screen (its window or tab hidden) is only counted as it changes; it is
// sized, merged and arranged once, when it shows (a walk's or a reader's grid filled unseen would
// otherwise be measured at every notice).
void GridBinding::CellsChanged(const ui::CellRange& range) {
    model_->CellsChanged(range);
    merges_.CellsChanged(range);
    if (LaidOutWhenShown()) return;
    if (Merging()) SpansLater();
    // A wrapped text set after showing may take more lines or fewer than its row was measured for:
    // its rows are measured again, so that no wrapped line is cut at a row's top and bottom. Only
    // a row whose height changed lays the grid out again (most changes keep their lines).
    if (grid_.WordWrap()) {
        const ui::CellRange changed = range.Normalized();
        const int from = std::max(0, changed.row1);
        const int to = std::min(model_->rowCount(), changed.row2 + 1);
        const GridRowHeights::Once once(heights_);
        const QHeaderView* down = body_->verticalHeader();
        bool resized = false;
        for (int r = from; r < to && !resized; ++r) {
            const int h = RowPx(r);
            resized = h == 0 ? !down->isSectionHidden(r) : down->isSectionHidden(r) || down->sectionSize(r) != h;
        }
        if (resized) {
            ApplySizes(from, to);
            Arrange();
        }
    }
}

void GridBinding::RowsInserted(int row, int count) {
    spansKnown_ = false;
    if (model_->RowsInserted(row, count)) {
        merges_.RowsInserted(row, count);
    } else {
        merges_.AnyChange();
    }
    if (LaidOutWhenShown()) return;
    itemsLaterLaidOut_ = true;
    ApplyLater();
    // The rows around keep their sizes as the headers move them: only the new rows are sized.
    // The merges are looked for once the handler is done, as after a change of texts: a row
    // inserted and the rows below renumbered (the fee sheet's F8) look for them once, not twice.
    LayOut(row, row + count, Merges::Later);
}

void GridBinding::RowsRemoved(int row, int count) {
    spansKnown_ = false;
    if (model_->RowsRemoved(row, count)) {
        merges_.RowsRemoved(row, count);
    } else {
        merges_.AnyChange();
    }
    if (LaidOutWhenShown()) return;
    itemsLaterLaidOut_ = true;
    ApplyLater();
    // The rows below keep their sizes as the headers move them up: no row is sized again but
    // the rows that came up into the fixed rows, which their panes had not sized.
    LayOut(row, std::max(row, FirstRow()), Merges::Later);
}

void GridBinding::Reset() {
    spansKnown_ = false;
    model_->Reset();
    merges_.AnyChange();
    if (LaidOutWhenShown()) {
        SyncEditor();
        return;
    }
    LayOutAll([this] { SyncEditor(); });
}

void GridBinding::LayOut(int rowFrom, int rowTo, Merges merges, const std::function<void()>& beforeRepaint) {
    const GridRowHeights::Once once(heights_);
    ApplySizes(rowFrom, rowTo);
    if (merges == Merges::LookedFor) ApplySpans();
    if (merges == Merges::Later && Merging()) SpansLater();
    Arrange();
    if (beforeRepaint) beforeRepaint();
    Repaint();
}

GridPane* GridBinding::PaneOfViewport(QWidget* widget) const {
    for (GridPane* pane : {corner_, left_, top_, body_}) {
        if (widget == pane->viewport()) return pane;
    }
    return nullptr;
}

GridPane* GridBinding::PaneOfCell(int row, int col) const {
    const bool fixedRow = row < FirstRow();
    const bool fixedCol = col < FirstCol();
    if (fixedRow && fixedCol) return corner_;
    if (fixedRow) return top_;
    if (fixedCol) return left_;
    return body_;
}

void GridBinding::ApplyLooks() {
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
void GridBinding::ApplySizes(int rowFrom, int rowTo) {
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

void GridBinding::ApplySpans() {
    std::vector<ui::CellRange> blocks;
    if (Merging()) {
        blocks = merges_.Blocks(std::min(model_->rowCount(), grid_.Rows()), std::min(model_->columnCount(), grid_.Cols()));
    } else {
        merges_.AnyChange();
    }
    // A pane repaints itself whole when its spans are cleared or set: the same blocks set again
    // after a change of a cell's texts or looks (the fee sheet's marks at every move of the
    // current cell) repainted the whole sheet for nothing.
    if (spansKnown_ && blocks == spans_) return;
    for (GridPane* pane : {body_, top_, left_, corner_}) pane->clearSpans();
    const int firstRow = FirstRow();
    const int firstCol = FirstCol();
    for (const ui::CellRange& block : blocks) {
        const int rowSpan = block.row2 - block.row1 + 1;
        const int colSpan = block.col2 - block.col1 + 1;
        body_->setSpan(block.row1, block.col1, rowSpan, colSpan);
        if (block.row1 < firstRow) top_->setSpan(block.row1, block.col1, rowSpan, colSpan);
        if (block.col1 < firstCol) left_->setSpan(block.row1, block.col1, rowSpan, colSpan);
        if (block.row1 < firstRow && block.col1 < firstCol) corner_->setSpan(block.row1, block.col1, rowSpan, colSpan);
    }
    spans_ = std::move(blocks);
    spansKnown_ = true;
}

void GridBinding::RepaintMove() {
    const ShownPlace now = ShownPlace::Of(grid_);
    const ShownPlace before = shown_;
    // The rows whose cells show the current cell's frame or the selection's colour, before and
    // after: a cell's looks depend on them alone when no merged block of cells that are not fixed
    // spans rows and no list of chosen rows is kept. Repainting the whole sheet for a move cost
    // 5 to 6 ms of a maximised sheet under X for each arrow key.
    constexpr int kMostRows = 256;
    const auto rowsOf = [](const ShownPlace& place) {
        const ui::CellRange selection = place.selection.Normalized();
        return std::pair{std::min(place.row, selection.row1), std::max(place.row, selection.row2)};
    };
    const auto [from0, to0] = rowsOf(before);
    const auto [from1, to1] = rowsOf(now);
    const bool cellsOnly = !Merging() || grid_.MergeCells() == ui::MergeMode::FixedOnly;
    if (!before.known || before.rows != now.rows || before.topRow != now.topRow || before.leftCol != now.leftCol ||
        grid_.Selecting() == ui::SelectionMode::ListBox || !cellsOnly || to0 - from0 > kMostRows || to1 - from1 > kMostRows) {
        Repaint();
        return;
    }
    const int rows = model_->rowCount();
    for (GridPane* pane : {body_, top_, left_, corner_}) {
        const QHeaderView* down = pane->verticalHeader();
        const int width = pane->viewport()->width();
        const int height = pane->viewport()->height();
        QRegion region;
        for (const auto& [from, to] : {std::pair{from0, to0}, std::pair{from1, to1}}) {
            for (int r = std::max(0, from); r <= to && r < rows; ++r) {
                if (down->isSectionHidden(r)) continue;
                const int y = down->sectionViewportPosition(r);
                const int h = down->sectionSize(r);
                if (y + h <= 0 || y >= height) continue;
                region += QRect(0, y, width, h);
            }
        }
        if (!region.isEmpty()) pane->viewport()->update(region);
    }
    UpdateCellButton();
    PlaceEditor();
    shown_ = now;
}

void GridBinding::Arrange() {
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

void GridBinding::RefreshScroll() {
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

std::unique_ptr<ControlBinding> MakeGridBinding(FormWindow& window, ui::Grid& model) {
    return std::make_unique<GridBinding>(window, model);
}

}  // namespace qtui

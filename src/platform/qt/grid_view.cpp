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
#include <QApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QComboBox>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

#include "platform/qt/binding.h"
#include "platform/qt/bindings_internal.h"
#include "platform/qt/form_window.h"
#include "platform/qt/grid_table_model.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/text_layouts.h"
#include "platform/qt/text_widths.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/menu.h"

namespace qtui {

namespace {

constexpr int kCheckSize = 13;
constexpr int kTextMargin = 2;
constexpr int kOutlineBoxSize = 9;
constexpr int kOutlineIndent = 10;

// The panes' style: the application's, without the view's own ground of each item. The delegate
// paints every cell's ground; the style would look up and mix the palette's colours for each cell
// only to draw nothing (the panes select nothing and alternate no colours of their own).
class PaneStyle final : public QProxyStyle {
public:
    explicit PaneStyle(const QString& key) : QProxyStyle(key) {}
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_PanelItemViewRow) return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // One for every pane of the application, made of the application's style when first asked.
    static QStyle* ForPanes() {
        static QPointer<PaneStyle> style;
        if (style == nullptr) {
            style = new PaneStyle(QApplication::style()->name());
            style->setParent(qApp);
        }
        return style;
    }
};

// One of the four views. It never scrolls by itself: the binding sets its offsets from the grid's
// TopRow and LeftCol, which may lie past the end a plain view allows.
class GridPane final : public QTableView {
public:
    explicit GridPane(QWidget* parent) : QTableView(parent) {
        setFrameStyle(QFrame::NoFrame);
        horizontalHeader()->hide();
        verticalHeader()->hide();
        horizontalHeader()->setMinimumSectionSize(0);
        verticalHeader()->setMinimumSectionSize(0);
        horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        setSelectionMode(QAbstractItemView::NoSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setShowGrid(false);
        setWordWrap(false);
        setAutoScroll(false);
        setCornerButtonEnabled(false);
        setFocusPolicy(Qt::NoFocus);
        viewport()->setFocusPolicy(Qt::NoFocus);
        viewport()->setMouseTracking(true);
        // Every pixel is painted by paintEvent: the cells' or the view's ground.
        viewport()->setAutoFillBackground(false);
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
        setStyle(PaneStyle::ForPanes());
    }

    void SetOffsets(int x, int y) {
        reach_ = QSize(std::max(reach_.width(), x + viewport()->width()), std::max(reach_.height(), y + viewport()->height()));
        updateGeometries();
        horizontalScrollBar()->setValue(x);
        verticalScrollBar()->setValue(y);
    }

    void scrollTo(const QModelIndex&, ScrollHint) override {}

    // The grid's picture behind its cells (cells of their own colour and fixed cells cover it).
    void SetWallPaper(const QPixmap& picture, ui::PictureAlign alignment) {
        wallPaper_ = picture;
        wallPaperAlign_ = alignment;
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        // While the grid's redraw is off (a walk rebuilding it under a batch, the screen repainted
        // between its steps) the view has not been told of the changes: it keeps the picture it
        // last painted, as the grid control does, until the batch's one notice.
        const auto* grid = qobject_cast<const GridTableModel*>(model());  // the binding's own
        if (painted_ && grid != nullptr && !grid->Redrawing()) return;
        painted_ = true;
        {
            // The cells paint their own ground, so only what lies beside and below them takes the
            // view's: filling the whole view first, as a view does, would write every pixel of a
            // screenful of cells twice. Over a picture cells let it show through, and the ground
            // goes under all of it.
            QPainter painter(viewport());
            const QRegion ground = wallPaper_.isNull() ? event->region() - QRegion(CellsArea()) : event->region();
            const QBrush brush = viewport()->palette().brush(viewport()->backgroundRole());
            for (const QRect& part : ground) painter.fillRect(part, brush);
            if (!wallPaper_.isNull()) PaintWallPaper(painter, viewport()->rect());
        }
        QTableView::paintEvent(event);
    }
    void updateGeometries() override {
        QTableView::updateGeometries();
        // Room to scroll the last rows up to the top, as the grid control allows.
        horizontalScrollBar()->setMaximum(std::max(horizontalScrollBar()->maximum(), reach_.width()));
        verticalScrollBar()->setMaximum(std::max(verticalScrollBar()->maximum(), reach_.height()));
    }
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }

private:
    bool painted_ = false;

    // Where the cells lie in the view, scrolled as it is.
    QRect CellsArea() const {
        return QRect(0, 0, horizontalHeader()->length() - horizontalOffset(), verticalHeader()->length() - verticalOffset());
    }

    void PaintWallPaper(QPainter& painter, const QRect& area) const {
        const QSize size = wallPaper_.size();
        switch (wallPaperAlign_) {
            case ui::PictureAlign::Tile: painter.drawTiledPixmap(area, wallPaper_); return;
            case ui::PictureAlign::Stretch: painter.drawPixmap(area, wallPaper_); return;
            default: break;
        }
        // The nine placements: by thirds across (left, centre, right) and down (top, centre, bottom).
        const int value = static_cast<int>(wallPaperAlign_);
        const int across = value / 3;
        const int down = value % 3;
        const int x = across == 0 ? area.left() : across == 1 ? area.left() + (area.width() - size.width()) / 2
                                                              : area.right() + 1 - size.width();
        const int y = down == 0 ? area.top() : down == 1 ? area.top() + (area.height() - size.height()) / 2
                                                         : area.bottom() + 1 - size.height();
        painter.drawPixmap(x, y, wallPaper_);
    }

    QSize reach_;
    QPixmap wallPaper_;
    ui::PictureAlign wallPaperAlign_ = ui::PictureAlign::Tile;
};

// The grid's own widget: it has the focus for the whole grid and holds the panes, bars and editor.
class GridWidget final : public ResizeNotifying<QFrame> {
public:
    explicit GridWidget(QWidget* parent) : ResizeNotifying(parent) {
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_InputMethodEnabled);
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    }
    std::function<void(int)> wheeled;
    std::function<void(const QString&)> typed;
    std::function<void()> shown;

protected:
    void showEvent(QShowEvent* event) override {
        ResizeNotifying::showEvent(event);
        if (shown) shown();
    }
    void wheelEvent(QWheelEvent* event) override {
        if (wheeled) wheeled(event->angleDelta().y());
        event->accept();
    }
    void inputMethodEvent(QInputMethodEvent* event) override {
        // Text an input method commits (Chinese) starts an edit with it, as a typed key does.
        if (!event->commitString().isEmpty() && typed) typed(event->commitString());
        event->accept();
    }
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
        if (query == Qt::ImEnabled) return true;
        return QFrame::inputMethodQuery(query);
    }
};

class ListEditor final : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> beforePopup;
    void showPopup() override {
        if (beforePopup) beforePopup();
        QComboBox::showPopup();
    }
};

class GridBinding;

class GridDelegate final : public QStyledItemDelegate {
public:
    GridDelegate(ui::Grid& grid, const QWidget& focusOwner, QObject* parent)
        : QStyledItemDelegate(parent), grid_(grid), focusOwner_(focusOwner) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // A text cut in its cell shows whole as the cell's tool tip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // Whether the panes paint the grid's picture behind the cells (it was set and could be loaded).
    bool wallPaperShown = false;

    // The expand and collapse button of an outline node row in column 0, indented by its level.
    static QRect OutlineRect(const QRect& cell, int level) {
        const int indent = kOutlineIndent * std::max(0, level);
        return QRect(cell.left() + kTextMargin + 1 + indent, cell.top() + (cell.height() - kOutlineBoxSize) / 2,
                     kOutlineBoxSize, kOutlineBoxSize);
    }
    static bool DrawsOutlineButton(const ui::Grid& grid, int row, int col) {
        return grid.OutlineBar() != ui::OutlineBarStyle::None && col == 0 && row >= grid.FixedRows() &&
               row < grid.Rows() && grid.IsSubtotal(row);
    }

    static QRect CheckRect(const QRect& cell) {
        return QRect(cell.left() + kTextMargin + 1, cell.top() + (cell.height() - kCheckSize) / 2, kCheckSize, kCheckSize);
    }

private:
    bool HasFocus() const {
        const QWidget* focus = QApplication::focusWidget();
        return focus != nullptr && (focus == &focusOwner_ || focusOwner_.isAncestorOf(focus));
    }
    void DrawLines(QPainter* painter, const QRect& rect, bool fixed) const;

    ui::Grid& grid_;
    const QWidget& focusOwner_;
    mutable TextWidths widths_;
    mutable TextLayouts layouts_;
};

void GridDelegate::DrawLines(QPainter* painter, const QRect& rect, bool fixed) const {
    const ui::GridLineStyle style = fixed ? grid_.GridLinesFixed() : grid_.GridLines();
    if (style == ui::GridLineStyle::None) return;
    const int value = static_cast<int>(style);
    const bool horizontal = !(value >= 8 && value <= 11);
    const bool vertical = !(value >= 4 && value <= 7);
    const bool raised3d = style == ui::GridLineStyle::Inset || style == ui::GridLineStyle::Raised ||
                          style == ui::GridLineStyle::InsetHorizontal || style == ui::GridLineStyle::RaisedHorizontal ||
                          style == ui::GridLineStyle::InsetVertical || style == ui::GridLineStyle::RaisedVertical;
    const QColor colour = ToQColor(fixed ? grid_.GridColorFixed() : grid_.GridColor());
    if (raised3d) {
        // Heading cells of the legacy grid: a light edge top and left, a dark one bottom and right.
        const bool inset = style == ui::GridLineStyle::Inset || style == ui::GridLineStyle::InsetHorizontal ||
                           style == ui::GridLineStyle::InsetVertical;
        const QColor light = QApplication::palette().color(QPalette::Light);
        const QColor dark = QApplication::palette().color(QPalette::Dark);
        painter->setPen(inset ? dark : light);
        if (horizontal) painter->drawLine(rect.topLeft(), rect.topRight());
        if (vertical) painter->drawLine(rect.topLeft(), rect.bottomLeft());
        painter->setPen(inset ? light : dark);
        if (horizontal) painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        if (vertical) painter->drawLine(rect.topRight(), rect.bottomRight());
        return;
    }
    const int width = std::max(1, grid_.GridLineWidth());
    if (width == 1) {
        // The pixels a one-pixel pen's line takes, filled: a pen's line is stroked pixel by pixel,
        // and a sheet's every paint draws two for each of a thousand cells.
        if (horizontal) painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
        if (vertical) painter->fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), colour);
        return;
    }
    QPen pen(colour);
    pen.setWidth(width);
    painter->setPen(pen);
    if (horizontal) painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    if (vertical) painter->drawLine(rect.topRight(), rect.bottomRight());
}

// A head (a fixed cell's text) that does not fit its cell is drawn in a smaller size that does,
// down to the smallest size a number shrinks to: cut at the cell's edges it would lose its first
// and last characters ("其他直接费" read as "t他直接费"). A wrapped head fits in its lines; a
// head that does not fit even at the smallest size keeps it and is cut.
// Most heads fit at their own size, which is measured once for all paints.
QFont FontFittingHead(const QFont& font, const QString& text, const QRect& room, bool wrap, TextWidths& widths) {
    if (!text.contains(QLatin1Char('\n')) && widths.Advance(font, text) <= room.width()) return font;
    const int flags = Qt::AlignLeft | Qt::AlignTop | (wrap ? Qt::TextWordWrap : 0);
    const auto fits = [&](const QFont& candidate) {
        const QRect needed = QFontMetrics(candidate).boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, text);
        return needed.width() <= room.width() && needed.height() <= std::max(room.height(), QFontMetrics(candidate).height());
    };
    if (room.width() <= 0 || fits(font)) return font;
    constexpr double kSmallest = 4;
    QFont fitted = font;
    double size = font.pointSizeF() > 0 ? font.pointSizeF() : 9;
    while (size > kSmallest) {
        size = std::max(kSmallest, size - 0.5);
        fitted.setPointSizeF(size);
        if (fits(fitted)) return fitted;
    }
    return fitted;
}

// A number wider than its cell is drawn in a smaller size that fits, as the printed cell draws it:
// cut at the cell's edge it would read as another number ("50000.00" as "50000.0"). Other texts
// keep their size; they are cut or wrapped as the grid says.
// Most numbers fit at the cell's own size, which is measured once for all paints.
QFont FontFittingNumber(const QFont& font, const QString& text, int width, TextWidths& widths) {
    if (width <= 0 || !LooksNumeric(text.toStdString())) return font;
    if (widths.Advance(font, text) <= width) return font;
    QFont fitted = font;
    constexpr double kSmallest = 4;
    double size = font.pointSizeF() > 0 ? font.pointSizeF() : 9;
    while (QFontMetrics(fitted).horizontalAdvance(text) > width && size > kSmallest) {
        size = std::max(kSmallest, size - 0.5);
        fitted.setPointSizeF(size);
    }
    return fitted;
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int row = index.row();
    const int col = index.column();
    if (row >= grid_.Rows() || col >= grid_.Cols()) {
        // A cell the view still counts and the grid no longer has: the view's ground.
        painter->fillRect(option.rect, option.palette.brush(QPalette::Base));
        return;
    }
    const QRect rect = option.rect;
    const bool fixed = grid_.IsFixedCell(row, col);
    const bool outline = DrawsOutlineButton(grid_, row, col);
    const QVariant check = index.data(Qt::CheckStateRole);
    const QVariant picture = index.data(Qt::DecorationRole);
    const ui::CellBorderLines border = grid_.CellBorder(row, col);
    const bool bordered = border.left > 0 || border.top > 0 || border.right > 0 || border.bottom > 0;
    const bool focused = !fixed && grid_.FocusRect() != ui::FocusRectStyle::None && !grid_.Editing() && grid_.Row() >= 0 &&
                         grid_.Col() >= 0 && grid_.MergedRange(row, col).Contains(grid_.Row(), grid_.Col()) &&
                         (HasFocus() || grid_.FocusRect() != ui::FocusRectStyle::Light);
    // A button, a box, a picture, a border or the focus frame is kept inside its cell by a clip.
    // A plain cell keeps itself there: its fill and lines lie inside the rectangle, and its text
    // clips itself when it would cross it. Every drawing below sets the pen, brush and font it uses.
    const bool clipped = outline || check.isValid() || picture.isValid() || bordered || focused;
    if (clipped) {
        painter->save();
        painter->setClipRect(rect);
    }

    // Selection: the block (or the chosen rows of a list-like grid), not the current cell itself
    // in a free selection, which shows its focus frame instead.
    bool selected = false;
    const ui::HighLightMode highlight = grid_.HighLight();
    if (!fixed && (highlight == ui::HighLightMode::Always || (highlight == ui::HighLightMode::WithFocus && HasFocus()))) {
        if (grid_.Selecting() == ui::SelectionMode::ListBox) {
            selected = grid_.IsSelected(row);
        } else {
            const ui::CellRange span = grid_.MergedRange(row, col);
            const ui::CellRange selection = grid_.Selection();
            selected = selection.Contains(row, col) || selection.Contains(span.row2, span.col2);
            if (grid_.Selecting() == ui::SelectionMode::Free && span.Contains(grid_.Row(), grid_.Col())) selected = false;
        }
    }
    QColor back = index.data(Qt::BackgroundRole).value<QColor>();
    if (!fixed && grid_.BackColorAlternate() != 0 && !grid_.CellHasOwn(ui::CellProperty::BackColor, row, col) &&
        (row - grid_.FixedRows()) % 2 == 1) {
        back = ToQColor(grid_.BackColorAlternate());
    }
    if (selected) back = ToQColor(grid_.BackColorSel());
    // Over a picture a cell of the grid's own colour lets it show through.
    const bool overWallPaper = wallPaperShown && !fixed && !selected &&
                               !grid_.CellHasOwn(ui::CellProperty::BackColor, row, col);
    if (!overWallPaper) painter->fillRect(rect, back);

    QRect textRect = rect.adjusted(kTextMargin, 0, -kTextMargin - 1, -1);
    if (outline) {
        const QRect box = OutlineRect(rect, grid_.RowOutlineLevel(row));
        painter->setPen(ToQColor(grid_.GridColorFixed()));
        painter->setBrush(Qt::white);
        painter->drawRect(box.adjusted(0, 0, -1, -1));
        painter->setPen(ToQColor(grid_.ForeColor()));
        const int midY = box.top() + box.height() / 2;
        const int midX = box.left() + box.width() / 2;
        painter->drawLine(box.left() + 2, midY, box.right() - 2, midY);
        if (grid_.IsCollapsed(row)) painter->drawLine(midX, box.top() + 2, midX, box.bottom() - 2);
        textRect.setLeft(box.right() + 4);
    }
    if (check.isValid()) {
        QStyleOptionButton box;
        box.rect = CheckRect(rect);
        box.state = QStyle::State_Enabled;
        const auto state = static_cast<Qt::CheckState>(check.toInt());
        box.state |= state == Qt::Checked ? QStyle::State_On : state == Qt::PartiallyChecked ? QStyle::State_NoChange : QStyle::State_Off;
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter);
        textRect.setLeft(box.rect.right() + 4);
    }

    if (picture.isValid()) {
        const QPixmap pixmap = picture.value<QPixmap>();
        const auto align = static_cast<ui::PictureAlign>(index.data(GridTableModel::PictureAlignmentRole).toInt());
        if (align == ui::PictureAlign::Stretch) {
            painter->drawPixmap(rect.adjusted(0, 0, -1, -1), pixmap);
        } else if (align == ui::PictureAlign::Tile) {
            painter->drawTiledPixmap(rect.adjusted(0, 0, -1, -1), pixmap);
        } else {
            const int value = static_cast<int>(align);
            const QRect inner = rect.adjusted(0, 0, -1, -1);
            int x = inner.left();
            if (value / 3 == 1) x = inner.left() + (inner.width() - pixmap.width()) / 2;
            if (value / 3 == 2) x = inner.right() - pixmap.width() + 1;
            int y = inner.top();
            if (value % 3 == 1) y = inner.top() + (inner.height() - pixmap.height()) / 2;
            if (value % 3 == 2) y = inner.bottom() - pixmap.height() + 1;
            painter->drawPixmap(x, y, pixmap);
            // A picture at the left pushes the text to its right.
            if (value / 3 == 0 && value != static_cast<int>(ui::PictureAlign::LeftTop)) textRect.setLeft(x + pixmap.width() + 2);
        }
    }

    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        const QFont font = index.data(Qt::FontRole).value<QFont>();
        painter->setFont(fixed ? FontFittingHead(font, text, textRect, grid_.WordWrap(), widths_)
                               : FontFittingNumber(font, text, textRect.width(), widths_));
        painter->setPen(selected ? ToQColor(grid_.ForeColorSel()) : index.data(Qt::ForegroundRole).value<QColor>());
        int flags = index.data(Qt::TextAlignmentRole).toInt();
        if (grid_.WordWrap()) flags |= Qt::TextWordWrap;
        layouts_.Draw(*painter, textRect, flags, text);
    }

    DrawLines(painter, rect, fixed);
    if (bordered) {
        const QColor colour = ToQColor(border.colour);
        if (border.left > 0) painter->fillRect(rect.left(), rect.top(), border.left, rect.height(), colour);
        if (border.top > 0) painter->fillRect(rect.left(), rect.top(), rect.width(), border.top, colour);
        if (border.right > 0) painter->fillRect(rect.right() - border.right + 1, rect.top(), border.right, rect.height(), colour);
        if (border.bottom > 0) painter->fillRect(rect.left(), rect.bottom() - border.bottom + 1, rect.width(), border.bottom, colour);
    }

    // The current cell's focus frame.
    if (focused) {
        const QRect frame = rect.adjusted(0, 0, -2, -2);
        QPen pen(QApplication::palette().color(QPalette::Text));
        if (grid_.FocusRect() == ui::FocusRectStyle::Light) {
            pen.setStyle(Qt::DotLine);
        } else if (grid_.FocusRect() == ui::FocusRectStyle::Heavy || grid_.FocusRect() == ui::FocusRectStyle::Solid) {
            pen.setWidth(2);
        }
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(frame);
    }
    if (clipped) painter->restore();
}

bool GridDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                             const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid() || index.row() >= grid_.Rows() || index.column() >= grid_.Cols())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    // The room paint gives the text, in the font it draws it in.
    QRect room = option.rect.adjusted(kTextMargin, 0, -kTextMargin - 1, -1);
    if (index.data(Qt::CheckStateRole).isValid()) room.setLeft(CheckRect(option.rect).right() + 4);
    const QFont font = index.data(Qt::FontRole).value<QFont>();
    const bool fixed = grid_.IsFixedCell(index.row(), index.column());
    const bool wrap = grid_.WordWrap();
    const QFontMetrics metrics(fixed ? FontFittingHead(font, text, room, wrap, widths_)
                                     : FontFittingNumber(font, text, room.width(), widths_));
    const QRect needed = metrics.boundingRect(QRect(0, 0, std::max(1, room.width()), 1 << 20),
                                              Qt::AlignLeft | Qt::AlignTop | (wrap ? Qt::TextWordWrap : 0), text);
    // A wrapped text is cut when its lines are more than the row shows; one line is shown whole
    // when its row is at least as high as the font's line.
    const bool cut = !text.trimmed().isEmpty() &&
                     (needed.width() > room.width() || (wrap && needed.height() > std::max(room.height(), metrics.height())));
    if (!cut) return QStyledItemDelegate::helpEvent(event, view, option, index);
    QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
    return true;
}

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
    GridBinding(FormWindow& window, ui::Grid& grid) : ControlBinding(window, grid), grid_(grid) {
        widget_ = new GridWidget(window.HostFor(grid));
        model_ = new GridTableModel(grid, widget_);
        delegate_ = new GridDelegate(grid, *widget_, widget_);
        for (GridPane** pane : {&body_, &top_, &left_, &corner_}) {
            *pane = new GridPane(widget_);
            (*pane)->setModel(model_);
            (*pane)->setItemDelegate(delegate_);
        }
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
        if (LaidOutWhenShown()) return;
        if (Merging()) spanTimer_.start(0);
    }
    void RowsInserted(int row, int count) override {
        model_->RowsInserted(row, count);
        if (LaidOutWhenShown()) return;
        // The rows around keep their sizes as the headers move them: only the new rows are sized.
        const RowHeightsOnce once(*this);
        ApplySizes(row, row + count);
        // The merges looked for once the handler is done, as after a change of texts: a row
        // inserted and the rows below renumbered (the fee sheet's F8) look for them once, not twice.
        if (Merging()) spanTimer_.start(0);
        Arrange();
        Repaint();
    }
    void RowHeightChanged(int row) override {
        if (LaidOutWhenShown()) return;
        const RowHeightsOnce once(*this);
        ApplySizes(row, row + 1);
        Arrange();
        Repaint();
    }
    void RowsRemoved(int row, int count) override {
        model_->RowsRemoved(row, count);
        if (LaidOutWhenShown()) return;
        // The rows below keep their sizes as the headers move them up: no row is sized again but
        // the rows that came up into the fixed rows, which their panes had not sized.
        const RowHeightsOnce once(*this);
        ApplySizes(row, std::max(row, FirstRow()));
        if (Merging()) spanTimer_.start(0);
        Arrange();
        Repaint();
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
    // Every size, merge and place of the grid, then (before the repaint) what the caller adds.
    void LayOutAll(const std::function<void()>& beforeRepaint = {}) {
        const RowHeightsOnce once(*this);
        ApplyLooks();
        ApplySizes();
        ApplySpans();
        Arrange();
        if (beforeRepaint) beforeRepaint();
        Repaint();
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

    // Within one notice the grid stands still, and each pane's sizes and the arrangement ask for
    // every row's height: a wrapped row's height lays out every text of the row, and so a notice
    // measured each wrapped row three times (the report window's 03表 of a 20,000-row budget took
    // 14 s). The heights are kept for the notice and measured once.
    class RowHeightsOnce {
    public:
        explicit RowHeightsOnce(const GridBinding& binding) : binding_(binding), outer_(binding.rowPxKept_.has_value()) {
            if (!outer_) binding_.rowPxKept_.emplace(static_cast<std::size_t>(binding.grid_.Rows()), -1);
        }
        ~RowHeightsOnce() {
            if (!outer_) binding_.rowPxKept_.reset();
        }
        RowHeightsOnce(const RowHeightsOnce&) = delete;
        RowHeightsOnce& operator=(const RowHeightsOnce&) = delete;

    private:
        const GridBinding& binding_;
        bool outer_;
    };

    int RowPx(int row) const {
        if (rowPxKept_ && row >= 0 && static_cast<std::size_t>(row) < rowPxKept_->size()) {
            int& kept = (*rowPxKept_)[static_cast<std::size_t>(row)];
            if (kept < 0) kept = MeasuredRowPx(row);
            return kept;
        }
        return MeasuredRowPx(row);
    }
    int MeasuredRowPx(int row) const {
        if (!grid_.RowIsVisible(row)) return 0;
        const int set = PxY(std::max(grid_.RowHeight(row), grid_.RowHeightMin()));
        return grid_.WordWrap() ? std::max(set, WrappedTextPx(row)) : set;
    }
    // The height the row's wrapped texts take, each in its cell's width (across a merged range of
    // one row), so that no wrapped line is cut at the row's top and bottom.
    int WrappedTextPx(int row) const {
        int tallest = 0;
        for (int col = 0; col < grid_.Cols(); ++col) {
            const ui::CellRange range = grid_.MergedRange(row, col);
            if (range.row1 != range.row2 || range.col1 != col) continue;
            int width = 0;
            for (int c = range.col1; c <= range.col2; ++c) width += ColPx(c);
            if (width <= 2 * kTextMargin) continue;
            const QModelIndex index = model_->index(row, col);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty()) continue;
            tallest = std::max(tallest, WrappedHeightPx(index.data(Qt::FontRole).value<QFont>(), width, text));
        }
        return tallest;
    }
    // The height of a text wrapped in a width, laid out once per font, width and text: the sheets
    // of a walk and the rows of a table repeat their texts (units, heads, norm names), and laying
    // one out is most of what measuring a row costs.
    int WrappedHeightPx(const QFont& font, int width, const QString& text) const {
        QString key = font.key();
        key += QChar(0x1f);
        key += QString::number(width);
        key += QChar(0x1f);
        key += text;
        if (const auto found = wrappedPx_.constFind(key); found != wrappedPx_.constEnd()) return *found;
        const QFontMetrics metrics(font);
        const QRect laid = metrics.boundingRect(QRect(0, 0, width - 2 * kTextMargin - 1, 100000), Qt::TextWordWrap, text);
        // Kept within bounds: a table of ever new texts does not grow it without end.
        if (wrappedPx_.size() >= kWrappedKept) wrappedPx_.clear();
        return *wrappedPx_.insert(key, laid.height() + 2);
    }
    int ColPx(int col) const { return grid_.ColIsVisible(col) ? PxX(grid_.ColWidth(col)) : 0; }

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
        if (!Merging()) return;
        const int rows = std::min(model_->rowCount(), grid_.Rows());
        const int cols = std::min(model_->columnCount(), grid_.Cols());
        const int firstRow = FirstRow();
        const int firstCol = FirstCol();
        std::vector<bool> mergeCol(static_cast<std::size_t>(cols));
        bool anyCol = false;
        for (int c = 0; c < cols; ++c) {
            mergeCol[static_cast<std::size_t>(c)] = grid_.MergeCol(c);
            anyCol = anyCol || mergeCol[static_cast<std::size_t>(c)];
        }
        const bool fixedOnly = grid_.MergeCells() == ui::MergeMode::FixedOnly;
        // Blocks already set, so that a block is set once from its top-left cell.
        std::vector<ui::CellRange> blocks;
        for (int r = 0; r < rows; ++r) {
            const bool mergeRow = grid_.MergeRow(r);
            if (!mergeRow && !anyCol) continue;
            // Where only fixed cells merge, a row below the fixed rows has none past the fixed
            // columns: the fee sheet's 13,338 rows were looked at in each of their 100 columns on
            // every inserted or deleted row (a sixth of F8's and F9's time on the fee sheet).
            const int lastCol = fixedOnly && r >= grid_.FixedRows() ? std::min(cols, grid_.FixedCols()) : cols;
            for (int c = 0; c < lastCol; ++c) {
                if (!mergeRow && !mergeCol[static_cast<std::size_t>(c)]) continue;
                if (fixedOnly && !grid_.IsFixedCell(r, c)) continue;
                const ui::CellRange block = grid_.MergedRange(r, c).Normalized();
                if (block.row1 != r || block.col1 != c) continue;
                if (block.row2 == block.row1 && block.col2 == block.col1) continue;
                blocks.push_back(block);
                c = block.col2;
            }
        }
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
    GridWidget* widget_ = nullptr;
    GridTableModel* model_ = nullptr;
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
    // Each row's height while a notice is handled (-1: not measured yet); none outside one.
    mutable std::optional<std::vector<int>> rowPxKept_;
    static constexpr qsizetype kWrappedKept = 50000;
    mutable QHash<QString, int> wrappedPx_;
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

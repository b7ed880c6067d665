#include "platform/qt/grid_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>

#include "platform/qt/grid_table_model.h"
#include "platform/qt/qt_convert.h"
#include "ui/cell_text_fit.h"
#include "ui/grid.h"

namespace qtui {

bool GridDelegate::DrawsOutlineButton(const ui::Grid& grid, int row, int col) {
    return grid.OutlineBar() != ui::OutlineBarStyle::None && col == 0 && row >= grid.FixedRows() &&
           row < grid.Rows() && grid.IsSubtotal(row);
}

bool GridDelegate::HasFocus() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == &focusOwner_ || focusOwner_.isAncestorOf(focus));
}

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

namespace {

// A head (a fixed cell's text) that does not fit its cell is drawn in a smaller size that does,
// down to the least size that reads on the screen: cut at the cell's edges it would lose its first
// and last characters ("其他直接费" read as "t他直接费"). A wrapped head fits in its lines; a
// head that does not fit even at the smallest size keeps it and is cut.
// Most heads fit at their own size, which is measured once for all paints.
QFont FontFittingHead(const QFont& font, const QString& text, const QRect& room, bool wrap, TextWidths& widths) {
    if (!text.contains(QLatin1Char('\n')) && widths.Advance(font, text) <= room.width()) return font;
    const auto fits = [&](const QFont& candidate) {
        const QRect needed = cell_text::Bounds(QFontMetrics(candidate), room.width(), wrap, text);
        return needed.width() <= room.width() && needed.height() <= std::max(room.height(), QFontMetrics(candidate).height());
    };
    if (room.width() <= 0 || fits(font)) return font;
    return FontAtShrunkSize(font, fits, ui::kLeastScreenTextSize);
}

// A number wider than its cell is drawn in a smaller size that fits, as the printed cell draws it,
// down to the least size that reads on the screen: cut at the cell's edge it would read as another
// number ("50000.00" as "50000.0"). Other texts keep their size; they are cut or wrapped as the
// grid says. What does not fit even so is cut and shows whole as its tip.
// Most numbers fit at the cell's own size, which is measured once for all paints.
QFont FontFittingNumber(const QFont& font, const QString& text, int width, TextWidths& widths) {
    if (width <= 0 || ui::OverflowOf(text.toStdString()) != ui::TextOverflow::Shrink) return font;
    if (widths.Advance(font, text) <= width) return font;
    return FontAtShrunkSize(
        font, [&](const QFont& candidate) { return QFontMetrics(candidate).horizontalAdvance(text) <= width; },
        ui::kLeastScreenTextSize);
}
}  // namespace

QPoint GridDelegate::PictureAt(const QRect& cell, const QSize& picture, ui::PictureAlign align) {
    const int value = static_cast<int>(align);
    const QRect inner = cell.adjusted(0, 0, -1, -1);
    int x = inner.left();
    if (value / 3 == 1) x = inner.left() + (inner.width() - picture.width()) / 2;
    if (value / 3 == 2) x = inner.right() - picture.width() + 1;
    int y = inner.top();
    if (value % 3 == 1) y = inner.top() + (inner.height() - picture.height()) / 2;
    if (value % 3 == 2) y = inner.bottom() - picture.height() + 1;
    return {x, y};
}

QRect GridDelegate::TextRoom(const ui::Grid& grid, const QModelIndex& index, const QRect& cell) {
    const int row = index.row();
    const int col = index.column();
    QRect room = cell_text::Room(cell);
    if (row < 0 || col < 0 || row >= grid.Rows() || col >= grid.Cols()) return room;
    // Each of them drawn at the cell's left pushes the text to its right, the last one drawn the
    // farthest (they are drawn in this order, each over the one before).
    if (DrawsOutlineButton(grid, row, col)) room.setLeft(OutlineRect(cell, grid.RowOutlineLevel(row)).right() + 4);
    if (grid.CellChecked(row, col) != ui::CellCheck::None) room.setLeft(CheckRect(cell).right() + 4);
    if (!grid.CellPicture(row, col).empty()) {
        const ui::PictureAlign align = grid.CellPictureAlignment(row, col);
        // A picture at the left top leaves the text its place, one stretched or tiled lies under it.
        if (static_cast<int>(align) / 3 == 0 && align != ui::PictureAlign::LeftTop) {
            const QPixmap pixmap = index.data(Qt::DecorationRole).value<QPixmap>();
            if (!pixmap.isNull()) room.setLeft(PictureAt(cell, pixmap.size(), align).x() + pixmap.width() + 2);
        }
    }
    return room;
}

bool GridDelegate::Wraps(const ui::Grid& grid, int row, const QFont& font, const QString& text, int roomWidth) {
    if (grid.WordWrap()) return true;
    if (row < 0 || row >= grid.FixedRows() || text.contains(QLatin1Char('\n'))) return false;
    QFont least = font;
    if (least.pointSizeF() > ui::kLeastScreenTextSize) least.setPointSizeF(ui::kLeastScreenTextSize);
    return QFontMetrics(least).horizontalAdvance(text) > roomWidth;
}

// How a cell's text is drawn in its room: the font (a head or a number made smaller to fit), on
// wrapped lines or on one, and whether it is cut. Wrapped lines fit their row, which grows to hold
// them (GridRowHeights); where a row cannot hold them (a head's fixed row, a row set lower) they
// would be cut at its top and bottom, half lines no one reads, and the text stands on one line
// instead, cut at its side. A line is shown whole when its row is at least as high as its font's
// line.
GridDelegate::ShownText GridDelegate::Shown(const QModelIndex& index, const QRect& room, const QString& text) const {
    const QFont font = index.data(Qt::FontRole).value<QFont>();
    const bool wrap = Wraps(grid_, index.row(), font, text, room.width());
    ShownText shown;
    shown.font = grid_.IsFixedCell(index.row(), index.column()) ? FontFittingHead(font, text, room, wrap, widths_)
                                                                : FontFittingNumber(font, text, room.width(), widths_);
    const bool oneLine = !text.contains(QLatin1Char('\n')) && widths_.Advance(shown.font, text) <= room.width();
    if (oneLine) return shown;
    const QFontMetrics metrics(shown.font);
    const int width = std::max(1, room.width());
    const int height = std::max(room.height(), metrics.height());
    if (wrap) {
        const QRect lines = cell_text::Bounds(metrics, width, true, text);
        shown.wrapped = lines.height() <= height;
        if (shown.wrapped) {
            shown.cut = lines.width() > room.width();
            return shown;
        }
    }
    const QRect line = cell_text::Bounds(metrics, width, false, text);
    shown.cut = line.width() > room.width() || line.height() > height;
    return shown;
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
    }
    if (check.isValid()) {
        QStyleOptionButton box;
        box.rect = CheckRect(rect);
        box.state = QStyle::State_Enabled;
        const auto state = static_cast<Qt::CheckState>(check.toInt());
        box.state |= state == Qt::Checked ? QStyle::State_On : state == Qt::PartiallyChecked ? QStyle::State_NoChange : QStyle::State_Off;
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter);
    }

    if (picture.isValid()) {
        const QPixmap pixmap = picture.value<QPixmap>();
        const auto align = static_cast<ui::PictureAlign>(index.data(GridTableModel::PictureAlignmentRole).toInt());
        if (align == ui::PictureAlign::Stretch) {
            painter->drawPixmap(rect.adjusted(0, 0, -1, -1), pixmap);
        } else if (align == ui::PictureAlign::Tile) {
            painter->drawTiledPixmap(rect.adjusted(0, 0, -1, -1), pixmap);
        } else {
            painter->drawPixmap(PictureAt(rect, pixmap.size(), align), pixmap);
        }
    }

    const QRect textRect = TextRoom(grid_, index, rect);
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        const ShownText shown = Shown(index, textRect, text);
        painter->setFont(shown.font);
        painter->setPen(selected ? ToQColor(grid_.ForeColorSel()) : index.data(Qt::ForegroundRole).value<QColor>());
        layouts_.Draw(*painter, textRect, cell_text::DrawFlags(index.data(Qt::TextAlignmentRole).toInt(), shown.wrapped), text);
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
    // Cut exactly where paint cuts it: in the room paint gives it, as paint lays it out.
    const bool cut = !text.trimmed().isEmpty() && Shown(index, TextRoom(grid_, index, option.rect), text).cut;
    if (!cut) return QStyledItemDelegate::helpEvent(event, view, option, index);
    QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
    return true;
}

}  // namespace qtui

// platform/qt/grid_delegate.h — the painter of a grid's cells: each cell's ground, outline button,
// check box, picture, text, lines, border and focus frame as the grid control draws them, from the
// grid model and the roles of GridTableModel. Every pane of a grid shares its one delegate.
#pragma once

#include <QFont>
#include <QRect>
#include <QStyledItemDelegate>

#include <algorithm>

#include "platform/qt/grid_cell_text.h"
#include "platform/qt/text_layouts.h"
#include "platform/qt/text_widths.h"

namespace ui {
class Grid;
enum class PictureAlign : int;
}

namespace qtui {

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
        return QRect(cell.left() + cell_text::kMargin + 1 + indent, cell.top() + (cell.height() - kOutlineBoxSize) / 2,
                     kOutlineBoxSize, kOutlineBoxSize);
    }
    static bool DrawsOutlineButton(const ui::Grid& grid, int row, int col);

    static QRect CheckRect(const QRect& cell) {
        return QRect(cell.left() + cell_text::kMargin + 1, cell.top() + (cell.height() - kCheckSize) / 2, kCheckSize, kCheckSize);
    }

    // Where a picture of the size and alignment (not stretched or tiled) stands in its cell.
    static QPoint PictureAt(const QRect& cell, const QSize& picture, ui::PictureAlign align);

    // The room the cell at index leaves its text, stated once for what draws the text, what tells
    // whether it was cut (and so shows it whole as a tip) and what makes a row as tall as its
    // wrapped texts: inside its margins and above its bottom line, right of the outline button,
    // the check box or the picture drawn at its left.
    static QRect TextRoom(const ui::Grid& grid, const QModelIndex& index, const QRect& cell);

    // Whether a cell's text of the row is laid out on wrapped lines in a room of the width: every
    // text of a grid that wraps its texts, and a head of a fixed row too long for its cell on one
    // line even at the least size that reads ("定额直接工程费" in 900 twips), whose row grows to
    // hold its lines.
    static bool Wraps(const ui::Grid& grid, int row, const QFont& font, const QString& text, int roomWidth);

private:
    static constexpr int kCheckSize = 13;
    static constexpr int kOutlineBoxSize = 9;
    static constexpr int kOutlineIndent = 10;

    struct ShownText {
        QFont font;
        bool wrapped = false;
        bool cut = false;
    };
    ShownText Shown(const QModelIndex& index, const QRect& room, const QString& text) const;

    bool HasFocus() const;
    void DrawLines(QPainter* painter, const QRect& rect, bool fixed) const;

    ui::Grid& grid_;
    const QWidget& focusOwner_;
    mutable TextWidths widths_;
    mutable TextLayouts layouts_;
};

}  // namespace qtui

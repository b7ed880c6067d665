#include "platform/qt/grid_row_heights.h"

#include <QFont>
#include <QFontMetrics>

#include <algorithm>

#include "platform/qt/grid_cell_text.h"
#include "platform/qt/grid_delegate.h"
#include "platform/qt/grid_table_model.h"
#include "platform/qt/qt_convert.h"
#include "ui/grid.h"

namespace qtui {

GridRowHeights::Once::Once(const GridRowHeights& heights) : heights_(heights), outer_(heights.rowPxKept_.has_value()) {
    if (!outer_) heights_.rowPxKept_.emplace(static_cast<std::size_t>(heights.grid_.Rows()), -1);
}

GridRowHeights::Once::~Once() {
    if (!outer_) heights_.rowPxKept_.reset();
}

int GridRowHeights::RowPx(int row) const {
    if (rowPxKept_ && row >= 0 && static_cast<std::size_t>(row) < rowPxKept_->size()) {
        int& kept = (*rowPxKept_)[static_cast<std::size_t>(row)];
        if (kept < 0) kept = MeasuredRowPx(row);
        return kept;
    }
    return MeasuredRowPx(row);
}

int GridRowHeights::ColPx(int col) const { return grid_.ColIsVisible(col) ? PxX(grid_.ColWidth(col)) : 0; }

int GridRowHeights::MeasuredRowPx(int row) const {
    if (!grid_.RowIsVisible(row)) return 0;
    const int set = PxY(std::max(grid_.RowHeight(row), grid_.RowHeightMin()));
    return grid_.WordWrap() || row < grid_.FixedRows() ? std::max(set, WrappedTextPx(row)) : set;
}

// The height the row's wrapped texts take (every text of a grid that wraps, a head too long for
// one line), each in its cell's room (across a merged range of one row), so that no wrapped line
// is cut at the row's top and bottom.
int GridRowHeights::WrappedTextPx(int row) const {
    int tallest = 0;
    for (int col = 0; col < grid_.Cols(); ++col) {
        const ui::CellRange range = grid_.MergedRange(row, col);
        if (range.row1 != range.row2 || range.col1 != col) continue;
        int width = 0;
        for (int c = range.col1; c <= range.col2; ++c) width += ColPx(c);
        if (width <= 2 * cell_text::kMargin) continue;
        const QModelIndex index = model_.index(row, col);
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty()) continue;
        // The room's width alone breaks the lines; the cell's height is what is measured here.
        const int room = GridDelegate::TextRoom(grid_, index, QRect(0, 0, width, 1)).width();
        if (room <= 0) continue;
        const QFont font = index.data(Qt::FontRole).value<QFont>();
        if (!GridDelegate::Wraps(grid_, row, font, text, room)) continue;
        tallest = std::max(tallest, WrappedHeightPx(font, room, text));
    }
    return tallest;
}

// The height a text wrapped in a room of the width takes, laid out as the delegate draws it, once
// per font, width and text: the sheets of a walk and the rows of a table repeat their texts
// (units, heads, norm names), and laying one out is most of what measuring a row costs.
int GridRowHeights::WrappedHeightPx(const QFont& font, int width, const QString& text) const {
    if (keyedFontKey_.isEmpty() || !(font == keyedFont_)) {
        keyedFont_ = font;
        keyedFontKey_ = font.key();
    }
    QString key = keyedFontKey_;
    key += QChar(0x1f);
    key += QString::number(width);
    key += QChar(0x1f);
    key += text;
    if (const auto found = wrappedPx_.constFind(key); found != wrappedPx_.constEnd()) return *found;
    const QRect laid = cell_text::Bounds(QFontMetrics(font), width, true, text);
    // Kept within bounds: a table of ever new texts does not grow it without end.
    if (wrappedPx_.size() >= kWrappedKept) wrappedPx_.clear();
    return *wrappedPx_.insert(key, laid.height() + 2);
}

}  // namespace qtui

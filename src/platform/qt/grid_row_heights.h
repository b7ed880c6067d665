// platform/qt/grid_row_heights.h — the pixel heights of a grid's rows as its panes show them: the
// row's own height, or at least what its tallest wrapped text takes (GridDelegate::Wraps says
// which texts wrap: every text of a grid that wraps, a head too long for one line).
#pragma once

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

#include <QFont>

namespace ui {
class Grid;
}

namespace qtui {

class GridTableModel;

class GridRowHeights {
public:
    GridRowHeights(const ui::Grid& grid, const GridTableModel& model) : grid_(grid), model_(model) {}

    // The row's height in pixels (0: hidden).
    int RowPx(int row) const;
    // The column's width in pixels (0: hidden).
    int ColPx(int col) const;

    // Within one notice the grid stands still, and each pane's sizes and the arrangement ask for
    // every row's height: a wrapped row's height lays out every text of the row, and so a notice
    // measured each wrapped row three times (the report window's 03表 of a 20,000-row budget took
    // 14 s). The heights are kept for the notice and measured once.
    class Once {
    public:
        explicit Once(const GridRowHeights& heights);
        ~Once();
        Once(const Once&) = delete;
        Once& operator=(const Once&) = delete;

    private:
        const GridRowHeights& heights_;
        bool outer_;
    };

private:
    int MeasuredRowPx(int row) const;
    int WrappedTextPx(int row) const;
    int WrappedHeightPx(const QFont& font, int width, const QString& text) const;

    const ui::Grid& grid_;
    const GridTableModel& model_;
    // Each row's height while a notice is handled (-1: not measured yet); none outside one.
    mutable std::optional<std::vector<int>> rowPxKept_;
    static constexpr qsizetype kWrappedKept = 50000;
    mutable QHash<QString, int> wrappedPx_;
    // The key of the font measured last: the cells of a table share a few fonts, and building a
    // font's key for every cell was a sixth of laying out a sheet of 08 in the preview.
    mutable QFont keyedFont_;
    mutable QString keyedFontKey_;
};

}  // namespace qtui

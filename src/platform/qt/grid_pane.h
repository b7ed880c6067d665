// platform/qt/grid_pane.h — one of the four views of a grid (the body, its fixed rows, its fixed
// columns and their corner, see grid_view.cpp), all over one GridTableModel and painted by the
// grid's delegate. A pane never scrolls by itself and paints only what the cells leave.
#pragma once

#include <QPixmap>
#include <QProxyStyle>
#include <QSize>
#include <QTableView>

namespace ui {
enum class PictureAlign : int;
}

namespace qtui {

// The panes' style: the application's, without the view's own ground of each item. The delegate
// paints every cell's ground; the style would look up and mix the palette's colours for each cell
// only to draw nothing (the panes select nothing and alternate no colours of their own).
// Each grid has its own, made of the application's style and gone with the grid's widget: making
// one for each grid adds nothing measurable to making its four panes (100 grids of four panes made,
// medians of three: 1.63 ms a grid with a style each, 1.70 ms with one shared).
class PaneStyle final : public QProxyStyle {
public:
    explicit PaneStyle(const QString& key) : QProxyStyle(key) {}
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

// It never scrolls by itself: the binding sets its offsets from the grid's TopRow and LeftCol,
// which may lie past the end a plain view allows.
class GridPane final : public QTableView {
public:
    // The style must outlive the pane.
    GridPane(QWidget* parent, QStyle& style);

    void SetOffsets(int x, int y);
    void scrollTo(const QModelIndex&, ScrollHint) override {}

    // The view's own work after rows came, went or were sized (its layout, the repaint of the rows
    // below a sized row), now rather than at its timers of no delay: run after the panes painted,
    // it painted the whole pane a second time.
    void LayOutItemsNow();

    // The grid's picture behind its cells (cells of their own colour and fixed cells cover it).
    void SetWallPaper(const QPixmap& picture, ui::PictureAlign alignment) {
        wallPaper_ = picture;
        wallPaperAlign_ = alignment;
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void updateGeometries() override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Where the cells lie in the view, scrolled as it is.
    QRect CellsArea() const;
    void PaintWallPaper(QPainter& painter, const QRect& area) const;

    bool painted_ = false;
    QSize reach_;
    QPixmap wallPaper_;
    ui::PictureAlign wallPaperAlign_;
};

}  // namespace qtui

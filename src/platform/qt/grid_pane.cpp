#include "platform/qt/grid_pane.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimerEvent>
#include <QWheelEvent>

#include <algorithm>

#include "platform/qt/grid_table_model.h"
#include "ui/grid.h"

namespace qtui {

void PaneStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    if (element == PE_PanelItemViewRow) return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

GridPane::GridPane(QWidget* parent, QStyle& style) : QTableView(parent), wallPaperAlign_(ui::PictureAlign::Tile) {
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
    setStyle(&style);
}

void GridPane::SetOffsets(int x, int y) {
    reach_ = QSize(std::max(reach_.width(), x + viewport()->width()), std::max(reach_.height(), y + viewport()->height()));
    updateGeometries();
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
}

void GridPane::LayOutItemsNow() {
    executeDelayedItemsLayout();
    // A view, and each of its headers, puts its work after a change off to timers of no delay:
    // each is run here as the event loop would run it, the headers' first (sizing a section tells
    // the view again). Each handler of those timers stops its own timer.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher == nullptr) return;
    for (QObject* object : {static_cast<QObject*>(horizontalHeader()), static_cast<QObject*>(verticalHeader()), static_cast<QObject*>(this)}) {
        for (const QAbstractEventDispatcher::TimerInfo& timer : dispatcher->registeredTimers(object)) {
            if (timer.interval != 0) continue;
            QTimerEvent event(timer.timerId);
            QCoreApplication::sendEvent(object, &event);
        }
    }
}

void GridPane::paintEvent(QPaintEvent* event) {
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

void GridPane::updateGeometries() {
    QTableView::updateGeometries();
    // Room to scroll the last rows up to the top, as the grid control allows.
    horizontalScrollBar()->setMaximum(std::max(horizontalScrollBar()->maximum(), reach_.width()));
    verticalScrollBar()->setMaximum(std::max(verticalScrollBar()->maximum(), reach_.height()));
}

void GridPane::wheelEvent(QWheelEvent* event) { event->ignore(); }

QRect GridPane::CellsArea() const {
    return QRect(0, 0, horizontalHeader()->length() - horizontalOffset(), verticalHeader()->length() - verticalOffset());
}

void GridPane::PaintWallPaper(QPainter& painter, const QRect& area) const {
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

}  // namespace qtui

// platform/qt/grid_cell_text.h — how a grid cell's text is laid out, stated once for the delegate
// that draws it and for what measures it (the rows' heights of a grid that wraps its texts, a head
// made to fit its cell, the tool tip of a text cut): in the room inside the cell's margins and
// above its bottom grid line, wrapped at that room's width when the grid wraps its texts, as
// QPainter::drawText lays it out with those flags.
#pragma once

#include <QFontMetrics>
#include <QRect>
#include <QString>

namespace qtui::cell_text {

// The room a text leaves at its cell's left and right.
constexpr int kMargin = 2;

// The text's room in a plain cell (GridDelegate::TextRoom takes out what a cell draws at its left).
inline QRect Room(const QRect& cell) { return cell.adjusted(kMargin, 0, -kMargin - 1, -1); }

// The flags the text is drawn with in its room, from its alignment (Qt::Alignment).
inline int DrawFlags(int alignment, bool wrap) { return wrap ? alignment | Qt::TextWordWrap : alignment; }

// What the text's lines take in a room of the width: the widest line, and the lines' height. The
// alignment in the room moves the lines, never breaks them otherwise.
inline QRect Bounds(const QFontMetrics& metrics, int width, bool wrap, const QString& text) {
    return metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::AlignLeft | Qt::AlignTop | (wrap ? Qt::TextWordWrap : 0), text);
}

}  // namespace qtui::cell_text

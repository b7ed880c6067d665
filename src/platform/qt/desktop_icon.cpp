/*
 * Paints a picture's shapes in list order, later ones over earlier ones, afresh at each pixel
 * size, so that the icon need not be stretched from a single bitmap.
 */
#include "platform/qt/desktop_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>

#include "ui/desktop_icons.h"

namespace qtui {
namespace {

// Bits above the low 24 are dropped and the colour is opaque.
QColor ColourOf(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb & 0xFFFFFFu)); }

void PaintShape(QPainter& painter, const ui::IconShape& shape) {
    painter.setBrush(shape.fill == ui::kNoPaint ? QBrush(Qt::NoBrush) : QBrush(ColourOf(shape.fill)));
    if (shape.stroke == ui::kNoPaint) {
        painter.setPen(Qt::NoPen);
    } else {
        QPen pen(ColourOf(shape.stroke), shape.strokeWidth);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
    }
    QPolygonF corners;
    for (const ui::IconPoint& p : shape.points) corners << QPointF(p.x, p.y);
    switch (shape.kind) {
    case ui::IconShape::Kind::Rect: {
        // The second point is the width and height, not the opposite corner: (2,3) and (10,8)
        // reach to (12,11).
        const QRectF rect(corners[0], QSizeF(corners[1].x(), corners[1].y()));
        painter.drawRoundedRect(rect, shape.cornerRadius, shape.cornerRadius);
        break;
    }
    case ui::IconShape::Kind::Polygon: painter.drawPolygon(corners); break;
    case ui::IconShape::Kind::Polyline: painter.drawPolyline(corners); break;
    }
}

}  // namespace

QIcon PaintDesktopIcon(const ui::IconPicture& picture) {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        // A new pixmap's contents are undefined until filled.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Stroke widths and corner radii scale along with the points.
        painter.scale(size / ui::kIconSize, size / ui::kIconSize);
        for (const ui::IconShape& shape : picture.shapes) PaintShape(painter, shape);
        // Painting must end before the icon shares the pixmap.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace qtui

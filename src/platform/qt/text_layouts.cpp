#include "platform/qt/text_layouts.h"

#include <QPaintDevice>
#include <QRectF>
#include <QTextLine>
#include <QTextOption>

namespace qtui {

namespace {

// A text as long as this is drawn without keeping its layout.
constexpr qsizetype kLongestKept = 256;

constexpr int kPlainAlignment = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignTop |
                                Qt::AlignBottom | Qt::AlignVCenter;

// What drawText lays out as one plain line: no flag beyond the alignment and no character it
// breaks, replaces or treats as a length variant.
bool OnePlainLine(int flags, const QString& text) {
    if ((flags & ~kPlainAlignment) != 0 || text.isEmpty() || text.size() >= kLongestKept) return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n' || u == u'\r' || u == u'\t' || u == 0x9c || u == 0x2028 || u == 0x2029) return false;
    }
    return true;
}

// The line laid out as drawText lays out an unwrapped line: left to right, from the top left,
// trailing spaces counted, no width to wrap at.
std::shared_ptr<const QTextLayout> LaidOut(const QString& text, const QFont& font, const QPaintDevice* device) {
    auto layout = std::make_shared<QTextLayout>(text, font, device);
    QTextOption option;
    option.setAlignment(Qt::AlignLeft);
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    layout->endLayout();
    return layout;
}

// Where a run of size starts in room, by the alignment flags: at its start, its end or centred.
qreal Offset(int flags, int atEnd, int centred, qreal room, qreal size) {
    if (flags & atEnd) return room - size;
    if (flags & centred) return (room - size) / 2;
    return 0;
}

}  // namespace

void TextLayouts::Draw(QPainter& painter, const QRect& rect, int flags, const QString& text) {
    if (!OnePlainLine(flags, text) || painter.layoutDirection() != Qt::LeftToRight || painter.device() == nullptr) {
        painter.drawText(rect, flags, text);
        return;
    }
    const QFont& font = painter.font();
    const QPaintDevice* device = painter.device();
    const std::shared_ptr<const QTextLayout>& layout =
        layouts_.Get(font, device->logicalDpiY(), text, [&] { return LaidOut(text, font, device); });
    const QTextLine line = layout->lineAt(0);
    // drawText places the line by its exact height and width and clips only a line that would
    // cross the rectangle.
    const QRectF area(rect);
    const qreal height = line.ascent() + line.descent();
    const qreal width = line.naturalTextWidth();
    const qreal yoff = Offset(flags, Qt::AlignBottom, Qt::AlignVCenter, area.height(), height);
    const qreal boundsOff = Offset(flags, Qt::AlignRight, Qt::AlignHCenter, area.width(), width);
    const bool clip = !area.contains(QRectF(area.x() + boundsOff, area.y() + yoff, width, height));
    if (clip) {
        painter.save();
        painter.setClipRect(area, Qt::IntersectClip);
    }
    // The line itself goes by its advance.
    const qreal xoff = Offset(flags, Qt::AlignRight, Qt::AlignHCenter, area.width(), line.horizontalAdvance());
    layout->draw(&painter, QPointF(area.x() + xoff, area.y() + yoff));
    if (clip) painter.restore();
}

}  // namespace qtui

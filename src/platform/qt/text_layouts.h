// platform/qt/text_layouts.h — a cell's text drawn from a layout kept for it: shaping a text is
// half the cost of drawing it, and a sheet repainted on each key draws the same texts again.
#pragma once

#include <QPainter>
#include <QRect>
#include <QString>
#include <QTextLayout>

#include <memory>

#include "platform/qt/per_font_cache.h"

namespace qtui {

class TextLayouts {
public:
    // Draws text in rect in the painter's font and pen, pixel for pixel as
    // painter.drawText(rect, flags, text) does. A text or flags drawText lays out otherwise
    // (a line break, a tab, wrapping, mnemonics, right to left) are left to drawText itself.
    void Draw(QPainter& painter, const QRect& rect, int flags, const QString& text);

private:
    // A screenful of cells and then some.
    PerFontCache<std::shared_ptr<const QTextLayout>, 2048> layouts_;
};

}  // namespace qtui

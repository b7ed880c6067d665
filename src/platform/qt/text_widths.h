// platform/qt/text_widths.h — the widths texts take in a font, each measured once: a grid's
// numbers are measured on every paint to see whether they fit their cells, and a sheet repainted
// on each key shows the same numbers again.
#pragma once

#include <QFont>
#include <QString>

#include "platform/qt/per_font_cache.h"

namespace qtui {

class TextWidths {
public:
    // QFontMetrics(font).horizontalAdvance(text), from what was measured before when it was.
    int Advance(const QFont& font, const QString& text);

private:
    // Enough for every number of a few screens.
    PerFontCache<int, 4096> widths_;
};

}  // namespace qtui

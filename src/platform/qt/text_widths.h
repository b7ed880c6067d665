// platform/qt/text_widths.h — the widths texts take in a font, each measured once: a grid's
// numbers are measured on every paint to see whether they fit their cells, and a sheet repainted
// on each key shows the same numbers again.
#pragma once

#include <QFont>
#include <QHash>
#include <QString>

#include <vector>

namespace qtui {

class TextWidths {
public:
    // QFontMetrics(font).horizontalAdvance(text), from what was measured before when it was.
    int Advance(const QFont& font, const QString& text);

private:
    struct InFont {
        QFont font;
        QHash<QString, int> widths;
    };
    // A grid paints in a few fonts (its own, a bold heading's): one table each, the last used first.
    std::vector<InFont> fonts_;
};

}  // namespace qtui

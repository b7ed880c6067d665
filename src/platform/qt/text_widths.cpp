/*
 * Measures a text through Qt only when the cache lacks its width.
 */
#include "platform/qt/text_widths.h"

#include <QFontMetrics>

namespace qtui {

int TextWidths::Advance(const QFont& font, const QString& text) {
    // No paint device is involved, so the DPI key stays 0.
    return widths_.Get(font, 0, text, [&] { return QFontMetrics(font).horizontalAdvance(text); });
}

}  // namespace qtui

#include "platform/qt/text_widths.h"

#include <QFontMetrics>

#include <utility>

namespace qtui {

namespace {

// Enough for every number of a few screens; past it a table starts again rather than hold every
// number a long session scrolled past.
constexpr qsizetype kWidthsPerFont = 4096;
constexpr std::size_t kFonts = 4;

}  // namespace

int TextWidths::Advance(const QFont& font, const QString& text) {
    std::size_t at = 0;
    while (at < fonts_.size() && !(fonts_[at].font == font)) ++at;
    if (at == fonts_.size()) {
        if (fonts_.size() == kFonts) fonts_.pop_back();
        fonts_.insert(fonts_.begin(), InFont{font, {}});
        at = 0;
    } else if (at != 0) {
        std::swap(fonts_[at], fonts_[0]);
    }
    QHash<QString, int>& widths = fonts_[0].widths;
    if (const auto found = widths.constFind(text); found != widths.constEnd()) return found.value();
    if (widths.size() >= kWidthsPerFont) widths.clear();
    const int width = QFontMetrics(font).horizontalAdvance(text);
    widths.insert(text, width);
    return width;
}

}  // namespace qtui

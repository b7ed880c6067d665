// platform/qt/per_font_cache.h — what a text gives in a font, worked out once: a grid paints its
// cells in a few fonts (its own, a bold heading's), and a sheet repainted on each key shows the same
// texts again. One table per font, the last used first.
#pragma once

#include <QFont>
#include <QHash>
#include <QString>

#include <cstddef>
#include <utility>
#include <vector>

namespace qtui {

template <typename Value, qsizetype kPerFont>
class PerFontCache {
public:
    // The value of text in font (for a device of dpi dots per inch), from make() the first time.
    template <typename Make>
    const Value& Get(const QFont& font, int dpi, const QString& text, Make&& make) {
        std::size_t at = 0;
        while (at < fonts_.size() && !(fonts_[at].dpi == dpi && fonts_[at].font == font)) ++at;
        if (at == fonts_.size()) {
            if (fonts_.size() == kFonts) fonts_.pop_back();
            fonts_.insert(fonts_.begin(), InFont{font, dpi, {}});
        } else if (at != 0) {
            std::swap(fonts_[at], fonts_[0]);
        }
        QHash<QString, Value>& values = fonts_[0].values;
        if (const auto found = values.constFind(text); found != values.constEnd()) return found.value();
        // Past its size a table starts again rather than hold every text a long session scrolled past.
        if (values.size() >= kPerFont) values.clear();
        return values.insert(text, make()).value();
    }

private:
    static constexpr std::size_t kFonts = 4;
    struct InFont {
        QFont font;
        int dpi = 0;
        QHash<QString, Value> values;
    };
    std::vector<InFont> fonts_;
};

}  // namespace qtui

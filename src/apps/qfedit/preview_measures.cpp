#include "apps/qfedit/preview_measures.h"

#include <algorithm>

#include "ui/ui_services.h"

namespace qfedit {

namespace {

// The least share of the table's text size the painter may shrink a cell's text to before its row
// is made higher for the text's wrapped lines.
constexpr double kLeastShrink = 0.75;

void AppendBytes(std::string& key, const void* bytes, std::size_t size) {
    key.append(static_cast<const char*>(bytes), size);
}

// The font's every field, then the text: two fonts or texts never share a key.
void FontKey(std::string& key, const ui::Font& font) {
    key.clear();
    const std::size_t nameSize = font.name.size();
    AppendBytes(key, &nameSize, sizeof nameSize);
    key += font.name;
    AppendBytes(key, &font.size, sizeof font.size);
    key += static_cast<char>((font.bold ? 1 : 0) | (font.italic ? 2 : 0) | (font.underline ? 4 : 0) |
                             (font.strikethrough ? 8 : 0));
}

}  // namespace

PreviewMeasures::PreviewMeasures(ui::UiServices& ui)
    : ui_(ui), estimate_(ui::EstimatedTextWidth()),
      measure_([this](const ui::Font& font, std::string_view text) { return Width(font, text); }) {}

PreviewMeasures::FontWidths& PreviewMeasures::WidthsOf(const ui::Font& font) {
    FontKey(key_, font);
    if (lastFont_ < fonts_.size() && fonts_[lastFont_].font == key_) return fonts_[lastFont_];
    for (lastFont_ = 0; lastFont_ < fonts_.size(); ++lastFont_)
        if (fonts_[lastFont_].font == key_) return fonts_[lastFont_];
    fonts_.push_back({key_, {}});
    return fonts_.back();
}

ui::Twips PreviewMeasures::Width(const ui::Font& font, std::string_view text) {
    auto& widths = WidthsOf(font).widths;
    if (const auto found = widths.find(text); found != widths.end()) return found->second;
    const ui::Twips width = std::max(estimate_(font, text), ui_.MeasureText(font, text).width);
    widths.emplace(std::string(text), width);
    return width;
}

ui::Twips PreviewMeasures::CellHeight(std::string_view text, const ui::Font& font, ui::Twips width,
                                      ui::Twips rowHeight, ui::CellBreaks breaks) {
    // A line that fits its column keeps the row, whatever the row's height: only its width is asked
    // (most cells of a book; each asked here once more cost the preview a key and a look-up).
    const bool oneLine = std::none_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; });
    if (oneLine && Width(font, text) <= width - 2 * ui::kCellPadding) return rowHeight;
    std::string key;
    FontKey(key, font);
    AppendBytes(key, &width, sizeof width);
    AppendBytes(key, &rowHeight, sizeof rowHeight);
    key += static_cast<char>(breaks);
    key += text;
    if (const auto found = heights_.find(key); found != heights_.end()) return found->second;
    ui::Twips needed = rowHeight;
    // A text the painter fits in the set height at little less than its size (a head a touch wider
    // than its column) keeps the row; a longer one gets its wrapped lines.
    if (!ui::FitsCellTextAtLeast(text, font, width - 2 * ui::kCellPadding, rowHeight, measure_, breaks,
                                 font.size * kLeastShrink))
        needed = std::max(needed, ui::WrappedTextHeight(text, font, width, measure_, breaks));
    heights_.emplace(std::move(key), needed);
    return needed;
}

}  // namespace qfedit

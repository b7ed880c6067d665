// apps/qfedit/preview_measures.h — what the data grid's preview measured of its cells, kept by the app
// for every preview after: a book's 19,800 norms repeat their names, units and fields, and the screen's
// measure of one text took as long as laying out a page (the preview measured every cell through the
// desktop, 6 s for the book). No Qt.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/page_document.h"
#include "ui/types.h"

namespace ui {
class UiServices;
}

namespace qfedit {

class PreviewMeasures {
public:
    explicit PreviewMeasures(ui::UiServices& ui);

    // The wider of the page document's estimate and the screen's measure of text in font, so that
    // no output finds more lines than a row has room for; measured once per font and text.
    ui::Twips Width(const ui::Font& font, std::string_view text);
    // Width as a measure for the page document's fitting routines.
    const ui::TextWidthMeasure& Measure() const { return measure_; }

    // The height a cell's text needs in a column of width (padding included) in a row of rowHeight,
    // or rowHeight when it fits there; worked out once per text, font, width, height and breaks.
    ui::Twips CellHeight(std::string_view text, const ui::Font& font, ui::Twips width, ui::Twips rowHeight,
                         ui::CellBreaks breaks);

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    // The widths of one font's texts, looked up by the text itself: a book's cells come in one font,
    // and a key of font and text built for each of its 100,000 cells cost as much as the look-up.
    struct FontWidths {
        std::string font;  // FontKey
        std::unordered_map<std::string, ui::Twips, TextHash, std::equal_to<>> widths;
    };
    FontWidths& WidthsOf(const ui::Font& font);

    ui::UiServices& ui_;
    ui::TextWidthMeasure estimate_;
    ui::TextWidthMeasure measure_;
    std::vector<FontWidths> fonts_;
    std::size_t lastFont_ = 0;
    std::unordered_map<std::string, ui::Twips> heights_;
    std::string key_;  // the last font key built, its buffer reused
};

}  // namespace qfedit

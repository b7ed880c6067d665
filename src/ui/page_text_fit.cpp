// ui/page_text_fit.cpp — a cell's text fitted to its box on the page: wrapped where it may break,
// shrunk where it must; the line spacing and heights of the fonts.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/utf8.h"
#include "ui/page_document.h"
#include "ui/page_layout_internal.h"
#include "ui/ui_services.h"

namespace ui {

using page_detail::kRowMargin;
using page_detail::SplitLines;

namespace {

// Chinese characters, their marks and the full-width forms: a line may break between any two.
bool Ideographic(char32_t code) { return code >= 0x2E80; }

// Marks that never begin a line (they stay with what stands before them) and marks that never end
// one (they stay with what follows).
bool Closing(char32_t code) {
    static constexpr std::u32string_view kClosing = U"，。、；：？！）》」』】〕〉”’％…—·,.;:?!)]}%";
    return kClosing.find(code) != std::u32string_view::npos;
}
bool Opening(char32_t code) {
    static constexpr std::u32string_view kOpening = U"（《「『【〔〈“‘([{";
    return kOpening.find(code) != std::u32string_view::npos;
}

// A piece of a line that is never broken: a word, a number or one Chinese character with the
// marks that cling to it, and the blanks before it.
struct Piece {
    std::string gap;
    std::string text;
    double gapWidth = 0, width = 0;  // at the font's own size
};

std::vector<Piece> PiecesOf(std::string_view line, CellBreaks breaks) {
    std::vector<Piece> pieces;
    Piece current;
    std::string gap;
    bool lastIdeographic = false, glueNext = false;
    for (std::size_t i = 0; i < line.size();) {
        std::size_t length = 1;
        const char32_t code = base::utf8::CodePointAt(line, i, length);
        const std::string_view character = line.substr(i, length);
        i += length;
        if (code == U' ' || code == U'\t') {
            if (!current.text.empty()) pieces.push_back(std::move(current));
            current = Piece();
            gap += character;
            glueNext = false;
            continue;
        }
        const bool ideographic = Ideographic(code);
        const bool breakBefore = !current.text.empty() && !glueNext && !Closing(code) && (ideographic || lastIdeographic);
        if (breakBefore) {
            pieces.push_back(std::move(current));
            current = Piece();
        }
        if (current.text.empty()) {
            current.gap = std::move(gap);
            gap.clear();
        }
        current.text += character;
        lastIdeographic = ideographic;
        glueNext = Opening(code);
        if (code == U',' && breaks == CellBreaks::AlsoAfterCommas && i < line.size()) {
            pieces.push_back(std::move(current));
            current = Piece();
        }
    }
    if (!current.text.empty()) pieces.push_back(std::move(current));
    return pieces;
}

struct Wrapping {
    std::vector<std::string> lines;
    double widest = 0;  // at the font's own size
};

// The pieces in lines of at most `room` (at the font's own size), greedily; a piece wider than the
// room stands alone on its line.
void Wrap(const std::vector<Piece>& pieces, double room, Wrapping& out) {
    std::string line;
    double width = 0;
    bool empty = true;
    for (const Piece& p : pieces) {
        const double add = (empty ? 0 : p.gapWidth) + p.width;
        if (!empty && width + add > room) {
            out.lines.push_back(std::move(line));
            out.widest = std::max(out.widest, width);
            line = p.text;
            width = p.width;
            continue;
        }
        if (!empty) line += p.gap;
        line += p.text;
        width += add;
        empty = false;
    }
    out.lines.push_back(std::move(line));
    out.widest = std::max(out.widest, width);
}

Font AtSize(Font font, int twipSize) {
    font.size = twipSize / 20.0;
    return font;
}

}  // namespace

namespace {

// FitCellText's work. With a least size (points), the question is only whether the text fits at that
// size or above, and the answer (in *atLeast) may come before the size the text stops at is found:
// the lines are then not filled in.
FittedText FitCellTextFrom(std::string_view text, const Font& font, Twips width, Twips height,
                           const TextWidthMeasure& measure, CellBreaks breaks, const double* least, bool* atLeast) {
    FittedText fitted{SplitLines(text), font.size};
    auto answer = [&] {
        if (atLeast != nullptr) *atLeast = fitted.size >= *least;
    };
    if (width <= 0) {
        answer();
        return fitted;
    }
    const auto count = static_cast<Twips>(fitted.lines.size());
    bool fits = count == 1 || count * LineHeight(font) <= height;
    for (std::size_t i = 0; fits && i < fitted.lines.size(); ++i) fits = measure(font, fitted.lines[i]) <= width;
    if (fits) {
        answer();
        return fitted;
    }

    // Sizes in twips (a twentieth of a point), the unit the outputs size their fonts in.
    const int own = static_cast<int>(std::lround(font.size * 20));
    const int smallest = OverflowOf(text) == TextOverflow::Shrink ? 1 : std::min(own, static_cast<int>(std::lround(kSmallestCellTextSize * 20)));
    // The size a twentieth of a point at a time, as fitted.size reports it.
    auto pointsOf = [&](int size) { return size == own ? font.size : size / 20.0; };
    std::vector<std::vector<Piece>> lines;
    for (const std::string& line : fitted.lines) {
        std::vector<Piece> pieces = PiecesOf(line, breaks);
        for (Piece& p : pieces) {
            p.width = measure(font, p.text);
            p.gapWidth = p.gap.empty() ? 0 : measure(font, p.gap);
        }
        lines.push_back(std::move(pieces));
    }
    // The lines at a size, widths scaled from the font's own size; whether they fit.
    auto wrapAt = [&](int size, Wrapping& out) {
        const double scale = static_cast<double>(size) / own;
        const double room = width / scale;
        for (const std::vector<Piece>& pieces : lines) Wrap(pieces, room, out);
        const auto n = static_cast<Twips>(out.lines.size());
        return out.widest <= room && (n == 1 || n * LineHeight(AtSize(font, size)) <= height);
    };
    // Whether the measure finds a line of the wrapping too wide at the size.
    auto tooWide = [&](int size, const Wrapping& at) {
        const Font sized = AtSize(font, size);
        bool wide = false;
        for (const std::string& line : at.lines) wide = wide || measure(sized, line) > width;
        return wide;
    };
    Wrapping best;
    int size = own;
    if (!wrapAt(own, best)) {
        // The largest size that fits: the wrapped lines only grow in number as the size grows.
        int low = smallest, high = own - 1;
        best = Wrapping();
        const bool lowFits = wrapAt(low, best);
        size = low;
        if (lowFits) {
            while (low < high) {
                const int mid = (low + high + 1) / 2;
                Wrapping at;
                if (wrapAt(mid, at)) {
                    low = mid;
                    best = std::move(at);
                } else {
                    high = mid - 1;
                }
            }
            size = low;
        }
    }
    if (least != nullptr) {
        // The steps below only go down, one size at a time, and stop at the first size whose lines
        // the measure does not find too wide: below the least size at the start, they end below
        // it; at it or above, and the lines not too wide at the least size, they end at it or
        // above. One wrapping measured answers the question of the common case.
        int leastSize = std::max(1, static_cast<int>(std::floor(*least * 20)));
        while (pointsOf(leastSize) < *least) ++leastSize;
        while (leastSize > 1 && pointsOf(leastSize - 1) >= *least) --leastSize;
        if (pointsOf(size) < *least) {
            *atLeast = false;
            return fitted;
        }
        Wrapping at;
        if (leastSize > smallest) wrapAt(leastSize, at);
        if (leastSize <= smallest || !tooWide(leastSize, at)) {
            *atLeast = true;
            return fitted;
        }
    }
    // The sum of the pieces' widths may fall short of the line's own measure (kerning, rounding):
    // a size whose lines the measure finds too wide steps down.
    while (tooWide(size, best) && size > smallest) {
        --size;
        best = Wrapping();
        wrapAt(size, best);
    }
    fitted.lines = std::move(best.lines);
    fitted.size = pointsOf(size);
    answer();
    return fitted;
}

}  // namespace

FittedText FitCellText(std::string_view text, const Font& font, Twips width, Twips height,
                       const TextWidthMeasure& measure, CellBreaks breaks) {
    return FitCellTextFrom(text, font, width, height, measure, breaks, nullptr, nullptr);
}

bool FitsCellTextAtLeast(std::string_view text, const Font& font, Twips width, Twips height,
                         const TextWidthMeasure& measure, CellBreaks breaks, double leastSize) {
    bool atLeast = false;
    FitCellTextFrom(text, font, width, height, measure, breaks, &leastSize, &atLeast);
    return atLeast;
}

TextWidthMeasure EstimatedTextWidth() {
    return [](const Font& font, std::string_view text) { return EstimateTextExtent(font, text).width; };
}

double LineSpacing(std::string_view family) {
    // Ascent, descent and leading over the em of each Latin face (Arial and Times New Roman
    // 2355 / 2048, Courier New 2320 / 2048), under the names the windows and reports use for them.
    struct Spacing {
        std::initializer_list<std::string_view> names;
        double ems;
    };
    static const Spacing kLatin[] = {
        {{"Arial", "Arial Narrow", "Helvetica"}, 2355.0 / 2048},
        {{"Times New Roman", "Times"}, 2355.0 / 2048},
        {{"Courier New", "Courier"}, 2320.0 / 2048},
    };
    while (!family.empty() && family.front() == ' ') family.remove_prefix(1);
    while (!family.empty() && family.back() == ' ') family.remove_suffix(1);
    auto same = [&](std::string_view name) {
        return name.size() == family.size() && std::equal(name.begin(), name.end(), family.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    };
    for (const Spacing& face : kLatin)
        for (std::string_view name : face.names)
            if (same(name)) return face.ems;
    return 1.0;
}

Twips LineHeight(const Font& font) {
    return static_cast<Twips>(std::lround(font.size * 20 * LineSpacing(font.name)));
}

Twips WrappedTextHeight(std::string_view text, const Font& font, Twips cellWidth, const TextWidthMeasure& measure,
                        CellBreaks breaks) {
    // No height limit: the text wraps at its own size and never shrinks for want of lines.
    constexpr Twips kAnyHeight = 1 << 30;
    const FittedText fitted = FitCellText(text, font, cellWidth - 2 * kCellPadding, kAnyHeight, measure, breaks);
    return static_cast<Twips>(fitted.lines.size()) * LineHeight(font) + 2 * kRowMargin;
}

}  // namespace ui

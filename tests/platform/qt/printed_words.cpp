/*
 * Reads the words of a PDF back through pdftotext and holds their boxes against the cells and
 * lines the layout placed. WordsOf turns the tool's XML into one word list per page, which the
 * caller pairs with that page's layout in a PrintedPage. The two checks then walk pages and words,
 * share the tolerances and WordLine, and return a report text that is empty when nothing is wrong.
 */
#include "printed_words.h"

#include <cstdlib>
#include <algorithm>
#include <utility>

#include "support/pdf_reading.h"

namespace qftest {

using pdfreading::Quoted;
using pdfreading::Shell;

namespace {

// An absent attribute gives 0. atof stops at the closing quote, so xMin="72.5" gives 72.5.
double Attribute(const std::string& tag, const char* name) {
    const std::string key = std::string(name) + "=\"";
    const std::size_t at = tag.find(key);
    return at == std::string::npos ? 0 : std::atof(tag.c_str() + at + key.size());
}

// The ampersand goes last: "&amp;lt;" stands for the text "&lt;", and undoing "&amp;" first would
// turn it into "<".
std::string Unescaped(std::string text) {
    // The first pair is spelled out because the bare braces after it give the compiler no element
    // type to deduce.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""},
                                   {"&apos;", "'"}, {"&amp;", "&"}}) {
        // The search resumes after the replacement, so a character just put in is not read again.
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

// One forward scan over the XML, with `at` as the position reached. If Shell gives no value the
// text is empty and so is the result. Coordinates are multiplied by 20: 72.5 points become 1450
// twips.
std::vector<std::vector<PrintedWord>> WordsOf(const std::filesystem::path& pdf) {
    const std::string xml = Shell("pdftotext -bbox-layout " + Quoted(pdf) + " -").value_or("");
    std::vector<std::vector<PrintedWord>> pages;
    for (std::size_t at = 0;;) {
        const std::size_t page = xml.find("<page ", at);
        const std::size_t word = xml.find("<word ", at);
        // A page tag that comes before the next word opens a new list. A page without words thus
        // keeps its empty entry, and the indexes stay those of the PDF's pages.
        if (page != std::string::npos && (word == std::string::npos || page < word)) {
            pages.emplace_back();
            at = page + 1;
            continue;
        }
        if (word == std::string::npos) break;
        const std::size_t close = xml.find('>', word);
        const std::size_t end = xml.find("</word>", close);
        // An unfinished word element, or a word before the first page, ends the scan; the words
        // read so far are kept.
        if (close == std::string::npos || end == std::string::npos || pages.empty()) break;
        const std::string tag = xml.substr(word, close - word);
        // pdftotext gives points; the layout counts twips.
        pages.back().push_back({Unescaped(xml.substr(close + 1, end - close - 1)), Attribute(tag, "xMin") * 20,
                                Attribute(tag, "yMin") * 20, Attribute(tag, "xMax") * 20, Attribute(tag, "yMax") * 20});
        at = end;
    }
    return pages;
}

ui::Rect CellBox(const ui::PlacedText& text) {
    return {text.box.left - ui::kCellPadding, text.box.top, text.box.width + 2 * ui::kCellPadding, text.box.height};
}

namespace {

// Half a point across: the boxes are the glyphs' advances. Up and down a box is the drawn face's
// ascent and descent (1.15 and 0.29 em in the CJK faces of the dependencies) round the ideographs'
// em box (0.88 em above the baseline, 0.12 below), which fills a line of one em: it stands out of
// the line by 0.27 em above and 0.17 below, under a fifth of its own height; 0.22 of it allows for
// the reader's rounding.
constexpr double kAcross = 10, kUpDown = 0.22;

// The allowance grows with the box: a word 200 twips high may stand out by 44 above and below.
double UpDown(const PrintedWord& w) { return kUpDown * (w.bottom - w.top); }

// Coordinates are cut to whole twips for reading only; the checks compare the full values.
std::string WordLine(const std::string& page, const PrintedWord& w) {
    return page + ": \"" + w.text + "\" [" + std::to_string(int(w.left)) + "," + std::to_string(int(w.right)) + "]x[" +
           std::to_string(int(w.top)) + "," + std::to_string(int(w.bottom)) + "]";
}

}  // namespace

// A word belongs to the cell that holds its middle; one whose middle is in no clipped cell is
// neither checked nor counted. `words` is added to, not reset, so the caller sets its start value.
std::string WordsCrossingTheirCells(const std::vector<PrintedPage>& pages, int& words) {
    std::string crossing;
    int count = 0;
    for (const PrintedPage& page : pages) {
        for (const PrintedWord& w : page.words) {
            const double x = (w.left + w.right) / 2, y = (w.top + w.bottom) / 2;
            for (const ui::PlacedText& t : page.layout.texts) {
                if (!t.clip) continue;
                const ui::Rect cell = CellBox(t);
                if (x < cell.left || x > cell.left + cell.width || y < cell.top || y > cell.top + cell.height) continue;
                ++words;
                // For a cell from 1000 to 1600, a word from 995 to 1612 fails: its left edge is
                // within the 10 twips allowed, its right edge is past 1610.
                const bool inside = w.left >= cell.left - kAcross && w.right <= cell.left + cell.width + kAcross &&
                                    w.top >= cell.top - UpDown(w) && w.bottom <= cell.top + cell.height + UpDown(w);
                // `count` rises for every failing word, but only the first twelve are written out;
                // the closing line gives the total.
                if (!inside && ++count <= 12)
                    crossing += WordLine(page.name, w) + " in the cell of \"" + t.text + "\" [" +
                                std::to_string(cell.left) + "," + std::to_string(cell.left + cell.width) + "]x[" +
                                std::to_string(cell.top) + "," + std::to_string(cell.top + cell.height) + "]\n";
                // The first matching cell settles the word, so a middle on a shared border is not
                // counted twice.
                break;
            }
        }
    }
    if (count > 12) crossing += "… " + std::to_string(count) + " in all\n";
    return crossing;
}

std::string WordsUnderLines(const std::vector<PrintedPage>& pages) {
    std::string under;
    int count = 0;
    for (const PrintedPage& page : pages) {
        for (const PrintedWord& w : page.words) {
            // Here the tolerances shrink the box: a word from 100 to 300 down the page is tested
            // from 144 to 256, so a line at 120 passes and one at 200 is reported.
            const double left = w.left + kAcross, right = w.right - kAcross, top = w.top + UpDown(w), bottom = w.bottom - UpDown(w);
            for (const ui::PlacedLine& line : page.layout.lines) {
                // Only exactly level or upright lines are tested; min and max let their ends come
                // in either order.
                const bool across = line.y1 == line.y2 && line.y1 > top && line.y1 < bottom &&
                                    std::min(line.x1, line.x2) < right && std::max(line.x1, line.x2) > left;
                const bool down = line.x1 == line.x2 && line.x1 > left && line.x1 < right &&
                                  std::min(line.y1, line.y2) < bottom && std::max(line.y1, line.y2) > top;
                if (!across && !down) continue;
                if (++count <= 12)
                    under += WordLine(page.name, w) + " under the line [" + std::to_string(line.x1) + "," + std::to_string(line.y1) +
                             "]-[" + std::to_string(line.x2) + "," + std::to_string(line.y2) + "]\n";
                // One line is enough: a word crossed by several is reported once.
                break;
            }
        }
    }
    if (count > 12) under += "… " + std::to_string(count) + " in all\n";
    return under;
}

}  // namespace qftest

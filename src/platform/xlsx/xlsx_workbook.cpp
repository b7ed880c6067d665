// platform/xlsx/xlsx_workbook.cpp — the workbook model through libxlsxwriter.
#include "platform/xlsx/xlsx_workbook.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <limits>
#include <optional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include "base/failure.h"
#include "ui/page_document.h"
#include "ui/types.h"

namespace xlsx {

namespace {

constexpr double kPointsPerInch = 72.0;

void Check(lxw_error error, const char* what) {
    if (error != LXW_NO_ERROR) throw base::Failure(std::string(what) + ": " + lxw_strerror(error));
}

std::uint8_t Horizontal(ui::HAlign align) {
    switch (align) {
        case ui::HAlign::General: return LXW_ALIGN_NONE;
        case ui::HAlign::Left: return LXW_ALIGN_LEFT;
        case ui::HAlign::Centre: return LXW_ALIGN_CENTER;
        case ui::HAlign::Right: return LXW_ALIGN_RIGHT;
    }
    return LXW_ALIGN_NONE;
}

std::uint8_t Vertical(ui::VAlign align) {
    switch (align) {
        case ui::VAlign::Bottom: return LXW_ALIGN_NONE;  // the default, bottom
        case ui::VAlign::Top: return LXW_ALIGN_VERTICAL_TOP;
        case ui::VAlign::Centre: return LXW_ALIGN_VERTICAL_CENTER;
    }
    return LXW_ALIGN_NONE;
}

std::uint8_t Line(ui::BorderLine line) {
    switch (line) {
        case ui::BorderLine::None: return LXW_BORDER_NONE;
        case ui::BorderLine::Thin: return LXW_BORDER_THIN;
        case ui::BorderLine::Double: return LXW_BORDER_DOUBLE;
    }
    return LXW_BORDER_NONE;
}

// The text as the file must hold it: the file format reads "_x0041_" as an escaped character, so a
// text's own "_x" before four hexadecimal digits and "_" is escaped itself.
std::string FileText(std::string_view text) {
    auto hex = [](char ch) { return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F') || (ch >= 'a' && ch <= 'f'); };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' && hex(text[i + 2]) && hex(text[i + 3]) &&
            hex(text[i + 4]) && hex(text[i + 5]) && text[i + 6] == '_') {
            out += "_x005F_";
            continue;
        }
        out += text[i];
    }
    return out;
}

// A column's width on the paper in points: the file's 7 pixels a character and 5 of padding.
double ColumnPoints(const ui::Worksheet& sheet, int col) {
    const double chars = sheet.ColumnWidth(col).value_or(LXW_DEF_COL_WIDTH);
    return chars > 0 ? (std::floor(chars * 7 + 0.5) + 5) * 0.75 : 0;
}

// A row's line height at a font size: 1.3125 times the size, in whole pixels of 0.75 point.
double LineHeight(double size) { return std::ceil(size * 1.3125 / 0.75) * 0.75; }

// The height of a line of a wrapped text in the office suites at a font size: the Chinese face they
// draw the tables' texts with spaces its lines about 1.45 ems apart, where the preview's faces space
// them one em: 1.5 ems, in whole pixels of 0.75 point.
constexpr double kSuiteLineEms = 1.5;
double SuiteLineHeight(double size) { return std::ceil(size * kSuiteLineEms / 0.75) * 0.75; }

// A text's width in points at its font size, as the preview estimates it without a screen.
double TextPoints(std::string_view text, double size) {
    ui::Font font;
    font.size = size;
    return ui::EstimatedTextWidth()(font, text) / 20.0;
}

// The text a number shows in its number format, as the exporters write them: "0", "0.00",
// "#,##0.00", "#.00" (no zero before the point), "0.00E+00"; General as the shortest of eleven
// digits.
std::string ShownNumber(double value, std::string_view format) {
    char text[64];
    if (format.empty()) {
        std::snprintf(text, sizeof text, "%.11G", value);
        return text;
    }
    const std::size_t e = format.find_first_of("Ee");
    const std::size_t point = format.find('.');
    int decimals = 0;
    for (std::size_t i = point == std::string_view::npos ? format.size() : point + 1; i < std::min(e, format.size()); ++i)
        if (format[i] == '0') ++decimals;
    if (e != std::string_view::npos) {
        std::snprintf(text, sizeof text, "%.*E", decimals, value);
        return text;
    }
    std::snprintf(text, sizeof text, "%.*f", decimals, std::fabs(value));
    std::string digits = text;
    const std::size_t dot = digits.find('.');
    std::string whole = digits.substr(0, dot), rest = dot == std::string::npos ? "" : digits.substr(dot);
    if (format.find(',') != std::string_view::npos)
        for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) whole.insert(static_cast<std::size_t>(i), ",");
    if (format.front() == '#' && whole == "0") whole.clear();
    return (value < 0 && (whole + rest).find_first_not_of("0.,") != std::string::npos ? "-" : "") + whole + rest;
}

// The share of a cell's width inside its padding that a fitted text takes: the faces the office
// suites draw with run up to a tenth wider than the preview's estimate (the Chinese face's digits
// and brackets), and Gnumeric cuts a text that does not fit rather than shrink it.
constexpr double kFaceRoom = 0.9;

// How a cell's text prints: at which size, on how many lines.
struct CellFit {
    double size = 0;  // the size the text prints at; its own where it fits
    int lines = 1;
    bool shrunk = false;  // below its own size
    bool wrapped = false;
};

// The cells' fits of one worksheet, as the preview fits a cell's text (ui::FitCellText): a text
// wraps while its lines fit the cell's height, and shrinks only where they do not, never below the
// preview's least size (what does not fit then is cut); a number never wraps and shrinks to what
// its column's width needs, so that no spreadsheet shows "###" for it. Gnumeric does not shrink a
// cell to fit at all and LibreOffice shrinks a text past that least size, so each cell that
// shrinks is written at the size the preview gives it.
class CellFits {
public:
    explicit CellFits(const ui::Worksheet& sheet) : sheet_(sheet) {
        for (const ui::SheetRange& m : sheet.Merges()) {
            starts_[{m.firstRow, m.firstCol}] = m;
            for (int r = m.firstRow; r <= m.lastRow; ++r)
                for (int c = m.firstCol; c <= m.lastCol; ++c) merged_.insert({r, c});
        }
    }

    // The fit of the cell's text; nothing for a text of one line that runs on over the empty cells
    // beside it (it prints at its size, as far as it goes).
    std::optional<CellFit> Of(int row, int col) const {
        const ui::CellView cell = sheet_.Cell(row, col);
        if (cell.kind == ui::CellKind::Empty) return std::nullopt;
        const bool number = cell.kind == ui::CellKind::Number;
        // A text of several lines of its own shows them only as a wrapping text does.
        if (!number && !cell.style->wrap && cell.text.find('\n') == std::string_view::npos && !Confined(row, col))
            return std::nullopt;
        const std::string text = number ? ShownNumber(cell.number, cell.numberFormat) : std::string(cell.text);
        ui::Font font;
        font.name = cell.style->fontName.empty() ? "Calibri" : cell.style->fontName;
        font.size = cell.style->fontSize > 0 ? cell.style->fontSize : 11;
        font.bold = cell.style->bold;
        font.italic = cell.style->italic;
        ui::SheetRange box{row, col, row, col};
        if (const auto m = starts_.find({row, col}); m != starts_.end()) box = m->second;
        double width = 0;
        for (int c = box.firstCol; c <= box.lastCol; ++c) width += ColumnPoints(sheet_, c);
        if (width <= 0) return std::nullopt;  // a hidden column shows nothing to fit
        // The height the text has: its rows' own heights; a row of no height of its own grows to the
        // lines of a wrapping text, and to the text's own lines of any other (as the preview's row of
        // no set height grows to its texts).
        double height = 0;
        bool grows = false;
        const auto ownLines = static_cast<double>(std::count(text.begin(), text.end(), '\n') + 1);
        for (int r = box.firstRow; r <= box.lastRow; ++r) {
            if (const std::optional<double> h = sheet_.RowHeight(r)) height += *h;
            else if (box.firstRow == box.lastRow && cell.style->wrap) grows = true;
            else if (box.firstRow == box.lastRow) height += std::max(ownLines * SuiteLineHeight(font.size), LXW_DEF_ROW_HEIGHT);
            else height += LXW_DEF_ROW_HEIGHT;
        }
        // The fit counts the preview's lines of one em: the height as many of those as the suites'
        // lines it holds.
        height /= kSuiteLineEms;
        const auto twips = [](double points) { return static_cast<ui::Twips>(std::lround(points * 20)); };
        const ui::Twips room = std::max<ui::Twips>(std::lround((twips(width) - 2 * ui::kCellPadding) * kFaceRoom), 1);
        const ui::FittedText fitted =
            ui::FitCellText(text, font, room, grows ? std::numeric_limits<ui::Twips>::max() / 4 : twips(height),
                            ui::EstimatedTextWidth());
        CellFit fit;
        fit.size = fitted.size;
        fit.lines = std::max<int>(1, static_cast<int>(fitted.lines.size()));
        fit.shrunk = fitted.size < font.size;
        fit.wrapped = !number && fit.lines > 1;
        return fit;
    }

private:
    // Whether a text stays inside its own cell: a merged range never lets it run on, and a single
    // cell's text runs on over the empty cells on its aligned side(s) only as far as the next
    // filled cell (the printed forms draw every text of a table inside its cell).
    bool Confined(int row, int col) const {
        if (merged_.count({row, col}) != 0) return true;
        const ui::CellView cell = sheet_.Cell(row, col);
        const double size = cell.style->fontSize > 0 ? cell.style->fontSize : 11;
        // As wide as the fit reckons it: the padding, and a tenth for the suites' wider faces.
        const double needed = TextPoints(cell.text, size) / kFaceRoom + 2 * ui::kCellPadding / 20.0;
        const double own = ColumnPoints(sheet_, col);
        if (needed <= own) return false;
        switch (cell.style->horizontal) {
            case ui::HAlign::Right: return !Room(row, col, -1, needed - own);
            case ui::HAlign::Centre: return !Room(row, col, -1, (needed - own) / 2) || !Room(row, col, +1, (needed - own) / 2);
            case ui::HAlign::General:
            case ui::HAlign::Left: return !Room(row, col, +1, needed - own);
        }
        return false;
    }

    // Whether the empty, unmerged cells beside (row, col) in the direction give the width. A text
    // that runs off the sheet's first column is cut there.
    bool Room(int row, int col, int step, double width) const {
        for (int c = col + step; width > 0; c += step) {
            if (c < 1) return false;
            if (c > sheet_.LastCol()) return true;  // empty columns to the right
            if (merged_.count({row, c}) != 0 || sheet_.Cell(row, c).kind != ui::CellKind::Empty) return false;
            width -= ColumnPoints(sheet_, c);
        }
        return true;
    }

    const ui::Worksheet& sheet_;
    std::map<std::pair<int, int>, ui::SheetRange> starts_;
    std::set<std::pair<int, int>> merged_;
};

// The height a row without one of its own needs, 0 where the default height serves: its largest
// font when larger than the default of 11 points, and the lines of its wrapping texts (the
// spreadsheet's own guess of those lines may leave the last one out of the printed row). A text
// over several rows is theirs to hold.
double FittedRowHeight(const ui::Worksheet& sheet, const std::map<std::pair<int, int>, CellFit>& fits, int row,
                       int lastCol) {
    std::set<int> tall;
    for (const ui::SheetRange& m : sheet.Merges())
        if (m.firstRow == row && m.lastRow > m.firstRow) tall.insert(m.firstCol);
    double height = 0;
    for (int c = 1; c <= lastCol; ++c) {
        if (!sheet.HasCell(row, c) || tall.count(c) != 0) continue;
        const ui::CellView cell = sheet.Cell(row, c);
        double size = cell.style->fontSize > 0 ? cell.style->fontSize : 11;
        int lines = 1;
        if (const auto fit = fits.find({row, c}); fit != fits.end()) {
            size = fit->second.size;
            if (fit->second.wrapped) lines = fit->second.lines;
        }
        if (lines > 1) height = std::max(height, lines * SuiteLineHeight(size));
        else if (size > 11) height = std::max(height, LineHeight(size));
    }
    return height;
}

// One lxw_format per distinct style, number format and shrinking of the whole workbook. A figure
// shrinks to fit its cell, as the program's own printed cells do: a spreadsheet shows "###" for a
// number wider than its column, and the tables' widths are those of the printed forms.
class Formats {
public:
    explicit Formats(lxw_workbook* book) : book_(book) {}

    lxw_format* Of(const ui::CellStyle& style, std::string_view numberFormat, bool shrink) {
        if (style == ui::CellStyle{} && numberFormat.empty() && !shrink) return nullptr;
        Key key{style, std::string(numberFormat), shrink};
        for (auto& [k, format] : formats_)
            if (k.style == key.style && k.numberFormat == key.numberFormat && k.shrink == key.shrink) return format;
        lxw_format* format = workbook_add_format(book_);
        if (format == nullptr) throw base::Failure("no memory for a cell format");
        if (!style.fontName.empty()) format_set_font_name(format, style.fontName.c_str());
        if (style.fontSize > 0) format_set_font_size(format, style.fontSize);
        if (style.bold) format_set_bold(format);
        if (style.italic) format_set_italic(format);
        if (style.horizontal != ui::HAlign::General) format_set_align(format, Horizontal(style.horizontal));
        if (style.vertical != ui::VAlign::Bottom) format_set_align(format, Vertical(style.vertical));
        // A number never wraps, and the file format keeps shrinking only off a wrapping cell.
        if (style.wrap && !shrink) format_set_text_wrap(format);
        if (shrink) format_set_shrink(format);
        format_set_left(format, Line(style.borders[static_cast<std::size_t>(ui::BorderEdge::Left)]));
        format_set_top(format, Line(style.borders[static_cast<std::size_t>(ui::BorderEdge::Top)]));
        format_set_right(format, Line(style.borders[static_cast<std::size_t>(ui::BorderEdge::Right)]));
        format_set_bottom(format, Line(style.borders[static_cast<std::size_t>(ui::BorderEdge::Bottom)]));
        if (style.fill) {
            format_set_pattern(format, LXW_PATTERN_SOLID);
            format_set_bg_color(format, static_cast<lxw_color_t>(*style.fill));
        }
        if (!numberFormat.empty()) format_set_num_format(format, key.numberFormat.c_str());
        else if (style.textFormat) format_set_num_format(format, "@");
        formats_.emplace_back(std::move(key), format);
        return format;
    }

private:
    struct Key {
        ui::CellStyle style;
        std::string numberFormat;
        bool shrink = false;
    };
    lxw_workbook* book_;
    std::vector<std::pair<Key, lxw_format*>> formats_;
};

// The formats of one worksheet's style numbers, number formats and fits, looked up once each.
class SheetFormats {
public:
    SheetFormats(Formats& formats, const ui::Worksheet& sheet) : formats_(formats), sheet_(sheet) {}
    lxw_format* Of(std::uint32_t styleId) { return Of(styleId, {}, std::nullopt, false); }
    // A number keeps the spreadsheet's shrinking besides the size it is written at, so that a face
    // wider than the preview's estimate still fits; a text never shrinks past the size it is given
    // (what does not fit is cut, as on the preview's page).
    lxw_format* OfNumber(std::uint32_t styleId, std::string_view numberFormat, const std::optional<CellFit>& fit) {
        return Of(styleId, numberFormat, fit, true);
    }
    lxw_format* OfText(std::uint32_t styleId, const std::optional<CellFit>& fit) { return Of(styleId, {}, fit, false); }

private:
    lxw_format* Of(std::uint32_t styleId, std::string_view numberFormat, const std::optional<CellFit>& fit, bool number) {
        // In half points, as the spreadsheets size their fonts, down from the fitted size.
        // (1 point at least: the format takes no smaller size).
        const int size = fit && fit->shrunk ? std::max(2, static_cast<int>(std::floor(fit->size * 2 + 1e-9))) : 0;
        const bool wrap = fit && !number && fit->wrapped;
        const bool shrink = number;
        const auto key = std::make_tuple(styleId, std::string(numberFormat), size, wrap, shrink);
        const auto found = cache_.find(key);
        if (found != cache_.end()) return found->second;
        ui::CellStyle style = sheet_.StyleNumbered(styleId);
        if (size > 0) style.fontSize = size / 2.0;
        // A text the preview wraps wraps, whether or not its style asked for it.
        if (wrap) style.wrap = true;
        lxw_format* format = formats_.Of(style, numberFormat, shrink);
        cache_.emplace(key, format);
        return format;
    }

    Formats& formats_;
    const ui::Worksheet& sheet_;
    std::map<std::tuple<std::uint32_t, std::string, int, bool, bool>, lxw_format*> cache_;
};

// The last row and column that hold a value or a border line (a merge's whole range counts).
std::pair<int, int> ShownExtent(const ui::Worksheet& sheet) {
    int rows = 0, cols = 0;
    for (int r = 1; r <= sheet.LastRow(); ++r) {
        for (int c = 1; c <= sheet.LastCol(); ++c) {
            if (!sheet.HasCell(r, c)) continue;
            const ui::CellView cell = sheet.Cell(r, c);
            const bool lined = std::any_of(cell.style->borders.begin(), cell.style->borders.end(),
                                           [](ui::BorderLine line) { return line != ui::BorderLine::None; });
            if (cell.kind == ui::CellKind::Empty && !lined) continue;
            rows = std::max(rows, r);
            cols = std::max(cols, c);
        }
    }
    for (const ui::SheetRange& m : sheet.Merges()) {
        // A merge shows its first cell's value or lines over its whole range.
        if (!sheet.HasCell(m.firstRow, m.firstCol)) continue;
        const ui::CellView first = sheet.Cell(m.firstRow, m.firstCol);
        if (first.kind == ui::CellKind::Empty &&
            std::all_of(first.style->borders.begin(), first.style->borders.end(),
                        [](ui::BorderLine line) { return line == ui::BorderLine::None; }))
            continue;
        rows = std::max(rows, m.lastRow);
        cols = std::max(cols, m.lastCol);
    }
    return {rows, cols};
}

// The largest font size a header or footer text sets ("&10"), 11 (the spreadsheet's default) where a
// section's text comes before any size.
double LargestHeaderFooterSize(std::string_view text) {
    double largest = 0;
    double size = 11;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            largest = std::max(largest, size);
            continue;
        }
        if (i + 1 >= text.size()) break;
        const char code = text[i + 1];
        if (code >= '0' && code <= '9') {
            std::size_t end = i + 1;
            while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
            size = std::stod(std::string(text.substr(i + 1, end - i - 1)));
            i = end - 1;
        } else if (code == 'L' || code == 'C' || code == 'R') {
            size = 11;  // each section starts at the default size
            ++i;
        } else {
            if (code == '&') largest = std::max(largest, size);
            ++i;
        }
    }
    return largest;
}

// The bottom margin the worksheet prints with: its own (the spreadsheet's default where none is set),
// grown where it leaves less room under the body than the footer's line takes above the footer
// margin: at least the footer margin and the line height of the footer's largest size. LibreOffice
// clips a footer to the room between the two margins (a 10-point footer in 5 points of room prints
// only its top fifth), where the program's own print draws it whole. The top margin gives the
// room back (TopMarginOf).
double BottomMarginOf(const ui::WorksheetPageSetup& page) {
    const double bottom = page.bottomMargin.value_or(54);
    const std::string footer = ui::HeaderFooterText(page.leftFooter, page.centerFooter, page.rightFooter);
    const double size = LargestHeaderFooterSize(footer);
    if (size <= 0) return bottom;
    return std::max(bottom, page.footerMargin.value_or(21.6) + LineHeight(size));
}

// The top margin the worksheet prints with: its own (the spreadsheet's default where none is set),
// less what the bottom margin grew by to hold the footer's line, as far as it stays above the
// header's line where there is a header: the body keeps its height, so that the pages break where
// the preview's pages break. Without a header the header margin holds nothing.
double TopMarginOf(const ui::WorksheetPageSetup& page) {
    const double top = page.topMargin.value_or(54);
    const double grown = BottomMarginOf(page) - page.bottomMargin.value_or(54);
    if (grown <= 0) return top;
    const std::string header = ui::HeaderFooterText(page.leftHeader, page.centerHeader, page.rightHeader);
    const double size = LargestHeaderFooterSize(header);
    const double least = size > 0 ? page.headerMargin.value_or(21.6) + LineHeight(size) : 0;
    return std::max({std::min(top, least), top - grown, 0.0});
}

}  // namespace

PageMargins WrittenMargins(const ui::WorksheetPageSetup& page) {
    PageMargins m;
    m.left = page.leftMargin.value_or(50.4);
    m.right = page.rightMargin.value_or(50.4);
    m.top = TopMarginOf(page);
    m.bottom = BottomMarginOf(page);
    m.header = page.headerMargin.value_or(21.6);
    m.footer = page.footerMargin.value_or(21.6);
    const bool headed = !ui::HeaderFooterText(page.leftHeader, page.centerHeader, page.rightHeader).empty();
    if (page.orientation == ui::Orientation::Landscape && !headed) {
        // Gnumeric lays a landscape page's margins out a quarter turn round: the left margin stands
        // above the body (less the header margin), the footer margin on the left, the header margin
        // on the right and the right margin under the footer, so that a header margin of 0 puts the
        // footer below the paper's edge. A header margin of the left and right margins less the
        // footer margin gives the body the width and height the other suites give it; the whole
        // page then prints as far higher as the right margin exceeds the footer margin, so the
        // right margin gives way to the left where the top margin is less than that. The other
        // suites read no header margin on a page without a header.
        const double sides = m.left + m.right;
        m.right = std::clamp(std::min(m.right, m.top + m.footer), 0.0, sides);
        m.left = sides - m.right;
        m.header = std::max(0.0, sides - m.footer);
    }
    return m;
}

namespace {

// The paper's printable size in points, the way round of the page set-up, inside its written margins.
std::pair<double, double> PrintableSize(const ui::WorksheetPageSetup& page) {
    double width = page.paperSize == 8 ? 842 : 595, height = page.paperSize == 8 ? 1191 : 842;  // A3, else A4
    if (page.orientation == ui::Orientation::Landscape) std::swap(width, height);
    const PageMargins m = WrittenMargins(page);
    width -= m.left + m.right;
    height -= m.top + m.bottom;
    return {width, height};
}

// Whether, scaled to fit the paper's width, the rows between each two manual breaks fit one page
// under the print title rows; a row without a height of its own takes the fitted or the default
// height.
bool BreaksFitTheirPages(const ui::Worksheet& sheet, const std::map<int, double>& fitted, int shownRows, int shownCols) {
    const ui::WorksheetPageSetup& page = sheet.PageSetup();
    auto rowHeight = [&](int r) {
        if (const std::optional<double> h = sheet.RowHeight(r)) return *h;
        const auto f = fitted.find(r);
        return f != fitted.end() ? f->second : LXW_DEF_ROW_HEIGHT;
    };
    double tableWidth = 0;
    for (int c = 1; c <= shownCols; ++c) tableWidth += ColumnPoints(sheet, c);
    const auto [width, height] = PrintableSize(page);
    const double scale = tableWidth > width ? width / tableWidth : 1;
    double titles = 0;
    if (page.printTitleRows)
        for (int r = page.printTitleRows->first; r <= page.printTitleRows->second; ++r) titles += rowHeight(r);
    const int firstBody = page.printTitleRows ? page.printTitleRows->second + 1 : 1;
    std::vector<int> starts{firstBody};
    for (int row : page.rowBreaks)
        if (row > firstBody) starts.push_back(row);
    starts.push_back(shownRows + 1);
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
        double rows = titles;
        for (int r = starts[i]; r < starts[i + 1]; ++r) rows += rowHeight(r);
        if (rows * scale > height) return false;
    }
    return true;
}

void WriteSheet(lxw_workbook* book, Formats& allFormats, const ui::Worksheet& sheet) {
    lxw_worksheet* ws = workbook_add_worksheet(book, sheet.Name().c_str());
    if (ws == nullptr) throw base::Failure("a worksheet name the format refuses: " + sheet.Name());
    // The library writes the print area and the print titles with the name as it quotes it, which
    // leaves a name beginning with a digit bare ("1!$A$1:$R$40", which Gnumeric refuses): the
    // reference takes the name as the spreadsheets' rule quotes it. The library frees the text.
    {
        char* quoted = strdup(QuotedSheetName(sheet.Name()).c_str());
        if (quoted == nullptr) throw base::Failure("no memory for a worksheet name");
        std::free(ws->quoted_name);
        ws->quoted_name = quoted;
    }
    SheetFormats formats(allFormats, sheet);

    // Columns: widths and default styles.
    std::set<int> cols;
    for (const auto& [c, w] : sheet.ColumnWidths()) cols.insert(c);
    for (const auto& [c, s] : sheet.StyledColumns()) cols.insert(c);
    for (int c : cols) {
        const std::optional<double> width = sheet.ColumnWidth(c);
        const auto style = sheet.StyledColumns().find(c);
        lxw_row_col_options options{};
        options.hidden = width && *width == 0 ? 1 : 0;
        Check(worksheet_set_column_opt(ws, static_cast<lxw_col_t>(c - 1), static_cast<lxw_col_t>(c - 1),
                                       width ? *width : LXW_DEF_COL_WIDTH,
                                       style != sheet.StyledColumns().end() ? formats.Of(style->second) : nullptr,
                                       &options),
              "column");
    }
    // Rows: heights and default styles; a row of a larger font than the default gets the height the
    // spreadsheet's automation gives it when the font is set.
    std::set<int> rows;
    std::map<int, double> fitted;
    for (const auto& [r, h] : sheet.RowHeights()) rows.insert(r);
    for (const auto& [r, s] : sheet.StyledRows()) rows.insert(r);
    const int lastRow = sheet.LastRow();
    const int lastCol = sheet.LastCol();
    std::map<std::pair<int, int>, CellFit> fits;
    {
        const CellFits fitting(sheet);
        for (int r = 1; r <= lastRow; ++r)
            for (int c = 1; c <= lastCol; ++c)
                if (sheet.HasCell(r, c))
                    if (const std::optional<CellFit> fit = fitting.Of(r, c)) fits.emplace(std::make_pair(r, c), *fit);
    }
    for (int r = 1; r <= lastRow; ++r) {
        if (sheet.RowHeight(r)) continue;
        if (const double height = FittedRowHeight(sheet, fits, r, lastCol); height > 0) {
            fitted[r] = height;
            rows.insert(r);
        }
    }
    for (int r : rows) {
        std::optional<double> height = sheet.RowHeight(r);
        if (!height && fitted.count(r) != 0) height = fitted[r];
        const auto style = sheet.StyledRows().find(r);
        lxw_row_col_options options{};
        options.hidden = height && *height == 0 ? 1 : 0;
        Check(worksheet_set_row_opt(ws, static_cast<lxw_row_t>(r - 1), height ? *height : LXW_DEF_ROW_HEIGHT,
                                    style != sheet.StyledRows().end() ? formats.Of(style->second) : nullptr, &options),
              "row");
    }
    // Merges first: the cells written afterwards keep their own values and styles.
    for (const ui::SheetRange& m : sheet.Merges())
        Check(worksheet_merge_range(ws, static_cast<lxw_row_t>(m.firstRow - 1), static_cast<lxw_col_t>(m.firstCol - 1),
                                    static_cast<lxw_row_t>(m.lastRow - 1), static_cast<lxw_col_t>(m.lastCol - 1), "",
                                    nullptr),
              "merge");
    auto fitOf = [&](int r, int c) {
        const auto fit = fits.find({r, c});
        return fit != fits.end() ? std::optional<CellFit>(fit->second) : std::nullopt;
    };
    for (int r = 1; r <= lastRow; ++r) {
        for (int c = 1; c <= lastCol; ++c) {
            if (!sheet.HasCell(r, c)) continue;
            const ui::CellView cell = sheet.Cell(r, c);
            const std::uint32_t style = sheet.StyleIdOf(r, c);
            const auto row = static_cast<lxw_row_t>(r - 1);
            const auto col = static_cast<lxw_col_t>(c - 1);
            switch (cell.kind) {
                case ui::CellKind::Text:
                    Check(worksheet_write_string(ws, row, col, FileText(cell.text).c_str(),
                                                 formats.OfText(style, fitOf(r, c))),
                          "text cell");
                    break;
                case ui::CellKind::Number:
                    Check(worksheet_write_number(ws, row, col, cell.number, formats.OfNumber(style, cell.numberFormat, fitOf(r, c))),
                          "number cell");
                    break;
                case ui::CellKind::Empty:
                    if (lxw_format* format = formats.Of(style)) Check(worksheet_write_blank(ws, row, col, format), "cell");
                    break;
            }
        }
    }

    const ui::WorksheetPageSetup& page = sheet.PageSetup();
    if (page.orientation == ui::Orientation::Landscape) worksheet_set_landscape(ws);
    if (page.orientation == ui::Orientation::Portrait) worksheet_set_portrait(ws);
    if (page.paperSize > 0) worksheet_set_paper(ws, static_cast<std::uint8_t>(page.paperSize));
    if (page.printTitleRows && page.printTitleColumns) {
        // Both: the library joins them as "'1'!$A:$C,'1'!$1:$6", a list Gnumeric refuses ("Multiple
        // expressions are not supported in this context"); the union in brackets is one reference,
        // which every suite reads as the same titles.
        const std::string sheetName = QuotedSheetName(sheet.Name());
        const std::string titles = "=(" + sheetName + "!$" + ui::ColumnLetters(page.printTitleColumns->first) + ":$" +
                                   ui::ColumnLetters(page.printTitleColumns->second) + "," + sheetName + "!$" +
                                   std::to_string(page.printTitleRows->first) + ":$" +
                                   std::to_string(page.printTitleRows->second) + ")";
        // The library finds the worksheet of a local name by its name between apostrophes, as it is.
        Check(workbook_define_name(book, ("'" + sheet.Name() + "'!_xlnm.Print_Titles").c_str(), titles.c_str()),
              "print titles");
    } else if (page.printTitleRows) {
        Check(worksheet_repeat_rows(ws, static_cast<lxw_row_t>(page.printTitleRows->first - 1),
                                    static_cast<lxw_row_t>(page.printTitleRows->second - 1)),
              "print title rows");
    } else if (page.printTitleColumns) {
        Check(worksheet_repeat_columns(ws, static_cast<lxw_col_t>(page.printTitleColumns->first - 1),
                                       static_cast<lxw_col_t>(page.printTitleColumns->second - 1)),
              "print title columns");
    }
    const PageMargins margins = WrittenMargins(page);
    worksheet_set_margins(ws, margins.left / kPointsPerInch, margins.right / kPointsPerInch,
                          margins.top / kPointsPerInch, margins.bottom / kPointsPerInch);
    const std::string header = ui::HeaderFooterText(page.leftHeader, page.centerHeader, page.rightHeader);
    const std::string footer = ui::HeaderFooterText(page.leftFooter, page.centerFooter, page.rightFooter);
    if (!header.empty()) Check(worksheet_set_header(ws, header.c_str()), "header");
    if (!footer.empty()) Check(worksheet_set_footer(ws, footer.c_str()), "footer");
    // The library's options refuse a margin of 0, which the tables use: the margins are set on the
    // worksheet itself.
    ws->margin_header = margins.header / kPointsPerInch;
    ws->margin_footer = margins.footer / kPointsPerInch;
    if (page.centerHorizontally) worksheet_center_horizontally(ws);
    // The office suites keep no manual break in a print scaled to a number of pages down: the
    // breaks stand where every page between them holds its rows at the width's scale, else the
    // print is scaled to as many pages down as the breaks would make.
    const auto [shownRows, shownCols] = ShownExtent(sheet);
    const bool breaksHold = page.rowBreaks.empty() || !page.fitToWidth ||
                            BreaksFitTheirPages(sheet, fitted, shownRows, shownCols);
    if (page.fitToWidth) {
        const int down = breaksHold ? std::max(page.fitToHeight, 0) : static_cast<int>(page.rowBreaks.size()) + 1;
        worksheet_fit_to_pages(ws, 1, static_cast<std::uint16_t>(down));
    }
    if (breaksHold && !page.rowBreaks.empty()) {
        // The library's list: the row after which each page ends (from 0), closed by a 0.
        std::vector<lxw_row_t> breaks;
        for (int row : page.rowBreaks)
            if (row > 1) breaks.push_back(static_cast<lxw_row_t>(row - 1));
        breaks.push_back(0);
        if (breaks.size() > 1) Check(worksheet_set_h_pagebreaks(ws, breaks.data()), "page breaks");
    }
    // Only what shows is printed: cells styled past the last value or border (a font size set over
    // a wider block than the form's columns) would otherwise print as empty pages.
    if (shownRows > 0 && shownCols > 0)
        Check(worksheet_print_area(ws, 0, 0, static_cast<lxw_row_t>(shownRows - 1), static_cast<lxw_col_t>(shownCols - 1)),
              "print area");
}

}  // namespace

std::string QuotedSheetName(std::string_view name) {
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    bool plain = !name.empty() && (letter(name.front()) || name.front() == '_');
    for (const char c : name) plain = plain && (letter(c) || digit(c) || c == '_' || c == '.');
    if (plain) {
        // An address would be read as the cell it names: letters then digits ("A1", "XFD3"), or the
        // other notation's "R", "C", "R1", "C2", "RC", "R1C2".
        std::size_t i = 0;
        while (i < name.size() && letter(name[i])) ++i;
        std::size_t j = i;
        while (j < name.size() && digit(name[j])) ++j;
        const bool a1 = i >= 1 && i <= 3 && j > i && j == name.size();
        std::size_t k = 0;
        auto part = [&](char upper) {
            if (k < name.size() && (name[k] == upper || name[k] == upper + ('a' - 'A'))) {
                ++k;
                while (k < name.size() && digit(name[k])) ++k;
                return true;
            }
            return false;
        };
        const bool r = part('R');
        const bool c = part('C');
        const bool r1c1 = (r || c) && k == name.size();
        plain = !a1 && !r1c1;
    }
    if (plain) return std::string(name);
    std::string quoted = "'";
    for (const char c : name) {
        if (c == '\'') quoted += '\'';
        quoted += c;
    }
    return quoted + "'";
}

void WriteXlsx(const ui::Workbook& workbook, const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) throw base::Failure("the workbook file exists already: " + path.string());
    lxw_workbook* book = workbook_new(path.string().c_str());
    if (book == nullptr) throw base::Failure("cannot start a workbook file: " + path.string());
    try {
        Formats formats(book);
        // Only the worksheets that hold a table: an empty one (the blank worksheet a per-page export
        // ends with) would stand as a tab of its own after the real ones. A workbook of nothing but
        // empty worksheets keeps its first, as a file holds one at least.
        int written = 0;
        for (int i = 0; i < workbook.SheetCount(); ++i) {
            if (ShownExtent(workbook.Sheet(i)).first == 0) continue;
            WriteSheet(book, formats, workbook.Sheet(i));
            ++written;
        }
        if (written == 0 && workbook.SheetCount() > 0) WriteSheet(book, formats, workbook.Sheet(0));
    } catch (...) {
        // Nothing is written by a workbook that is closed only to free it.
        workbook_close(book);
        std::filesystem::remove(path, ec);
        throw;
    }
    const lxw_error closed = workbook_close(book);
    if (closed != LXW_NO_ERROR) {
        std::filesystem::remove(path, ec);
        Check(closed, "writing the workbook file");
    }
}

std::string RunningProgramName() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::string name;
    // Only the characters of a plain file name: the name goes into a folder name and a message.
    if (!ec)
        for (const char c : exe.filename().string())
            if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.') name += c;
    return name.empty() || name.front() == '.' ? std::string("qf") : name;
}

std::filesystem::path MakePrivateFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::filesystem::path base = tmp != nullptr && *tmp != '\0' ? std::filesystem::path(tmp) : "/tmp";
    // Named after the program, so that the user who reads the folder in a message knows it as his.
    std::string pattern = (base / (RunningProgramName() + "-XXXXXX")).string();
    // mkdtemp makes the folder with mode 0700 and a name nobody else holds.
    if (mkdtemp(pattern.data()) == nullptr) throw base::Failure("cannot make a folder in " + base.string());
    return pattern;
}

std::filesystem::path XlsxWorkbookSaver::SaveNew(const ui::Workbook& workbook, std::string_view stem) {
    if (stem.empty() || stem.find('/') != std::string_view::npos || stem == "." || stem == "..")
        throw base::Failure("not a file name: " + std::string(stem));
    const std::filesystem::path file = MakePrivateFolder() / (std::string(stem) + ".xlsx");
    WriteXlsx(workbook, file);
    return file;
}

}  // namespace xlsx

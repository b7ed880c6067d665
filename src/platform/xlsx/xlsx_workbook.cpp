// platform/xlsx/xlsx_workbook.cpp — the workbook model through libxlsxwriter.
#include "platform/xlsx/xlsx_workbook.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include "base/failure.h"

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

// A text's width in points at its font size: an ideograph or full-width sign one em, anything else
// about half an em.
double TextPoints(std::string_view text, double size) {
    double width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        width += length >= 3 ? size : size * 0.55;
        i += length;
    }
    return width;
}

// A row's line height at a font size: 1.3125 times the size, in whole pixels of 0.75 point.
double LineHeight(double size) { return std::ceil(size * 1.3125 / 0.75) * 0.75; }

// The lines a wrapping text takes in a width of points at its size: filled greedily, breaking at
// blanks and line ends and between ideographs; a word wider than the line goes on one of its own
// (and is cut, as it would be anyway).
int WrappedLines(std::string_view text, double size, double width) {
    int lines = 1;
    double used = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            ++lines, used = 0, ++i;
            continue;
        }
        if (text[i] == ' ' || text[i] == '\r') {
            if (used > 0) used += size * 0.55;
            ++i;
            continue;
        }
        // A word: one ideograph, or a run of anything else up to a blank or an ideograph.
        std::size_t end = i;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xE0) {
            end = i + (lead < 0xF0 ? 3 : 4);
        } else {
            while (end < text.size() && text[end] != ' ' && text[end] != '\n' && text[end] != '\r' &&
                   static_cast<unsigned char>(text[end]) < 0xE0)
                ++end;
        }
        const double word = TextPoints(text.substr(i, end - i), size);
        if (used > 0 && used + word > width) ++lines, used = 0;
        used += word;
        i = end;
    }
    return lines;
}

// The height a row without one of its own needs, 0 where the default height serves: its largest
// font when larger than the default of 11 points, and the lines of its wrapping texts (the
// spreadsheet's own guess of those lines may leave the last one out of the printed row).
double FittedRowHeight(const ui::Worksheet& sheet, int row, int lastCol) {
    double height = 0;
    for (int c = 1; c <= lastCol; ++c) {
        if (!sheet.HasCell(row, c)) continue;
        const ui::CellView cell = sheet.Cell(row, c);
        const double size = cell.style->fontSize > 0 ? cell.style->fontSize : 11;
        int lines = 1;
        if (cell.style->wrap && cell.kind == ui::CellKind::Text) {
            double width = ColumnPoints(sheet, c);
            bool tall = false;
            for (const ui::SheetRange& m : sheet.Merges()) {
                if (m.firstRow != row || m.firstCol != c) continue;
                tall = m.lastRow > m.firstRow;  // a text over several rows: theirs to hold
                for (int k = c + 1; k <= m.lastCol; ++k) width += ColumnPoints(sheet, k);
            }
            if (tall) continue;
            lines = WrappedLines(cell.text, size, std::max(width - 4, 1.0));
        }
        if (lines > 1 || size > 11) height = std::max(height, lines * LineHeight(size));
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

// The formats of one worksheet's style numbers and number formats, looked up once each; those of
// number cells shrink.
class SheetFormats {
public:
    SheetFormats(Formats& formats, const ui::Worksheet& sheet) : formats_(formats), sheet_(sheet) {}
    lxw_format* Of(std::uint32_t styleId) { return Of(styleId, {}, false); }
    lxw_format* OfNumber(std::uint32_t styleId, std::string_view numberFormat) { return Of(styleId, numberFormat, true); }
    // A text that cannot run on into the cells beside it shrinks as a figure does, unless it wraps.
    lxw_format* OfText(std::uint32_t styleId, bool confined) {
        return Of(styleId, {}, confined && !sheet_.StyleNumbered(styleId).wrap);
    }

private:
    lxw_format* Of(std::uint32_t styleId, std::string_view numberFormat, bool shrink) {
        const auto key = std::make_tuple(styleId, std::string(numberFormat), shrink);
        const auto found = cache_.find(key);
        if (found != cache_.end()) return found->second;
        lxw_format* format = formats_.Of(sheet_.StyleNumbered(styleId), numberFormat, shrink);
        cache_.emplace(key, format);
        return format;
    }

    Formats& formats_;
    const ui::Worksheet& sheet_;
    std::map<std::tuple<std::uint32_t, std::string, bool>, lxw_format*> cache_;
};

// Whether a text cell's text stays inside its own cell: a merged range never lets it run on, and a
// single cell's text runs on over the empty cells on its aligned side(s) only as far as the next
// filled cell (the printed forms draw every text of a table inside its cell, shrinking it to fit).
class ConfinedTexts {
public:
    explicit ConfinedTexts(const ui::Worksheet& sheet) : sheet_(sheet) {
        for (const ui::SheetRange& m : sheet.Merges())
            for (int r = m.firstRow; r <= m.lastRow; ++r)
                for (int c = m.firstCol; c <= m.lastCol; ++c) merged_.insert({r, c});
    }
    bool operator()(int row, int col) const {
        if (merged_.count({row, col}) != 0) return true;
        const ui::CellView cell = sheet_.Cell(row, col);
        const double size = cell.style->fontSize > 0 ? cell.style->fontSize : 11;
        const double needed = TextPoints(cell.text, size) + 4;  // the cell's own padding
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

private:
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
    std::set<std::pair<int, int>> merged_;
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

// The paper's printable size in points, the way round of the page set-up, inside its margins (the
// spreadsheet's defaults where none is set).
std::pair<double, double> PrintableSize(const ui::WorksheetPageSetup& page) {
    double width = page.paperSize == 8 ? 842 : 595, height = page.paperSize == 8 ? 1191 : 842;  // A3, else A4
    if (page.orientation == ui::Orientation::Landscape) std::swap(width, height);
    width -= page.leftMargin.value_or(50.4) + page.rightMargin.value_or(50.4);
    height -= page.topMargin.value_or(54) + page.bottomMargin.value_or(54);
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
    for (int r = 1; r <= lastRow; ++r) {
        if (sheet.RowHeight(r)) continue;
        if (const double height = FittedRowHeight(sheet, r, lastCol); height > 0) {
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
    const ConfinedTexts confined(sheet);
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
                                                 formats.OfText(style, confined(r, c))),
                          "text cell");
                    break;
                case ui::CellKind::Number:
                    Check(worksheet_write_number(ws, row, col, cell.number, formats.OfNumber(style, cell.numberFormat)),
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
    if (page.printTitleRows)
        Check(worksheet_repeat_rows(ws, static_cast<lxw_row_t>(page.printTitleRows->first - 1),
                                    static_cast<lxw_row_t>(page.printTitleRows->second - 1)),
              "print title rows");
    if (page.printTitleColumns)
        Check(worksheet_repeat_columns(ws, static_cast<lxw_col_t>(page.printTitleColumns->first - 1),
                                       static_cast<lxw_col_t>(page.printTitleColumns->second - 1)),
              "print title columns");
    auto inches = [](const std::optional<double>& points) { return points ? *points / kPointsPerInch : -1.0; };
    worksheet_set_margins(ws, inches(page.leftMargin), inches(page.rightMargin), inches(page.topMargin),
                          inches(page.bottomMargin));
    const std::string header = ui::HeaderFooterText(page.leftHeader, page.centerHeader, page.rightHeader);
    const std::string footer = ui::HeaderFooterText(page.leftFooter, page.centerFooter, page.rightFooter);
    if (!header.empty()) Check(worksheet_set_header(ws, header.c_str()), "header");
    if (!footer.empty()) Check(worksheet_set_footer(ws, footer.c_str()), "footer");
    // The library's options refuse a margin of 0, which the tables use: the margins are set on the
    // worksheet itself.
    if (page.headerMargin) ws->margin_header = inches(page.headerMargin);
    if (page.footerMargin) ws->margin_footer = inches(page.footerMargin);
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

void WriteXlsx(const ui::Workbook& workbook, const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) throw base::Failure("the workbook file exists already: " + path.string());
    lxw_workbook* book = workbook_new(path.string().c_str());
    if (book == nullptr) throw base::Failure("cannot start a workbook file: " + path.string());
    try {
        Formats formats(book);
        for (int i = 0; i < workbook.SheetCount(); ++i) WriteSheet(book, formats, workbook.Sheet(i));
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

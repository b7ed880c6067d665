// ui/workbook.h — model of a spreadsheet workbook as the exporters write it: named worksheets in
// tab order; cells holding a text, or a number with its number format; merged areas; cell styles
// set property by property over cells, whole rows or whole columns; column widths, row heights and
// the page set-up. platform/xlsx saves it as a file. No Qt, no knowledge of the report tables.
//
// Rows and columns count from 1, as the spreadsheet counts them.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

enum class HAlign : std::uint8_t { General, Left, Centre, Right };
enum class VAlign : std::uint8_t { Bottom, Top, Centre };  // the spreadsheet's default is bottom
enum class BorderLine : std::uint8_t { None, Thin, Double };
enum class BorderEdge : std::uint8_t { Left, Top, Right, Bottom };

// The look of a cell. An empty font name and a size of 0 are the workbook's default font.
struct CellStyle {
    std::string fontName;
    double fontSize = 0;
    bool bold = false;
    bool italic = false;
    HAlign horizontal = HAlign::General;
    VAlign vertical = VAlign::Bottom;
    bool wrap = false;
    std::array<BorderLine, 4> borders{};  // by BorderEdge
    std::optional<std::uint32_t> fill;    // solid fill, 0xRRGGBB
    // The text format "@": a value put into the cell afterwards stays the text it was typed as.
    bool textFormat = false;
    friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

enum class CellKind : std::uint8_t { Empty, Text, Number };

// A cell as a reader sees it.
struct CellView {
    CellKind kind = CellKind::Empty;
    std::string_view text;          // Text
    double number = 0;              // Number
    std::string_view numberFormat;  // Number: "" is General
    const CellStyle* style = nullptr;
};

// A rectangle of cells, inclusive.
struct SheetRange {
    int firstRow = 1, firstCol = 1, lastRow = 1, lastCol = 1;
    bool Contains(const SheetRange& other) const {
        return other.firstRow >= firstRow && other.lastRow <= lastRow && other.firstCol >= firstCol &&
               other.lastCol <= lastCol;
    }
    bool Overlaps(const SheetRange& other) const {
        return other.firstRow <= lastRow && other.lastRow >= firstRow && other.firstCol <= lastCol &&
               other.lastCol >= firstCol;
    }
    friend bool operator==(const SheetRange&, const SheetRange&) = default;
};

// Column letters and addresses: 1 "A", 27 "AA"; "A1:F1" and "B4" to ranges; "$1:$4" to its rows,
// "$A:$C" to its columns. A malformed address is a base::Failure.
std::string ColumnLetters(int col);
SheetRange RangeAt(std::string_view address);
std::pair<int, int> RowSpanAt(std::string_view address);
std::pair<int, int> ColumnSpanAt(std::string_view address);  // "$A:$D" to its columns
std::string RangeAddress(const SheetRange& range);  // "A1:F1", "B4" for one cell

// What a style setting reaches: a rectangle of cells, or whole rows or columns (their cells and the
// row's or column's default for cells made later).
struct StyleArea {
    enum class Kind : std::uint8_t { Cells, Rows, Columns };
    Kind kind = Kind::Cells;
    SheetRange range;  // Rows: firstRow..lastRow; Columns: firstCol..lastCol
    static StyleArea Cells(const SheetRange& range) { return {Kind::Cells, range}; }
    static StyleArea Cells(std::string_view address) { return {Kind::Cells, RangeAt(address)}; }
    static StyleArea Rows(int first, int last) { return {Kind::Rows, {first, 1, last, 1}}; }
    static StyleArea Columns(int first, int last) { return {Kind::Columns, {1, first, 1, last}}; }
};

enum class Orientation : std::uint8_t { Portrait = 1, Landscape = 2 };

// The page set-up; margins in points. Header and footer texts are in the spreadsheet's own notation
// ("&10" sets a size, "&&" is one "&"); what is not set keeps the spreadsheet's default.
struct WorksheetPageSetup {
    std::optional<Orientation> orientation;
    int paperSize = 0;  // 9 A4; 0 not set
    std::optional<std::pair<int, int>> printTitleRows;
    std::optional<std::pair<int, int>> printTitleColumns;
    std::optional<double> headerMargin, footerMargin, topMargin, bottomMargin, leftMargin, rightMargin;
    std::string leftHeader, centerHeader, rightHeader;
    std::string leftFooter, centerFooter, rightFooter;
    bool centerHorizontally = false;
    // Scaled to fit the paper's width, and to at most fitToHeight pages down (0: as many as the
    // rows need).
    bool fitToWidth = false;
    int fitToHeight = 0;
    // Manual page breaks: the rows (from 1) that begin a new page, as the program's own pages break.
    std::vector<int> rowBreaks;
};

// The longest header or footer, all three sections with their codes, that the file format takes.
inline constexpr int kHeaderFooterLimit = 255;
// The header or footer text of the three sections as the file holds it: "&L…&C…&R…", empty
// sections left out.
std::string HeaderFooterText(std::string_view left, std::string_view centre, std::string_view right);
// A user's text as header or footer text: every "&" doubled, so that it shows as written.
std::string HeaderFooterLiteral(std::string_view text);
// The first characters of a header or footer text that fit limit characters, cut at a whole
// character and never inside an "&&" pair or an "&" code.
std::string CutHeaderFooterText(std::string_view text, int limit);

class Worksheet {
public:
    explicit Worksheet(std::string name);
    ~Worksheet();
    Worksheet(const Worksheet&) = delete;
    Worksheet& operator=(const Worksheet&) = delete;

    const std::string& Name() const { return name_; }

    // ---- Values ----
    void SetText(int row, int col, std::string_view text);
    void SetNumber(int row, int col, double value, std::string_view numberFormat = {});
    CellView Cell(int row, int col) const;
    // Whether the cell was made: given a value or a style of its own.
    bool HasCell(int row, int col) const { return Find(row, col) != nullptr; }
    // The last row and column that hold a cell (a value or a style); 0 for none.
    int LastRow() const;
    int LastCol() const;

    // ---- Merges ----
    // Joins the range. A range inside an existing merge changes nothing; merges it overlaps are
    // joined into one with it (the rectangle round them all), so no two merges overlap. The values
    // of covered cells stay.
    void Merge(const SheetRange& range);
    void Merge(std::string_view address) { Merge(RangeAt(address)); }
    const std::vector<SheetRange>& Merges() const { return merges_; }

    // ---- Styles, property by property ----
    void SetFontName(const StyleArea& area, std::string_view name);
    void SetFontSize(const StyleArea& area, double size);
    void SetBold(const StyleArea& area, bool bold);
    void SetItalic(const StyleArea& area, bool italic);
    void SetHorizontal(const StyleArea& area, HAlign align);
    void SetVertical(const StyleArea& area, VAlign align);
    void SetWrap(const StyleArea& area, bool wrap);
    // Every edge of every cell of the area.
    void SetBorders(const StyleArea& area, BorderLine line);
    void SetBorder(const StyleArea& area, BorderEdge edge, BorderLine line);
    void SetFill(const StyleArea& area, std::optional<std::uint32_t> rgb);
    void SetTextFormat(const StyleArea& area, bool text);
    // The default style of a row or column (the default style when none is set).
    const CellStyle& RowStyle(int row) const;
    const CellStyle& ColumnStyle(int col) const;
    const std::map<int, std::uint32_t>& StyledRows() const { return rowStyles_; }
    const std::map<int, std::uint32_t>& StyledColumns() const { return colStyles_; }

    // ---- Sizes ----
    // Widths in the spreadsheet's character units (0 hides), heights in points.
    void SetColumnWidth(int first, int last, double width);
    void SetRowHeight(int first, int last, double height);
    std::optional<double> ColumnWidth(int col) const;
    std::optional<double> RowHeight(int row) const;
    const std::map<int, double>& ColumnWidths() const { return widths_; }
    const std::map<int, double>& RowHeights() const { return heights_; }

    WorksheetPageSetup& PageSetup() { return page_; }
    const WorksheetPageSetup& PageSetup() const { return page_; }

    // The styles by number, as the cells and the rows and columns refer to them; 0 is the default.
    const CellStyle& StyleNumbered(std::uint32_t id) const { return styles_[id]; }
    std::uint32_t StyleIdOf(int row, int col) const;

private:
    friend class Workbook;
    struct Entry {
        CellKind kind = CellKind::Empty;
        bool exists = false;
        std::uint16_t format = 0;  // into formats_
        std::uint32_t style = 0;   // into styles_
        double number = 0;
        std::string text;
    };
    struct StyleIndex;

    std::string name_;
    std::vector<std::vector<Entry>> rows_;  // rows_[row - 1][col - 1]
    std::vector<SheetRange> merges_;
    std::vector<CellStyle> styles_;
    std::unique_ptr<StyleIndex> index_;
    std::vector<std::string> formats_;
    std::map<int, std::uint32_t> rowStyles_, colStyles_;
    std::map<int, double> widths_, heights_;
    WorksheetPageSetup page_;

    Entry& Make(int row, int col);
    const Entry* Find(int row, int col) const;
    std::uint32_t Intern(const CellStyle& style);
    template <typename Change>
    void Restyle(const StyleArea& area, Change change);
};

class Workbook {
public:
    // Adds a worksheet after the last one; a name already used or an empty name is a Failure.
    Worksheet& AddSheet(std::string_view name);
    int SheetCount() const { return static_cast<int>(sheets_.size()); }
    // Whether a worksheet other than the one at except is named name, ASCII letters compared without
    // case (the spreadsheet holds no two names that differ in case only).
    bool NameTaken(std::string_view name, int except = -1) const;
    // Renames the worksheet at index; an empty name or one NameTaken gives is a Failure.
    void RenameSheet(int index, std::string_view name);
    // From 0; outside is a Failure.
    Worksheet& Sheet(int index);
    const Worksheet& Sheet(int index) const;

private:
    std::vector<std::unique_ptr<Worksheet>> sheets_;
};

// Saves workbooks as files: platform/xlsx writes them, tests may record them.
class WorkbookSaver {
public:
    virtual ~WorkbookSaver() = default;
    // Writes the workbook into a new private folder of the user's temporary folder under the file
    // name stem (plus the extension) and returns the file's path. A failure is a base::Failure.
    virtual std::filesystem::path SaveNew(const Workbook& workbook, std::string_view stem) = 0;
};

}  // namespace ui

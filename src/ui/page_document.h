// ui/page_document.h — the page document of the preview: paper, orientation, margins, a running
// text font and alignment, paragraphs whose runs of different alignment share a line, tables with
// cell settings over blocks of cells, and the view settings (zoom, fit mode, step). One model serves
// the screen, the printer, PDF and RTF: LayOutPages turns it into pages of placed texts, fills and
// lines in twips, which every output paints as they are; a page footer with the page number.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/cell_text_fit.h"
#include "ui/event.h"
#include "ui/types.h"

namespace ui {

enum class PaperSize : int { A4 = 9, A3 = 8 };  // the printer's paper numbers
enum class PageOrientation : int { Portrait = 1, Landscape = 2 };
// Alignment of the paragraph text that follows.
enum class ParagraphAlign : int { Left = 0, Right = 1, Center = 2 };
// The fit modes of the view; Percentage shows the pages at Zoom().
enum class ZoomMode : int { Percentage = 0, Thumbnail = 1, TwoPages = 2, WholePage = 3, PageWidth = 4, Stretch = 5 };
enum class ExportFormat : int { None = 0, Rtf = 1 };

// The ten table border styles, numbered as the report window's grid-line list numbers its first ten
// entries: none, a line under the table, a line over it, both, a box, lines between the columns,
// column lines with top and bottom, all lines, box and row lines, box and column lines.
enum class TableBorder : int {
    None = 0, Bottom = 1, Top = 2, TopBottom = 3, Box = 4, Columns = 5, ColumnsTopBottom = 6, All = 7,
    BoxRows = 8, BoxColumns = 9,
};
inline constexpr int kTableBorderCount = 10;

// The lines a border style draws: between rows and between columns inside the table, along its
// top and its bottom, down its two sides. The printed page and the RTF both draw these.
struct BorderLines {
    bool innerRows = false, innerCols = false, top = false, bottom = false, sides = false;
};
constexpr BorderLines LinesOf(TableBorder border) {
    BorderLines lines;
    lines.innerRows = border == TableBorder::All || border == TableBorder::BoxRows;
    lines.innerCols = border == TableBorder::All || border == TableBorder::BoxColumns ||
                      border == TableBorder::Columns || border == TableBorder::ColumnsTopBottom;
    lines.top = border == TableBorder::Top || border == TableBorder::TopBottom || border == TableBorder::Box ||
                border == TableBorder::ColumnsTopBottom || border == TableBorder::All ||
                border == TableBorder::BoxRows || border == TableBorder::BoxColumns;
    lines.bottom = border == TableBorder::Bottom || (lines.top && border != TableBorder::Top);
    lines.sides = border == TableBorder::Box || border == TableBorder::All || border == TableBorder::BoxRows ||
                  border == TableBorder::BoxColumns;
    return lines;
}

// A4 and A3 in twips, portrait.
inline constexpr Twips kA4Width = 11906, kA4Height = 16838;
inline constexpr Twips kA3Width = 16838, kA3Height = 23811;

// The lines of one cell that a cell setting asks for besides the table's border style.
struct CellEdges {
    bool left = false, top = false, right = false, bottom = false;
    friend bool operator==(const CellEdges&, const CellEdges&) = default;
};

// One cell of a table. Settings not made fall back to the table's column alignment and font.
struct PageCell {
    std::string text;
    std::optional<Alignment> align;
    std::optional<Colour> backColor;
    std::optional<std::string> fontName;
    std::optional<double> fontSize;
    std::optional<bool> bold, italic, underline;
    int rowSpan = 1;  // on the cell that starts the span
    int colSpan = 1;
    CellEdges edges;
};

// Where a cell's line may break besides the blanks and Chinese characters: also after each comma,
// for records whose fields are joined by commas without a blank ("1,181.1,999,8910,-1"), which
// could not wrap otherwise.
enum class CellBreaks : int { Words = 0, AlsoAfterCommas = 1 };

// A table of the document. Rows and columns count from 1; a block is first row, first column, last
// row, last column, and a block outside the counts is a Failure.
// The row height of a page-table row never set: as high as its texts need.
inline constexpr Twips kAutoRowHeight = -1;

class PageTable {
public:
    explicit PageTable(const Font& font) : font_(font) {}

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    void SetRows(int rows);
    void SetCols(int cols);
    // Head rows repeat at the top of every page the table runs on to.
    int HeadRows() const { return headRows_; }
    void SetHeadRows(int rows);

    Twips ColWidth(int col) const;
    void SetColWidth(int firstCol, int lastCol, Twips width);
    // kAutoRowHeight until set (or set below 0): as high as the row's texts need. 0: the row is
    // hidden, taking no space and showing nothing.
    Twips RowHeight(int row) const;
    void SetRowHeight(int firstRow, int lastRow, Twips height);
    Alignment ColAlign(int col) const;
    void SetColAlign(int firstCol, int lastCol, Alignment align);

    const PageCell& Cell(int row, int col) const;
    void SetText(int row, int col, std::string text);
    void SetText(int r1, int c1, int r2, int c2, const std::string& text);
    const std::string& Text(int row, int col) const { return Cell(row, col).text; }
    void SetAlign(int r1, int c1, int r2, int c2, Alignment align);
    void SetBackColor(int r1, int c1, int r2, int c2, Colour colour);
    void SetFontName(int r1, int c1, int r2, int c2, const std::string& name);
    void SetFontSize(int r1, int c1, int r2, int c2, double size);
    void SetBold(int r1, int c1, int r2, int c2, bool on);
    void SetItalic(int r1, int c1, int r2, int c2, bool on);
    void SetUnderline(int r1, int c1, int r2, int c2, bool on);
    // The cell at (row, col) covers rows × cols cells (1 × 1 undoes it).
    void SetSpan(int row, int col, int rows, int cols);
    // Adds the edges to every cell of the block (the lines stand on the cells' own sides).
    void SetEdges(int r1, int c1, int r2, int c2, CellEdges edges);
    // The rows of the block get no line over them (the table's border style would draw one).
    void SetNoLineAbove(int firstRow, int lastRow);
    bool NoLineAbove(int row) const;
    // Where the cells' lines may break when they wrap; Words until set.
    CellBreaks Breaks() const { return breaks_; }
    void SetBreaks(CellBreaks breaks) { breaks_ = breaks; }

    // The font of a cell with the table's font under its own settings.
    Font CellFont(int row, int col) const;
    Alignment CellAlign(int row, int col) const;
    // The font the table started with (the running font at its start).
    const Font& BaseFont() const { return font_; }
    // The cell that covers (row, col): itself, or the start of a span over it.
    std::pair<int, int> SpanOwner(int row, int col) const;

private:
    void CheckBlock(int r1, int c1, int r2, int c2) const;
    PageCell& At(int row, int col);
    template <class F>
    void ForBlock(int r1, int c1, int r2, int c2, F f);

    Font font_;
    int rows_ = 0;
    int cols_ = 0;
    int headRows_ = 0;
    std::vector<PageCell> cells_;  // row-major, rows_ × cols_
    std::vector<Twips> widths_;
    std::vector<Twips> heights_;
    std::vector<Alignment> colAligns_;
    std::vector<char> noLineAbove_;
    CellBreaks breaks_ = CellBreaks::Words;
};

// A run of paragraph text with the font and alignment it was appended under.
struct TextRun {
    std::string text;
    Font font;
    ParagraphAlign align = ParagraphAlign::Left;
};

// What a document holds, in order: text runs and tables.
struct PageBlock {
    std::optional<TextRun> run;
    std::shared_ptr<PageTable> table;
};

class PageDocument {
public:
    PageDocument() = default;
    PageDocument(const PageDocument&) = delete;
    PageDocument& operator=(const PageDocument&) = delete;

    // ---- The page ----
    PaperSize Paper() const { return paper_; }
    void SetPaper(PaperSize paper) { paper_ = paper; }
    PageOrientation Orientation() const { return orientation_; }
    void SetOrientation(PageOrientation orientation) { orientation_ = orientation; }
    // The page's size in twips for the paper and orientation.
    Twips PageWidth() const;
    Twips PageHeight() const;
    Twips MarginLeft() const { return marginLeft_; }
    Twips MarginTop() const { return marginTop_; }
    Twips MarginRight() const { return marginRight_; }
    Twips MarginBottom() const { return marginBottom_; }
    Twips MarginHeader() const { return marginHeader_; }
    Twips MarginFooter() const { return marginFooter_; }
    void SetMarginLeft(Twips t) { marginLeft_ = t; }
    void SetMarginTop(Twips t) { marginTop_ = t; }
    void SetMarginRight(Twips t) { marginRight_ = t; }
    void SetMarginBottom(Twips t) { marginBottom_ = t; }
    void SetMarginHeader(Twips t) { marginHeader_ = t; }
    void SetMarginFooter(Twips t) { marginFooter_ = t; }

    // Whether a text that ends in a line break leaves the empty line it opens (a title followed by
    // one empty line): kept before a table or before text in another font, taken up by text that
    // goes on in the same font, dropped at the document's end. Off unless set: the line break then
    // only ends its line. The report tables' pages set it on.
    bool TrailingBreakKeepsLine() const { return trailingBreakKeepsLine_; }
    void SetTrailingBreakKeepsLine(bool on) { trailingBreakKeepsLine_ = on; }

    // ---- The page footer: one line at the foot of every page. Its text has three parts at "|"
    // (left, centre, right; a further "|" belongs to the right part), in which every "%d" stands
    // for the page's number within the document; "" sets no footer. The line stands with its foot
    // MarginFooter() twips above the page's bottom edge, or in the middle of the bottom margin
    // while that distance is 0. Text, font and distance are settings: they stay from one document
    // to the next ----
    const std::string& FooterText() const { return footerText_; }
    void SetFooterText(std::string text) { footerText_ = std::move(text); }
    const Font& FooterFont() const { return footerFont_; }
    void SetFooterFont(const Font& font) { footerFont_ = font; }

    // ---- The running font and alignment: they apply to what is appended after them and stay from
    // one document to the next ----
    const Font& RunningFont() const { return font_; }
    void SetFontName(std::string name) { font_.name = std::move(name); }
    void SetFontSize(double points) { font_.size = points; }
    void SetFontBold(bool on) { font_.bold = on; }
    void SetFontItalic(bool on) { font_.italic = on; }
    ParagraphAlign TextAlign() const { return align_; }
    void SetTextAlign(ParagraphAlign align) { align_ = align; }
    // The border style of the tables that follow; nullopt when never set.
    std::optional<TableBorder> BorderStyle() const { return border_; }
    void SetBorderStyle(TableBorder border) { border_ = border; }

    // ---- Documents ----
    // Empties the document (the settings above stay).
    void Discard();
    // Opens a document: what follows builds it. Its content replaces the previous one.
    void StartDoc();
    // Closes it: the pages are complete and the views show them; DocumentEnded fires.
    void EndDoc();
    bool DocOpen() const { return docOpen_; }
    // Appends text without a line break of its own; "\r\n" inside the text breaks the line. Runs
    // appended one after another share a line: left runs stand at the left margin, centred ones in
    // the middle, right ones against the right margin.
    void Paragraph(std::string_view text);
    // Opens a table in the running font and border style; its settings go to CurrentTable().
    PageTable& StartTable();
    void EndTable();
    // The open table; a Failure when none is open.
    PageTable& CurrentTable();
    bool TableOpen() const { return tableOpen_; }
    const std::vector<PageBlock>& Blocks() const { return blocks_; }
    // The table border style each table was drawn with, by its place among the tables.
    std::optional<TableBorder> TableBorderOf(const PageTable& table) const;

    // Pages the document lays out into (the same for every output).
    int PageCount() const;

    // ---- Printer and export ----
    const std::string& Device() const { return device_; }
    void SetDevice(std::string printer) { device_ = std::move(printer); }  // "" the current printer
    // While an export file is set with the RTF format, every document ended (EndDoc) is written into
    // it. A write that fails leaves the document ended and its failure in ExportFailure(), which the
    // export command reports; setting the export file forgets it.
    const std::string& ExportFile() const { return exportFile_; }
    void SetExportFile(std::string path) {
        exportFile_ = std::move(path);
        exportFailure_.clear();
    }
    ExportFormat Export() const { return exportFormat_; }
    void SetExportFormat(ExportFormat format) { exportFormat_ = format; }
    const std::string& ExportFailure() const { return exportFailure_; }

    // ---- The view ----
    double Zoom() const { return zoom_; }
    // Setting the zoom shows the pages at that percentage.
    void SetZoom(double percent);
    ZoomMode Mode() const { return mode_; }
    void SetMode(ZoomMode mode);
    int ZoomStep() const { return zoomStep_; }
    void SetZoomStep(int step);
    // The view reports the zoom a fit mode gives (no notice goes back to the views; ZoomShown
    // tells whoever shows the zoom).
    void ViewZoomed(double percent);

    // A document was completed (EndDoc) or discarded: the views lay it out again.
    Event<> ContentChanged;
    Event<> ViewChanged;
    // The zoom the pages show at changed: set, or given by a fit mode as the view laid them out.
    Event<> ZoomShown;
    Event<> DocumentEnded;

private:
    void AppendRun(std::string text);

    PaperSize paper_ = PaperSize::A4;
    PageOrientation orientation_ = PageOrientation::Portrait;
    Twips marginLeft_ = 1440, marginTop_ = 1440, marginRight_ = 1440, marginBottom_ = 1440;
    Twips marginHeader_ = 0, marginFooter_ = 0;
    bool trailingBreakKeepsLine_ = false;
    std::string footerText_;
    Font footerFont_{"宋体", 10};
    Font font_{"宋体", 10};
    ParagraphAlign align_ = ParagraphAlign::Left;
    std::optional<TableBorder> border_;
    bool docOpen_ = false;
    bool hasDoc_ = false;  // a document was started since the last discard
    bool tableOpen_ = false;
    std::vector<PageBlock> blocks_;
    std::vector<std::optional<TableBorder>> tableBorders_;
    std::string device_;
    std::string exportFile_;
    std::string exportFailure_;
    ExportFormat exportFormat_ = ExportFormat::None;
    double zoom_ = 100;
    ZoomMode mode_ = ZoomMode::WholePage;
    int zoomStep_ = 10;
};

// ---- Layout ----

// A text placed on a page: the box it stands in and how it sits there. A cell's text (clip) stands
// in `lines`, fitted to its box by FitCellText, in `font` at the size they fit; the clip only cuts
// a text that does not fit even at the smallest size. A paragraph run's box is as wide as the run.
struct PlacedText {
    Rect box;
    std::string text;
    Font font;
    Alignment align = AlignLeftBottom;
    bool clip = false;
    std::vector<std::string> lines;
    friend bool operator==(const PlacedText&, const PlacedText&) = default;
};
struct PlacedFill {
    Rect box;
    Colour colour = colour::White;
    friend bool operator==(const PlacedFill&, const PlacedFill&) = default;
};
struct PlacedLine {
    Twips x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const PlacedLine&, const PlacedLine&) = default;
};
struct LaidOutPage {
    Twips width = 0;
    Twips height = 0;
    std::vector<PlacedFill> fills;
    std::vector<PlacedLine> lines;
    std::vector<PlacedText> texts;
    friend bool operator==(const LaidOutPage&, const LaidOutPage&) = default;
};

// The width of a text in a font, in twips.
using TextWidthMeasure = std::function<Twips(const Font&, std::string_view)>;
// The estimate without a screen, as UiServices::MeasureText makes it.
TextWidthMeasure EstimatedTextWidth();

// The line spacing of a font family in ems, as the faces the reports were laid out for space their
// lines: the Chinese faces (宋体, 黑体, 楷体, 仿宋 and the rest, and any face a Chinese system draws
// with them) have no leading, one em a line; the Latin faces their own ascent, descent and leading.
double LineSpacing(std::string_view family);
// The height of a line of text in a font: its size times its family's line spacing. Line heights,
// row heights and page breaks come from the font alone, never from the face an output draws with,
// so that every output breaks the pages at the same places.
Twips LineHeight(const Font& font);
// Space between a cell's text and its left and right sides.
inline constexpr Twips kCellPadding = 45;

// A cell's text as it is drawn: its lines and the font size they fit at.
struct FittedText {
    std::vector<std::string> lines;
    double size = 0;
};
// A text shrinks to fit its cell down to kSmallestCellTextSize, a number (base::IsShownNumberText) to whatever
// size its cell's width needs, as ui/cell_text_fit.h says.
// Fits a cell's text into a box of width × height twips: the text keeps its own line breaks; a line
// wider than the box wraps (between Chinese characters, at the blanks between other words, never
// inside a word or number, nor before a closing or after an opening mark), at the font's size
// while the wrapped lines fit the height; only when they do not, the size shrinks to the largest
// that fits width and height (a single line is not held to the height). The test of the common
// case measures each line once.
FittedText FitCellText(std::string_view text, const Font& font, Twips width, Twips height,
                       const TextWidthMeasure& measure, CellBreaks breaks = CellBreaks::Words);
// Whether FitCellText fits the text at leastSize points or more, as its size would tell: the same
// answer with fewer measures, since the size it stops at need not be found where the text fits at
// leastSize (a number shrinking into its column otherwise steps down a twentieth of a point at a
// time, measured at each).
bool FitsCellTextAtLeast(std::string_view text, const Font& font, Twips width, Twips height,
                         const TextWidthMeasure& measure, CellBreaks breaks, double leastSize);

// The height a row needs for a cell's text wrapped within the cell's width (padding off) at the
// font's own size, its lines as high as LineHeight and the row's margin as a row of unset height
// gets: what a renderer sets for a row whose text runs over several lines, so that every output
// draws the lines it measured.
Twips WrappedTextHeight(std::string_view text, const Font& font, Twips cellWidth, const TextWidthMeasure& measure,
                        CellBreaks breaks = CellBreaks::Words);

// The height of each row of the table as the layout gives it (index 1 to Rows()): its own, or as
// high as its texts' lines need.
std::vector<Twips> LaidOutRowHeights(const PageTable& table);

// The three parts of a footer text as written: left, centre and right.
struct FooterParts {
    std::string left, centre, right;
};
FooterParts SplitFooterText(std::string_view footerText);
// A footer part on page `page` (1 the first): every "%d" replaced by the number.
std::string NumberedFooterPart(std::string_view part, int page);

// The document broken into pages: paragraph lines and table rows placed from the top margin down, a
// line or row that does not fit going on to a new page, where a table starts again under its head
// rows; each page laid out in full, its cells' texts fitted by the measure and its footer line, only
// when it is asked for (the page breaks come from the rows' heights, which the fit does not change:
// a preview of hundreds of pages shows its first at once). It shares the document's tables, which
// stay as they are while it lives, and keeps the measure.
class PagedDocument {
public:
    PagedDocument(const PageDocument& document, TextWidthMeasure measure);
    ~PagedDocument();
    PagedDocument(PagedDocument&&) noexcept;
    PagedDocument& operator=(PagedDocument&&) noexcept;

    int PageCount() const;
    // The size of every page, in twips.
    Twips PageWidth() const;
    Twips PageHeight() const;
    // Page index (0 the first); a Failure outside the pages, or when a table's rows or columns
    // changed since the pages were broken.
    LaidOutPage Page(int index) const;
    // The rows of a table (its place among the document's tables, 0 the first) that page index
    // shows, in the order they stand there, its head rows repeated there included.
    std::vector<int> TableRowsOn(int index, int table) const;

    // Where every line and row stands, and what the pages draw of them (page_layout.cpp).
    struct Plan;

private:
    std::unique_ptr<Plan> plan_;
};

// Every page of the document, as PagedDocument lays each out.
std::vector<LaidOutPage> LayOutPages(const PageDocument& document, const TextWidthMeasure& measure);

}  // namespace ui

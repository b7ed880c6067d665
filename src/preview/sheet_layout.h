// preview/sheet_layout.h — the sheet layout of a budget table and the one routine that draws a sheet
// from it: orientation, columns and rows with their A4 sizes, the head block, the head-row options,
// alignments, the rows without a line above, and the report-grid rows and columns of the sheet. A
// renderer fills a layout for the sheet it is asked for and hands it to DrawSheetLayout; its own
// rules (whole amounts, long names) come in as a rule run on every body row. No Qt.
//
//   title paragraph, header lines
//   +------+------------------+------+      row 1 .. H    head block (cells, spans, texts)
//   | head |   spanned head   | head |
//   +------+------------------+------+      row H + 1 ..  body: report-grid rows first..last,
//   | body | body             | body |                    one table column per mapped grid column
//   |  ..  |  ..              |  ..  |      .. NR = H + B every sheet has all its rows
//   +------+------------------+------+
//   footer
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/page_document.h"
#include "ui/types.h"

namespace preview {

class frmdyyl;

// A head cell by its top-left table cell: its span and its text, the layout's own or a report-grid
// cell of a head row (trimmed of blanks around it where the table says so).
struct HeadCell {
    int row = 1;
    int col = 1;
    int rows = 1;
    int cols = 1;
    std::string text;
    int gridRow = -1;  // -1: the layout's own text
    int gridCol = -1;
    bool trimmed = false;
};
// The layout's own text over a span.
HeadCell OwnHead(int row, int col, int rows, int cols, std::string text);
// The text of report-grid cell (gridRow, gridCol) over a span.
HeadCell GridHead(int row, int col, int rows, int cols, int gridRow, int gridCol, bool trimmed = false);

// Table rows first..last; first 0 for none.
struct RowSpan {
    int first = 0;
    int last = 0;
};

// Where the head and body alignments come in the drawing.
enum class AlignmentOrder {
    // Spans and head texts, then every column centred by default, then the body alignments.
    HeadThenCentring,
    // Every column centred by default, the body alignments from bodyAlignFrom on, then the spans
    // and head texts, then every head cell centred once more (附11).
    CentringThenHead,
    // Spans and head texts, then every head cell centred (no column default), then the body
    // alignments (01-1, 02-1).
    HeadCellsCentred,
};

struct SheetLayout {
    ui::PageOrientation orientation = ui::PageOrientation::Landscape;
    bool writesSheetBox = true;  // 04 and 附11 leave the sheet-number box to their callers
    int cols = 0;                // NC
    int headRows = 0;            // H
    int bodyRows = 0;            // B; the table has H + B rows
    std::vector<ui::Twips> widths;       // on A4, one a column (0 hides a column)
    std::vector<ui::Twips> headHeights;  // on A4, one a head row
    ui::Twips bodyHeight = 0;            // on A4
    // The head-row options, over every column: "表头阴影", the size on A4 (none when headSize is 0)
    // and "表头加粗".
    RowSpan shaded;
    RowSpan sized;
    double headSize = 8;
    RowSpan bold;
    std::vector<HeadCell> head;  // set in this order
    std::vector<ui::Alignment> bodyAlign;  // one a column
    AlignmentOrder alignment = AlignmentOrder::HeadThenCentring;
    int bodyAlignFrom = 0;  // the first row given the body alignments; 0: H + 1
    // GridLineStyle 10: the table draws its outer border, its column lines and the row lines of its
    // head down to the line under it, and the rows from this one to the last lose the line above
    // them; 0 when the table does not draw it.
    int noLineFrom = 0;
    // The report-grid rows of the sheet (the last one capped at the grid's last row when drawn) and
    // the grid column of each table column (-1: none).
    int firstGridRow = 1;
    int lastGridRow = 0;
    std::vector<int> columnMap;
    // Run on every body row after its cells are copied: the table, its row and the row's grid row.
    std::function<void(ui::PageTable&, int tableRow, int gridRow)> rowRule;
    std::string failureMessage;
};

// The body alignments, by role.
inline constexpr ui::Alignment kLeft = ui::AlignLeftCenter;
inline constexpr ui::Alignment kCentred = ui::AlignCenterCenter;
inline constexpr ui::Alignment kRight = ui::AlignRightCenter;

// A width or height on the paper: the A4 value times PaperScale, to the nearest twip.
ui::Twips Scaled(ui::Twips a4, double paperScale);

// The report-grid rows first..last of a sheet of `perSheet` rows whose sheet 1 starts at `start`.
RowSpan SheetRows(int sheet, int perSheet, int start);

// Draws sheet CurrentSheet of the layout: discard, orientation, sheet box, document, title font,
// title line, header lines, the table (columns and rows, body font, head-row options, widths,
// heights, head, alignments, GridLineStyle 10, body), footer, end. A failure shows the layout's
// message with the title "问题提示" once and leaves the document as far as it was drawn.
void DrawSheetLayout(frmdyyl& preview, const SheetLayout& layout);

}  // namespace preview

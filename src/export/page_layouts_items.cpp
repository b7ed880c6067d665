// export/page_layouts_items.cpp — the worksheets of the unit-price analyses that come in forms, one
// bill item a sheet, the form read afresh on every worksheet from the variant picker: 附07 (landscape,
// form 0 and form 1) and 附15 (portrait, forms 0 to 3). Grid row 1 is the item itself: it feeds the
// item lines and is never copied as a table row.
//
//   附07 form 0  row 1 title; 2 empty (A2:D2); 3 corner texts 2 and 3 (A3:D3); 4 项目编号; 5 项目名称
//                … 单价 (twelve-blank runs); 6 grid row 0; 7… grid rows 2 on; the hidden 13th column
//                never written
//   附07 form 1  row 1 title; 3 工程量清单 项目编号 … 单价 元; 4 grid row 0; 5… grid rows 2 on
//   附15         row 1 title; 2 to 4 the item lines by form; 5 grid row 0; 6… grid rows 2 on, the
//                name over B:D; in forms 1 to 3 the last three rows (the summary lines) with E:G
//                merged and formatted as text before anything is written into them
#include <algorithm>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "export/page_loop.h"
#include "ui/grid.h"
#include "ui/workbook.h"

namespace exports {

namespace {

std::string Blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

// TableVariant: the leading number of the variant picker's text.
double Variant(const Frame& f) { return base::LenientNumber(f.window.VariantText()); }

// Thin lines on every cell edge of rows firstRow to lastRow, columns A to lastCol; rows 2 to lastRow
// at height.
void FramedRows(Frame& f, int firstRow, int lastRow, int lastCol, double height) {
    f.Borders(firstRow, 1, lastRow, lastCol);
    f.ws.SetRowHeight(2, lastRow, height);
}

// The last row of a framed block of 附07 by n, the grid's rows below its head: one, two or three
// pages of 30 lines from firstPageEnd on.
int Annex07BlockEnd(int n, int firstPageEnd) {
    return n <= 30 ? firstPageEnd : n <= 60 ? firstPageEnd + 30 : firstPageEnd + 60;
}

void Annex07Form0(Frame& f, const PageSheet& page) {
    const ui::Grid& g = f.grid;
    const int rows = f.rows;
    constexpr int kBlank = 12;
    // 1. The item lines (merged first), the head row, the norm lines without the hidden last column,
    // then the title.
    f.Merge("A4:L4");
    f.Merge("A5:L5");
    f.Text("A4", "项目编号：" + g.TextMatrix(1, 0));
    f.Text("A5", "项目名称：" + g.TextMatrix(1, 1) + Blanks(kBlank) + "单位：" + g.TextMatrix(1, 2) + Blanks(kBlank) +
                     "建安费：" + g.TextMatrix(1, 10) + Blanks(kBlank) + "单价：" + g.TextMatrix(1, 11));
    for (int c = 0; c <= 11; ++c) f.GridText(6, c + 1, 0, c);
    for (int r = 2; r < rows; ++r)
        for (int c = 0; c <= f.cols - 2; ++c) f.GridText(r + 5, c + 1, r, c);
    f.ws.SetText(1, 1, f.window.ReportTitle());
    // 2 to 4. Page, widths, title cell.
    f.PageConvention(ui::Orientation::Landscape, "$1:$6");
    f.ws.PageSetup().printTitleColumns = ui::ColumnSpanAt("$A:$C");
    f.Widths({{1, 7}, {2, 25}, {3, 5}, {4, 7}, {5, 7}, {6, 8}, {7, 8}, {8, 9}, {9, 10}, {10, 9.5}, {11, 9.5}, {12, 9}});
    f.Title("A1:L1");
    // 5, 6. The head row and the code and unit columns centred; the font size.
    f.Centre(ui::StyleArea::Rows(6, 6));
    f.CentreColumns({1, 3});
    f.FontSize(2, 1, rows + 5, 12, 7);
    // 7. The empty line and the lower-left corner texts.
    const preview::HeaderCornerTexts corners = f.window.CornerTexts();
    f.AlignedLine("A2:D2", "", ui::HAlign::Left);
    f.AlignedLine("A3:D3", base::text::Trim(corners[2]) + base::text::Trim(corners[3]), ui::HAlign::Left);
    // 8.
    ExcelFooterBlock(f, page.now);
    // 9. The framed block from the item lines down.
    FramedRows(f, 4, Annex07BlockEnd(rows - 1, 35), 12, 13);
    // 10.
    f.ws.PageSetup().centerHorizontally = true;
}

void Annex07Form1(Frame& f, const PageSheet& page) {
    const ui::Grid& g = f.grid;
    const int rows = f.rows;
    // 1. The item line, the head row, every column of the norm lines, then the title.
    f.Merge("A3:J3");
    f.Text("A3", "工程量清单" + Blanks(6) + "项目编号：" + g.TextMatrix(1, 0) + Blanks(10) + "项目名称：" +
                     g.TextMatrix(1, 1) + Blanks(12) + "单位：" + g.TextMatrix(1, 2) + Blanks(12) + "单价：" +
                     g.TextMatrix(1, 9) + "元");
    for (int c = 0; c <= 9; ++c) f.GridText(4, c + 1, 0, c);
    for (int r = 2; r < rows; ++r)
        for (int c = 0; c < f.cols; ++c) f.GridText(r + 3, c + 1, r, c);
    f.ws.SetText(1, 1, f.window.ReportTitle());
    // 2 to 4. Page, widths, title cell.
    f.PageConvention(ui::Orientation::Landscape, "$1:$4");
    f.ws.PageSetup().printTitleColumns = ui::ColumnSpanAt("$A:$C");
    f.Widths({{1, 7}, {2, 34}, {3, 6}, {4, 8}, {5, 8}, {6, 9}, {7, 9}, {8, 10}, {9, 12}, {10, 11}});
    f.Title("A1:J1");
    // 5, 6.
    f.Centre(ui::StyleArea::Rows(4, 4));
    f.CentreColumns({1, 3});
    f.FontSize(2, 1, rows + 3, 10, 8);
    // 7. The footers with the dates of this form.
    ExcelFooterBlock(f, page.now, {.dateForm = FooterDateForm::ChineseWithTrailingBlanks});
    // 8. The framed block from the head row down, then the head row higher.
    FramedRows(f, 4, Annex07BlockEnd(rows - 1, 34), 10, 13);
    f.ws.SetRowHeight(4, 4, 20);
    // 9.
    f.ws.PageSetup().centerHorizontally = true;
}

// The worksheet column of a 附15 grid column: 0 to A, 1 to B (over B:D), c from 2 on to c + 3.
int Annex15Column(int c) { return c <= 1 ? c + 1 : c + 3; }

}  // namespace

void dexcel27(Frame& f, const PageSheet& page) {
    // Both tests on every worksheet; any other form leaves the worksheet named and empty.
    if (Variant(f) == 0) Annex07Form0(f, page);
    if (Variant(f) == 1) Annex07Form1(f, page);
}

void dexcel42(Frame& f, const PageSheet& page) {
    const ui::Grid& g = f.grid;
    const int rows = f.rows;
    const double form = Variant(f);
    const bool numbered = form == 1 || form == 2 || form == 3;
    // 1. Form 0's item rows, each merge before its text.
    if (form == 0) {
        f.Label("A3", "编号");
        f.Merge("B3:E3");
        f.GridText(3, 2, 1, 0);
        f.Label("F3", "单位");
        f.GridText(3, 7, 1, 2);
        f.Label("H3", "单价");
        f.GridText(3, 9, 1, 3);
        f.Label("A4", "名称");
        f.Merge("B4:E4");
        f.GridText(4, 2, 1, 1);
        f.Label("F4", "说明");
        f.Merge("G4:I4");
    }
    // The grid without its item row. The summary lines of the numbered forms are text cells: their
    // format is set before any value of the row is written, so "＝建安费总金额/工程量" stays a text.
    for (int r = 0; r < rows; ++r) {
        if (r == 1) continue;
        const int row = r == 0 ? 5 : r + 4;
        if (numbered && r >= rows - 3) {
            f.Merge(row, 5, row, 7);
            f.ws.SetTextFormat(ui::StyleArea::Cells(Frame::Rect(row, 5, row, 7)), true);
        }
        for (int c = 0; c < f.cols; ++c) {
            f.Merge(row, 2, row, 4);
            f.GridText(row, Annex15Column(c), r, c);
        }
    }
    // 2 to 5. Title, page, widths, title cell.
    f.ws.SetText(1, 1, f.window.ReportTitle());
    f.PageConvention(ui::Orientation::Portrait, "$1:$5");
    f.Widths({{1, 5.5}, {2, 6}, {3, 9.5}, {4, 9.5}, {5, 8}, {6, 8}, {7, 8}, {8, 9.5}, {9, 10.5}});
    f.Title("A1:I1");
    // 6, 7. Centred columns and rows; the font size.
    f.CentreColumns({1, 5});
    f.Centre(ui::StyleArea::Rows(3, 5));
    f.FontSize(2, 1, rows + 5, 12, 9);
    // 8. The framed block: from the item rows (form 0) or the head row, to a fixed row or to the last
    // body row.
    const int last = rows - 1;
    const int blockEnd = last <= 33 ? 37 : last <= 65 ? 69 : rows + 3;
    FramedRows(f, form == 0 ? 3 : 5, blockEnd, 9, 19);
    f.ws.SetVertical(ui::StyleArea::Cells(Frame::Rect(2, 1, blockEnd, 9)), ui::VAlign::Centre);
    // 9. The blank framed rows below the table carry the three-column name cell too.
    for (int row = std::max(rows - 1, 1); row <= blockEnd; ++row) f.Merge(row, 2, row, 4);
    // 10. The item lines by form.
    const std::string code = g.TextMatrix(1, 0);
    const std::string name = g.TextMatrix(1, 1);
    const std::string unit = base::text::Trim(g.TextMatrix(1, 2));
    const std::string price = g.TextMatrix(1, 3);
    if (form == 0) {
        const preview::HeaderCornerTexts corners = f.window.CornerTexts();
        f.AlignedLine("A2:D2", corners[2] + corners[3], ui::HAlign::Left);
    } else if (form == 1) {
        f.AlignedLine("A4:D4", "单价：" + price + "元/" + unit, ui::HAlign::Left);
    } else if (form == 2 || form == 3) {
        f.AlignedLine("A2:D2", "No.：" + code, ui::HAlign::Left);
        f.AlignedLine("A3:D3", "Item：" + name, ui::HAlign::Left);
        f.AlignedLine("A4:D4", "Unit Price：" + price + "Yuan/" + unit, ui::HAlign::Left);
    }
    if (numbered) {
        f.ws.SetRowHeight(2, 4, 17);
        f.ws.SetRowHeight(5, 5, 24);
    }
    // 11. The footers; the English form labels its date in English.
    ExcelFooterBlock(f, page.now, {.dateLabel = form == 2 ? "Date：" : "日期："});
    // 12.
    f.ws.PageSetup().centerHorizontally = true;
}

}  // namespace exports

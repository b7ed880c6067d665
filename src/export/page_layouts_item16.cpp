// export/page_layouts_item16.cpp — the worksheets of 附16 项目单价分析表, one item a sheet, portrait,
// nine columns A to I, in its three layouts: forms 0 and 2 (dexcel43), forms 1 and 3 (Dexcel431,
// 江西 格式4 with its own widths and fixed footers) and the municipal forms 4 to 7 (dexcel432, two
// designs by "计算直接间接费费率", notes and a page line below the table).
//
// What the three share: grid row 0 (the column heads) in row 5, grid row 1 (the item itself) only
// in the head lines, grid row r from 2 in row r + 4; B:D merged on every copied row and holding the
// names; the title in A1:I1; the page set-up with "$1:$5"; column A, the unit column and rows 3 and
// 5 centred; a block of font size 9 from A2 to column L; a thin frame. What differs is data (the
// Item16Form rows below) or a step of one layout alone.
//
//   forms 0, 2   row 3 细目编号 单位 单价; 4 细目名称 说明; frame A3 to 37, 69 or R + 3; 19 points
//   forms 1, 3   row 3 the corner texts outside the frame; 4 工程或费用名称 综合单价; frame A4 to
//                37, 69 or R + 3; 19 points; the names above the 三 row centred
//   forms 4–7    rows 2–4 序号 单位 / 名称 单价 / 工程内容; frame A3 to T = R + 3 exactly; the five
//                fee lines E:G merged; rows T + 1 to T + 9 notes, signatures, the date and page line
#include <algorithm>
#include <array>
#include <string>

#include "base/text.h"
#include "core/mod_pub_var.h"
#include "export/page_loop.h"
#include "ui/grid.h"
#include "ui/ui_services.h"
#include "ui/workbook.h"

namespace exports {

namespace {

constexpr int kA = 1, kB = 2, kD = 4, kE = 5, kF = 6, kG = 7, kH = 8, kI = 9, kL = 12;

using Widths9 = std::array<double, 9>;

constexpr Widths9 kPlainWidths{5.5, 6, 9.5, 9.5, 8, 8, 8, 9.5, 10.5};
constexpr Widths9 kJiangxi4Widths{12, 6, 10, 4, 8, 6, 10, 9.5, 9};
constexpr Widths9 kRatesWidths{5.5, 6, 9.5, 3.5, 9, 9, 10, 10.5, 11.5};

// How one of the three layouts differs from the others.
struct Item16Form {
    std::array<int, 5> columnOf;  // the worksheet columns of grid columns 2 to 6
    int unitColumn;               // centred as a whole column
    bool centreRow4;              // row 4 centred as a whole
    int fontRowsBelow;            // font size 9 from A2 to column L of row R + fontRowsBelow
    int frameFirstRow;
    bool framePages;     // the frame ends at row 37 or 69 for one or two pages, else at R + 3
    double rowHeight;    // rows 2 on; the paged frames' rows also centred vertically
    int heightRowsBelow; // the rows heights reach: R + heightRowsBelow; 0 for the frame's end row
};

constexpr Item16Form kForms02{{kG, kE, kF, kH, kI}, kE, true, 5, 3, true, 19, 0};
constexpr Item16Form kForms13{{kE, kF, kG, kH, kI}, kF, true, 5, 4, true, 19, 0};
constexpr Item16Form kForms47{{kF, kE, kG, kH, kI}, kE, false, 14, 3, false, 15, 14};

std::string Cell(const char* column, int row) { return column + std::to_string(row); }

// The worksheet row of grid row r: the heads in row 5, the lines from row 6; grid row 1 is not
// copied, and the row it would map to is the row of grid row 2.
int SheetRowOf(int r) { return r == 0 ? 5 : r == 1 ? 6 : r + 4; }

// The worksheet column of grid column c.
int SheetColumnOf(const Item16Form& form, int c) {
    if (c <= 1) return c + 1;
    if (c <= 6) return form.columnOf[static_cast<std::size_t>(c - 2)];
    return c + 3;
}

// One grid row r (0 or 2 on) into its worksheet row: B:D merged first, then each cell in column
// order.
void CopyRow(Frame& f, const Item16Form& form, int r) {
    const int row = SheetRowOf(r);
    f.Merge(row, kB, row, kD);
    for (int c = 0; c < f.cols; ++c) f.GridText(row, SheetColumnOf(form, c), r, c);
}

// The end row of the frame: for one page, two pages or the last body row.
int FrameEnd(const Item16Form& form, int rows) {
    const int last = rows - 1;
    if (!form.framePages) return rows + 3;
    return last <= 33 ? 37 : last <= 65 ? 69 : rows + 3;
}

void SetWidths(Frame& f, const Widths9& widths) {
    for (int c = 0; c < 9; ++c) f.ws.SetColumnWidth(c + 1, c + 1, widths[static_cast<std::size_t>(c)]);
}

// The widths, then the title cell merged and centred in the title font.
void WidthsAndTitle(Frame& f, const Widths9& widths) {
    SetWidths(f, widths);
    f.Title("A1:I1");
}

void CentreColumnsAndRows(Frame& f, const Item16Form& form) {
    f.CentreColumns({kA, form.unitColumn});
    f.Centre(ui::StyleArea::Rows(3, 3));
    if (form.centreRow4) f.Centre(ui::StyleArea::Rows(4, 4));
    f.Centre(ui::StyleArea::Rows(5, 5));
}

void FontBlock(Frame& f, const Item16Form& form) { f.FontSize(2, kA, f.rows + form.fontRowsBelow, kL, 9); }

// The frame, thin on every cell edge, and the row heights from row 2: to the frame's end, those
// rows also centred vertically, or to the row of the form; returns the frame's end row.
int Frame16(Frame& f, const Item16Form& form) {
    const int end = FrameEnd(form, f.rows);
    f.Borders(form.frameFirstRow, kA, end, kI);
    if (form.heightRowsBelow == 0) {
        f.ws.SetRowHeight(2, end, form.rowHeight);
        f.ws.SetVertical(ui::StyleArea::Cells(Frame::Rect(2, kA, end, kI)), ui::VAlign::Centre);
    } else {
        f.ws.SetRowHeight(2, f.rows + form.heightRowsBelow, form.rowHeight);
    }
    return end;
}

// The framed blank rows below the body divided like the body rows.
void NameCellsDown(Frame& f, int end) {
    for (int row = std::max(f.rows - 1, 2); row <= end; ++row) f.Merge(row, kB, row, kD);
}

std::string Trimmed(const ui::Grid& g, int r, int c) { return base::text::Trim(g.TextMatrix(r, c)); }

// The fixed footers of 格式4: the sign-off names as the user typed them, the codes as codes. Names
// too long for the file's limit are cut, the shorter kept whole as far as it goes.
void Jiangxi4Footers(Frame& f) {
    ui::WorksheetPageSetup& page = f.ws.PageSetup();
    page.footerMargin = 20;
    page.leftHeader.clear();
    page.centerHeader.clear();
    page.rightHeader.clear();
    page.rightFooter = "&10日期：&10&D";
    std::string left = "&10编制：" + ui::HeaderFooterLiteral(f.state.properties.Compiler);
    std::string centre = "&10复核：" + ui::HeaderFooterLiteral(f.state.properties.Reviewer);
    int budget = ui::kHeaderFooterLimit - 6 - base::text::Len(page.rightFooter);  // "&L", "&C", "&R"
    std::string* shorter = base::text::Len(left) <= base::text::Len(centre) ? &left : &centre;
    std::string* longer = shorter == &left ? &centre : &left;
    *shorter = ui::CutHeaderFooterText(*shorter, budget / 2);
    budget -= base::text::Len(*shorter);
    *longer = ui::CutHeaderFooterText(*longer, budget);
    page.leftFooter = left;
    page.centerFooter = centre;
}

}  // namespace

void dexcel43(Frame& f, const PageSheet&) {
    const Item16Form& form = kForms02;
    // 1. The head lines from the item's row.
    for (const char* range : {"A3:B3", "C3:D3", "H3:I3", "A4:B4", "C4:D4", "F4:I4"}) f.Merge(range);
    f.Label("A3", "细目编号");
    f.GridText(3, 3, 1, 0);
    f.Label("E3", "单位");
    f.GridText(3, kF, 1, 3);
    f.Label("G3", "单价");
    f.GridText(3, kH, 1, 4);
    f.Label("A4", "细目名称");
    f.GridText(4, 3, 1, 1);
    f.Label("E4", "说明");
    // 2. The body.
    for (int r = 0; r < f.rows; ++r)
        if (r != 1) CopyRow(f, form, r);
    // 3 to 6. The title, the page, the widths, the title cell.
    f.ws.SetText(1, 1, f.window.ReportTitle());
    f.PageConvention(ui::Orientation::Portrait, "$1:$5");
    WidthsAndTitle(f, kPlainWidths);
    // 7, 8.
    CentreColumnsAndRows(f, form);
    FontBlock(f, form);
    // 9, 10. The frame of one or two pages, its blank rows divided like the body.
    NameCellsDown(f, Frame16(f, form));
    // 11. No header or footer texts.
    f.ws.PageSetup().centerHorizontally = true;
}

void Dexcel431(Frame& f, const PageSheet&) {
    const Item16Form& form = kForms13;
    const ui::Grid& g = f.grid;
    const bool jiangxi4 = base::text::Trim(f.window.VariantText()) == "1   江西单价分析表格式4";
    // 1. Row 4: the item's name and composite unit price.
    if (jiangxi4) {
        f.Label("A4", "工程或费用名称：");
        f.AlignedLine("B4:F4", Trimmed(g, 1, 1), ui::HAlign::Left);
        f.Label("G4", "综合单价(元)");
        f.AlignedLine("H4:I4", g.TextMatrix(1, 4), ui::HAlign::Left);
    } else {
        for (const char* range : {"A4:B4", "C4:E4", "F4:G4", "H4:I4"}) f.Merge(range);
        f.Label("A4", "工程或费用名称：");
        f.Text("C4", Trimmed(g, 1, 1));
        f.Label("F4", "综合单价(元)：");
        f.GridText(4, kH, 1, 4);
    }
    // 2, 3. The body; the names of the head row and of sections 一 and 二 centred. The mark is this
    // worksheet's own.
    bool feeSection = false;
    for (int r = 0; r < f.rows; ++r) {
        if (r != 1) CopyRow(f, form, r);
        if (base::text::Trim(g.TextMatrix(r, 0)) == "三") feeSection = true;
        if (!feeSection) {
            const int row = SheetRowOf(r);
            f.ws.SetHorizontal(ui::StyleArea::Cells(Frame::Rect(row, kB, row, kD)), ui::HAlign::Centre);
        }
    }
    // 4 to 8. The title, the page, 格式4's head of the amounts, the widths, the title cell.
    f.ws.SetText(1, 1, f.window.ReportTitle());
    f.PageConvention(ui::Orientation::Portrait, "$1:$5");
    if (jiangxi4) f.Label("H5", "合计(元)");
    WidthsAndTitle(f, jiangxi4 ? kJiangxi4Widths : kPlainWidths);
    // 9, 10.
    CentreColumnsAndRows(f, form);
    FontBlock(f, form);
    // 11, 12. The frame from row 4, row 3 outside it.
    NameCellsDown(f, Frame16(f, form));
    // 13. Row 3 from the corner texts; 格式4's left-aligned values and its fixed footers.
    const preview::HeaderCornerTexts corners = f.window.CornerTexts();
    const std::string label2 = base::text::Trim(corners[2]);
    const std::string label4 = base::text::Trim(corners[4]);
    if (jiangxi4) {
        f.AlignedLine("A3:C3", label2 + base::text::Trim(corners[3]), ui::HAlign::Left);
        f.AlignedLine("G3:I3", label4 + Trimmed(g, 1, 3), ui::HAlign::Left);
        f.ws.SetHorizontal(ui::StyleArea::Cells("B4:F4"), ui::HAlign::Left);
        f.ws.SetHorizontal(ui::StyleArea::Cells("H4:I4"), ui::HAlign::Left);
        Jiangxi4Footers(f);
    } else {
        f.AlignedLine("A3:C3", label2 + Trimmed(g, 1, 0), ui::HAlign::Left);
        f.AlignedLine("H3:I3", label4 + Trimmed(g, 1, 3), ui::HAlign::Centre);
    }
    // 14.
    f.ws.PageSetup().centerHorizontally = true;
}

void dexcel432(Frame& f, const PageSheet& page) {
    const Item16Form& form = kForms47;
    const bool rates = f.window.DirectIndirectRates();
    const int rows = f.rows;
    const int t = rows + 3;  // the 六、合计 line
    // 1. The head lines of the design.
    const auto wrapped = [&](const char* range, int gridCol) {
        f.AlignedLine(range, f.grid.TextMatrix(1, gridCol), ui::HAlign::Left);
        f.ws.SetWrap(ui::StyleArea::Cells(range), true);
    };
    const auto centred = [&](const char* range, const char* text) {
        f.Merge(range);
        f.Label(range, text);
        f.Centre(ui::StyleArea::Cells(range));
    };
    if (rates) {
        for (const char* range : {"A2:B2", "A3:D3", "E3:I3"}) f.Merge(range);
        f.Label("A2", "合价序号：");
        f.GridText(2, 3, 1, 0);
        f.Label("A3", "合价项目名称");
        f.GridText(3, kE, 1, 1);
        centred("A4:D4", "工 作  内 容");
        wrapped("E4:I4", 6);
    } else {
        for (const char* range : {"A2:B2", "A3:B3", "C3:G3"}) f.Merge(range);
        f.Label("A2", "工程量清单序号：");
        f.GridText(2, 3, 1, 0);
        f.Label("H2", "计量单位：");
        f.GridText(2, kI, 1, 3);
        f.Label("A3", "细目名称");
        f.GridText(3, 3, 1, 1);
        f.Label("H3", "综合单价(元)");
        f.GridText(3, kI, 1, 4);
        centred("A4:B4", "工程内容");
        wrapped("C4:I4", 6);
    }
    // 2. The body; the calculation text of the five fee lines once across E:G. Only body rows are
    // merged so: a grid too short to hold five lines below the item leaves its head rows alone.
    for (int r = 0; r < rows; ++r) {
        if (r >= rows - 5 && r >= 2) {
            const ui::SheetRange fee = Frame::Rect(r + 4, kE, r + 4, kG);
            f.ws.Merge(fee);
            f.Centre(ui::StyleArea::Cells(fee));
        }
        if (r != 1) CopyRow(f, form, r);
    }
    // 3 to 6. The title, the page, the widths, the title cell.
    f.ws.SetText(1, 1, f.window.ReportTitle());
    f.PageConvention(ui::Orientation::Portrait, "$1:$5");
    WidthsAndTitle(f, rates ? kRatesWidths : kPlainWidths);
    // 7, 8.
    CentreColumnsAndRows(f, form);
    FontBlock(f, form);
    // 9, 10. The frame ends at the last body row; the rows below hold the notes.
    Frame16(f, form);
    f.ws.SetRowHeight(4, 4, 24);
    // 11 to 13. Notes, signatures and the date and page line, a row each across A:I.
    for (int row = t + 1; row <= t + 9; ++row) {
        const ui::SheetRange line = Frame::Rect(row, kA, row, kI);
        f.ws.Merge(line);
        f.ws.SetHorizontal(ui::StyleArea::Cells(line), ui::HAlign::Left);
        f.ws.SetVertical(ui::StyleArea::Cells(line), ui::VAlign::Centre);
    }
    const std::string bidder = "投标人名称(盖法人公章)：" + f.state.properties.CompilingUnit;
    const std::string pageLine = "日期：" + ui::ShortDateText(page.now) + std::string(30, ' ') + "第" +
                                 std::to_string(f.state.report.CurrentSheet) + "页 共" +
                                 std::to_string(f.state.report.SheetCount) + "页";
    const std::array<std::string, 9> lines =
        rates ? std::array<std::string, 9>{
                    "合价分析表填表说明：",
                    "①合价分析表中的所有数字在小数点后第三位四舍五入保留两位小数。",
                    "②材料费、机械使用费项目下应列明主要材料、机械的名称、规格数量、单价。若合价以费率形式计算，则在备注",
                    "栏列明计算公式。",
                    "③工作内容应按本项目合价包含的所有工作内容填写。",
                    "法定代表人或被委托人(签字)：",
                    bidder,
                    pageLine,
                    "",
                }
              : std::array<std::string, 9>{
                    "单价分析表填表说明：",
                    "① 单价分析表中的所有数字在小数点后第三位四舍五入保留两位小数。",
                    "② 材料费、机械使用费项下应列明主要材料、机械的名称、规格数量、单价。若项目不够,投标人可自行补充栏目。",
                    "但计费程序必须清晰。",
                    "③ 工作内容应按本项目单价包含的所有工作内容填写。",
                    "④ 采用细目号,指本项目单价计量单位工作内容包含几个细目号的应在栏内列明。",
                    "法定代表人或被委托人(签字)：",
                    bidder,
                    pageLine,
                };
    for (int i = 0; i < 9; ++i)
        if (!lines[static_cast<std::size_t>(i)].empty())
            f.Text(Cell("A", t + 1 + i), lines[static_cast<std::size_t>(i)]);
    // 14. No header or footer texts.
    f.ws.PageSetup().centerHorizontally = true;
}

}  // namespace exports

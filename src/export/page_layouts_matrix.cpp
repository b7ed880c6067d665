// export/page_layouts_matrix.cpp — the worksheet of 附18 单价分析表（云南）: four 细目 of one 项 side
// by side, landscape, grid cell (r, c) to worksheet cell (r + 4, c + 1), the closing line in row
// L = n + 3. Six entries of the variant list make five forms; the two 安徽 entries share form 3 and
// are told apart by their whole text, the second adding the category column.
//
//   row 1 title; 2 编制范围 | 第k页  共N页 (3: 投标单位; 4: corner texts | page text in N2:P2);
//   3 分项编号 | the item line (3: 工程名称 | page text; 4: corner texts | 单位 … 金额);
//   4–9 head, 10… resources, fee lines, closing line; forms 0 and 1 framed to row 39 or 69
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/sheet_columns.h"
#include "export/category_column.h"
#include "export/matrix_item_row.h"
#include "export/page_loop.h"
#include "ui/grid.h"
#include "ui/workbook.h"

namespace exports {

namespace {

using ui::HAlign;
using ui::StyleArea;
using ui::VAlign;

// The form of the variant list's entry: its leading number; one outside 0 to 4 (typed into the
// list) is laid out as the default form.
int Form18Of(const std::string& variantText) {
    const double v = base::LenientNumber(variantText);
    return v >= 0 && v < 5 ? static_cast<int>(v) : 0;
}

std::string PageText(const PageSheet& page) { return MatrixPageText(page.sheet, page.sheetCount); }

}  // namespace

void dexcel48(Frame& f, const PageSheet& page) {
    const std::string variant = f.window.VariantText();
    const int form = Form18Of(variant);
    const bool categories = base::text::Trim(variant) == "3   变体单价分析表（安徽2）";
    const int n = f.rows;
    const int last = n + 3;  // L, the closing line
    const int width = form == 4 ? 16 : 18;
    // 1. The head: the corner, five blocks a row in rows 4 to 8, the 合 计 block.
    f.Merge(4, 1, 9, 1);
    for (int row = 4; row <= 8; ++row)
        for (int first = 2; first <= 14; first += 3) f.Merge(row, first, row, first + 2);
    if (form != 4) f.Merge("Q4:R8");
    // 2. The closing line's blocks.
    if (form == 2) {
        f.Merge(last, 1, last, 4);
        for (int first = 5; first <= 11; first += 3) f.Merge(last, first, last, first + 2);
        f.Merge(last, 14, last, 18);
    } else if (form != 4) {
        for (int first = 1; first <= 16; first += 3) f.Merge(last, first, last, first + 2);
    }
    // 3.
    f.Text("A1", f.window.ReportTitle());
    // 4.
    if (categories) CategoryMerges(f);
    // 5. The body; the closing line aligned before it is written.
    for (int r = 0; r < n; ++r) {
        const int row = r + 4;
        if (r == n - 1) {
            f.Align(StyleArea::Cells(Frame::Rect(row, 1, row, 18)), form == 2 ? HAlign::Left : HAlign::Centre);
            if (form == 3) f.Merge(row, 5, row, 18);
        }
        for (int c = 0; c < width && c < f.cols; ++c) f.GridText(row, c + 1, r, c);
        if (categories) CategoryName(f, r, row);
    }
    // 6. The frame: round the table, or a fixed block with its empty rows joined.
    if (form == 2 || form == 3 || form == 4) {
        f.Borders(4, 1, last, width);
    } else {
        const int end = n <= 36 ? 39 : 69;
        f.Borders(4, 1, end, width);
        if (n + 4 <= end) f.Merge(n + 4, 1, end, 18);
    }
    // 7. The page.
    f.PageConvention(ui::Orientation::Landscape, "$1:$9");
    f.ws.PageSetup().bottomMargin = 20;
    f.ws.PageSetup().topMargin = form == 2 ? 30 : 40;
    // 8. The widths, wider in form 4, which has no total columns.
    const double scale = form == 4 ? 1.125 : 1;
    f.Widths({{1, 4 * scale}, {2, 15 * scale}, {3, 4 * scale}, {4, 5 * scale}});
    for (int first = 5; first <= 14; first += 3)
        f.Widths({{first, 5.25 * scale}, {first + 1, 6 * scale}, {first + 2, 6.25 * scale}});
    if (form != 4) f.Widths({{17, 6.25}, {18, 6.5}});
    // 9, 10. The title cell, the 合 计 block, the title font.
    const char* title = form == 4 ? "A1:P1" : "A1:R1";
    f.Merge(title);
    f.Centre(StyleArea::Cells(title));
    if (form != 4) {
        for (int row = 4; row <= 8; ++row) f.Text("Q" + std::to_string(row), "合 计");
        f.Centre(StyleArea::Cells("Q4:Q8"));
    }
    f.TitleFont("A1:R1");
    // 11.
    f.Centre(StyleArea::Rows(3, 9));
    f.CentreColumns({1, 3});
    // 12. Small type at 12-point rows two rows below the table, and the rows of a fixed frame's
    // joined block as high: at the spreadsheets' default of 15 points the frame's 39 rows run a
    // point past the page in Excel and Gnumeric, where the preview draws them as the rows above.
    f.ws.SetRowHeight(2, form == 2 || form == 3 || form == 4 ? n + 5 : std::max(n + 5, n <= 36 ? 39 : 69), 12);
    f.FontSize(2, 1, n + 5, 19, 8);
    // 13. Information row 2.
    const core::ProjectProperties& project = f.state.properties;
    const preview::HeaderCornerTexts corners = f.window.CornerTexts();
    if (form == 3) {
        f.AlignedLine("A2:D2", "投标单位：" + project.CompilingUnit, HAlign::Left);
    } else if (form == 4) {
        f.AlignedLine("A2:D2", corners[0] + corners[1], HAlign::Left);
        f.AlignedLine("N2:P2", PageText(page), HAlign::Right);
    } else {
        f.AlignedLine("A2:D2", "编制范围：" + project.CompileScope, HAlign::Left);
        f.AlignedLine("P2:R2", PageText(page), HAlign::Right);
    }
    // 14, 15. Information row 3 from the 项's row of the project sheet.
    const MatrixItemRow item(page.projectSheet, f.window.PickerText("Combo2"));
    std::string left, right;
    switch (form) {
        case 3: left = "工程名称：" + project.ProjectName, right = PageText(page); break;
        case 4: left = corners[2] + corners[3], right = item.FiguresLine(); break;
        default:
            left = "分项编号：" + item.LevelNumbers();
            right = item.ItemLine(form == 0 ? "工程名称：" : "细目名称：");
            break;
    }
    f.Merge("A3:D3");
    f.Merge(form == 4 ? "E3:P3" : "E3:R3");
    f.Text("A3", left);
    f.Text("E3", right);
    f.Align(StyleArea::Cells("A3:D3"), HAlign::Left);
    f.Align(StyleArea::Cells("E3:R3"), HAlign::Right);
    // 16, 17.
    ExcelFooterBlock(f, page.now, {.footerMargin = 15});
    f.ws.PageSetup().centerHorizontally = true;
}

}  // namespace exports

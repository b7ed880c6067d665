// export/family_layouts_matrix.cpp — the worksheets of 附32 单价分析表（云南2） (three 细目 of
// one 项 a sheet, columns A to O) and 附28 单价分析表（湖南） (one 节 with all its 细目 side by
// side, columns A to the grid's last); grid cell (r, c) to worksheet cell (r + 4, c + 1).
//
//   附32  row 1 title (16 points); 2 编制范围 | 第k页  共N页 (V = 3: 投标单位); 3 分项编号 | the item
//         line (V = 3: 工程名称 | page text); 4–9 head; closing row R + 3; V 0, 1 framed to 39 or 69
//   附28  row 1 title over A:P; 2 the corner text | 第c页  共N页 (or "c Page of N"); 3 分项编号 |
//         工程名称 and the figures; 4–9 head in groups of three to column m; framed from row 3
#include <cmath>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "export/category_column.h"
#include "export/matrix_item_row.h"
#include "export/page_family.h"
#include "ui/grid.h"
#include "ui/workbook.h"

namespace exports {

namespace {

using ui::HAlign;
using ui::StyleArea;
using ui::VAlign;

}  // namespace

void Layout62(Frame& f, const FamilySheet& page) {
    const double variant = std::trunc(base::LenientNumber(f.window.VariantText()));
    const int v = variant >= 0 && variant <= 3 ? static_cast<int>(variant) : -1;  // -1: typed, outside the list
    const int rows = f.rows;
    const int closing = rows + 3;
    const std::string pageText = MatrixPageText(page.sheet, page.sheetCount);
    // 1. The head block.
    f.Merge(4, 1, 9, 1);
    for (int row = 4; row <= 8; ++row) {
        for (int first = 2; first <= 11; first += 3) f.Merge(row, first, row, first + 2);
        f.Merge(row, 14, row, 15);
    }
    if (v != 2) f.Merge("N4:N8");
    // 2. The closing row's blocks.
    f.Merge(closing, 1, closing, 4);
    if (v == 0) {
        for (int first = 5; first <= 9; first += 2) f.Merge(closing, first, closing, first + 1);
    } else {
        f.Merge(closing, 5, closing, 7);
        f.Merge(closing, 8, closing, 10);
    }
    f.Merge(closing, 11, closing, 13);
    f.Merge(closing, 14, closing, 15);
    // 3.
    FamilyTitleText(f);
    // 4.
    if (v == 3) CategoryMerges(f);
    // 5. The rows; the closing row aligned before it is written.
    for (int r = 0; r < rows; ++r) {
        const int row = r + 4;
        if (r == rows - 1) {
            f.Align(StyleArea::Cells(Frame::Rect(row, 1, row, 15)), v == 2 ? HAlign::Left : HAlign::Centre);
            if (v == 3) f.Merge(row, 5, row, 15);
        }
        FamilyCopyRow(f, page.table, r, row);
        if (v == 3) CategoryName(f, r, row);
    }
    // 6. Round the table, or a fixed frame with its empty rows joined.
    if (v == 2 || v == 3) {
        f.Borders(4, 1, closing, 15);
    } else {
        const int end = rows - 1 <= 35 ? 39 : 69;
        f.Borders(4, 1, end, 15);
        if (rows + 4 <= end) f.Merge(rows + 4, 1, end, 15);
    }
    // 7.
    FamilyPageSetup(f, page.table);
    // 8.
    f.Widths({{1, 4}, {2, 22}, {3, 5}, {4, 5}, {5, 6}, {6, 6.5}, {7, 7}, {8, 6}, {9, 6.5}, {10, 7}, {11, 6},
              {12, 6.5}, {13, 7}, {14, 8}, {15, 10}});
    // 9. The title, the 合  计 block, the head rows and the code and unit columns; small type.
    FamilyTitle(f, page.table);
    f.Centre(StyleArea::Cells("N4:O8"));
    f.Centre(StyleArea::Rows(3, 9));
    f.CentreColumns({1, 3});
    const int small = rows - 1 <= 36 ? 40 : 71;
    f.ws.SetRowHeight(2, small, 12);
    f.FontSize(2, 1, small, 16, 8);
    // 10. Head line 1.
    const core::ProjectProperties& project = f.state.properties;
    if (v == 3) {
        f.AlignedLine("A2:D2", "投标单位：" + project.CompilingUnit, HAlign::Left);
    } else {
        f.AlignedLine("A2:D2", "编制范围：" + project.CompileScope, HAlign::Left);
        f.AlignedLine("M2:O2", pageText, HAlign::Right);
    }
    // 11, 12. Head line 2 from the 项's row.
    const MatrixItemRow item(page.projectSheet, f.window.PickerText("Combo2"));
    f.AlignedLine("A3:D3", v == 3 ? "工程名称：" + project.ProjectName : "分项编号：" + item.LevelNumbers(),
                  HAlign::Left);
    std::string line;
    if (v == 0) line = item.ItemLine("工程名称：");
    if (v == 1 || v == 2) line = item.ItemLine("细目名称：");
    if (v == 3) line = pageText;
    f.AlignedLine("E3:O3", line, HAlign::Right);
    // 13. The frame centres the page after the layout.
    FamilyFooter(f, page);
}

void Layout58(Frame& f, const FamilySheet& page) {
    const int rows = f.rows;
    const int m = f.cols;
    const int closing = rows + 3;
    // 3. The head's merges up to column m, the summary line's five blocks only.
    f.Merge(4, 1, 9, 1);
    for (int row = 4; row <= 8; ++row)
        for (int k = 2; k <= m - 2; k += 3) f.Merge(row, k, row, k + 2);
    for (int first = 2; first <= 14; first += 3) f.Merge(closing, first, closing, first + 2);
    // 4, 5.
    FamilyTitleText(f);
    FamilyCopyGrid(f, page.table);
    // 6. Ruled from the item line down.
    f.Borders(3, 1, closing, m);
    // 7. Landscape, the first nine rows and columns A to D on every page.
    FamilyPageSetup(f, page.table);
    // 8. Widths in groups of three, the last one past the grid.
    f.Widths({{1, 4}, {2, 18}});
    for (int k = 3; k <= m - 1; k += 3) f.Widths({{k, 6}, {k + 1, 7}, {k + 2, 6}});
    // 9. The title over A:P whatever the grid's width.
    FamilyTitle(f, page.table);
    // 10.
    f.Centre(StyleArea::Rows(3, 9));
    f.CentreColumns({1, 3});
    f.ws.SetRowHeight(2, closing, 12);
    f.FontSize(2, 1, closing, m, 8);
    if (closing - 1 >= 10 && m >= 4) f.ws.SetHorizontal(StyleArea::Cells(Frame::Rect(10, 4, closing - 1, m)), HAlign::Right);
    f.ws.SetVertical(StyleArea::Cells(Frame::Rect(2, 1, closing, m)), VAlign::Centre);
    // 11, 12. The corner text and the page text.
    const preview::HeaderCornerTexts corners = f.window.CornerTexts();
    f.AlignedLine("A2:D2", base::text::Trim(corners[0]) + base::text::Trim(corners[1]), HAlign::Left);
    const std::string c = std::to_string(page.sheet), n = std::to_string(page.sheetCount);
    f.AlignedLine("N2:P2", f.window.EnglishReport() ? c + " Page of " + n + std::string(6, ' ')
                                                    : "第" + c + "页  共" + n + "页    ",
                  HAlign::Right);
    // 13, 14. The 节's row: its numbers and figures, in Chinese also in an English report.
    const MatrixItemRow item(page.projectSheet, f.window.PickerText("Combo13"));
    f.AlignedLine("A3:B3", "分项编号：" + item.LevelNumbers(), HAlign::Left);
    f.AlignedLine("C3:P3", item.ItemLine("工程名称："), HAlign::Right);
    // 15. The frame centres the page after the layout.
    FamilyFooter(f, page);
}

}  // namespace exports

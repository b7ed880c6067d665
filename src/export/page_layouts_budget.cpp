// export/page_layouts_budget.cpp — the worksheets of the budget's item tables: 08 (four 细目 of
// one 项 side by side, landscape) and 附03 (two 分项 side by side, portrait). Both copy grid cell
// (r, c) to worksheet cell (r + 4, c + 1) under a title and two information rows.
//
//   08    row 1 title; 2 编制范围; 3 工程名称 | 第k页  共N页  08表; 4–9 head; 10… resources;
//         the six closing rows end at row 40 (n ≤ 37), fill rows 66–71 (n ≤ 68), or follow the
//         last resource row (n > 68)
//   附03  row 1 title; 2 建设项目名称; 3 编 制  范 围; 4–9 head; 10… to n + 3 the whole grid
#include <initializer_list>
#include <string>
#include <utility>

#include "core/mod_pub_var.h"
#include "export/page_loop.h"
#include "preview/page_furniture.h"
#include "reports/norm_sections.h"
#include "ui/grid.h"
#include "ui/workbook.h"

namespace exports {

namespace {

// The head block of the matrix tables: A4:A9, then for each group of columns its rows 4 to 8.
void HeadMerges(Frame& f, std::initializer_list<std::pair<int, int>> groups) {
    f.Merge(4, 1, 9, 1);
    for (const auto& [first, last] : groups)
        for (int row = 4; row <= 8; ++row) f.Merge(row, first, row, last);
}

// Grid cell (r, c) to worksheet cell (r + shift, c + 1) for the grid rows first to last.
void CopyRows(Frame& f, int first, int last, int shift) {
    for (int r = first; r <= last; ++r)
        for (int c = 0; c < f.cols; ++c) f.GridText(r + shift, c + 1, r, c);
}

// Where the rows of a table 08 sheet go: the last grid row's worksheet row (the cost summary
// line), and the shift of the six closing rows. A group of more than 62 head and resource rows
// does not leave the closing rows room at 66 to 71: they follow its last resource row directly.
struct Form08 {
    int lastRow = 40;
    int closingShift = 4;
};

Form08 Form08Of(int n) {
    if (n <= 37) return {40, 4};
    if (n <= 68) return {71, 72 - n};
    return {n + 3, 4};
}

}  // namespace

void dexcel08(Frame& f, const PageSheet& page) {
    const int n = f.rows;
    const Form08 form = Form08Of(n);
    // 1, 2. The merges before the copy: the head block, the 合 计 block, the summary's six blocks.
    HeadMerges(f, {{2, 4}, {5, 7}, {8, 10}, {11, 13}, {14, 16}, {17, 18}});
    f.Merge(4, 17, 8, 17);
    for (int block = 0; block < 6; ++block) f.Merge(form.lastRow, 3 * block + 1, form.lastRow, 3 * block + 3);
    // 3. The title.
    f.ws.SetText(1, 1, f.window.ReportTitle());
    // 4, 5. The body: head and resources in place, the six closing rows where the form ends.
    if (n <= 37) {
        CopyRows(f, 0, n - 1, 4);
    } else {
        CopyRows(f, 0, n - 7, 4);
        CopyRows(f, n - 6, n - 1, form.closingShift);
    }
    // 6. The frame.
    f.Borders(4, 1, n <= 37 ? n + 3 : form.lastRow, 18);
    // 7. The page.
    f.PageConvention(ui::Orientation::Landscape, "$1:$9");
    f.ws.PageSetup().topMargin = 50;
    // 8. The widths.
    f.Widths({{1, 4}, {2, 15}, {3, 4}, {4, 5}, {5, 5.25}, {6, 6}, {7, 6.25}, {8, 5.25}, {9, 6}, {10, 6.25},
              {11, 5.25}, {12, 6}, {13, 6.25}, {14, 5.25}, {15, 6}, {16, 6.25}, {17, 6.25}, {18, 6.5}});
    // 9, 10. The title cell, the 合 计 block.
    f.Title("A1:R1");
    for (int row = 4; row <= 8; ++row) f.Label("Q" + std::to_string(row), "合 计");
    f.Centre(ui::StyleArea::Cells("Q4:Q8"));
    // 11. The information rows and the head centred, and the number and unit columns.
    f.Centre(ui::StyleArea::Rows(3, 8));
    f.CentreColumns({1, 3});
    // 12. Heights and font size down to the form's end (the short form to row 40).
    const int end = n <= 37 ? 40 : form.lastRow;
    f.ws.SetRowHeight(2, end, 12);
    f.FontSize(2, 1, end, 19, 8);
    // 13. 编制范围 and the 项's name.
    f.Merge("A2:E2");
    f.Merge("A3:E3");
    f.Text("A2", "编制范围：" + f.state.properties.CompileScope);
    f.Text("A3", "工程名称：" + reports::PickerEntryName(f.window.PickerText("Combo2")));
    for (const char* line : {"A2:D2", "A3:D3"}) {
        f.ws.SetHorizontal(ui::StyleArea::Cells(line), ui::HAlign::Left);
        f.ws.SetVertical(ui::StyleArea::Cells(line), ui::VAlign::Centre);
    }
    // 14. The page text.
    f.AlignedLine("P3:R3",
                  "第" + std::to_string(page.sheet) + "页  共" + std::to_string(page.sheetCount) + "页  08表",
                  ui::HAlign::Right);
    // 15.
    ExcelFooterBlock(f, page.now);
    f.ws.PageSetup().centerHorizontally = true;
}

void dexcel23(Frame& f, const PageSheet& page) {
    const int n = f.rows;
    // 1. The head block.
    HeadMerges(f, {{2, 4}, {5, 7}, {8, 10}});
    // 2, 3. The whole grid, framed.
    CopyRows(f, 0, n - 1, 4);
    f.Borders(4, 1, n + 3, 10);
    // 4, 5, 6. Title, page, widths.
    f.ws.SetText(1, 1, f.window.ReportTitle());
    f.PageConvention(ui::Orientation::Portrait, "$1:$9");
    f.Widths({{1, 4}, {2, 18}, {3, 4}, {4, 5.5}, {5, 6}, {6, 7}, {7, 7.5}, {8, 6}, {9, 7}, {10, 7.5}});
    // 7, 8. The title merged across the table, its font on A1:G1 (the merged cell).
    f.Merge("A1:J1");
    f.Centre(ui::StyleArea::Cells("A1:J1"));
    f.TitleFont("A1:G1");
    // 9. The head and the number and unit columns centred.
    f.Centre(ui::StyleArea::Rows(4, 9));
    f.CentreColumns({1, 3});
    // 10. Font size and heights two rows below the grid.
    f.FontSize(2, 1, n + 5, 12, 8);
    f.ws.SetRowHeight(2, n + 5, 16.3);
    // 11. The project lines.
    f.AlignedLine("A2:D2", "建设项目名称：" + f.state.properties.ProjectName, ui::HAlign::Left);
    f.AlignedLine("A3:D3", "编 制  范 围：" + f.state.properties.CompileScope, ui::HAlign::Left);
    // 12.
    ExcelFooterBlock(f, page.now);
    f.ws.PageSetup().centerHorizontally = true;
}

}  // namespace exports

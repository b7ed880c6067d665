// export/page_layouts_analysis.cpp — the worksheets of the per-item unit-price analyses, one item a
// sheet, portrait: 附08 (grid head row, item lines in A2 and A3), 附14 (framed information rows,
// the name column over B:D) and 附17 (a fixed five-row head, unit price before quantity, no
// footers). Grid row 1 is the item itself: it feeds the information cells and is not copied. Each
// frames a block of fixed height chosen by the index of the grid's last row.
//
//   附08  row 1 title; 2 清单编号 单位 数量; 3 分项名称 单价; 4 grid row 0; 5… grid rows 2 on
//   附14  row 1 title; 2 建设项目名称 | 合同段; 3, 4 项目号 名称 / 单位 数量 单价 总价; 5 grid row 0;
//         6… grid rows 2 on, B:D merged
//   附17  row 1 title; 2 合同段 | 附表; 3–7 序号, 细目编号 … 数量, the column heads; 8… grid rows 2 on
#include <string>

#include "core/mod_pub_var.h"
#include "export/page_loop.h"
#include "ui/grid.h"
#include "ui/workbook.h"

namespace exports {

namespace {

// A framed block's last row and the height of its rows.
struct FramedBlock {
    int lastRow;
    double height;
};

std::string Blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

// The rows from firstRow to lastRow framed thin on every cell edge from column A to lastCol; rows 2
// to lastRow at height.
void FramedRows(Frame& f, int firstRow, int lastRow, int lastCol, double height) {
    f.Borders(firstRow, 1, lastRow, lastCol);
    f.ws.SetRowHeight(2, lastRow, height);
}

}  // namespace

void dexcel28(Frame& f, const PageSheet& page) {
    const int rows = f.rows;
    const ui::Grid& g = f.grid;
    // 1, 2. The item lines' merges, then the grid without its item row.
    f.Merge("A2:G2");
    f.Merge("A3:G3");
    for (int r = 0; r < rows; ++r) {
        if (r == 1) continue;
        for (int c = 0; c < f.cols; ++c) f.GridText(r == 0 ? 4 : r + 3, c + 1, r, c);
    }
    // 3, 4. The item lines.
    f.Text("A2", "清单编号：" + g.TextMatrix(1, 0) + Blanks(22) + "单位：" + g.TextMatrix(1, 2) + Blanks(22) +
                     "数量：" + g.TextMatrix(1, 3));
    f.Text("A3", "分项名称：" + g.TextMatrix(1, 1) + Blanks(29) + "单价：" + g.TextMatrix(1, 4));
    // 5 to 8. Title, page, widths, title cell.
    f.ws.SetText(1, 1, f.window.ReportTitle());
    f.PageConvention(ui::Orientation::Portrait, "$1:$4");
    f.Widths({{1, 8}, {2, 28}, {3, 7}, {4, 8}, {5, 8}, {6, 9}, {7, 8}});
    f.Title("A1:G1");
    // 9, 10. The head row and the code and unit columns centred; the font size.
    f.Centre(ui::StyleArea::Rows(4, 4));
    f.CentreColumns({1, 3});
    f.FontSize(2, 1, rows + 5, 12, 9);
    // 11.
    ExcelFooterBlock(f, page.now);
    // 12. The framed block from the item lines down.
    const int last = rows - 1;
    FramedRows(f, 2, last <= 33 ? 36 : last <= 65 ? 68 : 100, 7, 20);
    // 13.
    f.ws.PageSetup().centerHorizontally = true;
}

void dexcel41(Frame& f, const PageSheet& page) {
    const int rows = f.rows;
    // 1. The information rows: merges, then the texts (the unit before the quantity).
    for (const char* range : {"A3:B3", "C3:D3", "F3:I3", "A4:B4"}) f.Merge(range);
    f.Label("A3", "项目号");
    f.GridText(3, 3, 1, 0);
    f.Label("E3", "名称");
    f.GridText(3, 6, 1, 1);
    f.Label("A4", "单位");
    f.GridText(4, 3, 1, 3);
    f.Label("D4", "数量");
    f.GridText(4, 5, 1, 2);
    f.Label("F4", "单价");
    f.GridText(4, 7, 1, 4);
    f.Label("H4", "总价");
    f.GridText(4, 9, 1, 5);
    // 2. The grid without its item row, the name over B:D.
    for (int r = 0; r < rows; ++r) {
        if (r == 1) continue;
        const int row = r == 0 ? 5 : r + 4;
        for (int c = 0; c < f.cols; ++c) {
            f.Merge(row, 2, row, 4);
            f.GridText(row, c <= 1 ? c + 1 : c + 3, r, c);
        }
    }
    // 3 to 6. Title, page, widths, title cell.
    f.ws.SetText(1, 1, f.window.ReportTitle());
    f.PageConvention(ui::Orientation::Portrait, "$1:$5");
    f.Widths({{1, 5.5}, {2, 6}, {3, 9.5}, {4, 9.5}, {5, 8}, {6, 8}, {7, 8}, {8, 9.5}, {9, 10.5}});
    f.Title("A1:I1");
    // 7, 8. Centred columns and rows; the font size.
    f.CentreColumns({1, 6});
    f.Centre(ui::StyleArea::Rows(3, 5));
    f.FontSize(2, 1, rows + 5, 12, 9);
    // 9. The framed block from the information rows down: to a fixed row, or to the last body row.
    const int last = rows - 1;
    const int lastBody = rows + 3;
    const int blockEnd = last <= 33 ? 37 : last <= 65 ? 69 : lastBody;
    FramedRows(f, 3, blockEnd, 9, 19);
    // 10. The blank framed rows carry the three-column name cell too.
    for (int row = lastBody + 1; row <= blockEnd; ++row) f.Merge(row, 2, row, 4);
    // 11. The project line.
    f.AlignedLine("A2:D2", "建设项目名称：" + f.state.properties.ProjectName, ui::HAlign::Left);
    f.AlignedLine("G2:I2", "合同段：" + f.state.properties.ContractSection, ui::HAlign::Right);
    // 12, 13.
    ExcelFooterBlock(f, page.now);
    f.ws.PageSetup().centerHorizontally = true;
}

void dexcel47(Frame& f, const PageSheet&) {
    const int rows = f.rows;
    // 1. The head's merges.
    f.Merge("A3:A7");
    for (int row = 3; row <= 6; ++row) {
        f.Merge(row, 2, row, 4);
        f.Merge(row, 5, row, 6);
    }
    // 2. The head texts, every blank counted; the item's number, name, unit and quantity.
    f.Label("A3", "序   号");
    f.Label("B3", "细    目    编    号");
    f.Label("B4", "项    目    名    称");
    f.Label("B5", "单                位");
    f.Label("B6", "数                量");
    f.Label("B7", "工 料 机 名 称");
    f.Label("C7", "单位");
    f.Label("D7", "单价(元)");
    f.Label("E7", "数 量");
    f.Label("F7", "金额(元)");
    for (int c = 0; c <= 3; ++c) f.GridText(3 + c, 5, 1, c);
    // 3. The fee basis of the "综合费率" line over the unit-price and quantity columns.
    f.Merge(rows + 4, 4, rows + 4, 5);
    // 4. The body from grid row 2, the quantity and the unit price swapped, 备注 left out.
    constexpr int kColumnOf[6] = {1, 2, 3, 5, 4, 6};
    for (int r = 2; r < rows; ++r)
        for (int c = 0; c < f.cols && c < 6; ++c) f.GridText(r + 6, kColumnOf[c], r, c);
    // 5 to 8. Title, page, widths, title cell.
    f.ws.SetText(1, 1, f.window.ReportTitle());
    f.PageConvention(ui::Orientation::Portrait, "$1:$7");
    f.Widths({{1, 6}, {2, 28}, {3, 10}, {4, 10}, {5, 11}, {6, 11}});
    f.Title("A1:F1");
    // 9. Every column centred, then the head rows.
    f.Centre(ui::StyleArea::Columns(1, 6));
    f.Centre(ui::StyleArea::Rows(3, 6));
    // 10.
    f.FontSize(2, 1, rows + 5, 6, 9);
    // 11. The framed block from the head down.
    const int last = rows - 1;
    const FramedBlock block =
        last <= 31 ? FramedBlock{37, 19} : last <= 63 ? FramedBlock{69, 18.5} : FramedBlock{rows + 5, 18.5};
    FramedRows(f, 3, block.lastRow, 6, block.height);
    // 12. The contract line.
    f.AlignedLine("A2:B2", "合同段：" + f.state.properties.ContractSection, ui::HAlign::Left);
    f.Label("F2", "附表");
    f.ws.SetHorizontal(ui::StyleArea::Cells("F2"), ui::HAlign::Right);
    f.ws.SetVertical(ui::StyleArea::Cells("F2"), ui::VAlign::Centre);
    // 13. No footer block: header, footers and the footer margin stay as the page set-up left them.
    f.ws.PageSetup().centerHorizontally = true;
}

}  // namespace exports

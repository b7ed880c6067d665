// preview/wide_table_renderers.cpp — tables 10 and 12, which grow by a column pair (10) or a column
// (12) for every resource used: sheets run column group by column group, each group down its row
// blocks, and every sheet repeats the fixed leading columns and the head. The row blocks are those
// the report window's click and the builders count with.
//
//   table 10, group 0: | 序号 | 定额号 | 名称 | 单位 | 料场价格 | 人工 pair | 现场经费 | 7 resource pairs |
//   table 10, group k: | 序号 | 定额号 | 名称 | 单位 | 9 resource pairs                                  |
//   table 12, group 0: | 序号 | 规 格 名 称 | 单位 | 12 resources |   group k: the same with the next 12
#include <cmath>
#include <string>
#include <vector>

#include "base/number.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "preview/budget_table_renderers.h"
#include "preview/frmdyyl.h"
#include "preview/sheet_layout.h"
#include "reports/report_sheet_rules.h"
#include "ui/grid.h"

namespace preview {

namespace {

int FloorDiv(int a, int b) { return static_cast<int>(std::floor(static_cast<double>(a) / b)); }

// What the sheet shows of the grid: its column group and row block, the grid rows and the grid
// column of each page column.
struct WideSheet {
    int blocks = 1;
    int group = 0;
    int block = 1;
    int firstRow = 1;
    int lastRow = 0;
    int tableFirstRow = 0;       // the page row of firstRow
    std::vector<int> columnMap;  // -1: no grid column
    bool beyondGrid = false;     // the group starts after the grid's last column
    bool reachesLastColumn = false;
};

// leading: the fixed columns; first0: the columns of group 0; width: the columns of a later group;
// cols: the page columns; blockOneRow/laterRow: the page row of the first grid row of block 1 and
// of later blocks.
WideSheet SliceSheet(frmdyyl& preview, std::int16_t code, int leading, int first0, int width, int cols, int blockOneRow,
                     int laterRow) {
    const ui::Grid& grid = preview.Report().ReportGrid();
    const reports::RowBlocks rule = reports::RowBlocks::Of(code);
    WideSheet sheet;
    sheet.blocks = rule.BlockCount(grid.Rows());
    const int s = preview.App().State().report.CurrentSheet;
    sheet.group = FloorDiv(s - 1, sheet.blocks);
    sheet.block = s - sheet.blocks * sheet.group;
    // Rows: block 1 from grid row 1 (table 10's second head row among them), later blocks by the rule.
    sheet.firstRow = sheet.block <= 1 ? 1 : rule.FirstRow(sheet.block);
    sheet.lastRow = rule.LastRow(sheet.block);
    sheet.tableFirstRow = sheet.block <= 1 ? blockOneRow : laterRow;
    // Columns, the last capped at the grid's last.
    const int lastCol = grid.Cols() - 1;
    sheet.columnMap.assign(static_cast<std::size_t>(cols), -1);
    int groupFirst = 0;
    int groupLast = first0 - 1;
    int page = 0;
    if (sheet.group > 0) {
        for (int c = 0; c < leading; ++c) sheet.columnMap[static_cast<std::size_t>(c)] = c;
        groupFirst = first0 + width * (sheet.group - 1);
        groupLast = groupFirst + width - 1;
        page = leading;
    }
    sheet.beyondGrid = groupFirst > lastCol;
    if (sheet.beyondGrid) {
        // Only the renderer's head cells: no body, not even the leading columns.
        sheet.columnMap.assign(static_cast<std::size_t>(cols), -1);
        sheet.lastRow = sheet.firstRow - 1;
        return sheet;
    }
    for (int c = groupFirst; c <= groupLast && c <= lastCol; ++c) sheet.columnMap[static_cast<std::size_t>(page++)] = c;
    sheet.reachesLastColumn = groupLast >= lastCol;
    return sheet;
}

// Page row 1 of every page column of the sheet's group takes grid row 0; the leading columns of a
// later group keep the renderer's texts.
void GridHeadRow(const ui::Grid& grid, ui::PageTable& table, const WideSheet& sheet, int leading) {
    for (int c = 1; c <= static_cast<int>(sheet.columnMap.size()); ++c) {
        if (sheet.group > 0 && c <= leading) continue;
        const int gridCol = sheet.columnMap[static_cast<std::size_t>(c - 1)];
        if (gridCol >= 0) table.SetText(1, c, grid.TextMatrix(0, gridCol));
    }
}

}  // namespace

// Table 10: 22 page columns, two head rows, 31 body rows.
void ylb10(frmdyyl& preview) {
    const core::ModPubVar& state = preview.App().State();
    const ui::Grid& grid = preview.Report().ReportGrid();
    const WideSheet sheet = SliceSheet(preview, 10, 4, 22, 18, 22, 2, 3);
    SheetLayout layout;
    layout.cols = 22;
    layout.headRows = 2;
    layout.bodyRows = 31;
    layout.widths = {300, 700, 1550, 500, 760, 700, 600, 800};
    for (int c = 9; c <= 22; ++c) layout.widths.push_back(c % 2 == 1 ? 700 : 600);
    layout.headHeights = {400, 300};
    layout.bodyHeight = 280;
    layout.shaded = layout.sized = layout.bold = {1, 2};
    std::vector<HeadCell>& head = layout.head;
    head = {OwnHead(1, 1, 2, 1, "序号"), OwnHead(1, 2, 2, 1, "定额号"), OwnHead(1, 3, 2, 1, "材料规格名称"),
            OwnHead(1, 4, 2, 1, "单位")};
    auto pair = [&head](int col, std::string text = {}) {
        head.push_back(OwnHead(1, col, 1, 2, std::move(text)));
        head.push_back(OwnHead(2, col, 1, 1, "定额"));
        head.push_back(OwnHead(2, col + 1, 1, 1, "金额"));
    };
    if (sheet.group == 0) {
        // The labour pair stands before the site cost, as in the grid.
        head.push_back(OwnHead(1, 5, 2, 1, "料场价格(元)"));
        pair(6, "人工" + base::ShortNumber(state.prices.BudgetPrice(1)) + "元/工日");
        head.push_back(OwnHead(1, 8, 2, 1, "现场经费(元) 占人工费" + base::ShortNumber(state.prices.SelfMaterialSiteRate) + "%"));
        for (int c = 9; c <= 21; c += 2) pair(c);
    } else {
        for (int c = 5; c <= 21; c += 2) pair(c);
    }
    layout.bodyAlign = {kCentred, kLeft, kLeft, kCentred, kCentred};
    layout.bodyAlign.resize(22, kCentred);
    layout.bodyAlignFrom = 2;
    layout.noLineFrom = 4;
    layout.firstGridRow = sheet.firstRow;
    layout.lastGridRow = sheet.lastRow;
    layout.bodyFirstRow = sheet.tableFirstRow;
    layout.columnMap = sheet.columnMap;
    // The norm number is left-aligned under an empty serial number, else centred.
    layout.rowRule = [](ui::PageTable& table, int row, int) {
        if (!table.Text(row, 1).empty()) table.SetAlign(row, 2, row, 2, kCentred);
    };
    const std::int16_t sheetCount = state.report.SheetCount;
    const std::int16_t current = state.report.CurrentSheet;
    layout.afterBody = [&grid, sheet, sheetCount, current](ui::PageTable& table) {
        GridHeadRow(grid, table, sheet, 4);
        // The two last grid columns, on the sheets of the last column group, as one pair.
        const bool lastGroup = FloorDiv(sheetCount - 1, sheet.blocks) == sheet.group && current <= sheetCount;
        if (!sheet.reachesLastColumn || !lastGroup || grid.Cols() < 2) return;
        int first = 0;
        for (int c = 1; c <= static_cast<int>(sheet.columnMap.size()); ++c)
            if (sheet.columnMap[static_cast<std::size_t>(c - 1)] == grid.Cols() - 2) first = c;
        if (first == 0 || first + 1 > table.Cols()) return;
        table.SetSpan(1, first, 1, 2);
        table.SetText(1, first, "各种增加的费用 (元)");
        table.SetText(2, first, "高原施工");
        table.SetText(2, first + 1, "原价费用");
    };
    layout.failureMessage = "预览表格10表时发生错误,请稍后试试";
    DrawSheetLayout(preview, layout);
}

// Table 12: 15 page columns, one head row, 32 body rows.
void ylb12(frmdyyl& preview) {
    const ui::Grid& grid = preview.Report().ReportGrid();
    const WideSheet sheet = SliceSheet(preview, 12, 3, 15, 12, 15, 2, 2);
    SheetLayout layout;
    layout.cols = 15;
    layout.headRows = 1;
    layout.bodyRows = 32;
    layout.widths = {300, 1700, 600};
    layout.widths.resize(15, 1030);
    layout.headHeights = {600};
    layout.bodyHeight = 270;
    layout.shaded = layout.sized = layout.bold = {1, 1};
    layout.head = {OwnHead(1, 1, 1, 1, "序号"), OwnHead(1, 2, 1, 1, "规 格 名 称"), OwnHead(1, 3, 1, 1, "单位")};
    layout.bodyAlign = {kCentred, kLeft};
    layout.bodyAlign.resize(15, kCentred);
    layout.noLineFrom = 3;
    layout.firstGridRow = sheet.firstRow;
    layout.lastGridRow = sheet.lastRow;
    layout.bodyFirstRow = sheet.tableFirstRow;
    layout.columnMap = sheet.columnMap;
    layout.afterBody = [&grid, sheet](ui::PageTable& table) { GridHeadRow(grid, table, sheet, 3); };
    layout.failureMessage = "预览表格12表时发生错误,请稍后试试";
    DrawSheetLayout(preview, layout);
}

}  // namespace preview

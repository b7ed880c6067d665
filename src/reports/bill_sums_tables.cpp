// The builders of 附09 (the provisional sums of the subtotal line), 附10 (the day-work summary) and
// 附10-1 to 附10-3 (the day-work lists of labour, materials and machines). All of them read an item
// list or an amount of the bill's closing rows and never the amounts of the bill items.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "reports/bill_tables.h"
#include "reports/frmdywj.h"
#include "reports/other_cost_record_reader.h"
#include "reports/price_table_frame.h"
#include "reports/report_grid_handover.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace reports {

namespace {

using base::LenientNumber;
using base::ShortNumber;

constexpr double kItemListState = 9;
constexpr double kItemListMethod = 3;
constexpr int kSheetRows = 31;

double Number(const ui::Grid& grid, int row, int col) { return LenientNumber(grid.TextMatrix(row, col)); }

// The first row carrying an item list of the reserved row `rowId`, 0 when none does: the list's
// state, the id, a record, and the record's method 3 (a record of another method is passed over).
int ItemListRow(frmdywj& window, const ui::Grid& sheet, double rowId) {
    core::SplitBuffers& split = window.State().split;
    for (int i = 1; i < sheet.Rows(); ++i) {
        if (Number(sheet, i, core::AdjustState) != kItemListState) continue;
        if (Number(sheet, i, core::RowId) != rowId) continue;
        const std::string& record = sheet.TextMatrix(i, core::NormDataRecord);
        if (record.empty()) continue;
        split.SplitText[1] = record;
        core::SplitFields200(split, window.App().Ui());
        if (LenientNumber(split.SplitFields[1]) == kItemListMethod) return i;
    }
    return 0;
}

// The list of the row, read once; a list whose "合计" is lost past the splitter's last field, or
// that has no items before it, fails once its items are written.
OtherCostRecordFields ReadItemList(frmdywj& window, const ui::Grid& sheet, int row) {
    return ReadOtherCostRecord(sheet.TextMatrix(row, core::NormDataRecord), window.State().split,
                               window.App().Ui());
}

void FormGrid(frmdywj& window, int rows, int cols, const int* widths) {
    ui::Grid& grid = window.VSFlexGrid1;
    PrepareReportGrid(window, rows, cols, 1, 0);
    grid.SetRowHeight(0, 400);
    grid.SetRowHeightMin(300);
    for (int col = 0; col < cols; ++col) grid.SetColWidth(col, widths[col]);
    grid.SetWordWrap(true);
}

void CentreColumns(ui::Grid& grid) {
    for (int col = 0; col < grid.Cols(); ++col) grid.SetColAlignment(col, ui::AlignCenterCenter);
}

// The last pass over one amount column: exactly "0" emptied, a value strictly between 0 and 1 with
// its leading zero; "0.00" and negative values stay as written.
void TidyAmounts(ui::Grid& grid, int col) { TidyNumberBlock(grid, 0, grid.Rows() - 1, col, col, ZeroRule::ExactText); }

int SheetsOf(int rows) { return (rows - 2) / kSheetRows + 1; }

// ---- 附09 专项暂定金额汇总表 ----

constexpr const char* kSumsFailed = "在显示附09 专项暂定金额数据时出错，请点击计算按钮后再试试。";
constexpr const char* kSumsTitle = "专项暂定金额汇总表";
constexpr int kSumsCols = 4;
constexpr int kSumsWidths[kSumsCols] = {1000, 1000, 2500, 1500};
constexpr const char* kSumsHeads[kSumsCols] = {"清单编号", "细目号", "名    称", "估计金额（元）"};
constexpr double kSumsRowId = 9;
constexpr int kSumsRowsWhileFilled = 100;

// ---- 附10 计日工汇总表 ----

constexpr const char* kDayWorkFailed = "在显示附10 计日工数据时出错，请点击计算按钮后再试试。";
constexpr const char* kDayWorkTitle = "计 日 工 汇 总 表";
constexpr int kDayWorkWidths[2] = {5000, 1200};
constexpr const char* kDayWorkNames[6] = {"名  称", "  计日工：", "    1.劳务", "    2.材料", "    3.施工机械",
                                          "    计日工合计（结转工程量清单汇总表）"};
constexpr double kLabourRowId = 12;

// ---- 附10-1 to 附10-3 ----

// What the three day-work lists differ in; `shown` names, for columns 1 to cols − 1, the field of an
// item's group (1 name, 2 unit or machine number, 3 quantity, 4 price, 5 amount).
struct DayWorkList {
    double rowId;
    const char* title;
    int cols;
    std::array<int, 6> widths;
    std::array<const char*, 6> heads;
    int firstNumber;
    std::array<int, 5> shown;
    int amountCol;
    const char* subtotalLabel;
    const char* failedFirstLine;
};

constexpr DayWorkList kDayWorkLists[3] = {
    {12, "计 日 工 劳 务 单 价 表", 5, {1000, 2200, 1000, 1000, 1000, 0},
     {"细目号", "名  称", "估计数量（小时）", "单价（元/小时）", "合计（元）", ""}, 100, {1, 3, 4, 5, 0}, 4,
     "计日工劳务小计（结转计日工汇总表）", "在显示附10-1 计日工劳务单价时出错，"},
    {13, "计 日 工 材 料 单 价 表", 6, {800, 1900, 800, 900, 800, 1000},
     {"细目号", "名  称", "单  位", "估算数量", "单价（元）", "合计（元）"}, 200, {1, 2, 3, 4, 5}, 5,
     "计日工材料小计（结转计日工汇总表）", "在显示附10-2 计日工材料单价时出错，"},
    {14, "计 日 工 施 工 机 械 单 价 表", 5, {1000, 2200, 1000, 1000, 1000, 0},
     {"细目号", "名  称", "估计数量（小时）", "租价（元/小时）", "合计（元）", ""}, 300, {1, 3, 4, 5, 0}, 4,
     "计日工施工机械小计（结转计日工汇总表）", "在显示附10-3 计日工施工机械单价时出错，"},
};

// The form's 29 item rows and its subtotal on row 30; a longer list grows the form, the subtotal
// on the row after its last item.
constexpr int kDayWorkItemRows = 29;

const std::string& GroupField(const OtherCostItem& item, int field) {
    switch (field) {
        case 1: return item.name;
        case 2: return item.unit;
        case 3: return item.quantity;
        case 4: return item.unitPrice;
        default: return item.amount;
    }
}

void BuildDayWorkList(frmdywj& window, const DayWorkList& list) {
    const std::string failed = std::string(list.failedFirstLine) + "\r\n请点击计算按钮后再试试。";
    ui::trap(window.App().Ui(), failed, [&] {
        const ui::Grid& sheet = window.App().Main().VSFlexGrid1;
        ui::Grid& grid = window.VSFlexGrid1;
        window.Combo6.SetText("9");
        SetReportTitle(window, list.title);
        FormGrid(window, kDayWorkItemRows + 2, list.cols, list.widths.data());
        for (int col = 0; col < list.cols; ++col) grid.SetTextMatrix(0, col, list.heads[static_cast<std::size_t>(col)]);
        if (const int row = ItemListRow(window, sheet, list.rowId); row != 0) {
            const OtherCostRecordFields items = ReadItemList(window, sheet, row);
            const int n = static_cast<int>(items.items.size());
            const int subtotalRow = std::max(kDayWorkItemRows, n) + 1;
            if (subtotalRow + 1 > grid.Rows()) grid.SetRows(subtotalRow + 1);
            for (int k = 0; k < n; ++k) {
                const int r = k + 1;
                grid.SetTextMatrix(r, 0, ShortNumber(list.firstNumber + r));
                for (int col = 1; col < list.cols; ++col)
                    grid.SetTextMatrix(r, col, GroupField(items.items[static_cast<std::size_t>(k)],
                                                          list.shown[static_cast<std::size_t>(col - 1)]));
            }
            if (!items.listComplete)
                throw base::Failure(std::string(list.title) + ": the item list has no end marker after its items");
            grid.SetTextMatrix(subtotalRow, 0, "");
            grid.SetTextMatrix(subtotalRow, 1, list.subtotalLabel);
            grid.SetTextMatrix(subtotalRow, list.amountCol, ShortNumber(LenientNumber(items.listTotal)));
        }
        TidyAmounts(grid, list.amountCol);
        const int sheets = SheetsOf(grid.Rows());
        CentreColumns(grid);
        FinishTable(window, sheets);
    });
}

}  // namespace

// ---- 附09 ----

void xd29bg(frmdywj& window) {
    ui::trap(window.App().Ui(), kSumsFailed, [&] {
        const ui::Grid& sheet = window.App().Main().VSFlexGrid1;
        ui::Grid& grid = window.VSFlexGrid1;
        window.Combo6.SetText("9");
        SetReportTitle(window, kSumsTitle);
        FormGrid(window, kSumsRowsWhileFilled, kSumsCols, kSumsWidths);
        for (int col = 0; col < kSumsCols; ++col) grid.SetTextMatrix(0, col, kSumsHeads[col]);
        if (const int row = ItemListRow(window, sheet, kSumsRowId); row != 0) {
            const OtherCostRecordFields sums = ReadItemList(window, sheet, row);
            const int n = static_cast<int>(sums.items.size());
            if (n + 2 > grid.Rows()) grid.SetRows(n + 2);
            for (int k = 0; k < n; ++k) {
                const OtherCostItem& item = sums.items[static_cast<std::size_t>(k)];
                grid.SetTextMatrix(k + 1, 0, item.name);
                grid.SetTextMatrix(k + 1, 1, item.unit);
                grid.SetTextMatrix(k + 1, 2, item.quantity);
                grid.SetTextMatrix(k + 1, 3, ShortNumber(LenientNumber(item.amount)));
            }
            if (!sums.listComplete) throw base::Failure("附09: the provisional sums have no end marker after their items");
            grid.SetTextMatrix(n + 1, 2, "合计");
            grid.SetTextMatrix(n + 1, 3, ShortNumber(LenientNumber(sums.listTotal)));
            grid.SetRows(n + 2);
        } else {
            grid.SetRows(2);
        }
        TidyAmounts(grid, 3);
        const int sheets = SheetsOf(grid.Rows());
        CentreColumns(grid);
        const int count = SetSheetCount(window, sheets);
        SetSheetCaption(window, window.State().report.CurrentSheet, count);
    });
}

// ---- 附10 ----

void xd30bg(frmdywj& window) {
    ui::trap(window.App().Ui(), kDayWorkFailed, [&] {
        const ui::Grid& sheet = window.App().Main().VSFlexGrid1;
        ui::Grid& grid = window.VSFlexGrid1;
        window.Combo6.SetText("9");
        SetReportTitle(window, kDayWorkTitle);
        FormGrid(window, 6, 2, kDayWorkWidths);
        for (int row = 0; row < 6; ++row) grid.SetTextMatrix(row, 0, kDayWorkNames[row]);
        grid.SetTextMatrix(0, 1, "金额（元）");
        for (int i = 1; i < sheet.Rows(); ++i) {
            if (Number(sheet, i, core::RowId) != kLabourRowId) continue;
            // The four day-work rows stand together: the total above labour, materials and
            // machines below it.
            const int source[4] = {i, i + 1, i + 2, i - 1};
            for (int k = 0; k < 4; ++k) grid.SetTextMatrix(2 + k, 1, sheet.TextMatrix(source[k], core::ConstructionCost));
        }
        TidyAmounts(grid, 1);
        const int sheets = SheetsOf(grid.Rows());
        CentreColumns(grid);
        FinishTable(window, sheets);
    });
}

// ---- 附10-1 to 附10-3 ----

void xd301bg(frmdywj& window) { BuildDayWorkList(window, kDayWorkLists[0]); }
void xd302bg(frmdywj& window) { BuildDayWorkList(window, kDayWorkLists[1]); }
void xd303bg(frmdywj& window) { BuildDayWorkList(window, kDayWorkLists[2]); }

}  // namespace reports

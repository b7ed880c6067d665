// Table 08's fee rows: Bg08px orders and numbers the lines, costs every norm of the sheet and then
// every norm of the item through the engine's row-cost routine, and writes the fee rows, the two
// total columns and the item's summary.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "base/number.h"
#include "calc/row_fee_chain.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
#include "reports/item_totals.h"
#include "reports/price_table_frame.h"
#include "reports/table08.h"
#include "reports/table08_layout.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace reports {

namespace {

using base::LenientNumber;

constexpr int kShortSheetRows = 37;  // up to 25 lines
constexpr int kFeeRows = 6;
constexpr const char* kItemTotal = "本 分 项 费 用 合 计";

double R1(double x) { return base::RoundHalfUp(x, 1, 0.50001); }
double R2(double x) { return base::RoundHalfUp(x, 2, 0.50001); }
double R3(double x) { return base::RoundHalfUp(x, 3, 0.500001); }

// Column 1 of the fee rows N-6 to N-2 by kind.
std::array<const char*, 5> FeeRowTexts(std::int16_t kind) {
    switch (kind) {
        case core::FeasibilityEstimate:
            return {"直      接      费", "其 他 直 接[工程]费(%)", "现   场    经   费(%)", "间      接      费(%)",
                    "直接费与间接费合计"};
        case core::ProjectProposal:
            return {"直      接      费", "其  他  工  程  费(%)", "综   合    费   用(%)", "定额直接工程费",
                    "直接费与间接费合计"};
        default:
            return {"直      接      费", "其  他  直  接  费(%)", "现   场    经   费(%)", "间      接      费(%)",
                    "直接费与间接费合计"};
    }
}

// A rate cell: the rate when it is not 0.
void WriteRate(ui::Grid& grid, int row, int col, double rate) {
    if (rate != 0) grid.SetTextMatrix(row, col, base::ZeroPointNumber(rate));
}

// Step 1: the lines in ascending order of ResourceCode, the emptied lines dropped; the row after the
// last line.
int OrderLines(ui::Grid& grid) {
    const int last = grid.Rows() - 1;
    if (last > kFirstLineRow) grid.SortRows(kFirstLineRow, last, {{0, ui::SortOrder::GenericDescending}});
    int end = kFirstLineRow;
    while (end < grid.Rows() && LenientNumber(grid.TextMatrix(end, 0)) > 0) ++end;
    grid.SetRows(end);
    if (end - 1 > kFirstLineRow) grid.SortRows(kFirstLineRow, end - 1, {{0, ui::SortOrder::GenericAscending}});
    return end;
}

// Step 4 for one norm, its row just costed.
void WriteNormFees(ui::Grid& grid, const core::ModPubVar& state, int n, int group) {
    const core::RowCostResults& rc = state.rowCost;
    const int d = QuotaCol(group);
    const int q = QuantityCol(group);
    const int a = AmountCol(group);
    const std::int16_t kind = state.identity.ProjectKind;
    grid.SetTextMatrix(n - 6, a, base::ZeroPointNumber(R2(rc.DirectCost)));
    if (kind == core::ProjectProposal) {
        const double otherWorksRate = state.rates.OtherWorksRate;
        const double w = otherWorksRate * rc.DirectCost / 100;
        grid.SetTextMatrix(n - 5, d, base::ShortNumber(otherWorksRate));
        grid.SetTextMatrix(n - 5, a, base::ZeroPointNumber(R2(w)));
        grid.SetTextMatrix(n - 4, d, base::ShortNumber(state.rates.ProposalRates(2)));
        const double b = (1 + otherWorksRate / 100) * rc.NormDirectCost;
        const double c = LenientNumber(grid.TextMatrix(n - 4, d)) * b / 100;
        grid.SetTextMatrix(n - 4, a, base::ZeroPointNumber(R2(c)));
        grid.SetTextMatrix(n - 3, a, base::ZeroPointNumber(R2(b)));
        grid.SetTextMatrix(n - 2, a, base::ZeroPointNumber(R2(rc.DirectCost + w + c)));
        return;
    }
    WriteRate(grid, n - 5, d, rc.RowRates(1));
    grid.SetTextMatrix(n - 5, a, base::ZeroPointNumber(R2(rc.OtherDirectCost)));
    if (kind == core::FeasibilityEstimate)
        grid.SetTextMatrix(n - 5, q, "[" + base::ShortNumber(R1(rc.OtherWorksCost)) + "]");
    WriteRate(grid, n - 4, d, rc.RowRates(2));
    grid.SetTextMatrix(n - 4, a, base::ZeroPointNumber(R2(rc.SiteCost)));
    WriteRate(grid, n - 3, d, rc.RowRates(3));
    grid.SetTextMatrix(n - 3, a, base::ZeroPointNumber(R2(rc.IndirectCost)));
    grid.SetTextMatrix(n - 2, a, base::ZeroPointNumber(R2(rc.DirectWorksCost + rc.IndirectCost)));
}

// Step 5: 合计 of the 数量 and 金额 columns, unrounded, empty for 0.
void WriteTotals(ui::Grid& grid, int n) {
    for (int row = kFirstLineRow; row <= n - 2; ++row) {
        double quantity = 0;
        double amount = 0;
        for (int group = 1; group <= kNormGroups; ++group) {
            quantity += LenientNumber(grid.TextMatrix(row, QuantityCol(group)));
            amount += LenientNumber(grid.TextMatrix(row, AmountCol(group)));
        }
        grid.SetTextMatrix(row, kTotalQuantityCol, quantity != 0 ? base::ZeroPointNumber(quantity) : std::string());
        grid.SetTextMatrix(row, kTotalAmountCol, amount != 0 ? base::ZeroPointNumber(amount) : std::string());
    }
}

// Step 6: the item's five sums over every norm of the item, in groups of three equal cells.
void WriteItemSummary(frmdywj& window, int n) {
    core::QfroadApp& app = window.App();
    core::RowCostResults& rc = app.State().rowCost;
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    ui::Grid& grid = window.VSFlexGrid1;
    ItemCosts sums;
    const int head = window.SheetRows().RowOfItemText(sheet, window.Combo2.Text());
    if (head > 0) {
        for (int row = head + 1; row < sheet.Rows() && LenientNumber(sheet.Text(row, core::NormNo)) >= kNormRowFloor;
             ++row) {
            rc.RowFeeCursor = base::ToInt16(row);
            calc::Gcjafjs(app);
            sums.Add(rc);
        }
    }
    static constexpr const char* kLabels[5] = {"人工费：", "材料费：", "机械使用费：", "直接工程费：", "定额直接工程费："};
    const double values[5] = {sums.ItemLabourCost, sums.ItemMaterialCost, sums.ItemMachineCost, sums.ItemDirectWorksCost,
                              sums.ItemNormDirectWorksCost};
    for (int k = 0; k < 5; ++k) {
        const std::string text = kLabels[k] + base::SpacedNumber(R2(values[k])) + "元";
        for (int col = 3 + 3 * k; col <= 5 + 3 * k; ++col) grid.SetTextMatrix(n - 1, col, text);
    }
    grid.SetMergeRow(n - 1, true);
}

// Step 7: the running line numbers, up to the first row that holds no code.
void NumberLines(ui::Grid& grid) {
    int number = 0;
    for (int row = kFirstLineRow; row < grid.Rows(); ++row) {
        if (LenientNumber(grid.TextMatrix(row, 0)) == 0) break;
        grid.SetTextMatrix(row, 0, std::to_string(++number));
    }
}

// Steps 8 and 9: 定额 to three decimals, a "0" before the point of a fraction, "0" emptied.
void CleanNumbers(ui::Grid& grid, int n) {
    for (int row = kFirstLineRow; row <= n - 2; ++row) {
        for (int col = 3; col < kMatrixCols; ++col) {
            if (col == QuotaCol(1) || col == QuotaCol(2) || col == QuotaCol(3) || col == QuotaCol(4))
                grid.SetTextMatrix(row, col, base::ZeroPointNumber(R3(LenientNumber(grid.TextMatrix(row, col)))));
            TidyNumberCell(grid, row, col, ZeroRule::ExactText);
        }
    }
    for (int col = QuotaCol(1); col <= AmountCol(kNormGroups); ++col)
        TidyNumberCell(grid, kQuantityHeadRow, col, ZeroRule::ExactText);
}

}  // namespace

void Bg08px(frmdywj& window) {
    core::QfroadApp& app = window.App();
    ui::trapSilently(app.Ui(), [&] {
        core::ModPubVar& state = app.State();
        const ui::Grid& sheet = app.Main().VSFlexGrid1;
        ui::Grid& grid = window.VSFlexGrid1;
        const std::int16_t kind = state.identity.ProjectKind;

        // 1 and 2.
        const int end = OrderLines(grid);
        const int n = end <= kShortSheetRows - kFeeRows ? kShortSheetRows : end + kFeeRows;
        grid.SetRows(n);

        // 3.
        for (int col = 0; col <= 2; ++col) grid.SetTextMatrix(n - 1, col, kItemTotal);
        grid.SetMergeRow(n - 1, true);
        const std::array<const char*, 5> texts = FeeRowTexts(kind);
        for (int k = 0; k < 5; ++k) {
            grid.SetTextMatrix(n - 6 + k, 1, texts[static_cast<std::size_t>(k)]);
            grid.SetTextMatrix(n - 6 + k, 2, "元");
        }
        if (kind == core::FeasibilityEstimate)
            grid.SetTextMatrix(n - 5, 3, "[" + base::ShortNumber(state.rates.OtherWorksRate) + "]");

        // 4. Every norm of the sheet through the engine, with the item's factors as Bg08y left them.
        for (int group = 1; group <= kNormGroups; ++group) {
            const std::int16_t rowId = state.report.ItemNormRowIds(group);
            if (rowId == 0) continue;
            const int row = window.SheetRows().RowOfId(sheet, rowId);
            if (row == 0) continue;
            state.rowCost.RowFeeCursor = base::ToInt16(row);
            calc::Gcjafjs(app);
            WriteNormFees(grid, state, n, group);
        }

        // 5 to 9.
        WriteTotals(grid, n);
        WriteItemSummary(window, n);
        NumberLines(grid);
        CleanNumbers(grid, n);
    });
}

}  // namespace reports

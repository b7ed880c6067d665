// 附32's fee block: Xd62bg1 orders and trims the matrix of the sheet's three groups, adds the fee rows
// and the summary line of the form (TableVariant 0 to 3), costs each norm of the sheet and then the
// whole item through the engine's row-cost routine and totals the groups in columns 13 and 14.
#include <cmath>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "calc/row_fee_chain.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
#include "reports/matrix_analyses.h"
#include "reports/matrix_fee_block.h"
#include "reports/price_table_frame.h"
#include "reports/table08_layout.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace reports {

namespace {

using base::LenientNumber;
using base::text::Trim;
using matrix::Cents;

constexpr int kGroups = 3;
// The totals stand right of the three groups. Column 13 sums their quantities and column 14 their
// amounts; the ratings get no total.
constexpr int kTotalQuantity = 13;
constexpr int kTotalAmount = 14;
constexpr int kLastCol = kTotalAmount;

std::string R2(double x) { return base::ZeroPointNumber(Cents(x)); }

// Step 3: the row count of the form from the anchor r and the labels of its fee rows; -1 for a form
// without fee rows.
int SizeFeeBlock(ui::Grid& grid, int variant, int anchor) {
    // The fee rows and the summary line are addressed from the bottom: the summary is row rows - 1
    // and the last fee row is rows - 2. The other steps use the same offsets, so a change to a
    // form's row count has to be carried through all of them.
    int rows = -1;
    switch (variant) {
        // Seven fee rows and the summary follow the anchor. Anchor 20 gives 29 rows, with fees in
        // 21 to 27 and the summary in 28.
        case 0: rows = anchor + 9; break;
        // Four fee rows and the summary: anchor 20 gives 26 rows, with fees in 21 to 24 and the
        // summary in 25.
        case 1: rows = anchor + 6; break;
        case 2: case 3: rows = matrix::PagedRows(anchor, 32); break;
        // Returns before SetRows, so the grid keeps its rows and the caller can tell that no fee
        // rows exist.
        default: return -1;
    }
    grid.SetRows(rows);
    const int r = rows;
    const auto set = [&](int row, int col, const char* text) { grid.SetTextMatrix(row, col, text); };
    switch (variant) {
        case 0: {
            static constexpr const char* kLabels[] = {"直    接    费", "其 他 直 接 费", "现  场  经  费", "间    接    费",
                                                      "技 术 装 备 费", "计  划  利  润", "合          计"};
            for (int k = 0; k < 7; ++k) {
                set(r - 8 + k, 1, kLabels[k]);
                set(r - 8 + k, 2, "元");
            }
            // The same text in three columns, which the merged summary row shows as one cell. The
            // sums that WriteSummaryLine adds for this form therefore start in column 3.
            for (int col = 0; col <= 2; ++col) set(r - 1, col, "本 分 项 费 用(元)");
            break;
        }
        case 1: {
            static constexpr const char* kNumbers[] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ"};
            static constexpr const char* kLabels[] = {"定额基价", "直接费", "综合费", "直接费与综合费合计"};
            for (int k = 0; k < 4; ++k) {
                set(r - 5 + k, 0, kNumbers[k]);
                set(r - 5 + k, 1, kLabels[k]);
                set(r - 5 + k, 2, "元");
            }
            break;
        }
        // Only forms 2 and 3 reach this branch, since the first switch has already returned for
        // anything outside 0 to 3.
        default: {
            static constexpr const char* kForm2[] = {"直      接      费", "综      合      费", "直接费与综合费合计"};
            static constexpr const char* kForm3[] = {"（工、料、机）合计", "综合管理费（    %）", "合              计"};
            for (int k = 0; k < 3; ++k) {
                set(r - 4 + k, 0, "");
                set(r - 4 + k, 1, variant == 2 ? kForm2[k] : kForm3[k]);
                set(r - 4 + k, 2, "元");
            }
            break;
        }
    }
    return rows;
}

// Step 4 for the norm of group g, its row just costed.
void WriteNormFees(ui::Grid& grid, const core::RowCostResults& rc, int variant, int r, int group) {
    // rc is the shared result of the last costing, so a group has to be written before the next
    // one is costed.
    const int rating = QuotaCol(group);
    const int quantity = QuantityCol(group);
    const int sum = AmountCol(group);
    const auto set = [&](int row, int col, const std::string& text) { grid.SetTextMatrix(row, col, text); };
    switch (variant) {
        case 0: {
            // In the order of the seven labels SizeFeeBlock writes for this form; the two lists
            // have to change together.
            const double amounts[] = {rc.DirectCost,    rc.OtherDirectCost, rc.SiteCost,        rc.IndirectCost,
                                      rc.EquipmentCost, rc.PlannedProfit,   rc.InstallationCost};
            for (int k = 0; k < 7; ++k) {
                // Rows 1 to 5 have a rate, while the direct cost at the top and the total at the
                // bottom have none. A rate of 0 is not written.
                if (k >= 1 && k <= 5 && rc.RowRates(k) != 0) set(r - 8 + k, rating, base::ZeroPointNumber(rc.RowRates(k)));
                set(r - 8 + k, sum, R2(amounts[k]));
            }
            break;
        }
        case 1: {
            // This form shows the composite rate in the rating column, so it stays out of the
            // quantity total.
            const matrix::CompositeFee fee = matrix::CompositeOf(rc);
            set(r - 5, sum, R2(rc.NormDirectCost));
            set(r - 4, sum, R2(rc.DirectCost));
            set(r - 3, rating, base::ZeroPointNumber(fee.shownRate));
            set(r - 3, sum, base::ZeroPointNumber(fee.amount));
            set(r - 2, sum, R2(rc.InstallationCost));
            break;
        }
        default: {
            // Here the composite rate goes into the quantity column, where WriteColumnTotals adds
            // it up; Xd62bg1 blanks that total afterwards.
            const matrix::CompositeFee fee = matrix::CompositeOf(rc);
            set(r - 4, sum, R2(rc.DirectCost));
            set(r - 3, quantity, base::ZeroPointNumber(fee.shownRate));
            set(r - 3, sum, base::ZeroPointNumber(fee.amount));
            set(r - 2, sum, R2(rc.InstallationCost));
            break;
        }
    }
}

// Step 5: the groups' totals of rows 6 to R − 2, blank for 0.
void WriteColumnTotals(ui::Grid& grid, int r) {
    // Adds up the texts in the grid, so the fee rows have to be written before. Stopping at r - 2
    // leaves the summary line out.
    for (int row = matrix::kBodyRow; row <= r - 2; ++row) {
        double quantity = 0;
        double amount = 0;
        for (int group = 1; group <= kGroups; ++group) {
            quantity += LenientNumber(grid.TextMatrix(row, QuantityCol(group)));
            amount += LenientNumber(grid.TextMatrix(row, AmountCol(group)));
        }
        // Amounts of 120.5, blank and 79.5 give 200. Sums that come to 0, also by cancelling out,
        // leave the cell empty.
        grid.SetTextMatrix(row, kTotalQuantity, quantity != 0 ? base::ZeroPointNumber(quantity) : std::string());
        grid.SetTextMatrix(row, kTotalAmount, amount != 0 ? base::ZeroPointNumber(amount) : std::string());
    }
}

// Step 6: the summary line and the item texts of form 3.
void WriteSummaryLine(frmdywj& window, int variant, int r, const matrix::ItemSums& s) {
    ui::Grid& grid = window.VSFlexGrid1;
    const ui::Grid& sheet = window.App().Main().VSFlexGrid1;
    const int last = r - 1;
    // Labour, materials and machines of the whole item, shown by forms 1 and 2 and used for the
    // composite fee of form 2.
    const double direct = s.costs.ItemLabourCost + s.costs.ItemMaterialCost + s.costs.ItemMachineCost;
    switch (variant) {
        case 0:
            matrix::SpanText(grid, last, 3, 4, matrix::TotalText("人工费：", s.costs.ItemLabourCost));
            matrix::SpanText(grid, last, 5, 6, matrix::TotalText("材料费：", s.costs.ItemMaterialCost));
            matrix::SpanText(grid, last, 7, 8, matrix::TotalText("机械使用费：", s.costs.ItemMachineCost));
            matrix::SpanText(grid, last, 9, 11, matrix::TotalText("直接工程费：", s.costs.ItemDirectWorksCost));
            matrix::SpanText(grid, last, 12, 14, matrix::TotalText("定额直接工程费：", s.costs.ItemNormDirectWorksCost));
            break;
        case 1: case 2:
            matrix::SpanText(grid, last, 0, 3, matrix::TotalText("人工费：", s.costs.ItemLabourCost));
            matrix::SpanText(grid, last, 4, 6, matrix::TotalText("材料费：", s.costs.ItemMaterialCost));
            matrix::SpanText(grid, last, 7, 9, matrix::TotalText("机械使用费：", s.costs.ItemMachineCost));
            matrix::SpanText(grid, last, 10, 12, matrix::TotalText("直接费：", direct));
            if (variant == 1) {
                matrix::SpanText(grid, last, 13, 14, matrix::TotalText("定额直接费：", s.costs.ItemNormDirectCost));
            } else {
                // The composite fee is what the installation cost holds beyond the direct cost, so
                // the two always add up to it: 1200 less 1000 gives 200.
                matrix::SpanText(grid, last, 13, 14, matrix::TotalText("综合费：", s.costs.ItemInstallationCost - direct));
            }
            break;
        // Form 3 only, because Xd62bg1 does not call this for a form without fee rows.
        default: {
            matrix::SpanText(grid, last, 0, 2, "综合单价");
            // A picker text that names no row has no item: its texts stay empty.
            if (s.itemRow == 0) {
                matrix::SpanText(grid, last, 3, kLastCol, "");
                break;
            }
            const auto item = [&](int col) { return Trim(sheet.Text(s.itemRow, col)); };
            matrix::SpanText(grid, last, 3, kLastCol, base::ZeroPointNumber(LenientNumber(sheet.Text(s.itemRow, core::UnitPrice))));
            const std::string head =
                item(core::Level1No) + item(core::Level2No) + item(core::Level3No) + "  " + item(core::RowName);
            // Replaces the head texts of groups that have one; a blank head cell stays blank.
            for (int col = QuotaCol(1); col <= AmountCol(kGroups); ++col)
                if (!Trim(grid.TextMatrix(0, col)).empty()) grid.SetTextMatrix(0, col, head);
            break;
        }
    }
}

}  // namespace

// Works in a fixed order: order the body, find the anchor, add the fee rows, cost the norms, total
// the groups, cost the item, then write the summary. The later steps read what the earlier ones
// left in the grid or in state.rowCost.
void Xd62bg1(frmdywj& window) {
    core::QfroadApp& app = window.App();
    ui::trapSilently(app.Ui(), [&] {
        core::ModPubVar& state = app.State();
        ui::Grid& grid = window.VSFlexGrid1;
        const int variant = window.TableVariant();

        // 1 and 2.
        matrix::OrderBody(grid, kLastCol);
        // Taken after the body is ordered, since the fee rows are placed relative to this row.
        const int anchor = matrix::AnchorRow(grid, variant == 3);

        // 3. A form outside 0 to 3 gets no fee rows and no summary texts.
        const int sized = SizeFeeBlock(grid, variant, anchor);
        // For a form without fee rows the grid's own row count stands in, so the totals and the
        // cleaning below still run.
        const int r = sized < 0 ? grid.Rows() : sized;
        // Lets the repeated texts of each span in the summary line show as one cell.
        if (sized >= 0) grid.SetMergeRow(r - 1, true);

        // 4. A group whose RowId names no row is not costed.
        if (sized >= 0) {
            for (int group = 1; group <= kGroups; ++group) {
                const int row = matrix::SheetRowOfId(window, window.Annex32NormRowIds(group));
                // The fee cells of such a group are left untouched and count as nothing in the
                // totals.
                if (row <= 0) continue;
                // The costing routine learns its row from this cursor and leaves its results in
                // state.rowCost, so the cursor is set before every call.
                state.rowCost.RowFeeCursor = base::ToInt16(row);
                calc::Gcjafjs(app);
                WriteNormFees(grid, state.rowCost, variant, r, group);
            }
        }

        // 5. The composite rate of forms 2 and 3 stands in the 数量 columns; its row has no total.
        WriteColumnTotals(grid, r);
        // A sum of percentages means nothing: three groups at a rate of 8 would show 24. Form 1
        // keeps its rate in the rating column and needs no such step.
        if (variant == 2 || variant == 3) grid.SetTextMatrix(r - 3, kTotalQuantity, "");

        // 6 and 7.
        const matrix::ItemSums sums = matrix::CostItem(window);
        // Uses the costs of the whole item from CostItem, not the column totals, which cover just
        // the three groups of this sheet.
        if (sized >= 0) WriteSummaryLine(window, variant, r, sums);
        // Comes last, after the totals have been read from the cell texts and written back.
        matrix::CleanNumbers(grid, r - 2, kLastCol, {QuotaCol(1), QuotaCol(2), QuotaCol(3)}, kLastCol);
    });
}

}  // namespace reports

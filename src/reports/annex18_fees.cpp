// 附18's fee block: xd48bg1 orders and trims the matrix that table 08's routines left, adds the fee
// rows of the form (TableVariant 0 to 4), costs each 细目 of the sheet and then the whole item through
// the engine's row-cost routine, totals every line in columns 16 and 17 and writes the item's
// totals into the last row.
#include <array>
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

// Right-hand bound shared by the ordering of the matrix, the widest merged span of form 3 and the
// closing number clean-up.
constexpr int kLastCol = kTotalAmountCol;  // 17

std::string A2(double x) { return base::ZeroPointNumber(Cents(x)); }
std::string A2Strict(double x) { return base::ZeroPointNumber(base::RoundHalfUp(x, 2, 0.50001)); }

// The fee rows' labels of the form and its row count from the anchor L; -1 for a form without fee
// rows.
int SizeFeeBlock(ui::Grid& grid, int variant, int anchor) {
    // Rows are addressed from the bottom of the grid, here and in the writers below, so this count
    // fixes where each fee line lands. In form 0 the seven fee lines run from r - 8, which is
    // anchor + 1, to r - 2, and r - 1 is the item row. In form 1 the four lines start at r - 5,
    // again anchor + 1.
    int rows = -1;
    switch (variant) {
        case 0: rows = anchor + 9; break;
        case 1: rows = anchor + 6; break;
        // PagedRows sets the height in forms 2 to 4, so the distance from the anchor to the block
        // is not fixed by this function; the block is still found by counting back from the last
        // row.
        case 2: case 3: rows = matrix::PagedRows(anchor, 32); break;
        case 4: rows = matrix::PagedRows(anchor, 25); break;
        // Leaves before SetRows, so a form without fee rows keeps the matrix at its present
        // height.
        default: return -1;
    }
    grid.SetRows(rows);
    const int r = rows;
    const auto label = [&](int row, const char* text, int col = 1) { grid.SetTextMatrix(row, col, text); };
    switch (variant) {
        case 0: {
            static constexpr const char* kLabels[] = {"直    接    费", "其 他 直 接 费", "现  场  经  费", "间    接    费",
                                                      "技 术 装 备 费", "计  划  利  润", "合          计"};
            for (int k = 0; k < 7; ++k) {
                label(r - 8 + k, kLabels[k]);
                label(r - 8 + k, "元", 2);
            }
            // The same text goes into three neighbouring cells because the caller turns on merging
            // for the last row, and the grid joins equal neighbours into one cell.
            for (int col = 0; col <= 2; ++col) label(r - 1, "本 分 项 费 用(元)", col);
            break;
        }
        case 1: {
            static constexpr const char* kNumbers[] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ"};
            static constexpr const char* kLabels[] = {"定额基价", "直接费", "综合费", "直接费与综合费合计"};
            for (int k = 0; k < 4; ++k) {
                label(r - 5 + k, kNumbers[k], 0);
                label(r - 5 + k, kLabels[k]);
                label(r - 5 + k, "元", 2);
            }
            break;
        }
        case 2: case 3: {
            static constexpr const char* kForm2[] = {"直      接      费", "综      合      费", "直接费与综合费合计"};
            static constexpr const char* kForm3[] = {"（工、料、机）合计", "综合管理费（    %）", "合              计"};
            for (int k = 0; k < 3; ++k) {
                label(r - 4 + k, "", 0);
                label(r - 4 + k, variant == 2 ? kForm2[k] : kForm3[k]);
                label(r - 4 + k, "元", 2);
            }
            break;
        }
        case 4: {
            static constexpr const char* kLabels[] = {"其他材料费", "其他机械使用费", "其他直接费", "现场经费", "间接费",
                                                      "技术装备费", "计划利润", "税金", "合计", "单位单价", "每  单价"};
            // Eleven labels fill r - 11 to r - 1, so in this form the last label lies in the item
            // row itself; WriteItemRow later overwrites it with the item's unit.
            for (int k = 0; k < 11; ++k) {
                label(r - 11 + k, kLabels[k]);
                label(r - 11 + k, "元", 2);
            }
            break;
        }
        default: break;
    }
    return rows;
}

// Step 4 for one 细目 of group k, its row just costed.
void WriteNormFees(ui::Grid& grid, const core::RowCostResults& rc, int variant, int r, int group, double quantity) {
    // The amount column is the reference for the whole group: rates go two columns to its left,
    // except in forms 2 and 3, where the composite rate goes one to its left.
    const int c = AmountCol(group);
    // A rate of 0 writes nothing and leaves the cell as it was, so no zero percentage is printed.
    const auto rate = [&](int row, int n) {
        if (rc.RowRates(n) != 0) grid.SetTextMatrix(row, c - 2, base::ZeroPointNumber(rc.RowRates(n)));
    };
    const auto set = [&](int row, int col, const std::string& text) { grid.SetTextMatrix(row, col, text); };
    switch (variant) {
        case 0: {
            // The order must match the form 0 labels in SizeFeeBlock, since k picks both the
            // amount and the row. Rows k = 1 to 5 also take rate k; the direct cost (k = 0) and
            // the total (k = 6) have none. 计划利润, for example, is k = 5: row r - 3 with rate 5.
            const double amounts[] = {rc.DirectCost,    rc.OtherDirectCost, rc.SiteCost,        rc.IndirectCost,
                                      rc.EquipmentCost, rc.PlannedProfit,   rc.InstallationCost};
            for (int k = 0; k < 7; ++k) {
                if (k >= 1 && k <= 5) rate(r - 8 + k, k);
                set(r - 8 + k, c, A2(amounts[k]));
            }
            break;
        }
        case 1: {
            // The composite amount and rate are written as CompositeOf returns them, without the
            // rounding of A2 that the other amounts of this form get.
            const matrix::CompositeFee fee = matrix::CompositeOf(rc);
            set(r - 5, c, A2(rc.NormDirectCost));
            set(r - 4, c, A2(rc.DirectCost));
            set(r - 3, c - 2, base::ZeroPointNumber(fee.shownRate));
            set(r - 3, c, base::ZeroPointNumber(fee.amount));
            set(r - 2, c, A2(rc.InstallationCost));
            break;
        }
        case 2: case 3: {
            const matrix::CompositeFee fee = matrix::CompositeOf(rc);
            set(r - 4, c, A2(rc.DirectCost));
            set(r - 3, c - 1, base::ZeroPointNumber(fee.shownRate));
            set(r - 3, c, base::ZeroPointNumber(fee.amount));
            set(r - 2, c, A2(rc.InstallationCost));
            break;
        }
        case 4: {
            set(r - 11, c, "");
            set(r - 10, c, "");
            // This list starts at 其他直接费, so rates are offset by one from the index: k = 0 is row r
            // - 9 with rate 1, and k = 5, 税金, is row r - 4 with rate 6.
            const double amounts[] = {rc.OtherDirectCost, rc.SiteCost,      rc.IndirectCost,
                                      rc.EquipmentCost,   rc.PlannedProfit, rc.TaxAmount};
            for (int k = 0; k < 6; ++k) {
                rate(r - 9 + k, k + 1);
                set(r - 9 + k, c, A2Strict(amounts[k]));
            }
            set(r - 3, c, A2Strict(rc.InstallationCost));
            // The price per unit uses the quantity of the 细目 itself and is rounded to cents: a
            // cost of 1234.56 over 7 is 176.3657, floor(17636.57 + 0.50001) is 17637, giving
            // 176.37. A quantity of 0 skips the division and leaves the cell as it was.
            if (quantity != 0)
                set(r - 2, c, base::ZeroPointNumber(std::floor(rc.InstallationCost / quantity * 100 + 0.50001) / 100));
            break;
        }
        default: break;
    }
}

// Step 5: the lines' totals over the four groups, unrounded, empty for 0.
void WriteLineTotals(ui::Grid& grid, int r) {
    // The range takes in the fee lines as well as the resource lines, so WriteNormFees must have
    // run for the groups before this. It stops at r - 2 because the last row is left to
    // WriteItemRow.
    for (int row = matrix::kBodyRow; row <= r - 2; ++row) {
        double quantity = 0;
        double amount = 0;
        for (int group = 1; group <= kNormGroups; ++group) {
            quantity += LenientNumber(grid.TextMatrix(row, QuantityCol(group)));
            amount += LenientNumber(grid.TextMatrix(row, AmountCol(group)));
        }
        const std::string q = base::ZeroPointNumber(quantity);
        const std::string a = base::ZeroPointNumber(amount);
        // The test reads the formatted text, not the sum, so a sum that prints as zero also leaves
        // the cell empty.
        grid.SetTextMatrix(row, kTotalQuantityCol, LenientNumber(q) == 0 ? std::string() : q);
        grid.SetTextMatrix(row, kTotalAmountCol, LenientNumber(a) == 0 ? std::string() : a);
    }
}

// Step 7: the item's totals in the last row, and the item texts of forms 3 and 4.
void WriteItemRow(frmdywj& window, int variant, int r, const matrix::ItemSums& s) {
    ui::Grid& grid = window.VSFlexGrid1;
    const ui::Grid& sheet = window.App().Main().VSFlexGrid1;
    const int last = r - 1;
    // Labour, material and machine cost only; forms 1 and 2 print it as 直接费.
    const double direct = s.costs.ItemLabourCost + s.costs.ItemMaterialCost + s.costs.ItemMachineCost;
    // A picker text that names no row has no item: its texts stay empty.
    const auto item = [&](int col) { return s.itemRow > 0 ? Trim(sheet.Text(s.itemRow, col)) : std::string(); };
    switch (variant) {
        case 0:
            // Columns 0 to 2 of this row already hold the label from SizeFeeBlock, so the five
            // spans start at column 3 and use the remaining fifteen columns, three each.
            matrix::SpanText(grid, last, 3, 5, matrix::TotalText("人工费：", s.costs.ItemLabourCost));
            matrix::SpanText(grid, last, 6, 8, matrix::TotalText("材料费：", s.costs.ItemMaterialCost));
            matrix::SpanText(grid, last, 9, 11, matrix::TotalText("机械使用费：", s.costs.ItemMachineCost));
            matrix::SpanText(grid, last, 12, 14, matrix::TotalText("直接工程费：", s.costs.ItemDirectWorksCost));
            matrix::SpanText(grid, last, 15, 17, matrix::TotalText("定额直接工程费：", s.costs.ItemNormDirectWorksCost));
            break;
        case 1:
            matrix::SpanText(grid, last, 0, 2, matrix::TotalText("人工费：", s.costs.ItemLabourCost));
            matrix::SpanText(grid, last, 3, 5, matrix::TotalText("材料费：", s.costs.ItemMaterialCost));
            matrix::SpanText(grid, last, 6, 8, matrix::TotalText("机械使用费：", s.costs.ItemMachineCost));
            matrix::SpanText(grid, last, 9, 11, matrix::TotalText("直接费：", direct));
            matrix::SpanText(grid, last, 12, 14, matrix::TotalText("定额直接费：", s.costs.ItemNormDirectCost));
            break;
        case 2:
            matrix::SpanText(grid, last, 0, 3, matrix::TotalText("人工费：", s.costs.ItemLabourCost));
            matrix::SpanText(grid, last, 4, 6, matrix::TotalText("材料费：", s.costs.ItemMaterialCost));
            matrix::SpanText(grid, last, 7, 9, matrix::TotalText("机械使用费：", s.costs.ItemMachineCost));
            matrix::SpanText(grid, last, 10, 12, matrix::TotalText("直接费：", direct));
            // The composite fee of the item is a remainder, not a costed figure: with an
            // installation cost of 1000 and a direct cost of 800 it shows 200.
            matrix::SpanText(grid, last, 13, 15, matrix::TotalText("综合费：", s.costs.ItemInstallationCost - direct));
            // Removes whatever step 5 put in column 16 of the composite fee line, where
            // WriteNormFees entered rates and a total quantity has no meaning.
            grid.SetTextMatrix(r - 3, kTotalQuantityCol, "");
            break;
        case 3: {
            matrix::SpanText(grid, 0, 1, 3, "清  单  项  目");
            if (s.itemRow > 0) {
                const std::string head =
                    item(core::Level1No) + item(core::Level2No) + item(core::Level3No) + "  " + item(core::RowName);
                // The item's number and name replace only the heads already filled in row 0, so
                // the columns of an unused group keep their empty head.
                for (int col = QuotaCol(1); col <= AmountCol(kNormGroups); ++col)
                    if (!Trim(grid.TextMatrix(0, col)).empty()) grid.SetTextMatrix(0, col, head);
            }
            matrix::SpanText(grid, last, 0, 2, "综合单价");
            matrix::SpanText(grid, last, 3, kLastCol,
                 s.itemRow > 0 ? base::ZeroPointNumber(LenientNumber(sheet.Text(s.itemRow, core::UnitPrice))) : std::string());
            grid.SetTextMatrix(r - 3, kTotalQuantityCol, "0");
            break;
        }
        case 4: {
            grid.SetTextMatrix(last, 1, "每" + item(core::RowUnit) + "单价");
            const double q = s.itemRow > 0 ? LenientNumber(sheet.Text(s.itemRow, core::Quantity)) : 0;
            // Without an item row or with a quantity of 0 there is nothing to divide by; this
            // leaves the switch with the unit label written and the group cells untouched.
            if (q == 0) break;
            for (int group = 1; group <= kNormGroups; ++group) {
                const int c = AmountCol(group);
                // Divides the 合计 text that WriteNormFees wrote at r - 3, already rounded to cents,
                // by the quantity of the whole item, whereas r - 2 used that of the 细目. A total of
                // 1234.56 over 50 is 24.6912 and shows 24.69. A group that was not costed reads as
                // 0 and stays empty.
                const std::string text =
                    base::ZeroPointNumber(std::floor(LenientNumber(grid.TextMatrix(r - 3, c)) / q * 100 + 0.50001) / 100);
                grid.SetTextMatrix(last, c, LenientNumber(text) == 0 ? std::string() : text);
            }
            break;
        }
        default: break;
    }
}

}  // namespace

// The steps depend on their order: the matrix is ordered before the anchor is looked up in it, the
// block is sized before fees are written by distance from the last row, and the line totals follow
// the groups they add up. The item row and the number clean-up come last, since both work on cells
// filled earlier.
void xd48bg1(frmdywj& window) {
    core::QfroadApp& app = window.App();
    ui::trapSilently(app.Ui(), [&] {
        core::ModPubVar& state = app.State();
        const ui::Grid& sheet = app.Main().VSFlexGrid1;
        ui::Grid& grid = window.VSFlexGrid1;
        const int variant = window.TableVariant();

        // 1 and 2.
        matrix::OrderBody(grid, kLastCol);
        const int anchor = matrix::AnchorRow(grid, variant == 3);

        // 3. A form outside 0 to 4 adds no rows and writes no fees.
        const int sized = SizeFeeBlock(grid, variant, anchor);
        // With no fee block, r falls back to the present row count, so the line totals, the
        // merging and the clean-up still run on the matrix as it stands.
        const int r = sized < 0 ? grid.Rows() : sized;

        // 4. Each 细目 of the sheet, with the item's factors as Bg08y left them. A group whose RowId
        // names no row is not costed: it has no head, and another row's fees would be wrong there.
        if (sized >= 0) {
            for (int group = 1; group <= kNormGroups; ++group) {
                const int row = matrix::SheetRowOfId(window, state.report.ItemNormRowIds(group));
                if (row <= 0) continue;
                // The cursor tells the costing routine which sheet row to cost, so it is set
                // before the call. The results land in the shared state.rowCost, and WriteNormFees
                // has to copy them into the grid before the next group is costed.
                state.rowCost.RowFeeCursor = base::ToInt16(row);
                calc::Gcjafjs(app);
                WriteNormFees(grid, state.rowCost, variant, r, group, LenientNumber(sheet.Text(row, core::Quantity)));
            }
        }

        // 5 and 6.
        WriteLineTotals(grid, r);
        const matrix::ItemSums sums = matrix::CostItem(window);
        // The row is kept on the window, 0 or less meaning that no item was found, and is stored
        // before the corner texts are shown.
        window.Annex18ItemRow = base::ToInt16(sums.itemRow);
        window.ShowAnnex18ItemCorners();

        // 7 and 8.
        if (sized >= 0) WriteItemRow(window, variant, r, sums);
        grid.SetMergeRow(r - 1, true);
        // Runs after the last write to the body and stops at r - 2, which keeps the item row with
        // its labelled totals out of the clean-up.
        matrix::CleanNumbers(grid, r - 2, kLastCol, {QuotaCol(1), QuotaCol(2), QuotaCol(3), QuotaCol(4)},
                             AmountCol(kNormGroups));
    });
}

}  // namespace reports

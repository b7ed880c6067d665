// 附14's item sheet: per unit of the item, its base price, the labour, material and machine blocks
// with one line per resource, and the fee chain with the rates in force.
#include <cmath>
#include <string>
#include <vector>

#include "base/number.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
#include "reports/item_analyses.h"
#include "reports/item_entries.h"
#include "reports/item_runs.h"
#include "reports/item_sheet_frame.h"
#include "reports/price_table_frame.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace reports {

namespace {

using base::LenientNumber;
using base::ShortNumber;

constexpr const char* kWriteFailed = "在写入数据时出错，请再试试。";
// Only the height at the start: Reach adds rows when a longer sheet needs them, and Build cuts the
// grid to the used rows at the end.
constexpr int kStartRows = 120;
// Shared by the fee table in WriteFees, the final row count in Build and the rows Tidy treats as
// fee lines, so a fee line added or dropped must change it too.
constexpr int kFeeLines = 9;

double Round(double x, int decimals) { return base::RoundHalfUp(x, decimals); }

const std::vector<ItemSheetColumn> kColumns = {{"代号", 900},  {"项目名称", 4500},   {"数量", 1000},
                                               {"单位", 1200}, {"单价", 1400},       {"合计（元）", 1500},
                                               {"备注", 1000}};

// Fills the window's grid from the top down. WriteItem must run before WriteBlocks and WriteFees,
// because it sets ItemQuantityDivisor, by which they turn the item's sums into figures per unit.
// The row number e passes from step to step as the first free row.
class Sheet14 {
public:
    explicit Sheet14(frmdywj& window)
        : window_(window), state_(window.State()), sheet_(window.App().Main().VSFlexGrid1), grid_(window.VSFlexGrid1) {}

    // Row 0 is the heading and row 1 the item line. An item without resources gives e = 7, so its
    // fees stand in rows 9 to 17 of 18; without an item e stays 0 and they stand in rows 2 to 10
    // of 11.
    void Build() {
        BeginItemSheet(window_, kStartRows, kColumns);
        const int itemRow = FindItemRow(window_, window_.Combo9.Text());
        int e = 0;
        if (itemRow > 0) {
            // Has to come first: the item line, the blocks and the fees all read the window's sums
            // and quantities.
            TotalItem(window_, itemRow);
            WriteItem(itemRow);
            e = WriteBlocks();
        } else {
            // A text that names no item shows no figures, neither of the item built before.
            window_.ItemCostSums.Clear();
            window_.ItemResourceQuantities.Clear();
        }
        WriteFees(e);
        // Drops the unused starting rows. Tidy finds the fee lines by counting back from the last
        // row, so it can run only after this.
        grid_.SetRows(e + 2 + kFeeLines);
        Tidy();
        AlignItemSheet(window_);
        CaptionPickedSheet(window_, window_.Combo9);
    }

private:
    void Reach(int row) {
        if (row + 1 > grid_.Rows()) grid_.SetRows(row + 1);
    }
    void Put(int row, int col, const std::string& text) {
        Reach(row);
        grid_.SetTextMatrix(row, col, text);
    }
    // The item's sum over its quantity, to two decimals: 500 for a quantity of 3 gives 166.67.
    std::string PerUnit(double sum) const { return ShortNumber(Round(sum / window_.ItemQuantityDivisor, 2)); }

    void WriteItem(int itemRow) {
        const ItemCosts& s = window_.ItemCostSums;
        ShadeItemLine(window_, 6);
        Put(1, 0, sheet_.Text(itemRow, core::Level1No) + sheet_.Text(itemRow, core::Level2No) +
                      sheet_.Text(itemRow, core::Level3No));
        Put(1, 1, sheet_.Text(itemRow, core::RowName));
        Put(1, 2, sheet_.Text(itemRow, core::Quantity));
        Put(1, 3, sheet_.Text(itemRow, core::RowUnit));
        // The item line alone carries the whole amount of the item; the amounts below it are per
        // unit.
        Put(1, 5, ShortNumber(Round(s.ItemInstallationCost, 2)));
        // Read back from the cell written above, so the divisor is the quantity the sheet shows.
        const double q = LenientNumber(grid_.TextMatrix(1, 2));
        Put(1, 4, q != 0 ? ShortNumber(Round(s.ItemInstallationCost / q, 2)) : std::string());
        // A quantity of 0 leaves the unit price blank and divides by 1, so the lines below then
        // show the item's whole sums.
        window_.ItemQuantityDivisor = q != 0 ? q : 1;
    }

    // Rows 2 to 4, then the three blocks from row 5; returns the first free row.
    int WriteBlocks() {
        const ItemCosts& s = window_.ItemCostSums;
        const ItemQuantities& q = window_.ItemResourceQuantities;
        const auto head = [&](int row, const char* number, const char* name, const std::string& amount) {
            Put(row, 0, number);
            Put(row, 1, name);
            Put(row, 3, "元");
            Put(row, 5, amount);
        };
        head(2, "1", "定额基价", PerUnit(s.ItemNormDirectCost));
        head(3, "2", "工料机费用", PerUnit(s.ItemDirectCost));
        // The labour amount depends on resource 1 alone: without a quantity of it the cell stays
        // blank, while the other two block heads show their amount in any case.
        head(4, "⑴", "人工", q(1) != 0 ? PerUnit(s.ItemLabourCost) : std::string());
        int e = 5;
        // The code ranges part the blocks: 1 to 9 labour, 10 to 399 materials, 400 to 998
        // machines. Codes from 999 up are not listed here.
        e = WriteResources(e, 1, 9);
        head(e++, "⑵", "材料费", PerUnit(s.ItemMaterialCost));
        e = WriteResources(e, 10, 399);
        head(e++, "(3)", "机械使用费", PerUnit(s.ItemMachineCost));
        return WriteResources(e, 400, 998);
    }

    int WriteResources(int e, int first, int last) {
        const ItemQuantities& q = window_.ItemResourceQuantities;
        const double divisor = window_.ItemQuantityDivisor;
        for (int code = first; code <= last; ++code) {
            // Only an exact zero is passed over; a negative quantity keeps its line.
            if (q(code) == 0) continue;
            const double price = state_.prices.BudgetPrice(code);
            const double perUnit = q(code) / divisor;
            Put(e, 0, "[" + ShortNumber(state_.catalogue.ResourceDefined(code)) + "] ");
            Put(e, 1, state_.catalogue.ResourceName(code));
            Put(e, 2, ShortNumber(Round(perUnit, 3)));
            Put(e, 3, state_.catalogue.ResourceUnit(code));
            Put(e, 4, ShortNumber(price));
            // Priced from the unrounded quantity, so it can differ from the product of the cells
            // shown: 1 over a divisor of 3 at a price of 300 shows 0.333 and 100, not 99.9.
            Put(e, 5, ShortNumber(Round(perUnit * price, 2)));
            ++e;
        }
        return e;
    }

    void WriteFees(int e) {
        const ItemCosts& s = window_.ItemCostSums;
        const core::FeeRates& rates = state_.rates;
        const bool itemRates = window_.Check11.Value() == ui::CheckBox::Checked;
        // A rate worked out from the item's own sums, shown only with Check11 ticked and a base
        // other than 0: 30 on 1200 gives 2.5 %. The rates taken from state_.rates below do not
        // depend on the box.
        const auto itemRate = [&](double part, double base) {
            return itemRates && base != 0 ? ShortNumber(Round(part / base * 100, 3)) + " %" : std::string();
        };
        // The array is sized by kFeeLines: one entry too many does not compile, but one too few
        // leaves a null number and name that the loop below would turn into strings.
        const struct {
            const char* number;
            const char* name;
            double amount;
            std::string rate;
        } fees[kFeeLines] = {
            {"3", "其他直接费", s.ItemOtherDirectCost, itemRate(s.ItemOtherDirectCost, s.ItemNormDirectCost)},
            {"4", "现场经费", s.ItemSiteCost, itemRate(s.ItemSiteCost, s.ItemNormDirectCost)},
            {"5", "定额直接工程费", s.ItemNormDirectWorksCost, {}},
            {"6", "直接工程费", s.ItemDirectWorksCost, {}},
            {"7", "间接费合计", s.ItemIndirectCost, itemRate(s.ItemIndirectCost, s.ItemNormDirectWorksCost)},
            {"8", "技术装备费", s.ItemEquipmentCost, ShortNumber(rates.EquipmentRate) + " %"},
            {"9", "计划利润", s.ItemPlannedProfit, ShortNumber(rates.PlannedProfitRate) + " %"},
            {"10", "税金", s.ItemTaxAmount, ShortNumber(rates.CompositeTaxRate) + " %"},
            {"11", "建筑安装工程费", s.ItemInstallationCost, {}},
        };
        // Rows e and e + 1 stay unwritten, as a gap between the blocks and the fees.
        int row = e + 2;
        for (const auto& fee : fees) {
            Put(row, 0, fee.number);
            Put(row, 1, fee.name);
            Put(row, 3, "元");
            Put(row, 4, fee.rate);
            Put(row, 5, PerUnit(fee.amount));
            ++row;
        }
    }

    // The rate texts of the fee lines keep their form: only an exact "0" would be emptied there.
    void Tidy() {
        const int rows = grid_.Rows();
        for (int row = 0; row < rows; ++row)
            for (int col = 2; col <= 6; ++col) {
                if (col == 4 && row >= rows - kFeeLines) {
                    if (grid_.TextMatrix(row, col) == "0") grid_.SetTextMatrix(row, col, "");
                    continue;
                }
                TidyNumberCell(grid_, row, col, ZeroRule::ExactText);
            }
    }

    frmdywj& window_;
    core::ModPubVar& state_;
    // The main window's bill, only read here; grid_ is the report window's own grid, though both
    // are named VSFlexGrid1.
    const ui::Grid& sheet_;
    ui::Grid& grid_;
};

}  // namespace

void xd41bg1(frmdywj& window) {
    ui::trap(window.App().Ui(), kWriteFailed, ui::MsgIcon::Information, ui::kTitleInformation,
             [&] { Sheet14(window).Build(); });
}

}  // namespace reports

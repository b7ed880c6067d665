// 附08's item sheet: the item line, the item's resources at budget prices and its eight fee lines.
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
constexpr double kRound = 0.50001;
constexpr int kStartRows = 120;
constexpr int kLastCode = 1100;

double Round(double x, int decimals) { return base::RoundHalfUp(x, decimals, kRound); }

const std::vector<ItemSheetColumn> kColumns = {{"代号", 900},  {"工料机名称", 4500}, {"单位", 1000},
                                               {"数量", 1200}, {"单价", 1400},       {"合计（元）", 1500},
                                               {"备注", 1000}};

std::string RateText(double rate) { return ShortNumber(rate) + " %"; }

void Build(frmdywj& window) {
    core::QfroadApp& app = window.App();
    core::ModPubVar& state = app.State();
    ui::Grid& grid = window.VSFlexGrid1;
    // The view is told once, when the sheet is done: each of the layout steps below had the shown
    // report grid lay itself out afresh, over half of a 下一张 on the preview (preview_steps_screen_bench
    // over the generated bill, medians of three: 6.7 ms before, 2.8 ms after).
    const ui::GridBatch batch(grid);
    BeginItemSheet(window, kStartRows, kColumns);
    const int itemRow = FindItemRow(window, window.Combo9.Text());
    const ItemCosts& s = window.ItemCostSums;
    const ItemQuantities& q = window.ItemResourceQuantities;
    if (itemRow > 0) {
        TotalItem(window, itemRow);
        ShadeItemLine(window, 6);
        WriteItemLine(window, itemRow, kRound);
    } else {
        // A text that names no item shows no figures, neither of the item built before.
        window.ItemCostSums.Clear();
        window.ItemResourceQuantities.Clear();
    }
    // The lines follow one another: a resource the catalogue does not define keeps its own line.
    int last = 0;
    int next = 2;
    for (int code = 1; code <= kLastCode; ++code) {
        const double quantity = q(code);
        if (quantity == 0) continue;
        if (next + 9 > grid.Rows()) grid.SetRows(next + 9);
        const double price = state.prices.BudgetPrice(code);
        grid.SetTextMatrix(next, 0, ShortNumber(state.catalogue.ResourceDefined(code)));
        grid.SetTextMatrix(next, 1, state.catalogue.ResourceName(code));
        grid.SetTextMatrix(next, 2, state.catalogue.ResourceUnit(code));
        grid.SetTextMatrix(next, 3, ShortNumber(Round(quantity, 3)));
        grid.SetTextMatrix(next, 4, ShortNumber(price));
        grid.SetTextMatrix(next, 5, ShortNumber(Round(price * quantity, 2)));
        last = next++;
    }
    if (last + 10 > grid.Rows()) grid.SetRows(last + 10);
    const bool itemRates = window.Check11.Value() == ui::CheckBox::Checked;
    const auto itemRate = [&](double part, double base) {
        return itemRates && base != 0 ? RateText(Round(part / base * 100, 3)) : std::string();
    };
    const core::FeeRates& rates = state.rates;
    const struct {
        const char* name;
        double amount;
        std::string rate;
    } fees[] = {
        {"工料机合计", s.ItemDirectCost, {}},
        {"其他直接费", s.ItemOtherDirectCost, itemRate(s.ItemOtherDirectCost, s.ItemNormDirectCost)},
        {"现场经费", s.ItemSiteCost, itemRate(s.ItemSiteCost, s.ItemNormDirectCost)},
        {"间接费", s.ItemIndirectCost, itemRate(s.ItemIndirectCost, s.ItemNormDirectWorksCost)},
        {"施工技术装备费", s.ItemEquipmentCost, RateText(rates.EquipmentRate)},
        {"计划利润", s.ItemPlannedProfit, RateText(rates.PlannedProfitRate)},
        {"综合税金", s.ItemTaxAmount, RateText(rates.CompositeTaxRate)},
        {"建筑安装工程费", s.ItemInstallationCost, {}},
    };
    int row = last + 2;
    for (const auto& fee : fees) {
        grid.SetTextMatrix(row, 1, fee.name);
        grid.SetTextMatrix(row, 2, "元");
        grid.SetTextMatrix(row, 3, fee.rate);
        grid.SetTextMatrix(row, 5, ShortNumber(Round(fee.amount, 2)));
        ++row;
    }
    grid.SetRows(last + 10);
    // The rate texts of the fee lines stay as written.
    const bool formatted = FormattedNumbers(window);
    for (int r = 1; r < grid.Rows(); ++r) {
        if (r <= last + 1) TidyNumberCell(grid, r, 3, ZeroRule::TextOrValue, "##0.000", formatted);
        for (int col = 4; col <= 6; ++col) TidyNumberCell(grid, r, col, ZeroRule::TextOrValue, "##0.00", formatted);
    }
    AlignItemSheet(window);
    CaptionPickedSheet(window, window.Combo9);
}

}  // namespace

void xd28bg81(frmdywj& window) {
    ui::trap(window.App().Ui(), kWriteFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] { Build(window); });
}

}  // namespace reports

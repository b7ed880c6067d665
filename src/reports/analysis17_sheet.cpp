// 附17's item sheet: per unit of the item, its resources, the direct cost, the composite fee as a
// share of the direct cost and the total; column 0 numbers the rows.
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
constexpr const char* kDirectLabel = "直接费（工料机合计）";
constexpr const char* kTimes = "×";  // U+00D7
constexpr int kStartRows = 120;
constexpr int kLastCode = 1100;

double Round(double x, int decimals) { return base::RoundHalfUp(x, decimals); }

const std::vector<ItemSheetColumn> kColumns = {{"代号", 900},  {"工料机名称", 4500}, {"单位", 1000},
                                               {"数量", 1200}, {"单价", 1400},       {"合计（元）", 1500},
                                               {"备注", 1000}};

// The composite fee as a share of the direct cost. Without a direct cost there is no share to
// state: the sheet is completed with 0 %.
std::string FeeShareText(const ItemCosts& s) {
    std::string text = std::string(kDirectLabel) + kTimes;
    if (s.ItemInstallationCost == 0 || s.ItemDirectCost == 0) return text + "0%";
    return text + ShortNumber(Round((s.ItemInstallationCost / s.ItemDirectCost - 1) * 100, 2)) + "%";
}

void Build(frmdywj& window) {
    core::QfroadApp& app = window.App();
    core::ModPubVar& state = app.State();
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    ui::Grid& grid = window.VSFlexGrid1;
    BeginItemSheet(window, kStartRows, kColumns);
    const int itemRow = FindItemRow(window, window.Combo9.Text());
    const ItemCosts& s = window.ItemCostSums;
    double q = 1;
    if (itemRow > 0) {
        TotalItem(window, itemRow);
        state.rowCost.RowFeeCursor = base::ToInt16(sheet.Rows());
        ShadeItemLine(window, 6);
        WriteItemLine(window, itemRow, 0.5);
        q = LenientNumber(sheet.Text(itemRow, core::Quantity));
        if (q == 0) q = 1;
    } else {
        // A text that names no item shows no figures, neither of the item built before.
        window.ItemCostSums.Clear();
        window.ItemResourceQuantities.Clear();
    }
    // The lines follow one another: a resource the catalogue does not define keeps its own line.
    int last = 0;
    int next = 2;
    for (int code = 1; code <= kLastCode; ++code) {
        const double quantity = window.ItemResourceQuantities(code);
        if (quantity == 0) continue;
        if (next + 4 > grid.Rows()) grid.SetRows(next + 4);
        const double price = state.prices.BudgetPrice(code);
        grid.SetTextMatrix(next, 0, ShortNumber(state.catalogue.ResourceDefined(code)));
        grid.SetTextMatrix(next, 1, state.catalogue.ResourceName(code));
        grid.SetTextMatrix(next, 2, state.catalogue.ResourceUnit(code));
        grid.SetTextMatrix(next, 3, ShortNumber(Round(quantity / q, 3)));
        grid.SetTextMatrix(next, 4, ShortNumber(price));
        grid.SetTextMatrix(next, 5, ShortNumber(Round(price * quantity / q, 2)));
        last = next++;
    }
    if (last + 5 > grid.Rows()) grid.SetRows(last + 5);
    // The per-unit amounts need a quantity, which only an item with lines has read.
    const bool amounts = last > 0;
    const auto perUnit = [&](double sum) { return amounts ? ShortNumber(Round(sum / q, 2)) : std::string(); };
    grid.SetTextMatrix(last + 2, 1, kDirectLabel);
    grid.SetTextMatrix(last + 2, 2, "元");
    grid.SetTextMatrix(last + 2, 5, perUnit(s.ItemDirectCost));
    grid.SetTextMatrix(last + 3, 1, "综合费率");
    grid.SetTextMatrix(last + 3, 2, "元");
    grid.SetTextMatrix(last + 3, 5, perUnit(s.ItemInstallationCost - s.ItemDirectCost));
    // The rate text stands in both 数量 and 单价 and shows once over the two, as on the page.
    grid.SetMergeCells(ui::MergeMode::Free);
    grid.SetMergeRow(last + 3, true);
    const std::string share = FeeShareText(s);
    grid.SetTextMatrix(last + 3, 3, share);
    grid.SetTextMatrix(last + 3, 4, share);
    grid.SetTextMatrix(last + 4, 1, "合  计");
    grid.SetTextMatrix(last + 4, 2, "元");
    grid.SetTextMatrix(last + 4, 5, perUnit(s.ItemInstallationCost));
    grid.SetRows(last + 5);
    for (int row = 2; row < grid.Rows(); ++row) grid.SetTextMatrix(row, 0, ShortNumber(row - 1));
    TidyNumberBlock(grid, 1, grid.Rows() - 1, 3, 6, ZeroRule::ExactText);
    for (int col = 0; col < grid.Cols(); ++col) grid.SetColAlignment(col, ui::AlignCenterCenter);
    CaptionPickedSheet(window, window.Combo9);
}

}  // namespace

void xd47bg1(frmdywj& window) {
    ui::trap(window.App().Ui(), kWriteFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] { Build(window); });
}

}  // namespace reports

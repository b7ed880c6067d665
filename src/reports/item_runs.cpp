/*
 * Costs the norm rows under one item of the main sheet and adds up what they give. WalkItemNormRun
 * steps down the rows and leaves each result in the shared rowCost state, which holds only the row
 * costed last, so its callback must take the figures at once. TotalItem does so, summing costs and
 * resource counts into the window's two totals.
 */
#include "reports/item_runs.h"

#include <cstdint>

#include "base/number.h"
#include "calc/heading_factors.h"
#include "calc/row_fee_chain.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/counted_quantities.h"
#include "reports/frmdywj.h"
#include "reports/item_totals.h"
#include "ui/grid.h"

namespace reports {

namespace {

constexpr double kNormCodeFloor = 1000000;

}  // namespace

void ItemCosts::Add(const core::RowCostResults& row) {
    ItemNormDirectCost += row.NormDirectCost;
    ItemDirectCost += row.DirectCost;
    ItemLabourCost += row.LabourCost;
    ItemMaterialCost += row.MaterialCost;
    ItemMachineCost += row.MachineCost;
    ItemOtherDirectCost += row.OtherDirectCost;
    ItemSiteCost += row.SiteCost;
    ItemNormDirectWorksCost += row.NormDirectWorksCost;
    ItemDirectWorksCost += row.DirectWorksCost;
    ItemIndirectCost += row.IndirectCost;
    ItemEquipmentCost += row.EquipmentCost;
    ItemPlannedProfit += row.PlannedProfit;
    ItemTaxAmount += row.TaxAmount;
    ItemInstallationCost += row.InstallationCost;
}

void ItemQuantities::Add(const CountedQuantities& row) {
    // Codes the row did not count are not visited, so their sums stay as they are.
    for (int code : row.Counted()) quantities_(code) += row[code];
}

void WalkItemNormRun(core::QfroadApp& app, int itemRow, CostedRows costed, const std::function<void(int row)>& onCosted) {
    using base::LenientNumber;
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    core::RowCostResults& rc = app.State().rowCost;
    calc::TakeHeadingFactors(app, sheet, itemRow);
    const int last = sheet.Rows() - 1;
    for (int row = itemRow;; ++row) {
        // Set before the norm test, so the cursor also moves over rows that are not costed;
        // Gcjafjs gets no row argument.
        rc.RowFeeCursor = base::ToInt16(row);
        const bool norm = LenientNumber(sheet.Text(row, core::NormNo)) > kNormCodeFloor;
        if (norm && (costed == CostedRows::Norms || LenientNumber(sheet.Text(row, core::ConstructionCost)) != 0)) {
            calc::Gcjafjs(app);
            onCosted(row);
        }
        // Testing for the last row first keeps row + 1 inside the sheet. With the item on row 12
        // and NormNo reading 1000000 or more on 13 and 14 but 0 on 15, rows 12 to 14 are visited.
        if (row >= last || LenientNumber(sheet.Text(row + 1, core::NormNo)) < kNormCodeFloor) break;
    }
}

void TotalItem(frmdywj& window, int itemRow) {
    core::QfroadApp& app = window.App();
    const core::RowCostResults& rc = app.State().rowCost;
    CountedQuantities counted;
    window.ItemCostSums.Clear();
    window.ItemResourceQuantities.Clear();
    WalkItemNormRun(app, itemRow, CostedRows::NormsWithCost, [&](int row) {
        window.ItemCostSums.Add(rc);
        Subgljtj(app, row, counted);
        window.ItemResourceQuantities.Add(counted);
    });
}

}  // namespace reports

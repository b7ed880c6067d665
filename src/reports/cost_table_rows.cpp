#include "reports/cost_table_rows.h"

#include "base/number.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace reports {

using base::LenientNumber;
using base::text::Trim;

double NormCodeOf(const ui::Grid& sheet, int row) { return LenientNumber(sheet.TextMatrix(row, core::NormNo)); }

bool IsUnitPriceOrInsuranceRow(const ui::Grid& sheet, int row) {
    if (Trim(sheet.TextMatrix(row, core::AdjustState)) == "DJ") return true;
    const double state = LenientNumber(sheet.TextMatrix(row, core::AdjustState));
    return state == 8001 || state == 8002;
}

std::string LevelLabel(const ui::Grid& sheet, int row, bool bill) {
    const std::string& l1 = sheet.TextMatrix(row, core::Level1No);
    const std::string& l2 = sheet.TextMatrix(row, core::Level2No);
    const std::string& l3 = sheet.TextMatrix(row, core::Level3No);
    if (bill) return Trim(l1) + Trim(l2) + Trim(l3);
    std::string label;
    if (!l1.empty()) label = "项" + Trim(l1);
    if (!l2.empty()) label = "目" + Trim(l2);
    if (!l3.empty()) label = "节" + Trim(l3);
    return label;
}

std::string CentText(double x, double c) { return base::ShortNumber(base::RoundHalfUp(x, 2, c)); }

void WriteRowCosts(ui::Grid& grid, int row, const core::RowCostResults& rc, double c) {
    const double values[14] = {rc.NormDirectCost,  rc.LabourCost,          rc.MaterialCost, rc.MachineCost,
                               rc.DirectCost,      rc.OtherDirectCost,     rc.SiteCost,     rc.DirectWorksCost,
                               rc.NormDirectWorksCost, rc.IndirectCost,    rc.EquipmentCost, rc.PlannedProfit,
                               rc.TaxAmount,       rc.InstallationCost};
    for (int k = 0; k < 14; ++k) grid.SetTextMatrix(row, 4 + k, CentText(values[k], c));
}

}  // namespace reports

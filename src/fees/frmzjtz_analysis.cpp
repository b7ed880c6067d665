// The unit-price analysis of the total-price adjustment window: the norm rows under one table row
// costed again with its coefficients and the prices and rates in force, their breakdown in the
// BeforeAfterGrid and the adjusted unit price; and its callers 分析, 分析本行单价, 分析全部单价.
#include <cmath>
#include <string_view>

#include "base/number.h"
#include "base/text.h"
#include "calc/row_fee_chain.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "fees/frmzjtz.h"
#include "fees/frmzjtz_numbers.h"
#include "ui/trap.h"

namespace fees {

namespace {

constexpr std::string_view kAnalysisFailed = "在分析分项信息时出错，请再试试。";

// Columns 5 to 18 of a breakdown row: the row-cost results in this order.
double Result(const core::RowCostResults& r, int col) {
    switch (col) {
        case 5: return r.NormDirectCost;
        case 6: return r.LabourCost;
        case 7: return r.MaterialCost;
        case 8: return r.MachineCost;
        case 9: return r.DirectCost;
        case 10: return r.OtherDirectCost;
        case 11: return r.SiteCost;
        case 12: return r.DirectWorksCost;
        case 13: return r.NormDirectWorksCost;
        case 14: return r.IndirectCost;
        case 15: return r.EquipmentCost;
        case 16: return r.PlannedProfit;
        case 17: return r.TaxAmount;
        default: return r.InstallationCost;
    }
}

}  // namespace

bool frmzjtz::Subdjfx() {
    // Cleared before anything can fail, so no caller finds the price of the row analysed before. A
    // row without norm rows or without a quantity also ends at 0, but counts as success.
    AnalysedUnitPrice = 0;
    return ui::trap(app_.Ui(), kAnalysisFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        ui::Grid& grid = VSFlexGrid2;
        const ui::Grid& table = VSFlexGrid1;
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        core::RowCostResults& rc = app_.State().rowCost;
        const int r = AnalysisRow;
        ui::GridBatch batch(grid);
        // Cut back to the header and one blank row, so no lines of an earlier, longer breakdown
        // remain.
        grid.SetRows(2);
        grid.SetCellText({1, 0, 1, grid.Cols() - 1}, "");

        double* factors[] = {&rc.LabourFactor, &rc.MaterialFactor, &rc.MachineFactor};
        for (int f = 0; f < 3; ++f) {
            // The row-cost state is shared, so all three factors are set on each analysis; an
            // empty or 0 cell becomes 1 and does not inherit the previous row's factor.
            const double v = base::LenientNumber(table.Text(r, TableLabour + f));
            *factors[f] = v != 0 ? v : 1;
        }
        const std::string id = base::text::Trim(table.Text(r, TableRowId));
        const auto found = id.empty() ? sheetRowOfId_.end()
                                      : sheetRowOfId_.find(base::ToInt32(base::LenientNumber(id)));
        double sum = 0;
        if (found != sheetRowOfId_.end()) {
            int n = 0;
            // Takes only the unbroken run of norm rows directly below the heading. The first other
            // row ends it, so the norm rows of sub-items are not included.
            for (int s = found->second + 1; s < sheet.Rows() && IsNormRow(sheet, s); ++s) {
                // Gcjafjs gets its row through this cursor and leaves its results in the same
                // shared structure, so they must be copied to the grid before the next row is
                // costed.
                rc.RowFeeCursor = base::ToInt16(s);
                calc::Gcjafjs(app_);
                ++n;
                grid.SetRows(n + 2);
                grid.SetText(n, BreakdownNumber, std::to_string(n));
                grid.SetText(n, BreakdownName, base::text::Trim(sheet.Text(s, core::RowName)));
                grid.SetText(n, BreakdownNormNo, base::text::Trim(sheet.Text(s, core::NormNo)));
                grid.SetText(n, BreakdownUnit, base::text::Trim(sheet.Text(s, core::RowUnit)));
                grid.SetText(n, BreakdownQuantity, base::text::Trim(sheet.Text(s, core::Quantity)));
                for (int c = BreakdownNormDirect; c <= BreakdownInstallation; ++c)
                    grid.SetText(n, c, base::ZeroPointNumber(Cents(Result(rc, c))));
                const double quantity = base::LenientNumber(sheet.Text(s, core::Quantity));
                if (quantity != 0)
                    grid.SetText(n, BreakdownUnitPrice,
                                 base::ZeroPointNumber(std::floor(100 * rc.InstallationCost / quantity + 0.5) / 100));
                // Adds the cost as shown in the grid, already rounded, so the unit price agrees
                // with the visible breakdown.
                sum += base::LenientNumber(grid.Text(n, BreakdownInstallation));
            }
        }
        const double q = base::LenientNumber(table.Text(r, TableQuantity));
        // Divides by the quantity of the table row, not by those of the norm rows: a sum of 1000
        // over a quantity of 3 gives 333.33.
        if (q != 0) AnalysedUnitPrice = std::floor(100 * sum / q + 0.5) / 100;
    });
}

void frmzjtz::WriteAnalysis(int row) {
    ui::Grid& table = VSFlexGrid1;
    const double q = base::LenientNumber(table.Text(row, TableQuantity));
    // Built from the rounded unit price, not from the sum of the norm rows, so that price times
    // quantity holds in the table: 333.33 times 3 gives 999.99, not 1000. Zeros are written as
    // empty cells.
    const double amount = Cents(q * AnalysedUnitPrice);
    table.SetText(row, TableNewPrice, AnalysedUnitPrice == 0 ? std::string() : base::ShortNumber(AnalysedUnitPrice));
    table.SetText(row, TableNewAmount, amount == 0 ? std::string() : base::ShortNumber(amount));
}

void frmzjtz::AnalyseAndWrite(int row) {
    AnalysisRow = row;
    // After a failed analysis the row keeps its previous 现单价 and 现金额.
    if (Subdjfx()) WriteAnalysis(row);
}

void frmzjtz::Command6_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        AnalysisRow = VSFlexGrid1.Row();
        // Shows the price on this tab only; the AdjustmentTable is not changed.
        if (Subdjfx()) Text6(6).SetText(base::ShortNumber(AnalysedUnitPrice));
    });
}

void frmzjtz::Command7_Click() {
    ui::trapSilently(app_.Ui(), [&] { AnalyseAndWrite(VSFlexGrid1.Row()); });
}

void frmzjtz::ztfxdj_Click() { Command7_Click(); }

void frmzjtz::menuqbfx_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        // Failures are handled row by row, so one bad row does not stop the rest. The sums come
        // last, as they need every 现金额 and also put right the "DJ", insurance, chapter and total
        // rows this loop has written to.
        for (int r = 1; r <= ChapterTotalRow(); ++r) AnalyseAndWrite(r);
        Subjsje();
    });
}

}  // namespace fees

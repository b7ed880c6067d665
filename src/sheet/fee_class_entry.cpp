#include "sheet/fee_class_entry.h"

#include <string>

#include "base/number.h"
#include "base/text.h"
#include "calc/row_costing.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace sheet {

namespace {

constexpr int kRateColumnWidth = 800;

std::string RateText(double rate) { return rate == 0 ? std::string() : base::ZeroPointNumber(rate); }

void ClearClassAndRates(ui::Grid& grid, int row) {
    grid.SetText(row, core::FeeClassText, "");
    grid.SetText(row, core::OtherDirectRate, "");
    grid.SetText(row, core::SiteRate, "");
    grid.SetText(row, core::IndirectRate, "");
}

}  // namespace

std::string CleanCellText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text)
        if (ch != '|') out += ch;
    return base::text::Trim(out);
}

bool IsNormRow(core::QfroadApp& app, int row) {
    return core::IsNormRow(app.Main().VSFlexGrid1, row);
}

void EnterFeeClass(core::QfroadApp& app, int row, const std::string& typed) {
    core::ModPubVar& state = app.State();
    ui::Grid& grid = app.Main().VSFlexGrid1;
    grid.SetText(row, core::FeeClassText, typed);
    if (IsNormRow(app, row)) {
        const double v = base::LenientNumber(typed);
        if (v >= 1 && v <= 14) {
            const int k = static_cast<int>(v);
            const std::string& name = state.rates.FeeClassNames(k);
            if (state.display.FeeRateDisplay == 0) {
                grid.SetColWidth(core::OtherDirectRate, kRateColumnWidth);
                grid.SetColWidth(core::SiteRate, kRateColumnWidth);
                grid.SetColWidth(core::IndirectRate, kRateColumnWidth);
                grid.SetColWidth(core::ConstructionCost, 0);
                grid.SetColWidth(core::UnitPrice, 0);
                grid.SetColWidth(core::EstimateAmount, 0);
            }
            if (k <= 12 || !name.empty()) {
                grid.SetText(row, core::FeeClassText, name);
                grid.SetText(row, core::OtherDirectRate, RateText(state.rates.CompositeRates(k, 1)));
                grid.SetText(row, core::SiteRate, RateText(state.rates.CompositeRates(k, 2)));
                grid.SetText(row, core::IndirectRate, RateText(state.rates.CompositeRates(k, 3)));
            } else {
                // A user class that has no name yet is no class: the row keeps none.
                ClearClassAndRates(grid, row);
            }
        } else if (v == 0) {
            // 0 or a word takes the class away but leaves the rates the row was given, so its
            // costs do not change.
            grid.SetText(row, core::FeeClassText, "");
        } else {
            // A number naming no class: the row bears no class, and no rates of an earlier class.
            ClearClassAndRates(grid, row);
        }
    }
    grid.SetText(row, core::FeeClassText, CleanCellText(grid.Text(row, core::FeeClassText)));
    state.identity.ProjectModified = 1;
}

}  // namespace sheet

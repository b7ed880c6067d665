#include "sheet/fee_class_entry.h"

#include <string>
#include <string_view>

#include "base/number.h"
#include "base/number_forms.h"
#include "base/text.h"
#include "calc/row_costing.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/ui_services.h"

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

std::string ClassCaption(const core::ModPubVar& state, double v) {
    if (v < 1 || v > 14) return {};
    return state.rates.FeeClassNames(static_cast<int>(v));
}

// What the after-edit takes as the user's class: a number, a word or nothing (no class), or a
// class's caption as the sheet writes it (a cell left as it was).
bool NamesAClass(const core::ModPubVar& state, const std::string& cleaned, double v) {
    if (v == 0 || base::IsDecimalNumberText(cleaned)) return true;
    const std::string caption = ClassCaption(state, v);
    return !caption.empty() && base::text::Trim(caption) == cleaned;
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

void EnterFeeClass(core::QfroadApp& app, int row, const std::string& typed, const std::string* before) {
    core::ModPubVar& state = app.State();
    ui::Grid& grid = app.Main().VSFlexGrid1;
    grid.SetText(row, core::FeeClassText, typed);
    if (IsNormRow(app, row)) {
        const double v = base::LenientNumber(typed);
        if (!NamesAClass(state, CleanCellText(typed), v)) {
            grid.SetText(row, core::FeeClassText, before != nullptr ? *before : ClassCaption(state, v));
            app.Ui().Problem(kFeeClassRefused);
            return;
        }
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

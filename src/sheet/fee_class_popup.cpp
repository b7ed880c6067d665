/*
 * Writes a chosen fee class into the current row of the sheet. The three click handlers differ
 * only in the class number they pass to SetClassOfCurrentRow, which fills the class text and three
 * rates and marks the project changed.
 */
#include "sheet/fee_class_popup.h"

#include <string>

#include "base/number.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace sheet {

namespace {

constexpr std::string_view kFailed = "在对定额进行右键取费时出错，请再试试。";

void SetClassOfCurrentRow(core::QfroadApp& app, int feeClass) {
    ui::trap(app.Ui(), kFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        core::ModPubVar& state = app.State();
        ui::Grid& sheet = app.Main().VSFlexGrid1;
        const int row = sheet.Row();
        // Set before the norm check, so the current row is recorded even when the row takes no
        // class.
        state.identity.CurrentRow = row;
        // The popup opens from 1000000 on, but the norm 1000000 itself takes no class.
        if (!(base::LenientNumber(sheet.Text(row, core::NormNo)) > core::kSmallestNormCode)) return;
        // Class 0 empties only the text; its rates are still read from the table at index 0. Class
        // 3 takes name 3 and the composite rates (3, 1) to (3, 3).
        sheet.SetText(row, core::FeeClassText, feeClass == 0 ? std::string() : state.rates.FeeClassNames(feeClass));
        sheet.SetText(row, core::OtherDirectRate, base::ZeroPointNumber(state.rates.CompositeRates(feeClass, 1)));
        sheet.SetText(row, core::SiteRate, base::ZeroPointNumber(state.rates.CompositeRates(feeClass, 2)));
        sheet.SetText(row, core::IndirectRate, base::ZeroPointNumber(state.rates.CompositeRates(feeClass, 3)));
        state.identity.ProjectModified = 1;
    });
}

}  // namespace

void fl_Click(core::QfroadApp& app, int index) { SetClassOfCurrentRow(app, index); }
void fl13_Click(core::QfroadApp& app) { SetClassOfCurrentRow(app, 13); }
void fl14_Click(core::QfroadApp& app) { SetClassOfCurrentRow(app, 14); }

}  // namespace sheet

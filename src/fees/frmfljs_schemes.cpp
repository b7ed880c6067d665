// The rate schemes of the fee-rate window: a scheme picked from 费率方案 loads into the grid, the
// grid saved as a new scheme under 费率名称, the picked scheme deleted from the scheme file.
#include <vector>

#include "base/paths.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "fees/fee_columns.h"
#include "fees/frmfljs.h"
#include "fees/rate_model.h"
#include "fees/rate_scheme_file.h"
#include "ui/trap.h"

namespace fees {

namespace {

// Clears the rate cells only; the class labels in column 0 and the header row stay.
void EmptyRates(ui::Grid& grid) {
    ui::GridBatch batch(grid);
    for (int r = 1; r <= kFeeClassCount; ++r)
        for (int c = 1; c <= kFeeColumnCount; ++c) grid.SetText(r, c, "");
}

}  // namespace

// Adds to Combo2 without clearing it, in the order the file gives the names. Command6_Click
// depends on that order, because it deletes by list position.
void frmfljs::ListSchemes() {
    const std::filesystem::path file = RateSchemeFilePath(app_.ProgramFolder());
    if (!std::filesystem::exists(file)) {
        app_.Ui().MsgBox("文件：" + base::NativePath(file) + "  不存在，请重新安装本软件。", ui::Warning,
                         ui::MsgButtons::OK, ui::kTitleProblem);
        return;
    }
    std::vector<std::string> names;
    try {
        ReadRateSchemeNames(file, kListedSchemes, names);
    } catch (...) {
        for (const std::string& name : names) Combo2.AddItem(name);  // the names read before the failure
        throw;
    }
    for (const std::string& name : names) Combo2.AddItem(name);
}

void frmfljs::Combo2_Click() {
    ui::trap(app_.Ui(), kSchemeLoadFailed, [&] {
        // The previous scheme's rates go first, so if the load throws they do not remain under the
        // name just picked.
        EmptyRates(VSFlexGrid1);
        LoadRateScheme(RateSchemeFilePath(app_.ProgramFolder()), Combo2.Text(), VSFlexGrid1, app_.State().split);
        subflbgjs();
    });
}

void frmfljs::Command3_Click() {
    ui::trap(app_.Ui(), kSchemeSaveFailed, [&] {
        const std::string name = Text1.Text();
        if (name.empty()) {
            app_.Ui().MsgBox(kSchemeNameMissing, ui::MsgIcon::Information, ui::MsgButtons::OK, ui::kTitleProblem);
            return;
        }
        // Both sides are trimmed for the comparison, so "A " is refused when "A" is listed; upper
        // and lower case count as different.
        const std::string trimmed = base::text::Trim(name);
        for (int n = 0; n < Combo2.ListCount(); ++n) {
            if (base::text::Trim(Combo2.List(n)) != trimmed) continue;
            app_.Ui().MsgBox(kSchemeNameTaken, ui::MsgIcon::Information, ui::MsgButtons::OK, ui::kTitleProblem);
            Text1.SetFocus();
            return;
        }
        // The file comes before the list: if the write throws, Combo2 does not offer a scheme that
        // was not saved.
        AppendRateScheme(RateSchemeFilePath(app_.ProgramFolder()), RateSchemeBlock(name, VSFlexGrid1));
        Combo2.AddItem(name);
        Text1.SetText({});
    });
}

void frmfljs::Command6_Click() {
    ui::trap(app_.Ui(), kSchemeDeleteFailed, [&] {
        if (base::text::Trim(Combo2.Text()).empty()) return;
        if (Combo2.ListCount() <= 1) {
            app_.Ui().MsgBox(kLastSchemeKept, ui::MsgIcon::Information, ui::MsgButtons::OK, ui::kTitleProblem);
            return;
        }
        if (!app_.Ui().AskYesNo(kSchemeDeleteQuestion, ui::Warning, ui::kTitleProblem)) return;
        const int position = Combo2.ListIndex();
        // One position serves file and list, so both must hold the schemes in the same order. The
        // file is changed first; a failed delete keeps the entry in the list.
        DeleteRateScheme(RateSchemeFilePath(app_.ProgramFolder()), position);
        if (position >= 0) Combo2.RemoveItem(position);
        // The grid may still show the deleted scheme. The rate model is not touched before Commit.
        EmptyRates(VSFlexGrid1);
    });
}

}  // namespace fees

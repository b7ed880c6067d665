// reports/frmdywj_analysis_list.cpp — the tab "分析表": "仅打印选择的单价分析表" puts the ticked items of
// List1 into the picker of the analysis on show (Combo8 for 附07, Combo9 for 附08, 附14 to 附17), so
// that the preview, the print loops and the export go through those sheets only; "全部清除" unticks
// every item.
#include <string>

#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "reports/frmdywj.h"
#include "reports/item_entries.h"
#include "reports/report_grid_handover.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace reports {

namespace {

constexpr const char* kAddFailed = "在将选定的单价分析表添加到列表框时出错，请再试试。";
// Refilling a picker with no item would leave the table without a sheet to print.
constexpr const char* kNothingTicked = "请先在列表中勾选需打印的单价分析表。";

}  // namespace

void frmdywj::Command10_Click() {
    ui::trap(app_.Ui(), kAddFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        ui::ComboBox* picker = nullptr;
        switch (State().report.CurrentReportTable) {
            case 27: picker = &Combo8; break;
            case 28: case 41: case 42: case 43: case 47: picker = &Combo9; break;
            default: break;
        }
        if (picker == nullptr) {
            Label35.SetCaption("");
            return;
        }
        if (List1.SelCount() == 0) {
            app_.Ui().Inform(kNothingTicked);
            return;
        }
        Label35.SetCaption("");
        picker->Clear();
        for (int i = 0; i < List1.ListCount(); ++i)
            if (List1.Selected(i)) picker->AddItem(List1.List(i));
        ShowFirstEntry(*picker);
        const int count = SetSheetCount(*this, picker->ListCount());
        SetSheetCaption(*this, 1, count);
        Label35.SetCaption("完成");
    });
}

void frmdywj::Command15_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        for (int i = 0; i < List1.ListCount(); ++i) List1.SetSelected(i, false);
    });
}

}  // namespace reports

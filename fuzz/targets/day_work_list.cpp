// The day-work list of the norm database (sjwjb/dhsjz/jrgmc.dpp) as the cost window of parts 2 and
// 3 of a bill ("专项暂定金额、计日工") offers it under 参考 on the day-work rows of labour,
// materials and machines, and the picks from it taken into the window's grid.
#include "core/sheet_columns.h"
#include "fees/frmdesbffy.h"
#include "support/fuzz_session.h"
#include "ui/tree_view.h"

QF_FUZZ_TARGET(day_work_list) {
    const base::ProgramFolder folder(qffuzz::ProgramFolder());
    const qffuzz::ReplacedFile file(folder.NormDatabase() / "dhsjz" / "jrgmc.dpp", data);
    qffuzz::Session& session = qffuzz::SessionForInput();
    session.NewProject(core::BillOfQuantities);
    fees::frmdesbffy form(session.app);
    form.Show();
    if (!form.Loaded()) return;
    for (const char* key : {"12_", "13_", "14_"}) {
        ui::TreeNode* node = form.TreeView1.FindNode(key);
        if (node == nullptr) continue;
        form.TreeView1.UserClickNode(node);
        if (!form.List1.Visible()) form.Command6.UserClicked();  // 参考
        for (int index = 0; index < form.List1.ListCount() && index < 4; ++index) form.List1.UserDblClickItem(index);
        form.Command6.UserClicked();  // and the list hidden again
    }
}

// Another project file opened as a project module (项目模块) over a bill or a budget, and its
// items referenced into the sheet by the automatic reference by name.
#include "core/sheet_columns.h"
#include "project/frmdkxmmk.h"
#include "support/fuzz_session.h"

QF_FUZZ_TARGET(project_module) {
    static constexpr const char* kNames[] = {"模块.ggy", "模块.gqf"};
    const qffuzz::Picked picked = qffuzz::PickVariant(data, 4);
    qffuzz::Session& session = qffuzz::SessionForInput();
    session.NewProject(picked.variant & 2 ? core::Budget : core::BillOfQuantities);
    project::frmdkxmmk window(session.app);
    window.LoadForm();
    session.ui.QueueOpenFile(qffuzz::WriteInput(kNames[picked.variant & 1], picked.rest));
    window.Command1_Click();
    window.menujqzdyy_Click();
    window.menumhzdyy_Click();
}

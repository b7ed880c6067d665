// The remembered names beside the norm database (sjwjb/dhsjz/dwmcwj.dpp: the compilers, reviewers
// and compiling units typed before, as an earlier run or another machine left them): the project
// properties window reads them at its load, offers each list on its row, takes a typed name for each
// and 确定 rewrites the file; the window opened again reads what was written.
#include <string>

#include "project/frmgczy.h"
#include "project/remembered_names.h"
#include "core/sheet_columns.h"
#include "support/fuzz_session.h"
#include "ui/grid.h"

namespace {

constexpr int kNameRows[] = {7, 8, 10};  // 编制人, 复核人, 编制单位
constexpr int kValueCol = 1;

void OfferAndType(project::frmgczy& window, const char* typed) {
    ui::Grid& grid = window.VSFlexGrid1;
    for (const int row : kNameRows) {
        if (row >= grid.Rows()) continue;
        grid.UserClickCell(row, kValueCol);
        if (typed != nullptr && grid.UserStartEdit(typed)) grid.UserCommitEdit();
    }
}

}  // namespace

QF_FUZZ_TARGET(remembered_names) {
    const qffuzz::Picked picked = qffuzz::PickVariant(data, 2);
    qffuzz::Session& session = qffuzz::SessionForInput();
    const qffuzz::ReplacedFile replaced(project::RememberedNamesPath(session.app), picked.rest);
    session.NewProject(picked.variant == 0 ? core::Budget : core::BillOfQuantities);
    {
        project::frmgczy window(session.app);
        window.LoadForm();
        if (!window.Loaded()) return;
        OfferAndType(window, " 新 名字 ");
        window.Command1.UserClicked();
    }
    project::frmgczy again(session.app);
    again.LoadForm();
    if (again.Loaded()) OfferAndType(again, nullptr);
}

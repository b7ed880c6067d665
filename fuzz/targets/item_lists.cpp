// The standard item lists of budgets and estimates (the section trees of the project set-up) and the
// bill-of-quantities templates of the item adder, each loaded into its tree as the windows load it.
#include "core/sheet_columns.h"
#include "project/boq_templates.h"
#include "project/standard_item_lists.h"
#include "support/fuzz_session.h"
#include "ui/form.h"
#include "ui/tree_view.h"

QF_FUZZ_TARGET(item_lists) {
    const auto lists = project::StandardItemLists();
    const auto templates = project::BoqTemplates();
    const qffuzz::Picked picked = qffuzz::PickVariant(data, static_cast<int>(lists.size() + templates.size()));
    const base::ProgramFolder folder(qffuzz::ProgramFolder());
    qffuzz::Session& session = qffuzz::SessionForInput();
    session.NewProject(core::Budget);  // the windows that load the lists open over a project
    ui::Form form{"frmxmjm"};
    ui::TreeView tree{form, "TreeView1"};
    if (picked.variant < static_cast<int>(lists.size())) {
        const project::StandardItemList& list = lists[picked.variant];
        const qffuzz::ReplacedFile file(project::StandardItemListPath(folder, list), picked.rest);
        project::LoadSectionTree(folder, list.number, tree, {}, session.ui);
    } else {
        const project::BoqTemplate& tmpl = templates[picked.variant - lists.size()];
        const qffuzz::ReplacedFile file(project::BoqTemplatePath(folder, tmpl), picked.rest);
        project::LoadBoqTree(folder, tmpl, tree, {});
    }
}

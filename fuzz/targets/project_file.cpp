// A project file opened from the open dialog (either extension, over a project of any kind), then
// computed and saved again, as the estimator does with a file from another machine.
#include "calc/project_calculation.h"
#include "core/mod_pub_var.h"
#include "core/project_file_commands.h"
#include "core/sheet_columns.h"
#include "support/fuzz_session.h"

namespace {

constexpr std::int16_t kKinds[] = {core::Budget, core::Estimate, core::BillOfQuantities, core::FeasibilityEstimate,
                                   core::ProjectProposal, core::FreeTableStyle};

}  // namespace

QF_FUZZ_TARGET(project_file) {
    const qffuzz::Picked picked = qffuzz::PickVariant(data, 12);
    const std::int16_t kind = kKinds[picked.variant % 6];
    const char* name = picked.variant < 6 ? "打开.ggy" : "打开.gqf";
    qffuzz::Session session;
    session.NewProject(kind);
    session.ui.QueueOpenFile(qffuzz::WriteInput(name, picked.rest));
    core::Subdkwj(session.app);  // reports its own failures and leaves an empty project
    core::ModPubVar& state = session.app.State();
    if (state.identity.ProjectFilePath.empty()) return;
    qffuzz::Refusable([&] { calc::Gcxmjs(session.app); });
    core::Bcdhk(session.app);
}

// A project file opened from the open dialog (either extension, over a project of any kind), then
// computed and saved again, as the estimator does with a file from another machine. The open and the
// save write the recent-file list and the copy of the opened project (temp.ggy, temp.gqf) into the
// program folder: both are kept, so that every input finds the list and the copies as built.
#include "calc/project_calculation.h"
#include "base/paths.h"
#include "core/mod_pub_var.h"
#include "core/project_file_commands.h"
#include "core/recent_files.h"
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
    const std::filesystem::path input = qffuzz::WriteInput(name, picked.rest);
    const base::ProgramFolder folder(qffuzz::ProgramFolder());
    const std::string opened = base::NativePath(input);
    const qffuzz::KeptFile recent(core::RecentFileListPath(folder));
    const qffuzz::KeptFile budgetCopy(core::ProjectFileCopyPath(folder, core::Budget, opened));
    const qffuzz::KeptFile billCopy(core::ProjectFileCopyPath(folder, core::BillOfQuantities, opened));
    qffuzz::Session& session = qffuzz::SessionForInput();
    session.NewProject(kind);
    session.ui.QueueOpenFile(input);
    core::Subdkwj(session.app);  // reports its own failures and leaves an empty project
    core::ModPubVar& state = session.app.State();
    if (state.identity.ProjectFilePath.empty()) return;
    qffuzz::Refusable([&] { calc::Gcxmjs(session.app); });
    core::Bcdhk(session.app);
}

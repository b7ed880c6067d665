#include "support/report_tables.h"

#include <vector>

#include "base/paths.h"
#include "calc/project_calculation.h"
#include "core/mod_pub_var.h"
#include "core/project_file_commands.h"
#include "core/recent_files.h"
#include "core/sheet_columns.h"
#include "reports/bind_reports.h"
#include "reports/frmdywj.h"
#include "reports/report_table_registry.h"
#include "support/fuzz_session.h"

namespace qffuzz {

void PickReportTables(Bytes project, std::int16_t kind, int pick, int count, ChooserTables tables) {
    const bool budgetFile = kind != core::BillOfQuantities;
    const std::filesystem::path input = WriteInput(budgetFile ? "预算.ggy" : "清单.gqf", project);
    const base::ProgramFolder folder(ProgramFolder());
    const std::string opened = base::NativePath(input);
    const KeptFile recent(core::RecentFileListPath(folder));
    // The open copies the file beside the program under the name of the kind the file says it is,
    // which need not be the kind the target opened it over.
    const KeptFile budgetCopy(core::ProjectFileCopyPath(folder, core::Budget, opened));
    const KeptFile billCopy(core::ProjectFileCopyPath(folder, core::BillOfQuantities, opened));
    Session& session = SessionForInput();
    session.NewProject(kind);
    session.ui.QueueOpenFile(input);
    core::Subdkwj(session.app);  // reports its own failures and leaves an empty project
    if (session.app.State().identity.ProjectFilePath.empty()) return;
    Refusable([&] { calc::Gcxmjs(session.app); });
    reports::ReportTableRegistry registry;
    reports::RegisterReportWindowRoutines(registry);
    reports::frmdywj window(session.app, registry);
    // Computed above: the window's own start-up calculation would only repeat it.
    window.Calculate = [](core::QfroadApp& app) { app.State().totals.ResourcesCollected = 1; };
    window.LoadForm();
    std::vector<int> chosen;
    for (int i = 0; i < window.Combo11.ListCount(); ++i)
        if (tables == ChooserTables::All || window.Combo11.List(i).starts_with("附")) chosen.push_back(i);
    if (chosen.empty()) return;
    for (int n = 0; n < count; ++n)
        window.Combo11.UserSelected(chosen[static_cast<std::size_t>(pick + n) % chosen.size()]);
}

}  // namespace qffuzz

// A bill-of-quantities project file as the report window builds its tables from it: opened from
// the open dialog over a new bill, computed, the report window loaded and one table of its chooser
// picked, then the next one. The first byte picks the table among the chooser's bill tables (附01
// on, the titles that start with 附).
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

QF_FUZZ_TARGET(bill_tables) {
    const qffuzz::Picked picked = qffuzz::PickVariant(data, 64);
    const std::filesystem::path input = qffuzz::WriteInput("清单.gqf", picked.rest);
    const base::ProgramFolder folder(qffuzz::ProgramFolder());
    const qffuzz::KeptFile recent(core::RecentFileListPath(folder));
    const qffuzz::KeptFile billCopy(core::ProjectFileCopyPath(folder, core::BillOfQuantities, base::NativePath(input)));
    qffuzz::Session& session = qffuzz::SessionForInput();
    session.NewProject(core::BillOfQuantities);
    session.ui.QueueOpenFile(input);
    core::Subdkwj(session.app);  // reports its own failures and leaves an empty project
    if (session.app.State().identity.ProjectFilePath.empty()) return;
    qffuzz::Refusable([&] { calc::Gcxmjs(session.app); });
    reports::ReportTableRegistry registry;
    reports::RegisterReportWindowRoutines(registry);
    reports::frmdywj window(session.app, registry);
    // Computed above: the window's own start-up calculation would only repeat it.
    window.Calculate = [](core::QfroadApp& app) { app.State().totals.ResourcesCollected = 1; };
    window.LoadForm();
    std::vector<int> billTables;
    for (int i = 0; i < window.Combo11.ListCount(); ++i)
        if (window.Combo11.List(i).starts_with("附")) billTables.push_back(i);
    if (billTables.empty()) return;
    const std::size_t pick = static_cast<std::size_t>(picked.variant);
    window.Combo11.UserSelected(billTables[pick % billTables.size()]);
    window.Combo11.UserSelected(billTables[(pick + 1) % billTables.size()]);
}

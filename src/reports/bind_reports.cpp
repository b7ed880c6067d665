/*
 * Fills a registry with the routines behind the report tables and ties the window that uses them
 * to a command. The two functions meet only in the registry: one writes entries into it, the other
 * hands it to a new window each time the command runs. Because the handler keeps a reference, it
 * works with the registry as it stands at that moment, not as it was at binding.
 */
#include "reports/bind_reports.h"

#include "core/command_windows.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/qfroad_app.h"
#include "reports/analysis_tables.h"
#include "reports/bill_edits.h"
#include "reports/detail_row_options.h"
#include "reports/frmdjchxsh.h"
#include "reports/frmdywj.h"
#include "reports/item_analyses.h"
#include "reports/machine_tables.h"
#include "reports/matrix_analyses.h"
#include "reports/price_lists.h"
#include "reports/report_table_registry.h"
#include "reports/resource_annexes.h"
#include "reports/summary_table_frame.h"
#include "reports/table08.h"
#include "ui/ui_services.h"

namespace reports {

void RegisterReportWindowRoutines(ReportTableRegistry& registry) {
    // These lambdas capture nothing and get the window as an argument, so one registry serves each
    // newly opened window.
    registry.SetRoutine("xd24bg", [](frmdywj& w) { w.xd24bg(); });
    registry.SetRoutine("xd59bg", [](frmdywj& w) { w.xd59bg(); });
    RegisterSummaryTables(registry);
    RegisterDetailRowOptions(registry);
    RegisterTable08(registry);
    RegisterPriceLists(registry);
    RegisterMachineTables(registry);
    RegisterResourceAnnexes(registry);
    RegisterBillTables(registry);
    registry.SetUnitPriceFactorDialog([](frmdywj& w) { ShowUnitPriceFactors(w); });
    RegisterAnalysisTables(registry);
    RegisterMatrixAnalyses(registry);
    RegisterItemAnalyses(registry);
    registry.SetOptionHandler(ReportOption::Check13, [](frmdywj& w) { w.Check13_Click(); });
    registry.SetOptionHandler(ReportOption::Check18, [](frmdywj& w) { w.Check18_Click(); });
    registry.SetOptionHandler(ReportOption::Check26, [](frmdywj& w) { w.Check26_Click(); });
}

void BindReports(core::QfroadApp& app, const ReportTableRegistry& registry) {
    app.Commands().Bind(core::Command::frmdywj, [&app, &registry] {
        // Every opening starts afresh; the window lives until it has closed.
        frmdywj window(app, registry);
        core::ShowCommandWindow(app, window);
        // Runs once the show call has returned, while the local window still exists; an exception
        // from that call would skip it.
        window.UnloadForm();
    });
}

}  // namespace reports

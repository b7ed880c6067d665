#include "apps/qfroad/program_bindings.h"

#include "calc/project_calculation.h"
#include "core/qfroad_app.h"
#include "fees/fee_windows.h"
#include "norms/bind_norm_catalogue.h"
#include "prices/bind_unit_prices.h"
#include "reports/bind_reports.h"
#include "reports/report_table_registry.h"
#include "sheet/bind_sheet_editing.h"

namespace qfroad {

void BindProgram(core::QfroadApp& app, reports::ReportTableRegistry& reportTables) {
    calc::BindCalculationCommands(app);  // core cannot reach the engine itself
    sheet::BindSheetEditing(app);
    fees::BindFeeRates(app);
    norms::BindNormCatalogue(app);
    // The parts that build tables fill the registry before the report window reads it.
    reports::RegisterReportWindowRoutines(reportTables);
    reports::BindReports(app, reportTables);
    prices::BindUnitPrices(app);
}

}  // namespace qfroad

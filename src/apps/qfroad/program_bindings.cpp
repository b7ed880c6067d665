/*
 * Joins the subsystems' handlers to one application object and fills the shared report and preview
 * tables in a single straight run of calls. Some calls hand a result to later ones: the norm
 * catalogue yields the number slots for combination and adjustment, and the unit prices yield what
 * the material prices need. The report registry passes through the routines, the exporters and the
 * renderers before the report window is bound to it.
 */
#include "apps/qfroad/program_bindings.h"

#include "calc/project_calculation.h"
#include "core/qfroad_app.h"
#include "export/raw_data_sheet.h"
#include "export/table_exporters.h"
#include "fees/fee_windows.h"
#include "fees/frmqtfy.h"
#include "fees/frmzdyjss.h"
#include "fees/frmzjtz.h"
#include "norms/bind_norm_catalogue.h"
#include "norms/frmbcde.h"
#include "norms/frmdechh.h"
#include "norms/frmdetz.h"
#include "norms/frmdezh.h"
#include "norms/frmphbzc.h"
#include "preview/analysis_annex_renderers.h"
#include "preview/annex_renderers.h"
#include "preview/budget_table_renderers.h"
#include "preview/item_annex_renderers.h"
#include "prices/bind_material_prices.h"
#include "prices/bind_unit_prices.h"
#include "project/bind_options.h"
#include "project/frmcdjsxx.h"
#include "project/frmgczy.h"
#include "project/frmjsq.h"
#include "project/frmxmtj.h"
#include "reports/bind_reports.h"
#include "sheet/bind_sheet_editing.h"

namespace qfroad {

void BindProgram(core::QfroadApp& app, ProgramTables& tables) {
    calc::BindCalculationCommands(app);  // core cannot reach the engine itself
    sheet::BindSheetEditing(app);
    fees::BindFeeRates(app);
    fees::BindOtherCostWindow(app);
    fees::BindCustomFeeBases(app);
    fees::BindTotalPriceAdjustment(app);
    // The same slots object goes to the combination and the adjustment, so the catalogue has to be
    // bound before both.
    norms::NormNumberSlots& numberSlots = norms::BindNormCatalogue(app);
    norms::BindNormCombination(app, numberSlots);
    norms::BindNormAdjustment(app, numberSlots);
    norms::BindNormSubstitution(app);
    norms::BindMachineComposition(app);
    norms::BindSupplementaryEditor(app);
    project::BindProjectSetup(app);
    project::BindItemAdder(app);
    project::BindOptionWindows(app);
    project::BindCalculator(app);
    project::BindDataInformation(app);
    // The parts that build tables fill the registry before the report window reads it; the preview
    // above the report window is reached through the registry's opener.
    reports::RegisterReportWindowRoutines(tables.reportTables);
    exports::RegisterTableExporters(tables.reportTables);
    exports::BindRawDataExport(app);
    // The registry receives the opener's address, so the tables object has to stay in place while
    // a preview can still be opened.
    tables.reportTables.SetPreviewOpener(&tables.previewOpener);
    preview::RegisterBudgetTableRenderers(tables.sheetRenderers, tables.reportTables);
    preview::RegisterAnnexRenderers(tables.sheetRenderers, tables.reportTables);
    preview::RegisterAnalysisAnnexRenderers(tables.sheetRenderers, tables.reportTables);
    preview::RegisterItemAnnexRenderers(tables.sheetRenderers, tables.reportTables);
    reports::BindReports(app, tables.reportTables);
    // The inner call runs first because its result is an argument of the outer one.
    prices::BindMaterialPrices(app, prices::BindUnitPrices(app));
}

}  // namespace qfroad

// calc/project_calculation.h — Gcxmjs, the whole-project calculation: the resources in use and the
// missing-price question, then the passes over the project sheet in their fixed order, the checks
// of empty rows and large coefficients, the status texts and the statistics text on the side panel.
// Every caller runs it the same way and reads the outcome from the sheet and the shared state:
// ResourcesCollected is 1 afterwards only for a calculation that ran through.
#pragma once

#include <string>

namespace core {
class QfroadApp;
}

namespace calc {

struct CalculationRun;
class SheetRowFacts;

// The passes in the order the calculation runs them.
enum class CalculationPass : int {
    ResetResultColumns,
    ZeroProjectTotals,
    CostRows,
    SumProjectTotals,
    RollUpLevel1Early,
    PriceUnitPriceFormulas,
    ApplyUnitPriceHeadings,
    RollUpLevels,
    FinishFreeTable,
    PriceFeeRows,
    PriceManagementFeeOnPartsTotal,
    RollUpPartTotals,
    ReserveFees,
    BillSummaryRows,
    FinishAmountDisplay,
    Statistics,
    Count
};

// The pass's name as the failure message shows it ("分项汇总" ...).
const char* PassLabel(CalculationPass pass);

// The lists of the checks 五 (empty user rows) and 六 (coefficients of 10 or more), gathered row by
// row during the statistics sweep.
struct SheetChecks {
    std::string emptyRowList;
    std::string emptyRowPreview;  // the first five entries and "  ......" when there are more
    int emptyRows = 0;
    std::string largeFactorList;
};

// Row by row from 1: the entries of checks 五 and 六.
SheetChecks GatherSheetChecks(core::QfroadApp& app);
// The same with the rows' RowIds, norm numbers and level cells from the run's table
// (calc/row_facts.h).
SheetChecks GatherSheetChecks(core::QfroadApp& app, const SheetRowFacts& facts);

// The whole calculation of the open project. Failures are shown here and end the run; what the
// passes wrote stays, and ResourcesCollected is 0 afterwards, so no caller takes a half-computed
// sheet for a finished one.
void Gcxmjs(core::QfroadApp& app);
// The same, leaving the working sums of the run (chapters, costing sums) in run.
void Gcxmjs(core::QfroadApp& app, CalculationRun& run);

// menu 工程计算 (F5), its toolbar button, task-pane item and the popup's 工程计算.
void gcjs_Click(core::QfroadApp& app);

// Binds the engine's commands in the app's command table: 工程计算 (menu, toolbar, task pane and
// popup) and 刷新计算式. The program calls it once after building the app (core cannot call calc).
void BindCalculationCommands(core::QfroadApp& app);

}  // namespace calc

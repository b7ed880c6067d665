// calc/row_costing.h — the first steps of the whole-project calculation: the reset of the result
// columns with the pricing of unit-price rows, the zeroing of the project totals, the costing of
// every norm row through the row fee chain (with its heading's coefficients, the totals [01]..[12],
// check 一 and the chapter sums), the two installation totals, the early level-1 roll-up and the
// price formulas of unit-price rows. Each step is one sweep of the project sheet; the running sums
// of one calculation live in CalculationRun, which the later passes (statistics) read.
#pragma once

#include <string>
#include <vector>

#include "calc/fee_formulas.h"

namespace core {
class ModPubVar;
class QfroadApp;
}  // namespace core

namespace ui {
class LongWork;
}

namespace calc {

class Evaluator;
class SheetAmounts;
class SheetRowFacts;
class SheetSnapshot;

// The calculation writes its amounts as base::ZeroPointNumber (0.25, -0.25).

// The evaluator of the main window's sheet formulas: its result texts go to EvalResultText.
Evaluator SheetEvaluator(core::ModPubVar& state);

// The sums of one level-1 heading (slot 0: the norm rows above every level-1 heading).
struct ChapterSums {
    std::string title;  // trimmed Level1No, two blanks, trimmed RowName
    double direct = 0;        // 直接费
    double fees = 0;          // other direct, site, indirect, equipment, profit, tax
    double installation = 0;  // 建筑安装工程费
};

// Working state of one calculation, read by the statistics after the costing.
struct CalculationRun {
    // Slots 0..30 at the start; a sheet with more level-1 headings gets more slots.
    std::vector<ChapterSums> chapters;
    int chapterSlot = 0;
    double baseLabourSum = 0, baseMaterialSum = 0, baseMachineSum = 0;
    double labourSum = 0, materialSum = 0, machineSum = 0;
    int checkEntry = 1;  // next entry number of check 一
    // The bill totals of the bill-of-quantities summary rows, slots 0..30.
    std::vector<double> billTotals;
    // Fee and unit-price formulas that gave no amount, named in one message at the end.
    std::vector<RejectedFormula> rejectedFormulas;
    // The window kept painted while the rows are costed; null when nobody looks.
    ui::LongWork* work = nullptr;

    // Slots 0..30 emptied, as at the start of the costing.
    void ClearTables();
};

// ConstructionCost, UnitPrice and EstimateAmount emptied; unit-price rows priced from their fees;
// leftover norm columns of rows that are no norm rows cleared; coefficients kept only on the
// heading rows of a bill of quantities.
void ResetResultColumns(core::QfroadApp& app);
// The same, reading each row's facts into `facts` (made Unread for the sheet) once the row is
// reset, the head row too, which the reset leaves alone; with `before` (made RowByRow), each row
// is taken into it before the reset writes it: whole a row that is no norm row (the reset may
// empty its norm cells), a norm row's RunColumns.
void ResetResultColumns(core::QfroadApp& app, SheetRowFacts& facts, SheetSnapshot* before = nullptr);
// Every project total but TotalPartOne, the costing sums and CalcLog emptied; row factors 1.
void ZeroProjectTotals(core::ModPubVar& state, CalculationRun& run);
// Every norm row through Gcjafjs with RowFeeCursor on it, from row 1; RowFeeCursor stands one past
// the last row afterwards.
void CostRows(core::QfroadApp& app, CalculationRun& run);
// The same with the rows' norm numbers and level cells from the run's table (calc/row_facts.h);
// with `amounts` (made Unread for the sheet) each row's amounts are read into it once the row is
// costed, the head row too.
void CostRows(core::QfroadApp& app, CalculationRun& run, const SheetRowFacts& facts, SheetAmounts* amounts = nullptr);
// [06] (and its copy NormInstallationCopy) and [07] from the other totals.
void SumProjectTotals(core::QfroadApp& app);
// Every level-1 heading that is no unit-price row := the sum of the norm rows, unit-price rows and
// insurance rows of its span (estimate amounts too, outside bills of quantities).
void RollUpLevel1(core::QfroadApp& app);
// The same with the rows' facts and amounts from the run's tables (calc/row_facts.h,
// calc/sheet_amounts.h), writing its amounts through the amount table.
void RollUpLevel1(core::QfroadApp& app, const SheetRowFacts& facts, SheetAmounts& amounts);
// Unit-price rows with a price formula: the formula's value over Quantity into NormLibrary. Formulas
// that give no price are noted in `rejected`.
void PriceUnitPriceFormulas(core::QfroadApp& app, Evaluator& evaluator, std::vector<RejectedFormula>& rejected);
void PriceUnitPriceFormulas(core::QfroadApp& app, Evaluator& evaluator, std::vector<RejectedFormula>& rejected,
                            const SheetRowFacts& facts);

}  // namespace calc

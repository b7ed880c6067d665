// calc/fee_rows.h — PriceFeeRows, the pass of budgets, estimates, feasibility estimates and project
// proposals that prices what lies below the costed rows, in one sweep of the sheet from row 1:
//
//   norm and unit-price rows     -> TotalPartOne [08] (ConstructionCost) and PartOneAmountTotal
//                                   (EstimateAmount: part 1 without its three fee items)
//   RowId 2, 3, 4                -> 施工技术装备费 [10], 计划利润 [11], 税金 [12] (a proposal: RowId 2
//                                   综合利税费 = [12] alone)
//   at RowId 2                   -> sheet row 1 (第一部分) from the sums as they stand there
//   AdjustState 8 (fee record)   -> method 1 rate × [06] (a proposal: [07], its RowIds 10..13 [06]),
//                                   on the management-fee row its scale; 2 the amount; 6 the formula
//   AdjustState 9 (item list)    -> the total after the field "合计"
//   the priced rows of parts 2, 3 and user rows (RowId <= 25, a proposal <= 20, or >= 40)
//                                -> SelectedAmountTotal, the base of the management fee on parts 1
//                                   to 3 and of the reserve fees
//
// Amounts are written in the general number form; a record of another method writes nothing.
#pragma once

namespace core {
class QfroadApp;
}

namespace calc {

class Evaluator;
class SheetAmounts;
class SheetRowFacts;
struct CalculationRun;

// Formulas that give no amount are noted in run.rejectedFormulas.
void PriceFeeRows(core::QfroadApp& app, Evaluator& evaluator, CalculationRun& run);
// The same with the rows' RowIds, norm numbers and adjustment states from the run's table
// (calc/row_facts.h), and the amounts of the norm and unit-price rows from the amount table as the
// roll-ups left it (calc/sheet_amounts.h): the pass writes only rows it has passed or stands on,
// after reading them, so the amounts it reads are those it started with.
void PriceFeeRows(core::QfroadApp& app, Evaluator& evaluator, CalculationRun& run, const SheetRowFacts& facts,
                  const SheetAmounts& amounts);

}  // namespace calc

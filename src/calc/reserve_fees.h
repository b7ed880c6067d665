// calc/reserve_fees.h — the last amounts of budgets, estimates, feasibility estimates and project
// proposals: the two reserve fees, 预留费用, the document's total and what follows it. They run after
// the part totals, since both reserves depend on 第一、二、三部分 费用合计.
//
//   RowId (proposal)       row                        amount
//   28 (23)  工程造价增涨预留费   method 1 "1,i,n": [08] × ((1 + i/100)^(n−1) − 1), n below 1 taken as 1
//   29 (24)  预备费              method 1 "1,rate,1": (费用合计 − the three rows 6, 5, 4 places above;
//                               a proposal 7, 6, 5) × rate / 100; "1,rate,3": part 1 without its
//                               three fee items × rate / 100
//            either              method 6: the formula again, now seeing this run's 费用合计
//   27 (22)  预留费用            预备费 + 工程造价增涨预留费
//   30 (26)  总金额              费用合计 + 预留费用 (a proposal also 新增加费用 (不作预备费基数))
//   32       公路基本造价        总金额 − 其中：回收金额 (budgets and estimates)
//   31 (27)  平均每公路公里造价  总金额 / RouteLength, empty for a length of 0
//
// Rows other than those found by RowId are reached by their distance from them; the reserved rows
// stand together because the sheet refuses rows among them.
#pragma once

namespace core {
class QfroadApp;
}

namespace calc {

class Evaluator;
class SheetRowFacts;
struct CalculationRun;

// The two reserve rows; SelectedAmountTotal becomes the amount of 费用合计 on the way. Formulas that
// give no amount are noted in run.rejectedFormulas (a formula that now gives one is taken off).
void ReserveFeePass(core::QfroadApp& app, Evaluator& evaluator, CalculationRun& run);
// The same with the rows' RowIds and adjustment states from the run's table (calc/row_facts.h).
void ReserveFeePass(core::QfroadApp& app, Evaluator& evaluator, CalculationRun& run, const SheetRowFacts& facts);
// 预留费用, the total and the rows below it.
void FinalSumPass(core::QfroadApp& app);
// The same with the rows' RowIds from the run's table (calc/row_facts.h).
void FinalSumPass(core::QfroadApp& app, const SheetRowFacts& facts);

}  // namespace calc

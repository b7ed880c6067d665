// calc/bill_summary.h — the summary rows at the foot of a bill of quantities. The current layout
// (last row 投标价, RowId 16):
//
//   RowId  row                                   amount
//   31-37  第100章 ... 第700章                   chapter roll-ups
//   8      第100章至700章清单合计                 sum of the chapter rows above it   T8
//   9      已包含在清单合计中的专项暂定金额小计   its fee record                     T9
//   10     清单合计减去专项暂定金额               T8 - T9 (T8 + T9 when not in the bill)
//   11     计日工合计                             T12 + T13 + T14
//   12-14  计日工劳务 / 材料 / 机械               their fee records
//   15     不可预见费（暂定金额）                 by the contingency option of its AdjustState
//   16     投标价                                 T8 + T11 + T15 (+ T9 when not in the bill)
//
// The 1999 layout (last row RowId 12): 10 the sum of the chapters, 11 a percentage of it (the
// percent in its Quantity), 12 both together.
#pragma once

namespace core {
class QfroadApp;
}

namespace calc {

class Evaluator;
struct CalculationRun;

// BillListTotal and BidPrice := 0 in every kind; then, by the layout the last row shows, the bill
// total with TotalPartOne, the fee rows priced by formula or item list into run.billTotals, the
// provisional sums, day work, contingency and bid price; or the three rows of the 1999 layout.
void BillSummaryRows(core::QfroadApp& app, Evaluator& evaluator, CalculationRun& run);

}  // namespace calc

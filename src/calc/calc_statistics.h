// calc/calc_statistics.h — the statistics text CalcLog written at the end of every calculation:
// after section 一 of the costing, section 二 (the amount of every level-1 item, and for a bill of
// quantities its check lines), section 三 (the cost lines of the project from 定额直接费 to
// 建筑安装工程费 and three ratios) and section 四 (direct cost, installation cost and fee rate of
// each level-1 item). Each line keeps its own rounding: 0.5 for section 三, 0.50001 for the bill
// check lines, 0.5000001 for the fee rates of section 四, whole yuan cut off in section 四.
#pragma once

namespace core {
class QfroadApp;
}

namespace calc {

struct CalculationRun;
class SheetRowFacts;

// The widths of the rate and amount columns, status panel 2 "统计信息", and sections 二 to 四
// appended to CalcLog from the sheet as the display step left it and the sums of `run`.
void WriteCalculationStatistics(core::QfroadApp& app, const CalculationRun& run);
// The same with the rows' level cells, norm numbers and adjustment states from the run's table
// (calc/row_facts.h).
void WriteCalculationStatistics(core::QfroadApp& app, const CalculationRun& run, const SheetRowFacts& facts);

}  // namespace calc

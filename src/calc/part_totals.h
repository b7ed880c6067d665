// calc/part_totals.h — RollUpPartTotals: the headings of part 2 (设备及工具、器具购置费) and part 3
// (工程建设其他费用), their sub-headings, and 第一、二、三部分 费用合计, summed from the fee rows below
// them. A trigger row is found by its RowId; the rows it adds and the row it writes are reached by
// their distance from it, which holds because the sheet refuses rows among the reserved ones.
//
//   budget / estimate                  feasibility estimate               project proposal
//    5 第二部分 = 6 + 9 + 10            5 第二部分 = 6 + 7 + 8              3 第二部分 = 4
//    6 设备购置 = 7 + 8                  9 第三部分 = 10 + 13 + 19..25       5 第三部分 = 6 + 7 + 8 + 14..20
//   11 第三部分 = 12 + 13 + 19..25      10 土地… = 11 + 12                   8 建设单位管理费 = 9..13
//   13 建设单位管理费 = 14..18          13 建设单位管理费 = 14..18          21 费用合计 = [08] + 3 + 5
//   26 费用合计 = [08] + 5 + 11         26 费用合计 = [08] + 5 + 9
//
// A sub-heading is summed before the heading that contains it, and 费用合计 after both parts.
#pragma once

namespace core {
class QfroadApp;
}

namespace calc {

class SheetRowFacts;

// An offset past either end of the sheet (reserved rows missing) is a failure of the calculation.
void RollUpPartTotals(core::QfroadApp& app);
// The same with the rows' RowIds from the run's table (calc/row_facts.h).
void RollUpPartTotals(core::QfroadApp& app, const SheetRowFacts& facts);

}  // namespace calc

// sheet/bill_item_entry.h — what typing an item number into a level column of an empty row of a bill
// of quantities does: a 节 number in Level2No, or a 小节 mark in Level3No under the nearest item
// above, is looked up in the bill-of-quantities template (sjwjb/dhsjz/gnbfb3.dpp) and gives the row
// its name and unit; the two insurance sub-items are marked 8001 and 8002 on the way. The step of the
// sheet's after-edit handler for those columns.
#pragma once

namespace core {
class QfroadApp;
}

namespace sheet {

// The item-number step of cell entry on row `row` of a bill of quantities whose name is empty; `col`
// is Level2No or Level3No. A missing template or a number without a match changes nothing.
void EnterBillItemNumber(core::QfroadApp& app, int row, int col);

}  // namespace sheet

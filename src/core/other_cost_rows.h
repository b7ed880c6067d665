// core/other_cost_rows.h — which sheet rows carry an other-cost setting that the other-cost tool
// window edits: the reserved fee rows of parts 2 and 3 by project kind, and the provisional-sum and
// day-work rows of a bill of quantities. The toolbar key 费用, the sheet's double-click and the
// window itself ask this one test.
#pragma once

#include <cstdint>

namespace ui {
class Grid;
}

namespace core {

// Whether sheet row `row` is a fee row whose setting the tool window edits:
//   kinds 1, 2  RowId 7 to 31 but not 13, numbered in Level1No or Level2No (31 needs no number)
//   kind 5      RowId 6 to 29 but not 9, 10 or 13, numbered (29 needs no number)
//   kind 6      RowId 4 to 25 but not 5, 8, 21 or 22
//   kind 3      RowId 9, 12, 13 or 14, not in a free table
// The bill's insurance rows (AdjustState 8001 or 8002, RowId 15) go to their own dialog; callers
// ask for them first.
bool IsSettableFeeRow(const ui::Grid& sheet, int row, std::int16_t projectKind, std::int16_t sheetStyle);

}  // namespace core

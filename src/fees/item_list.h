// fees/item_list.h — the item grid of the 按单价 tab of both cost windows: the item amounts (the tool
// window rounds to 4 decimals, the tree window's subbg1js does not), the moves of an item, and the
// insertion of a day-work name or a provisional sum from the reference list. No Qt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ui {
class Grid;
}

namespace fees {

enum class CostWindow;

// The tool window's amount of quantity × price: Int(q × p × 10000 + 0.5000001) / 10000 as a number
// text, empty when that is 0.
std::string ToolItemAmount(double quantity, double price);
// The tool window's after-edit of an item cell in a column after 2 (not for the provisional sums of
// bill row 9): quantity and price rewritten as numbers (empty when 0), column 5 their amount.
void ToolItemAfterEdit(ui::Grid& grid, int row);
// subbg1js: column 5 of row r := quantity × price unrounded when not 0 (0 leaves it); a "0" in
// column 5 of the next row is emptied.
void TreeItemAmount(ui::Grid& grid, int row);

// The moves: the texts of columns 1 to the last exchanged with the row above (below); nothing on
// item row 1 (the last row). The current row stays.
void MoveItemUp(ui::Grid& grid, int row);
void MoveItemDown(ui::Grid& grid, int row);

// Whether a line of the day-work names file belongs to the list of bill row `rowId` (12 labour
// 1..199, 13 materials 201..299, 14 machines 301 and up).
bool DayWorkLineFor(std::string_view line, double rowId);

// The provisional-sum entries of a bill's sheet, in order: chapter|item number|name|amount, the
// chapter the last non-empty column 0 at or above the row; norm rows and reserved rows (RowId up
// to 16) are skipped.
std::vector<std::string> ProvisionalSumEntries(const ui::Grid& sheet);

// Typed item text without "," and "，", which the record cannot hold.
std::string WithoutCommas(std::string_view text);

// The insertion of a reference entry into the first item row whose name is empty (none: nothing):
// bill row 9 takes a provisional-sum entry (chapter|item|name|amount, commas removed); rows 12 to 14
// a day-work line (code, name, unit): the name, on row 13 the unit, on row 14 in the tool window the
// code. Returns the row written, 0 when none.
int InsertReference(ui::Grid& grid, CostWindow window, double rowId, std::string_view entry);

}  // namespace fees

// reports/item_entries.h — the analysis items of the per-item unit-price analyses (附07, 附08, 附14
// to 附17): the entry text that names an item in the pickers Combo8 and Combo9 and in the list
// List1, the scan that lists a table's items, the search of an entry's item row, and the sheet an
// entry stands for. No Qt.
//
//   entry  Level1No & Level2No & Level3No (untrimmed) "    " RowName "    /" RowId
//          "207-1    M5浆砌片石边沟    /65"        the RowId makes it name one row
//   item   a numbered row (any of the three level numbers not empty) whose next row is a norm
//          row (NormNo reads 1000000 or more); the sheet's head row 0 is never one
#pragma once

#include <string>
#include <vector>

namespace ui {
class ComboBox;
class Grid;
}  // namespace ui

namespace reports {

class frmdywj;

// The entry text of a sheet row.
std::string AnalysisItemEntry(const ui::Grid& sheet, int row);

// Whether a table's scan passes over unit-price rows ("DJ" in AdjustState): 附07 and 附08 list
// them like any item, 附14, 附15 and 附17 do not.
enum class UnitPriceItems : int { Listed, Skipped };

// The entries of the sheet's items in sheet order.
std::vector<std::string> ScanAnalysisItems(const ui::Grid& sheet, UnitPriceItems unitPriceItems);
// The picker emptied and filled with those entries.
void FillItemPicker(ui::ComboBox& picker, const ui::Grid& sheet, UnitPriceItems unitPriceItems);

// The first sheet row from row 1 whose entry is the text exactly, 0 when none is.
int FindItemRow(frmdywj& window, const std::string& entry);

// The sheet of the picker's text: its position among the entries from 1, 1 when it is none.
int PickedSheet(const ui::ComboBox& picker);

// The picker's text set to its first entry ("" when empty), running its handler also when the
// text is that entry already, so that the grid shows that entry when the call returns.
void ShowFirstEntry(ui::ComboBox& picker);

}  // namespace reports

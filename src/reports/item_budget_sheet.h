// reports/item_budget_sheet.h — 附03 分项工程预算表（分项）: every norm row of the project with the
// labour, material and machine lines of its record and its fee chain down to the unit price, two
// norms a sheet side by side. The picker Combo3 ("分项") lists the norm rows; setting its text, by
// the user or from code (the preview steps to sheet n by entry 2n − 2), rebuilds the grid for the
// sheet of that entry. No Qt.
//
//  row  0     1..3 (merged)           4   5   6          7   8   9
//   0   序    工   程   项   目       [ norm 1      ]    [ norm 2      ]   each head value written
//   1   ⋮     工   程   细   目                                          three times, so it merges;
//   2   ⋮     定   额   单   位       NormUnitSize+RowUnit                a free group holds one
//   3   ⋮     工   程   数   量       Quantity / NormUnitSize             blank (group 1) or two
//   4   号    定   额   表   号       预1-1-5+预1-1-6×2[抽]
//   5         工 料 机 名 称 单位 单价(元)  定 额 数 量 金额(元)   定 额 数 量 金额(元)
//   6 ..      the lines by ResourceCode ascending, numbered 1 … L (999 the base price last but the
//             codes above it)
//   R-10..R-1 直接费 … 单价, the fee chain of each norm in its own group; R 40, 74 or L + 16
//
// Steps of every sheet: bg23sz (head), bg23sj once per norm, Bg23hb (join), Bg23px (order, fees).
#pragma once

#include <string>

namespace ui {
class Grid;
}

namespace reports {

class frmdywj;
class ReportTableRegistry;

// The picker text of a norm row: NormNo untrimmed, " ", RowName trimmed, "  /", RowId untrimmed.
std::string ItemBudgetEntry(const ui::Grid& sheet, int row);

// The entry builder: the picker, sheet 1, the title, the sheet count and both captions.
void xd23bg(frmdywj& window);
// The item-sheet builder: the sheet of the entry the picker shows, CurrentSheet and its caption.
void Sub23bg(frmdywj& window);
// The head step: the cleared grid in its shape, labels and free-group fillers.
void bg23sz(frmdywj& window);
// The norm step for the norm whose RowId is window.ColumnNormRowId: the first free group, its
// lines, its head cells; leaves the factors in force for it.
void bg23sj(frmdywj& window);
// Joins the lines of one resource code into the first line of that code.
void Bg23hb(frmdywj& window);
// Orders and numbers the lines, writes the fee block of each norm and the final text form.
void Bg23px(frmdywj& window);

// The builder and the picker's handler into the registry.
void RegisterItemBudgetSheet(ReportTableRegistry& registry);

}  // namespace reports

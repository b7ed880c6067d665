// sheet/fill_down.h — 向下等差填充 of the sheet's context menu: the current cell's text continued
// into the cells below it, one step further on each row.
//
//   number mode (the text ends in a digit):  101-3 -> 101-4, 101-5 ...;  007 -> 8, 9 ...;
//                                            1.5 -> 1.6 ... 1.9, 1.10 (the digits after the point)
//   character mode (any other last char):    A -> B, C ...;  甲 -> the next code page 936 codes
//
// Level numbers go only into rows without a level number, a norm or a reserved RowId; the other
// columns (RowName, RowUnit, Quantity) only into empty cells. The first row that does not qualify
// ends the fill. Only the text is written, with the row's level look; nothing is looked up.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {
class QfroadApp;
}

namespace sheet {

// The text of step k (1 for the first row filled; 0 checks that s can be continued at all) after
// the text s (trimmed, not empty); nullopt
// when the step has no text: a number beyond 32767, or a code that is no printable character of
// code page 936 (a control code, "|" — the project file's field separator — or no character).
std::optional<std::string> FillDownText(std::string_view s, int k);

// The menu command on the grid's current cell. Shows "在向下等差填充时出错，请再试试。" for an empty
// cell, for a text that cannot be continued and for a step without a text; the cells filled before
// stay.
void menuxxdctc_Click(core::QfroadApp& app);

void BindFillDown(core::QfroadApp& app);

}  // namespace sheet

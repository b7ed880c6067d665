// fees/bracket_grid.h — the bracket grid of the management fee's own table (累进数), as both cost
// windows set it up, fill it and read it: 13 rows and 5 columns, one fixed row and column.
//
//   序号 | 小值(万元) | <BracketName>        | 大值(万元) | 费率(%)
//    1   |   0        | ≤<BracketName><      |   500      |  1.67
//   ...     (rows 1 to 12)
//
// The head of column 2 holds the table's name while editing; the saves read it there. The presets
// are the standard tables of the six names (rows A to D). No Qt.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class QfroadApp;
struct OtherCostSettings;
}  // namespace core
namespace ui {
class Grid;
}

namespace fees {

struct BracketGridRows;
enum class CostWindow;

inline constexpr int kBracketGridRows = 13;  // the head and rows 1 to 12
inline constexpr std::string_view kDefaultBracketName = "定额建筑安装工程费";
// The names in the order both windows offer them; the tool window's editable list of row 1,
// column 2 is these joined after a leading bar, so that any other name may be typed.
extern const char* const kBracketNames[6];
inline constexpr std::string_view kBracketNameList =
    "|定额建安费国内|定额建安费国际|建筑安装工程费|第一二三部分合计|交公路发[2005]230号|四川交函[2005]180号";

// The preset rows of a name (lower, upper, rate as the grid shows them); none for another name.
std::vector<std::array<const char*, 3>> PresetBracketRows(std::string_view name);

// The set-up of both windows' load: an empty BracketName becomes the default first; heads, widths
// 450, 1000, 2000, 1000, 700 twips, alignments, minimum row height 280, the running numbers.
void SetUpBracketGrid(ui::Grid& grid, core::OtherCostSettings& table);

// A saved table shown: rows 1 to 12 from slots 1 to 12, bounds as plain numbers and the rate as
// "##0.00" when not 0 (cells of zero slots keep their text), column 2 "≤" name "<".
void ShowBracketTable(ui::Grid& grid, const core::OtherCostSettings& table);

// A name chosen (the tool window's after-edit, the tree window's Combo2_Click): a non-empty name
// goes into the head and the row marks; columns 1, 3 and 4 are emptied and, on the management-fee
// row, the preset rows of the head's name written.
void ChooseBracketName(ui::Grid& grid, std::string_view name, bool managementFeeRow);

// The tool window's after-edit: a name in row 1, column 2 other than the one remembered when the
// edit began goes into the head and the row marks; an edit of column 2 (even unchanged) empties
// columns 1, 3 and 4 and writes the presets of the head's name on the management-fee row.
void ToolBracketAfterEdit(ui::Grid& grid, std::string_view remembered, int editedCol, bool managementFeeRow);

// Whether a cell may be edited at a change of the current cell: in the tool window only while
// 自定义 is chosen, then all but column 2 below row 1; in the tree window columns 1, 3 and 4.
bool BracketCellEditable(CostWindow window, bool userBrackets, int row, int col);

// What the saves read from the grid.
void ReadBracketGrid(const ui::Grid& grid, BracketGridRows& rows);

}  // namespace fees

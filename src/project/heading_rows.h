// project/heading_rows.h — what the pickers and the standard items dialog write into a heading row
// they have inserted: the look of its level, the unit-price cells of the two priced headings, and
// its node in the tree form; and the pickers' batch that inserts the chosen headings row by row.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace core {
class QfroadApp;
struct DisplayOptions;
}
namespace ui {
class Grid;
}

namespace project {

// The two headings of Part One that become unit-price rows in budgets and estimates.
inline constexpr std::string_view kPreHandoverMaintenance = "公路交工前养护费";
inline constexpr std::string_view kLandscaping = "绿化工程";

// The two insurance items of chapter 100 and the AdjustState marks they get (the number with the
// leading blank of the number-to-text form).
inline constexpr std::string_view kAllRiskInsurance = "按合同条款规定，提供建筑工程一切险";
inline constexpr std::string_view kThirdPartyInsurance = "按合同条款规定，提供第三方责任险";
// " 8001", " 8002" or "" for the trimmed name.
std::string InsuranceMark(std::string_view name);

// The pickers' messages when the current row takes no row below it, and when emptying the chosen
// list fails (information icon, title "信息提示").
inline constexpr std::string_view kNoRowBelow = "本行下不能添加项目，请选定其他行后再试试。";
inline constexpr std::string_view kClearChosenFailed = "在删除选定的项目时出错，请再试试。";

// Level1No to Level3No: 项 or 章, 目 or 节, 节 or 小节.
enum class HeadingLevel { Item, SubItem, Section };

// How the deepest level is recognised: by its Level3No reading a number other than 0, or by the
// cell being non-empty (bill sub-items read 0: "-a").
enum class SectionTest { ByNumber, ByText };

// Every cell of the row takes the text colour of its level and RowName the level's alignment:
// level 1 when Level1No is not empty, level 2 when Level2No reads a number other than 0, level 3 by
// the test; a later level wins; a row without a level keeps its looks.
void ApplyHeadingLook(ui::Grid& sheet, int row, const core::DisplayOptions& display, SectionTest test);

// Makes row a unit-price row "数×单" of the quantity and price with no fees on the price.
void WriteUnitPriceRow(ui::Grid& sheet, int row, double quantity, double price);

// The node of an inserted row in the tree form: the next sibling of the selected node (the last
// child of the root when none is selected), keyed by the row's RowId and "_", with the pictures of
// its level; it becomes the selected node.
void AddHeadingNode(core::QfroadApp& app, int row, HeadingLevel level, std::string text);

// The pickers' insertion of count chosen headings below the sheet's current row, one inserted row
// each: fill(index, row) writes entry index into the new row, which then becomes the current row.
// The tree form's batch mark is on meanwhile (when the tree form shows) and off at the end; the
// project counts as changed from the first inserted row on, so that a failure part-way still asks to
// save. keepEndRow: a free table keeps one empty row at its end, so a row is added there first.
// A first row that cannot be inserted tells the user kNoRowBelow and gives false with nothing
// inserted; a later one ends the batch.
bool InsertHeadingRows(core::QfroadApp& app, int count, bool keepEndRow,
                       const std::function<void(int index, int row)>& fill);

}  // namespace project

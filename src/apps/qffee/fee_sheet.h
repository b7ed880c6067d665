// apps/qffee/fee_sheet.h — the fee sheet: the grid of the main window that holds the bill of one
// contract section with its contract quantities and payment periods. Its columns, row kinds, looks
// by kind, numbering, and the building of a new sheet. No Qt.
//
//   row 0 | 序号 | 章号 | 节号 | 小节号 | 项目节名称 | 单位 | 单价 |  合同价   |  第1期   | … |   合计    |
//   row 1 |      |      |      |        |            |      |      | 数量 金额 | 数量 金额 | … | 数量 金额 |
//   col     0      1      2      3        4            5      6      7    8      9    10        C-2  C-1
//
// Cols = 2 × periods + 11. Rows 2 to Rows-2 are items, the last row is the grand total row.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "ui/types.h"

namespace ui {
class Grid;
}

namespace qffee {

class FeeApp;
struct FeeModuleState;

enum FeeColumn : int {
    SerialColumn = 0,
    ChapterNoColumn = 1,
    SectionNoColumn = 2,
    SubSectionNoColumn = 3,
    ItemNameColumn = 4,
    ItemUnitColumn = 5,
    UnitPriceColumn = 6,
    ContractQuantityColumn = 7,
    ContractAmountColumn = 8,
    FirstPeriodColumn = 9,  // quantity of period 1; its amount follows
};

inline constexpr int kHeadingRows = 2;
inline constexpr int kNewSheetPeriods = 15;
inline constexpr int kNewSheetCols = 2 * kNewSheetPeriods + 11;  // 41
inline constexpr int kNewSheetRows = 10;
// The most columns a fee file line holds: 44 periods.
inline constexpr int kMaxFileColumns = 100;
inline constexpr std::string_view kGrandTotalName = "第100章至700章清单合计";
inline constexpr std::string_view kCaptionPrefix = "青枫公路费用  ";
inline constexpr std::string_view kNewFileCaption = "[新文件]";

enum class FeeRowKind { Heading, Chapter, Section, SubSection, Detail, GrandTotal };

// The kind of an item row from its number cells: the first of 章号, 节号, 小节号 that is not blank
// after trimming decides. Rows 0 and 1 are headings; the last row is the grand total row whatever
// it holds.
FeeRowKind KindOfRow(const ui::Grid& sheet, int row);
// The kind the number cells alone give (the last row counted like any item row): what the
// recomputation formats a row by.
FeeRowKind KindByNumbers(const ui::Grid& sheet, int row);
// Whether an item row counts in the grand totals: one of its number cells is not blank.
bool IsNumberedRow(const ui::Grid& sheet, int row);

// A kind's text colour and name alignment as the module's settings hold them (LevelColors,
// LevelAlignments); fails, as std::stoul does, on a colour that is no number.
struct LevelLooks {
    ui::Colour colour;
    ui::Alignment alignment;
};
LevelLooks LevelLooksOf(const FeeModuleState& state, int level);

// The text colour and name alignment of a kind (chapter, section, sub-section or detail) on
// columns 1 to Cols-1 and the name cell of the row.
void ApplyLevelLooks(ui::Grid& sheet, const FeeModuleState& state, int row, int level);

// Column 0 of rows 2 to the last := the row number less one.
void RenumberFeeSheet(ui::Grid& sheet);
// The same from firstRow (2 or more) down, for a caller that knows the rows above stand numbered.
void RenumberFeeSheetFrom(ui::Grid& sheet, int firstRow);
// Whether a row's stored texts (ui::Grid::RowTexts) hold the number RenumberFeeSheet gives it.
bool HoldsItsRowNumber(std::span<const std::string> texts, int row);

// The default title of period n: "第n期".
std::string DefaultPeriodTitle(int period);

// The two head rows of the period columns and the totals: period n's title (from titleOf) over its
// 数量 and 金额, then 合计 over the last two columns.
void WritePeriodHeads(ui::Grid& sheet, const std::function<std::string(int)>& titleOf);

// The window caption for a file path ("" for a new sheet).
std::string FeeCaption(std::string_view path);

// A new sheet in place of the old one, with the state that travels with it reset. The file path is
// left alone: New clears it, Open reads into the new sheet under its chosen path.
void subxjwj(FeeApp& app);

// The grid settings that hold for the whole life of the window.
void DesignFeeSheet(ui::Grid& sheet);

}  // namespace qffee

// reports/summary_table_frame.h — the frame the summary cost tables 01 to 06, 附11, 01-1 and 02-1
// share: their frame values as one table (title by kind and options, grid size, final-row floor,
// body rows a sheet, failure text), and the steps every builder takes in the same order. No Qt.
//
//   1 title      ReportTitle (Text7) and Label2, the caption centred over SSTab1
//   2 clear      every text and format of the ReportGrid
//   3 size/head  rows, cols, fixed rows and cols, font 9, row 0 height, minimum height 300, wrap
//   4 body       the builder's own rows                       (the builder)
//   5 rows       index of the last body row + 1, at least the floor
//   6 numbers    NumberCellPass over the builder's number columns
//   7 sheets     Int((Rows - FixedRows - 1) / n) + 1
//   8 captions   "第 1页  共 3页" and "共 3 页"
//
// A builder runs its steps inside RunSummaryTable: a failure shows the table's own message (title
// "问题提示") and leaves the rows written so far, while SheetCount and both captions keep the values
// of the table shown before, since they are only set in the last steps.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class ModPubVar;
}
namespace ui {
class Grid;
}

namespace reports {

class frmdywj;
class ReportTableRegistry;

// The frame values of one summary table builder.
struct SummaryTableFrame {
    std::string_view builder;  // "xd01bg"
    std::int16_t code = 0;     // ReportTableCode
    std::string_view kinds;    // the kinds the chooser offers it for, as digits
    int cols = 0;
    int fixedRows = 1;
    int fixedCols = 0;
    int rowsFloor = 2;        // floor of the final row count (0: the builder's own rule)
    int bodyRowsASheet = 0;   // 0: the whole table is one sheet
    std::string_view failure;  // the message of its error trap
};

// The nine rows, in the order of the codes 1 to 6, 31, 35, 36.
const std::vector<SummaryTableFrame>& SummaryTableFrames();
// The row of a builder's name; a name that is none of the nine is a Failure.
const SummaryTableFrame& SummaryFrameOf(std::string_view builder);

// The title of a summary table by project kind and the window's options (Check9 预算表格名称改决算
// for 01, 01-1 and 02-1); empty for a kind the table is not offered for.
std::string SummaryTableTitle(std::string_view builder, std::int16_t kind, bool finalAccounts);

// The sheet count of Rows grid rows: Int((Rows - FixedRows - 1) / n) + 1, at least 1; 1 for a
// table that is one sheet.
int SummarySheetCount(const SummaryTableFrame& frame, int rows);

// The values the calculation priced with and that the summary tables print, under the names the
// tables use: the rate of the management-fee tier last applied (%), the 费用合计 amount the
// contingency was priced on, and the sum of the norm and unit-price rows' amounts of part one.
// With them the totals the tables explain their rates on: [06] (the copy the calculation keeps
// while it sums the items), [07], [08], and the base the user's bracket table was priced on, as
// the bracket table's name chooses it (定额建安费国内/国际: [06]; 建筑安装工程费 or
// 交公路发[2005]230号: [08]; 第一二三部分合计 or 四川交函[2005]180号: TotalPartsOneToThree; any other
// name prices nothing, and the table shows [08]).
struct SummaryEngineValues {
    double TieredFeeRate = 0;
    double TotalPartsOneToThree = 0;
    double TotalDirectAndIndirect = 0;
    double TotalNormInstallation = 0;
    double TotalInstallation = 0;
    double TotalPartOne = 0;
    double UserBracketBase = 0;
};
SummaryEngineValues ReadSummaryEngineValues(const core::ModPubVar& state);

// One number column of a NumberCellPass: its mask, or exempt from masking. An indicator column
// holds "a/b" texts: one of the form "/b" reads as b in the zero test, so that the indicator of a
// quantity "/3.2" stays (it would read 0 and be emptied otherwise).
struct NumberColumn {
    int col = 0;
    std::string_view mask;  // empty: exempt, the leading-zero rule only
    bool indicator = false;
};

// The last number pass: for every row first..last and every column in the given order, the
// leading zero of a value between 0 and 1 (unformatted, or an exempt column) or the column's mask
// (formatted), then a cell that reads 0 is emptied.
void NumberCellPass(ui::Grid& grid, int firstRow, int lastRow, const std::vector<NumberColumn>& columns,
                    bool formatted);
// What the pass leaves of one cell's text; nullopt when the text stays as it is.
std::optional<std::string> NumberPassText(std::string_view text, const NumberColumn& column, bool formatted);
// The pass on a text that ShortNumber wrote for value and that reads back as value (an amount to
// the cent below 10^12, see CentAmount): the same result without reading the text again.
void NumberPassCentText(std::string& text, double value, const NumberColumn& column, bool formatted);
// Steps 1 and 2 of the pass on one cell; step 3 is the caller's.
void FormatNumberCell(ui::Grid& grid, int row, int col, std::string_view mask, bool formatted);
// A fraction as the tables write it, "0.386" or "0.0025", which step 1 leaves as it is: "0.", at most
// three zeros, then at most 15 significant digits, the last not 0.
bool IsWrittenFraction(std::string_view text);

// The frame's steps 1 to 3: the title (ReportTitle and its centred caption; a caption of its own
// when not empty), the cleared grid with its size, font 9, row 0 height (600 with one head row,
// 300 with two), minimum row height 300 and word wrap.
void BeginSummaryTable(frmdywj& window, const SummaryTableFrame& frame, std::string_view title, int rows,
                       std::string_view caption = {});
// The frame's steps 7 and 8.
void FinishSummaryTable(frmdywj& window, const SummaryTableFrame& frame);
// Runs a builder's body under the table's error trap; false when it failed.
bool RunSummaryTable(frmdywj& window, const SummaryTableFrame& frame, const std::function<void()>& body);
// The same with a message that goes on after the table's text: suffix() is asked at the failure
// (03: the row last handed to the row costing; 02: the row being totalled).
bool RunSummaryTable(frmdywj& window, const SummaryTableFrame& frame, const std::function<std::string()>& suffix,
                     const std::function<void()>& body);

// The texts tables 05 and 06 share: a cell read as a number and written plain; a total brought to
// two decimals (constant 0.50001) and written plain; the first grid row from 1 whose column 1 is
// empty (0 when none); the last non-empty level number of a sheet row, untrimmed; their last pass
// (leading zeros in every cell, a cell of exactly "0" emptied).
std::string SheetNumberText(const std::string& cell);
std::string TwoDecimalText(double total);
int NextFreeSummaryRow(const ui::Grid& grid);
std::string LastLevelNumber(const ui::Grid& sheet, int row);
void LeadingZeroPassOfOtherCostTables(ui::Grid& grid);

// The builders of this part.
void xd01bg(frmdywj& window);
void xd02bg(frmdywj& window);  // summary_table02.cpp
void xd03bg(frmdywj& window);  // summary_table03.cpp
void xd31bg(frmdywj& window);  // annex11_table.cpp
void xd04bg(frmdywj& window);
void xd05bg(frmdywj& window);
void xd06bg(frmdywj& window);
// 01-1 and 02-1 with their linked sections: reports/linked_sections.h.

// Puts the builders above into the registry under their names.
void RegisterSummaryTables(ReportTableRegistry& registry);

}  // namespace reports

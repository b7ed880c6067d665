// reports/cost_table_rows.h — what tables 03, 附11 and the current-item table read of a project-sheet
// row alike: the row tests, the level label of column 0, the dashed norm number, and the row costing
// of one norm row written into the fourteen cost columns of table 03. No Qt.
#pragma once

#include <string>

namespace core {
class QfroadApp;
struct RowCostResults;
}  // namespace core
namespace ui {
class Grid;
}

namespace reports {

// The sheet's norm number read as a number.
double NormCodeOf(const ui::Grid& sheet, int row);
// Tables 03 and 附11 take a norm row above 1000000, the current item at 1000000 and above.
inline constexpr double kNormCodeFloor = 1000000;
// "DJ" (trimmed) in AdjustState, or AdjustState reading 8001 or 8002.
bool IsUnitPriceOrInsuranceRow(const ui::Grid& sheet, int row);
// Trim(Level1No) & Trim(Level2No) & Trim(Level3No) (a bill of quantities), or "项", "目", "节" and the
// trimmed number of the deepest level whose cell is not the empty text; empty for any other row.
std::string LevelLabel(const ui::Grid& sheet, int row, bool bill);
// floor(x * 100 + c) / 100 as plain number text.
std::string CentText(double x, double c);
// CentText's text with the value it reads back as. Below 10^12 that is the rounded amount itself:
// a whole number of cents divided by 100 is the double nearest to its decimal, which ShortNumber
// writes exactly; a larger amount (or one that is no number) is read from its text.
struct CentAmount {
    std::string text;
    double value = 0;
    bool exact = false;  // text is ShortNumber(value)
};
CentAmount CentAmountOf(double x, double c);
// The fourteen results of the row costing, in the order of table 03's columns 4 to 17.
constexpr int kRowCostCount = 14;
void RowCostValues(const core::RowCostResults& rc, double (&values)[kRowCostCount]);
// The fourteen results of the row costing in table 03's columns 4 to 17, each to the cent with c.
void WriteRowCosts(ui::Grid& grid, int row, const core::RowCostResults& rc, double c);

}  // namespace reports

// apps/qffee/fee_calc.h — the numbers of the fee sheet that derive from its prices and quantities:
// each quantity's amount, the two total cells of every row over the payment periods and the grand
// total row, written back as text in the amount format the file properties choose. No roll-up by
// level: only the grand total row sums other rows, and only the numbered ones. No Qt.
#pragma once

#include <string>
#include <string_view>

namespace ui {
class Grid;
}

namespace qffee {

class FeeApp;

inline constexpr std::string_view kEditCellFailed = "在编辑单元格数据时出错，请再试试。";
inline constexpr std::string_view kSummingFailed = "在进行表格数据的汇总时出错，请再试试。";

// An amount as the sheet writes it for the AmountDecimals code: "##0" (0), "##0.0" (10), "##0.00"
// (100, and any code the program never stores), "##0.000" (1000), "##0.0000" (10000), the general
// number form (8, "任意位"); a zero amount is empty text.
std::string AmountFormat(double amount, double amountDecimals);
// The total quantity cell: "0.000#", empty for 0.
std::string TotalQuantityText(double quantity);
// The AmountDecimals code of the property "金额位数" ("0位" … "4位", "任意位"; anything else 100).
double AmountDecimalsOf(std::string_view property);

// After an edit of the current cell: the amount the edited quantity feeds, in a numbered row its
// two totals and the two grand totals it reaches, the row's looks by its kind, and the sheet
// marked changed. A failure shows its message; what was rewritten stays.
void subbjbgsj(FeeApp& app);
// The refresh (F5, "刷新表格"): every amount, every row's totals and the grand total row from the
// shown amounts. A failure ends it silently.
void RefreshFeeSheet(FeeApp& app);
// The recomputation after the file properties changed: every item row's period amounts and totals,
// the total amount summed unrounded; then the grand totals of the period and total amount columns.
void sunbghjjs(FeeApp& app);

}  // namespace qffee

// sheet/provisional_sums.h — the provisional sums of a bill of quantities: the mark of a bill row
// (a ticked check box in its column 2) and the item list of the marked rows that the subtotal row
// (RowId 9) is priced by:
//
//   3,<chapter>,<item no>,<name>,,<amount>, ... ,合计,, <total>     five fields per marked row
//
// No controls besides the project sheet.
#pragma once

#include <string>

namespace core {
class QfroadApp;
}

namespace sheet {

// The calculation finds the list's total among the first 190 fields, which hold this many rows.
inline constexpr int kMaxProvisionalItems = 37;

// 专项暂定金额 of the sheet's pop-up: marks or unmarks the current row.
void yjzxzdje_Click(core::QfroadApp& app);
// 添加专项暂定金额: the marked rows' item list and total into the subtotal row.
void cdtjzxzdj_Click(core::QfroadApp& app);

// One marked row's name as the list holds it: trimmed, every "," and "，" dropped, trimmed again.
std::string ProvisionalItemName(const std::string& rowName);

void BindProvisionalSums(core::QfroadApp& app);

}  // namespace sheet

// fees/rate_model.h — the project's rate model as the fee windows read and write it: the rate of a
// fee class in a fee column (RateTable entry (class − 1) × 18 + column), its three composite rates
// (CompositeRates entries 16, 32 and 48 + class), the number text of a rate, the class labels of the
// rate grid, the composite sums of a rate grid, and the composite rates written into the project
// sheet. Plain C++, no windows: every window of the fee rates goes through these.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core {
struct FeeRates;
}
namespace ui {
class Grid;
}

namespace fees {

// The RateTable entry of fee class 1..14 in fee column 1..18; a Failure outside.
int RateEntry(int feeClass, int column);
double& RateOf(core::FeeRates& rates, int feeClass, int column);
double RateOf(const core::FeeRates& rates, int feeClass, int column);

// The composite rates of fee class 0..15: 1 其他直接费, 2 现场经费, 3 间接费 (a Failure outside).
double& CompositeRateOf(core::FeeRates& rates, int feeClass, int which);
double CompositeRateOf(const core::FeeRates& rates, int feeClass, int which);
// The fee column whose sum is composite rate 1, 2 or 3 (8, 15, 18).
int CompositeColumn(int which);

// A rate as the rate grids and the sheet's rate columns show it: the plain form (0.5, -0.56,
// 15 significant digits) and an empty text for 0.
std::string RateText(double v);
// A cell of a rate grid as a rate: an empty cell or a word reads as 0.
double CellRate(const ui::Grid& grid, int row, int col);

// The label of a fee class in column 0 of a rate grid: for classes 1 to 12 the number, "." and the
// name after the number of its FeeClassNames entry (10.技术复杂大桥); for 13 and 14 the whole entry.
std::string ClassLabel(const core::FeeRates& rates, int feeClass);

// The composite columns 8, 15 and 18 of every rate row (1 to the grid's last row) summed from their
// parts; a sum of exactly 0 empties its cell. No rounding.
void SumCompositeColumns(ui::Grid& grid);

// The fee class a sheet row's FeeClassText stands for: the value of its first three characters
// ("13] 桥" is 13, a heading's empty text 0).
double SheetRowClassValue(std::string_view feeClassText);

// Columns 12 to 14 of every sheet row whose fee class is not 0 rewritten from CompositeRates, in one
// batch of the grid. Rows whose class lies outside 0..15 are left alone; their row numbers come back.
std::vector<int> WriteSheetRates(ui::Grid& sheet, const core::FeeRates& rates);

}  // namespace fees

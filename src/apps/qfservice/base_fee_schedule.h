// apps/qfservice/base_fee_schedule.h — the base-fee schedules of the design and supervision
// calculators: the points copied from a table grid into two arrays of 31 reals, and the search that
// interpolates a fee basis between them. No Qt.
#pragma once

#include <array>
#include <optional>

namespace ui {
class Grid;
}

namespace qfservice {

// BasisPoints and BaseFeePoints: entry i of the grid's row i (1 to the last row), columns 1 and 2;
// entry 0 and the entries beyond the table stay 0.
using SchedulePoints = std::array<double, 31>;

// Both arrays filled again from the grid's cells, each read as a lenient number. A grid of more than
// 30 points is a Failure.
void FillSchedulePoints(const ui::Grid& table, SchedulePoints& basis, SchedulePoints& fees);

// The base fee of x: the intervals i = 1 to 29 tried in order; the first with P(i) <= x <= P(i + 1)
// and P(i + 1) != P(i) interpolates linearly; when x is not above the first point the fee is
// proportional to it (x * V(1) / P(1)). nullopt when no interval gave a fee. `tried` is the number
// of the interval last tried (left as it was when none was). A division by zero or an overflow is
// a Failure.
std::optional<double> InterpolateBaseFee(const SchedulePoints& basis, const SchedulePoints& fees, double x, int& tried);

}  // namespace qfservice

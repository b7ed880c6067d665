/*
 * Copies a fee schedule from a grid into two parallel arrays and finds the fee for a basis between
 * their points. The array index equals the grid row, so the search starts at 1.
 */
#include "apps/qfservice/base_fee_schedule.h"

#include <cmath>
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "ui/grid.h"

namespace qfservice {

namespace {

// Interval 29 reads point 30, the last index of a 31-entry array.
constexpr int kLastInterval = 29;

double Checked(double fee, int interval) {
    if (!std::isfinite(fee)) throw base::Failure("base fee overflows in interval " + std::to_string(interval));
    return fee;
}

}  // namespace

void FillSchedulePoints(const ui::Grid& table, SchedulePoints& basis, SchedulePoints& fees) {
    basis.fill(0);
    fees.fill(0);
    for (int row = 1; row < table.Rows(); ++row) {
        basis.at(static_cast<std::size_t>(row)) = base::LenientNumber(table.TextMatrix(row, 1));
        fees.at(static_cast<std::size_t>(row)) = base::LenientNumber(table.TextMatrix(row, 2));
    }
}

std::optional<double> InterpolateBaseFee(const SchedulePoints& basis, const SchedulePoints& fees, double x, int& tried) {
    for (int i = 1; i <= kLastInterval; ++i) {
        tried = i;
        const double lower = basis[static_cast<std::size_t>(i)];
        const double upper = basis[static_cast<std::size_t>(i) + 1];
        // With points 200 and 500 and fees 9 and 21, a basis of 350 gives 9 + 12 * 150 / 300 = 15.
        // Equal bounds are passed over because they would divide by zero.
        if (lower <= x && x <= upper && upper != lower) {
            const double low = fees[static_cast<std::size_t>(i)];
            const double high = fees[static_cast<std::size_t>(i) + 1];
            return Checked(low + (high - low) * (x - lower) / (upper - lower), i);
        }
        // The test does not depend on i, so it can only succeed on the first pass.
        if (x <= basis[1]) {
            if (basis[1] == 0) throw base::Failure("division by zero: the first point of the schedule is 0");
            return Checked(x * fees[1] / basis[1], i);
        }
    }
    return std::nullopt;
}

}  // namespace qfservice

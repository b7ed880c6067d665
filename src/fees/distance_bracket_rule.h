// fees/distance_bracket_rule.h — the rates of the fee columns 主副食运费 and 工地转移 from a haul
// distance: the bracket of distance points the distance lies in, the rates of its lower and upper
// point read from the column's standard rate table, and one of three formulas, rounded to 3
// decimals. Shared by every window that turns a distance into rates.
//
//    d ≤ P1             v = d × L / P1
//    Pk < d ≤ Pk+1      v = (U − L) / (Pk+1 − Pk) × (d − Pk) + L
//    d > Pn             v = (d − Pn) × increment / step + L
//    then               v = RoundHalfUp(v × factor, 3, 0.5)
#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "fees/fee_columns.h"

namespace core {
struct SplitBuffers;
}

namespace fees {

class DistanceBracketRule {
public:
    explicit DistanceBracketRule(const DistanceTable& table) : table_(table) {}

    // The points (0-based into the table's points) below and above d: both the first point at or
    // below it, both the last beyond it; a distance equal to a point belongs to the bracket ending
    // there.
    struct Bracket {
        int lower = 0;
        int upper = 0;
    };
    Bracket BracketOf(double d) const;

    // Rates of fee classes 1..14 (index 0 unused; 13 and 14 always 0) for d, read from the table
    // file, each multiplied by factor before it is rounded. nullopt when the file ends before the
    // upper point's line. The file is read from its start and reading stops at the line that gives
    // the upper rates. A file that cannot be opened is a Failure.
    using Rates = std::array<double, kFeeClassCount + 1>;
    std::optional<Rates> RatesFor(double d, const std::filesystem::path& file, core::SplitBuffers& split,
                                  double factor = 1) const;

    const DistanceTable& Table() const { return table_; }

private:
    const DistanceTable& table_;
};

// The composite food haul distance of the four hauls in km, unrounded:
// 0.06 × grain + 0.09 × fuel + 0.15 × vegetables + 0.70 × water.
double CompositeHaulDistance(double grain, double fuel, double vegetables, double water);

}  // namespace fees

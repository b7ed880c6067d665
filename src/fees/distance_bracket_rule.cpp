/*
 * Turns a distance into one rate per fee class: it finds the bracket, reads the table lines of its
 * two ends in a single pass, then interpolates, extrapolates or scales down. The rule holds only a
 * reference to its distance table, which must outlive it.
 */
#include "fees/distance_bracket_rule.h"

#include "base/number.h"
#include "fees/standard_rate_table.h"

namespace fees {

// Needs at least one point, in rising order. With the points 1, 3, 5, … a distance of 4 gives {1,
// 2}, 3 gives {0, 1}, and 0.5 gives {0, 0}.
DistanceBracketRule::Bracket DistanceBracketRule::BracketOf(double d) const {
    const auto& points = table_.points;
    const int last = static_cast<int>(points.size()) - 1;
    if (d <= points[0]) return {0, 0};
    for (int k = 0; k < last; ++k)
        if (points[k] < d && d <= points[k + 1]) return {k, k + 1};
    return {last, last};
}

std::optional<DistanceBracketRule::Rates> DistanceBracketRule::RatesFor(double d, const std::filesystem::path& file,
                                                                        core::SplitBuffers& split, double factor) const {
    const Bracket bracket = BracketOf(d);
    // Point k stands on the line of option k + 1 (counting points from 1).
    const OptionNumber lowerOption = bracket.lower + 2;
    const OptionNumber upperOption = bracket.upper + 2;
    std::array<double, 13> lower{};
    std::array<double, 13> upper{};
    bool upperFound = false;
    StandardRateTable table(file, split);
    // The lower line is tested before the break because both ends may share one line. Otherwise it
    // has to come earlier in the file than the upper one.
    while (auto line = table.Next()) {
        if (line->Is(lowerOption)) lower = line->rates;
        if (line->Is(upperOption)) {
            upper = line->rates;
            upperFound = true;
            break;
        }
    }
    if (!upperFound) return std::nullopt;

    const auto& points = table_.points;
    const double pLower = points[bracket.lower];
    const double pUpper = points[bracket.upper];
    // Equal ends occur both before the first point and past the last; this tells them apart.
    const bool beyond = bracket.lower == bracket.upper && d > pLower;
    Rates rates{};
    for (int c = 1; c <= kFeeClassCount; ++c) {
        // The arrays end at class 12, so the test also keeps classes 13 and 14 from indexing past
        // them.
        const double l = c <= kStandardClassCount ? lower[c] : 0;
        const double u = c <= kStandardClassCount ? upper[c] : 0;
        const double increment = c <= kStandardClassCount ? table_.increments[c] : 0;
        double v;
        if (bracket.lower != bracket.upper) {
            v = (u - l) / (pUpper - pLower) * (d - pLower) + l;
        } else if (beyond) {
            // For food transport at 60, class 1: (60 - 50) × 0.6 / 10 + L = L + 0.6.
            v = (d - pLower) * increment / table_.step + l;
        } else {
            v = d * l / pLower;
        }
        rates[c] = base::RoundHalfUp(v * factor, 3, 0.5);
    }
    return rates;
}

// The weights add up to 1, so four equal hauls of 10 km give 10.
double CompositeHaulDistance(double grain, double fuel, double vegetables, double water) {
    return grain * 0.06 + fuel * 0.09 + vegetables * 0.15 + water * 0.7;
}

}  // namespace fees

/*
 * Computes both factors from their arguments alone, without any stored state.
 */
#include "core/price_factors.h"

#include <cmath>

namespace core {

namespace {
constexpr double kBaseYear = 1996;
constexpr double kRiseRegionFactor = 1.15;
}  // namespace

double PriceRiseFactorFor(double annualPriceRise, double estimateYear) {
    // The negated test also gives 1 for NaN. A rise of 5 and year 1998 give 1.05 squared, 1.1025.
    if (!(estimateYear > kBaseYear)) return 1;
    return std::pow(1 + annualPriceRise / 100, estimateYear - kBaseYear);
}

double MachineCostFactorFor(std::string_view region) {
    return region == "新疆" || region == "青海" || region == "西藏" ? kRiseRegionFactor : 1;
}

}  // namespace core

// core/price_factors.h — the two price factors of feasibility estimates and project proposals,
// derived from the project properties. The project file's reader and the project properties
// dialog derive them by these, and the engine reads the results from ProjectProperties.
#pragma once

#include <string_view>

namespace core {

// (1 + rise / 100) to the power (year - 1996) for a year after 1996, else 1. rise in percent.
double PriceRiseFactorFor(double annualPriceRise, double estimateYear);
// 1.15 for the regions 新疆, 青海 and 西藏 written exactly so (no blank, no other text), else 1.
double MachineCostFactorFor(std::string_view region);

}  // namespace core

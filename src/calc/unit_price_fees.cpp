/*
 * Multiplies a price by one factor built from the chosen percentages: 100 with e 5, p 7 and t 3
 * gives 115.21.
 */
#include "calc/unit_price_fees.h"

#include "core/mod_pub_var.h"

namespace calc {

double FeeInclusivePrice(const core::FeeRates& rates, double price, bool equipment, bool profit, bool tax) {
    const double e = equipment ? rates.EquipmentRate : 0;
    const double p = profit ? rates.PlannedProfitRate : 0;
    const double t = tax ? rates.CompositeTaxRate : 0;
    return price * (1 + e / 100 + p / 100 + t / 100 + p * t / 10000);
}

}  // namespace calc

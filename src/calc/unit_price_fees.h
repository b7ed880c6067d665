// calc/unit_price_fees.h — the price of a unit-price row ("DJ") with the fees the user chose on top:
// P × (1 + e/100 + p/100 + t/100 + p·t/10000), the equipment fee and the profit charged on the price
// and the tax on the price plus the profit. The calculation prices every such row with it; the
// unit-price dialog shows and commits the same price, rounded.
#pragma once

namespace core {
struct FeeRates;
}

namespace calc {

// The fee-inclusive price of `price` with the project's rates of the chosen fees (a fee not chosen
// counts 0): 施工技术装备费, 计划利润, 综合税费. Unrounded.
double FeeInclusivePrice(const core::FeeRates& rates, double price, bool equipment, bool profit, bool tax);

}  // namespace calc

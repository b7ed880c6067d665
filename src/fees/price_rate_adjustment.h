// fees/price_rate_adjustment.h — the price and rate adjustment of a bill: one factor on the prices
// of the materials and one on the fee-rate table, always applied to the unadjusted values stored at
// the first adjustment (SavedPrices, SavedRates), which follow every value typed since, and their
// undoing. The adjustment state
// (PriceAdjustFactor, RateAdjustFactor, PriceAdjustState, RateAdjustState: 1 not adjusted, 66
// adjusted) lives in OtherCostSettings and the project file. The total-price adjustment window
// runs these and then computes the project. No Qt.
#pragma once

#include <cstdint>

namespace core {
class QfroadApp;
struct OtherCostSettings;
}

namespace fees {

// The value of both adjustment states while the prices (rates) in force are an adjustment.
inline constexpr std::int16_t kAdjustedState = 66;

// Whether prices or rates in force are an adjustment (a state 66).
bool AdjustmentInForce(const core::OtherCostSettings& adjust);

// No value typed since the adjustment in force is lost: every stored unadjusted value follows an
// edit made outside the total-price adjustment (in 单价, 费率, a price or rate file, ...), so that the
// next 计算 keeps the value typed and 恢复 brings back that value unadjusted. The factor in force is
// the recorded factor under state 66, else 1.
//   prices   codes 1..399: a value in force other than the one the adjustment left there
//            (Int(factor x stored x 1000 + 0.5) / 1000 for 4..399, the stored price itself for
//            labour 1..3), or a price without a stored value, is stored again as price / factor
//            (labour: the price itself); a price set to 0 clears its stored value. Code 400 is a
//            machine, priced from its composition: never followed;
//   rates    positions 1..252 likewise, the rate divided by the rate factor in force.
// Run first by ApplyPriceRateFactors and RestorePriceRates.
void FollowEditsSinceAdjustment(core::QfroadApp& app);

// The factors applied (not both 1, or an adjustment in force), after FollowEditsSinceAdjustment
// on the factors in force:
//   factors  PriceAdjustFactor and RateAdjustFactor := priceFactor and rateFactor;
//   prices   code 400 with a budget price stores it when none is stored yet; codes 4..399 become
//            Int(factor x stored x 1000 + 0.5) / 1000; labour 1..3 and code 400 keep theirs;
//   machines subjxtbtz;
//   rates    under rate state 1 the whole table 1..252 is stored again; each position becomes
//            Int(factor x stored x 1000 + 0.5) / 1000; the composite rates follow the table;
//   sheet    columns 12 to 14 of every row 1..Rows-1 from its fee class's composite rates;
//   states   a factor other than 1 turns its state 1 into 66.
// A failure stops it where it is; nothing is rolled back.
void ApplyPriceRateFactors(core::QfroadApp& app, double priceFactor, double rateFactor);

// The adjustment undone, after FollowEditsSinceAdjustment: both factors and states 1; the stored prices and rates back in force and
// cleared (a position without a stored rate keeps its rate); the machines re-priced; the composite
// rates from the table; columns 12 to 14 rewritten on norm rows and emptied on every other row.
void RestorePriceRates(core::QfroadApp& app);

// Machine-shift costs: every machine code 400..1100 but 998 and 999 whose budget price is not 0,
// in ascending order, priced by calc::MachineShiftPrice from the project's own composition, else
// the first line of the supplementary machine table, else of the standard one, taken only when the
// line's leading number is the code and the code is defined; without such a line the price is 0.
// A table that cannot be read ends the routine silently; machines not reached keep their prices.
void subjxtbtz(core::QfroadApp& app);

// The composite rates of 其他直接费, 现场经费 and 间接费 of the fee classes 1..14 from the rate table
// (the 8th, 15th and 18th column of each class).
void CompositeRatesFromTable(core::QfroadApp& app);

}  // namespace fees

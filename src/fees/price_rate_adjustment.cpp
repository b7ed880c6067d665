/*
 * Scales the prices of a bill and its fee-rate table by one factor each, and undoes that again.
 * Both ways work from stored unadjusted values, so a second factor replaces the first instead of
 * multiplying with it. FollowEditsSinceAdjustment has to run first, while the old factors and
 * states are still in place, since it uses them to tell typed values from adjusted ones. Prices
 * then come before the machines, and the rate table before the composite rates and the sheet
 * columns taken from them.
 */
#include "fees/price_rate_adjustment.h"

#include <cmath>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "calc/machine_shift_price.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/norm_db/machine_shift_table.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace fees {

namespace {

constexpr int kFirstScaledPrice = 4;     // labour 1..3 keeps its price
constexpr int kLastAdjustedPrice = 400;  // 400 is a machine: stored, never scaled
constexpr int kLastRatePosition = 252;  // 14 fee classes of 18 columns
constexpr int kFeeColumns = 18;
constexpr int kFeeClasses = 14;
constexpr double kFirstNormNo = 1000000;

// Int(f x v x 1000 + 0.5) / 1000.
double Scaled(double factor, double value) { return std::floor(factor * value * 1000 + 0.5) / 1000; }

// The factor of the adjustment in force: the recorded factor under state 66; none (1) under state 1,
// whose values in force are no adjustment.
double FactorInForce(std::int16_t state, double factor) { return state == kAdjustedState ? factor : 1; }

// The rate text of a sheet cell: plain number text, empty for 0.
std::string RateText(double rate) { return rate == 0 ? std::string() : base::ZeroPointNumber(rate); }

// Columns 12 to 14 of the row from the composite rates of its fee class (the first three
// characters of column 7; 0 when empty).
void WriteRowRates(core::ModPubVar& state, ui::Grid& sheet, int row) {
    const double classValue = base::LenientNumber(base::text::Left(sheet.Text(row, core::FeeClassText), 3));
    const int feeClass = base::ToInt16(classValue);
    const core::CompositeRateTable& rates = state.rates.CompositeRates;
    sheet.SetText(row, core::OtherDirectRate, RateText(rates(feeClass, 1)));
    sheet.SetText(row, core::SiteRate, RateText(rates(feeClass, 2)));
    sheet.SetText(row, core::IndirectRate, RateText(rates(feeClass, 3)));
}

}  // namespace

void CompositeRatesFromTable(core::QfroadApp& app) {
    core::FeeRates& rates = app.State().rates;
    for (int c = 1; c <= kFeeClasses; ++c) {
        // Class 2 starts after position 18, so its three composites come from positions 26, 33 and
        // 36.
        const int start = kFeeColumns * (c - 1);
        rates.CompositeRates(c, 1) = rates.RateTable(start + 8);
        rates.CompositeRates(c, 2) = rates.RateTable(start + 15);
        rates.CompositeRates(c, 3) = rates.RateTable(start + 18);
    }
}

void subjxtbtz(core::QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        core::ModPubVar& state = app.State();
        for (int m = core::kMachineCodeBase; m <= core::kLastResourceCode; ++m) {
            // A price of 0 is passed over, so a machine set to 0 below stays there in later runs
            // until something else gives it a price.
            if (m == 998 || m == 999 || state.prices.BudgetPrice(m) == 0) continue;
            const core::normdb::CompositionLookup found = core::normdb::LookupMachineComposition(
                m, state.prices.MachineComposition(m - core::kMachineCodeBase), app.ProgramFolder());
            // The number leading the line must be the code asked for; a line for another machine
            // counts as none.
            const bool usable = found.source != core::normdb::CompositionSource::None &&
                                base::LenientNumber(found.line) == m && state.catalogue.ResourceDefined(m) != 0;
            state.prices.BudgetPrice(m) = usable ? calc::MachineShiftPrice(state, m, found.line, false) : 0;
        }
    });
}

bool AdjustmentInForce(const core::OtherCostSettings& adjust) {
    return adjust.PriceAdjustState == kAdjustedState || adjust.RateAdjustState == kAdjustedState;
}

void FollowEditsSinceAdjustment(core::QfroadApp& app) {
    core::ModPubVar& state = app.State();
    core::OtherCostSettings& adjust = state.otherCosts;
    const double priceFactor = FactorInForce(adjust.PriceAdjustState, adjust.PriceAdjustFactor);
    for (int i = 1; i < kLastAdjustedPrice; ++i) {
        const double price = state.prices.BudgetPrice(i);
        double& saved = adjust.SavedPrices(i);
        // Neither a price nor a stored value means there is nothing to follow.
        if (price == 0 && saved == 0) continue;
        // Labour 1..3 is never scaled: its price in force is its unadjusted price.
        const bool scaled = i >= kFirstScaledPrice;
        // This must be the same calculation with the same factor as in ApplyPriceRateFactors. The
        // exact comparison below relies on it: with any other rounding, untouched prices would
        // look edited and their stored values would drift.
        const double left = scaled ? Scaled(priceFactor, saved) : saved;
        if (saved != 0 && price == left) continue;
        // With factor 1.1 and 10 stored, 11 is left in force. If 22 is typed over it, 20 is
        // stored, and the same factor gives 22 again. The quotient is not rounded, and a price of
        // 0 clears the stored value.
        saved = scaled ? price / priceFactor : price;
    }
    const double rateFactor = FactorInForce(adjust.RateAdjustState, adjust.RateAdjustFactor);
    for (int i = 1; i <= kLastRatePosition; ++i) {
        const double rate = state.rates.RateTable(i);
        double& saved = adjust.SavedRates(i);
        // No test for a missing value is needed: a rate of 0 with 0 stored compares equal and is
        // left alone.
        if (rate != Scaled(rateFactor, saved)) saved = rate / rateFactor;
    }
}

void ApplyPriceRateFactors(core::QfroadApp& app, double priceFactor, double rateFactor) {
    core::ModPubVar& state = app.State();
    core::OtherCostSettings& adjust = state.otherCosts;
    // Must come before the two assignments below, which overwrite the factor that the prices in
    // force were made with.
    FollowEditsSinceAdjustment(app);
    adjust.PriceAdjustFactor = priceFactor;
    adjust.RateAdjustFactor = rateFactor;
    for (int i = 1; i <= kLastAdjustedPrice; ++i) {
        double& price = state.prices.BudgetPrice(i);
        if (price == 0) continue;
        // Code 400, a machine priced from its composition below, has its price of the first
        // adjustment stored and kept; every other code was stored above.
        if (adjust.SavedPrices(i) == 0) adjust.SavedPrices(i) = price;
        if (i >= kFirstScaledPrice && i < kLastAdjustedPrice) price = Scaled(adjust.PriceAdjustFactor, adjust.SavedPrices(i));
    }
    // Comes after the price loop, so the state handed to the machine pricing already holds the
    // scaled prices. A failure in it is swallowed, and the rates below are still adjusted.
    subjxtbtz(app);
    for (int i = 1; i <= kLastRatePosition; ++i) {
        // Takes the exact rates as the base on a first adjustment. Under state 66 the table
        // already holds scaled rates, and storing those would compound the factors.
        if (adjust.RateAdjustState == 1) adjust.SavedRates(i) = state.rates.RateTable(i);
        state.rates.RateTable(i) = Scaled(adjust.RateAdjustFactor, adjust.SavedRates(i));
    }
    CompositeRatesFromTable(app);
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    for (int r = 1; r <= sheet.Rows() - 1; ++r) WriteRowRates(state, sheet, r);
    // The states change last because the rate loop tests for state 1 at each position. A factor of
    // 1 does not lead back from 66 to 1; RestorePriceRates does that.
    if (adjust.PriceAdjustFactor != 1 && adjust.PriceAdjustState == 1) adjust.PriceAdjustState = kAdjustedState;
    if (adjust.RateAdjustFactor != 1 && adjust.RateAdjustState == 1) adjust.RateAdjustState = kAdjustedState;
}

void RestorePriceRates(core::QfroadApp& app) {
    core::ModPubVar& state = app.State();
    core::OtherCostSettings& adjust = state.otherCosts;
    // Has to see the old factors and states. With 10 stored, 11 in force and the factor already
    // reset to 1, it would take 11 for a typed price and lose the 10.
    FollowEditsSinceAdjustment(app);
    adjust.PriceAdjustFactor = 1;
    adjust.RateAdjustFactor = 1;
    adjust.PriceAdjustState = 1;
    adjust.RateAdjustState = 1;
    for (int i = 1; i <= kLastAdjustedPrice; ++i) {
        if (adjust.SavedPrices(i) == 0) continue;
        state.prices.BudgetPrice(i) = adjust.SavedPrices(i);
        // Clearing matters for code 400, whose price is stored afresh only while its stored value
        // is 0.
        adjust.SavedPrices(i) = 0;
    }
    // Runs once the unadjusted prices are back, so the machines are no longer priced from scaled
    // ones.
    subjxtbtz(app);
    for (int i = 1; i <= kLastRatePosition; ++i)
        if (adjust.SavedRates(i) != 0) state.rates.RateTable(i) = adjust.SavedRates(i);
    adjust.SavedRates.Fill(0, 300, 0.0);
    CompositeRatesFromTable(app);
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    for (int r = 1; r <= sheet.Rows() - 1; ++r) {
        // A norm number of at least 1000000 marks a norm row. Other rows lose the rates that
        // ApplyPriceRateFactors writes to each row without this test.
        if (base::LenientNumber(sheet.Text(r, core::NormNo)) >= kFirstNormNo) {
            WriteRowRates(state, sheet, r);
        } else {
            sheet.SetText(r, core::OtherDirectRate, "");
            sheet.SetText(r, core::SiteRate, "");
            sheet.SetText(r, core::IndirectRate, "");
        }
    }
}

}  // namespace fees

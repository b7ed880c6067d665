/*
 * Maps fee classes and fee columns onto the flat tables of core::FeeRates and carries rates
 * between those tables, the rate grids and the project sheet. RateOf checks class and column
 * through RateEntry before it touches the table, so a wrong number ends in a Failure and not in
 * another class's rate. Grid cells are read with CellRate and written with RateText, so an empty
 * cell and a rate of 0 stand for each other both ways. Nothing is kept between calls.
 */
#include "fees/rate_model.h"

#include <cmath>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "calc/row_costing.h"
#include "core/mod_pub_var.h"
#include "core/sheet_columns.h"
#include "fees/fee_columns.h"
#include "ui/grid.h"

namespace fees {

namespace {

// Entry 0 is a filler, so that the composite numbers 1 to 3 index the array directly; CheckWhich
// keeps it from being read.
constexpr int kCompositeColumns[4] = {0, OtherDirect, SiteCosts, Indirect};

void CheckClassAndColumn(int feeClass, int column) {
    if (feeClass < 1 || feeClass > kFeeClassCount)
        throw base::Failure("no fee class " + std::to_string(feeClass) + " in the rate table");
    if (column < 1 || column > kFeeColumnCount)
        throw base::Failure("no fee column " + std::to_string(column) + " in the rate table");
}

void CheckWhich(int which) {
    if (which < 1 || which > 3) throw base::Failure("no composite rate " + std::to_string(which));
}

}  // namespace

int RateEntry(int feeClass, int column) {
    CheckClassAndColumn(feeClass, column);
    // The classes lie one after another, counted from 1: class 2, column 3 is entry (2 - 1) × 18 +
    // 3 = 21, and class 14, column 18 is the last, 252.
    return (feeClass - 1) * kFeeColumnCount + column;
}

double& RateOf(core::FeeRates& rates, int feeClass, int column) {
    return rates.RateTable(RateEntry(feeClass, column));
}

double RateOf(const core::FeeRates& rates, int feeClass, int column) {
    return rates.RateTable(RateEntry(feeClass, column));
}

double& CompositeRateOf(core::FeeRates& rates, int feeClass, int which) {
    CheckWhich(which);
    return rates.CompositeRates(feeClass, which);
}

double CompositeRateOf(const core::FeeRates& rates, int feeClass, int which) {
    CheckWhich(which);
    return rates.CompositeRates(feeClass, which);
}

int CompositeColumn(int which) {
    CheckWhich(which);
    return kCompositeColumns[which];
}

std::string RateText(double v) { return v == 0 ? std::string() : base::ZeroPointNumber(v); }

double CellRate(const ui::Grid& grid, int row, int col) { return base::LenientNumber(grid.Text(row, col)); }

std::string ClassLabel(const core::FeeRates& rates, int feeClass) {
    const std::string& name = rates.FeeClassNames(feeClass);
    if (feeClass > kStandardClassCount) return name;
    // The number is cut off by position and Trim takes the blanks left over: "1  人工土方" becomes
    // "1.人工土方".
    return std::to_string(feeClass) + "." + base::text::Trim(base::text::Mid(name, 3));
}

void SumCompositeColumns(ui::Grid& grid) {
    for (int r = 1; r < grid.Rows(); ++r) {
        double s8 = 0;
        for (int c = WinterWork; c <= AuxiliaryWork; ++c) s8 += CellRate(grid, r, c);
        double s15 = 0;
        for (int c = TemporaryFacilities; c <= SiteTransfer; ++c) s15 += CellRate(grid, r, c);
        const double s18 = CellRate(grid, r, EnterpriseManagement) + CellRate(grid, r, Financing);
        // The three target columns are not among the columns summed, so a second run gives the
        // same sums.
        grid.SetText(r, OtherDirect, RateText(s8));
        grid.SetText(r, SiteCosts, RateText(s15));
        grid.SetText(r, Indirect, RateText(s18));
    }
}

double SheetRowClassValue(std::string_view feeClassText) {
    return base::LenientNumber(base::text::Left(feeClassText, 3));
}

std::vector<int> WriteSheetRates(ui::Grid& sheet, const core::FeeRates& rates) {
    std::vector<int> skipped;
    // The texts of every class once, not once a row.
    std::string texts[kLastCompositeClass + 1][3];
    for (int c = 0; c <= kLastCompositeClass; ++c)
        for (int which = 1; which <= 3; ++which) texts[c][which - 1] = RateText(rates.CompositeRates(c, which));
    ui::GridBatch batch(sheet);
    for (int row = 1; row < sheet.Rows(); ++row) {
        const double value = SheetRowClassValue(sheet.Text(row, core::FeeClassText));
        // The test comes before the rounding: a text of "0.4" passes it, rounds to 0 and takes the
        // rates of class 0.
        if (value == 0) continue;
        // The class indexes the composite-rate table as a 16-bit number, rounded as such.
        const double rounded = std::nearbyint(value);
        // Written as a negated range so that a NaN is skipped too; past this point the number is a
        // valid first index of texts.
        if (!(rounded >= 0 && rounded <= kLastCompositeClass)) {
            skipped.push_back(row);
            continue;
        }
        const int feeClass = static_cast<int>(rounded);
        sheet.SetText(row, core::OtherDirectRate, texts[feeClass][0]);
        sheet.SetText(row, core::SiteRate, texts[feeClass][1]);
        sheet.SetText(row, core::IndirectRate, texts[feeClass][2]);
    }
    return skipped;
}

}  // namespace fees

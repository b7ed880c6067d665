// calc/heading_factors.h — the labour, material and machine factors that a heading row hands to the
// norm rows below it. A heading's NormUnitSize holds either the total-price adjustment's factor text
// (3322, then the labour, material and machine factors, separated by commas) or one factor for all
// three. The calculation, the summary tables that cost rows again and the resource totals all take
// the factors through this one routine, so they agree on every row.
#pragma once

namespace core {
class QfroadApp;
}  // namespace core

namespace ui {
class Grid;
}  // namespace ui

namespace calc {

// The number a heading's NormUnitSize reads when it holds the factor text.
inline constexpr double kFactorMarker = 3322;

// LabourFactor, MaterialFactor and MachineFactor := 1, as every walk that costs rows starts.
void ResetRowFactors(core::QfroadApp& app);

// The factors of `row` of `sheet`: all three become 1; then a NormUnitSize reading exactly 3322 goes
// through SplitResourceFactors and each of its fields 2 to 4 that reads other than 0 replaces the
// labour, material or machine factor; any other value v other than 0 and 1 sets all three to v. The
// caller decides which rows set factors (the routine does not look at the norm number).
void TakeHeadingFactors(core::QfroadApp& app, const ui::Grid& sheet, int row);

}  // namespace calc

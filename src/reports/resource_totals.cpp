/*
 * Adds up resource quantities by code over sheet rows, spreads the machine shifts of a grid column
 * into labour and fuel, and derives additional labour and transport loss from totals. A heading
 * row leaves its factors in the application state and the norm rows after it multiply by them, so
 * rows must arrive in sheet order. TotalSheetRow also gathers the night labour base that
 * OtherAdditionalLabour reads, so the rows come first. Both record readers split through the one
 * buffer in that state, and each split replaces the fields of the previous one.
 */
#include "reports/resource_totals.h"

#include <cmath>
#include <optional>
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "calc/heading_factors.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
#include "reports/machine_compositions.h"
#include "ui/grid.h"

namespace reports {

namespace {

using base::LenientNumber;
using base::text::Trim;

constexpr double kNormCodeFloor = 1000000;
// Added before floor to round halves up; the excess over 0.5 also lifts values just short of a
// half: 267.499995 + 0.50001 = 268.000005, which gives 268.
constexpr double kRound = 0.50001;
constexpr const char* kNightWorkClass = "9  构造物Ⅱ";
constexpr int kBreakdownCodes[8] = {3, 263, 264, 265, 266, 267, 268, 269};

int BreakdownSlot(int code) {
    for (int k = 0; k < 8; ++k)
        if (kBreakdownCodes[k] == code) return k;
    return -1;
}

// A field beyond the last slot reads as an empty one.
const std::string& FieldOrEmpty(const core::SplitBuffers& split, int n) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string empty;
    return n <= core::SplitBuffers::kSplitFieldsLast ? split.SplitField(n) : empty;
}

}  // namespace

ResourceTotals::ResourceTotals(frmdywj& window)
    : window_(window), compositions_(std::make_unique<MachineCompositions>(window.App().ProgramFolder())) {}
ResourceTotals::~ResourceTotals() = default;

double& ResourceTotals::QuantityAt(double code) {
    const std::int32_t index = base::ToInt32(code);  // an index rounds as the legacy arrays round it
    // The range is tested after rounding, so the index used below is the one that was checked.
    if (index < 0 || index > kLastCode)
        throw base::Failure("resource code " + base::ShortNumber(code) + " is outside the quantities");
    return quantities_[static_cast<std::size_t>(index)];
}

double ResourceTotals::Quantity(int code) const {
    // Unlike QuantityAt, a code outside the range reads as 0 instead of failing.
    return code >= 0 && code <= kLastCode ? quantities_[static_cast<std::size_t>(code)] : 0;
}

void ResourceTotals::TotalSheetRow(int row) {
    core::QfroadApp& app = window_.App();
    core::ModPubVar& state = app.State();
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    if (LenientNumber(sheet.TextMatrix(row, core::NormNo)) < kNormCodeFloor) {
        calc::TakeHeadingFactors(app, sheet, row);
        return;
    }
    const core::RowCostResults& rc = state.rowCost;
    const double qty = LenientNumber(sheet.TextMatrix(row, core::Quantity));
    const double unit = LenientNumber(sheet.TextMatrix(row, core::NormUnitSize));
    // A number too large for a real ends the table, as its reading would.
    const auto finite = [row](double v) {
        if (!std::isfinite(v)) throw base::Failure("a number of sheet row " + std::to_string(row) + " is too large");
        return v;
    };
    // Checked before any pair is added, so a row that fails here leaves the quantities untouched.
    finite(qty);
    finite(unit);
    const bool nightWork = sheet.TextMatrix(row, core::FeeClassText) == kNightWorkClass;
    core::SplitBuffers& split = state.split;
    split.SplitText[1] = sheet.TextMatrix(row, core::NormDataRecord);
    core::Split(core::Splitter::Fields200, split, app.Ui());
    double adjustedBase = 0;
    // The adjust state decides where the pairs begin: code in field 2 and quantity in field 3 when
    // it is zero or less, otherwise fields 1 and 2.
    const int first = LenientNumber(sheet.TextMatrix(row, core::AdjustState)) <= 0 ? 2 : 1;
    for (int j = first; j <= core::SplitBuffers::kSplitFieldsLast; j += 2) {
        const double c = finite(LenientNumber(split.SplitField(j)));
        const double q = finite(LenientNumber(FieldOrEmpty(split, j + 1)));
        // A zero unit adds nothing and avoids the division; the bounds on c keep the index inside
        // the array.
        if (unit != 0 && c > 0 && c < 1000) {
            const int code = base::ToInt32(c);
            // Taken without the labour factor: qty 500, unit 100 and q 2 add 10 whatever the
            // heading says.
            if (nightWork && c == 1) state.report.NightLabourBase += qty * q / unit;
            double factor = 0;
            if (c <= 9) factor = rc.LabourFactor;
            else if (c < 400) factor = rc.MaterialFactor;
            else if (c < 999) factor = rc.MachineFactor;
            if (c < 999) {
                // With qty 500, unit 100, q 2 and factor 1.2 this adds 12.
                quantities_[static_cast<std::size_t>(code)] += qty * q * factor / unit;
                adjustedBase += q * state.catalogue.BasePrice(code) * qty * factor / unit;
            } else if (c == kBaseCostCode) {
                // The recorded base cost holds only while all three factors are 1. Otherwise the
                // sum of the pairs at base prices replaces it, which relies on the 999 pair
                // following the pairs it covers.
                const bool plain = rc.LabourFactor == 1 && rc.MaterialFactor == 1 && rc.MachineFactor == 1;
                quantities_[kBaseCostCode] += plain ? qty * q / unit : adjustedBase;
            }
        }
        if (c == kBaseCostCode) break;
    }
}

void ResourceTotals::BreakDownMachineShifts(ui::Grid& grid, int col) {
    core::QfroadApp& app = window_.App();
    core::ModPubVar& state = app.State();
    double sums[8] = {};
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const double m = LenientNumber(grid.TextMatrix(row, 0));
        const double shifts = LenientNumber(grid.TextMatrix(row, col));
        // Written as negated comparisons so that a NaN is skipped too.
        if (!(m >= 400 && m < 998) || !(shifts > 0)) continue;
        const int machine = base::ToInt32(m);
        const std::string* line = compositions_->Find(machine, state.prices.MachineComposition(machine - 400));
        // The line must carry the same code as the grid row; otherwise the machine contributes
        // nothing.
        if (line == nullptr || LenientNumber(*line) != m) continue;
        core::SplitBuffers& split = state.split;
        split.SplitText[1] = *line;
        core::Split(core::Splitter::Fields200, split, app.Ui());
        // Pairs start at field 3, and the first code that is not positive ends the list.
        for (int j = 3; j <= core::SplitBuffers::kSplitFieldsLast; j += 2) {
            const double code = LenientNumber(split.SplitField(j));
            if (!(code > 0)) break;
            // The 1e9 limit keeps the cast within int.
            const int slot = code < 1e9 ? BreakdownSlot(static_cast<int>(std::floor(code))) : -1;
            if (slot >= 0) sums[slot] += shifts * LenientNumber(FieldOrEmpty(split, j + 1));
        }
    }
    // Each sum goes to the first row with its code, on top of what the cell holds, so a second
    // call on the same column would add the shifts again.
    for (int k = 0; k < 8; ++k) {
        if (!(sums[k] > 0)) continue;
        for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
            if (Trim(grid.TextMatrix(row, 0)).empty() || LenientNumber(grid.TextMatrix(row, 0)) != kBreakdownCodes[k]) continue;
            grid.SetTextMatrix(row, col, base::ShortNumber(LenientNumber(grid.TextMatrix(row, col)) + sums[k]));
            break;
        }
    }
}

double ResourceTotals::OtherAdditionalLabour(double labour) const {
    const core::ProjectProperties& p = window_.State().properties;
    // The rates are percentages: rain 2 and winter 3 on 1000 of labour give 50, night 10 on a base
    // of 200 gives 20, and temporary labour is added as it stands.
    double other = (p.RainLabourRate + p.WinterLabourRate) * labour / 100 +
                   p.NightLabourRate * window_.State().report.NightLabourBase / 100 + p.TemporaryLabour;
    const std::string road = Trim(p.RoadClass);
    // Maintenance depends on the road class: 6 months over a length of 10 add 1800 here and 3600
    // in the lower classes; any other text adds none.
    if (road == "高速公路" || road == "一级公路" || road == "二级公路") other += p.MaintenanceMonths * 30 * p.RouteLength;
    else if (road == "三级公路" || road == "四级公路") other += p.MaintenanceMonths * 60 * p.RouteLength;
    return std::floor(other * 100 + kRound) / 100;
}

ResourceTotals::Loss ResourceTotals::TransportLoss(int code, double total) const {
    Loss loss;
    const double rate = code > 240 && code < 370 ? window_.OffsiteLossRate(code) : 0;
    if (rate != 0) {
        loss.rate = rate;
        // The percent and the three decimals share one scaling: total 12.345 at rate 2 gives
        // 246.9, rounded to 247, so 0.247.
        loss.quantity = std::floor(total * rate * 10 + kRound) / 1000;
        // Rounded from the unrounded total, not from the loss above: 12.345 at rate 2 gives
        // 12.592.
        loss.totalWithLoss = std::floor(total * (rate / 100 + 1) * 1000 + kRound) / 1000;
    } else {
        loss.totalWithLoss = std::floor(total * 1000 + kRound) / 1000;
    }
    return loss;
}

}  // namespace reports

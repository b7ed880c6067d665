#include "calc/management_fee.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "base/number.h"
#include "base/text.h"
#include "calc/fee_row_cells.h"
#include "calc/row_facts.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace calc {

namespace {

using base::text::Trim;
using feerows::Number;

constexpr double kNoUpperEnd = std::numeric_limits<double>::infinity();

// One tier: x up to `upper` (above the previous tier's upper bound) pays the amount at its lower
// bound plus `perWan` yuan for each 万元 above that bound.
struct Tier {
    double lower;
    double upper;
    double rate;
    double amountAtLower;
    double perWan;
};

constexpr Tier kDomesticTenderTiers[] = {
    {0, 500, 1.67, 0, 167},
    {500, 1000, 1.31, 83500, 131},
    {1000, 5000, 0.95, 149000, 95},
    {5000, 10000, 0.8, 529000, 80},
    {10000, 30000, 0.66, 929000, 66},
    {30000, 50000, 0.55, 2249000, 55},
    {50000, 100000, 0.41, 3349000, 41},
    {100000, 150000, 0.33, 5399000, 33},
    {150000, 200000, 0.26, 7049000, 26},
    {200000, kNoUpperEnd, 0.14, 8349000, 14},
};

constexpr Tier kInternationalTenderTiers[] = {
    {0, 30000, 0.55, 0, 55},
    {30000, 50000, 0.41, 1650000, 41},
    {50000, 100000, 0.33, 2470000, 33},
    {100000, 150000, 0.26, 4120000, 26},
    {150000, 200000, 0.14, 5420000, 14},
    {200000, kNoUpperEnd, 0.06, 6120000, 6},
};

template <std::size_t N>
ScaleCharge FixedScale(const Tier (&tiers)[N], double x) {
    for (const Tier& tier : tiers)
        if (x <= tier.upper) return {tier.amountAtLower + tier.perWan * (x - tier.lower), tier.rate};
    // Only NaN gets here; it fails where the amount is written.
    return {x, 0};
}

// The brackets that take part in the scale; entries 13 to 15 do not.
constexpr int kLastScaleBracket = 12;

std::optional<double> Apply(core::ModPubVar& state, const ScaleCharge& charge) {
    state.totals.OtherCostRate = charge.rate;
    return charge.amount;
}

}  // namespace

std::int16_t ManagementFeeRowId(std::int16_t projectKind) { return projectKind == core::ProjectProposal ? 9 : 14; }

ScaleCharge DomesticTenderScale(double x) { return FixedScale(kDomesticTenderTiers, x); }
ScaleCharge InternationalTenderScale(double x) { return FixedScale(kInternationalTenderTiers, x); }

ScaleCharge UserBracketScale(const core::OtherCostSettings& brackets, double x) {
    // Each bracket charges only the part of the base inside it, so a base below the first bracket
    // or in a gap between two pays nothing for the brackets above it; the rate is that of the
    // bracket holding the base, 0 when none does.
    ScaleCharge charge;
    bool held = false;
    for (int k = 1; k <= kLastScaleBracket; ++k) {
        const double lower = brackets.BracketLower(k), upper = brackets.BracketUpper(k), rate = brackets.BracketRate(k);
        charge.amount += std::max(0.0, std::min(x, upper) - lower) * rate * 100;
        if (!held && lower <= x && x < upper) {
            charge.rate = rate;
            held = true;
        }
    }
    return charge;
}

UserBracketBase UserBracketBaseOf(std::string_view name) {
    // The reset name of the table is the base that the formula list calls [06].
    if (name == "定额建安费国内" || name == "定额建安费国际" || name == "定额建筑安装工程费")
        return UserBracketBase::NormInstallation;
    if (name == "建筑安装工程费" || name == "交公路发[2005]230号") return UserBracketBase::PartOne;
    if (name == "第一二三部分合计" || name == "四川交函[2005]180号") return UserBracketBase::PartsOneToThree;
    return UserBracketBase::None;
}

std::optional<double> ManagementFeeScale(core::ModPubVar& state, const std::string& key) {
    const core::ProjectTotals& t = state.totals;
    if (key == kDomesticTenderKey) return Apply(state, DomesticTenderScale(t.TotalNormInstallation / 10000));
    if (key == kInternationalTenderKey) return Apply(state, InternationalTenderScale(t.TotalNormInstallation / 10000));
    if (base::LenientNumber(key) != kUserBracketKey) return std::nullopt;
    const UserBracketBase bracketBase = UserBracketBaseOf(Trim(state.otherCosts.BracketName));
    if (bracketBase == UserBracketBase::NormInstallation)
        return Apply(state, UserBracketScale(state.otherCosts, t.TotalNormInstallation / 10000));
    if (bracketBase == UserBracketBase::PartOne) return Apply(state, UserBracketScale(state.otherCosts, t.TotalPartOne / 10000));
    return std::nullopt;
}

void PriceManagementFeeOnPartsTotal(core::QfroadApp& app) {
    PriceManagementFeeOnPartsTotal(app, SheetRowFacts(app.Main().VSFlexGrid1));
}

void PriceManagementFeeOnPartsTotal(core::QfroadApp& app, const SheetRowFacts& facts) {
    core::ModPubVar& state = app.State();
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    // The fee rows of parts 2 and 3 as the fee-row pass summed them, now with part 1.
    double& partsTotal = state.totals.SelectedAmountTotal;
    partsTotal += state.totals.TotalPartOne;

    const double managementRowId = ManagementFeeRowId(state.identity.ProjectKind);
    for (int r = 1; r < sheet.Rows(); ++r) {
        if (facts[r].adjust != 8 || facts[r].rowId != managementRowId ||
            Number(sheet, r, core::NormDataRecord) != 1)
            continue;
        // Only the first such row counts, whatever its brackets say.
        state.split.SplitText[1] = sheet.Text(r, core::NormDataRecord);
        core::Split(core::Splitter::ResourceLine, state.split, app.Ui());
        if (base::LenientNumber(state.split.SplitFields[2]) == kUserBracketKey &&
            UserBracketBaseOf(Trim(state.otherCosts.BracketName)) == UserBracketBase::PartsOneToThree) {
            const ScaleCharge charge = UserBracketScale(state.otherCosts, partsTotal / 10000);
            state.totals.OtherCostRate = charge.rate;
            feerows::WriteAmount(sheet, r, charge.amount);
        }
        return;
    }
}

}  // namespace calc

// Tab 6 of the adjustment dialog: the fee class and the six fee items, 恢复, 清除费率, 计算, and the fee
// chain Subgljjs of one unit of the adjusted norm.
#include <cmath>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/adjust_records.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "norms/frmdetz.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace norms {

namespace {

namespace text = base::text;
namespace adjust = core::adjust;
using base::LenientNumber;
using base::RoundHalfUp;

constexpr const char* kCrLf = "\r\n";

// Amounts in the fee text are rounded to two places here, for display alone; the chain goes on
// with the unrounded values.
std::string ValueText(double v) { return base::SpacedNumber(RoundHalfUp(v, 2)); }

// Decides the rounding in Subgljjs: rows in tonnes keep three decimals, most others two.
bool TonneUnit(const std::string& unit) {
    const std::string u = text::Trim(unit);
    return u == "t" || u == "T" || u == "吨";
}

}  // namespace

// Gives the rate of a fee item as text. Items 4 to 6 have one rate each for the project, while
// items 1 to 3 depend on the fee class in Combo5. An empty answer means a class outside 0 to 15,
// and the callers then leave the rate box as it is.
std::string frmdetz::RateOf(int item) const {
    const core::ModPubVar& state = app_.State();
    if (item >= 4) {
        const double rates[3] = {state.rates.EquipmentRate, state.rates.PlannedProfitRate, state.rates.CompositeTaxRate};
        return base::ShortNumber(rates[item - 4]);
    }
    const double feeClass = std::nearbyint(LenientNumber(Combo5.Text()));
    if (feeClass < 0 || feeClass > 15) return {};
    return base::ShortNumber(state.rates.CompositeRates(static_cast<int>(feeClass), item));
}

// Unticking empties the rate, which takes the item out of the chain, because Subgljjs reads the
// rate boxes and not the ticks.
void frmdetz::FeeCheck_Click(int item) {
    ui::trapSilently(app_.Ui(), [&] {
        if (FeeCheck(item).Value() != ui::CheckBox::Checked) {
            FeeRateBox(item).SetText("");
            return;
        }
        const std::string rate = RateOf(item);
        if (!rate.empty()) FeeRateBox(item).SetText(rate);
    });
}

// The class affects items 1 to 3 alone, so the other rates are not refreshed. Items that are not
// ticked stay without a rate.
void frmdetz::Combo5_Click() {
    ui::trap(app_.Ui(), kFeeClassFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        for (int item = 1; item <= 3; ++item) {
            if (FeeCheck(item).Value() != ui::CheckBox::Checked) continue;
            const std::string rate = RateOf(item);
            if (!rate.empty()) FeeRateBox(item).SetText(rate);
        }
    });
}

// The fee class of the current sheet row must be in Combo5 before the second loop, since RateOf
// reads the class from there.
void frmdetz::Command13_Click() {
    ui::trap(app_.Ui(), kFeeRestoreFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        for (int item = 1; item <= 6; ++item) FeeCheck(item).SetValue(ui::CheckBox::Checked);
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        Combo5.SetText(sheet.Text(sheet.Row(), core::FeeClassText));
        for (int item = 1; item <= 6; ++item) {
            const std::string rate = RateOf(item);
            if (!rate.empty()) FeeRateBox(item).SetText(rate);
        }
    });
}

void frmdetz::Command22_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        for (int item = 1; item <= 6; ++item) FeeCheck(item).SetValue(ui::CheckBox::Unchecked);
        for (int item = 1; item <= 6; ++item) FeeRateBox(item).SetText("");
    });
}

// The order is fixed: Subzhtzjs rebuilds the result column, and Subgljjs then rounds it in place
// and prices it.
void frmdetz::Command7_Click() {
    ui::trap(app_.Ui(), kCalculateFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        Subhdtz();
        Subzhtzjs();
        Subgljjs();
    });
}

// Runs the same sequence as Command7_Click, but under the silent trap instead of the one with a
// message.
void frmdetz::Command12_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        Subhdtz();
        Subzhtzjs();
        Subgljjs();
    });
}

double frmdetz::PriceOf(int code) const {
    // The price for this norm alone where the price grid holds one, as the calculation will take it.
    if (code >= 1 && code <= 998 && code != adjust::kNoPriceCode)
        for (int r = 1; r < VSFlexGrid4.Rows(); ++r) {
            if (adjust::Code(VSFlexGrid4.Text(r, 0)) != code) continue;
            const double own = LenientNumber(VSFlexGrid4.Text(r, 5));
            // A zero here means that no price was given for this norm alone, and the project's
            // budget price applies.
            if (own != 0) return own;
            break;
        }
    return app_.State().prices.BudgetPrice(code);
}

// Rounds the results, sums them by labour, material and machine, and runs the fee chain for one
// unit of the norm into Text22. It overwrites the result cells, so it has to come after Subzhtzjs.
void frmdetz::Subgljjs() {
    ui::trap(app_.Ui(), kFeeChainFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const core::ModPubVar& state = app_.State();
        ui::Grid& g = VSFlexGrid5;
        double B = 0, P = 0, L = 0, M = 0, J = 0;
        std::string materials, machines;
        // 1. The adjusted quantities rounded, summed and listed.
        for (int r = 1; r < g.Rows(); ++r) {
            const double code = LenientNumber(g.Text(r, kResCode));
            double q = LenientNumber(g.Text(r, kResResult));
            // Negative remainders, which TakeMixOut can leave, are set to zero before they reach a
            // cost.
            if (q < 0) q = 0;
            // Codes 10 to 12 keep three decimals whatever their unit. The rounding comes before
            // the costs, so the sums agree with the quantities shown.
            const int places = code == 10 || code == 11 || code == 12 || TonneUnit(g.Text(r, kResUnit)) ? 3 : 2;
            q = RoundHalfUp(q, places, 0.5);
            g.SetText(r, kResResult, base::ZeroPointNumber(q));
            // Mix rows lie above this range and are not priced; their materials are already booked
            // on rows of their own.
            if (code > 0 && code < adjust::kBasePriceCode) {
                const int c = static_cast<int>(code);
                const double cost = q * PriceOf(c);
                // B prices the quantity at the catalogue's base price, P at the price in force.
                // The fees rest on B, the cost on P.
                B += q * state.catalogue.BasePrice(c);
                P += cost;
                // Labour is summed without being listed. Codes up to 399 go to the material list,
                // higher ones to the machine list with the name cut by text::Left.
                if (c <= 9) {
                    L += cost;
                } else {
                    const std::string line = "  " + base::ShortNumber(c) + ")" +
                                             (c <= 399 ? state.catalogue.ResourceName(c)
                                                       : text::Left(state.catalogue.ResourceName(c), 8)) +
                                             "＝" + base::ShortNumber(RoundHalfUp(cost, 2));
                    std::string& list = c <= 399 ? materials : machines;
                    list += (list.empty() ? "" : kCrLf) + line;
                    (c <= 399 ? M : J) += cost;
                }
            }
            // The cell takes the sum reached so far, so the priced rows must stand above the base
            // price row.
            if (code == adjust::kBasePriceCode) g.SetText(r, kResResult, base::ShortNumber(RoundHalfUp(B, 0)));
            if (LenientNumber(g.Text(r, kResNorm)) == 0) ShadeResultRow(r);
        }
        // 2.
        if (state.identity.ProjectKind == core::FeasibilityEstimate) {
            // These two project kinds get a note instead of fees. The quantities above are rounded
            // and stored by then.
            Text22.SetText(std::string(kFeasibilityNoFees));
            return;
        }
        if (state.identity.ProjectKind == core::ProjectProposal) {
            Text22.SetText(std::string(kProposalNoFees));
            return;
        }
        // 3. The chain on the base price.
        B = RoundHalfUp(B, 0, 0.5);
        double r[7] = {};
        for (int item = 1; item <= 6; ++item) r[item] = LenientNumber(FeeRateBox(item).Text());
        const double F1 = r[1] * B / 100;
        const double F2 = r[2] * B / 100;
        // N builds on the base price and W on current prices, with the same F1 and F2 in both.
        // With B 1000, P 1200 and rates of 5 and 10, F1 is 50, F2 is 100, N is 1150 and W is 1350.
        const double N = F1 + B + F2;
        const double W = F1 + P + F2;
        const double I = r[3] * N / 100;
        const double E = (I + N) * r[4] / 100;
        const double R = (I + N) * r[5] / 100;
        const double T = (I + W + R) * r[6] / 100;
        const double NI = I + N + E + R + T;
        // With the same numbers IC is 1523.04, which at a unit size of 100 gives a unit price of
        // 15.23.
        const double IC = I + W + E + R + T;
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        double size = LenientNumber(sheet.Text(sheet.Row(), core::NormUnitSize));
        // A missing unit size counts as 100, which also keeps the division below from dividing by
        // zero.
        if (size == 0) size = 100;
        const double U = IC / size;
        // 4-5.
        std::string t = "基价          (元)＝" + ValueText(B) + kCrLf + "人工费合计    (元)＝" + ValueText(L) + kCrLf +
                        "材料费合计    (元)＝" + ValueText(M) + kCrLf + materials + kCrLf + kCrLf +
                        "机械费合计    (元)＝" + ValueText(J) + kCrLf + machines + kCrLf + kCrLf;
        const std::pair<const char*, double> lines[] = {
            {"工料机合计    (元)＝", P},  {"其他直接费    (元)＝", F1}, {"现场经费      (元)＝", F2},
            {"定额直接工程费(元)＝", N},  {"直接工程费    (元)＝", W},  {"间接费        (元)＝", I},
            {"施工技术装备费(元)＝", E},  {"计划利润      (元)＝", R},  {"税金          (元)＝", T},
            {"定额安装工程费(元)＝", NI}, {"建筑安装工程费(元)＝", IC}, {"单价          (元)＝", U}};
        bool first = true;
        for (const auto& [label, value] : lines) {
            t += (first ? "" : kCrLf) + std::string(label) + ValueText(value);
            first = false;
        }
        Text22.SetText(t);
    });
}

}  // namespace norms

// Tab 0's quick changes: the factor boxes 人工, 材料, 机械 (and 定额, which fills the three), the ticks
// 洞内套用洞外 and 分层拌和碾压, and 碎石转换砾石. Each step changes column 4 of the quantity grid
// and ends with the base-price row's update by the step's BasePriceDelta.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/number.h"
#include "core/adjust_records.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "norms/frmdechh.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace norms {

namespace {

namespace adjust = core::adjust;
using base::LenientNumber;

constexpr double kTunnelFactor = 1.26;

double TwoDecimals(double v) { return std::floor(v * 100 + 0.5) / 100; }
bool Ticked(const ui::CheckBox& box) { return box.Value() == ui::CheckBox::Checked; }

}  // namespace

// Scales the rows whose code lies in first..last by the box's factor over the factor it applied
// last, so that typing keystroke by keystroke leaves the quantities at the first ones times the
// factor now in the box.
void frmdechh::ScaleByFactor(const ui::TextBox& box, double& applied, int first, int last, bool labourRowOnly) {
    const core::ResourceCatalogue& catalogue = app_.State().catalogue;
    ui::Grid& g = VSFlexGrid1;
    BasePriceDelta = 0;
    double f = LenientNumber(box.Text());
    if (f == 0) f = 1;
    const double step = f / (applied == 0 ? 1 : applied);
    const int rows = labourRowOnly ? std::min(2, g.Rows()) : g.Rows();
    for (int r = 1; r < rows; ++r) {
        const double code = LenientNumber(g.Text(r, 0));
        if (labourRowOnly ? code != 1 : !(code >= first && code <= last)) continue;
        const double q = Quantity(r);
        const double now = q * step;
        SetQuantity(r, now);
        BasePriceDelta += (now - q) * catalogue.BasePrice(adjust::Code(g.Text(r, 0)));
    }
    UpdateBasePrice();
    const double read = LenientNumber(box.Text());
    applied = read == 0 ? 1 : read;
}

void frmdechh::Text1_Change() {
    ui::trap(app_.Ui(), kLabourFactorFailed, [&] { ScaleByFactor(Text1, AppliedLabourFactor, 1, 1, true); });
}

// Materials are the codes above 3 and below 400.
void frmdechh::Text2_Change() {
    ui::trap(app_.Ui(), kMaterialFactorFailed, [&] { ScaleByFactor(Text2, AppliedMaterialFactor, 4, 399, false); });
}

void frmdechh::Text3_Change() {
    ui::trap(app_.Ui(), kMachineFactorFailed, [&] { ScaleByFactor(Text3, AppliedMachineFactor, 400, 998, false); });
}

void frmdechh::Text4_Change() {
    ui::trap(app_.Ui(), kNormFactorFailed, [&] {
        const std::string t = Text4.Text();
        Text1.SetText(t);
        Text2.SetText(t);
        Text3.SetText(t);
    });
}

void frmdechh::Check1_Click() {
    ui::trap(app_.Ui(), kTunnelFailed, [&] {
        const core::ResourceCatalogue& catalogue = app_.State().catalogue;
        ui::Grid& g = VSFlexGrid1;
        BasePriceDelta = 0;
        const double factor = Ticked(Check1) ? kTunnelFactor : 1 / kTunnelFactor;
        for (int r = 1; r < g.Rows(); ++r) {
            const double code = LenientNumber(g.Text(r, 0));
            if (!((code >= 1 && code <= 9) || (code >= 400 && code <= 998))) continue;
            const double q = Quantity(r);
            const double now = TwoDecimals(q * factor);
            SetQuantity(r, now);
            BasePriceDelta += (now - q) * catalogue.BasePrice(adjust::Code(g.Text(r, 0)));
        }
        UpdateBasePrice();
    });
}

void frmdechh::Check2_Click() {
    ui::trap(app_.Ui(), kLayeredFailed, [&] {
        const core::ResourceCatalogue& catalogue = app_.State().catalogue;
        ui::Grid& g = VSFlexGrid1;
        BasePriceDelta = 0;
        const bool on = Ticked(Check2);
        const double machines = on ? 2 : 0.5;
        const std::string& library = Sheet().Text(SheetRow(), core::NormLibrary);
        double addition = 0;
        if (library == "预算") addition = Ticked(Check1) ? 3.78 : 3;
        else if (library == "概算") addition = Ticked(Check1) ? 4.032 : 3.2;
        const double s = on ? addition : -addition;
        for (int r = 1; r < g.Rows(); ++r) {
            const double code = LenientNumber(g.Text(r, 0));
            const double q = Quantity(r);
            if (code >= 1 && code <= 9) {
                SetQuantity(r, TwoDecimals(q + s));
                BasePriceDelta += s * catalogue.BasePrice(1);
            } else if (code >= 443 && code <= 471) {
                SetQuantity(r, TwoDecimals(q * machines));
                BasePriceDelta += (q * machines - q) * catalogue.BasePrice(adjust::Code(g.Text(r, 0)));
            }
        }
        UpdateBasePrice();
    });
}

// Each crushed-stone row (320 to 323) gives its quantity up, and the quantity goes onto the gravel
// code of the same size (300 to 303): into a gravel row already there, or a new row with code, name
// and unit. Every move passes through the base price as an edit of the quantity does.
void frmdechh::Command8_Click() {
    ui::trap(app_.Ui(), kGravelFailed, [&] {
        const core::ResourceCatalogue& catalogue = app_.State().catalogue;
        ui::Grid& g = VSFlexGrid1;
        std::vector<std::pair<int, double>> moved;  // gravel code, quantity
        for (int r = 1; r < g.Rows(); ++r) {
            const std::int16_t code = adjust::Code(g.Text(r, 0));
            if (code < 320 || code > 323) continue;
            const double q = Quantity(r);
            g.SetText(r, 4, "");
            EditMemo[2] = r;
            EditMemo[1] = q;
            BasePriceFromEditMemo();
            if (q != 0) moved.emplace_back(code - 20, q);
        }
        for (const auto& [gravel, q] : moved) {
            int r = 0;
            for (int i = 1; i < g.Rows() && r == 0; ++i)
                if (adjust::Code(g.Text(i, 0)) == gravel) r = i;
            if (r > 0) {
                const double before = Quantity(r);
                SetQuantity(r, before + q);
                EditMemo[1] = before;
            } else {
                Command2_Click();  // 增加: an empty, shaded row
                for (int i = 1; i < g.Rows() && r == 0; ++i)
                    if (LenientNumber(g.Text(i, 0)) == 0 && g.Text(i, 1).empty()) r = i;
                if (r == 0) return;
                g.SetText(r, 0, std::to_string(gravel));
                g.SetText(r, 1, catalogue.ResourceName(gravel));
                g.SetText(r, 2, catalogue.ResourceUnit(gravel));
                SetQuantity(r, q);
                EditMemo[1] = 0;
            }
            EditMemo[2] = r;
            BasePriceFromEditMemo();
        }
        if (!moved.empty()) dosort();
    });
}

}  // namespace norms

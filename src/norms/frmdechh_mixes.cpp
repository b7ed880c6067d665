// Tabs 1 to 3: the mix pickers and the mix grid (a chosen mix takes the old mix's materials out of
// the quantity grid and the new one's in, for the row's volume), the stabilised-soil ratios (an
// edited ratio scales its material), the price grid's editability and the three 恢复 buttons.
#include <cmath>
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/adjust_records.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "norms/frmdechh.h"
#include "norms/frmdetz.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace norms {

namespace {

namespace text = base::text;
namespace adjust = core::adjust;
using base::LenientNumber;

// The mixes that are never substituted.
bool IsFixedMix(const std::string& name) {
    // The names are compared whole, inner blanks included, so they must match the catalogue's
    // spelling exactly.
    return name == "15号 片石混凝土 8cm石子" || name == "水 泥 浆 425水 泥" || name == "10 号石灰砂浆";
}

// Cement (240 to 249) and 278 are counted in tonnes while the mix table gives kilograms per m3.
bool TonneCounted(int code) { return (code >= 240 && code <= 249) || code == 278; }

// Turns a cell's number into a mix code. The range is tested before rounding, so the narrowing to
// 16 bits gets a value between 0 and the last mix code; 0 itself passes. The exception is left to
// the calling handler's trap.
std::int16_t MixCodeOf(double v) {
    if (v < 0 || v > core::kLastMixCode) throw base::Failure("mix code out of range");
    return base::ToInt16(std::nearbyint(v));
}

}  // namespace

// Judged by the norm's mix in Combo1, not by the chosen one, so it has to run again after Combo1
// gets a new text.
void frmdechh::ApplyMixLock() { Combo2.SetEnabled(!IsFixedMix(Combo1.Text())); }

void frmdechh::Combo1_Change() {
    ui::trapSilently(app_.Ui(), [&] {
        const int r = VSFlexGrid2.Row();
        // The norm mix is proposed as the substitute only while the row holds none; a substitute
        // already recorded in column 1 is not covered over.
        if (r >= 0 && VSFlexGrid2.Text(r, 1).empty()) Combo2.SetText(Combo1.Text());
        ApplyMixLock();
    });
}

// Picking from the list resets the substitute whatever the row holds, unlike Combo1_Change.
void frmdechh::Combo1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        Combo2.SetText(Combo1.Text());
        ApplyMixLock();
    });
}

// Shows the clicked row's two codes as names: column 0 is the norm's mix, column 1 the one in use.
void frmdechh::VSFlexGrid2_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const core::ResourceCatalogue& catalogue = app_.State().catalogue;
        const ui::Grid& g = VSFlexGrid2;
        const int r = g.Row();
        if (r < 1) return;
        if (!g.Text(r, 0).empty()) Combo1.SetText(catalogue.MixName(MixCodeOf(LenientNumber(g.Text(r, 0)))));
        if (!g.Text(r, 1).empty()) Combo2.SetText(catalogue.MixName(MixCodeOf(LenientNumber(g.Text(r, 1)))));
        // The lock below then sees an empty name, which is not a fixed mix, and Combo2 is enabled.
        if (g.Text(r, 0).empty()) Combo1.SetText("");
        ApplyMixLock();
    });
}

// Looks up chosenMixName_ in the catalogue and leaves the number in NewMix, where Combo2_Click and
// phbtz read it. The first exact match ends the search.
void frmdechh::mczhdh() {
    ui::trapSilently(app_.Ui(), [&] {
        const core::ResourceCatalogue& catalogue = app_.State().catalogue;
        if (chosenMixName_.empty()) return;
        for (int m = 1; m <= catalogue.MixCount; ++m)
            if (catalogue.MixName(m) == chosenMixName_) {
                NewMix = base::ToInt16(m);
                return;
            }
    });
}

// Finds the numbers of both mixes, records the new one in the mix grid and has phbtz exchange the
// materials. OldMix, NewMix and MixVolume are members because phbtz takes its input from them.
void frmdechh::Combo2_Click() {
    ui::trap(app_.Ui(), kSubMixFailed, [&] {
        const core::ResourceCatalogue& catalogue = app_.State().catalogue;
        // 1-2.
        chosenMixName_ = Combo2.Text();
        mczhdh();
        const std::string& normName = Combo1.Text();
        int old = 0;
        if (!normName.empty())
            for (int m = 1; m <= catalogue.MixCount; ++m)
                if (catalogue.MixName(m) == normName) old = m;
        // Without a known norm mix there is no row to look for, so the grids stay as they are.
        if (old == 0) return;
        OldMix = base::ToInt16(old);
        // 3-5. The first row of that norm mix; a substituted row chains from the mix it holds now.
        ui::Grid& g = VSFlexGrid2;
        for (int r = 1; r < g.Rows(); ++r) {
            if (LenientNumber(g.Text(r, 0)) != OldMix) continue;
            // Column 0 keeps the norm's mix while column 1 follows the choice. With 12 in column
            // 0, 15 in column 1 and 18 chosen, OldMix becomes 15, so the materials of 15 are taken
            // out and not those of 12.
            if (LenientNumber(g.Text(r, 1)) != OldMix) OldMix = MixCodeOf(LenientNumber(g.Text(r, 1)));
            g.SetText(r, 1, base::ZeroPointNumber(NewMix));
            MixVolume = LenientNumber(g.Text(r, 2));
            // Choosing the mix already in use moves no materials.
            if (OldMix != NewMix) phbtz();
            return;
        }
    });
}

// Exchanges the materials of OldMix for those of NewMix over MixVolume; the caller must have set
// all three. Both passes add to one BasePriceDelta, which is applied once at the end.
void frmdechh::phbtz() {
    ui::trapSilently(app_.Ui(), [&] {
        const core::ResourceCatalogue& catalogue = app_.State().catalogue;
        ui::Grid& g = VSFlexGrid1;
        const double normNo = LenientNumber(Sheet().Text(SheetRow(), core::NormNo));
        // The share of one material slot, and its quantity rounded as its unit wants.
        auto share = [&](int slot) {
            // Reads whichever mix was looked up last, so LookUpMix must have run for the mix being
            // handled.
            const int k = MixMaterialsRead.codes[static_cast<std::size_t>(slot)];
            const double a = MixMaterialsRead.quantities[static_cast<std::size_t>(slot)];
            // With a volume of 10.2, 400 kg of cement per m3 gives 400 * 10.2 / 1000 = 4.08 t,
            // while 0.45 of a material not counted in tonnes gives 4.59.
            return TonneCounted(k) ? a * MixVolume / 1000 : a * MixVolume;
        };
        auto rounded = [](int k, double v) {
            // Tonnes keep four decimals and the other units three.
            const double scale = TonneCounted(k) ? 10000 : 1000;
            return std::floor(v * scale + 0.5) / scale;
        };
        auto put = [&](int r, int k, double v) {
            const double q = rounded(k, v);
            // A quantity below zero after rounding leaves the cell blank. A remainder such as
            // -0.00001 rounds to 0 first and is written as a number.
            g.SetText(r, 4, q < 0 ? "" : base::ZeroPointNumber(q));
        };
        // 1-3. The new mix's materials in.
        MixToRead = NewMix;
        // The new mix goes in before the old one comes out, so that a shared material does not
        // drop below zero on the way and get blanked. A row edited to 3.9, with an old share of
        // 4.08 and a new one of 3.57, goes to 7.47 and then 3.39.
        MixMaterialsRead = LookUpMix(app_.ProgramFolder(), MixToRead, normNo);
        BasePriceDelta = 0;
        for (int slot = 1; slot < static_cast<int>(MixMaterialsRead.codes.size()); ++slot) {
            const int k = MixMaterialsRead.codes[static_cast<std::size_t>(slot)];
            // Slots count from 1, and the first code below 1 ends the list.
            if (k < 1) break;
            const double x = share(slot);
            bool held = false;
            for (int r = 1; r < g.Rows(); ++r) {
                if (LenientNumber(g.Text(r, 0)) != k) continue;
                held = true;
                BasePriceDelta += x * catalogue.BasePrice(k);
                put(r, k, Quantity(r) + x);
            }
            if (held) continue;
            // A material not yet in the grid gets a row of its own. Column 3, the norm's quantity,
            // stays blank, and by that Command4_Click recognises an added row.
            g.SetRows(g.Rows() + 1);
            const int r = g.Rows() - 1;
            g.SetText(r, 0, std::to_string(k));
            g.SetText(r, 1, catalogue.ResourceName(k));
            g.SetText(r, 2, catalogue.ResourceUnit(k));
            g.SetText(r, 4, base::ZeroPointNumber(rounded(k, x)));
            g.SetCellBackColor({r, 0, r, 4}, kAddedResourceColour);
            BasePriceDelta += x * catalogue.BasePrice(k);
        }
        // The new rows were appended below the base-price row; sorting by code brings that row
        // back to the end.
        dosort();
        // 4-6. The old mix's materials out; the base price follows the unrounded shares.
        MixToRead = OldMix;
        MixMaterialsRead = LookUpMix(app_.ProgramFolder(), MixToRead, normNo);
        // A material of the old mix that no longer has a row is passed over, and the base price is
        // not reduced for it.
        for (int slot = 1; slot < static_cast<int>(MixMaterialsRead.codes.size()); ++slot) {
            const int k = MixMaterialsRead.codes[static_cast<std::size_t>(slot)];
            if (k < 1) break;
            const double x = share(slot);
            for (int r = 1; r < g.Rows(); ++r) {
                if (LenientNumber(g.Text(r, 0)) != k) continue;
                BasePriceDelta -= x * catalogue.BasePrice(k);
                put(r, k, Quantity(r) - x);
            }
        }
        UpdateBasePrice();
    });
}

// Every substituted mix goes back, with the volume its change used, then cement to three decimals.
void frmdechh::Command5_Click() {
    ui::trap(app_.Ui(), kSubMixRestoreFailed, [&] {
        ui::Grid& m = VSFlexGrid2;
        // The list ends at the first row without a norm mix.
        for (int r = 1; r < m.Rows() && !m.Text(r, 0).empty(); ++r) {
            if (m.Text(r, 0) == m.Text(r, 1)) continue;
            // The strict readings come before column 1 is reset, so a cell that is not a number
            // stops the work with this row's record unchanged. Rows handled earlier stay restored.
            OldMix = MixCodeOf(StrictNumber(m.Text(r, 1)));
            NewMix = MixCodeOf(StrictNumber(m.Text(r, 0)));
            MixVolume = StrictNumber(m.Text(r, 2));
            m.SetText(r, 1, m.Text(r, 0));
            Combo2.SetText(Combo1.Text());
            phbtz();
        }
        ui::Grid& g = VSFlexGrid1;
        for (int r = 1; r < g.Rows(); ++r) {
            const double code = LenientNumber(g.Text(r, 0));
            // Depends on ascending codes. The scan comes after the exchanges because phbtz leaves
            // cement at four decimals.
            if (code > 250) break;
            if (code >= 240 && code < 250) SetQuantity(r, std::floor(Quantity(r) * 1000 + 0.5) / 1000);
        }
    });
}

void frmdechh::VSFlexGrid3_RowColChange() {
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& g = VSFlexGrid3;
        // Locked first, so that leaving a ratio cell takes the permission away again. Only column
        // 3 of a row that has a norm ratio in column 2 is opened.
        g.SetEditable(ui::GridEditable::None);
        if (g.Row() >= 1 && g.Col() == 3 && !g.Text(g.Row(), 2).empty()) g.SetEditable(ui::GridEditable::Keyboard);
    });
}

// Slot 0 holds the ratio before the edit, the divisor in wdtpb. Slots 1 and 2 serve the quantity
// grid.
void frmdechh::VSFlexGrid3_BeforeEdit() {
    ui::trapSilently(app_.Ui(), [&] { EditMemo[0] = LenientNumber(VSFlexGrid3.Text(VSFlexGrid3.Row(), 3)); });
}

// The edited ratio scales its material by the new ratio over the one before the edit.
void frmdechh::wdtpb() {
    ui::trap(app_.Ui(), kSubSoilFailed, [&] {
        const core::ResourceCatalogue& catalogue = app_.State().catalogue;
        const ui::Grid& s = VSFlexGrid3;
        ui::Grid& g = VSFlexGrid1;
        const int r = s.Row();
        if (s.Text(r, 2).empty()) return;
        // From ratio 5 to 6 the factor is 1.2, and 10.2 t becomes 12.24 t. If the old or the new
        // ratio is 0 the factor is 1 and the quantity is not scaled.
        double f = EditMemo[0] != 0 ? LenientNumber(s.Text(r, 3)) / EditMemo[0] : 1;
        if (f == 0) f = 1;
        const double code = LenientNumber(s.Text(r, 0));
        int h = 0;
        for (int i = 1; i < g.Rows() && h == 0; ++i)
            if (LenientNumber(g.Text(i, 0)) == code) h = i;
        // The soil material has no row in the quantity grid, so there is nothing to scale.
        if (h == 0) return;
        const double w = Quantity(h);
        // Three decimals for a material in tonnes, two for the others.
        const double k = text::Trim(g.Text(h, 2)) == "t" ? 1000 : 100;
        SetQuantity(h, std::floor(k * f * w + 0.5) / k);
        const int b = BaseRow();
        // The price change uses the unrounded quantity, w having been read before the cell was
        // rewritten. In the example above 2.04 t more at a price of 300 adds 612, and the sum is
        // rounded to a whole number.
        const double price = catalogue.BasePrice(adjust::Code(s.Text(r, 0)));
        g.SetText(b, 4, base::ZeroPointNumber(std::floor(Quantity(b) + price * (f * w - w) + 0.5)));
    });
}

void frmdechh::Command6_Click() {
    ui::trap(app_.Ui(), kSubSoilRestoreFailed, [&] {
        const core::ResourceCatalogue& catalogue = app_.State().catalogue;
        ui::Grid& s = VSFlexGrid3;
        ui::Grid& g = VSFlexGrid1;
        for (int a = 1; a < s.Rows() && !s.Text(a, 2).empty(); ++a) {
            // The ratio in use must be read before the norm's ratio replaces it, or the factor
            // would come out as 1.
            const double c = LenientNumber(s.Text(a, 3));
            s.SetText(a, 3, s.Text(a, 2));
            double f = c != 0 ? LenientNumber(s.Text(a, 3)) / c : 1;
            if (f == 0) f = 1;
            const double code = LenientNumber(s.Text(a, 0));
            const double price = catalogue.BasePrice(adjust::Code(s.Text(a, 0)));
            // Scales each row that carries the code, where wdtpb stops at the first.
            for (int i = 1; i < g.Rows(); ++i) {
                if (LenientNumber(g.Text(i, 0)) != code) continue;
                const double w = Quantity(i);
                const int b = BaseRow();
                // Worked out from the quantity before scaling and without its rounding; only the
                // price change is rounded.
                const double base = Quantity(b) + std::floor(price * (f * w - w) + 0.5);
                const double scale = code == 278 ? 1000 : 100;
                SetQuantity(i, std::floor(scale * f * w + 0.5) / scale);
                g.SetText(b, 4, base::ZeroPointNumber(base));
            }
        }
    });
}

void frmdechh::VSFlexGrid4_RowColChange() {
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& g = VSFlexGrid4;
        // Column 5 is the one that may be typed, and Commit passes it on beside column 4.
        g.SetEditable(g.Col() == 5 ? ui::GridEditable::KeyboardMouse : ui::GridEditable::None);
    });
}

void frmdechh::Command9_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        // Blanks the typed prices and leaves the heading in row 0.
        for (int r = 1; r < VSFlexGrid4.Rows(); ++r) VSFlexGrid4.SetText(r, 5, "");
    });
}

}  // namespace norms

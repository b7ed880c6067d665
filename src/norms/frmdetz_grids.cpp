// Tabs 2 to 5: the mix pickers and the mix grid, the mixture proportions, the prices for this
// norm and the catalogue corrections of the price grid, the result grid's edits, the composition
// dialog from a double-click, and 补充, which appends the adjusted norm to the supplementary book.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/adjust_records.h"
#include "core/mod_pub_var.h"
#include "core/norm_db/supplementary_code.h"
#include "core/qfroad_app.h"
#include "norms/frmdetz.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace norms {

namespace {

namespace text = base::text;
namespace adjust = core::adjust;
using base::LenientNumber;

// Changing to this mix or away from it does not carry the norm's volume over; Combo3_Click enters
// one of the two fixed volumes below instead.
constexpr int kRubbleConcrete = 139;
constexpr const char* kRubbleVolume = "8.67";
constexpr const char* kOtherVolume = "10.2";
// This code lies inside the adjustable range but takes neither a price nor a replacement quantity.
constexpr int kFixedException = 394;
constexpr int kLastAdjustable = 1099;
constexpr int kFirstMachine = 400, kLastMachine = 998;
// Result rows from this code up are mixes, matching the offset that Subzhtzjs uses for them.
constexpr int kFirstMixRow = 10000;

// Decides which codes accept price edits on tab 4 and a replacement quantity on tab 5. The base
// price is excluded because it is computed from the other rows.
bool Adjustable(int code) {
    return code >= 1 && code <= kLastAdjustable && code != kFixedException && code != adjust::kBasePriceCode;
}

// The whole trimmed text as a number; anything else is a Failure.
double WholeNumber(const std::string& cell) {
    // Stricter than the lenient reading used elsewhere: "12a" stops the conversion before the end
    // of the text and throws, as do an empty cell and a value out of range.
    const std::string t = text::Trim(cell);
    if (t.empty()) throw base::Failure("an empty base price");
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size() || errno == ERANGE) throw base::Failure("a base price that is no number: " + t);
    return v;
}

// A catalogue line's field: commas become "、", line breaks go.
std::string CatalogueField(std::string s) {
    // The catalogue line separates its fields with commas and ends at the line break, so either
    // one inside a name or unit would break up the record.
    s = text::Replace(s, ",", "、");
    s = text::Replace(s, "，", "、");
    s = text::Replace(s, "\r", "");
    return text::Replace(s, "\n", "");
}

}  // namespace

// ---- Tab 2: mixes

void frmdetz::Combo2_Click() {
    // Shows in Combo3 the mix now entered in place of the one picked in Combo2. The code is read
    // from the front of the entry, and the row is found by column 0.
    ui::trap(app_.Ui(), kNormMixFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const core::ResourceCatalogue& catalogue = app_.State().catalogue;
        const std::int16_t b = adjust::Code(Combo2.Text());
        // The code is checked against the table's end before it is used for a lookup.
        if (b > core::kLastMixCode) throw base::Failure("no mix " + std::to_string(b));
        for (int r = 1; r < VSFlexGrid2.Rows(); ++r) {
            if (adjust::Code(VSFlexGrid2.Text(r, 0)) != b) continue;
            const std::int16_t c = adjust::Code(VSFlexGrid2.Text(r, 3));
            if (c == 0) Combo3.SetText("");
            else
                Combo3.SetText(text::Trim(base::ShortNumber(catalogue.MixDefined(c))) + ",  " +
                               text::Trim(catalogue.MixName(c)));
            return;
        }
    });
}

// Enters the mix picked in Combo3 into columns 3 to 5 of the row that holds Combo2's mix. The
// results change later, when step 10 of Subzhtzjs compares the two halves of the row.
void frmdetz::Combo3_Click() {
    ui::trap(app_.Ui(), kNewMixFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const core::ResourceCatalogue& catalogue = app_.State().catalogue;
        const std::int16_t b = adjust::Code(Combo2.Text());
        const std::int16_t c = adjust::Code(Combo3.Text());
        if (b > core::kLastMixCode || c > core::kLastMixCode) throw base::Failure("a mix code above the table");
        if (c == 0) return;
        ui::Grid& g = VSFlexGrid2;
        for (int r = 1; r < g.Rows(); ++r) {
            if (adjust::Code(g.Text(r, 0)) != b) continue;
            g.SetText(r, 3, std::to_string(c));
            g.SetText(r, 4, catalogue.MixName(c));
            // Picking the norm's own mix again leaves column 5 alone, so a volume typed there
            // survives.
            if (c == b) return;
            // Mix 139 gets 8.67. When 139 is replaced, column 2 holds the volume of 139 and cannot
            // serve the new mix, so 10.2 is entered. Other exchanges take over the volume in
            // column 2.
            if (c == kRubbleConcrete) g.SetText(r, 5, kRubbleVolume);
            else if (b == kRubbleConcrete) g.SetText(r, 5, kOtherVolume);
            else g.SetText(r, 5, g.Text(r, 2));
            return;
        }
    });
}

// Puts the clicked row's two mixes into the pickers, so a following choice in Combo3 applies to
// that row. Typing is allowed in column 5 alone, as codes and names come from the pickers.
void frmdetz::VSFlexGrid2_Click() {
    ui::trap(app_.Ui(), kMixClickFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const core::ResourceCatalogue& catalogue = app_.State().catalogue;
        ui::Grid& g = VSFlexGrid2;
        const int r = g.Row();
        auto picker = [&](int col) -> std::string {
            const std::int16_t code = adjust::Code(g.Text(r, col));
            if (code == 0) return "";
            if (code > core::kLastMixCode) throw base::Failure("no mix " + std::to_string(code));
            return text::Trim(base::ShortNumber(catalogue.MixDefined(code))) + ",  " + text::Trim(catalogue.MixName(code));
        };
        // A click on the head row leaves the pickers as they are.
        if (r >= 1) {
            Combo2.SetText(picker(0));
            Combo3.SetText(picker(3));
        }
        g.SetEditable(ui::GridEditable::None);
        if (g.Col() == 5) g.SetEditable(ui::GridEditable::KeyboardMouse);
    });
}

void frmdetz::Command8_Click() {
    ui::trap(app_.Ui(), kMixRestoreFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        ui::Grid& g = VSFlexGrid2;
        // Copies code, name and volume of the norm's mix over the one in use, so step 10 of
        // Subzhtzjs finds no difference on these rows.
        for (int r = 1; r < g.Rows(); ++r)
            for (int c = 0; c <= 2; ++c) g.SetText(r, c + 3, g.Text(r, c));
        Combo3.SetText(Combo2.Text());
    });
}

// ---- Tab 3: mixture proportions

void frmdetz::VSFlexGrid3_AfterRowColChange() {
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& g = VSFlexGrid3;
        // Editing is switched off first and back on for column 3 of a row with a positive code, so
        // other cells stay locked.
        g.SetEditable(ui::GridEditable::None);
        if (g.Row() >= 1 && g.Col() == 3 && LenientNumber(g.Text(g.Row(), 0)) > 0)
            g.SetEditable(ui::GridEditable::KeyboardMouse);
    });
}

// Keeps the percentages at a total of 100 by letting the last row absorb the difference. With 5,
// 10 and 85, raising the 5 to 6 makes the sum 101, and the last row becomes 100 - 101 + 85 = 84.
// An edit of the last row itself is not balanced.
void frmdetz::VSFlexGrid3_AfterEdit(int row) {
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& g = VSFlexGrid3;
        double sum = 0;
        int last = 0;
        // The first row without a code ends the mixture, so the last row is the one just before
        // it.
        for (int r = 1; r < g.Rows() && adjust::Code(g.Text(r, 0)) != 0; ++r) {
            sum += LenientNumber(g.Text(r, 3));
            last = r;
        }
        if (last == 0 || row == last) return;
        g.SetText(last, 3, base::ZeroPointNumber(100 - sum + LenientNumber(g.Text(last, 3))));
    });
}

void frmdetz::Command10_Click() {
    ui::trap(app_.Ui(), kMixtureRestoreFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        // With column 3 equal to column 2, step 11 of Subzhtzjs leaves the quantities unscaled.
        for (int r = 1; r < VSFlexGrid3.Rows(); ++r) VSFlexGrid3.SetText(r, 3, VSFlexGrid3.Text(r, 2));
    });
}

// ---- Tab 4: prices

void frmdetz::VSFlexGrid4_AfterRowColChange() {
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& g = VSFlexGrid4;
        // The grid is locked first, so each early return below leaves the cell read-only.
        g.SetEditable(ui::GridEditable::None);
        if (g.Row() < 1) return;
        const std::int16_t code = adjust::Code(g.Text(g.Row(), 0));
        if (!Adjustable(code)) return;
        // A machine is priced by its composition, not by a typed budget price.
        if (g.Col() == 4 && code >= kFirstMachine && code <= kLastMachine) return;
        g.SetEditable(ui::GridEditable::KeyboardMouse);
    });
}

// Columns 1 to 4 write to the shared catalogue and prices and so reach beyond this norm, which is
// why the project is marked as modified. The price in column 5 stays in the grid, where PriceOf
// looks it up.
void frmdetz::VSFlexGrid4_AfterEdit(int row, int col) {
    ui::trapSilently(app_.Ui(), [&] {
        core::ModPubVar& state = app_.State();
        const ui::Grid& g = VSFlexGrid4;
        const std::int16_t code = adjust::Code(g.Text(row, 0));
        if (!Adjustable(code)) return;
        switch (col) {
            case 1: state.catalogue.ResourceName(code) = text::Trim(g.Text(row, col)); break;
            case 2: state.catalogue.ResourceUnit(code) = text::Trim(g.Text(row, col)); break;
            case 3: state.catalogue.BasePrice(code) = LenientNumber(g.Text(row, col)); break;
            case 4: state.prices.BudgetPrice(code) = LenientNumber(g.Text(row, col)); break;
            default: return;  // the price for this norm alone stays in the grid until 确定
        }
        MarkModified();
    });
}

void frmdetz::VSFlexGrid4_DblClick() {
    ui::trapSilently(app_.Ui(), [&] { OpenComposition(VSFlexGrid4); });
}

void frmdetz::Command11_Click() {
    ui::trap(app_.Ui(), kPriceRestoreFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        // With column 5 empty, PriceOf falls back to the project's budget price.
        for (int r = 1; r < VSFlexGrid4.Rows(); ++r) VSFlexGrid4.SetText(r, 5, "");
    });
}

// ---- Tab 5: results

void frmdetz::VSFlexGrid5_AfterRowColChange() {
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& g = VSFlexGrid5;
        g.SetEditable(ui::GridEditable::None);
        if (g.Row() < 1) return;
        const double read = LenientNumber(g.Text(g.Row(), kResCode));
        if (read < 0 || read > core::kLastResourceCode) return;  // mix rows stay read-only
        const std::int16_t code = adjust::Code(g.Text(g.Row(), kResCode));
        const int col = g.Col();
        // Name and unit are open for the resource rows let through above. A replacement quantity
        // needs an adjustable code, and the base price a negative flag in the catalogue.
        if (col == kResName || col == kResUnit || (col == kResReplacement && Adjustable(code)) ||
            (col == kResBasePrice && app_.State().catalogue.ResourceFlag(code) < 0))
            g.SetEditable(ui::GridEditable::KeyboardMouse);
    });
}

// A replacement quantity is evaluated and copied to the quantity grid, while an edited name, unit
// or base price goes to the shared catalogue. The results themselves change with the next run of
// Subzhtzjs.
void frmdetz::VSFlexGrid5_AfterEdit(int r, int col) {
    ui::trap(app_.Ui(), kResultEditFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        core::ResourceCatalogue& catalogue = app_.State().catalogue;
        ui::Grid& g = VSFlexGrid5;
        const std::int16_t d = adjust::Code(g.Text(r, kResCode));
        if (col == kResReplacement) {
            // Any other text, a rejected expression too, stays as typed.
            if (const std::optional<double> v = Evaluated(g.Text(r, col))) g.SetText(r, col, base::LeadingZeroNumber(*v));
            const int q = QuantityRowOf(d);
            // Column 4 of the quantity grid mirrors the replacement, so both grids show the same
            // entry.
            if (q > 0) VSFlexGrid1.SetText(q, 4, g.Text(r, col));
        } else if (col >= kResName && col <= kResBasePrice) {
            if (d < 1 || d > 999) return;
            catalogue.ResourceName(d) = text::Trim(g.Text(r, kResName));
            catalogue.ResourceUnit(d) = text::Trim(g.Text(r, kResUnit));
            // The mark is set before the base price is read, because WholeNumber may throw, and
            // the name and unit are stored by then.
            MarkModified();
            catalogue.BasePrice(d) = WholeNumber(g.Text(r, kResBasePrice));
            const int q = QuantityRowOf(d);
            if (q > 0) {
                VSFlexGrid1.SetText(q, 1, catalogue.ResourceName(d));
                VSFlexGrid1.SetText(q, 2, catalogue.ResourceUnit(d));
            }
        }
    });
}

void frmdetz::VSFlexGrid5_DblClick() {
    ui::trapSilently(app_.Ui(), [&] {
        // When the composition dialog reports a change, the row takes its name and base price from
        // the catalogue again, for the resource named in the hand-over state.
        if (!OpenComposition(VSFlexGrid5)) return;
        const core::ModPubVar& state = app_.State();
        const int code = state.handOver.CurrentResource;
        const int r = VSFlexGrid5.Row();
        VSFlexGrid5.SetText(r, kResName, text::Trim(state.catalogue.ResourceName(code)));
        VSFlexGrid5.SetText(r, kResBasePrice, base::ZeroPointNumber(state.catalogue.BasePrice(code)));
    });
}

// ---- 补充

void frmdetz::Command17_Click() {
    // Saves the adjusted norm under a new supplementary code. The whole calculation runs first, so
    // the record holds results that match the current entries and not those of an earlier run.
    ui::trap(app_.Ui(), kSupplementarySaveFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        // 1.
        Subhdtz();
        Subzhtzjs();
        Subgljjs();
        // 2-3.
        const std::string normNo = text::Trim(Text1.Text());
        // Numbers up to 10000 end the save here. The test also turns away an empty box, so front()
        // below has a character to read; that first digit is handed on to the numbering.
        if (LenientNumber(normNo) <= 10000) return;
        const double code = core::normdb::NextSupplementaryCode(app_.ProgramFolder(), normNo.front() - '0');
        // 4. The result grid's mix rows stay out: the mixes come from the mix grid alone.
        std::string record = base::ShortNumber(code);
        for (int r = 1; r < VSFlexGrid5.Rows(); ++r) {
            const double c = std::nearbyint(LenientNumber(VSFlexGrid5.Text(r, kResCode)));
            const double q = LenientNumber(VSFlexGrid5.Text(r, kResResult));
            // Zero results and rows without a positive code below 10000 are left out of the
            // record.
            if (q == 0 || c <= 0 || c >= kFirstMixRow) continue;
            record += "," + base::ShortNumber(c) + "," + base::ShortNumber(q);
        }
        // One loop serves both grids with different columns: the mix in use and its volume from
        // columns 3 and 5, the mixture code and its percentage from columns 0 and 3.
        for (const ui::Grid* g : {&VSFlexGrid2, &VSFlexGrid3}) {
            const int codeCol = g == &VSFlexGrid2 ? 3 : 0;
            const int valueCol = g == &VSFlexGrid2 ? 5 : 3;
            for (int r = 1; r < g->Rows(); ++r) {
                const double c = std::nearbyint(LenientNumber(g->Text(r, codeCol)));
                // A blank code ends the grid's list, and a negative one is skipped.
                if (c == 0) break;
                if (c < 0) continue;
                record += "," + base::ShortNumber(c) + "," + base::ShortNumber(LenientNumber(g->Text(r, valueCol)));
            }
        }
        // The closing -1 comes after the last pair. With 12.5 of code 1 and 8.67 of mix 139, the
        // text after the norm's code would read 1,12.5,139,8.67,-1.
        record += ",-1";
        std::string name = text::Trim(Text20.Text());
        if (name.empty()) name = std::string(kSupplementaryDefaultName);
        // The catalogue line repeats the code of the record, which ties the two together, followed
        // by name, the number from Text21 and the text of Combo4.
        const std::string line = base::ShortNumber(code) + "," + CatalogueField(name) + "," +
                                 base::ShortNumber(LenientNumber(Text21.Text())) + "," +
                                 CatalogueField(text::Trim(Combo4.Text()));
        // 5-6. Both lines or neither: a record without its catalogue line would be numbered again.
        const SupplementaryBook book(app_.ProgramFolder());
        // If the append throws, the caption below is not changed, so its tick stands for a
        // completed save.
        AppendSupplementaryNorm(book.File(kBookData), record, book.File(kBookCatalogue), line);
        // 7.
        Command17.SetCaption("补充√");
    });
}

}  // namespace norms

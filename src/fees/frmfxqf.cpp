/*
 * Lets the user give the sheet's current norm row a fee class. Loading fills the list from the
 * names in the rate model, and a click reads the class number back out of the line's text, so each
 * name has to begin with its number. That number selects the composite rates, which go into the
 * row beside the class text. The row is the shared CurrentRow, read at the moment of the click, so
 * the popup keeps no row of its own.
 */
#include "fees/frmfxqf.h"

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "fees/fee_windows.h"
#include "fees/rate_model.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace fees {

namespace {

constexpr ui::Twips kPopupWidth = 130 * ui::kTwipsPerPixel;
constexpr ui::Twips kPopupHeight = 240 * ui::kTwipsPerPixel;
constexpr int kLastListedClass = 14;

// A composite rate as the popup writes it into the sheet: the plain form, and "0" for no rate.
std::string PopupRateText(double v) { return v == 0 ? std::string("0") : RateText(v); }

}  // namespace

frmfxqf::frmfxqf(core::QfroadApp& app, FeeWindows& windows) : ui::Form("frmfxqf"), app_(app), windows_(windows) {
    SetCaption("分项取费");
    SetBorder(ui::BorderStyle::FixedToolWindow);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetKeyPreview(true);
    Move(0, 0, 1830, 3255);
    List1.Move(60, 60, 1695, 3120);

    Load = [this] { Form_Load(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    List1.Click = [this] { List1_Click(); };
}

void frmfxqf::Form_Load() {
    ui::trapSilently(app_.Ui(), [&] {
        const core::FeeRates& rates = app_.State().rates;
        List1.Clear();
        // Classes without a name get no line, so a line's position in the list can differ from its
        // class number; List1_Click therefore goes by the text.
        for (int c = 0; c <= kLastListedClass; ++c) {
            const std::string name = base::text::Trim(rates.FeeClassNames(c));
            if (!name.empty()) List1.AddItem(name);
        }
        List1.AddItem("");
        List1.AddItem(kClassDefinitionsItem);
        // Topmost comes with the show; the size is set here.
        Move(Left(), Top(), kPopupWidth, kPopupHeight);
    });
}

void frmfxqf::Form_KeyPress(int& keyAscii) {
    ui::trapSilently(app_.Ui(), [&] {
        if (keyAscii != ui::key::Escape) return;
        keyAscii = 0;
        UnloadForm();
    });
}

void frmfxqf::List1_Click() {
    core::ModPubVar& state = app_.State();
    ui::trapSilently(app_.Ui(), [&] {
        const std::string item = List1.Text();
        const std::string t = base::text::Trim(item);
        ui::Grid& sheet = app_.Main().VSFlexGrid1;
        // CurrentRow is shared state and may not fit the sheet as it stands, hence the check below
        // that it lies under the heading row 0 and before Rows().
        const int row = state.identity.CurrentRow;
        if (t == kClassDefinitionsItem) {
            windows_.ShowClassDefinitions();
        } else if (!t.empty() && row > 0 && row < sheet.Rows() && core::IsNormRow(sheet, row)) {
            sheet.SetText(row, core::FeeClassText, item);
            const double value = base::LenientNumber(item);
            const int feeClass = static_cast<int>(value);
            // Only a whole number names a class: a line starting with 2.5 gives feeClass 2,
            // differs from value and ends the click here, before a rate is written.
            if (feeClass != value) throw base::Failure("no fee class " + t);
            const core::FeeRates& rates = state.rates;
            sheet.SetText(row, core::OtherDirectRate, PopupRateText(CompositeRateOf(rates, feeClass, 1)));
            sheet.SetText(row, core::SiteRate, PopupRateText(CompositeRateOf(rates, feeClass, 2)));
            sheet.SetText(row, core::IndirectRate, PopupRateText(CompositeRateOf(rates, feeClass, 3)));
            // Class 0 means no composite rates: the class text and the rates just written are
            // blanked again, so the row looks as if no class had been chosen.
            if (feeClass == 0) {
                for (int col : {core::FeeClassText, core::OtherDirectRate, core::SiteRate, core::IndirectRate})
                    sheet.SetText(row, col, "");
            }
        }
    });
    state.identity.ProjectModified = 1;
}

}  // namespace fees

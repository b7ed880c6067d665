// The substitution dialog's way out: 确定 (and Enter) writes the row's old-style records, 取消 and
// Esc leave the row alone. Every text is built before the first cell is written.
#include <cmath>
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "core/adjust_records.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "norms/frmdechh.h"
#include "norms/frmdetz.h"
#include "ui/dialog_keys.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace norms {

namespace {

namespace adjust = core::adjust;
using base::LenientNumber;

bool Ticked(const ui::CheckBox& box) { return box.Value() == ui::CheckBox::Checked; }

}  // namespace

// The form unloads only if the trapped call reports success and Commit returned true. After a
// failure or an over-long record the dialog stays open with what was typed.
void frmdechh::Command1_Click() {
    bool written = false;
    const bool ran = ui::trap(app_.Ui(), kSubstitutionSaveFailed, [&] { written = Commit(); });
    if (ran && written) UnloadForm();
}

// Works in two halves: the grids and boxes are gathered into one SubstitutionCommit and encoded,
// then the sheet row is written. Rounding and zero filling act on the dialog's own grid, so they
// remain there even when false is returned.
bool frmdechh::Commit() {
    core::ModPubVar& state = app_.State();
    ui::Grid& sheet = Sheet();
    const int row = SheetRow();
    // Row 0 is the heading. The throw ends in the trap of Command1_Click before anything has been
    // changed.
    if (row < 1 || row >= sheet.Rows()) throw base::Failure("no sheet row " + std::to_string(row));
    ui::Grid& g = VSFlexGrid1;

    // 1. Cement to three decimals, which may itself make a change.
    for (int r = 1; r < g.Rows(); ++r) {
        const double code = LenientNumber(g.Text(r, 0));
        // Stopping here relies on the ascending code order that dosort leaves.
        if (code > 250) break;
        if (code >= 240 && code <= 249) SetQuantity(r, std::floor(Quantity(r) * 1000 + 0.5) / 1000);
    }
    // 3-10. The records, from the grids and boxes as they stand.
    adjust::SubstitutionCommit c;
    c.labour = Text1.Text();
    c.material = Text2.Text();
    c.machine = Text3.Text();
    c.tunnel = Ticked(Check1);
    c.layered = Ticked(Check2);
    // Clears before it fills because it may run twice; without that the second run would double
    // the rows.
    auto quantities = [&] {
        c.quantities.clear();
        for (int r = 1; r < g.Rows(); ++r) c.quantities.push_back({g.Text(r, 0), g.Text(r, 3), g.Text(r, 4)});
    };
    quantities();
    if (adjust::SubstitutionChanges(c)) {
        // A resource without a quantity is written with 0, in the grid as in the record.
        for (int r = 1; r < g.Rows(); ++r)
            if (LenientNumber(g.Text(r, 0)) != 0 && g.Text(r, 4).empty()) g.SetText(r, 4, "0");
        // The first reading still holds the blanks, so the grid is read again to bring the zeros
        // into the record.
        quantities();
    }
    for (int r = 1; r < VSFlexGrid2.Rows(); ++r)
        c.mixes.push_back({VSFlexGrid2.Text(r, 0), VSFlexGrid2.Text(r, 1), VSFlexGrid2.Text(r, 2)});
    for (int r = 1; r < VSFlexGrid3.Rows(); ++r)
        c.soils.push_back({VSFlexGrid3.Text(r, 0), VSFlexGrid3.Text(r, 2), VSFlexGrid3.Text(r, 3)});
    for (int r = 1; r < VSFlexGrid4.Rows(); ++r)
        c.prices.push_back({VSFlexGrid4.Text(r, 0), VSFlexGrid4.Text(r, 4), VSFlexGrid4.Text(r, 5)});
    // The row's present state, combination and norm data are inputs to the encoding, so they have
    // to be read before the cells below are overwritten.
    c.normNo = LenientNumber(sheet.Text(row, core::NormNo));
    c.library = sheet.Text(row, core::NormLibrary);
    c.state = sheet.Text(row, core::AdjustState);
    c.combination = sheet.Text(row, core::CombinationRecord);
    c.normData = sheet.Text(row, core::NormDataRecord);
    const adjust::AdjustTexts t = adjust::EncodeSubstitution(c);
    // Checked while the sheet is still untouched, so returning false leaves the old records whole.
    if (adjust::RecordsTooLong(t)) {
        app_.Ui().Problem(kAdjustmentTooLong);
        return false;
    }

    // 2, 10-13. Then the cells.
    state.handOver.CurrentRowId = base::ToInt16(LenientNumber(sheet.Text(row, core::RowId)));
    sheet.SetText(row, core::PriceRecord, t.price);
    sheet.SetText(row, core::AdjustState, t.state);
    sheet.SetText(row, core::AdjustNote, t.note);
    sheet.SetText(row, core::SubstitutionRecord, t.substitution);
    sheet.SetText(row, core::NormDataRecord, t.normData);
    // These marks follow the last cell, so an exception while encoding or writing leaves them as
    // they were.
    state.totals.ResourcesCollected = 0;
    state.identity.ProjectModified = 1;
    state.display.SubstitutionDialogTab = static_cast<std::int16_t>(SSTab1.Tab());
    return true;
}

// Keeps the open tab as Commit does, but writes no record. The cancel callback in Form_KeyPress
// calls UnloadForm directly and does not pass through here.
void frmdechh::Command7_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        app_.State().display.SubstitutionDialogTab = static_cast<std::int16_t>(SSTab1.Tab());
        UnloadForm();
    });
}

// Enter goes through Command1_Click and so gets the same trap and the same conditions for closing.
void frmdechh::Form_KeyPress(int& keyAscii) {
    ui::trapSilently(app_.Ui(),
                     [&] { ui::OkCancelKeys(keyAscii, [this] { Command1_Click(); }, [this] { UnloadForm(); }); });
}

}  // namespace norms

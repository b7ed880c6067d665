// The adjustment dialog's way out: 确定 writes the row's records, name, unit, unit size, fee class
// and rates; 清空调整 empties the records; 取消 and Esc leave the row alone; Enter commits.
#include <array>
#include <string>
#include <vector>

#include "base/failure.h"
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

bool Ticked(const ui::CheckBox& box) { return box.Value() == ui::CheckBox::Checked; }

}  // namespace

// The order is fixed: Subhdtz sets slot 1, Subzhtzjs computes with the slots, Subgljjs rounds the
// result grid, and Commit stores what the grid then shows.
void frmdetz::Command1_Click() {
    // The computation's refusal keeps the dialog open on tab 0, nothing written.
    Subhdtz();
    if (!Subzhtzjs()) return;
    Subgljjs();
    bool written = false;
    const bool ran = ui::trap(app_.Ui(), kAdjustmentSaveFailed, ui::MsgIcon::Information, ui::kTitleInformation,
                              [&] { written = Commit(); });
    // The dialog closes only after a complete write. After a failure, or when Commit returned
    // false, it stays open with everything the user entered.
    if (ran && written) UnloadForm();
}

// Gathers the dialog into one Adjustment, has it encoded as record texts and writes these to the
// row. It computes no quantities itself, so the result grid must be up to date. False means that
// the records were too long and the row is unchanged.
bool frmdetz::Commit() {
    core::ModPubVar& state = app_.State();
    ui::Grid& sheet = app_.Main().VSFlexGrid1;
    const int row = state.identity.CurrentRow;
    // Row 0 is no norm row. The exception ends in the trap of Command1_Click, which reports
    // kAdjustmentSaveFailed and leaves the dialog open.
    if (row < 1 || row >= sheet.Rows()) throw base::Failure("no sheet row " + std::to_string(row));

    // Everything is built before the first cell is written.
    adjust::Adjustment a;
    // The coefficients go in as the text in the boxes, without conversion to numbers here.
    a.labour = Text9.Text();
    a.material = Text10.Text();
    a.machine = Text11.Text();
    a.tunnel = Ticked(Check1);
    a.layered = Ticked(Check2);
    a.layers = Text12.Text();
    a.overlong = Ticked(Check3);
    a.overlongPercent = Text13.Text();
    a.gravel = Ticked(Check10);
    a.steel1 = Ticked(Check11);
    a.steel2 = Ticked(Check12);
    a.estimateAsBudget = Ticked(Check13);
    a.centralMix = Ticked(Check14);
    for (int item = 1; item <= 6; ++item) a.fees[static_cast<std::size_t>(item - 1)] = Ticked(FeeCheck(item));
    for (int slot = 1; slot <= 3; ++slot)
        a.aux[static_cast<std::size_t>(slot - 1)] = {AuxNumberBox(slot).Text(), AuxFactorBox(slot).Text()};
    // Row 0 of each grid is its heading. Of a result row only the code and three quantities are
    // handed on; name, unit, base price and the columns of the single auxiliary norms are not.
    for (int r = 1; r < VSFlexGrid5.Rows(); ++r)
        a.results.push_back({VSFlexGrid5.Text(r, kResCode), VSFlexGrid5.Text(r, kResNorm),
                             VSFlexGrid5.Text(r, kResReplacement), VSFlexGrid5.Text(r, kResResult)});
    for (int r = 1; r < VSFlexGrid2.Rows(); ++r)
        a.mixes.push_back({VSFlexGrid2.Text(r, 0), VSFlexGrid2.Text(r, 2), VSFlexGrid2.Text(r, 3), VSFlexGrid2.Text(r, 4),
                           VSFlexGrid2.Text(r, 5)});
    for (int r = 1; r < VSFlexGrid3.Rows(); ++r)
        a.mixtures.push_back({VSFlexGrid3.Text(r, 0), VSFlexGrid3.Text(r, 2), VSFlexGrid3.Text(r, 3)});
    for (int r = 1; r < VSFlexGrid4.Rows(); ++r) a.prices.push_back({VSFlexGrid4.Text(r, 0), VSFlexGrid4.Text(r, 5)});

    const std::string library = sheet.Text(row, core::NormLibrary);
    const adjust::AdjustTexts t = adjust::EncodeAdjustment(a, LenientNumber(sheet.Text(row, core::NormNo)), library);
    // This check has to stay ahead of the first SetText, so that a refusal leaves no half-written
    // row.
    if (adjust::RecordsTooLong(t)) {
        app_.Ui().MsgBox(kAdjustmentTooLong, ui::MsgIcon::Information, ui::MsgButtons::OK, ui::kTitleProblem);
        return false;
    }

    // The box text is trimmed, so the indentation kept for the row's name is put back in front of
    // it.
    const std::string name = state.identity.NormNameIndent + adjust::CommittedName(text::Trim(Text20.Text()), a);
    const std::string unit = text::Trim(Combo4.Text());
    const double unitSize = LenientNumber(Text21.Text());
    // The fee class: a class above 14 goes back to the row's own.
    if (LenientNumber(Combo5.Text()) > 14) Combo5.SetText(sheet.Text(row, core::FeeClassText));
    // Read again because the line above may have replaced the text. If the row's own class is
    // above 14 too, the rates come from the boxes.
    const double feeClass = LenientNumber(Combo5.Text());
    std::string feeClassText;
    std::array<std::string, 3> rates;
    // A class from 1 to 14 brings its own rates: class 3 takes CompositeRates(3, 1) to
    // CompositeRates(3, 3), whatever the fee boxes show.
    if (feeClass > 0 && feeClass < 15) {
        const int k = adjust::Code(Combo5.Text());
        feeClassText = text::Trim(Combo5.Text());
        for (int i = 0; i < 3; ++i) rates[static_cast<std::size_t>(i)] = base::ZeroPointNumber(state.rates.CompositeRates(k, i + 1));
    } else {
        // Without a class the rates are those in Text14 to Text16, and feeClassText stays empty,
        // which wipes the class in the row below.
        for (int i = 0; i < 3; ++i)
            rates[static_cast<std::size_t>(i)] = base::ZeroPointNumber(LenientNumber(FeeRateBox(i + 1).Text()));
    }

    // Then the cells.
    sheet.SetText(row, core::AdjustState, t.state);
    sheet.SetText(row, core::AdjustNote, t.note);
    sheet.SetText(row, core::SubstitutionRecord, t.substitution);
    sheet.SetText(row, core::CombinationRecord, t.combination);
    sheet.SetText(row, core::NormDataRecord, t.normData);
    sheet.SetText(row, core::PriceRecord, t.price);
    sheet.SetText(row, core::RowName, name);
    sheet.SetText(row, core::RowUnit, unit);
    // A size that reads 0 keeps the row's old one; the other cells are written even when their new
    // text is empty.
    if (unitSize != 0) sheet.SetText(row, core::NormUnitSize, base::ZeroPointNumber(unitSize));
    sheet.SetText(row, core::FeeClassText, feeClassText);
    sheet.SetText(row, core::OtherDirectRate, rates[0]);
    sheet.SetText(row, core::SiteRate, rates[1]);
    sheet.SetText(row, core::IndirectRate, rates[2]);
    // The fee switches lie in the cell's data, beside the combination text in the same cell. Code
    // that clears or copies the record has to handle both.
    sheet.SetCellData({row, core::CombinationRecord}, t.feeSwitches);
    state.display.AdjustDialogTab = static_cast<std::int16_t>(SSTab1.Tab());
    // The row's quantities may have changed, so resources collected earlier no longer count as
    // current.
    state.totals.ResourcesCollected = 0;
    state.identity.ProjectModified = 1;
    return true;
}

// Works on the sheet row directly, without computing or committing. Only the records go: name,
// unit, unit size, fee class and rates stay as the last 确定 left them.
void frmdetz::Command15_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        if (app_.Ui().MsgBox(kAdjustmentClearQuestion, ui::MsgIcon::Information, ui::MsgButtons::OKCancel,
                             ui::kTitleInformation) != ui::MsgAnswer::OK)
            return;
        core::ModPubVar& state = app_.State();
        ui::Grid& sheet = app_.Main().VSFlexGrid1;
        const int row = state.identity.CurrentRow;
        for (int c : {core::AdjustState, core::AdjustNote, core::SubstitutionRecord, core::CombinationRecord,
                      core::NormDataRecord, core::PriceRecord})
            sheet.SetText(row, c, "");
        // Emptying the cell text does not cover the fee switches, which are kept as cell data.
        sheet.SetCellData({row, core::CombinationRecord}, "");
        state.totals.ResourcesCollected = 0;
        state.identity.ProjectModified = 1;
        UnloadForm();
    });
}

// Writes nothing to the row and does not mark the project modified; only the current tab is
// remembered, as after 确定.
void frmdetz::Command2_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        app_.State().display.AdjustDialogTab = static_cast<std::int16_t>(SSTab1.Tab());
        UnloadForm();
    });
}

}  // namespace norms

// The combination itself: the two routines that fill a column of the result grid, the grid's
// compaction, and the buttons 组合, 确定 and 清空.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/adjust_records.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/new_project.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "norms/frmdezh.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace norms {

namespace {

namespace text = base::text;
namespace adjust = core::adjust;
using base::LenientNumber;

// Norm numbers a user gives must lie above this value. It also tells in xszhdsj whether the first
// field of a record is a norm number or already a resource code.
constexpr double kFirstNormNo = 1000000;
// The pair with this code closes the resource part of a record. It gets a grid row of its own like
// the resources before it.
constexpr int kBasePriceCode = 999;
constexpr int kLastField = core::SplitBuffers::kSplitFieldsLast;
// The norms whose mixes give no mix rows.
constexpr double kFirstMixlessNorm = 2007001;
constexpr double kLastMixlessNorm = 2012050;
// Blank rows kept below the last row in use, by PlaceByCode as the list grows and by CompactGrid
// after it shrinks.
constexpr int kTrailingRows = 2;

bool Mixless(double normNo) { return normNo >= kFirstMixlessNorm && normNo <= kLastMixlessNorm; }

// Four decimals, halves up: 2.46912 becomes 2.4691. zhjs rounds its products this way, while
// xszhdsj shows them unrounded.
double RoundedQuantity(double v) { return base::RoundHalfUp(v, 4, 0.5); }

std::string Slot(int slot) { return std::to_string(slot); }

}  // namespace

// Finds the row whose code equals the given one and writes the text into its column k, or opens a
// new row under the last one in use. This is what puts the same resource of several norms side by
// side in one row. The cell is overwritten, not added to, so if a code comes twice in one record
// the later quantity stands.
void frmdezh::PlaceByCode(double code, int k, const std::string& text) {
    ui::Grid& g = VSFlexGrid1;
    int lastInUse = 0;
    for (int r = 1; r < g.Rows(); ++r) {
        const std::string& cell = g.Text(r, kCodeColumn);
        if (LenientNumber(cell) == code) {
            g.SetText(r, k, text);
            return;
        }
        if (!cell.empty()) lastInUse = r;
    }
    const int row = lastInUse + 1;
    std::string name;
    std::string unit;
    // Codes from kMixRowCode upwards are mixes. They share one fixed name and the unit m3 and are
    // not looked up in the catalogue.
    if (code >= adjust::kMixRowCode) {
        name = std::string(kMixVolumeName);
        unit = "m3";
    } else {
        const core::ResourceCatalogue& catalogue = app_.State().catalogue;
        const long long resource = std::llround(std::trunc(code));
        name = catalogue.ResourceName(resource);
        unit = catalogue.ResourceUnit(resource);
    }
    // The grid has to grow before the writes, since row can equal Rows() when the last row is in
    // use. With codes in rows 1 to 5 of 8 rows, row is 6, 6 + 2 reaches 8, and the grid grows to 9
    // rows, leaving 7 and 8 blank.
    if (row + kTrailingRows >= g.Rows()) g.SetRows(row + kTrailingRows + 1);
    g.SetText(row, kCodeColumn, base::ShortNumber(std::trunc(code)));
    g.SetText(row, kNameColumn, name);
    g.SetText(row, kUnitColumn, unit);
    g.SetText(row, k, text);
}

// Writes the norm record in the split buffers, times CombineCoefficient, into CombineColumn.
// Combine must set both members and have the record loaded before the call. Field 1 is the norm
// number, so the pairs start at field 2: code and quantity up to code 999, then mix and volume
// until a mix that is not positive.
void frmdezh::zhjs() {
    const core::SplitBuffers& split = app_.State().split;
    const int k = CombineColumn;
    const double f = CombineCoefficient;
    int i = 2;
    // The resource pairs up to and including the base price.
    for (;;) {
        // A record without code 999 ends here as a failure, which passes through Combine to the
        // trap in Command8_Click. Cells placed before it stay filled.
        if (i > kLastField) throw base::Failure("the norm record has no base price in its first 200 fields");
        const double code = LenientNumber(split.SplitField(i));
        const double quantity = LenientNumber(split.SplitField(i + 1));
        PlaceByCode(code, k, base::ZeroPointNumber(RoundedQuantity(quantity * f)));
        i += 2;
        // Tested after the pair is placed and i has moved on, so the base price gets its row and i
        // already points at the first mix.
        if (code == kBasePriceCode) break;
    }
    // The mix pairs.
    while (LenientNumber(split.SplitField(i)) > 0) {
        // For a mixless norm the pairs are still stepped over, they just leave no rows.
        if (!Mixless(LookupNormCode)) {
            const double mix = LenientNumber(split.SplitField(i));
            const double volume = LenientNumber(split.SplitField(i + 1));
            // Adding kMixRowCode moves the mix number into the range PlaceByCode treats as mixes,
            // so mixes and resources can share the code column.
            PlaceByCode(mix + adjust::kMixRowCode, k, base::ZeroPointNumber(RoundedQuantity(volume * f)));
        }
        i += 2;
    }
}

// Shows the record already in the split buffers, times CombineCoefficient, in DisplayColumn. The
// sheet's current row decides how the mix part is read, so buffers and current row must belong
// together. A failure part way leaves the rows placed so far.
void frmdezh::xszhdsj() {
    ui::trapSilently(app_.Ui(), [&] {
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        app_.State().identity.CurrentRow = sheet.Row();
        const int row = app_.State().identity.CurrentRow;
        const core::SplitBuffers& split = app_.State().split;
        const int d = DisplayColumn;
        const double f = CombineCoefficient;
        // A record that opens with a norm number has its pairs from field 2. One that opens with a
        // smaller number, such as resource code 1, has them from field 1.
        int i = LenientNumber(split.SplitFields[1]) >= kFirstNormNo ? 2 : 1;
        for (;;) {
            if (i + 1 > kLastField) throw base::Failure("the record has no base price in its first 200 fields");
            const double code = LenientNumber(split.SplitField(i));
            const double quantity = LenientNumber(split.SplitField(i + 1));
            PlaceByCode(code, d, base::ZeroPointNumber(quantity * f));
            i += 2;
            if (code == kBasePriceCode) break;
        }
        // A combined row keeps triples (mix, mix in use, volume); a norm record pairs (mix, volume).
        const bool triples = d == kResultColumn && LenientNumber(sheet.Text(row, core::AdjustState)) > 0;
        // The volume is the last value of each group, and the step is one more than its offset.
        // For a triple at field 40 the volume is field 42 and the next mix field 43; for a pair
        // they are 41 and 42.
        const int valueOffset = triples ? 2 : 1;
        const bool mixless = Mixless(LenientNumber(sheet.Text(row, core::NormNo)));
        // The range test stands first so that the volume of the group is still within the last
        // field before anything is read.
        while (i + valueOffset <= kLastField && LenientNumber(split.SplitField(i)) > 0) {
            if (!mixless) {
                const double mix = LenientNumber(split.SplitField(i));
                PlaceByCode(mix + adjust::kMixRowCode, d,
                            base::ZeroPointNumber(LenientNumber(split.SplitField(i + valueOffset)) * f));
            }
            i += valueOffset + 1;
        }
    });
}

// Drops the rows without a positive code, sorts the rest by code and adds the blank rows again.
// Callers take a row out of the list by blanking its code first.
void frmdezh::CompactGrid() {
    ui::Grid& g = VSFlexGrid1;
    // Runs from the bottom up, because removing a row shifts those below it and a downward loop
    // would skip one.
    for (int r = g.Rows() - 1; r >= 1; --r)
        if (!(LenientNumber(g.Text(r, kCodeColumn)) > 0)) g.RemoveItem(r);
    // Row 0 is the head, so more than 2 rows means at least two to sort. The blank rows are added
    // afterwards to stay out of the sort and at the bottom.
    if (g.Rows() > 2) g.SortRows(1, g.Rows() - 1, {{kCodeColumn, ui::SortOrder::NumericAscending}});
    g.SetRows(g.Rows() + kTrailingRows);
}

void frmdezh::ClearColumn(int k) {
    for (int r = 1; r < VSFlexGrid1.Rows(); ++r) VSFlexGrid1.SetText(r, k, "");
}

// 确定 opens only if the main norm was found, however good the combination is; 清空 opens either way.
void frmdezh::ResultStands() {
    Command7.SetEnabled(mainNormFound_);
    Command3.SetEnabled(true);
}

void frmdezh::ResultWithdrawn() { Command7.SetEnabled(false); }

// ---- 组合

void frmdezh::Command8_Click() {
    CombineOutcome outcome = CombineOutcome::Refused;
    const bool ran = ui::trap(app_.Ui(), kCombinationFailed, ui::MsgIcon::Information, ui::kTitleError,
                              [&] { outcome = Combine(); });
    // Outcome Nothing matches neither branch, so with all slots empty both buttons stay as they
    // were.
    if (!ran || outcome == CombineOutcome::Refused) ResultWithdrawn();
    else if (outcome == CombineOutcome::Completed) ResultStands();
}

// Checks the three number boxes, fills one column for each given norm, sums the columns and
// compacts the grid. Refusals in step 2 come before the grid is touched. One in step 5 leaves the
// new heads and the columns of earlier slots in place with the old sums, which is why the caller
// then closes 确定.
frmdezh::CombineOutcome frmdezh::Combine() {
    ui::UiServices& ui = app_.Ui();
    // 1. Nothing to combine.
    bool anySlot = false;
    for (int slot = 1; slot <= 3; ++slot) anySlot = anySlot || LenientNumber(NumberBox(slot).Text()) != 0;
    if (!anySlot) return CombineOutcome::Nothing;
    // 2. Every number that is given must name a norm.
    for (int slot = 1; slot <= 3; ++slot) {
        const double number = LenientNumber(NumberBox(slot).Text());
        // An empty slot passes. 1000000 itself, smaller numbers and negative ones are refused.
        if (number == 0 || number > kFirstNormNo) continue;
        ui.MsgBox("对不起，不能进行定额组合，定额号" + Slot(slot) + "应该大于1000000", ui::MsgIcon::Information,
                  ui::MsgButtons::OK, ui::kTitleProblem);
        NumberBox(slot).SetFocus();
        return CombineOutcome::Refused;
    }
    // 3. Heads.
    VSFlexGrid1.SetText(0, kMainColumn, text::Trim(Text1.Text()) + "数量");
    for (int slot = 1; slot <= 3; ++slot)
        VSFlexGrid1.SetText(0, kMainColumn + slot, text::Trim(NumberBox(slot).Text()) + "数量");
    // 4. A norm without a coefficient is taken once.
    for (int slot = 1; slot <= 3; ++slot)
        if (LenientNumber(NumberBox(slot).Text()) > kFirstNormNo && LenientNumber(CoefficientBox(slot).Text()) == 0)
            CoefficientBox(slot).SetText("1");
    // 5. Each auxiliary norm into its column.
    const core::SplitBuffers& split = app_.State().split;
    for (int slot = 1; slot <= 3; ++slot) {
        const int k = kMainColumn + slot;
        const double number = LenientNumber(NumberBox(slot).Text());
        if (number > kFirstNormNo) {
            ClearColumn(k);
            // LookupNormCode has to be set before dkdeshj, as the check after the call compares it
            // with field 1 of the buffers. zhjs later uses it for the mixless test too.
            LookupNormCode = base::ToInt32(number);
            dkdeshj();
            // Both tests must hold, otherwise the quantities of some other record could enter the
            // sum.
            if (NormFound != 1 || LenientNumber(split.SplitText[1]) != LookupNormCode) {
                ui.MsgBox("没有此定额号" + NumberBox(slot).Text() + "的编号，请检查后重新输入！", ui::MsgIcon::Information,
                          ui::MsgButtons::OK, core::kProgramCaption);
                NumberBox(slot).SetSelStart(0);
                NumberBox(slot).SetSelLength(static_cast<int>(NumberBox(slot).Text().size()));
                NumberBox(slot).SetFocus();
                return CombineOutcome::Refused;
            }
            CombineColumn = static_cast<std::int16_t>(k);
            CombineCoefficient = LenientNumber(CoefficientBox(slot).Text());
            zhjs();
        } else {
            // An unused slot is emptied as well, or quantities from an earlier combination would
            // still be added in step 6.
            CoefficientBox(slot).SetText("");
            ClearColumn(k);
        }
    }
    // 6. The sum; a row that neither the main norm nor the sum holds leaves the list.
    ui::Grid& g = VSFlexGrid1;
    for (int r = 1; r < g.Rows(); ++r) {
        double sum = 0;
        for (int k = kMainColumn; k < kResultColumn; ++k) sum += LenientNumber(g.Text(r, k));
        g.SetText(r, kResultColumn, base::ZeroPointNumber(sum));
        // Coefficients may be negative, so a sum can cancel: 5 from the main norm and -5 from an
        // auxiliary one give 0, yet the row stays because the main norm holds it. Blanking the
        // code is what makes CompactGrid remove the others.
        if (LenientNumber(g.Text(r, kResultColumn)) == 0 && LenientNumber(g.Text(r, kMainColumn)) == 0)
            for (int k : {kResultColumn, kCodeColumn, kNameColumn, kUnitColumn}) g.SetText(r, k, "");
    }
    // 7.
    CompactGrid();
    return CombineOutcome::Completed;
}

// ---- 确定

void frmdezh::Command7_Click() {
    const bool written = ui::trap(app_.Ui(), kCombinationSaveFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        core::ModPubVar& state = app_.State();
        ui::Grid& sheet = app_.Main().VSFlexGrid1;
        state.identity.CurrentRow = sheet.Row();
        const int row = state.identity.CurrentRow;
        // Everything is built before the first cell is written.
        std::vector<adjust::CombinedRow> rows;
        for (int r = 1; r < VSFlexGrid1.Rows(); ++r)
            rows.push_back({VSFlexGrid1.Text(r, kCodeColumn), VSFlexGrid1.Text(r, kMainColumn),
                            VSFlexGrid1.Text(r, kResultColumn)});
        std::array<adjust::AuxSlot, 3> slots;
        for (int slot = 1; slot <= 3; ++slot) slots[slot - 1] = {NumberBox(slot).Text(), CoefficientBox(slot).Text()};
        const adjust::AdjustTexts t = adjust::CombinationTexts(slots, rows);
        // Tested before the first write, so a wrong row leaves the sheet unchanged. Row 0 is the
        // head and is refused too.
        if (row < 1 || row >= sheet.Rows()) throw base::Failure("no sheet row " + std::to_string(row));
        sheet.SetText(row, core::AdjustState, t.state);
        sheet.SetText(row, core::AdjustNote, t.note);
        sheet.SetText(row, core::SubstitutionRecord, t.substitution);
        sheet.SetText(row, core::CombinationRecord, t.combination);
        sheet.SetText(row, core::NormDataRecord, t.normData);
        // A changed row's resources, and an unchanged row's own record, are collected again.
        state.totals.ResourcesCollected = 0;
        state.identity.ProjectModified = 1;
    });
    // After a failure the form stays open with its entries.
    if (written) UnloadForm();
}

// ---- 清空

void frmdezh::Command3_Click() {
    if (app_.Ui().MsgBox(kCombinationClearQuestion, ui::MsgIcon::Question, ui::MsgButtons::OKCancel, "清空提示") !=
        ui::MsgAnswer::OK)
        return;
    const bool cleared = ui::trapSilently(app_.Ui(), [&] {
        for (ui::TextBox* box : {&Text2, &Text3, &Text4, &Text5, &Text6, &Text7}) box->SetText("");
        ui::Grid& g = VSFlexGrid1;
        for (int k = kAuxColumn1; k < kResultColumn; ++k) g.SetText(0, k, "数量");
        for (int r = 1; r < g.Rows(); ++r) {
            for (int k = kAuxColumn1; k < kResultColumn; ++k) g.SetText(r, k, "");
            // Without auxiliary norms the result is the main norm's own quantity again.
            g.SetText(r, kResultColumn, g.Text(r, kMainColumn));
            // An empty main cell marks a row that only auxiliary norms brought in. A main quantity
            // of 0 is text and keeps its row.
            if (g.Text(r, kMainColumn).empty())
                for (int k : {kCodeColumn, kNameColumn, kUnitColumn}) g.SetText(r, k, "");
        }
        CompactGrid();
        app_.State().totals.ResourcesCollected = 0;
    });
    // Clearing writes nothing to the sheet. 确定 is opened so that the cleared state can be written
    // there.
    if (cleared) ResultStands();
}

}  // namespace norms

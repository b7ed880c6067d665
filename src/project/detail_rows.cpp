/*
 * Puts detail rows into the project sheet and builds the norm records they carry. InsertDetailRow
 * runs the whole sequence: it looks upward for the item whose unit and quantity apply, adds a row
 * below the current one, lets a callback fill it, then adds look, linked quantity and RowId.
 * WriteResourceRow can fill such a row for a single resource, and NormalisedNormRecord shortens a
 * foreign norm's record to what the sheet keeps. InsertRowAt alone leaves serial numbers and undo
 * rings stale, so FinishInsertion has to follow it.
 */
#include "project/detail_rows.h"

#include <cmath>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "sheet/undo_ring.h"
#include "ui/grid.h"
#include "ui/toolbar.h"

namespace project {

namespace {

namespace text = base::text;
using namespace core;

constexpr std::string_view kLinkedQuantity = "相关";
// The last even field that can hold a code; its value is then read from field 199, inside the
// 200-field cut.
constexpr int kLastNormalisedPairField = 198;

}  // namespace

// Row 1 passes for every kind. The upper bound depends on the kind: id 32 is refused in a budget
// but accepted in a feasibility estimate, and a kind not listed refuses nothing.
bool RefusesRow(std::int16_t kind, double id) {
    switch (kind) {
        case Budget:
        case Estimate: return id >= 2 && id <= 32;
        case FeasibilityEstimate: return id >= 2 && id <= 31;
        case ProjectProposal: return id >= 2 && id <= 27;
        case BillOfQuantities: return id >= 8 && id <= 16;
        default: return false;
    }
}

bool TreeFormShown(QfroadApp& app) { return app.Main().TreeView4.Visible(); }

void InsertRowAt(QfroadApp& app, int row) {
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    sheet.InsertRows(row, 1);
    sheet.SetRowHeight(row, app.State().identity.DataRowHeight);
}

void FinishInsertion(QfroadApp& app) {
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    core::NumberSheetRows(sheet);
    sheet::ForgetUndoRings(app);
}

bool InsertDetailRow(QfroadApp& app, const std::function<void(ui::Grid& sheet, int row)>& writeCells) {
    ModPubVar& state = app.State();
    frmzhuct& w = app.Main();
    ui::Grid& sheet = w.VSFlexGrid1;
    const int current = sheet.Row();
    // Stored before the refusal test, so CurrentRow is updated even when the call returns false.
    state.identity.CurrentRow = current;

    std::string referenceUnit;
    double referenceQuantity = 0;
    // The nearest row upward with any level number wins, the current row included; row 0 holds the
    // heads and is not searched. If no row matches, the quantity stays 0 and the linking step
    // further down is skipped.
    for (int r = current; r >= 1; --r) {
        if (!text::Trim(sheet.Text(r, Level1No)).empty() || !text::Trim(sheet.Text(r, Level2No)).empty() ||
            !text::Trim(sheet.Text(r, Level3No)).empty()) {
            referenceUnit = text::Trim(sheet.Text(r, RowUnit));
            referenceQuantity = base::LenientNumber(sheet.Text(r, Quantity));
            break;
        }
    }

    if (RefusesRow(state.identity.ProjectKind, RowIdOf(sheet, current))) return false;

    const int n = current + 1;
    InsertRowAt(app, n);
    // From here the sheet has changed: a failure further on still leaves a project to save and
    // rows whose records the next calculation must copy.
    FinishInsertion(app);
    state.identity.ProjectModified = 1;
    state.totals.ResourcesCollected = 0;

    // The callback must have written the unit before the quantity step, which compares it with the
    // item's unit.
    writeCells(sheet, n);

    const DisplayOptions& d = state.display;
    sheet.SetRowHeight(n, state.identity.DataRowHeight);
    sheet.SetCellAlignment(ui::CellRange(n, RowName), static_cast<ui::Alignment>(d.Level4Align));
    sheet.SetCellForeColor(ui::CellRange(n, 0, n, sheet.Cols() - 1), static_cast<ui::Colour>(d.Level4Color));

    // A reference quantity of 0 leaves whatever writeCells put there. With an item of 2500 kg and
    // a norm in t, the cell gets 2500 / 1000 = 2.5; any other pair of units copies the number
    // unchanged.
    if (text::Trim(w.StatusBar1.Panel("stazt6").Text()) == kLinkedQuantity && referenceQuantity != 0) {
        double quantity = referenceQuantity;
        if (text::Trim(sheet.Text(n, RowUnit)) == "t" && referenceUnit == "kg") quantity = referenceQuantity / 1000;
        sheet.SetText(n, Quantity, base::LeadingZeroNumber(quantity));
    }

    const std::int16_t id = NextUserRowId(sheet);
    sheet.SetText(n, RowId, std::to_string(id));
    // The next call starts from this row, so rows added one after another appear in the order they
    // were added.
    sheet.SetRow(n);

    // The extra row takes the next id after the new one, and the numbering runs a second time
    // because the first run came before this row existed.
    if (state.identity.ProjectKind == BillOfQuantities && state.identity.SheetStyle == FreeTableStyle &&
        n == sheet.Rows() - 1) {
        InsertRowAt(app, n + 1);
        sheet.SetText(n + 1, RowId, std::to_string(id + 1));
        FinishInsertion(app);
    }
    state.identity.ProjectModified = 1;
    state.totals.ResourcesCollected = 0;
    return true;
}

// For example "1001001,1,0.75,999,120,5,1,-1" becomes "1001001,1,.75,999,120". The code is tested
// before it is appended, and the loop ends at the first 999, so larger codes after that pair do no
// harm.
std::optional<std::string> NormalisedNormRecord(SplitBuffers& split, std::string_view record) {
    split.SplitText[1] = text::Trim(record);
    SplitFields200(split);
    std::string result = base::ShortNumber(base::LenientNumber(split.SplitField(1)));
    for (int i = 2; i <= kLastNormalisedPairField; i += 2) {
        const double code = base::LenientNumber(split.SplitField(i));
        if (code > 999) return std::nullopt;
        result += "," + base::ShortNumber(code) + "," + base::ShortNumber(base::LenientNumber(split.SplitField(i + 1)));
        if (code == 999) return result;
    }
    throw base::Failure("a norm record without the pair 999: " + std::string(record));
}

void WriteResourceRow(ui::Grid& sheet, int row, const ModPubVar& state, int code) {
    const ResourceCatalogue& catalogue = state.catalogue;
    const std::string c = base::ShortNumber(code);
    // Rounds to a whole number, with a little more than a half added so that a price just under
    // the half, such as 12.499995, still goes up to 13.
    const std::string price = base::ShortNumber(std::floor(catalogue.BasePrice(code) + 0.50001));
    const std::string placeholder = std::to_string(kPlaceholderResource);
    sheet.SetText(row, RowName, state.identity.NormNameIndent + text::Trim(catalogue.ResourceName(code)));
    sheet.SetText(row, NormNo, std::string(kResourceRowNorm));
    sheet.SetText(row, RowUnit, text::Trim(catalogue.ResourceUnit(code)));
    sheet.SetText(row, NormUnitSize, "1");
    sheet.SetText(row, NormLibrary, "补充");
    sheet.SetText(row, CombinationRecord, "");
    sheet.SetText(row, PriceRecord, "");
    sheet.SetText(row, AdjustState, "2");
    // The note, the substitution and the norm record describe the same exchange and must name the
    // same two codes. For resource 57 with a rounded price of 12, the note moves the quantity 1
    // from 390 to 57, and the record reads "57,1,390,0,999,12,-1".
    sheet.SetText(row, AdjustNote, "量[" + placeholder + ":1.000→0.000 " + c + ":0→1.000]");
    sheet.SetText(row, SubstitutionRecord,
                  "0,0,0, 0, 0,0,0,9913,, 0,, 0, 0, 0, 0, 0,0,19994," + placeholder + ",0," + c + ",1");
    sheet.SetText(row, NormDataRecord, c + ",1," + placeholder + ",0,999," + price + ",-1");
}

}  // namespace project

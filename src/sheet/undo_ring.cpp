/*
 * Keeps deleted rows as text entries in two stacks and moves an entry from one to the other as the
 * user undoes and redoes. Subchex takes the top undo entry, inserts a row, fills it and hands the
 * entry to the redo ring; Subhuif finds that row again, removes it and pushes the entry back. An
 * empty string marks a free slot, and entries fill from slot 1 upward. The menu items and toolbar
 * buttons are switched along with the rings.
 */
#include "sheet/undo_ring.h"

#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/row_insert_delete.h"
#include "sheet/row_looks.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/toolbar.h"
#include "ui/trap.h"

namespace sheet {

using namespace core;

namespace {

constexpr std::string_view kUndoFailed = "在撤消时出错，请再试试。";
constexpr std::string_view kRedoFailed = "在恢复时出错，请再试试。";

// The fields of an entry: [0] the row number, [1 + c] the text of column c.
std::vector<std::string> EntryFields(const std::string& entry) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = entry.find('|', start);
        fields.push_back(entry.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    // Missing columns become empty and surplus fields are dropped, so fields[1 + col] exists for
    // every sheet column even when the entry is short.
    fields.resize(1 + SheetColumnCount);
    return fields;
}

int TopSlot(const CheckedArray<std::string, 10>& ring) {
    for (int slot = kUndoDepth; slot >= 1; --slot)
        if (!ring(slot).empty()) return slot;
    return 0;
}

void SetMenuAndButton(frmzhuct& w, std::string_view menu, std::string_view key, bool on) {
    w.Menu(menu).SetEnabled(on);
    // The toolbar may lack the button, so its pointer is tested before use.
    if (ui::ToolbarButton* button = w.Toolbar1.FindButton(key)) button->SetEnabled(on);
}

// The row that the undo of entry restored: the recorded row when it still carries the entry's
// RowId, else the first row that does. A row without an identifier is recognised only at the
// recorded number and only when every text still matches the entry. -1 when there is none.
int RestoredRow(const ui::Grid& sheet, const std::vector<std::string>& fields, int recorded) {
    const std::string& id = fields[1 + RowId];
    auto matches = [&](int row) {
        // Row 0, the heading row, is excluded along with numbers past the end, because the
        // recorded number may no longer fit the sheet.
        if (row < 1 || row >= sheet.Rows()) return false;
        if (!id.empty()) return sheet.Text(row, RowId) == id;
        for (int col = 0; col < SheetColumnCount; ++col)
            if (sheet.Text(row, col) != fields[1 + col]) return false;
        return true;
    };
    if (matches(recorded)) return recorded;
    // Rows without an identifier can look alike, for instance blank ones, so searching further
    // could pick a different row for the redo to delete.
    if (id.empty()) return -1;
    for (int row = 1; row < sheet.Rows(); ++row)
        if (matches(row)) return row;
    return -1;
}

}  // namespace

std::string MakeUndoEntry(const ui::Grid& sheet, int row) {
    std::string entry = std::to_string(row);
    for (int col = 0; col < SheetColumnCount; ++col) {
        entry += '|';
        entry += sheet.Text(row, col);
    }
    return entry;
}

void PushUndoEntry(ModPubVar& state, std::string entry) {
    auto& ring = state.handOver.UndoRing;
    // With entries A to J in slots 1 to 10, pushing K moves B to J down one slot, loses A and puts
    // K in slot 10.
    if (!ring(kUndoDepth).empty()) {
        for (int slot = 1; slot < kUndoDepth; ++slot) ring(slot) = ring(slot + 1);
        ring(kUndoDepth).clear();
    }
    for (int slot = 1; slot <= kUndoDepth; ++slot) {
        if (ring(slot).empty()) {
            ring(slot) = std::move(entry);
            return;
        }
    }
}

int TopUndoSlot(const ModPubVar& state) { return TopSlot(state.handOver.UndoRing); }
int TopRedoSlot(const ModPubVar& state) { return TopSlot(state.handOver.RedoRing); }

void EnableUndo(frmzhuct& w, bool on) { SetMenuAndButton(w, "cdchex", "撤消", on); }
void EnableRedo(frmzhuct& w, bool on) { SetMenuAndButton(w, "cdhuif", "恢复", on); }

void ForgetUndoRings(QfroadApp& app) {
    EnableUndo(app.Main(), false);
    EnableRedo(app.Main(), false);
    app.State().handOver.UndoRing.Fill(1, kUndoDepth, std::string());
    app.State().handOver.RedoRing.Fill(1, kUndoDepth, std::string());
}

// A failure before the entry is cleared leaves it in the undo ring, so the command can be tried
// again.
void Subchex(QfroadApp& app) {
    ModPubVar& state = app.State();
    frmzhuct& w = app.Main();
    ui::Grid& sheet = w.VSFlexGrid1;
    ui::trap(app.Ui(), kUndoFailed, [&] {
        auto& undo = state.handOver.UndoRing;
        auto& redo = state.handOver.RedoRing;
        const int slot = TopSlot(undo);
        if (slot != 0) {
            const std::vector<std::string> fields = EntryFields(undo(slot));
            const int row = base::ToInt16(base::LenientNumber(fields[0]));
            // A row number equal to Rows() is accepted, since the deleted row may have been the
            // last: a sheet of 20 rows takes 20 and refuses 21.
            if (row < 1 || row - 1 >= sheet.Rows()) throw base::Failure("undo row outside the sheet");
            sheet.SetRow(row - 1);
            // The rings must be kept here, because an ordinary insertion empties them and the
            // entry is still needed below. When the insertion is turned down, the entry stays
            // where it is.
            if (!Chrh(app, /*keepUndoRings=*/true)) return;
            // Every text as it stood, an empty one too: a row that had no RowId gets none, so the
            // redo still recognises it.
            for (int col = 0; col < SheetColumnCount; ++col) sheet.SetText(row, col, fields[1 + col]);
            FormatRowByLevel(sheet, row, state);
            // The lowest free slot lies just above the filled ones, so the latest undo is the
            // first to be redone.
            for (int free = 1; free <= kUndoDepth; ++free) {
                if (redo(free).empty()) {
                    redo(free) = undo(slot);
                    break;
                }
            }
            EnableRedo(w, true);
            undo(slot).clear();
        }
        if (TopSlot(undo) == 0) EnableUndo(w, false);
        state.identity.ProjectModified = 1;
        state.totals.ResourcesCollected = 0;
    });
}

void Subhuif(QfroadApp& app) {
    ModPubVar& state = app.State();
    frmzhuct& w = app.Main();
    ui::Grid& sheet = w.VSFlexGrid1;
    ui::trap(app.Ui(), kRedoFailed, [&] {
        auto& redo = state.handOver.RedoRing;
        const int slot = TopSlot(redo);
        if (slot != 0) {
            const std::vector<std::string> fields = EntryFields(redo(slot));
            const int recorded = base::ToInt16(base::LenientNumber(fields[0]));
            const int row = RestoredRow(sheet, fields, recorded);
            // Rows deleted since the undo may have moved the restored row; any other row stays.
            if (row < 0) throw base::Failure("the restored row is no longer in the sheet");
            sheet.SetRow(row);
            // The entry is passed as a copy, so the redo slot keeps its text until the row has
            // been removed. With a full undo ring this push drops the oldest undo entry.
            PushUndoEntry(state, redo(slot));
            EnableUndo(w, true);
            sheet.RemoveRows(row, 1);
            // The row that moved up into the gap becomes current, or the new last row when the end
            // was removed: taking row 19 out of 20 rows selects row 18. With just the heading row
            // left, nothing is selected.
            if (sheet.Rows() > 1) sheet.SetRow(row < sheet.Rows() ? row : sheet.Rows() - 1);
            redo(slot).clear();
        }
        // Slot 1 is filled first and emptied last, so testing it alone tells whether the ring is
        // empty.
        if (redo(1).empty()) EnableRedo(w, false);
        state.identity.ProjectModified = 1;
        state.totals.ResourcesCollected = 0;
    });
}

}  // namespace sheet

/*
 * Adds and deletes single rows of the project sheet. Each routine copies the grid's current row
 * into CurrentRow, puts that row's RowId through a guard and only then touches the grid. The two
 * insertions take a new RowId first, insert the row and let FinishNewRow number and size it; both
 * empty the undo rings, unless Chrh is told to keep them. Shchh saves the row in the undo ring
 * before removing it, and cdshdh is a loop over Shchh. BindRowCommands connects all of this, with
 * undo and redo, to the command table.
 */
#include "sheet/row_insert_delete.h"

#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "core/commands.h"
#include "core/frmsrkl.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/row_context.h"
#include "sheet/undo_ring.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/tree_view.h"
#include "ui/ui_services.h"

namespace sheet {

using namespace core;

namespace {

constexpr std::string_view kInsertAfterInTree = "请转换到表格状态下插入行。";
constexpr std::string_view kInsertBeforeInTree = "请转换到表格状态下插入前行。";
constexpr std::string_view kDeleteManyInTree = "请转换到表格状态下删除多行。";
constexpr std::string_view kPickLeafNode = "请选定本节点下的子节点后再细目。";
constexpr std::string_view kInsertAfterFailed = "在插入后一行时出错，请再试试。";
constexpr std::string_view kInsertBeforeFailed = "在插入前一行时出错，请再试试。";
constexpr std::string_view kDeleteManyFailed = "在删除多行时出错，请再试试。";

bool IsFreeTable(std::int16_t kind, std::int16_t style) { return kind == BillOfQuantities && style == FreeTableStyle; }

// The last RowId of the reserved block of fee and total rows of kinds 1, 2, 5 and 6.
std::int16_t LastReservedId(std::int16_t kind) {
    // A result of 0 means that no block is known for the kind, and the insertion guards then
    // refuse nothing. Bills of quantities have their own ranges in the guards and do not come
    // here.
    switch (kind) {
        case Budget:
        case Estimate: return 32;
        case FeasibilityEstimate: return 31;
        case ProjectProposal: return 27;
        default: return 0;
    }
}

// The RowId as the guards read it: a 16-bit whole number, 0 for an empty or foreign cell.
std::int16_t GuardRowId(const ui::Grid& sheet, int row) {
    const double id = RowIdOf(sheet, row);
    // The bounds lie half a unit outside the 16-bit range, so 32767.4 still passes and 32767.5
    // gives 0. The negated test also catches a value that is not a number. None of the guards
    // restricts id 0.
    if (!(id > -32768.5 && id < 32767.5)) return 0;
    return base::ToInt16(id);
}

bool TreeFormShown(const frmzhuct& w) { return w.TreeView4.Visible(); }

// Fills every SerialNo, writes the new row's id and height.
void FinishNewRow(ui::Grid& sheet, const ModPubVar& state, int newRow, std::int16_t id) {
    // The whole sheet is renumbered because every row below the new one has moved by one.
    core::NumberSheetRows(sheet);
    sheet.SetText(newRow, RowId, std::to_string(id));
    sheet.SetRowHeight(newRow, state.identity.DataRowHeight);
}

}  // namespace

// Id 1 is let through, so rows can be added between the first row and the block. In a budget,
// inserting after id 1 works, after 2 to 32 is refused and after 33 works again.
bool RefusesInsertAfter(std::int16_t kind, std::int16_t style, std::int16_t id) {
    if (kind == BillOfQuantities) return !IsFreeTable(kind, style) && id >= 8 && id <= 16;
    const std::int16_t last = LastReservedId(kind);
    return last != 0 && id >= 2 && id <= last;
}

// The counterpart of RefusesInsertAfter, with the refused ids moved up by one: the gap after id 1
// is also the gap before id 2, so 2 is allowed here. In a bill of quantities the same holds for
// the gap before id 8.
bool RefusesInsertBefore(std::int16_t kind, std::int16_t /*style*/, std::int16_t id) {
    if (kind == BillOfQuantities) return id == 1 || (id >= 9 && id <= 16);
    const std::int16_t last = LastReservedId(kind);
    return last != 0 && (id == 1 || (id >= 3 && id <= last));
}

// A row without a readable id may go. Outside bills of quantities the limit is 32 even where the
// reserved block ends at 31 or 27; new rows get 51 or more and are therefore deletable.
bool MayDeleteRow(std::int16_t kind, std::int16_t style, std::int16_t id) {
    if (id == 0 || IsFreeTable(kind, style)) return true;
    return kind == BillOfQuantities ? id > 16 : id > 32;
}

bool Chrh(QfroadApp& app, bool keepUndoRings) {
    ModPubVar& state = app.State();
    frmzhuct& w = app.Main();
    ui::Grid& sheet = w.VSFlexGrid1;
    bool inserted = false;
    ui::trap(app.Ui(), kInsertAfterFailed, [&] {
        state.identity.CurrentRow = sheet.Row();
        const int current = state.identity.CurrentRow;
        const std::int16_t id = GuardRowId(sheet, current);
        // With the tree form shown the sheet takes no insertion, except while TreeBatchActive is
        // set.
        if (TreeFormShown(w) && state.handOver.TreeBatchActive == 0) {
            app.Ui().Inform(kInsertAfterInTree);
            return;
        }
        if (RefusesInsertAfter(state.identity.ProjectKind, state.identity.SheetStyle, id)) return;
        // Found first, so an overflow adds no row without an identifier.
        const std::int16_t newId = NextUserRowId(sheet);
        sheet.InsertRows(current + 1, 1);
        // Set before the row is finished, so a failure in numbering or sizing still reports the
        // row that is already in the grid.
        inserted = true;
        FinishNewRow(sheet, state, current + 1, newId);
        // Undo inserts through this routine while it works on the rings; emptying them then would
        // lose its remaining entries.
        if (!keepUndoRings) ForgetUndoRings(app);
    });
    return inserted;
}

bool gljcrqh(QfroadApp& app) {
    ModPubVar& state = app.State();
    frmzhuct& w = app.Main();
    ui::Grid& sheet = w.VSFlexGrid1;
    bool inserted = false;
    ui::trap(app.Ui(), kInsertBeforeFailed, [&] {
        state.identity.CurrentRow = sheet.Row();
        const int current = state.identity.CurrentRow;
        const std::int16_t id = GuardRowId(sheet, current);
        // Unlike Chrh, this has no exception for TreeBatchActive.
        if (TreeFormShown(w)) {
            app.Ui().Inform(kInsertBeforeInTree);
            return;
        }
        if (RefusesInsertBefore(state.identity.ProjectKind, state.identity.SheetStyle, id)) return;
        // The head row is never pushed down.
        if (current < 1) return;
        const std::int16_t newId = NextUserRowId(sheet);
        sheet.InsertRows(current, 1);
        inserted = true;
        FinishNewRow(sheet, state, current, newId);
        ForgetUndoRings(app);
        // Reached only when the row was inserted and finished; a refusal leaves the mark as it
        // was.
        state.identity.ProjectModified = 1;
    });
    return inserted;
}

bool Shchh(QfroadApp& app) {
    ModPubVar& state = app.State();
    frmzhuct& w = app.Main();
    ui::Grid& sheet = w.VSFlexGrid1;
    const bool tree = TreeFormShown(w);
    bool deleted = false;
    const bool ran = ui::trapSilently(app.Ui(), [&] {
        ui::TreeNode* node = nullptr;
        if (tree) {
            node = w.TreeView4.SelectedItem();
            // Refused before TreeBatchActive is set, so this return has nothing to reset.
            if (node != nullptr && node->Children() > 0) {
                app.Ui().Inform(kPickLeafNode);
                return;
            }
            state.handOver.TreeBatchActive = 1;
            if (node != nullptr) {
                // The node's key is read as a number and compared with each RowId; the first match
                // becomes the current row. Without a selected node the grid's own current row is
                // used.
                const double key = base::LenientNumber(node->Key());
                for (int row = 1; row < sheet.Rows(); ++row) {
                    if (RowIdOf(sheet, row) == key) {
                        sheet.Select(row, RowName);
                        break;
                    }
                }
            }
        }
        state.identity.CurrentRow = sheet.Row();
        const int current = state.identity.CurrentRow;
        const std::int16_t kind = state.identity.ProjectKind;
        const std::int16_t style = state.identity.SheetStyle;
        const bool deletable = current >= 1 && MayDeleteRow(kind, style, GuardRowId(sheet, current));
        // A free table keeps its last data row: with Rows() at 2 there is only the head row and
        // one other.
        if (deletable && IsFreeTable(kind, style) && sheet.Rows() - 1 <= 1) {
            if (tree) state.handOver.TreeBatchActive = 0;
            return;
        }
        if (deletable) {
            if (state.handOver.UndoRing(1).empty()) {
                state.handOver.RedoRing.Fill(1, kUndoDepth, std::string());
                EnableRedo(w, false);
            }
            // The entry is read from the grid, so it has to be made before RemoveRows.
            PushUndoEntry(state, MakeUndoEntry(sheet, current));
            EnableUndo(w, true);
            sheet.RemoveRows(current, 1);
            deleted = true;
            // Deleting row 5 of 10 leaves 5 current, now the row that followed. Deleting the last
            // one, row 9, leaves 9 rows, so row 8 becomes current.
            if (sheet.Rows() > 1) sheet.SetRow(current < sheet.Rows() ? current : sheet.Rows() - 1);
            state.identity.ProjectModified = 1;
            state.totals.ResourcesCollected = 0;
        }
        // A reserved row stays in the sheet, so its node stays in the tree as well.
        if (tree && state.handOver.TreeBatchActive == 1 && deletable && node != nullptr) w.TreeView4.Remove(*node);
        if (tree) state.handOver.TreeBatchActive = 0;
    });
    // A failure skips the reset inside the body. Left at 1, the flag would let Chrh insert rows
    // while the tree form is shown.
    if (!ran && tree) state.handOver.TreeBatchActive = 0;
    return deleted;
}

void cdshdh(QfroadApp& app) {
    ModPubVar& state = app.State();
    frmzhuct& w = app.Main();
    ui::trap(app.Ui(), kDeleteManyFailed, [&] {
        if (TreeFormShown(w)) {
            app.Ui().Inform(kDeleteManyInTree);
            return;
        }
        // The mode is set before the form is created, and the answer comes back through
        // PromptAnswer in the same buffers. The inner block destroys the form before any row is
        // deleted.
        state.buffers.PromptMode = kPromptRowsToDelete;
        {
            frmsrkl prompt(app);
            app.Ui().ShowModal(prompt, &w);
            prompt.UnloadForm();
        }
        const std::int16_t count = base::ToInt16(base::LenientNumber(state.buffers.PromptAnswer));
        // Each deletion moves the next row up into the current place: from row 5, a count of 3
        // removes the former rows 5, 6 and 7. A count of zero or less deletes nothing, and a
        // refused row does not end the loop.
        for (int i = 0; i < count; ++i) Shchh(app);
    });
}

void BindRowCommands(QfroadApp& app) {
    CommandTable& commands = app.Commands();
    ModPubVar& state = app.State();
    // The user's insertions mark the project changed even when the row is then refused.
    auto insertAfter = [&app, &state] {
        state.identity.ProjectModified = 1;
        Chrh(app);
    };
    // The toolbar key marks the project itself before it runs Chrh.
    commands.Bind(Command::Chrh, [&app] { Chrh(app); });
    commands.Bind(Command::crx_Click, insertAfter);
    commands.Bind(Command::Shchh, [&app] { Shchh(app); });
    // The row that moves up into the deleted row's place becomes current with its row context,
    // although the grid's current row number stays the same.
    commands.Bind(Command::scx_Click, [&app] {
        Shchh(app);
        Bg1yd(app);
    });
    // insertAfter is captured by copy because the local ends with this function. The copy still
    // refers to app and its state, so both must outlive the binding.
    commands.Bind(Command::yjchrh_Click, [&app, insertAfter] { ui::trapSilently(app.Ui(), insertAfter); });
    commands.Bind(Command::yjshch_Click, [&app] { ui::trapSilently(app.Ui(), [&app] { Shchh(app); }); });
    commands.Bind(Command::gljcrqh, [&app] { gljcrqh(app); });
    commands.Bind(Command::cdshdh, [&app] { cdshdh(app); });
    commands.Bind(Command::Subchex, [&app] { Subchex(app); });
    commands.Bind(Command::Subhuif, [&app] { Subhuif(app); });
    commands.Bind(Command::cdchex_Click, [&app] { ui::trapSilently(app.Ui(), [&app] { Subchex(app); }); });
    commands.Bind(Command::cdhuif_Click, [&app] { ui::trapSilently(app.Ui(), [&app] { Subhuif(app); }); });
}

}  // namespace sheet

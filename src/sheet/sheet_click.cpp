/*
 * Handles mouse clicks and moves on the project sheet. A click writes a reference to the clicked
 * cell into each box that waits for one, into the formula box, or moves the module item list to
 * the matching row; the mode fields in HandOver and Editing decide which. A move restores the
 * style of the three trees and opens or closes the note popup, with NoteCell recording between
 * calls where the note stands. Failures in either handler are logged and not shown.
 */
#include "sheet/sheet_click.h"

#include <exception>

#include "base/number.h"
#include "base/text.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/tab_control.h"
#include "ui/toolbar.h"
#include "ui/tree_view.h"
#include "ui/types.h"
#include "ui/ui_services.h"

namespace sheet {

using namespace core;

namespace {

constexpr ui::Colour kReferenceMark = ui::Rgb(224, 243, 248);
// The value of a mode field at which a click counts as a pick; any other value leaves that target
// alone.
constexpr int kPickFlag = 8;
constexpr int kFormulaTab = 2;
constexpr int kModuleLinkPanel = 6;
constexpr std::string_view kModuleLinkOn = "相关";

// Catches std::exception only. Calls can be nested, so that a step which may fail does not stop
// the steps after it.
template <class Body>
void Silently(QfroadApp& app, Body&& body) {
    try {
        body();
    } catch (const std::exception& failure) {
        app.Ui().LogFailure({}, failure.what());
    }
}

// A waiting dialog's box takes the reference while the dialog is registered and, where its box
// lies on a tab, while that tab shows.
bool Waiting(const frmzhuct::PickBox& target) {
    if (target.box == nullptr) return false;
    return target.tabs == nullptr || target.tabs->Tab() == kFormulaTab;
}

void PickInto(QfroadApp& app, const frmzhuct::PickBox& target, int referenceRow) {
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    InsertAtCaret(*target.box, CellReferenceText(sheet, referenceRow, sheet.Col()));
    if (target.dialog != nullptr) app.Ui().Show(*target.dialog, target.topmost);
    // Placed after Show, so the caret stands at the end of the text once the dialog is up.
    target.box->SetSelStart(base::text::Len(target.box->Text()));
}

void PickIntoFormulaBox(QfroadApp& app) {
    frmzhuct& w = app.Main();
    ui::Grid& sheet = w.VSFlexGrid1;
    const int row = app.State().identity.CurrentRow;
    InsertAtCaret(w.Text5, CellReferenceText(sheet, row, sheet.Col()));
    // Wrapped separately: if the focus cannot be set, the cell still gets its mark.
    Silently(app, [&] { w.Text5.SetFocus(); });
    sheet.SetCellMark({sheet.Row(), sheet.Col()}, kReferenceMark);
}

void LinkModuleItem(QfroadApp& app) {
    frmzhuct& w = app.Main();
    if (w.PickTargets.ModuleItems == nullptr) return;
    // The panel count is checked first, so a status bar with fewer than six panels simply turns
    // the link off.
    const ui::StatusPanel* panel = w.StatusBar1.PanelCount() >= kModuleLinkPanel ? &w.StatusBar1.Panel(kModuleLinkPanel) : nullptr;
    if (panel == nullptr || base::text::Trim(panel->Text()) != kModuleLinkOn) return;
    const ui::Grid& sheet = w.VSFlexGrid1;
    ShowModuleItem(*w.PickTargets.ModuleItems, ModuleItemKey(sheet, sheet.Row(), Level1No));
}

// A note made by 插入批注 is an empty text: it is shown too, so that the user can write it.
bool HasNote(const ui::Grid& sheet, int row, int col) {
    return row >= 0 && row < sheet.Rows() && col >= 0 && col < sheet.Cols() && sheet.CellHasData(row, col);
}

}  // namespace

// The row is named by its RowId, not its position, so the reference still fits after rows are
// inserted above. A cell in column 6 of the row with RowId 57 gives "[57,6]"; an empty RowId reads
// as 0.
std::string CellReferenceText(const ui::Grid& sheet, int row, int col) {
    return "[" + base::ShortNumber(base::LenientNumber(sheet.Text(row, RowId))) + "," + std::to_string(col) + "]";
}

void InsertAtCaret(ui::TextBox& box, std::string_view text) {
    const std::string& old = box.Text();
    const int start = box.SelStart();
    const int length = box.SelLength();
    // Replaces the selected text. SelStart counts from 0 and Mid from 1, hence the + 1: in "a+b*c"
    // with start 2 and length 1, Left gives "a+" and Mid from 4 gives "*c". The new string is
    // complete before SetText replaces the text that old refers to.
    std::string changed = base::text::Left(old, start) + std::string(text) + base::text::Mid(old, start + length + 1);
    box.SetText(std::move(changed));
    // The caret goes to the end of the whole text, not just behind the inserted part.
    box.SetSelStart(base::text::Len(box.Text()));
}

// Joins four neighbouring cells, trimmed and without a separator. The sheet's key starts at
// Level1No and the item list's at column 0, so both must hold these four columns in the same
// order.
std::string ModuleItemKey(const ui::Grid& grid, int row, int firstCol) {
    std::string key;
    for (int col = firstCol; col < firstCol + 4; ++col) key += base::text::Trim(grid.Text(row, col));
    return key;
}

// Row 0 is skipped as the head row, and the first match wins. Without a match the list keeps its
// position.
bool ShowModuleItem(ui::Grid& items, std::string_view key) {
    for (int row = 1; row < items.Rows(); ++row) {
        if (items.Cols() >= 4 && ModuleItemKey(items, row, 0) == key) {
            items.SetTopRow(row);
            items.SetRow(row);
            return true;
        }
    }
    return false;
}

void VSFlexGrid1_Click(QfroadApp& app) {
    Silently(app, [&] {
        frmzhuct& w = app.Main();
        const HandOver& handOver = app.State().handOver;
        const int currentRow = app.State().identity.CurrentRow;
        // Each waiting box is served in turn, so one click can fill several.
        if (handOver.CalcPickMode == kPickFlag && Waiting(w.PickTargets.Calculator))
            PickInto(app, w.PickTargets.Calculator, w.VSFlexGrid1.Row());
        // This and the later picks use the recorded CurrentRow, which the click handler does not
        // set itself; the calculator above takes the row the grid reports.
        if (handOver.OtherCostPickMode == kPickFlag && Waiting(w.PickTargets.OtherCosts))
            PickInto(app, w.PickTargets.OtherCosts, currentRow);
        if (handOver.ModuleLinkMode == kPickFlag) LinkModuleItem(app);
        if (handOver.DialogPickFlags(1) == kPickFlag && Waiting(w.PickTargets.UnitPriceRow))
            PickInto(app, w.PickTargets.UnitPriceRow, currentRow);
        if (w.Editing.FormulaEditMode == kPickFlag) PickIntoFormulaBox(app);
    });
}

void VSFlexGrid1_MouseMove(QfroadApp& app, int button, int /*shift*/, double /*x*/, double /*y*/) {
    Silently(app, [&] {
        frmzhuct& w = app.Main();
        ui::TreeView* trees[] = {&w.TreeView1, &w.TreeView3, &w.TreeView5};
        bool linesShown = false;
        // Checked first so that a mouse move sets no style when all three trees already have it;
        // if one differs, all three are set.
        for (ui::TreeView* tree : trees) linesShown = linesShown || tree->Style() != ui::TreeStyle::PlusMinusPictureText;
        if (linesShown)
            for (ui::TreeView* tree : trees) tree->SetStyle(ui::TreeStyle::PlusMinusPictureText);
        // While a button is held, as in dragging a selection, the note is left alone.
        if (button != 0) return;
        ui::Grid& sheet = w.VSFlexGrid1;
        frmzhuct::NoteCells& cell = w.NoteCell;
        cell.MouseRow = sheet.MouseRow();
        cell.MouseCol = sheet.MouseCol();
        // The popup stands just right of its cell: moving onto it keeps the note.
        if (cell.MouseRow == cell.NoteRow && (cell.MouseCol == cell.NoteCol || cell.MouseCol == cell.NoteCol + 1)) return;
        if (cell.NoteRow >= 0 && cell.NoteCol >= 0) {
            // The popup closes when it loses the focus.
            Silently(app, [&] { sheet.SetFocus(); });
            // -1 stands for no open note. The record is cleared even when setting the focus
            // failed.
            cell.NoteRow = -1;
            cell.NoteCol = -1;
        }
        // The head row and column 0 show no notes.
        if (cell.MouseRow <= 0 || cell.MouseCol <= 0) return;
        if (!HasNote(sheet, cell.MouseRow, cell.MouseCol)) return;
        if (!CommandTable::Available(Command::frmFlexNote)) return;
        app.Commands().Run(Command::frmFlexNote);
        // Recorded only after the popup command has run: if it throws, the note does not count as
        // open and the next move tries again.
        cell.NoteRow = cell.MouseRow;
        cell.NoteCol = cell.MouseCol;
    });
}

// The handlers hold app by reference, so it must outlive the grid's connections.
void BindSheetClick(QfroadApp& app) {
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    sheet.Click.Connect([&app] { VSFlexGrid1_Click(app); });
    sheet.MouseMove.Connect(
        [&app](int button, int shift, double x, double y) { VSFlexGrid1_MouseMove(app, button, shift, x, y); });
}

}  // namespace sheet

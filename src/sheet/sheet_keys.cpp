#include "sheet/sheet_keys.h"

#include <exception>

#include "base/number.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/formula_box.h"
#include "sheet/row_context.h"
#include "sheet/row_insert_delete.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/types.h"
#include "ui/ui_services.h"

namespace sheet {

using namespace core;

namespace {

constexpr ui::Twips kRateColumnWidth = 800;

template <class Body>
void Silently(QfroadApp& app, Body&& body) {
    try {
        body();
    } catch (const std::exception& failure) {
        app.Ui().LogFailure({}, failure.what());
    }
}

// The fee-class pop-up of a norm row; afterwards the rate columns show in place of the amounts
// when the option "分项取费时显示费率数据" is on, whatever was chosen.
void ShowFeeClassPopup(QfroadApp& app) {
    frmzhuct& w = app.Main();
    app.Ui().PopupMenu(w.Menu("zjcd"));
    if (app.State().display.FeeRateDisplay != 0) return;
    ui::Grid& sheet = w.VSFlexGrid1;
    for (int col : {OtherDirectRate, SiteRate, IndirectRate}) sheet.SetColWidth(col, kRateColumnWidth);
    for (int col : {ConstructionCost, UnitPrice, EstimateAmount}) sheet.SetColWidth(col, 0);
}

void ShowContextPopup(QfroadApp& app, int row) {
    frmzhuct& w = app.Main();
    const ui::Grid& sheet = w.VSFlexGrid1;
    const ProjectIdentity& identity = app.State().identity;
    const bool normRow = core::IsNormRow(sheet, row);
    const bool downOk = normRow && row + 1 < sheet.Rows() && core::IsNormRow(sheet, row + 1);
    const bool upOk = normRow && row - 1 >= 1 && core::IsNormRow(sheet, row - 1);
    w.Menu("cddexy").SetEnabled(downOk && CommandTable::Available(Command::cddexy_Click));
    w.Menu("cddesy").SetEnabled(upOk && CommandTable::Available(Command::cddesy_Click));
    w.Menu("yjzxzdje").SetVisible(!normRow && base::LenientNumber(sheet.Text(row, RowId)) > 16 &&
                                  identity.SheetStyle != FreeTableStyle && identity.ProjectKind == BillOfQuantities);
    app.Ui().PopupMenu(w.Menu("yyjcd"));
}

void MenuKey(QfroadApp& app) {
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    const int row = sheet.Row();
    const int col = sheet.Col();
    app.State().identity.CurrentRow = row;
    if (col < 0 || col >= sheet.Cols() || row < 0 || row >= sheet.Rows()) return;
    if (core::IsNormRow(sheet, row) && col == FeeClassText) ShowFeeClassPopup(app);
    // A number below 1000000 other than 0 in NormNo shows nothing in the fee-class column.
    if (base::LenientNumber(sheet.Text(row, NormNo)) == 0 || col != FeeClassText) ShowContextPopup(app, row);
}

}  // namespace

bool IsTextColumn(int col) {
    return col == Level1No || col == RowName || col == NormNo || col == RowUnit || col == Remark;
}

void VSFlexGrid1_StartEdit(QfroadApp& app, int /*row*/, int /*col*/, bool& /*cancel*/) {
    Silently(app, [&] {
        frmzhuct& w = app.Main();
        ui::Grid& sheet = w.VSFlexGrid1;
        const int col = sheet.Col();
        // The switch goes to the grid's own editor, never as a keystroke to the focused window.
        if (IsTextColumn(col) && w.InputMethodOn()) sheet.ToggleEditInputMethod();
        if (col == NormNo) {
            // The grid's current row is CurrentRow here: the edit opens on the current cell.
            const int row = sheet.Row();
            w.Editing.NormBeforeEdit = core::IsNormRow(sheet, row) ? base::LenientNumber(sheet.Text(row, NormNo)) : 0;
        }
    });
}

void VSFlexGrid1_BeforeRowColChange(QfroadApp& app, int oldRow, int oldCol, int /*newRow*/, int /*newCol*/,
                                    bool& /*cancel*/) {
    Silently(app, [&] {
        ui::Grid& sheet = app.Main().VSFlexGrid1;
        // The handle cell and the head cell lose the current cell's marks and show their own
        // colours again (for the head cell, the button face of the fixed cells); a colour the user
        // gave the cell was never touched by the mark.
        sheet.ClearCellMark({oldRow, 0});
        sheet.ClearCellMark({0, oldCol});
    });
}

void VSFlexGrid1_KeyDown(QfroadApp& app, int& keyCode, int shift) {
    frmzhuct& w = app.Main();
    ui::Grid& sheet = w.VSFlexGrid1;
    const int key = keyCode;
    if (key == kMenuKey) Silently(app, [&] { MenuKey(app); });
    w.Editing.FormulaEditMode = 0;
    w.Editing.FormulaDecimalsText.clear();
    const int col = sheet.Col();
    if (key == kEqualsKey && col == Quantity) Silently(app, [&] { OpenFormulaBoxByKey(app); });
    // Enter on a norm number or a quantity is a character for the key-press handler, as the sheet
    // has always received it, not the start of an in-cell edit.
    if (key == ui::key::Return && shift == 0 && !sheet.Editing() && (col == NormNo || col == Quantity)) keyCode = 0;
}

void VSFlexGrid1_KeyDownEdit(QfroadApp& app, int row, int /*col*/, int& keyCode, int /*shift*/) {
    Silently(app, [&] {
        frmzhuct& w = app.Main();
        ui::Grid& sheet = w.VSFlexGrid1;
        const int key = keyCode;
        const bool closing = key == ui::key::Escape || key == ui::key::Return || (key >= 37 && key <= 40);
        if (sheet.Col() == Quantity && closing && w.Editing.FormulaEditMode == 8)
            CloseFormulaBoxFromGrid(app);
        if (sheet.Col() != NormNo && key == ui::key::Return && row < sheet.Rows() - 1) sheet.SetRow(row + 1);
        if (sheet.Col() == NormNo && (key == ui::key::Escape || key == ui::key::Return)) w.List5.SetVisible(false);
    });
}

void VSFlexGrid1_KeyPress(QfroadApp& app, int& character) {
    frmzhuct& w = app.Main();
    ui::Grid& sheet = w.VSFlexGrid1;
    const int typed = character;
    Silently(app, [&] {
        if (sheet.Col() == NormNo && typed == 13) {
            character = 0;
            Chrh(app);
            const int next = app.State().identity.CurrentRow + 1;
            if (next < sheet.Rows()) {
                sheet.SetRow(next);
                sheet.SetCol(NormNo);
                sheet.SetFocus();
            }
        }
    });
    Silently(app, [&] {
        if (sheet.Col() == Quantity && (typed == 32 || typed == 13)) {
            OpenFormulaBoxWithRowFormula(app);
            // Without a formula to open, Enter edits the cell as it does elsewhere.
            if (typed == 13 && w.Editing.FormulaEditMode != 8) {
                character = 0;
                sheet.UserStartEdit();
            }
        }
    });
    // The formula box took the key: the character is its own, not the start of an in-cell edit.
    if (w.Editing.FormulaEditMode == 8 && sheet.Col() == Quantity) character = 0;
}

void BindSheetKeys(QfroadApp& app) {
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    sheet.StartEdit.Connect([&app](int row, int col, bool& cancel) { VSFlexGrid1_StartEdit(app, row, col, cancel); });
    sheet.BeforeRowColChange.Connect([&app](int oldRow, int oldCol, int newRow, int newCol, bool& cancel) {
        VSFlexGrid1_BeforeRowColChange(app, oldRow, oldCol, newRow, newCol, cancel);
    });
    sheet.KeyDown.Connect([&app](int& keyCode, int shift) { VSFlexGrid1_KeyDown(app, keyCode, shift); });
    sheet.KeyDownEdit.Connect(
        [&app](int row, int col, int& keyCode, int shift) { VSFlexGrid1_KeyDownEdit(app, row, col, keyCode, shift); });
    sheet.KeyPress.Connect([&app](int& character) { VSFlexGrid1_KeyPress(app, character); });
}

}  // namespace sheet

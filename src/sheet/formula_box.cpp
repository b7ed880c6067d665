#include "sheet/formula_box.h"

#include <string>
#include <string_view>

#include "base/text.h"
#include "core/formula_references.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/cell_entry.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace sheet {

namespace {

constexpr int kEnterKey = 13;
constexpr int kEscKey = 27;
constexpr ui::Colour kEditingFrameColour = ui::Rgb(255, 128, 0);
constexpr std::int16_t kFormulaBoxOpen = 8;

bool StartsWithEquals(const std::string& text) {
    return text.compare(0, 1, "=") == 0 || text.compare(0, std::string_view("＝").size(), "＝") == 0;
}

// The text without its first character ("=" or "＝").
std::string WithoutFirstCharacter(const std::string& text) { return base::text::Mid(text, 2); }

void FrameEditedCell(ui::Grid& grid) {
    grid.SetCellBorder(ui::CellRange(grid.Row(), grid.Col()), kEditingFrameColour, 1, 1, 1, 1, 0, 0);
}

void ResetFrame(core::QfroadApp& app, int row) {
    app.Main().VSFlexGrid1.SetCellBorder(ui::CellRange(row, core::Quantity),
                                         static_cast<ui::Colour>(app.State().display.GridLineColor), 0, 0, 0, 0, 0, 0);
}

void FocusBoxAtEnd(ui::TextBox& box) {
    box.SetFocus();
    box.SetSelStart(base::text::Len(box.Text()));
}

void UnmarkFormula(core::QfroadApp& app, const std::string& formula) {
    app.State().buffers.CalcFormulaText = formula;
    core::UnmarkReferencedCells(app.Main().VSFlexGrid1, app.State());
}

// The state every way of opening sets: the row, the mode, and the quantity to put back when the
// formula is dropped.
void EnterOpenState(core::QfroadApp& app) {
    core::frmzhuct& w = app.Main();
    const int row = app.State().identity.CurrentRow;
    w.Editing.FormulaEditRow = row;
    w.Editing.FormulaEditMode = kFormulaBoxOpen;
    const ui::Grid& grid = w.VSFlexGrid1;
    w.Editing.FormulaQuantityBefore = row >= 1 && row < grid.Rows() ? grid.Text(row, core::Quantity) : std::string();
}

// Esc and an empty Enter evaluate nothing; a quantity cell left holding "=" and an expression
// (the box opened on the row's formula writes that there) would read as 0 in the calculation, so
// it gets back the quantity it held when the box opened.
void RestoreUnevaluatedQuantity(core::QfroadApp& app, int row) {
    ui::Grid& grid = app.Main().VSFlexGrid1;
    if (row < 1 || row >= grid.Rows()) return;
    if (StartsWithEquals(base::text::Trim(grid.Text(row, core::Quantity))))
        grid.SetText(row, core::Quantity, app.Main().Editing.FormulaQuantityBefore);
}

// What commit, cancel and the grid-side close share: the box closed and emptied (the emptying
// removes the remaining marks through Text5's change).
void CloseBox(core::QfroadApp& app) {
    core::frmzhuct& w = app.Main();
    w.Editing.FormulaEditMode = 0;
    w.Editing.FormulaDecimalsText.clear();
    w.Text5.SetText("");
    w.Text5.SetVisible(false);
}

}  // namespace

void FormulaBoxEditChange(core::QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        core::frmzhuct& w = app.Main();
        ui::Grid& grid = w.VSFlexGrid1;
        if (grid.Col() != core::Quantity && w.Editing.FormulaEditMode != kFormulaBoxOpen) return;
        const std::string editText = grid.EditText();
        if (w.Editing.FormulaEditMode == 0 && grid.Col() == core::Quantity && StartsWithEquals(editText)) {
            EnterOpenState(app);
            FrameEditedCell(grid);
            w.Text5.SetVisible(true);
        }
        if (w.Editing.FormulaEditMode != kFormulaBoxOpen) return;
        if (StartsWithEquals(editText)) {
            w.Text5.SetText(WithoutFirstCharacter(editText));
            // The box has taken the typing over: the in-cell editor closes without storing its text,
            // so the quantity cell keeps its value until the box commits.
            grid.EndEdit(true);
        }
        FocusBoxAtEnd(w.Text5);
    });
}

void OpenFormulaBoxByKey(core::QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        core::frmzhuct& w = app.Main();
        if (w.VSFlexGrid1.Col() != core::Quantity) return;
        EnterOpenState(app);
        FrameEditedCell(w.VSFlexGrid1);
        w.Text5.SetVisible(true);
        w.Text5.SetFocus();
    });
}

void OpenFormulaBoxWithRowFormula(core::QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        core::frmzhuct& w = app.Main();
        ui::Grid& grid = w.VSFlexGrid1;
        if (grid.Col() != core::Quantity) return;
        w.Editing.FormulaDecimalsText.clear();
        const int row = app.State().identity.CurrentRow;
        const std::string formula = base::text::Trim(grid.Text(row, core::QuantityFormula));
        if (formula.empty()) return;
        const std::size_t colon = formula.find(':');
        const std::string expression = formula.substr(0, colon);
        if (colon != std::string::npos) w.Editing.FormulaDecimalsText = base::text::Trim(formula.substr(colon + 1));
        EnterOpenState(app);
        grid.SetText(row, core::Quantity, "=" + expression);
        w.Text5.SetText(expression);
        w.Text5.SetVisible(true);
        FocusBoxAtEnd(w.Text5);
        FrameEditedCell(grid);
    });
}

void CloseFormulaBoxFromGrid(core::QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] { CloseBox(app); });
}

void Text5_Change(core::QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        core::frmzhuct& w = app.Main();
        core::WorkBuffers& buffers = app.State().buffers;
        const std::string marked = base::text::Trim(buffers.MarkedFormulaText);
        if (!marked.empty()) UnmarkFormula(app, marked);
        const std::string text = base::text::Trim(w.Text5.Text());
        if (!text.empty()) {
            buffers.CalcFormulaText = text;
            core::MarkReferencedCells(w.VSFlexGrid1, app.State());
        }
        buffers.MarkedFormulaText = text;
    });
}

void Text5_KeyDown(core::QfroadApp& app, int& keyCode, int /*shift*/) {
    if (keyCode == kEnterKey) CommitFormulaBox(app);
    else if (keyCode == kEscKey) CancelFormulaBox(app);
}

void CommitFormulaBox(core::QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        core::frmzhuct& w = app.Main();
        ui::Grid& grid = w.VSFlexGrid1;
        const int row = w.Editing.FormulaEditRow;
        std::string t = base::text::Trim(w.Text5.Text());
        if (!t.empty()) {
            if (StartsWithEquals(t)) {
                w.Text5.SetText(WithoutFirstCharacter(t));
                t = base::text::Trim(w.Text5.Text());
            }
            // Cell entry records the formula once it evaluates; a formula it rejects leaves the
            // row's quantity and formula as they were before the box opened.
            grid.SetText(row, core::Quantity, "=" + t);
            grid.SetRow(row);
            grid.SetCol(core::Quantity);
            ResetFrame(app, row);
            VSFlexGrid1_AfterEdit(app);
            UnmarkFormula(app, base::text::Trim(w.Text5.Text()));
        } else {
            grid.Select(row, core::Quantity);
            ResetFrame(app, row);
            grid.SetText(row, core::QuantityFormula, "");
            RestoreUnevaluatedQuantity(app, row);
        }
        CloseBox(app);
        grid.SetFocus();
    });
}

void CancelFormulaBox(core::QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        core::frmzhuct& w = app.Main();
        ui::Grid& grid = w.VSFlexGrid1;
        const std::string t = base::text::Trim(w.Text5.Text());
        if (!t.empty()) UnmarkFormula(app, t);
        CloseBox(app);
        grid.SetFocus();
        const int row = w.Editing.FormulaEditRow;
        grid.SetRow(row);
        grid.SetCol(core::Quantity);
        ResetFrame(app, row);
        RestoreUnevaluatedQuantity(app, row);
    });
}

void BindFormulaBox(core::QfroadApp& app) {
    core::frmzhuct& w = app.Main();
    w.Text5.Change.Connect([&app] { Text5_Change(app); });
    w.Text5.KeyDown.Connect([&app](int& keyCode, int shift) { Text5_KeyDown(app, keyCode, shift); });
    w.VSFlexGrid1.ChangeEdit.Connect([&app] { FormulaBoxEditChange(app); });
}

}  // namespace sheet

// sheet/formula_box.h — the formula box Text5 on the main toolbar, where a quantity formula of the
// sheet is typed: while it is open the cells its references name carry the reference mark, the
// quantity cell being edited an orange frame, and a click on a cell of the sheet puts a reference
// to it at the caret. Enter commits the formula through the sheet's after-edit handler, Esc cancels.
//
//   closed (FormulaEditMode 0, Text5 hidden and empty)
//     -- "=" typed into a quantity cell / the "=" key / Space or Enter on a formula --> open (8)
//   open -- Enter: committed / Esc: cancelled / a closing key in the in-cell editor --> closed
//
// The state lives in frmzhuct::Editing (FormulaEditMode, FormulaEditRow, FormulaDecimalsText), so
// the keys of the sheet, the click and the cell-entry handler see the same values.
#pragma once

namespace core {
class QfroadApp;
}

namespace sheet {

// The in-cell editor's text changed: on a quantity cell a text beginning with "=" or "＝" opens
// the box with the rest of the text; while the box is open every change copies such a text over
// and gives the box the focus back.
void FormulaBoxEditChange(core::QfroadApp& app);
// The "=" key on a quantity cell outside the in-cell editor: the box opens with its text as it is.
void OpenFormulaBoxByKey(core::QfroadApp& app);
// Space or Enter on a quantity cell outside the in-cell editor: when CurrentRow has a quantity
// formula, the box opens with its expression, the quantity cell shows "=" and the expression, and
// the formula's decimals part is kept for the after-edit handler.
void OpenFormulaBoxWithRowFormula(core::QfroadApp& app);
// Esc, Enter or an arrow key in the in-cell editor of the quantity column while the box is open:
// the box closes without committing; the in-cell editor finishes its own text.
void CloseFormulaBoxFromGrid(core::QfroadApp& app);

// Text5's change: the marks of the previous text removed, those of the new text painted.
void Text5_Change(core::QfroadApp& app);
// Text5's keys: Enter commits, Esc cancels. Failures end them silently.
void Text5_KeyDown(core::QfroadApp& app, int& keyCode, int shift);
// Enter: "=" and the expression into the quantity of FormulaEditRow, evaluated by the after-edit
// handler; an empty box drops the row's formula instead. The box closes.
void CommitFormulaBox(core::QfroadApp& app);
// Esc: the box closes, the marks and the frame go, the formula stays as it was.
void CancelFormulaBox(core::QfroadApp& app);

// Connects Text5's change and keys and the sheet's edit change.
void BindFormulaBox(core::QfroadApp& app);

}  // namespace sheet

// sheet/cell_entry.h — the after-edit handler of the project sheet: every in-place change of a
// sheet cell ends here (the user's edit in the grid, the norm-number pick list, the formula box
// Text5, paste, find and replace). It turns the raw cell text into row data: norm numbers looked up,
// bill items taken from the template, quantity formulas evaluated, typed amounts, fee classes, the
// row's look, the cleaning of the text, and the project marked changed.
#pragma once

namespace core {
class QfroadApp;
}

namespace sheet {

// The handler. It takes the grid's current row and current column as the changed cell, so a
// caller makes that cell current first; a caller that changes NormNo first records the number the
// cell held in frmzhuct::Editing.NormBeforeEdit. Refusals show their own messages; a run-time
// failure ends it silently.
void VSFlexGrid1_AfterEdit(core::QfroadApp& app);

// Connects the sheet's AfterEdit event to the handler. The start of an edit in the grid records
// what the cell held: in NormNo the NormCode into Editing.NormBeforeEdit, and for the handler the
// text itself, which a quantity formula the evaluator rejects puts back.
void BindCellEntry(core::QfroadApp& app);

}  // namespace sheet

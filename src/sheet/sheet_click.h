// sheet/sheet_click.h — the click on the project sheet and the mouse moving over it. A click puts a
// reference to the clicked cell ("[RowId,column]") at the caret of every formula box that waits for
// one (the calculator, the other-cost dialog's formula tab, the unit-price row dialog's amount
// formula tab, the formula box Text5), and brings the project-module dialog's matching item into
// view. The mouse resting on a cell with a note shows the note beside the cell.
//
// The waiting dialogs register their boxes in frmzhuct::PickTargets; the note popup is reached
// through the command frmFlexNote, which reads the cell under the mouse.
#pragma once

#include <string>
#include <string_view>

namespace core {
class QfroadApp;
}
namespace ui {
class Grid;
class TextBox;
}  // namespace ui

namespace sheet {

// "[" + the row's RowId read as a number + "," + col + "]", without blanks: [52,6].
std::string CellReferenceText(const ui::Grid& sheet, int row, int col);
// Replaces the box's selection (or inserts at its caret) with text, then puts the caret at the end.
void InsertAtCaret(ui::TextBox& box, std::string_view text);
// The key of a row of the project-module dialog: its trimmed level numbers and name, joined.
std::string ModuleItemKey(const ui::Grid& grid, int row, int firstCol);
// Makes the first row of the item grid whose key equals key its top and current row; false when
// none does.
bool ShowModuleItem(ui::Grid& items, std::string_view key);

void VSFlexGrid1_Click(core::QfroadApp& app);
void VSFlexGrid1_MouseMove(core::QfroadApp& app, int button, int shift, double x, double y);

void BindSheetClick(core::QfroadApp& app);

}  // namespace sheet

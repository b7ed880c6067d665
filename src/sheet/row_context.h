// sheet/row_context.h — the row context of the project sheet: every move of the sheet's current cell
// marks the new row and column and runs Bg1yd, which makes the main window fit the row under the
// cursor: the cells that may be typed into (the sheet's edit mode), the row commands, the status
// texts of panels 1 to 4, the row-data panel, the information box and, while the data-information
// window is open, its resource listing. Bg1yd reads the sheet and never writes a sheet cell.
#pragma once

#include <string>

namespace core {
class QfroadApp;
}
namespace ui {
class Grid;
}

namespace sheet {

// The back colour of the current row's handle cell and the current column's head cell.
inline constexpr int kRowMarkRed = 255, kRowMarkGreen = 192, kRowMarkBlue = 128;

// Whether the cell (row, col) of the sheet is locked for the project kind, sheet style and the
// option LockedRows: the rules by row kind, level number and column.
bool RowCellLocked(const ui::Grid& sheet, int row, int col, int projectKind, int sheetStyle, int lockedRows);

// The province of a provincial supplementary norm by the last two digits of its section
// ("各省" outside the table).
std::string ProvinceOfNorm(double normNo);

// The row context of the sheet's current cell, all steps in order; a failure stops it silently at
// the step where it happened.
void Bg1yd(core::QfroadApp& app);

// The handle cells marked again after the rows moved or the handle column came or went (a row
// drag, a mode of dragging chosen or 取消拖动): the mark of the current row only, on its handle
// cell while the sheet has one; a mark the moves or the mode left on another row goes.
void MarkCurrentRowAgain(ui::Grid& sheet);

// The after-change event of the sheet: the new row's handle cell and the new column's head cell
// marked, then Bg1yd.
void VSFlexGrid1_AfterRowColChange(core::QfroadApp& app, int oldRow, int oldCol, int newRow, int newCol);

// Connects the sheet's after-change event and the events of the row-data panel, and lets the sheet
// layout of a new or opened project run Bg1yd for its first current cell.
void BindRowContext(core::QfroadApp& app);

}  // namespace sheet

// sheet/row_insert_delete.h — the four routines through which the project sheet gains and loses
// rows one at a time, with the guards that keep the reserved standard rows of the project kind
// together and the row identifiers in order.
//
//   Chrh     an empty row below the current row (every window adds its rows through it)
//   gljcrqh  an empty row in place of the current row, which moves down
//   Shchh    the current row deleted into the undo ring
//   cdshdh   a number of rows deleted from the current row downward
//
// Each reads the grid's current row into CurrentRow first. A new row is empty but for SerialNo
// and a new RowId (one more than the largest, at least 51); every insertion renumbers SerialNo.
#pragma once

#include <cstdint>

namespace core {
class QfroadApp;
}

namespace sheet {

// Whether Chrh refuses to insert after a row of the given RowId, and gljcrqh before it: the
// reserved block of fee and total rows is never split.
bool RefusesInsertAfter(std::int16_t projectKind, std::int16_t sheetStyle, std::int16_t rowId);
bool RefusesInsertBefore(std::int16_t projectKind, std::int16_t sheetStyle, std::int16_t rowId);
// Whether Shchh may delete a row of the given RowId.
bool MayDeleteRow(std::int16_t projectKind, std::int16_t sheetStyle, std::int16_t rowId);

// Inserts after the grid's current row; true when a row was inserted. Callers detect a refusal by
// this result. ProjectModified is left to the caller. keepUndoRings (set by undo only) leaves both
// rings and the undo and redo menu items as they are; otherwise they are emptied and disabled.
// The new identifier is found before the row is added, so an overflow shows the failure message
// and adds nothing.
bool Chrh(core::QfroadApp& app, bool keepUndoRings = false);
// Inserts before the grid's current row; true when a row was inserted (ProjectModified set).
bool gljcrqh(core::QfroadApp& app);
// Deletes the current row (with the tree form shown: the row of the selected leaf node) into the
// undo ring; true when a row was deleted. Reserved rows stay without a message. Afterwards the
// grid's current row designates the row that followed the deleted one.
bool Shchh(core::QfroadApp& app);
// Asks for a count and deletes that many rows from the current row downward.
void cdshdh(core::QfroadApp& app);

// Binds the insertion, deletion, undo and redo commands of the menus, toolbar, pop-up menu and
// task pane.
void BindRowCommands(core::QfroadApp& app);

}  // namespace sheet

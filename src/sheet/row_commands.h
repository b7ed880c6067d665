// sheet/row_commands.h — the row commands of the edit menu, the task pane and the sheet's context
// menu that add to the single-row routines of row_insert_delete.h:
//
//   插入多行  chrdh_Click   asks for a count and inserts that many empty rows below the current one
//   复制行    fzhih_Click   a copy of the current row below it, with a new RowId
//   定额上移  cddesy_Click  the current row exchanged with the row above
//   定额下移  cddexy_Click  the current row exchanged with the row below
//
// Each sets ProjectModified when it changed the sheet, also when it fails part-way.
#pragma once

#include <cstdint>

namespace core {
class QfroadApp;
}

namespace sheet {

// Whether 复制行 refuses to copy a row of the RowId: the reserved rows of the kind (of a bill of
// quantities only its summary rows; a free table none).
bool RefusesDuplicate(std::int16_t projectKind, std::int16_t sheetStyle, std::int16_t rowId);

void chrdh_Click(core::QfroadApp& app);
void fzhih_Click(core::QfroadApp& app);
// The exchange moves the two rows whole: texts, notes, pictures and cell formats, so a note stays
// with its norm. The current row keeps its number and now holds the neighbour. The commands rely on
// the enabled state of their menu items (two norm rows); a neighbour outside the sheet's data rows
// leaves everything as it is.
void cddesy_Click(core::QfroadApp& app);
void cddexy_Click(core::QfroadApp& app);

// Binds the four commands.
void BindRowCommandMenus(core::QfroadApp& app);

}  // namespace sheet

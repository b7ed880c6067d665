// sheet/cell_notes.h — the menu and pop-up item "插入批注": a note on the sheet's current cell. The
// note popup frmFlexNote shows and edits it.
#pragma once

namespace core {
class QfroadApp;
}

namespace sheet {

// Gives the sheet's current cell an empty note with the note mark at its top right, unless it
// has a note already; a new note marks the project changed. A failure ends it silently.
void cdcrpzh_Click(core::QfroadApp& app);

}  // namespace sheet

// sheet/row_looks.h — the looks a sheet row gets from its level when its texts were written by a
// routine instead of the after-edit handler: the restored rows of the undo, the stored rows of the
// block and section inserts, the rows pasted from the clipboard.
//
//   Level1No not empty          Level1Color, name Level1Align
//   Level2No reads not 0        Level2Color, name Level2Align
//   Level3No not empty          Level3Color, name Level3Align
//   no level number             name left
//   NormNo 1000000 or more      Level4Color, name Level4Align, NormNameIndent + trimmed name
//
// Each rule overrides the ones before it; the colour goes to every cell of the row.
// Paste and the bill imports follow the other rule of level_look.h (trimmed levels, black rows).
#pragma once

namespace core {
class ModPubVar;
}

namespace ui {
class Grid;
}

namespace sheet {

void FormatRowByLevel(ui::Grid& sheet, int row, const core::ModPubVar& state);

// The level look of cell entry and fill down: for Level1No, Level2No and Level3No in turn, when the
// cell holds any text (blanks count), RowName takes the level's alignment and every cell of the row
// its colour, so the last filled level decides. Rows without a level keep their looks.
void ApplyLevelLook(const core::ModPubVar& state, ui::Grid& sheet, int row);

}  // namespace sheet

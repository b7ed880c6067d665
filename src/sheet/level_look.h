// sheet/level_look.h — the look that the commands writing whole rows (paste, the bill imports) give
// a row that holds no norm: the text colour of its deepest filled level over the whole row and that
// level's alignment for RowName; a row with no level number black and left-aligned.
// Not the rule of row_looks.h (undo, block inserts): that one tests the levels untrimmed, Level2No
// by its number, leaves the colour of a row without a level, and also gives norm rows their look.
#pragma once

namespace core {
struct DisplayOptions;
}
namespace ui {
class Grid;
}

namespace sheet {

// Level1No, Level2No and Level3No are tested trimmed, in that order, the last filled one deciding.
void ApplyLevelLook(ui::Grid& grid, int row, const core::DisplayOptions& display);

}  // namespace sheet

/*
 * Gives one row the colour and name alignment of its deepest filled level by letting each deeper
 * level overwrite the one before.
 */
#include "sheet/level_look.h"

#include <array>
#include <cstdint>
#include <utility>

#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace sheet {

void ApplyLevelLook(ui::Grid& grid, int row, const core::DisplayOptions& display) {
    const ui::CellRange wholeRow(row, 0, row, grid.Cols() - 1);
    const ui::CellRange name(row, core::RowName);
    const std::array<std::pair<std::int32_t, std::int16_t>, 3> levels = {
        std::pair{display.Level1Color, display.Level1Align},
        {display.Level2Color, display.Level2Align},
        {display.Level3Color, display.Level3Align}};
    bool heading = false;
    for (int level = 0; level < 3; ++level) {
        // Level1No + level needs the three level columns to be adjacent and in this order. With
        // Level1No and Level3No filled, the row ends in the look of level 3; a cell of blanks
        // counts as empty.
        if (base::text::Trim(grid.Text(row, core::Level1No + level)).empty()) continue;
        grid.SetCellForeColor(wholeRow, static_cast<ui::Colour>(levels[level].first));
        grid.SetCellAlignment(name, static_cast<ui::Alignment>(levels[level].second));
        heading = true;
    }
    if (!heading) {
        grid.SetCellForeColor(wholeRow, ui::colour::Black);
        grid.SetCellAlignment(name, ui::AlignLeftCenter);
    }
}

}  // namespace sheet

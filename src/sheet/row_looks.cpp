/*
 * Gives a sheet row its colour and name alignment from the level cells already in the grid, so the
 * texts must be written first. Both routines apply the levels in rising order and let the last
 * match win. FormatRowByLevel also handles rows without a level and norm rows, whose name it
 * rewrites; ApplyLevelLook changes looks only.
 */
#include "sheet/row_looks.h"

#include <array>
#include <cstdint>

#include "base/number.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace sheet {

using namespace core;

void FormatRowByLevel(ui::Grid& sheet, int row, const ModPubVar& state) {
    const DisplayOptions& display = state.display;
    const ui::CellRange wholeRow{row, 0, row, SheetColumnCount - 1};
    const ui::CellRange name{row, RowName};
    auto apply = [&](std::int32_t colour, std::int16_t align) {
        sheet.SetCellForeColor(wholeRow, static_cast<ui::Colour>(colour));
        sheet.SetCellAlignment(name, static_cast<ui::Alignment>(align));
    };
    if (!sheet.Text(row, Level1No).empty()) apply(display.Level1Color, display.Level1Align);
    // Read as a number, unlike the other two levels: a "0" here gives no level 2 look, yet as text
    // it also keeps the name from being set left below.
    if (base::LenientNumber(sheet.Text(row, Level2No)) != 0) apply(display.Level2Color, display.Level2Align);
    if (!sheet.Text(row, Level3No).empty()) apply(display.Level3Color, display.Level3Align);
    if (sheet.Text(row, Level1No).empty() && sheet.Text(row, Level2No).empty() && sheet.Text(row, Level3No).empty())
        sheet.SetCellAlignment(name, ui::AlignLeftCenter);
    if (base::LenientNumber(sheet.Text(row, NormNo)) >= kSmallestNormCode) {
        apply(display.Level4Color, display.Level4Align);
        // Trimming first keeps an indent made of blanks from growing when the row is formatted
        // again.
        sheet.SetText(row, RowName, state.identity.NormNameIndent + base::text::Trim(sheet.Text(row, RowName)));
    }
}

void ApplyLevelLook(const core::ModPubVar& state, ui::Grid& sheet, int row) {
    const core::DisplayOptions& display = state.display;
    const std::array<std::array<std::int32_t, 3>, 3> levels = {{
        {core::Level1No, display.Level1Color, display.Level1Align},
        {core::Level2No, display.Level2Color, display.Level2Align},
        {core::Level3No, display.Level3Color, display.Level3Align},
    }};
    for (const auto& [col, colour, align] : levels) {
        // A row with Level1No and Level3No filled is set twice and ends with the level 3 look.
        if (sheet.Text(row, col).empty()) continue;
        sheet.SetCellAlignment(ui::CellRange(row, core::RowName), static_cast<ui::Alignment>(align));
        sheet.SetCellForeColor(ui::CellRange(row, 0, row, core::SheetColumnCount - 1), static_cast<ui::Colour>(colour));
    }
}

}  // namespace sheet

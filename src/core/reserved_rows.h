// core/reserved_rows.h — the standard rows every new project of kinds 1, 2, 3, 5 and 6 starts with
// (the cost parts, fixed fee items, reserves and final sums; for a bill of quantities the seven
// chapters and the tender's summary lines), as one table per kind, and Subrjbl, which writes them
// back wherever they stand and colours the heading rows by level.
//
//   kinds 1, 2  32 rows, ids 1..32 in sheet order     kind 6  27 rows, ids 1..27
//   kind 5      31 rows, ids 1..31                    kind 3  16 rows, ids 31..37 then 8..16
//   free table  none
//
// The texts are the system's own to the character: the two blanks after "第一部分" and the like,
// the full-width brackets and colon, the plain brackets of kind 6.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/project_format/reserved_row_table.h"

namespace ui {
class Grid;
}

namespace core {

class ModPubVar;
class QfroadApp;

using project_format::ReservedNumber;
using project_format::ReservedRowEntry;

// The reserved rows of a kind in the order a new sheet holds them; empty for a free table
// (kind 3 with SheetStyle 88) and for any other kind.
std::span<const ReservedRowEntry> ReservedRows(std::int16_t projectKind, std::int16_t sheetStyle);
// The entry of id in that table, or nullptr (an id that is not a whole number has none).
const ReservedRowEntry* FindReservedRow(std::int16_t projectKind, std::int16_t sheetStyle, double id);

// For every row from 1 down: a row whose RowId is one of the kind's reserved ids gets its
// standard number, name and (kinds 1, 2, 5, 6) unit back, its other cells untouched; then every
// row is coloured by level (Level1No filled: Level1Color over columns 0..25, then a number in
// Level2No: Level2Color, then a number in Level3No: Level3Color; a row that meets none keeps its
// colours). Kinds 1, 2 and 3 empty the other number columns of a reserved row; kinds 5 and 6
// leave them, except that a part row has Level1No emptied. Kind 3 works by the bill-of-quantities
// table whatever the SheetStyle, so a free table's rows (ids 51 and up) get nothing written.
// A failure ends it silently at that row; rows already done stay so.
void Subrjbl(ui::Grid& sheet, const ModPubVar& state);
void Subrjbl(QfroadApp& app);

}  // namespace core

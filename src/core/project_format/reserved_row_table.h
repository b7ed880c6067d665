// core/project_format/reserved_row_table.h — the standard rows every new project of kinds 1, 2, 3,
// 5 and 6 starts with (the cost parts, fixed fee items, reserves and final sums; for a bill of
// quantities the seven chapters and the tender's summary lines), one table per kind, for the main
// program's sheet and for the converter, which writes them after the converted rows.
//
//   kinds 1, 2  32 rows, ids 1..32 in sheet order     kind 6  27 rows, ids 1..27
//   kind 5      31 rows, ids 1..31                    kind 3  16 rows, ids 31..37 then 8..16
//
// The texts are the system's own to the character: the two blanks after "第一部分" and the like,
// the full-width brackets and colon, the plain brackets of kind 6.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace project_format {

// Which number column of a reserved row holds its number.
enum class ReservedNumber : int { None, Level1, Level2 };

struct ReservedRowEntry {
    std::int16_t rowId;
    ReservedNumber numberColumn;
    std::string_view number;  // "" for a part or summary row
    std::string_view name;
    std::string_view unit;    // "" for kind 3, which writes no unit
    // The unit the converter writes where it is not unit ("" where it is the same): its budget's
    // "公路基本造价" is per road kilometre.
    std::string_view convertedUnit = {};
};

// The reserved rows of a kind (kind 3: the bill table, whatever its SheetStyle) in the order a new
// sheet holds them; empty for any other kind.
std::span<const ReservedRowEntry> ReservedRowTable(std::int16_t projectKind);
// The unit the converter writes for entry.
inline std::string_view ConvertedUnit(const ReservedRowEntry& entry) {
    return entry.convertedUnit.empty() ? entry.unit : entry.convertedUnit;
}

}  // namespace project_format

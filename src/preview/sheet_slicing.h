// preview/sheet_slicing.h — the tables whose sheets are equal slices of the report grid: each sheet
// draws perSheet grid rows, sheet 1 from grid row `start`. Their renderers take the rows of a sheet
// from here, and their workbooks break their pages where the preview's sheets end. No Qt.
#pragma once

#include <cstdint>
#include <optional>

namespace preview {

struct SheetSlicing {
    int perSheet;
    int start;
    // The first grid row of sheet s (from 1).
    constexpr int FirstRowOf(int s) const { return perSheet * (s - 1) + start; }
};

inline constexpr SheetSlicing kTable03Sheets{32, 1};
inline constexpr SheetSlicing kTable07Sheets{30, 1};
inline constexpr SheetSlicing kTable09Sheets{27, 2};
inline constexpr SheetSlicing kTable11Sheets{31, 2};
inline constexpr SheetSlicing kAnnex05Sheets{31, 1};
inline constexpr SheetSlicing kAnnex11Sheets{32, 1};
inline constexpr SheetSlicing kResourcePriceSheets{29, 2};  // 附13 (40), 附19 (49), 附24 (54)

// The slicing of a table code, nothing for a table whose sheets are cut otherwise.
std::optional<SheetSlicing> SheetSlicingOf(std::int16_t code);

}  // namespace preview

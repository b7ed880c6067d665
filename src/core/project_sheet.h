// core/project_sheet.h — what a row of the project sheet is, read from its cells every time it is
// asked (nothing else stores a row's kind), and the rules of row identity (column 9). Every
// subsystem asks these instead of testing cells itself, so the rules live in one place.
//
//   row 0                       the head row
//   Level1No/Level2No/Level3No  a heading of level 1, 2 or 3 (the deepest filled column wins)
//   NormNo >= 1000000           a norm row; of norm 9020008 it stands for one resource
//   AdjustState "DJ"            a unit-price row
//   RowId reserved for the kind a reserved row; without a number a part row; "8"/"9" a fee row
//
// RowIds: the reserved rows of a new project carry fixed ids between 1 and 50 (reserved_rows.h),
// every other row one more than the largest id in the sheet, at least 51.
#pragma once

#include <cstdint>

namespace ui {
class Grid;
}

namespace core {

// The first id of a row the user or a routine adds; the ids below it belong to reserved rows.
inline constexpr std::int16_t kFirstUserRowId = 51;
// The placeholder norm whose rows stand for a single resource.
inline constexpr double kResourceNormCode = 9020008;
// The smallest NormCode: a norm row holds a seven-digit code.
inline constexpr double kSmallestNormCode = 1000000;

// One name for a row's kind where a caller must choose one; the predicates below overlap (a
// resource row is a norm row, a part row is a reserved row), and KindOfRow gives the most
// specific kind in the order of this list.
enum class RowKind : int {
    HeadRow,
    InsuranceRow,
    ContingencyRow,
    OtherCostRow,
    PartRow,
    ResourceRow,
    NormRow,
    UnitPriceRow,
    HeadingRow,
    FreeRow,
};

// The level of a heading row: 3 when Level3No is filled, else 2 when Level2No is, else 1 when
// Level1No is; 0 for a row that is no heading.
int HeadingLevel(const ui::Grid& sheet, int row);
bool IsHeadingRow(const ui::Grid& sheet, int row);
bool IsNormRow(const ui::Grid& sheet, int row);
bool IsResourceRow(const ui::Grid& sheet, int row);
bool IsUnitPriceRow(const ui::Grid& sheet, int row);
// The reserved rows depend on the project kind and, for kind 3, on SheetStyle (a free table has
// none).
bool IsReservedRow(const ui::Grid& sheet, int row, std::int16_t projectKind, std::int16_t sheetStyle);
bool IsPartRow(const ui::Grid& sheet, int row, std::int16_t projectKind, std::int16_t sheetStyle);
bool IsOtherCostRow(const ui::Grid& sheet, int row, std::int16_t projectKind, std::int16_t sheetStyle);
bool IsInsuranceRow(const ui::Grid& sheet, int row);
bool IsContingencyRow(const ui::Grid& sheet, int row, std::int16_t projectKind, std::int16_t sheetStyle);
bool IsFreeRow(const ui::Grid& sheet, int row, std::int16_t projectKind, std::int16_t sheetStyle);
RowKind KindOfRow(const ui::Grid& sheet, int row, std::int16_t projectKind, std::int16_t sheetStyle);

// The row's identifier as the sheet holds it (LenientNumber of column 9).
double RowIdOf(const ui::Grid& sheet, int row);
// Whether id is one of the fixed ids of the reserved rows of the kind.
bool IsReservedRowId(std::int16_t projectKind, std::int16_t sheetStyle, double id);
// The id for a new row: one more than the largest RowId of rows 1 and up, at least 51. A Failure
// when it would not fit in 16 bits.
std::int16_t NextUserRowId(const ui::Grid& sheet);
// The id of row r of a new free table: r + 50.
std::int16_t FreeTableRowId(int row);

// Every row below the head numbered again in the serial column (column 0) after rows came or went.
void NumberSheetRows(ui::Grid& sheet);

}  // namespace core

/*
 * Tests one sheet row against the RowId ranges of its project kind and, where that kind asks for
 * it, against its two number columns; it reads the sheet and changes nothing.
 */
#include "core/other_cost_rows.h"

#include "base/number.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace core {

namespace {

bool Between(double v, double low, double high) { return v >= low && v <= high; }

}  // namespace

bool IsSettableFeeRow(const ui::Grid& sheet, int row, std::int16_t projectKind, std::int16_t sheetStyle) {
    // Row 0 is the head row; refusing it and rows past the end first keeps the cell reads below
    // inside the sheet.
    if (row < 1 || row >= sheet.Rows()) return false;
    const double id = base::LenientNumber(sheet.Text(row, RowId));
    const bool numbered = !sheet.Text(row, Level1No).empty() || !sheet.Text(row, Level2No).empty();
    switch (projectKind) {
        case 1:
        case 2: return Between(id, 7, 31) && id != 13 && (numbered || id == 31);
        case 5: return Between(id, 6, 29) && id != 9 && id != 10 && id != 13 && (numbered || id == 29);
        case 6: return Between(id, 4, 25) && id != 5 && id != 8 && id != 21 && id != 22;
        case 3: return sheetStyle != FreeTableStyle && (id == 9 || Between(id, 12, 14));
        default: return false;
    }
}

}  // namespace core

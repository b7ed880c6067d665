#include "reports/report_sheet_rules.h"

#include <cmath>

#include "base/number.h"
#include "ui/grid.h"

namespace reports {

namespace {

// Int(a / b) for a positive b: the greatest whole number not above the quotient.
int FloorDiv(int a, int b) { return static_cast<int>(std::floor(static_cast<double>(a) / b)); }

// Int((row - offset) / size) + 1.
int Slice(int row, int offset, int size) { return FloorDiv(row - offset, size) + 1; }

// A marker cell's sheet: below 1000 the number itself, from 1000 on its thousands, to the nearest
// whole number with a half going to the even neighbour.
int MarkerSheet(const ui::Grid& grid, int row, int col) {
    if (col < 0 || col >= grid.Cols()) return 0;
    const double v = base::LenientNumber(grid.TextMatrix(row, col));
    return base::ToInt16(v < 1000 ? v : v / 1000);
}

}  // namespace

RowBlocks RowBlocks::Of(std::int16_t code) { return RowBlocks(code == 10); }

int RowBlocks::BlockCount(int rows) const {
    const int count = table10_ ? Slice(rows, 3, 31) : Slice(rows, 2, 32);
    return count < 1 ? 1 : count;
}

int RowBlocks::BlockOf(int row) const {
    if (table10_) return row <= 32 ? 1 : Slice(row, 2, 31);
    return row <= 0 ? 1 : Slice(row, 1, 32);
}

int RowBlocks::FirstRow(int block) const {
    if (block <= 1) return 0;
    return table10_ ? 31 * (block - 1) + 2 : 32 * (block - 1) + 1;
}

int RowBlocks::LastRow(int block) const { return table10_ ? 31 * block + 1 : 32 * block; }

int RowBlocks::ColumnGroup(int col) const {
    if (table10_) return col <= 21 ? 0 : Slice(col, 22, 18);
    return col <= 14 ? 0 : Slice(col, 15, 12);
}

int RowBlocks::SheetOf(int row, int col, int rows) const {
    return BlockCount(rows) * ColumnGroup(col) + BlockOf(row);
}

std::optional<int> ReportSheetOfCell(std::int16_t code, const ui::Grid& grid, int row, int col) {
    switch (code) {
        case 1: case 7: case 24: return Slice(row, 1, 30);
        case 3: case 26: case 31: return Slice(row, 1, 32);
        case 5: case 6: return Slice(row, 1, 27);
        case 9: return Slice(row, 2, 27);
        case 11: return Slice(row, 2, 31);
        // 附09 follows the slicing of its builder and renderer.
        case 25: case 29: case 51: case 53: case 56: case 57: return Slice(row, 1, 31);
        case 35: case 36: case 40: case 49: case 54: return Slice(row, 2, 29);
        case 2: {
            const auto atLeastOne = [](int v) { return v <= 0 ? 1 : v; };
            const int r = atLeastOne(Slice(row, 1, 32));
            const int c = atLeastOne(Slice(col, 4, 9));
            const int blocks = atLeastOne(Slice(grid.Rows(), 2, 32));
            return c == 1 ? r : (c - 1) * blocks + r;
        }
        case 10: case 12: return RowBlocks::Of(code).SheetOf(row, col, grid.Rows());
        case 21: return MarkerSheet(grid, row, 6);
        case 32: return MarkerSheet(grid, row, grid.Cols() - 1);
        case 50: return MarkerSheet(grid, row, 10);
        case 55: return MarkerSheet(grid, row, 12);
        default: return std::nullopt;
    }
}

}  // namespace reports

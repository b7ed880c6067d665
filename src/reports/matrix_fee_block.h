// reports/matrix_fee_block.h — what the matrix annexes share: for the fee blocks of 附18 and 附32 on
// the 08 matrix the ordering and trimming of the body, the base-price anchor, the page rule of the
// long forms, the composite fee of a norm, the item's sums over all its norms and the clean-up of the
// number texts; for the sheet scans of 附28 and 附32 the pass over a unit-price row's subtree.
// Internal to the matrix annexes. No Qt.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "reports/item_totals.h"

namespace core {
struct RowCostResults;
}
namespace ui {
class Grid;
}

namespace reports {

class frmdywj;

namespace matrix {

inline constexpr int kBodyRow = 6;
inline constexpr int kBasePriceCode = 999;

// Sorts the body (row 6 on) descending on columns 0..lastKeyCol, cuts the grid at the first row
// whose code does not read above 0 and sorts what is left ascending: one line per resource code,
// rising, the base-price line last.
void OrderBody(ui::Grid& grid, int lastKeyCol);

// The anchor of the fee block: the row of the first base-price line, which removeBasePrice deletes
// (the anchor is then the row above it, or row 6); without such a line the row count.
int AnchorRow(ui::Grid& grid, bool removeBasePrice);

// The row count of a form paged in blocks of 31 rows: 37 while the anchor is at most `lastShort`,
// else 37 + 31 × Int((anchor − lastShort − 1) ÷ 31 + 1).
int PagedRows(int anchor, int lastShort);

// x rounded half up to cents with the constant 0.5, the rounding of the fee rows.
double Cents(double x);

// The composite rate of the row just costed, (InstallationCost ÷ DirectCost − 1) × 100 (0 when the
// direct cost is 0 or the rate negative), shown to cents, and its fee on the direct cost from the
// unrounded rate.
struct CompositeFee {
    double shownRate = 0;
    double amount = 0;
};
CompositeFee CompositeOf(const core::RowCostResults& rc);

// The item of the 项 picker and the sums of all its norms, each costed by the engine.
struct ItemSums {
    int itemRow = 0;  // 0: the picker's text names no row
    ItemCosts costs;
};
ItemSums CostItem(frmdywj& window);

// "人工费： 1234.5元": the label, the sum to cents in the signed form, "元".
std::string TotalText(const char* label, double sum);
// The text in every cell of row from column first to last, which the grid's free merging then
// draws as one cell.
void SpanText(ui::Grid& grid, int row, int first, int last, const std::string& text);

// The last pass over rows 6..lastRow, columns 3..lastCol in order: the rating columns to three
// decimals, a fraction with its "0", a text "0" emptied; then row 3's columns 4..lastHeadCol
// without the rounding.
void CleanNumbers(ui::Grid& grid, int lastRow, int lastCol, std::initializer_list<int> ratingCols, int lastHeadCol);

// The first project-sheet row whose RowId reads as rowId, 0 when none (or rowId is 0).
int SheetRowOfId(frmdywj& window, std::int16_t rowId);

// Where the scan for items of 附28 and 附32 stands after a unit-price row ("DJ") at `row`: three
// tests one after the other, each on the row reached by then: a first-level number moves to the next
// row with one (or to `last`), a second-level number to the next row with a first- or second-level
// one, a third-level number to the next with any. A row without a level number moves nothing.
int PassUnitPriceSubtree(const ui::Grid& sheet, int row, int last);

}  // namespace matrix
}  // namespace reports

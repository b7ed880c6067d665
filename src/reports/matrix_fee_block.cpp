// The fee blocks' shared steps on the 08 matrix (matrix_fee_block.h).
#include "reports/matrix_fee_block.h"

#include <cmath>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "calc/row_fee_chain.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
#include "reports/price_table_frame.h"
#include "reports/table08_layout.h"
#include "ui/grid.h"

namespace reports::matrix {

using base::LenientNumber;

void OrderBody(ui::Grid& grid, int lastKeyCol) {
    std::vector<ui::SortKey> descending;
    std::vector<ui::SortKey> ascending;
    for (int col = 0; col <= lastKeyCol; ++col) {
        descending.push_back({col, ui::SortOrder::GenericDescending});
        ascending.push_back({col, ui::SortOrder::GenericAscending});
    }
    // Descending order moves rows without a code below the coded ones, so a single cut removes
    // them all. Codes blank, 999, 1, blank, 2 become 999, 2, 1, blank, blank; the cut leaves rows
    // 6 to 8, and the second sort gives 1, 2, 999.
    if (grid.Rows() - 1 > kBodyRow) grid.SortRows(kBodyRow, grid.Rows() - 1, descending);
    int end = kBodyRow;
    while (end < grid.Rows() && LenientNumber(grid.TextMatrix(end, 0)) > 0) ++end;
    // If no code reads above 0, end is still 6 and only the head rows remain.
    grid.SetRows(end);
    if (end - 1 > kBodyRow) grid.SortRows(kBodyRow, end - 1, ascending);
}

int AnchorRow(ui::Grid& grid, bool removeBasePrice) {
    for (int row = kBodyRow; row < grid.Rows(); ++row) {
        if (LenientNumber(grid.TextMatrix(row, 0)) != kBasePriceCode) continue;
        if (!removeBasePrice) return row;
        // Removal shifts the later rows up, so the function returns at once instead of scanning
        // on. A base-price line in row 20 gives anchor 19; one in row 6 gives 6, which keeps the
        // anchor out of the head.
        grid.RemoveItem(row);
        return row > kBodyRow ? row - 1 : kBodyRow;
    }
    return grid.Rows();
}

int PagedRows(int anchor, int lastShort) {
    if (anchor <= lastShort) return 37;
    // With lastShort = 25, anchors 26 to 56 give 37 + 31 = 68 rows and anchor 57 gives 99.
    return 37 + 31 * static_cast<int>(std::floor(static_cast<double>(anchor - lastShort - 1) / 31 + 1));
}

double Cents(double x) { return base::RoundHalfUp(x, 2, 0.5); }

CompositeFee CompositeOf(const core::RowCostResults& rc) {
    double rate = rc.DirectCost != 0 ? (rc.InstallationCost / rc.DirectCost - 1) * 100 : 0;
    if (rate < 0) rate = 0;
    // DirectCost times a percentage is already the fee in hundredths, so it is rounded there and
    // divided once. Costs of 1000 and 1234.567 give a rate of 23.4567, shown as 23.46, and a fee
    // of 234.57; the shown rate would give 234.60.
    return {std::floor(100 * rate + 0.5) / 100, std::floor(rc.DirectCost * rate + 0.5) / 100};
}

ItemSums CostItem(frmdywj& window) {
    core::QfroadApp& app = window.App();
    core::RowCostResults& rc = app.State().rowCost;
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    ItemSums sums;
    sums.itemRow = window.SheetRows().RowOfItemText(sheet, window.Combo2.Text());
    if (sums.itemRow <= 0) {
        sums.itemRow = 0;
        return sums;
    }
    for (int row = sums.itemRow + 1; row < sheet.Rows() && LenientNumber(sheet.Text(row, core::NormNo)) >= kNormRowFloor;
         ++row) {
        // The engine reads the row from RowFeeCursor and leaves its results in the shared rowCost,
        // so they must be added before the next pass. Afterwards rowCost and the cursor still
        // stand at the last norm costed.
        rc.RowFeeCursor = base::ToInt16(row);
        calc::Gcjafjs(app);
        sums.costs.Add(rc);
    }
    return sums;
}

std::string TotalText(const char* label, double sum) {
    // Halves round upwards for either sign: 0.125 becomes 0.13 and −0.125 becomes −0.12.
    return label + base::SpacedNumber(std::floor(100 * sum + 0.5) / 100) + "元";
}

void SpanText(ui::Grid& grid, int row, int first, int last, const std::string& text) {
    for (int col = first; col <= last; ++col) grid.SetTextMatrix(row, col, text);
}

void CleanNumbers(ui::Grid& grid, int lastRow, int lastCol, std::initializer_list<int> ratingCols, int lastHeadCol) {
    const auto rating = [&](int col) {
        for (int c : ratingCols)
            if (c == col) return true;
        return false;
    };
    // Rating cells are rounded before they are tidied, so the zero rule sees the rounded text.
    for (int row = kBodyRow; row <= lastRow; ++row) {
        for (int col = 3; col <= lastCol; ++col) {
            if (rating(col))
                grid.SetTextMatrix(row, col,
                                   base::ZeroPointNumber(base::RoundHalfUp(LenientNumber(grid.TextMatrix(row, col)), 3, 0.500001)));
            TidyNumberCell(grid, row, col, ZeroRule::ExactText);
        }
    }
    for (int col = 4; col <= lastHeadCol; ++col) TidyNumberCell(grid, kQuantityHeadRow, col, ZeroRule::ExactText);
}

int SheetRowOfId(frmdywj& window, std::int16_t rowId) {
    // The builders clear their norm slots to 0, so 0 means an empty slot and is not searched for.
    if (rowId == 0) return 0;
    return window.SheetRows().RowOfId(window.App().Main().VSFlexGrid1, rowId);
}

int PassUnitPriceSubtree(const ui::Grid& sheet, int row, int last) {
    static constexpr int kLevels[] = {core::Level1No, core::Level2No, core::Level3No};
    const auto blank = [&](int r, int col) { return base::text::Trim(sheet.Text(r, col)).empty(); };
    for (int level = 0; level < 3; ++level) {
        if (blank(row, kLevels[level])) continue;
        // Starting at last serves both as the result when nothing is found and as the sign to go
        // on searching. A second-level heading in row 10 passes third-level rows 11 to 13 and
        // lands on row 14 if that has a first- or second-level number.
        int landing = last;
        for (int next = row + 1; next <= last && landing == last; ++next)
            for (int k = 0; k <= level; ++k)
                if (!blank(next, kLevels[k])) {
                    landing = next;
                    break;
                }
        row = landing;
    }
    return row;
}

}  // namespace reports::matrix

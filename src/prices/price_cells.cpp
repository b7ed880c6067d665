/*
 * Turns numbers into the cell texts and colours of the price grids, and finds columns and orders
 * rows in them. No function keeps state of its own: each works on the value or grid handed in,
 * with the codes and columns of the header's constants.
 */
#include "prices/price_cells.h"

#include <cfloat>
#include <cmath>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "ui/grid.h"

namespace prices {

std::string GridNumber(double v) {
    // The short form can begin at the decimal point, so ".35" becomes "0.35" and "-.5" becomes
    // "-0.5".
    std::string text = base::ShortNumber(v);
    if (text.starts_with('.')) return "0" + text;
    if (text.starts_with("-.")) return "-0" + text.substr(1);
    return text;
}

float SinglePrecision(double v) {
    if (std::isfinite(v) && std::fabs(v) > FLT_MAX) throw base::Failure("single-precision overflow");
    return static_cast<float>(v);
}

int QuantityColumnOf(const ui::Grid& grid, double code) {
    // A head such as "264)汽油:7.5" reads as 264, so the price behind the label does not disturb the
    // search.
    for (const MachineResourceColumn& pair : kMachineResourceColumns)
        if (base::LenientNumber(grid.Text(0, pair.quantityCol)) == code) return pair.quantityCol;
    return -1;
}

void PriceDeviationColour(ui::Grid& grid, int row, int col, double basePrice, double budgetPrice) {
    const ui::CellRange cell(row, col);
    grid.SetCellFontBold(cell, false);
    // Zero is tested first, since any positive budget price is more than five times 0 and would
    // turn blue. With base 10, a price of 51 is blue, 50 dark red, 2 green and 1.9 blue again.
    if (basePrice == 0) {
        grid.SetCellForeColor(cell, kPriceBlack);
    } else if (budgetPrice > 5 * basePrice || basePrice > 5 * budgetPrice) {
        grid.SetCellForeColor(cell, kPriceBlue);
        grid.SetCellFontBold(cell, true);
    } else if (budgetPrice > basePrice) {
        grid.SetCellForeColor(cell, kPriceDarkRed);
    } else if (budgetPrice == basePrice) {
        grid.SetCellForeColor(cell, kPriceBlack);
    } else {
        grid.SetCellForeColor(cell, kPriceGreen);
    }
}

void PriceComparisonColour(ui::Grid& grid, int row, int col, double basePrice, double price) {
    const ui::CellRange cell(row, col);
    if (basePrice < price) {
        grid.SetCellForeColor(cell, kPriceDarkRed);
    } else if (basePrice > price) {
        grid.SetCellForeColor(cell, kPriceGreen);
    } else {
        grid.SetCellForeColor(cell, kPriceBlack);
    }
}

std::string SupplementaryMachineName(int code) { return "补充机械" + std::to_string(code); }
std::string SupplementaryMaterialName(int code) { return "补充材料" + std::to_string(code); }

void SortAndNumberMaterialRows(ui::Grid& g, int codeCol, int endCol, int serialCol) {
    std::vector<ui::SortKey> keys;
    for (int col = codeCol; col < endCol; ++col) keys.push_back({col, ui::SortOrder::GenericAscending});
    g.SortRows(2, g.Rows() - 1, keys);
    // Numbering follows the sort because the serial is the row's new place: row 2 gets "1".
    for (int r = 2; r < g.Rows(); ++r) {
        if (!g.Text(r, codeCol).empty()) g.SetText(r, serialCol, std::to_string(r - 1));
    }
    g.SetRows(g.Rows() + 1);
}

}  // namespace prices

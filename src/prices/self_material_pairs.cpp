/*
 * Keeps the resource columns of a self-collected material grid, two per resource, and turns a row
 * back into its stored record. Columns are found by their whole head text, so lookups and
 * additions must both build it with SelfMaterialPairHead. The overflow check only looks columns up
 * and has to come before the writing, which adds the missing ones at the right; the sort can then
 * bring them into code order.
 */
#include "prices/self_material_pairs.h"

#include <cmath>
#include <set>

#include "base/number.h"
#include "base/text.h"
#include "core/material_price_records.h"
#include "core/mod_pub_var.h"
#include "prices/frmcldjjs.h"
#include "ui/grid.h"

namespace prices {

std::string SelfMaterialPairHead(const core::ResourceCatalogue& catalogue, int code) {
    return base::text::Trim(std::to_string(code) + "," + catalogue.ResourceName(code));
}

int SelfMaterialPairColumn(ui::Grid& g, const std::string& head, bool append) {
    // Both columns of a pair carry the same head, so the scan from the left meets the quantity
    // column first; the amount is one to its right.
    for (int col = SmFirstPair; col < g.Cols(); ++col) {
        if (g.Text(0, col) == head) return col;
    }
    if (!append) return -1;
    const int col = g.Cols();
    g.SetCols(col + 2);
    g.SetText(0, col, head);
    g.SetText(0, col + 1, head);
    g.SetText(1, col, "定额");
    g.SetText(1, col + 1, "金额");
    return col;
}

void SortSelfMaterialPairs(ui::Grid& g) {
    // Ten leading columns and two pairs make 14; with a single pair there is nothing to order.
    if (g.Cols() < 14) return;
    const int lastRow = g.Rows() - 2;
    // Here last is the amount column of the rightmost pair not yet in place. Codes 1, 264, 3
    // become 1, 3, 264 in the first pass, and later passes find their largest already at last.
    for (int last = g.Cols() - 1; last >= SmFirstPair + 1; last -= 2) {
        double largest = 0;
        int found = SmFirstPair + 1;
        for (int col = SmFirstPair + 1; col <= last; col += 2) {
            const double code = base::LenientNumber(g.Text(0, col));
            if (code > largest) {
                largest = code;
                found = col;
            }
        }
        if (found == last) continue;
        // Starting at row 0 moves the heads along with their values; otherwise quantities would
        // end up under another resource's code.
        for (int r = 0; r <= lastRow; ++r) {
            for (int offset : {-1, 0}) {
                const std::string moved = g.Text(r, found + offset);
                g.SetText(r, found + offset, g.Text(r, last + offset));
                g.SetText(r, last + offset, moved);
            }
        }
    }
}

bool SelfMaterialPairsOverflow(ui::Grid& g, const core::ResourceCatalogue& catalogue,
                               const std::vector<std::pair<int, double>>& normPairs) {
    // A set counts a new code once even if the norm names it twice. With 93 pairs in the grid, one
    // new resource fits the 94 of a record and two do not.
    std::set<int> added;
    for (const auto& [code, quantity] : normPairs) {
        if (SelfMaterialPairColumn(g, SelfMaterialPairHead(catalogue, code), false) < 0) added.insert(code);
    }
    return (g.Cols() - SmFirstPair) / 2 + static_cast<int>(added.size()) > core::kSelfMaterialPairLimit;
}

void WriteSelfMaterialNormPairs(ui::Grid& g, int row, const core::ResourceCatalogue& catalogue,
                                const core::ProjectPrices& prices,
                                const std::vector<std::pair<int, double>>& normPairs, double unitQuantity) {
    // Emptying first keeps quantities of the row's former norm from remaining in pairs the new one
    // does not use.
    for (int col = SmFirstPair; col < g.Cols(); ++col) g.SetText(row, col, "");
    for (const auto& [code, quantity] : normPairs) {
        const int col = SelfMaterialPairColumn(g, SelfMaterialPairHead(catalogue, code), true);
        // unitQuantity must not be 0. A quantity of 25 per 100 units gives 0.25; at a price of
        // 7.53 the amount 1.8825 is stored as 1.88.
        const double q = quantity / unitQuantity;
        g.SetText(row, col, base::ZeroPointNumber(q));
        g.SetText(row, col + 1, base::ZeroPointNumber(std::floor(q * prices.BudgetPrice(code) * 100 + 0.5) / 100));
    }
    for (int col = SmFirstPair; col < g.Cols(); ++col) g.SetColAlignment(col, ui::AlignCenterCenter);
}

std::string SelfMaterialRecordOfRow(const ui::Grid& g, int row) {
    const auto number = [&](int r, int col) { return base::LenientNumber(g.Text(r, col)); };
    std::vector<std::string> leading;
    for (int col = SmSerial; col <= SmOtherCosts; ++col) leading.push_back(g.Text(row, col));
    std::vector<std::pair<double, double>> pairs;
    if (core::SelfMaterialRowHasNorm(number(row, SmNormCode))) {
        // Pairs that this row leaves empty are recorded too, so each row with a norm carries the
        // table's full set of codes.
        for (int col = SmFirstPair; col + 1 < g.Cols(); col += 2) pairs.emplace_back(number(0, col), number(row, col));
    }
    return core::SelfMaterialRecord(leading, pairs);
}

}  // namespace prices

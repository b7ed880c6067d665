// reports/item_runs.h — the walk over one analysis item's norm rows that every per-item analysis
// makes: the item's factors, then from the item row down while the next row is a norm row, each
// costed row costed again through Gcjafjs with RowFeeCursor on it. No Qt.
//
//   item row      NormUnitSize: 3322,labour,material,machine (a 0 keeps 1) | one factor | 0, 1: none
//   run           the item row, then rows while the next NormNo reads 1000000 or more
//   costed        NormNo above 1000000 (exactly 1000000 continues the run without a cost), and for
//                 the tables that count resources also a ConstructionCost that is not 0
#pragma once

#include <functional>

namespace core {
class QfroadApp;
}

namespace reports {

class frmdywj;

enum class CostedRows : int { Norms, NormsWithCost };

// The item's factors set, then each costed row of its run costed and handed to onCosted, the
// row's results in the shared row-cost state. RowFeeCursor ends on the run's last row.
void WalkItemNormRun(core::QfroadApp& app, int itemRow, CostedRows costed, const std::function<void(int row)>& onCosted);

// The shared totals of the item: factors set, ItemCostSums and ItemResourceQuantities cleared,
// then every row with a cost costed, its fourteen results added and its resources counted by
// Subgljtj (999 included) into the quantities.
void TotalItem(frmdywj& window, int itemRow);

}  // namespace reports

// prices/self_material_pairs.h — the resource pairs of a self-collected material grid (the tab of the
// material unit price window and the window frmzczl): from column SmFirstPair on, one quantity and
// one amount column per resource, headed "code,name" in row 0 and 定额 / 金额 in row 1.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace core {
struct ProjectPrices;
struct ResourceCatalogue;
}
namespace ui {
class Grid;
}

namespace prices {

// The head of a resource's two columns: "code,name", trimmed.
std::string SelfMaterialPairHead(const core::ResourceCatalogue& catalogue, int code);
// The first column of the pair headed head; with append a missing pair is added at the right, else -1.
int SelfMaterialPairColumn(ui::Grid& grid, const std::string& head, bool append);
// The pairs sorted by code, ascending from the left (the largest moved to the right each pass), rows
// 0 to Rows() - 2; a grid of fewer than 14 columns is left alone.
void SortSelfMaterialPairs(ui::Grid& grid);

// Whether the norm's resources (code, quantity) that have no pair yet would take the grid past the
// pairs a record carries (core::kSelfMaterialPairLimit).
bool SelfMaterialPairsOverflow(ui::Grid& grid, const core::ResourceCatalogue& catalogue,
                               const std::vector<std::pair<int, double>>& normPairs);
// Writes a norm's resources into row: every pair cell of the row emptied first, then each resource's
// quantity divided by unitQuantity and its amount at the budget price, to 0.01, into its pair (added
// at the right when missing); the pair columns are centred.
void WriteSelfMaterialNormPairs(ui::Grid& grid, int row, const core::ResourceCatalogue& catalogue,
                                const core::ProjectPrices& prices,
                                const std::vector<std::pair<int, double>>& normPairs, double unitQuantity);
// The SelfMaterialRow record of a grid row: the cells SmSerial to SmOtherCosts, then the row's pair
// quantities under their codes when the row names a norm.
std::string SelfMaterialRecordOfRow(const ui::Grid& grid, int row);

}  // namespace prices

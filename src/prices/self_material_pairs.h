// prices/self_material_pairs.h — the resource pairs of a self-collected material grid (the tab of the
// material unit price window and the window frmzczl): from column SmFirstPair on, one quantity and
// one amount column per resource, headed "code,name" in row 0 and 定额 / 金额 in row 1.
#pragma once

#include <string>

namespace core {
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

}  // namespace prices

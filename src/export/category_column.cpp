// export/category_column.cpp — the category column of the matrix analyses.
#include "export/category_column.h"

#include <optional>
#include <string>
#include <vector>

#include "base/number.h"
#include "export/export_frame.h"
#include "reports/resource_blocks.h"
#include "ui/grid.h"

namespace exports {

// Gives column A of a matrix analysis its category cells: the codes in grid column 0 decide both
// which worksheet rows are joined and which category name is written.
void CategoryMerges(Frame& f) {
    std::vector<std::string> codes;
    for (int r = 0; r < f.rows; ++r) codes.push_back(f.grid.TextMatrix(r, 0));
    int start = 10;
    for (const reports::CategoryBlock& block : reports::CategoryBlocks(codes, 4)) {
        f.Merge(start, 1, block.last, 1);
        // Blocks ending at rows 14 and 19 give A10:A14 and then A15:A19, with no row between them.
        start = block.last + 1;
    }
}

void CategoryName(Frame& f, int r, int row) {
    if (const std::optional<reports::ResourceBlock> block =
            reports::ResourceBlockOf(base::LenientNumber(f.grid.TextMatrix(r, 0))))
        f.Text("A" + std::to_string(row), reports::ResourceBlockName(*block));
}

}  // namespace exports

// reports/resource_blocks.h — the category blocks of a run of resource lines in the matrix
// analyses: labour, materials and machinery by the code range of each line, in that order, with
// the first and last line of each category found. The printed pages and the workbooks of 附18 and
// 附32 join each category's cells into one labelled cell; where a joined cell starts is each
// caller's own rule. No Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reports {

enum class ResourceBlock { Labour, Materials, Machinery };

// The category of a resource code read as a number: 0 < v < 10 labour, 10 ≤ v < 400 materials,
// 400 ≤ v < 999 machinery; none for any other value (fee lines, the base price 999, text).
std::optional<ResourceBlock> ResourceBlockOf(double code);
// "人工", "材料", "机械".
const char* ResourceBlockName(ResourceBlock block);

struct CategoryBlock {
    ResourceBlock block;
    int first;  // the first and last line of the run in this category, by the caller's numbering
    int last;
};

// The categories present among the lines firstLine, firstLine + 1, … whose code texts are `codes`
// (read as leading numbers), in the order labour, materials, machinery.
std::vector<CategoryBlock> CategoryBlocks(const std::vector<std::string>& codes, int firstLine);

}  // namespace reports

// reports/resource_blocks.cpp — the category blocks of a run of resource lines.
#include "reports/resource_blocks.h"

#include <array>

#include "base/number.h"

namespace reports {

// The bounds are compared as real numbers, so fractions belong somewhere too: 9.5 is labour and
// 998.5 machinery, while 0 and 999 give none.
std::optional<ResourceBlock> ResourceBlockOf(double code) {
    if (code > 0 && code < 10) return ResourceBlock::Labour;
    if (code >= 10 && code < 400) return ResourceBlock::Materials;
    if (code >= 400 && code < 999) return ResourceBlock::Machinery;
    return std::nullopt;
}

const char* ResourceBlockName(ResourceBlock block) {
    switch (block) {
        case ResourceBlock::Labour: return "人工";
        case ResourceBlock::Materials: return "材料";
        case ResourceBlock::Machinery: return "机械";
    }
    return "";
}

std::vector<CategoryBlock> CategoryBlocks(const std::vector<std::string>& codes, int firstLine) {
    std::array<std::optional<CategoryBlock>, 3> found;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const std::optional<ResourceBlock> block = ResourceBlockOf(base::LenientNumber(codes[i]));
        if (!block) continue;
        const int line = firstLine + static_cast<int>(i);
        std::optional<CategoryBlock>& slot = found[static_cast<std::size_t>(*block)];
        if (!slot) slot = CategoryBlock{*block, line, line};
        slot->last = line;
    }
    std::vector<CategoryBlock> blocks;
    for (const std::optional<CategoryBlock>& slot : found)
        if (slot) blocks.push_back(*slot);
    return blocks;
}

}  // namespace reports

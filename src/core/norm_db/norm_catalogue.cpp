/*
 * Turns the text lines of a norm catalogue into typed entries and back, and looks up norms and
 * province blocks in the result. Reading passes every line through ParseCatalogueLine with one set
 * of split buffers shared by the whole file; writing filters the entries and composes each through
 * CatalogueLineText. Lookups scan the list in file order, so they rely on the order the reader
 * kept.
 */
#include "core/norm_db/norm_catalogue.h"

#include "base/number.h"
#include "base/paths.h"
#include "core/line_splitters.h"
#include "core/norm_db/norm_books.h"
#include "core/split_buffers.h"

namespace core::normdb {

// The pointer points into lines, so adding or removing entries can invalidate it.
const CatalogueLine* NormCatalogue::FindNorm(std::int32_t code) const {
    for (const CatalogueLine& line : lines)
        if (line.kind == CatalogueLine::Kind::Norm && line.code == code) return &line;
    return nullptr;
}

std::vector<ProvinceBlock> NormCatalogue::Provinces() const {
    std::vector<ProvinceBlock> blocks;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != CatalogueLine::Kind::ProvinceName) continue;
        // A block is opened with its end at the end of the list, and the next name line pulls that
        // back to its own index. With names at 0 and 3 among five lines, the blocks are 1..3 and
        // 4..5, ends excluded; two adjacent names give an empty block.
        if (!blocks.empty()) blocks.back().end = i;
        blocks.push_back({lines[i].name, i + 1, lines.size()});
    }
    return blocks;
}

CatalogueLine ParseCatalogueLine(std::string_view text, bool provinceBlocks, SplitBuffers& buffers) {
    CatalogueLine line;
    // This test must precede the split, so that a name line is kept whole even if it contains
    // commas.
    if (provinceBlocks && base::LenientNumber(text) < kProvinceNameBelow) {
        line.kind = CatalogueLine::Kind::ProvinceName;
        line.name = std::string(text);
        return line;
    }
    buffers.SplitText[1].assign(text);
    SplitNormLine(buffers);
    std::array<FieldValue, kCatalogueLayout.size()> values;
    ReadLayout(kCatalogueLayout, buffers, values);
    line.code = values[0].code;
    line.kind = IsHeadingCode(line.code) ? CatalogueLine::Kind::Heading : CatalogueLine::Kind::Norm;
    line.name = std::move(values[1].text);
    line.unitQuantity = values[2].number;
    line.unit = std::move(values[3].text);
    return line;
}

std::string CatalogueLineText(const CatalogueLine& line) {
    if (line.kind == CatalogueLine::Kind::ProvinceName) return line.name;
    std::array<FieldValue, kCatalogueLayout.size()> values;
    values[0].code = line.code;
    values[1].text = line.name;
    values[2].number = line.unitQuantity;
    values[3].text = line.unit;
    // A norm with quantity 0 loses its unit in the written line as well, since the shortened
    // layout stops after the name.
    const bool headingForm = line.kind == CatalogueLine::Kind::Heading || line.unitQuantity == 0;
    const std::span<const LayoutField> layout(kCatalogueLayout);
    return WriteLayout(headingForm ? layout.first(kHeadingFieldCount) : layout, values);
}

NormCatalogue ReadNormCatalogue(const std::filesystem::path& file, bool provinceBlocks) {
    NormCatalogue catalogue;
    SplitBuffers buffers;
    ForEachLine(file, [&](const std::string& line, int) {
        catalogue.lines.push_back(ParseCatalogueLine(line, provinceBlocks, buffers));
    });
    return catalogue;
}

NormCatalogue ReadNormCatalogue(const base::ProgramFolder& programFolder, const NormBook& book) {
    return ReadNormCatalogue(CataloguePath(programFolder, book), book.provinceBlocks);
}

void WriteNormCatalogue(const std::filesystem::path& file, const NormCatalogue& catalogue) {
    std::vector<std::string> lines;
    lines.reserve(catalogue.lines.size());
    for (const CatalogueLine& line : catalogue.lines) {
        const bool written = line.kind == CatalogueLine::Kind::ProvinceName ? !line.name.empty() : line.code > 0;
        if (written) lines.push_back(CatalogueLineText(line));
    }
    WriteDataFile(file, lines);
}

}  // namespace core::normdb

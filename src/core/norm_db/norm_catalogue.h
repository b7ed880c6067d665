// core/norm_db/norm_catalogue.h — NormCatalogue: the catalogue file of a norm book (debhmc.dpp,
// gsdemc.dpp, ...), cut by SplitNormLine.
//
//   chapter or section heading   code,heading text            1000000,路基工程 / 1001000,人工挖运土方
//   norm                         code,name,unit quantity,unit 1001001,人工挖运普通土 第一个20m,1000,m3
//
// Lines are sorted by code and headings precede their norms. The provincial catalogue gsbcdemc.dpp
// holds one block per province: a line with the province's name (no leading number) starts it, and
// it runs to the next line whose leading number is below 10.
//
//   广东省
//   1001001,软土地基 塑料排水板,1000,m
//   河北省
//   1002001,冻土路基换填,1000,m3
#pragma once

#include "core/norm_db/line_layout.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class ProgramFolder;
}

namespace core::normdb {

struct NormBook;

inline constexpr std::array<LayoutField, 4> kCatalogueLayout = {{
    {1, "code", FieldForm::Code},
    {2, "name", FieldForm::Text},
    {3, "unit quantity", FieldForm::Number},
    {4, "unit", FieldForm::Text},
}};
// A heading line, and any line without a unit quantity, is written with code and name alone.
inline constexpr std::size_t kHeadingFieldCount = 2;

// A line of a provincial catalogue whose leading number is below this is a province's name.
inline constexpr int kProvinceNameBelow = 10;

struct CatalogueLine {
    enum class Kind { Heading, Norm, ProvinceName };
    Kind kind = Kind::Norm;
    std::int32_t code = 0;    // field 1; 0 on a province-name line
    std::string name;         // heading text or norm name; on a province-name line the whole line
    double unitQuantity = 0;  // the number of units the norm is given for (10, 1000); 0 on headings
    std::string unit;

    bool operator==(const CatalogueLine&) const = default;
};

// A province's block of a provincial catalogue: its name line and the lines after it.
struct ProvinceBlock {
    std::string name;   // the name line as it stands
    std::size_t first;  // index of the block's first line after the name line
    std::size_t end;    // one past its last line
};

struct NormCatalogue {
    std::vector<CatalogueLine> lines;  // in file order, province-name lines included

    // The first norm line of the code (headings and names are not norms); nullptr when absent.
    const CatalogueLine* FindNorm(std::int32_t code) const;
    // The province blocks in file order (empty for a catalogue without province-name lines).
    std::vector<ProvinceBlock> Provinces() const;
};

// One line. provinceBlocks: the line is of a provincial catalogue, where a line reading below 10 is
// a province's name.
CatalogueLine ParseCatalogueLine(std::string_view line, bool provinceBlocks, SplitBuffers& buffers);
// The line the writers write: a province name as it stands; a heading, or a norm without a unit
// quantity, as code and name; any other norm as code, name, unit quantity and unit (numbers in the
// short form, texts trimmed).
std::string CatalogueLineText(const CatalogueLine& line);

NormCatalogue ReadNormCatalogue(const std::filesystem::path& file, bool provinceBlocks);
NormCatalogue ReadNormCatalogue(const base::ProgramFolder& programFolder, const NormBook& book);
// Rewrites the file from the lines in their order. Lines with a code of 0 or below are not written
// (province names excepted), nor province names that are empty.
void WriteNormCatalogue(const std::filesystem::path& file, const NormCatalogue& catalogue);

}  // namespace core::normdb

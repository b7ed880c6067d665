// core/norm_db/resource_file.h — ResourceFile: the resource catalogue dhsjz/dhmc.dpp and the
// supplementary resources bchde/bcdecl.dpp, cut by SplitNormLine.
//
//   dhmc.dpp     code,name,unit,base price          1,人工,工日,49.2
//   bcdecl.dpp   code,name,unit,base price,flag     375,SBS改性沥青防水卷材,m2,32.5,-1
//
// Codes lie in 0..1100 (materials 1..399 and machines 401..998 in bcdecl.dpp). A later line of the
// same code overrides an earlier one when the lines are loaded; the reader keeps them all in file
// order. The catalogue gives every entry the flag 0; a supplementary line gives the flag of its
// field 5, and every supplementary line the programs write ends with ",-1".
#pragma once

#include "core/norm_db/line_layout.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace core::normdb {

inline constexpr std::array<LayoutField, 5> kResourceLayout = {{
    {1, "code", FieldForm::Code},
    {2, "name", FieldForm::Text},
    {3, "unit", FieldForm::Text},
    {4, "base price", FieldForm::Number},
    {5, "flag", FieldForm::Code},
}};

enum class ResourceFileKind {
    Catalogue,      // dhmc.dpp: fields 1..4
    Supplementary,  // bcdecl.dpp: fields 1..5
};
// The fields a kind of resource file holds.
std::span<const LayoutField> ResourceLayout(ResourceFileKind kind);

inline constexpr std::int32_t kLastResourceFileCode = 1100;
// The flag of every supplementary resource line the programs write.
inline constexpr std::int32_t kSupplementaryResourceFlag = -1;

// The start-up load's message when the catalogue cannot be read (a missing file, a code outside
// 0..1100); shown with the information icon and the title "问题提示".
inline constexpr std::string_view kResourceCatalogueReadFailed =
    "在读取工料机代号、名称、单价及基价等数据时出错，请再试试。";

struct ResourceEntry {
    std::int32_t code = 0;
    std::string name;  // name with its size or grade, as it stands in the file
    std::string unit;
    double basePrice = 0;
    std::int32_t flag = 0;  // ResourceFlag: 0 in the catalogue, the field 5 value in bcdecl.dpp

    bool operator==(const ResourceEntry&) const = default;
};

// One line, cut in buffers. A code outside 0..1100 is a Failure.
ResourceEntry ParseResourceLine(std::string_view line, ResourceFileKind kind, SplitBuffers& buffers);
// The line the writers write: code and base price in the short number form, name and unit trimmed,
// and for bcdecl.dpp ",-1".
std::string ResourceLineText(const ResourceEntry& entry, ResourceFileKind kind);

// Every line of the file in file order; a Failure naming the file and line on a missing file or a
// code outside 0..1100.
std::vector<ResourceEntry> ReadResourceFile(const std::filesystem::path& file, ResourceFileKind kind);
// The same, handing each entry to take as it is read: a loader whose entries read before a failure
// must stay loaded takes them this way.
void ForEachResource(const std::filesystem::path& file, ResourceFileKind kind,
                     const std::function<void(const ResourceEntry&)>& take);
// Rewrites the file with one line per entry, in the order given.
void WriteResourceFile(const std::filesystem::path& file, const std::vector<ResourceEntry>& entries,
                       ResourceFileKind kind);

}  // namespace core::normdb

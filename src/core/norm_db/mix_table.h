// core/norm_db/mix_table.h — MixTable: the concrete and mortar mixes of dhsjz/hntpb.dpp, cut by
// SplitFields20, so a mix has at most nine material pairs (fields 3..20).
//
//   code,name,(material,quantity per m3)...,-1
//   2,M7.5水泥砂浆,242,266,268,.27,285,1.09,-1
//
// Codes lie in 0..800 and ascend, so the last line carries the highest code (MixCount). Names are
// trimmed when read; the three fixed names keep their inner blanks ("水 泥 浆 425水 泥"). Cement
// (240..249) and quick lime (278) are given in kg per m3, other materials in their catalogue unit.
#pragma once

#include "core/norm_db/line_layout.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace core::normdb {

inline constexpr std::array<LayoutField, 2> kMixLayout = {{
    {1, "mix code", FieldForm::Code},
    {2, "mix name", FieldForm::Text},
}};
// Material pairs follow from this field on, up to the last field SplitFields20 delivers.
inline constexpr int kFirstMixPairField = 3;
inline constexpr int kLastMixField = 20;
inline constexpr std::int32_t kLastMixTableCode = 800;

// The start-up load's message when the mix table cannot be read (a missing file, a code above 800);
// shown with the information icon and the title "问题提示".
inline constexpr std::string_view kMixTableReadFailed = "在读取混凝土及砂浆配合比数据时出错，请再试试。";

struct MixMaterial {
    std::int32_t code = 0;
    double quantity = 0;  // per m3 of mix

    bool operator==(const MixMaterial&) const = default;
};

struct Mix {
    std::int32_t code = 0;
    std::string name;                    // trimmed
    std::vector<MixMaterial> materials;  // up to the first code below 0
    // The mix data as read: fields 3 on, up to and including the one that reads -1, joined by ",".
    // Written back unchanged; empty for a mix built or edited in memory, which is composed from its
    // materials and ",-1".
    std::string data;

    bool operator==(const Mix&) const = default;
};

struct MixTable {
    std::vector<Mix> mixes;  // in file order

    // The first mix of the code; nullptr when none.
    const Mix* Find(std::int32_t code) const;
    // MixCount, from the last line: its code when that is above 0, else that code minus 1 (a last
    // line without a code gives -1). 0 for an empty table.
    std::int32_t MixCount() const;
};

// One line, cut in buffers. A code outside 0..800 is a Failure.
Mix ParseMixLine(std::string_view line, SplitBuffers& buffers);
// code,name,mix data (the data as read, or the materials in the short number form and -1).
std::string MixLineText(const Mix& mix);

MixTable ReadMixTable(const std::filesystem::path& file);
// Hands each mix to take as it is read, so that the mixes read before a failure stay with the caller.
void ForEachMix(const std::filesystem::path& file, const std::function<void(const Mix&)>& take);
// Rewrites the file from the mixes in their order; mixes whose code is 0 or below are not written.
void WriteMixTable(const std::filesystem::path& file, const MixTable& table);

}  // namespace core::normdb

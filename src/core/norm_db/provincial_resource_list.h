// core/norm_db/provincial_resource_list.h — ProvincialResourceList: the provinces' own resources,
// gsbcdesj/gsbcglj.dpp.
//
//   广东省                                                   a province's name starts its block
//   381,广东河砂,m3,85,-1                                    code,name,unit,base price,-1
//   981,小型振动夯实机,台班,88.18,-1┊61.6,3,.5,267,3.6       a machine: "┊", fixed cost, pairs
//   河北省                                                   the next line reading 0 ends the block
//
// The part before the first "┊" is a ResourceFile line of bchde/bcdecl.dpp (SplitNormLine); the part
// after it is the machine's shift composition without its code. Only codes 1..998 are resources of
// the list. The provinces stand in the order of the provincial catalogue's blocks.
#pragma once

#include "core/norm_db/machine_shift_table.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace core::normdb {

inline constexpr std::string_view kCompositionSeparator = "┊";
inline constexpr std::int32_t kLastProvincialResourceCode = 998;

struct ProvincialResource {
    std::int32_t code = 0;
    std::string name;
    std::string unit;
    double basePrice = 0;
    std::int32_t flag = 0;  // field 5, -1 as the programs write it
    ShiftComposition composition;
    // The text after the first "┊" as read, blanks removed; empty without a composition. Written back
    // unchanged unless empty, when a machine's composition is composed from the fields (a composition
    // whose fixed cost reads 0 is not written).
    std::string compositionText;

    bool HasComposition() const;
    // Whether the code is a resource of the list (1..998).
    bool IsListResource() const { return code >= 1 && code <= kLastProvincialResourceCode; }
    // What adopting the province puts into MachineComposition: the code, "," and the composition.
    std::string MachineCompositionLine() const;

    bool operator==(const ProvincialResource&) const = default;
};

struct ProvinceResources {
    std::string name;  // the name line as it stands; empty for lines before the first name line
    std::vector<ProvincialResource> resources;

    bool operator==(const ProvinceResources&) const = default;
};

struct ProvincialResourceList {
    std::vector<ProvinceResources> provinces;  // in file order

    // The block whose name line is exactly name; nullptr when none.
    const ProvinceResources* Find(std::string_view name) const;
};

ProvincialResource ParseProvincialResourceLine(std::string_view line, SplitBuffers& buffers);
// code,name,unit,base price,-1 and, for a composition whose fixed cost reads other than 0, "┊" and it.
std::string ProvincialResourceLineText(const ProvincialResource& resource);

ProvincialResourceList ReadProvincialResourceList(const std::filesystem::path& file);
// Rewrites the file: each province's name line (unless empty), then its resources whose code is
// above 0.
void WriteProvincialResourceList(const std::filesystem::path& file, const ProvincialResourceList& list);

}  // namespace core::normdb

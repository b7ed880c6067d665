// core/norm_db/machine_shift_table.h — MachineShiftTable: the shift compositions of the machines,
// dhsjz/jxtb.dpp and the supplementary bchde/bcdejx.dpp, cut by SplitFields50.
//
//   machine,fixed cost,(resource,quantity per shift)...
//   401,263.15,3,2,265,60.48          (75kW以内履带式推土机: 263.15 + 2 × 49.2 + 60.48 × 4.9)
//
// The pairs end at the first code of 0 or below, or at the end of the line; lines appended by the
// supplementary editor carry no terminator. A machine's composition is looked up, first hit wins, in
// the project's own MachineComposition, then in bcdejx.dpp, then in jxtb.dpp, each file from its
// first line by the leading number of the line.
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

inline constexpr std::array<LayoutField, 2> kMachineShiftLayout = {{
    {1, "machine code", FieldForm::Code},
    {2, "fixed cost", FieldForm::Number},
}};
inline constexpr int kFirstShiftPairField = 3;
inline constexpr int kLastShiftField = 50;

struct ShiftResource {
    std::int32_t code = 0;
    double quantity = 0;  // per machine shift

    bool operator==(const ShiftResource&) const = default;
};

// A composition without its machine code: the fixed cost (不变费用) per shift and the resources a
// shift consumes.
struct ShiftComposition {
    double fixedCost = 0;
    std::vector<ShiftResource> resources;

    bool operator==(const ShiftComposition&) const = default;
};

struct MachineShift {
    std::int32_t machine = 0;
    ShiftComposition composition;
    // The line as read; written back unchanged. Empty for a line built or edited in memory, which is
    // composed from the fields above (without a terminator).
    std::string source;

    bool operator==(const MachineShift&) const = default;
};

struct MachineShiftTable {
    std::vector<MachineShift> lines;  // in file order

    // The first line whose leading number is the machine code; nullptr when none.
    const MachineShift* Find(std::int32_t machine) const;
};

// A composition from the split slots: the fixed cost in field fixedCostField, the pairs after it up
// to the first code of 0 or below, or to the last field delivered (at most field last).
ShiftComposition ParseShiftComposition(const SplitBuffers& buffers, int fixedCostField, int last);
MachineShift ParseMachineShiftLine(std::string_view line, SplitBuffers& buffers);
// The line as read (trimmed), or the machine, the fixed cost and the pairs in the short number form.
std::string MachineShiftLineText(const MachineShift& line);
// The fixed cost and pairs, joined by "," (the text after "┊" in gsbcglj.dpp).
std::string ShiftCompositionText(const ShiftComposition& composition);

MachineShiftTable ReadMachineShiftTable(const std::filesystem::path& file);
// Rewrites the file from the lines in their order; lines whose machine code is 0 or below are not
// written.
void WriteMachineShiftTable(const std::filesystem::path& file, const MachineShiftTable& table);

// Where a machine's composition was found.
enum class CompositionSource { Project, SupplementaryMachines, StandardMachines, None };

struct CompositionLookup {
    CompositionSource source = CompositionSource::None;
    std::string line;  // the composition line: machine code, fixed cost, pairs
};

// The lookup order over tables already read. projectComposition is the project's MachineComposition
// of the machine; empty means the norm database's line applies.
CompositionLookup LookupMachineComposition(std::int32_t machine, std::string_view projectComposition,
                                           const MachineShiftTable& supplementary,
                                           const MachineShiftTable& standard);
// The same over the files of the program folder, read from their first lines as the calculation
// reads them; jxtb.dpp is opened only when bcdejx.dpp has no line of the machine. A missing file is
// a Failure.
CompositionLookup LookupMachineComposition(std::int32_t machine, std::string_view projectComposition,
                                           const base::ProgramFolder& programFolder);

}  // namespace core::normdb

// norms/norm_lookup.h — the norm record and mix lookups of the windows that change a norm row: the
// adjustment window, the substitution window and the combination window each look up a NormRecord
// in the book that the current row's NormLibrary names, falling back to the row's own copy in
// column 23, and the mix lookup reads a mix's materials from the budget book's mix table.
#pragma once

#include <array>
#include <cstdint>

namespace base {
class ProgramFolder;
}
namespace core {
class QfroadApp;
}

namespace norms {

// Which window's lookup: they differ in their messages, in the missing data file and in the copy
// they take from column 23.
enum class LookupMode {
    Adjustment,    // the adjustment window: its messages name the tag in brackets; a missing data file
                   // is reported, then the row's copy is tried, its code put in front by the row's state
    Substitution,  // the substitution window: a missing data file is reported, then the row's copy
    Combination,   // the combination window: a missing data file ends the lookup without a message
};

// Looks up `code` for the sheet's current row (CurrentRow is set to it). On success the record line is
// in SplitText(1) and its fields, cut by SplitFields200, in SplitFields, and the result is true
// (NormFound 1). On failure the reason has been shown and the result is false (NormFound 0): the
// buffers then hold nothing the caller may use. A record taken from the row's own column 23 may carry
// the row's norm instead of `code`; callers looking up another norm compare the leading number.
bool LookUpNormRecord(core::QfroadApp& app, LookupMode mode, double code);

// The norms whose cement (materials 240 to 246) takes 25 more per m3 of mix.
bool IsCementSurchargeNorm(double normCode);

// The materials of one mix, slots 1..14 as the windows keep them; 0 after the last material.
struct MixMaterials {
    std::array<std::int16_t, 15> codes{};
    std::array<double, 15> quantities{};
};

// The materials of mix `mixCode` from the mix table, with the cement surcharge when `normCode` (the
// caller's norm, read as a whole number) is a surcharge norm. Every failure, a missing table or mix
// included, ends the lookup silently with the slots read so far (all 0 when none).
MixMaterials LookUpMix(const base::ProgramFolder& programFolder, std::int16_t mixCode, double normCode);

}  // namespace norms

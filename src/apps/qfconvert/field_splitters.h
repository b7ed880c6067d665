// apps/qfconvert/field_splitters.h — the converter's own line splitters: one shared set of slots
// that every reader of the converter's sources fills and reads back. They differ only in the
// separator and the range of slots they clear; slots above that range keep what an earlier split
// left and are passed over, so a reader that splits a line twice finds the first split's tail
// where it left it. They are cut by the shared field splitter (base/field_splitter.h, whose table
// holds their rules). No Qt, no messages.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qfconvert {

// The highest slot; slot 0 is never used.
inline constexpr int kSplitSlots = 200;

struct FieldSplitters {
    // The line handed to the comma and blank splitters (SplitOldProjectLine fills it itself).
    std::string SplitLine;
    // Element 1 holds the line handed to SplitOldProjectLine.
    std::array<std::string, 2> SplitText;
    // The fields found, from slot 1.
    std::array<std::string, kSplitSlots + 1> SplitFields;
    // The slot after the last one the latest comma or blank split reached (1 for an empty line).
    std::int16_t SplitFieldCount = 0;

    // At "," or "，": slots 1 to 5, 1 to 20, 1 to 200.
    void SplitFields5();
    void SplitCommaFields20();
    void SplitCommaFields200();
    // At every pair of blanks (the field after a pair starts with its second blank): slots 1 to 20.
    void SplitFieldsByDoubleBlank();
    // At every blank: slots 1 to 10.
    void SplitFieldsByBlank();
    // SplitText[1] at "|", or, when no "|" stands before its last character, at "/": slots 1 to 30.
    // SplitFieldCount stays. A field reaching past slot 200 throws base::Failure.
    void SplitOldProjectLine();
};

}  // namespace qfconvert

// core/norm_db/line_layout.h — the field tables of the norm database's line layouts. Each file format
// names its fixed fields once, in a table of LayoutField; its reader takes every field of the table
// out of the split slots and its writer composes the line from the same table, so the two cannot
// drift. Repeating pairs (resource pairs, mix materials) follow the fixed fields and are handled by
// the format itself.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {
struct SplitBuffers;
}

namespace core::normdb {

// How a field is read from its text and written back.
enum class FieldForm {
    Code,    // the leading number rounded to a whole number; written as digits
    Number,  // the leading number; written in the short form (.5, 2.5, 12)
    Text,    // taken as it stands; written without leading and trailing blanks
};

struct LayoutField {
    int number;  // 1-based position in the line
    std::string_view name;
    FieldForm form;
};

// One field's value: code for FieldForm::Code, number for Number, text for Text.
struct FieldValue {
    std::int32_t code = 0;
    double number = 0;
    std::string text;
};

// The codes of the norm database: the leading number rounded to a whole number (halves to even);
// a Failure when it does not fit 32 bits.
std::int32_t ReadCode(std::string_view text);
// Whether the leading number of text is exactly code (the "leading number equals" lookups).
bool LeadsWith(std::string_view text, std::int32_t code);

FieldValue ReadField(const LayoutField& field, std::string_view text);
std::string WriteField(const LayoutField& field, const FieldValue& value);

// Reads the fields of layout from the slots of buffers.SplitFields into values (one per field).
void ReadLayout(std::span<const LayoutField> layout, const SplitBuffers& buffers, std::span<FieldValue> values);
// Composes the fields of layout, joined by ",".
std::string WriteLayout(std::span<const LayoutField> layout, std::span<const FieldValue> values);

// The number of fields the last split delivered: the last slot of 1..last that is not empty. A split
// never leaves a last field empty (a separator standing last stays on it), so this is exact.
int FieldCount(const SplitBuffers& buffers, int last);

// Reads a code page 936 file line by line and hands each line, with its 1-based number, to take.
// A file that cannot be opened, and any Failure inside take, become a Failure naming the file (and
// the line).
void ForEachLine(const std::filesystem::path& file, const std::function<void(const std::string& line, int number)>& take);
// Writes lines through a temporary file renamed over the target, so a failed write leaves the old file.
void WriteDataFile(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace core::normdb

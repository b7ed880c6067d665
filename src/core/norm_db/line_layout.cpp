/*
 * Turns one line of a data file into typed values and back, driven by a table of LayoutField. The
 * caller splits a line into SplitBuffers first; ReadLayout then fetches each slot by field number,
 * and WriteLayout joins the values again in table order. ForEachLine supplies the lines and
 * WriteDataFile takes the finished ones.
 */
#include "core/norm_db/line_layout.h"

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/split_buffers.h"

namespace core::normdb {

std::int32_t ReadCode(std::string_view text) { return base::ToInt32(base::LenientNumber(text)); }

// Compares without rounding: "401.4" does not lead with 401, although ReadCode makes 401 of it.
bool LeadsWith(std::string_view text, std::int32_t code) { return base::LenientNumber(text) == code; }

FieldValue ReadField(const LayoutField& field, std::string_view text) {
    FieldValue value;
    switch (field.form) {
    case FieldForm::Code:
        value.code = ReadCode(text);
        break;
    case FieldForm::Number:
        value.number = base::LenientNumber(text);
        break;
    case FieldForm::Text:
        value.text = std::string(text);
        break;
    }
    return value;
}

std::string WriteField(const LayoutField& field, const FieldValue& value) {
    switch (field.form) {
    case FieldForm::Code:
        return std::to_string(value.code);
    case FieldForm::Number:
        return base::ShortNumber(value.number);
    case FieldForm::Text:
        return base::text::Trim(value.text);
    }
    // Reached only by a value outside the three forms; ReadField returns a default FieldValue for
    // one.
    throw base::Failure("unknown field form of field " + std::to_string(field.number));
}

void ReadLayout(std::span<const LayoutField> layout, const SplitBuffers& buffers, std::span<FieldValue> values) {
    // Checked before the loop, so a short span fails before anything is stored.
    if (values.size() < layout.size()) throw base::Failure("too few values for the line layout");
    for (std::size_t i = 0; i < layout.size(); ++i)
        values[i] = ReadField(layout[i], buffers.SplitField(layout[i].number));
}

std::string WriteLayout(std::span<const LayoutField> layout, std::span<const FieldValue> values) {
    if (values.size() < layout.size()) throw base::Failure("too few values for the line layout");
    std::string line;
    for (std::size_t i = 0; i < layout.size(); ++i) {
        if (i > 0) line += ',';
        line += WriteField(layout[i], values[i]);
    }
    return line;
}

// Counts down from last, so empty fields in the middle still count: "401,,3" gives 3.
int FieldCount(const SplitBuffers& buffers, int last) {
    for (int n = last; n >= 1; --n)
        if (!buffers.SplitField(n).empty()) return n;
    return 0;
}

void ForEachLine(const std::filesystem::path& file, const std::function<void(const std::string& line, int number)>& take) {
    base::TextReader reader(file);
    std::string line;
    int number = 0;
    while (reader.ReadLine(line)) {
        ++number;
        try {
            take(line, number);
        } catch (const base::Failure& failure) {
            // Only a Failure thrown by take gets the line number; one from ReadLine passes as it
            // is.
            throw base::Failure(base::NativePath(file) + ", line " + std::to_string(number) + ": " + failure.what());
        }
    }
}

void WriteDataFile(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    base::WriteTextLinesAtomically(file, lines);
}

}  // namespace core::normdb

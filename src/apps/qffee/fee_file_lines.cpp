#include "apps/qffee/fee_file_lines.h"

#include <algorithm>
#include <string>

#include "base/failure.h"
#include "base/text.h"

namespace qffee {

namespace {

constexpr std::string_view kFullWidthBar = "｜";

// Length in bytes of the UTF-8 character that starts with byte b.
std::size_t CharLength(unsigned char b) {
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 1;
}

bool IsSeparator(std::string_view character, bool periodNames) {
    if (periodNames) return character == "," || character == "，";
    return character == "|";
}

}  // namespace

const std::string& SplitFields::operator[](int n) const {
    if (n < 1 || n > kSplitBufferSlots) throw base::Failure("split field " + std::to_string(n) + " outside 1 to 200");
    return slots_[static_cast<std::size_t>(n)];
}

SplitFields SplitLine(std::string_view line, bool periodNames) {
    SplitFields fields;
    const int slots = periodNames ? kPeriodNameSlots : kFeeLineSlots;
    auto put = [&](std::string_view text) {
        if (fields.filled_ >= slots) throw base::Failure("line with more than " + std::to_string(slots) + " fields");
        fields.slots_[static_cast<std::size_t>(++fields.filled_)] = std::string(text);
    };
    std::size_t start = 0;  // just after the last separator
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t length = std::min(CharLength(static_cast<unsigned char>(line[i])), line.size() - i);
        const bool last = i + length >= line.size();
        if (last) {
            put(line.substr(start));
        } else if (IsSeparator(line.substr(i, length), periodNames)) {
            put(line.substr(start, i - start));
            start = i + length;
        }
        i += length;
    }
    return fields;
}

SplitFields SplitFeeFileLine(std::string_view line) { return SplitLine(line, false); }
SplitFields SplitPeriodNames(std::string_view line) { return SplitLine(line, true); }

std::string WithoutFieldSeparator(std::string_view text) {
    if (text.find('|') == std::string_view::npos) return std::string(text);
    return base::text::Replace(text, "|", kFullWidthBar);
}

bool NeedsEscapedFields(std::string_view text) { return text.find_first_of("\r\n|") != std::string_view::npos; }

std::string EscapedField(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '|': out += "\\s"; break;
            default: out += c;
        }
    }
    return out;
}

std::string UnescapedField(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        switch (text[i + 1]) {
            case '\\': out += '\\'; break;
            case 'r': out += '\r'; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 's': out += '|'; break;
            default: out += text[i]; continue;  // the "\" stands for itself; the next one is read next
        }
        ++i;
    }
    return out;
}

}  // namespace qffee

#include "apps/qffee/fee_file_lines.h"

#include <algorithm>
#include <string>

#include "base/failure.h"
#include "base/field_splitter.h"
#include "base/text.h"

namespace qffee {

namespace {

constexpr std::string_view kFullWidthBar = "｜";

consteval base::FieldSplitRule RuleOf(std::string_view splitter) {
    const base::FieldSplitRule rule = base::FieldSplitRuleOf("qffee", splitter);
    if (rule.lastSlot > kSplitBufferSlots || rule.emptiedLast > kSplitBufferSlots) throw "a rule past the slots";
    return rule;
}

}  // namespace

const std::string& SplitFields::operator[](int n) const {
    if (n < 1 || n > kSplitBufferSlots) throw base::Failure("split field " + std::to_string(n) + " outside 1 to 200");
    return slots_[static_cast<std::size_t>(n)];
}

namespace {

constexpr base::FieldSplitRule kFeeFileLine = RuleOf("SplitFeeFileLine");
constexpr base::FieldSplitRule kPeriodNames = RuleOf("SplitPeriodNames");

}  // namespace

void FeeLineFieldViews::Split(std::string_view line) { base::SplitFieldViewsInto(line, kFeeFileLine, slots_.data()); }

void FeeLineFieldWalk::FailPastLastField() {
    throw base::Failure("a fee file line of more than " + std::to_string(kFeeLineSlots) + " fields");
}

void FeeLineFieldViews::FailSlot(int n) { throw base::Failure("split field " + std::to_string(n) + " outside 1 to 200"); }

SplitFields SplitLine(std::string_view line, bool periodNames) {
    SplitFields fields;
    fields.filled_ = base::SplitFieldsInto(line, periodNames ? kPeriodNames : kFeeFileLine, fields.slots_.data()) - 1;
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

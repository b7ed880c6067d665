#include "apps/qffee/fee_file_lines.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>

#include "base/failure.h"
#include "base/field_splitter.h"
#include "base/text.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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


namespace {

// The row cut's failure, the splitter's.
[[noreturn]] void FailPastLastFeeLineField() {
    throw base::Failure("a fee file line of more than " + std::to_string(kFeeLineSlots) + " fields");
}

// The cut of CutFeeFileRow by the splitter, for a line of any length.
int CutFeeFileRowBySplitter(std::string_view line, int count, std::string_view* fields, int* filled) {
    FeeLineFieldViews views;
    views.Split(line);
    int filledCount = 0;
    for (int k = 0; k < count && k < kFeeLineSlots; ++k) {
        const std::string_view field = views[k + 1];
        if (field.empty()) continue;
        fields[k] = field;
        filled[filledCount++] = k;
    }
    return filledCount;
}

// Lines up to this long are cut through a map of their bars.
constexpr std::size_t kMappedLineWords = 16;

// Bit i of words[i / 64] set where line[i] is a bar, for a line of at most 64 × kMappedLineWords.
// Each word is made whole and stored once (a fill of the map first costs a string instruction's
// start-up, as much as the map).
void MapBars(std::string_view line, std::uint64_t* words) {
    const std::size_t size = line.size();
    const std::size_t wordCount = (size + 63) / 64;
    for (std::size_t w = 0; w < wordCount; ++w) {
        std::uint64_t word = 0;
        std::size_t at = 64 * w;
        const std::size_t wordEnd = std::min(size, at + 64);
#if defined(__SSE2__)
        const __m128i bar = _mm_set1_epi8('|');
        const auto barsOf16 = [&](std::size_t from) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + from));
            return static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, bar))));
        };
        for (; at + 16 <= wordEnd; at += 16) word |= barsOf16(at) << (at % 64);
        // The rest of a line of 16 bytes or more: its last 16, less those seen.
        if (at < wordEnd && size >= 16) {
            word |= barsOf16(size - 16) >> (at + 16 - size) << (at % 64);
            at = wordEnd;
        }
#endif
        for (; at < wordEnd; ++at) word |= static_cast<std::uint64_t>(line[at] == '|') << (at % 64);
        words[w] = word;
    }
}

// The first bar of the map from `from` on, or end when there is none before it.
std::size_t NextBarOfMap(const std::uint64_t* words, std::size_t wordCount, std::size_t from, std::size_t end) {
    std::size_t w = from / 64;
    std::uint64_t bits = words[w] & (~std::uint64_t{0} << (from % 64));
    while (bits == 0) {
        if (++w == wordCount) return end;
        bits = words[w];
    }
    return std::min(end, 64 * w + static_cast<std::size_t>(std::countr_zero(bits)));
}

}  // namespace

int CutFeeFileRow(std::string_view line, int count, std::string_view* fields, int* filled) {
    const std::size_t size = line.size();
    if (size == 0) return 0;
    if (size > 64 * kMappedLineWords) return CutFeeFileRowBySplitter(line, count, fields, filled);
    // The fields come from a map of the line's bars, found 16 bytes at a time, with no branch per
    // character, which the fields' irregular lengths would mispredict. The line's last character
    // ends its last field whatever it is: it counts as no bar, so that every field but the last
    // ends at a bar, and the last field is never empty.
    std::uint64_t bars[kMappedLineWords];
    MapBars(line, bars);
    const std::size_t wordCount = (size + 63) / 64;
    bars[(size - 1) / 64] &= ~(std::uint64_t{1} << ((size - 1) % 64));
    // The filled fields are those that start at a character that is no bar, at the line's start or
    // after a bar: each is found from a map of such starts, a run of empty fields costing nothing.
    // A field's column is the count of bars before it: every character from a field's end to the
    // next start is a bar, the first ending the field and each other an empty field.
    int filledCount = 0;
    int k = -1;
    // The bar that ended the field before; for the first field, the place before the line.
    std::size_t end = static_cast<std::size_t>(-1);
    for (std::size_t w = 0; w < wordCount; ++w) {
        const std::uint64_t barBefore = w == 0 ? 1 : bars[w - 1] >> 63;
        // The map holds no bar from the line's last character on, so no start lies past the line.
        std::uint64_t starts = ~bars[w] & ((bars[w] << 1) | barBefore);
        for (; starts != 0; starts &= starts - 1) {
            const std::size_t text = 64 * w + static_cast<std::size_t>(std::countr_zero(starts));
            k += static_cast<int>(text - end);
            if (k >= kFeeLineSlots) FailPastLastFeeLineField();
            end = NextBarOfMap(bars, wordCount, text, size);
            if (k < count) {
                fields[k] = line.substr(text, end - text);
                filled[filledCount++] = k;
            }
        }
    }
    return filledCount;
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

std::string PeriodNameForList(std::string_view name) {
    std::string out = base::text::Replace(name, ",", "、");
    out = base::text::Replace(out, "，", "、");
    return WithoutFieldSeparator(out);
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

#include "apps/qffee/fee_file_lines.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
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

// The walk's and the row cut's failure.
[[noreturn]] void FailPastLastFeeLineField() {
    throw base::Failure("a fee file line of more than " + std::to_string(kFeeLineSlots) + " fields");
}

// The cut of CutFeeFileRow a field after the other, for a line of any length.
int CutFeeFileRowByFields(std::string_view line, int count, std::string_view* fields, int* filled) {
    const char* const end = line.data() + line.size();
    const char* const last = end - 1;  // the line's last character ends its last field, whatever it is
    const char* start = line.data();
    int filledCount = 0;
    for (int k = 0;; ++k) {
        // A run of empty fields is a run of bars before the last character; the field after it is
        // always taken, and is never empty.
        while (start < last && *start == '|') ++start, ++k;
        if (k >= kFeeLineSlots) FailPastLastFeeLineField();
        const char* bar = start;
        while (bar < last && *bar != '|') ++bar;
        const char* const fieldEnd = bar < last ? bar : end;
        if (k < count) {
            fields[k] = std::string_view(start, static_cast<std::size_t>(fieldEnd - start));
            filled[filledCount++] = k;
        }
        if (fieldEnd == end) return filledCount;
        start = bar + 1;
    }
}

// Lines up to this long are cut through a map of their bars.
constexpr std::size_t kMappedLineWords = 16;

// Bit i set where data[i] is a bar, for the 64 bytes at data.
std::uint64_t BarsOf64Bytes(const char* data) {
#if defined(__SSE2__)
    const __m128i bar = _mm_set1_epi8('|');
    std::uint64_t bits = 0;
    for (int chunk = 0; chunk < 4; ++chunk) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * chunk));
        bits |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, bar))))
                << (16 * chunk);
    }
    return bits;
#else
    std::uint64_t bits = 0;
    for (int i = 0; i < 64; ++i) bits |= static_cast<std::uint64_t>(data[i] == '|') << i;
    return bits;
#endif
}

// Bit i of words[i / 64] set where line[i] is a bar, for a line of at most 64 × kMappedLineWords.
void MapBars(std::string_view line, std::uint64_t* words) {
    const std::size_t whole = line.size() / 64;
    for (std::size_t w = 0; w < whole; ++w) words[w] = BarsOf64Bytes(line.data() + 64 * w);
    if (const std::size_t rest = line.size() % 64; rest != 0) {
        alignas(16) char tail[64] = {};
        std::memcpy(tail, line.data() + 64 * whole, rest);
        words[whole] = BarsOf64Bytes(tail);
    }
}

// The bits set in x, without a call: the build's target need not have a counting instruction.
int BitCount(std::uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555u;
    x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    return static_cast<int>((x * 0x0101010101010101u) >> 56);
}

}  // namespace

int CutFeeFileRow(std::string_view line, int count, std::string_view* fields, int* filled) {
    const std::size_t size = line.size();
    if (size == 0) return 0;
    if (size > 64 * kMappedLineWords) return CutFeeFileRowByFields(line, count, fields, filled);
    // Every field but the last ends at a bar, and the line's last character is never one: a row's
    // fields are then known from its bars at once, without a branch per character or per field,
    // which the fields' irregular lengths would mispredict.
    std::uint64_t bars[kMappedLineWords];
    MapBars(line, bars);
    const std::size_t wordCount = (size + 63) / 64;
    bars[(size - 1) / 64] &= ~(std::uint64_t{1} << ((size - 1) % 64));
    int separators = 0;
    for (std::size_t w = 0; w < wordCount; ++w) separators += BitCount(bars[w]);
    if (separators + 1 > kFeeLineSlots) FailPastLastFeeLineField();
    // A field that is not empty starts at a character that is no bar, at the line's start or after a
    // bar; its column is the count of bars before it.
    int filledCount = 0;
    int barsBefore = 0;
    std::uint64_t barBefore = 1;  // the line's start counts as a bar before its first character
    for (std::size_t w = 0; w < wordCount; ++w) {
        const std::uint64_t word = bars[w];
        const std::size_t inWord = std::min<std::size_t>(size - 64 * w, 64);
        const std::uint64_t inLine = inWord == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << inWord) - 1;
        std::uint64_t starts = ~word & ((word << 1) | barBefore) & inLine;
        barBefore = word >> 63;
        while (starts != 0) {
            const int at = std::countr_zero(starts);
            const int k = barsBefore + BitCount(word & ((std::uint64_t{1} << at) - 1));
            if (k >= count) return filledCount;
            const std::size_t start = 64 * w + static_cast<std::size_t>(at);
            std::size_t fieldEnd = size;
            if (const std::uint64_t after = at == 63 ? 0 : word >> (at + 1) << (at + 1); after != 0) {
                fieldEnd = 64 * w + static_cast<std::size_t>(std::countr_zero(after));
            } else {
                for (std::size_t next = w + 1; next < wordCount; ++next) {
                    if (bars[next] == 0) continue;
                    fieldEnd = 64 * next + static_cast<std::size_t>(std::countr_zero(bars[next]));
                    break;
                }
            }
            fields[k] = line.substr(start, fieldEnd - start);
            filled[filledCount++] = k;
            starts &= starts - 1;
        }
        barsBefore += BitCount(word);
    }
    return filledCount;
}

void FeeLineFieldWalk::FailPastLastField() { FailPastLastFeeLineField(); }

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

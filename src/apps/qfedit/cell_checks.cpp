#include "apps/qfedit/cell_checks.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "apps/qfedit/data_sets.h"
#include "apps/qfedit/edit_state.h"
#include "base/number.h"
#include "base/number_forms.h"
#include "base/text.h"
#include "base/text_file.h"
#include "base/text_views.h"
#include "base/utf8.h"

namespace qfedit {

namespace {

std::string RowPrefix(int row) { return "第" + std::to_string(row) + "行："; }

bool IsNameOrUnitColumn(int dataSet, int col) {
    if (IsNormBook(dataSet)) return col == kBookNameCol || col == kBookUnitCol;
    if (dataSet == MixSet) return col == 1;
    return col == 1 || col == 2;
}

// The highest code the readers of the set's file accept (0 when its codes are not limited here).
int CodeLimit(int dataSet) {
    if (dataSet == MixSet) return kLastMixCode;
    if (IsNormBook(dataSet)) return 0;
    return kLastResourceCode;
}

// Cells whose text is a whole line of the file, beginning with the record's code.
bool IsWholeLineColumn(int dataSet, int col) {
    if (IsNormBook(dataSet)) return false;
    return col == kListEditedCol || (IsMachineTable(dataSet) && col == 3);
}

// What one pass over a cell's text finds: a line break, a comma ("," or "，"), and whether every
// character is ASCII or a unified ideograph U+4E00 to U+9FA5, which code page 936 holds every one
// of, so that only a text with another character is put to the encoder.
struct CellScan {
    bool lineBreak = false;
    bool comma = false;
    bool surelyEncodes = true;
};

// Whether one of the eight bytes of word is byte.
bool HasByte(std::uint64_t word, unsigned char byte) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    const std::uint64_t x = word ^ (kOnes * byte);
    return ((x - kOnes) & ~x & (kOnes << 7)) != 0;
}

// Whether one of the eight bytes of word, all of them ASCII, is a control character: one test
// clears the words of printable text, which is nearly every word, of both line ends at once.
bool HasControl(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    return ((word - kOnes * 0x20) & ~word & (kOnes << 7)) != 0;
}

void ScanAsciiWord(std::uint64_t word, CellScan& scan) {
    if (HasControl(word) && (HasByte(word, '\r') || HasByte(word, '\n'))) scan.lineBreak = true;
    if (HasByte(word, ',')) scan.comma = true;
}

constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
constexpr char32_t kFullWidthComma = 0xFF0C;  // "，"

// Whether a code point is one of the ideographs U+4E00 to U+9FA5.
bool IsUnifiedIdeograph(char32_t code) { return code >= 0x4E00 && code <= 0x9FA5; }

CellScan ScanCell(std::string_view text) {
    CellScan scan;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        // Eight ASCII bytes at a time; the last fewer than eight of a longer text in the word of its
        // last eight bytes, whose bytes before them were scanned already.
        if (n >= 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes + std::min(i, n - 8), 8);
            if ((word & kHighBits) == 0) {
                ScanAsciiWord(word, scan);
                i += 8;
                continue;
            }
        }
        const unsigned lead = bytes[i];
        if (lead < 0x80) {
            if (lead == '\r' || lead == '\n') scan.lineBreak = true;
            if (lead == ',') scan.comma = true;
            ++i;
            continue;
        }
        // A name's ideographs come in runs.
        const char32_t code = base::utf8::ThreeByteCodePointAt(text, i);
        if (IsUnifiedIdeograph(code)) {
            do i += 3;
            while (IsUnifiedIdeograph(base::utf8::ThreeByteCodePointAt(text, i)));
            continue;
        }
        if (code == kFullWidthComma) scan.comma = true;
        scan.surelyEncodes = false;
        ++i;
    }
    return scan;
}

bool EncodesInCp936(std::string_view text, const CellScan& scan) {
    return scan.surelyEncodes || base::TryEncodeCp936(text).has_value();
}

std::optional<std::string> CodeRefusal(int dataSet, int row, double code) {
    const int limit = CodeLimit(dataSet);
    if (limit > 0 && (code < 0 || code > limit))
        return RowPrefix(row) + "代号必须在0到" + std::to_string(limit) + "之间。";
    return std::nullopt;
}

// The fields of a record line, cut at "," and "，" as the readers' splitters cut it, each trimmed.
std::vector<std::string> RecordFields(std::string_view text) {
    std::vector<std::string> fields(1);
    constexpr std::string_view kFullWidthCommaText = "，";
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ',') {
            fields.emplace_back();
            ++i;
        } else if (text.substr(i, kFullWidthCommaText.size()) == kFullWidthCommaText) {
            fields.emplace_back();
            i += kFullWidthCommaText.size();
        } else {
            fields.back() += text[i++];
        }
    }
    for (std::string& field : fields) field = base::text::Trim(field);
    return fields;
}

bool IsCodeField(std::string_view field) {
    // Most codes are their digits.
    double code = 0;
    if (base::ReadPlainWholeNumber(field, code)) return code > 0;
    return base::IsDecimalNumberText(field) && base::LenientNumber(field) > 0;
}

// The fields of a record line as RecordFields cuts them, each handed to each without being made
// (the save looks at the record of every norm of a book); false as soon as each returns false.
template <class Each>
bool EveryRecordField(std::string_view text, Each each) {
    constexpr std::string_view kFullWidthCommaText = "，";
    // A record of ASCII and no "，", as nearly all are, is cut at its commas alone.
    if (text.find(kFullWidthCommaText[0]) == std::string_view::npos) {
        for (std::size_t start = 0;;) {
            const std::size_t comma = std::min(text.find(',', start), text.size());
            std::string_view field = text.substr(start, comma - start);
            if (!field.empty() && (field.front() == ' ' || field.back() == ' ')) field = base::text::TrimmedView(field);
            if (!each(field)) return false;
            if (comma == text.size()) return true;
            start = comma + 1;
        }
    }
    std::size_t start = 0;
    for (std::size_t i = 0;;) {
        std::size_t separator = 0;
        if (i < text.size()) {
            const char c = text[i];
            if (c == ',') separator = 1;
            else if (c == kFullWidthCommaText[0] && text.substr(i, kFullWidthCommaText.size()) == kFullWidthCommaText)
                separator = kFullWidthCommaText.size();
            else {
                ++i;
                continue;
            }
        }
        if (!each(base::text::TrimmedView(text.substr(start, i - start)))) return false;
        if (i == text.size()) return true;
        i += separator;
        start = i;
    }
}

// Whether the fields are pairs of a code (a number above 0) and its quantity, then -1: a norm's
// record, a mix's materials. A code is looked at when its quantity follows it, so the closing -1
// is never read as one.
bool IsPairsEndingWithTerminator(std::string_view text) {
    std::size_t count = 0;
    std::string_view code;
    std::string_view last;
    const bool pairs = EveryRecordField(text, [&](std::string_view field) {
        if (count % 2 == 0) code = field;
        else if (!IsCodeField(code)) return false;
        last = field;
        ++count;
        return true;
    });
    return pairs && count % 2 == 1 && last == "-1";
}

// Pairs of a code and its quantity from fields[first] up to the field before fields[end], each
// pair's code a number above 0.
bool ArePairs(const std::vector<std::string>& fields, std::size_t first, std::size_t end) {
    if (end < first || (end - first) % 2 != 0) return false;
    for (std::size_t k = first; k < end; k += 2)
        if (!IsCodeField(fields[k])) return false;
    return true;
}

bool EndsWithTerminator(const std::vector<std::string>& fields) { return fields.back() == "-1"; }

// The layout a data set's edited record must have, as the user is told it.
std::string_view RecordLayout(int dataSet) {
    switch (dataSet) {
        case ResourceSet: return "代号,名称,单位,基价";
        case SupplementaryResourceSet:
        case ProvincialResourceSet: return "代号,名称,单位,基价,-1";
        case MachineSet:
        case SupplementaryMachineSet: return "机械代号,不变费用,工料机代号,数量,……";
        case MixSet: return "代号,名称,材料代号,数量,……,-1";
        default: return "工料机代号,数量,……,-1";
    }
}

bool FitsRecordLayout(int dataSet, const std::vector<std::string>& f) {
    switch (dataSet) {
        case ResourceSet: return f.size() == 4 && IsCodeField(f[0]) && base::IsDecimalNumberText(f[3]);
        case SupplementaryResourceSet:
            return f.size() == 5 && IsCodeField(f[0]) && base::IsDecimalNumberText(f[3]) && EndsWithTerminator(f);
        case ProvincialResourceSet:
            // Its reader keeps the first four fields; the tool's own lines end with -1.
            return (f.size() == 4 || (f.size() == 5 && EndsWithTerminator(f))) && IsCodeField(f[0]) && base::IsDecimalNumberText(f[3]);
        case MachineSet:
        case SupplementaryMachineSet:
            // A machine the resource table does not define shows, and is edited with, the code 0.
            return f.size() >= 2 && base::IsDecimalNumberText(f[0]) && base::IsDecimalNumberText(f[1]);
        case MixSet: return f.size() >= 3 && IsCodeField(f[0]) && EndsWithTerminator(f) && ArePairs(f, 2, f.size() - 1);
        default: return f.size() >= 1 && EndsWithTerminator(f) && ArePairs(f, 0, f.size() - 1);
    }
}

}  // namespace

std::optional<std::string> EditedRecordRefusal(int dataSet, int row, std::string_view text) {
    if (base::text::TrimmedView(text).empty()) return std::nullopt;
    if (FitsRecordLayout(dataSet, RecordFields(text))) return std::nullopt;
    return RowPrefix(row) + "修改后数据不符合“" + std::string(RecordLayout(dataSet)) + "”的格式，不能保存。";
}

namespace {

// The layout of a column the save copies as it stands into a line, as the user is told it, and
// whether the text's fields have it.
struct CopiedLayout {
    std::string_view layout;
    bool fits;
};

std::optional<CopiedLayout> CopiedLayoutOf(int dataSet, int col, std::string_view text) {
    if (IsMachineTable(dataSet) && col == 3) {
        // The line as the machine table holds it, code and all.
        return CopiedLayout{RecordLayout(dataSet), FitsRecordLayout(dataSet, RecordFields(text))};
    }
    if (IsNormBook(dataSet) && col == kBookDataCol) {
        // The norm's record without its code, as an edited record is.
        return CopiedLayout{RecordLayout(dataSet), IsPairsEndingWithTerminator(text)};
    }
    if (dataSet == MixSet && col == 3) {
        // The mix's materials after its code and name.
        return CopiedLayout{"材料代号,数量,……,-1", IsPairsEndingWithTerminator(text)};
    }
    if (dataSet == ProvincialResourceSet && col == kProvincialMachineCol) {
        // The composition after "┊": the fixed cost, then the pairs.
        return CopiedLayout{"不变费用,工料机代号,数量,……", base::IsDecimalNumberText(RecordFields(text).front())};
    }
    return std::nullopt;
}

// Columns the save writes as numbers: a base price, a norm's unit quantity.
bool IsCopiedNumberColumn(int dataSet, int col) {
    if (IsNormBook(dataSet)) return col == kBookQuantityCol;
    return (IsResourceList(dataSet) || dataSet == ProvincialResourceSet) && col == 3;
}

}  // namespace

std::optional<std::string> CopiedCellRefusal(int dataSet, int row, int col, std::string_view head, std::string_view text) {
    if (base::text::TrimmedView(text).empty()) return std::nullopt;
    if (IsCopiedNumberColumn(dataSet, col)) {
        if (base::IsDecimalNumberText(text)) return std::nullopt;
        return RowPrefix(row) + std::string(head) + "必须是数字，不能保存。";
    }
    const std::optional<CopiedLayout> copied = CopiedLayoutOf(dataSet, col, text);
    if (!copied || copied->fits) return std::nullopt;
    return RowPrefix(row) + std::string(head) + "不符合“" + std::string(copied->layout) + "”的格式，不能保存。";
}

std::string RepeatedCodeRefusal(int row, int firstRow, std::string_view code) {
    return RowPrefix(row) + "代号" + std::string(code) + "与第" + std::to_string(firstRow) + "行的相同，不能保存。";
}

std::optional<std::string> EmptiedLineRefusal(int dataSet, int row, std::string_view head, std::string_view line) {
    if (!IsMachineTable(dataSet) || !base::text::TrimmedView(line).empty()) return std::nullopt;
    return RowPrefix(row) + std::string(head) + "不符合“" + std::string(RecordLayout(dataSet)) + "”的格式，不能保存。";
}

bool IsReadOnlyCell(int dataSet, int col) { return IsMachineTable(dataSet) && (col == 1 || col == 2); }

std::optional<std::string> RecordFieldRefusal(std::string_view text) {
    const CellScan scan = ScanCell(text);
    if (scan.lineBreak) return std::string("数据中不能有换行。");
    if (!EncodesInCp936(text, scan)) return std::string("数据中有数据文件不能保存的字符。");
    if (scan.comma) return std::string("数据中不能有逗号。");
    if (text.find("┊") != std::string_view::npos) return std::string("数据中不能有“┊”。");
    return std::nullopt;
}

std::optional<std::string> CellRefusal(int dataSet, int row, int col, std::string_view text) {
    // An empty cell holds nothing any check refuses (most cells of a book are empty).
    if (text.empty()) return std::nullopt;
    // A code written as its digits alone is a number, and no province's name; nor can it hold a
    // line break, a character the file cannot, a "┊" or a comma.
    if (col == 0 && base::IsPlainWholeNumber(text)) {
        if (CodeLimit(dataSet) == 0) return std::nullopt;
        return CodeRefusal(dataSet, row, base::LenientNumber(text));
    }
    const CellScan scan = ScanCell(text);
    if (scan.lineBreak) return RowPrefix(row) + "数据中不能有换行。";
    if (!EncodesInCp936(text, scan)) return RowPrefix(row) + "数据中有数据文件不能保存的字符。";
    if (dataSet == ProvincialResourceSet && text.find("┊") != std::string_view::npos)
        return RowPrefix(row) + "各省工料机数据中不能有“┊”。";
    if (IsNameOrUnitColumn(dataSet, col) && scan.comma) return RowPrefix(row) + "名称和单位中不能有逗号。";
    const bool wholeLine = IsWholeLineColumn(dataSet, col);
    if (col != 0 && !wholeLine) return std::nullopt;
    const std::string trimmed = base::text::Trim(text);
    if (col == 0 && !trimmed.empty()) {
        // A province's name stands in the code column of the provincial sets.
        const bool provinceName = (dataSet == ProvincialBookSet || dataSet == ProvincialResourceSet) &&
                                  base::LenientNumber(trimmed) == 0 && !base::IsDecimalNumberText(trimmed);
        if (!provinceName) {
            if (!base::IsDecimalNumberText(trimmed)) return RowPrefix(row) + "代号必须是数字。";
            if (auto refusal = CodeRefusal(dataSet, row, base::LenientNumber(trimmed))) return refusal;
        }
    }
    if (wholeLine && !trimmed.empty())
        if (auto refusal = CodeRefusal(dataSet, row, base::LenientNumber(trimmed))) return refusal;
    return std::nullopt;
}

}  // namespace qfedit

/*
 * Parses the comma-separated data lines of norms into resource pairs, a base price and the pairs
 * after it, and writes them back. A record keeps the line it came from, and that text takes
 * precedence over the parsed fields both when it is written and when it is searched for.
 * FindNormRecordLine gets at a single norm without parsing: it reads the file line by line, stops
 * at the first match and returns the raw text.
 */
#include "core/norm_db/norm_record.h"

#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/line_splitters.h"
#include "core/norm_db/norm_books.h"
#include "core/split_buffers.h"

namespace core::normdb {

namespace {

// Compares a prefix instead of one char because the full-width bracket takes several bytes. A text
// shorter than the prefix compares unequal, so an empty quantity is no remark.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

void AppendPair(std::string& line, const RecordPair& pair) {
    line += ',';
    line += std::to_string(pair.code);
    line += ',';
    line += pair.quantity;
}

}  // namespace

bool RecordPair::IsRemark() const { return StartsWith(quantity, "(") || StartsWith(quantity, "（"); }

double RecordPair::Quantity() const { return IsRemark() ? 0.0 : base::LenientNumber(quantity); }

double NormRecord::BasePrice() const { return basePrice ? base::LenientNumber(*basePrice) : 0.0; }

std::vector<RecordPair> NormRecord::Mixes() const {
    std::vector<RecordPair> mixes;
    for (const RecordPair& pair : afterBasePrice)
        if (IsMixPairCode(pair.code)) mixes.push_back(pair);
    return mixes;
}

// Compares numbers, not text, and looks at nothing past the seventh character.
bool MatchesNormCode(std::string_view line, std::int32_t code) {
    return base::LenientNumber(base::text::Left(line, kNormCodeLength)) == code;
}

std::string RecordData(std::string_view line) { return base::text::Mid(line, kRecordDataStart); }

NormRecord ParseNormRecord(std::string_view line, SplitBuffers& buffers) {
    buffers.SplitText[1].assign(line);
    SplitFields200(buffers);
    std::array<FieldValue, kNormRecordLayout.size()> head;
    ReadLayout(kNormRecordLayout, buffers, head);

    NormRecord record;
    record.code = head[0].code;
    record.source = std::string(line);
    const int count = FieldCount(buffers, kLastRecordField);
    bool afterBasePrice = false;
    // Walks code and quantity two fields at a time. For 5001001,1,10.1,999,1398,2,3.5,-1 fields 2
    // and 3 become a resource, 4 and 5 the base price, 6 and 7 a pair after it, and field 8 closes
    // the record.
    for (int k = kFirstRecordPairField; k <= count; k += 2) {
        const std::string& codeText = buffers.SplitField(k);
        // Tested before the quantity is fetched, as the closing code has none. Fields after it are
        // not parsed and survive only in source.
        if (base::LenientNumber(codeText) < 0) {
            record.closed = true;
            break;
        }
        // A code in field 200 has no field left for its quantity, which then stays empty.
        RecordPair pair{ReadCode(codeText), k + 1 <= kLastRecordField ? buffers.SplitField(k + 1) : std::string()};
        // Only the first 999 is the base price. A later one is kept as an ordinary pair after it,
        // and Mixes passes over it because 999 is outside the mix ranges.
        if (!afterBasePrice && pair.code == kBasePriceCode) {
            record.basePrice = std::move(pair.quantity);
            afterBasePrice = true;
        } else if (afterBasePrice) {
            record.afterBasePrice.push_back(std::move(pair));
        } else {
            record.resources.push_back(std::move(pair));
        }
    }
    return record;
}

std::string NormRecordLineText(const NormRecord& record) {
    std::string line = std::to_string(record.code);
    // While source is set, changes to the pairs or the base price do not reach the file, so code
    // that edits them must clear source first. The code itself comes from the field: source
    // 5001001,1,10.1,-1 gives the code, a comma and then 1,10.1,-1.
    if (!record.source.empty()) {
        line += ',';
        line += base::text::Trim(RecordData(record.source));
        return line;
    }
    for (const RecordPair& pair : record.resources) AppendPair(line, pair);
    if (record.basePrice) AppendPair(line, RecordPair{kBasePriceCode, *record.basePrice});
    for (const RecordPair& pair : record.afterBasePrice) AppendPair(line, pair);
    line += ",-1";
    return line;
}

const NormRecord* NormRecordFile::Find(std::int32_t code) const {
    for (const NormRecord& record : records) {
        // A record read from a file is matched by its text, one built in memory by its code field.
        const bool match = record.source.empty() ? record.code == code : MatchesNormCode(record.source, code);
        if (match) return &record;
    }
    return nullptr;
}

NormRecordFile ReadNormRecords(const std::filesystem::path& file) {
    NormRecordFile records;
    SplitBuffers buffers;
    ForEachLine(file, [&](const std::string& line, int) { records.records.push_back(ParseNormRecord(line, buffers)); });
    return records;
}

NormRecordFile ReadNormRecords(const base::ProgramFolder& programFolder, const NormBook& book) {
    return ReadNormRecords(RecordsPath(programFolder, book));
}

void WriteNormRecords(const std::filesystem::path& file, const NormRecordFile& records) {
    std::vector<std::string> lines;
    lines.reserve(records.records.size());
    for (const NormRecord& record : records.records) {
        if (record.code <= 0) continue;
        // Applies to records with a source only; one built in memory without any pairs is still
        // written, as its code and -1.
        if (!record.source.empty() && base::text::Trim(RecordData(record.source)).empty()) continue;
        lines.push_back(NormRecordLineText(record));
    }
    WriteDataFile(file, lines);
}

std::optional<std::string> FindNormRecordLine(const std::filesystem::path& file, std::int32_t code) {
    base::TextReader reader(file);
    std::string line;
    while (reader.ReadLine(line))
        if (MatchesNormCode(line, code)) return line;
    return std::nullopt;
}

std::optional<std::string> FindNormRecordLine(const base::ProgramFolder& programFolder, const NormBook& book,
                                              std::int32_t code) {
    return FindNormRecordLine(RecordsPath(programFolder, book), code);
}

}  // namespace core::normdb

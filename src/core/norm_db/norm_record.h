// core/norm_db/norm_record.h — NormRecord: one norm's data line of a book's record file (desjwj.dpp,
// gsdesj.dpp, ...), cut by SplitFields200 (at most 200 fields).
//
//   code,(resource,quantity)...,999,base price,(mix,volume)...,-1
//   5001001,1,10.1,242,.931,268,7,285,3.82,305,11.5,391,2.3,999,1398,2,3.5,-1
//   └─ field 1: the NormCode, seven characters and ","; the record's data starts at character 9
//
// Resource pairs run up to the pair whose code is 999, which carries the base price; the pairs end at
// the first code below 0 (the closing -1). After the 999 pair a code below 230 or from 351 to 799 is
// a mix with its volume in m3; codes 230..350 (the material and percent pairs of stabilised soil) and
// from 800 up are carried along but are not mixes. A quantity that starts with "(" or "（" is a
// remark: shown unchanged, read as 0.
//
// A reader finds a norm's record as the first line whose first seven characters read as its code.
// Lines follow the catalogue's order. The writers write each record back as it was read, unless it
// was built or edited in memory: then it is composed from its pairs and ends with ",-1".
#pragma once

#include "core/norm_db/line_layout.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class ProgramFolder;
}

namespace core::normdb {

struct NormBook;

inline constexpr std::array<LayoutField, 1> kNormRecordLayout = {{
    {1, "norm code", FieldForm::Code},
}};
// Pairs follow from this field on.
inline constexpr int kFirstRecordPairField = 2;
inline constexpr int kLastRecordField = 200;
inline constexpr std::int32_t kBasePriceCode = 999;
// The record's data (the line without its code) starts at this character.
inline constexpr int kRecordDataStart = 9;
inline constexpr int kNormCodeLength = 7;

// A code after the 999 pair that stands for a concrete or mortar mix.
inline bool IsMixPairCode(std::int32_t code) { return code < 230 || (code >= 351 && code <= 799); }

struct RecordPair {
    std::int32_t code = 0;
    std::string quantity;  // as it stands in the record

    // A quantity in brackets, "(2.5)" or "（2.5）", is a remark.
    bool IsRemark() const;
    // The quantity read as a number; a remark reads 0.
    double Quantity() const;

    bool operator==(const RecordPair&) const = default;
};

struct NormRecord {
    std::int32_t code = 0;
    std::vector<RecordPair> resources;       // the pairs before 999, in record order
    std::optional<std::string> basePrice;    // the value of the 999 pair, as it stands; none without one
    std::vector<RecordPair> afterBasePrice;  // the pairs after 999: mixes, soil materials, others
    bool closed = false;                     // the pairs ended at a code below 0 within 200 fields
    // The line as read; written back unchanged. Empty for a record built or edited in memory, which
    // the writers compose from the fields above.
    std::string source;

    double BasePrice() const;
    // The mix pairs after 999 (codes below 230 or from 351 to 799), in record order.
    std::vector<RecordPair> Mixes() const;

    bool operator==(const NormRecord&) const = default;
};

// Whether the first seven characters of line read as code.
bool MatchesNormCode(std::string_view line, std::int32_t code);
// The record's data: the line from character 9 on.
std::string RecordData(std::string_view line);

NormRecord ParseNormRecord(std::string_view line, SplitBuffers& buffers);
// The line the writers write: the code, "," and the data as read (trimmed), or, for a record without
// a source, the code, the resource pairs, 999 and the base price when there is one, the pairs after
// it, and -1.
std::string NormRecordLineText(const NormRecord& record);

struct NormRecordFile {
    std::vector<NormRecord> records;  // in file order

    // The first record whose first seven characters read as code; nullptr when none does.
    const NormRecord* Find(std::int32_t code) const;
};

NormRecordFile ReadNormRecords(const std::filesystem::path& file);
NormRecordFile ReadNormRecords(const base::ProgramFolder& programFolder, const NormBook& book);
// Rewrites the file from the records in their order; a record whose code is 0 or below, or whose
// line has no data after the code, is not written.
void WriteNormRecords(const std::filesystem::path& file, const NormRecordFile& records);

// Reads the file from its first line to the first line whose first seven characters read as code,
// as the lookups of the sheet and the adjustment windows do; none when no line matches. A missing
// file is a Failure.
std::optional<std::string> FindNormRecordLine(const std::filesystem::path& file, std::int32_t code);
std::optional<std::string> FindNormRecordLine(const base::ProgramFolder& programFolder, const NormBook& book,
                                              std::int32_t code);

}  // namespace core::normdb

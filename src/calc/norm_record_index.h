// calc/norm_record_index.h — the norm-record lookups of a calculation, served from an index of each
// record file built on its first use: the norm data files of the six norm books (a line keyed by its
// first seven characters) and the two machine tables (a line keyed by its leading number). Each
// lookup gives what reading the file from its first line would give: the first matching line wins.
// An index lives as long as its owner (one calculation); a file changed meanwhile is not seen.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

class NormRecordIndex {
public:
    // Files are looked up under programFolder (the program's folder, as ProgramFolder gives it).
    explicit NormRecordIndex(std::filesystem::path programFolder);
    ~NormRecordIndex();
    NormRecordIndex(const NormRecordIndex&) = delete;
    NormRecordIndex& operator=(const NormRecordIndex&) = delete;

    // The data file of a norm book by its NormLibrary tag (预算, 概算, 补充, 分指, 综指, 各省), as a
    // path relative to the program folder; empty for any other tag (企业 has no data file).
    static std::string NormDataFile(std::string_view libraryTag);

    // The first line of the book's data file whose first seven characters read as normNo (the
    // leading-number rule), or nothing. A tag without a data file gives nothing; a missing or
    // unreadable file is a base::Failure.
    std::optional<std::string> FindNormRecord(std::string_view libraryTag, double normNo);

    // The composition line of a machine: the first line of the supplementary machine table whose
    // leading number equals machineId, else the first such line of the standard table, else
    // nothing. A missing or unreadable table is a base::Failure.
    std::optional<std::string> FindMachineLine(double machineId);

private:
    struct KeyedFile;
    KeyedFile& File(const std::string& relativePath, int keyChars);

    std::filesystem::path programFolder_;
    std::map<std::string, std::unique_ptr<KeyedFile>> files_;
};

}  // namespace calc

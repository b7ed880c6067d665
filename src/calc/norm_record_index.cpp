/*
 * Both lookups go through File, which on the first request for a path reads the whole file, maps
 * each line's numeric key to its position and keeps the result in files_. Later requests for that
 * path only probe the map. FindNormRecord picks the file by book tag, while FindMachineLine tries
 * two tables in turn.
 */
#include "calc/norm_record_index.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"

namespace calc {

namespace {

constexpr const char* kSupplementaryMachineTable = "sjwjb/bchde/bcdejx.dpp";
constexpr const char* kStandardMachineTable = "sjwjb/dhsjz/jxtb.dpp";

// The key of a line: the leading number of its first keyChars characters (0: of the whole line).
double LineKey(const std::string& line, int keyChars) {
    if (keyChars <= 0) return base::LenientNumber(line);
    // With keyChars 7, a line starting "10203045" is keyed 1020304: the eighth digit is cut before
    // the number is read.
    return base::LenientNumber(base::text::Left(line, keyChars));
}

}  // namespace

// One record file read once: its lines and, per key, the first line that has it.
struct NormRecordIndex::KeyedFile {
    std::vector<std::string> lines;
    std::unordered_map<double, std::size_t> firstLine;

    std::optional<std::string> Find(double key) const {
        if (key == 0) key = 0;  // -0 and 0 are one key
        const auto found = firstLine.find(key);
        if (found == firstLine.end()) return std::nullopt;
        return lines[found->second];
    }
};

NormRecordIndex::NormRecordIndex(std::filesystem::path programFolder) : programFolder_(std::move(programFolder)) {}

// Defined here, where KeyedFile is complete, because destroying the unique_ptrs in files_ needs
// the full type.
NormRecordIndex::~NormRecordIndex() = default;

std::string NormRecordIndex::NormDataFile(std::string_view libraryTag) {
    static const std::pair<std::string_view, const char*> kBooks[] = {
        {"预算", "sjwjb/dhsjz/desjwj.dpp"},   {"概算", "sjwjb/gsdesj/gsdesj.dpp"},
        {"补充", "sjwjb/bchde/bcdesj.dpp"},   {"分指", "sjwjb/fzdesj/fzdesj.dpp"},
        {"综指", "sjwjb/zzdesj/zzdesj.dpp"},  {"各省", "sjwjb/gsbcdesj/gsbcdesj.dpp"},
    };
    for (const auto& [tag, file] : kBooks)
        if (tag == libraryTag) return file;
    return {};
}

NormRecordIndex::KeyedFile& NormRecordIndex::File(const std::string& relativePath, int keyChars) {
    // The slot depends on the path alone, so a file must be requested with the same keyChars each
    // time; the first call fixes its keys.
    std::unique_ptr<KeyedFile>& slot = files_[relativePath];
    if (!slot) {
        // Filled aside and moved into the slot last: if reading throws, the slot stays null and
        // the next lookup reads the file again.
        auto file = std::make_unique<KeyedFile>();
        const std::filesystem::path path = programFolder_ / base::PathFromUtf8(relativePath);
        file->lines = base::ReadTextLines(path);
        file->firstLine.reserve(file->lines.size());
        for (std::size_t i = 0; i < file->lines.size(); ++i) {
            double key = LineKey(file->lines[i], keyChars);
            if (key == 0) key = 0;
            file->firstLine.emplace(key, i);  // keeps the first line of a key
        }
        slot = std::move(file);
    }
    return *slot;
}

std::optional<std::string> NormRecordIndex::FindNormRecord(std::string_view libraryTag, double normNo) {
    const std::string file = NormDataFile(libraryTag);
    if (file.empty()) return std::nullopt;
    return File(file, 7).Find(normNo);
}

std::optional<std::string> NormRecordIndex::FindMachineLine(double machineId) {
    // A supplementary line overrides a standard one with the same number, and the standard table
    // is not read until a machine is missing here.
    if (auto line = File(kSupplementaryMachineTable, 0).Find(machineId)) return line;
    return File(kStandardMachineTable, 0).Find(machineId);
}

}  // namespace calc

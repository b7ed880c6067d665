/*
 * Resolves one machine's composition line from the caller's own text or from two shared tables,
 * each loaded into an optional at its first use, so an engaged optional means that file has
 * already been dealt with.
 */
#include "reports/machine_compositions.h"

#include <exception>
#include <optional>

#include "base/number.h"
#include "core/norm_db/machine_shift_table.h"
#include "core/norm_db/norm_books.h"

namespace reports {

namespace nd = core::normdb;

struct MachineCompositions::Tables {
    std::optional<nd::MachineShiftTable> supplementary;
    std::optional<nd::MachineShiftTable> standard;
    // Find returns a pointer to this string, so the next table hit overwrites it.
    std::string found;  // the table line handed out last
};

MachineCompositions::MachineCompositions(const base::ProgramFolder& programFolder)
    : programFolder_(programFolder), tables_(std::make_unique<Tables>()) {}

// Defined here because the unique_ptr can only delete Tables where that type is complete.
MachineCompositions::~MachineCompositions() = default;

const std::string* MachineCompositions::Find(int key, const std::string& own) {
    if (!own.empty()) return key != 0 && base::LenientNumber(own) == key ? &own : nullptr;
    const auto read = [this](nd::SharedFile file) {
        const std::filesystem::path path = nd::SharedFilePath(programFolder_, file);
        // An exception here leaves the optional empty, so a later Find reads the file again.
        if (!unreadable_) return nd::ReadMachineShiftTable(path);
        try {
            return nd::ReadMachineShiftTable(path);
        } catch (const std::exception&) {
            unreadable_(path);
            return nd::MachineShiftTable{};
        }
    };
    if (!tables_->supplementary) tables_->supplementary = read(nd::SharedFile::SupplementaryMachines);
    // An undefined machine (key 0) takes no line, not even one whose leading number reads 0.
    const nd::MachineShift* line = key != 0 ? tables_->supplementary->Find(key) : nullptr;
    if (line == nullptr) {
        // Key 0 still loads both tables, so an unreadable one is reported even then.
        if (!tables_->standard)
            tables_->standard = read(nd::SharedFile::MachineShifts);
        if (key != 0) line = tables_->standard->Find(key);
    }
    if (line == nullptr) return nullptr;
    tables_->found = line->source.empty() ? nd::MachineShiftLineText(*line) : line->source;
    return &tables_->found;
}

}  // namespace reports

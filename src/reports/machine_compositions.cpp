#include "reports/machine_compositions.h"

#include <optional>

#include "base/number.h"
#include "core/norm_db/machine_shift_table.h"
#include "core/norm_db/norm_books.h"

namespace reports {

namespace nd = core::normdb;

struct MachineCompositions::Tables {
    std::optional<nd::MachineShiftTable> supplementary;
    std::optional<nd::MachineShiftTable> standard;
    std::string found;  // the table line handed out last
};

MachineCompositions::MachineCompositions(const base::ProgramFolder& programFolder)
    : programFolder_(programFolder), tables_(std::make_unique<Tables>()) {}

MachineCompositions::~MachineCompositions() = default;

const std::string* MachineCompositions::Find(int key, const std::string& own) {
    if (!own.empty()) return key != 0 && base::LenientNumber(own) == key ? &own : nullptr;
    if (!tables_->supplementary)
        tables_->supplementary =
            nd::ReadMachineShiftTable(nd::SharedFilePath(programFolder_, nd::SharedFile::SupplementaryMachines));
    // An undefined machine (key 0) takes no line, not even one whose leading number reads 0.
    const nd::MachineShift* line = key != 0 ? tables_->supplementary->Find(key) : nullptr;
    if (line == nullptr) {
        if (!tables_->standard)
            tables_->standard = nd::ReadMachineShiftTable(nd::SharedFilePath(programFolder_, nd::SharedFile::MachineShifts));
        if (key != 0) line = tables_->standard->Find(key);
    }
    if (line == nullptr) return nullptr;
    tables_->found = line->source.empty() ? nd::MachineShiftLineText(*line) : line->source;
    return &tables_->found;
}

}  // namespace reports

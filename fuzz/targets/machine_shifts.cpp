// The machine-shift tables (jxtb.dpp, and the supplementary bcdejx.dpp searched first): the whole
// table as the composition windows read it, and the lookup of a machine's composition as the
// calculation makes it.
#include "core/norm_db/machine_shift_table.h"
#include "core/norm_db/norm_books.h"
#include "support/fuzz_session.h"

QF_FUZZ_TARGET(machine_shifts) {
    const qffuzz::Picked picked = qffuzz::PickVariant(data, 2);
    const base::ProgramFolder folder(qffuzz::ProgramFolder());
    const auto which = picked.variant == 0 ? core::normdb::SharedFile::MachineShifts
                                           : core::normdb::SharedFile::SupplementaryMachines;
    const std::filesystem::path path = core::normdb::SharedFilePath(folder, which);
    const qffuzz::ReplacedFile file(path, picked.rest);
    qffuzz::Refusable([&] { core::normdb::ReadMachineShiftTable(path); });
    for (std::int32_t machine : {401, 650, 1003})
        qffuzz::Refusable([&] { core::normdb::LookupMachineComposition(machine, "", folder); });
}

// The tables the main window reads at its load: the mixes (hntpb.dpp) and the resource catalogue
// (dhmc.dpp) through the load itself, and the supplementary resources (bcdecl.dpp).
#include "core/mod_pub_var.h"
#include "core/norm_db/norm_books.h"
#include "core/norm_db/mix_table.h"
#include "core/norm_db/resource_file.h"
#include "core/norm_tables_load.h"
#include "core/sheet_columns.h"
#include "support/fuzz_session.h"

QF_FUZZ_TARGET(norm_tables_load) {
    const qffuzz::Picked picked = qffuzz::PickVariant(data, 3);
    const base::ProgramFolder folder(qffuzz::ProgramFolder());
    if (picked.variant == 2) {
        const std::filesystem::path path = core::normdb::SharedFilePath(folder, core::normdb::SharedFile::SupplementaryResources);
        const qffuzz::ReplacedFile file(path, picked.rest);
        qffuzz::Refusable([&] { core::normdb::ReadResourceFile(path, core::normdb::ResourceFileKind::Supplementary); });
        return;
    }
    const std::filesystem::path path =
        picked.variant == 0 ? core::MixTableFile(folder) : core::ResourceCatalogueFile(folder);
    const qffuzz::ReplacedFile file(path, picked.rest);
    qffuzz::Session& session = qffuzz::SessionForInput();
    session.ReadStartUpTables();  // the load reads the replaced file
    session.NewProject(core::Budget);  // the start-up's new project on what was read
    if (picked.variant == 0) qffuzz::Refusable([&] { core::normdb::ReadMixTable(path); });
}

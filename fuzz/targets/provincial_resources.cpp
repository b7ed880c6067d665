// The provincial resource list (gsbcglj.dpp): the provinces' own resources and prices.
#include "core/norm_db/norm_books.h"
#include "core/norm_db/provincial_resource_list.h"
#include "support/fuzz_session.h"

QF_FUZZ_TARGET(provincial_resources) {
    const base::ProgramFolder folder(qffuzz::ProgramFolder());
    const std::filesystem::path path = core::normdb::SharedFilePath(folder, core::normdb::SharedFile::ProvincialResources);
    const qffuzz::ReplacedFile file(path, data);
    qffuzz::Refusable([&] { core::normdb::ReadProvincialResourceList(path); });
}

// The catalogue of a norm book (the norm numbers, names and units the picker lists), as the norm
// windows read it from the program folder.
#include "core/norm_db/norm_books.h"
#include "core/norm_db/norm_catalogue.h"
#include "support/fuzz_session.h"

QF_FUZZ_TARGET(norm_catalogue) {
    const qffuzz::Picked picked = qffuzz::PickVariant(data, core::normdb::kNormBookCount);
    const auto& book = core::normdb::Book(static_cast<core::normdb::NormBookId>(picked.variant));
    const base::ProgramFolder folder(qffuzz::ProgramFolder());
    if (book.catalogue.empty()) return;
    const qffuzz::ReplacedFile file(core::normdb::CataloguePath(folder, book), picked.rest);
    qffuzz::Refusable([&] { core::normdb::ReadNormCatalogue(folder, book); });
}

// The norm records of a book (each norm's resources and quantities): the whole file as the norm
// windows read it, and the search for one norm as the calculation makes it.
#include "core/norm_db/norm_books.h"
#include "core/norm_db/norm_record.h"
#include "support/fuzz_session.h"

QF_FUZZ_TARGET(norm_records) {
    const qffuzz::Picked picked = qffuzz::PickVariant(data, core::normdb::kNormBookCount);
    const auto& book = core::normdb::Book(static_cast<core::normdb::NormBookId>(picked.variant));
    const base::ProgramFolder folder(qffuzz::ProgramFolder());
    if (book.records.empty()) return;
    const qffuzz::ReplacedFile file(core::normdb::RecordsPath(folder, book), picked.rest);
    qffuzz::Refusable([&] { core::normdb::ReadNormRecords(folder, book); });
    for (std::int32_t code : {1001001, 1001002, 2001001})
        qffuzz::Refusable([&] { core::normdb::FindNormRecordLine(folder, book, code); });
}

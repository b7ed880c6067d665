// A project file as the report window builds every table of its chooser from it, the summary
// tables (01 to 12) and the price lists and analyses among them: opened over a new budget or bill,
// computed, the report window loaded and three tables of the chooser picked one after another. The
// first byte's bit 0 picks the kind (budget, bill), the rest the first table by its place in the
// chooser.
#include "core/sheet_columns.h"
#include "support/fuzz_files.h"
#include "support/report_tables.h"

QF_FUZZ_TARGET(summary_tables) {
    const qffuzz::Picked picked = qffuzz::PickVariant(data, 128);
    const std::int16_t kind = picked.variant % 2 == 0 ? core::Budget : core::BillOfQuantities;
    qffuzz::PickReportTables(picked.rest, kind, picked.variant / 2, 3, qffuzz::ChooserTables::All);
}

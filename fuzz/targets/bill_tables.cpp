// A bill-of-quantities project file as the report window builds its tables from it: opened from
// the open dialog over a new bill, computed, the report window loaded and one table of its chooser
// picked, then the next one. The first byte picks the table among the chooser's bill tables (附01
// on, the titles that start with 附).
#include "core/sheet_columns.h"
#include "support/fuzz_files.h"
#include "support/report_tables.h"

QF_FUZZ_TARGET(bill_tables) {
    const qffuzz::Picked picked = qffuzz::PickVariant(data, 64);
    qffuzz::PickReportTables(picked.rest, core::BillOfQuantities, picked.variant, 2, qffuzz::ChooserTables::BillAnnexes);
}

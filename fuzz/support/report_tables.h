// fuzz/support/report_tables.h — what the report-table targets share: the input opened from the
// open dialog over a new project of its kind, computed, the report window loaded and some tables of
// its chooser picked one after another, as a user builds them.
#pragma once

#include <cstdint>
#include <string_view>

#include "support/fuzz_target.h"

namespace qffuzz {

// Which of the chooser's tables a target picks from.
enum class ChooserTables { All, BillAnnexes };

// Opens project (the file's bytes) as a project of kind (a budget is written as .ggy, the other
// kinds as .gqf), computes it, loads the report window and picks `count` tables of the chooser's
// `tables` one after another, from the `pick`-th on (wrapping). Both kinds' copies of the opened
// file, which an open writes into the program folder, come back afterwards.
void PickReportTables(Bytes project, std::int16_t kind, int pick, int count, ChooserTables tables);

}  // namespace qffuzz

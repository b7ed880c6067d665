// core/norm_db/supplementary_code.h — the numbering of norms added to the supplementary book
// (补充定额, bchde): the next free code of a chapter in its catalogue and data file. The adjustment
// dialog's 补充 and the calculation-information window number by it.
#pragma once

namespace base {
class ProgramFolder;
}

namespace core::normdb {

// The larger of chapter × 1000000 + 1000 and the largest code of the chapter's lines in the catalogue
// bcdemc.dpp and the data file bcdesj.dpp, plus 1. A line belongs to the chapter when its first
// character is the chapter digit; its code is the number of its first 7 characters. Both files are
// read whole; a missing one holds no line.
// A chapter outside 1..9 is a Failure.
double NextSupplementaryCode(const base::ProgramFolder& folder, int chapter);

}  // namespace core::normdb

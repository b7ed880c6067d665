// tests/data/file_plan.h — every file the sample norm database plans under sjwjb, with its text form
// and whether it ships yet. A later step that adds files flips their presence to Shipped, and the
// form checks cover them from then on.
#pragma once

#include <span>
#include <string_view>

namespace qfdata {

// How a file's lines are made, for the form checks.
enum class LineForm {
    CommaFields,   // fields separated by ",", no blank around a field
    PaddedFields,  // comma fields whose empty cells are written " 0" (bzfl.dpp)
    BlankFields,   // bill-of-quantities templates: number, name and unit separated by blanks
    NameFields,    // "<"-separated bilingual names
    FreeText,      // notes, remembered names, fee-class captions
};

enum class Presence {
    Shipped,  // must exist
    Later,    // planned, added by a later step
    Never,    // must not ship: its content is machine-specific
};

struct PlannedFile {
    std::string_view path;  // under sjwjb, "/"-separated, with its exact case
    LineForm form;
    Presence presence;
};

std::span<const PlannedFile> PlannedFiles();
// The folders whose files are user-made modules and schemes, not fixed by the plan.
std::span<const std::string_view> OpenFolders();

}  // namespace qfdata

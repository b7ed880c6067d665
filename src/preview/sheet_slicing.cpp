/*
 * Maps a table code to its constant slicing through one switch; codes 40, 49 and 54 share an
 * entry, and an unlisted code gives nullopt.
 */
#include "preview/sheet_slicing.h"

namespace preview {

std::optional<SheetSlicing> SheetSlicingOf(std::int16_t code) {
    switch (code) {
        case 3: return kTable03Sheets;
        case 7: return kTable07Sheets;
        case 9: return kTable09Sheets;
        case 11: return kTable11Sheets;
        case 25: return kAnnex05Sheets;
        case 31: return kAnnex11Sheets;
        case 40: case 49: case 54: return kResourcePriceSheets;
        default: return std::nullopt;
    }
}

}  // namespace preview

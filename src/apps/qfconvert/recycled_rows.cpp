/*
 * Each Take advances next_, so no kept row is handed out twice.
 */
#include "apps/qfconvert/recycled_rows.h"

#include "apps/qfconvert/frmsjzhq.h"

namespace qfconvert {

SheetRowTexts RecycledRows::Take() { return rows_.Emptied(next_++, kSheetColumns); }

}  // namespace qfconvert

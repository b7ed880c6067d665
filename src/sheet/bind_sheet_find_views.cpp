/*
 * Delegates to three binders: row hiding, find and replace, and freeze and fonts.
 */
#include "sheet/bind_sheet_find_views.h"

#include "sheet/find_replace.h"
#include "sheet/freeze_and_fonts.h"
#include "sheet/row_hiding.h"

namespace sheet {

void BindSheetFindAndViews(core::QfroadApp& app) {
    BindRowHiding(app);
    BindFindReplace(app);
    BindFreezeAndFonts(app);
}

}  // namespace sheet

/*
 * Runs four binders one after another, each connecting its own part to the application; no state
 * is kept.
 */
#include "sheet/bind_sheet_blocks.h"

#include "sheet/boq_clipboard_rows.h"
#include "sheet/row_block_copy.h"
#include "sheet/section_copy.h"
#include "sheet/sheet_mouse_up.h"

namespace sheet {

void BindSheetBlocks(core::QfroadApp& app) {
    BindSheetMouseUp(app);
    BindRowBlockCommands(app);
    BindSectionCommands(app);
    BindBoqClipboardRows(app);
}

}  // namespace sheet

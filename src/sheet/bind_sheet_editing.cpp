#include "sheet/bind_sheet_editing.h"

#include "sheet/cell_entry.h"
#include "sheet/row_drag.h"
#include "sheet/row_insert_delete.h"
#include "sheet/sheet_click.h"
#include "sheet/sheet_double_click.h"
#include "sheet/sheet_keys.h"

namespace sheet {

void BindSheetEditing(core::QfroadApp& app) {
    BindRowCommands(app);
    BindCellEntry(app);
    BindSheetKeys(app);
    BindSheetClick(app);
    BindSheetDoubleClick(app);
    BindRowDrag(app);
}

}  // namespace sheet

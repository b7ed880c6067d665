#include "sheet/bind_sheet_editing.h"

#include "sheet/bind_cell_looks.h"
#include "sheet/cell_entry.h"
#include "sheet/row_insert_delete.h"

namespace sheet {

void BindSheetEditing(core::QfroadApp& app) {
    BindRowCommands(app);
    BindCellEntry(app);
    BindCellLooks(app);
}

}  // namespace sheet

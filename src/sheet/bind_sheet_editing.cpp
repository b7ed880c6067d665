/*
 * Calls the binder of each part of sheet editing once, with the same application. Some of these
 * binders only group others: BindRowEditing, for one, calls three more. To find where a command is
 * registered, follow the calls down from here. Nothing is stored and no command is run; a new part
 * of sheet editing is connected by adding its include and its call to this list.
 */
#include "sheet/bind_sheet_editing.h"

#include "sheet/bind_cell_looks.h"
#include "sheet/bind_clipboard_imports.h"
#include "sheet/bind_row_editing.h"
#include "sheet/bind_row_tools.h"
#include "sheet/bind_sheet_blocks.h"
#include "sheet/bind_sheet_files.h"
#include "sheet/bind_sheet_find_views.h"
#include "sheet/bind_sheet_views.h"
#include "sheet/bind_unit_price_rows.h"
#include "sheet/cell_entry.h"
#include "sheet/frmbxf.h"
#include "sheet/item_adding_commands.h"
#include "sheet/outline_form.h"
#include "sheet/provisional_sums.h"
#include "sheet/row_context.h"
#include "sheet/row_drag.h"
#include "sheet/row_insert_delete.h"
#include "sheet/sheet_click.h"
#include "sheet/sheet_double_click.h"
#include "sheet/sheet_keys.h"
#include "sheet/tree_form.h"

namespace sheet {

void BindSheetEditing(core::QfroadApp& app) {
    BindRowCommands(app);
    BindCellEntry(app);
    BindSheetBlocks(app);
    BindRowEditing(app);
    BindRowTools(app);
    BindFormulaBoxClipboardAndImports(app);
    BindCellLooks(app);
    BindSheetKeys(app);
    BindSheetClick(app);
    BindSheetDoubleClick(app);
    BindRowDrag(app);
    BindRowContext(app);
    BindSheetFindAndViews(app);
    BindSheetViews(app);
    BindUnitPriceRows(app);
    BindSheetFiles(app);
    BindTreeForm(app);
    BindOutlineForm(app);
    BindInsuranceSettings(app);
    BindProvisionalSums(app);
    BindItemAddingCommands(app);
}

}  // namespace sheet

/*
 * Passes the application on to three binders, which do the connecting; nothing is kept here.
 */
#include "sheet/bind_row_editing.h"

#include "sheet/fill_down.h"
#include "sheet/norm_pick_list.h"
#include "sheet/row_commands.h"

namespace sheet {

void BindRowEditing(core::QfroadApp& app) {
    BindNormPickList(app);
    BindRowCommandMenus(app);
    BindFillDown(app);
}

}  // namespace sheet

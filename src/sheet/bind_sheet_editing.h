// sheet/bind_sheet_editing.h — the one call through which the program connects sheet editing:
// the sheet's grid events and the commands of the menus, toolbars, pop-up menus and task pane that
// sheet editing owns.
#pragma once

namespace core {
class QfroadApp;
}

namespace sheet {

void BindSheetEditing(core::QfroadApp& app);

}  // namespace sheet

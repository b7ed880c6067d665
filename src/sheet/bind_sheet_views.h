// sheet/bind_sheet_views.h — binds the main window's navigation: the task pane's own commands, the
// window commands of the menus and the status bar's switches.
#pragma once

namespace core {
class QfroadApp;
}

namespace sheet {

void BindSheetViews(core::QfroadApp& app);

}  // namespace sheet

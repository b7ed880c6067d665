/*
 * Delegates to three binders, which do the connecting; it holds no logic or state itself.
 */
#include "sheet/bind_sheet_views.h"

#include "sheet/status_bar_switches.h"
#include "sheet/task_pane_commands.h"
#include "sheet/window_commands.h"

namespace sheet {

void BindSheetViews(core::QfroadApp& app) {
    BindTaskPaneCommands(app);
    BindWindowCommands(app);
    BindStatusBarSwitches(app);
}

}  // namespace sheet

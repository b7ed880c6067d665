/*
 * Registers the file commands in the command table and sets the favourites tree's mouse-up on the
 * control itself, as that is an event and not a command. The lambdas hold the application by
 * reference.
 */
#include "sheet/bind_sheet_files.h"

#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/qfroad_app.h"
#include "sheet/convert_to_bill.h"
#include "sheet/favourite_folders.h"
#include "sheet/recent_file_menu.h"
#include "ui/tree_view.h"

namespace sheet {

void BindSheetFiles(core::QfroadApp& app) {
    core::CommandTable& commands = app.Commands();
    // One command serves the whole group of menu items; the index tells them apart.
    commands.Bind(core::Command::wjlbm_Click, [&app](int index) { wjlbm_Click(app, index); });
    commands.Bind(core::Command::xswjlj_Click, [&app] { xswjlj_Click(app); });
    commands.Bind(core::Command::menutjscj_Click, [&app] { menutjscj_Click(app); });
    commands.Bind(core::Command::menusxscj_Click, [&app] { menusxscj_Click(app); });
    commands.Bind(core::Command::menuscscj_Click, [&app] { menuscscj_Click(app); });
    commands.Bind(core::Command::ConvertToBill, [&app] { ConvertToBill(app); });
    // The handler gets only the button; the other three event arguments are dropped.
    app.Main().TreeView5.MouseUp = [&app](int button, int, double, double) { TreeView5_MouseUp(app, button); };
}

}  // namespace sheet

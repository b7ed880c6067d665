/*
 * Ties three window commands to the functions that open them. Each handler holds app by reference,
 * so app must outlive every use of the bindings.
 */
#include "project/bind_options.h"

#include "core/commands.h"
#include "core/qfroad_app.h"
#include "project/frmbglsx.h"
#include "project/frmcolor.h"
#include "project/frmxdglq.h"

namespace project {

void BindOptionWindows(core::QfroadApp& app) {
    core::CommandTable& commands = app.Commands();
    commands.Bind(core::Command::frmxdglq, [&app] { ShowWizard(app); });
    commands.Bind(core::Command::frmcolor, [&app] { ShowDisplayOptions(app); });
    commands.Bind(core::Command::frmbglsx, [&app] { ShowColumnDialog(app); });
}

}  // namespace project

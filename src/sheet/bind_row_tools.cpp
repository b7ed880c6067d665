/*
 * Fills the command table with one small lambda per row tool. Each lambda holds the application by
 * reference and calls the tool's free function when its command runs, so the application must
 * outlive these entries. Binding itself runs no tool and touches no row.
 */
#include "sheet/bind_row_tools.h"

#include "core/commands.h"
#include "core/qfroad_app.h"
#include "sheet/auto_fee_classes.h"
#include "sheet/clearing_tools.h"
#include "sheet/fee_class_popup.h"
#include "sheet/item_numbering.h"
#include "sheet/raw_data.h"
#include "sheet/row_checks.h"

namespace sheet {

void BindRowTools(core::QfroadApp& app) {
    using core::Command;
    core::CommandTable& commands = app.Commands();
    commands.Bind(Command::zdfxqf_Click, [&app] { zdfxqf_Click(app); });
    // The one command here with an argument: the index goes through to fl_Click unchanged, while
    // fl13_Click and fl14_Click are commands of their own.
    commands.Bind(Command::fl_Click, [&app](int index) { fl_Click(app, index); });
    commands.Bind(Command::fl13_Click, [&app] { fl13_Click(app); });
    commands.Bind(Command::fl14_Click, [&app] { fl14_Click(app); });
    commands.Bind(Command::cdhsrcwjc_Click, [&app] { cdhsrcwjc_Click(app); });
    commands.Bind(Command::cdxmslqfjc_Click, [&app] { cdxmslqfjc_Click(app); });
    commands.Bind(Command::fzyssj_Click, [&app] { fzyssj_Click(app); });
    commands.Bind(Command::gcslql_Click, [&app] { gcslql_Click(app); });
    commands.Bind(Command::menuqcjss_Click, [&app] { menuqcjss_Click(app); });
    commands.Bind(Command::qcxmfl_Click, [&app] { qcxmfl_Click(app); });
    commands.Bind(Command::qcxmtz_Click, [&app] { qcxmtz_Click(app); });
    commands.Bind(Command::jshldyx_Click, [&app] { jshldyx_Click(app); });
    commands.Bind(Command::asxbh_Click, [&app] { asxbh_Click(app); });
    // Bound besides asxbh_Click, so that a command can run it without the click handler.
    commands.Bind(Command::Subasxbh, [&app] { Subasxbh(app); });
    commands.Bind(Command::cdxjqjjh_Click, [&app] { cdxjqjjh_Click(app); });
}

}  // namespace sheet

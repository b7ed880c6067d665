#include "sheet/item_adding_commands.h"

#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/trap.h"
#include "ui/tree_view.h"

namespace sheet {

using namespace core;

namespace {

// In the tree form a node with children stands for several rows: the commands want a leaf.
bool TreeFormWantsLeaf(QfroadApp& app, std::string_view message) {
    const frmzhuct& w = app.Main();
    if (!w.TreeView4.Visible()) return false;
    const ui::TreeNode* node = w.TreeView4.SelectedItem();
    if (node == nullptr || node->Children() == 0) return false;
    app.Ui().Inform(message);
    return true;
}

// CurrentRow from the grid's current row; true when the row takes rows below it.
bool TakeRowThatTakesRows(QfroadApp& app) {
    ModPubVar& state = app.State();
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    const int row = sheet.Row();
    state.identity.CurrentRow = row;
    return !AddingRefusesRow(state.identity.ProjectKind, state.identity.SheetStyle, RowIdOf(sheet, row));
}

}  // namespace

bool AddingRefusesRow(std::int16_t kind, std::int16_t style, double id) {
    if (kind == BillOfQuantities) return style != FreeTableStyle && id >= 8 && id <= 16;
    if (kind == Budget || kind == Estimate || kind == FeasibilityEstimate || kind == ProjectProposal)
        return id >= 2 && id <= 31;
    return false;
}

std::string AddNormsCaption(const ui::Grid& sheet, int row) {
    std::string number = sheet.Text(row, Level3No);
    if (number.empty()) number = sheet.Text(row, Level2No);
    if (number.empty()) number = sheet.Text(row, Level1No);
    std::string caption = std::string(kAddNormsCaption) + "  ";
    if (!number.empty()) caption += number + " " + sheet.Text(row, RowName);
    return caption;
}

void cdtjx_Click(QfroadApp& app) {
    ui::trap(app.Ui(), kAddItemsFailed, [&] {
        if (TreeFormWantsLeaf(app, kAddItemsPickChild)) return;
        if (!TakeRowThatTakesRows(app)) return;
        const std::int16_t kind = app.State().identity.ProjectKind;
        if (kind == BillOfQuantities) app.Commands().Run(Command::frmgclqd);
        else if (kind == Budget || kind == Estimate || kind == FeasibilityEstimate || kind == ProjectProposal)
            app.Commands().Run(Command::frmxmjm);
    });
}

void cdtjxm_Click(QfroadApp& app) {
    ui::trap(app.Ui(), kAddNormsFailed, [&] {
        if (TreeFormWantsLeaf(app, kAddNormsPickChild)) return;
        HandOver& handOver = app.State().handOver;
        // Set before the row rule: a refused row leaves the picker in add mode too.
        handOver.NormPickerMode = 0;
        if (!TakeRowThatTakesRows(app)) return;
        // The picker sets 确定 visible and disabled and hides 选定 for the add mode.
        handOver.NormPickerCaption = AddNormsCaption(app.Main().VSFlexGrid1, app.State().identity.CurrentRow);
        app.Commands().Run(Command::frmgcxm);
    });
}

void menutjxmj_Click(QfroadApp& app, ui::Form& adder) {
    ui::trapSilently(app.Ui(), [&] {
        ui::MenuItem& item = app.Main().Menu("menutjxmj");
        if (item.Checked()) {
            item.SetChecked(false);
            adder.Hide();
        } else {
            item.SetChecked(true);
            app.Ui().Show(adder, true, nullptr);
        }
    });
}

void BindItemAddingCommands(QfroadApp& app) {
    CommandTable& commands = app.Commands();
    commands.Bind(Command::cdtjx_Click, [&app] { cdtjx_Click(app); });
    commands.Bind(Command::cdtjxm_Click, [&app] { cdtjxm_Click(app); });
    commands.Bind(Command::yjcdtjx_Click, [&app] { ui::trapSilently(app.Ui(), [&] { cdtjx_Click(app); }); });
    commands.Bind(Command::yjcdtjxm_Click, [&app] { ui::trapSilently(app.Ui(), [&] { cdtjxm_Click(app); }); });
    // The adder belongs to its own part; the menu reaches it through the command table.
    commands.Bind(Command::menutjxmj_Click, [&app] {
        ui::trapSilently(app.Ui(), [&] {
            if (CommandTable::Available(Command::frmxmtj)) app.Commands().Run(Command::frmxmtj);
        });
    });
}

}  // namespace sheet

#include "sheet/sheet_mouse_up.h"

#include "base/number.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/selection.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/trap.h"
#include "ui/types.h"
#include "ui/ui_services.h"

namespace sheet {

using namespace core;

namespace {

constexpr ui::Twips kRateColumnWidth = 800;

// Enabled only when the command behind the item has its handler: an item whose part of the
// program is not there yet stays disabled, as every such item does.
void EnableItem(QfroadApp& app, std::string_view name, Command command, bool on) {
    app.Main().Menu(name).SetEnabled(on && app.Commands().Bound(command));
}

}  // namespace

void PreparePopupMenu(QfroadApp& app) {
    const ModPubVar& state = app.State();
    frmzhuct& w = app.Main();
    const ui::Grid& sheet = w.VSFlexGrid1;
    const int row = sheet.Row();
    const bool normRow = IsNormRow(sheet, row);
    const bool normBelow = normRow && row + 1 < sheet.Rows() && IsNormRow(sheet, row + 1);
    const bool normAbove = normRow && row - 1 >= 0 && IsNormRow(sheet, row - 1);
    EnableItem(app, "cddexy", Command::cddexy_Click, normBelow);
    EnableItem(app, "cddesy", Command::cddesy_Click, normAbove);
    const bool billItem = state.identity.ProjectKind == BillOfQuantities &&
                          state.identity.SheetStyle != FreeTableStyle && !normRow && RowIdOf(sheet, row) > 16;
    w.Menu("yjzxzdje").SetVisible(billItem);
}

void VSFlexGrid1_MouseUp(QfroadApp& app, int button) {
    ModPubVar& state = app.State();
    frmzhuct& w = app.Main();
    ui::Grid& sheet = w.VSFlexGrid1;
    ui::trapSilently(app.Ui(), [&] {
        state.identity.CurrentRow = sheet.Row();
        if (IsNormRow(sheet, sheet.Row()) && sheet.Col() == FeeClassText) {
            if (button == ui::LeftButton) app.Ui().PopupMenu(w.Menu("zjcd"));
            if (state.display.FeeRateDisplay == 0) {
                ui::GridBatch batch(sheet);
                for (int col : {OtherDirectRate, SiteRate, IndirectRate}) sheet.SetColWidth(col, kRateColumnWidth);
                for (int col : {ConstructionCost, UnitPrice, EstimateAmount}) sheet.SetColWidth(col, 0);
            }
        }
        if (button == ui::RightButton) {
            // Below the last row the grid has no cell under the pointer, and no menu shows.
            if (sheet.MouseRow() < 0 || sheet.MouseCol() < 0) return;
            sheet.Select(sheet.MouseRow(), sheet.MouseCol());
            state.identity.CurrentRow = sheet.Row();
            PreparePopupMenu(app);
            GetSelection1(app);
            app.Ui().PopupMenu(w.Menu("yyjcd"));
            return;
        }
        if (sheet.Col() != FeeClassText) GetSelection1(app);
    });
}

void BindSheetMouseUp(QfroadApp& app) {
    app.Main().VSFlexGrid1.MouseUp.Connect(
        [&app](int button, int, double, double) { VSFlexGrid1_MouseUp(app, button); });
    CommandTable& commands = app.Commands();
    // The pop-up's clipboard items are the clipboard commands of the Edit menu; their failures
    // end silently here.
    auto runSilently = [&app](Command command) {
        return [&app, command] { ui::trapSilently(app.Ui(), [&app, command] { app.Commands().Run(command); }); };
    };
    commands.Bind(Command::yjjqie_Click, runSilently(Command::jianq_Click));
    commands.Bind(Command::yjfuzh_Click, runSilently(Command::fuzhi_Click));
    commands.Bind(Command::yjntie_Click, runSilently(Command::niant_Click));
}

}  // namespace sheet

/*
 * Switches the project sheet between its plain and outline forms through one menu command, whose
 * check mark decides the direction. Switching on flags heading rows and rows without a number as
 * nodes of level 0 to 3, and the grid's outline bar folds the rows between them. Switching off
 * removes the bar and unfolds what was collapsed. Both directions run inside one grid batch and
 * reapply the same looks, and an error goes to the trap with its message.
 */
#include "sheet/outline_form.h"

#include "base/number.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace sheet {

using namespace core;

namespace {

constexpr std::string_view kOutlineFailed = "在将表格显示为树状目录形时出错，请再试试。";

bool Filled(const ui::Grid& sheet, int row, int col) { return !sheet.Text(row, col).empty(); }

// The looks both forms share, applied on every switch so that the two never differ but for the
// outline tree and the width of column 0: the sheet's own values of these settings.
void ApplySheetLooks(ui::Grid& sheet) {
    sheet.SetMergeCells(ui::MergeMode::Never);
    sheet.SetGridLines(ui::GridLineStyle::Flat);
    sheet.SetFocusRect(ui::FocusRectStyle::Light);
    sheet.SetHighLight(ui::HighLightMode::Always);
    sheet.SetScrollBars(ui::ScrollBarsKind::Both);
    sheet.SetExtendLastCol(false);
    sheet.SetAllowBigSelection(true);
}

}  // namespace

void menuxsjdxs_Click(QfroadApp& app) {
    frmzhuct& w = app.Main();
    ui::Grid& sheet = w.VSFlexGrid1;
    ui::MenuItem& mark = w.Menu("menuxsjdxs");
    const ProjectIdentity& identity = app.State().identity;
    ui::trap(app.Ui(), kOutlineFailed, [&] {
        ui::GridBatch batch(sheet);
        if (!mark.Checked()) {
            const bool freeTable = identity.ProjectKind == BillOfQuantities && identity.SheetStyle == FreeTableStyle;
            // In a free-table bill the last row is kept out of the flagging: with 20 rows the loop
            // ends at row 18 instead of 19.
            const int lastFlagged = freeTable ? sheet.Rows() - 2 : sheet.Rows() - 1;
            sheet.SetColWidth(Level1No, kOutlineLevel1Width);
            ApplySheetLooks(sheet);
            sheet.SetOutlineBar(ui::OutlineBarStyle::Complete);
            // Each test that holds flags the row and sets its level, so the deepest number wins.
            for (int row = 1; row <= lastFlagged; ++row) {
                const bool numbered = Filled(sheet, row, Level1No) || Filled(sheet, row, Level2No) ||
                                      Filled(sheet, row, Level3No);
                // A norm row such as 1002005 without a level number stays unflagged, so it folds
                // under the node above it.
                if (base::LenientNumber(sheet.Text(row, NormNo)) == 0 && !numbered) {
                    sheet.SetIsSubtotal(row, true);
                    sheet.SetRowOutlineLevel(row, 0);
                }
                const int levels[] = {Level1No, Level2No, Level3No};
                for (int level = 1; level <= 3; ++level) {
                    if (!Filled(sheet, row, levels[level - 1])) continue;
                    sheet.SetIsSubtotal(row, true);
                    sheet.SetRowOutlineLevel(row, level);
                }
            }
            // Set last, so that an exception in the loop leaves the mark off and the next click
            // builds the outline again.
            mark.SetChecked(true);
        } else {
            mark.SetChecked(false);
            ApplySheetLooks(sheet);
            sheet.SetOutlineBar(ui::OutlineBarStyle::None);
            sheet.SetColWidth(Level1No, kPlainLevel1Width);
            // With only row 0 there is no data row to unflag.
            if (sheet.Rows() > 1) sheet.SetIsSubtotal(sheet.Rows() - 1, false);
            // Rows left collapsed would stay hidden with no outline bar to open them.
            for (int row = 1; row < sheet.Rows(); ++row) {
                if (sheet.IsCollapsed(row)) sheet.SetIsCollapsed(row, false);
            }
        }
    });
}

void BindOutlineForm(QfroadApp& app) {
    app.Commands().Bind(Command::menuxsjdxs_Click, [&app] { menuxsjdxs_Click(app); });
}

}  // namespace sheet

#include "sheet/freeze_and_fonts.h"

#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/qfroad_app.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/trap.h"

namespace sheet {

void menubgldj_Click(core::QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        core::frmzhuct& w = app.Main();
        ui::Grid& sheet = w.VSFlexGrid1;
        ui::MenuItem& item = w.Menu("menubgldj");
        if (item.Checked()) {
            item.SetChecked(false);
            sheet.SetFrozenCols(0);
            sheet.SetFrozenRows(0);
            return;
        }
        item.SetChecked(true);
        // The sheet has exactly one fixed row, the head row, so the current row is the count of
        // scrollable rows to keep; the columns count from the first scrollable one.
        // Worked out before it is set: the uncorrected count can pass the grid's last column.
        int cols = sheet.Col() + 1;
        if (sheet.FixedCols() > 0) cols -= sheet.FixedCols();
        sheet.SetFrozenCols(cols);
        sheet.SetFrozenRows(sheet.Row());
    });
}

void menudygzt_Click(core::QfroadApp& app, int index) {
    ui::trapSilently(app.Ui(), [&] {
        ui::Grid& sheet = app.Main().VSFlexGrid1;
        const int row = sheet.Row(), col = sheet.Col();
        const ui::CellRange cell(row, col);
        switch (index) {
            case 0:
                sheet.SetCellFontBold(cell, !sheet.CellFontBold(row, col));
                return;
            case 1:
                sheet.SetCellFontItalic(cell, !sheet.CellFontItalic(row, col));
                return;
            case 2:
                // Colour 0 is no colour of the cell's own: the sheet's background shows.
                if (sheet.CellHasOwn(ui::CellProperty::BackColor, row, col) &&
                    sheet.CellOwnBackColor(row, col) == kCellHighlight)
                    sheet.ClearCellOwn(cell, ui::CellProperty::BackColor);
                else
                    sheet.SetCellBackColor(cell, kCellHighlight);
                return;
            default:
                return;
        }
    });
}

void BindFreezeAndFonts(core::QfroadApp& app) {
    core::CommandTable& commands = app.Commands();
    commands.Bind(core::Command::menubgldj_Click, [&app] { menubgldj_Click(app); });
    commands.Bind(core::Command::menudygzt_Click, [&app](int index) { menudygzt_Click(app, index); });
}

}  // namespace sheet

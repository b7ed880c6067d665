/*
 * Stores an empty data text in the current cell and draws the note picture in its corner.
 */
#include "sheet/cell_notes.h"

#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace sheet {

void cdcrpzh_Click(core::QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        core::frmzhuct& main = app.Main();
        ui::Grid& sheet = main.VSFlexGrid1;
        const int row = sheet.Row();
        const int col = sheet.Col();
        // Leaving before the first write keeps the text of an existing note from being replaced by
        // the empty one.
        if (sheet.CellHasData(row, col)) return;
        const ui::CellRange cell(row, col);
        sheet.SetCellDataText(cell, {});
        sheet.SetCellPicture(cell, main.imgNote.GetPicture());
        sheet.SetCellPictureAlignment(cell, ui::PictureAlign::RightTop);
        app.State().identity.ProjectModified = 1;
    });
}

}  // namespace sheet

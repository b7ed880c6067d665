// preview/bill_annex_renderers.cpp — the companions of the bill of quantities: 附04, the raw-data
// check table, landscape, 30 project-sheet rows a sheet under the grid's head row, its last two
// grid rows (the project parameters) as lines across the whole table.
#include <algorithm>
#include <string>

#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "preview/annex_renderers.h"
#include "preview/frmdyyl.h"
#include "preview/sheet_layout.h"
#include "preview/sheet_renderers.h"
#include "ui/grid.h"

namespace preview {

// 附04: the sheet is not raised: sheet 0 draws the head over an empty body and keeps 0 in the box.
void ylbg24(frmdyyl& preview) {
    SheetFrame frame;
    frame.orientation = ui::PageOrientation::Landscape;
    frame.cols = 10;
    frame.rows = 31;
    frame.headRows = 1;
    frame.failureMessage = "预览数据核对表时发生错误,请稍后试试";
    frame.cells = [&](ui::PageTable& table) {
        const ui::Grid& grid = preview.Report().ReportGrid();
        const double scale = preview.PaperScale;
        if (preview.Report().PageSetup().a4) table.SetFontSize(1, 1, 1, 10, 8);
        const ui::Twips widths[] = {697, 640, 640, 3200, 900, 900, 1900, 1400, 3700, 1022};
        for (int c = 1; c <= 10; ++c) table.SetColWidth(c, c, Scaled(widths[c - 1], scale));
        for (int c = 1; c <= 10; ++c) table.SetText(1, c, grid.TextMatrix(0, c - 1));
        table.SetColAlign(1, 10, kCentred);
        table.SetRowHeight(1, 1, Scaled(320, scale));
        table.SetRowHeight(2, 31, Scaled(300, scale));
        const char* align = "CCCLCCLLLC";
        for (int c = 1; c <= 10; ++c)
            table.SetAlign(2, c, 31, c, align[c - 1] == 'L' ? kLeft : kCentred);
        const int s = preview.App().State().report.CurrentSheet;
        const int last = std::min(30 * s, grid.Rows() - 1);
        const int first = s <= 1 ? 1 : 30 * (s - 1) + 1;
        for (int i = first; i <= last; ++i) {
            const int row = i - 30 * (s - 1) + 1;
            for (int c = 0; c < grid.Cols() && c < 10; ++c) table.SetText(row, c + 1, grid.TextMatrix(i, c));
            // The project parameters, by their place at the grid's end alone.
            if (i >= grid.Rows() - 2) {
                table.SetSpan(row, 1, 1, 10);
                table.SetText(row, 1, grid.TextMatrix(i, 3));
                table.SetAlign(row, 1, row, 1, kLeft);
            }
        }
    };
    DrawSheetFrame(preview, frame);
}

}  // namespace preview

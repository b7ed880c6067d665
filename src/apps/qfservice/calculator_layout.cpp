/*
 * Lays out a three-column schedule grid and writes the given points into it as text that can be
 * edited in place.
 */
#include "apps/qfservice/calculator_layout.h"

#include <string>

namespace qfservice {

// rows counts the heading row too, so 19 points need at least 20 rows. Rows after the last point
// get no text here.
void ShapeScheduleGrid(ui::Grid& grid, int rows, std::span<const design::SchedulePoint> schedule) {
    ui::GridBatch batch(grid);
    grid.SetRows(rows);
    grid.SetCols(3);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetEditable(ui::GridEditable::KeyboardMouse);
    grid.SetTextMatrix(0, 0, "序号");
    grid.SetTextMatrix(0, 1, "计费额(万元)");
    grid.SetTextMatrix(0, 2, "收费基价或费率");
    const ui::Twips widths[] = {500, 1400, 1500};
    for (int col = 0; col < 3; ++col) {
        grid.SetColWidth(col, widths[col]);
        grid.SetColAlignment(col, ui::AlignCenterCenter);
        grid.SetFixedAlignment(col, ui::AlignCenterCenter);
    }
    int row = 1;
    for (const design::SchedulePoint& point : schedule) {
        grid.SetTextMatrix(row, 0, std::to_string(row));
        grid.SetTextMatrix(row, 1, point.basis);
        grid.SetTextMatrix(row, 2, point.fee);
        ++row;
    }
}

}  // namespace qfservice

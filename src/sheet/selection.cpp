#include "sheet/selection.h"

#include <exception>

#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/qfroad_app.h"
#include "ui/grid.h"

namespace sheet {

void GetSelection1(core::QfroadApp& app, std::int32_t& row1, std::int32_t& col1, std::int32_t& row2,
                   std::int32_t& col2) {
    core::frmzhuct& w = app.Main();
    const ui::Grid& grid = w.VSFlexGrid1;
    try {
        // As the grid reports it: with whole-row selection (drag several rows) the columns span
        // the row.
        const ui::CellRange selection = grid.Selection();
        row1 = selection.row1;
        row2 = selection.row2;
        col1 = selection.col1;
        col2 = selection.col2;
        double sum = 0;
        for (int r = row1; r <= row2; ++r)
            for (int c = col1; c <= col2; ++c) sum += base::LenientNumber(grid.Text(r, c));
        w.StatusBar1.Panel(5).SetText("求和＝" + base::text::Trim(base::ShortNumber(sum)));
        w.SheetSelection = {base::ToInt16(row1), base::ToInt16(row2), base::ToInt16(col1), base::ToInt16(col2)};
    } catch (const std::exception&) {
        // A selection that cannot be read leaves the recorded one as it was.
    }
}

void GetSelection1(core::QfroadApp& app) {
    std::int32_t row1 = 1, col1 = 1, row2 = 1, col2 = 1;
    GetSelection1(app, row1, col1, row2, col2);
}

}  // namespace sheet

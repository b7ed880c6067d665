#include "sheet/selection.h"

#include <algorithm>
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
        row1 = std::min(grid.Row(), grid.RowSel());
        row2 = std::max(grid.Row(), grid.RowSel());
        col1 = std::min(grid.Col(), grid.ColSel());
        col2 = std::max(grid.Col(), grid.ColSel());
        double sum = 0;
        for (int r = row1; r <= row2; ++r)
            for (int c = col1; c <= col2; ++c) sum += base::LenientNumber(grid.Text(r, c));
        w.StatusBar1.Panel(5).SetText("求和＝" + base::text::Trim(base::PlainNumber(sum)));
        w.SheetSelection = {static_cast<std::int16_t>(row1), static_cast<std::int16_t>(row2),
                            static_cast<std::int16_t>(col1), static_cast<std::int16_t>(col2)};
    } catch (const std::exception&) {
        // A selection that cannot be read leaves the recorded one as it was.
    }
}

void GetSelection1(core::QfroadApp& app) {
    std::int32_t row1 = 1, col1 = 1, row2 = 1, col2 = 1;
    GetSelection1(app, row1, col1, row2, col2);
}

}  // namespace sheet

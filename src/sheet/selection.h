// sheet/selection.h — the sheet's selection as the commands read it: GetSelection1 records the
// grid's selection in frmzhuct::SheetSelection and shows the sum of the selected cells in the
// status bar. The copy, clearing and block commands call it before they work on the selection.
#pragma once

#include <cstdint>

namespace core {
class QfroadApp;
}

namespace sheet {

// Fills the four values with the grid's selection (first row and column not above the last ones),
// stores them in SheetSelection and shows "求和＝" and the sum of every selected cell read as a
// number in panel 5. Reports no failure.
void GetSelection1(core::QfroadApp& app, std::int32_t& row1, std::int32_t& col1, std::int32_t& row2,
                   std::int32_t& col2);
void GetSelection1(core::QfroadApp& app);

}  // namespace sheet

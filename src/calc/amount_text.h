// calc/amount_text.h — how the later passes of the calculation write an amount into the sheet: its
// general number form, and a failure instead of a text when the arithmetic overflowed, so an
// overflowing amount ends the calculation instead of standing in the sheet as "Inf".
#pragma once

namespace ui {
class Grid;
}

namespace calc {

// The ZeroPointNumber of v into the cell, and the number the cell then reads as (LenientNumber of
// its text), so that a pass keeping the amounts need not read the cell back; a Failure when v is
// not finite.
double WriteAmount(ui::Grid& sheet, int row, int col, double v);
// v itself, or the Failure WriteAmount gives when v is not finite: for an amount computed for the
// cell but written in another form.
double CheckedAmount(int row, int col, double v);

}  // namespace calc

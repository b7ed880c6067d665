// calc/amount_display.h — the finishing steps of the calculation that turn the raw amounts of the
// sheet into what the estimator sees and the reports read: unit prices derived from the amounts,
// zero amounts shown as empty cells, fixed decimals by the display options ("###0.00" for 2), the
// free table's column widths and its one empty row at the end, and the item total of a bill of
// quantities, counted at the displayed (rounded) unit prices.
#pragma once

#include <string>

namespace core {
class QfroadApp;
}

namespace calc {

class SheetRowFacts;

// The display mask of a number of decimals: "###0" for 0 up to "###0.0000000" for 7.
std::string AmountMask(int decimals);

// Free tables only (SheetStyle 88): unit prices from the amounts, zero cells emptied, the rate
// columns hidden, and the table cut or grown to end in exactly one empty row. Only trailing rows
// that hold nothing at all are removed: a row with a quantity, an amount, a remark or a note but no
// name stays.
void FinishFreeTable(core::QfroadApp& app);

// Every kind: unit prices from ConstructionCost (from the reserved row with RowId 2 down, in the
// estimate kinds, from EstimateAmount), zero cells emptied, columns 15 to 17 formatted by
// InstallDecimals, PriceDecimals and TotalDecimals; in a bill of quantities TotalBillItems := the
// items at quantity x displayed unit price.
void FinishAmountDisplay(core::QfroadApp& app);
// The same with the rows' RowIds, norm numbers, adjustment states and level cells from the run's
// table (calc/row_facts.h).
void FinishAmountDisplay(core::QfroadApp& app, const SheetRowFacts& facts);

}  // namespace calc

// calc/row_fee_chain.h — Gcjafjs, the fee chain of one norm row: the labour, material and machine
// costs at budget prices, the norm base cost and the fee lines of the standard chain of each
// project kind or of the user-defined chain.
//
// Hand-over through the shared state (ModPubVar::rowCost): the caller sets RowFeeCursor to the
// sheet row (1 .. last row) and LabourFactor, MaterialFactor, MachineFactor (1 for none; a 0 is
// taken as 1 and stored back), calls Gcjafjs and reads LabourCost .. InstallationCost, RowRates and
// RowBaseAmounts. Every result but RowRates is set to 0 first (of RowBaseAmounts the elements 1..5);
// nothing is rounded but a recomputed norm base price (to 0.01). BudgetPrice holds the same values
// afterwards, also after a failure: the row's own prices (PriceRecord) apply only while the row is
// costed. The call overwrites the shared split buffers. Failures are reported with a message box
// and the routine returns normally, the results as far as computed.
#pragma once

namespace core {
class QfroadApp;
}

namespace calc {

void Gcjafjs(core::QfroadApp& app);

}  // namespace calc

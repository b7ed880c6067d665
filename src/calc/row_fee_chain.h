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

// The split buffers as a sweep of Gcjafjs calls leaves them, made once instead of row by row: the
// costing reads each norm record through views of its cell, and the split that the last record
// reached would have left in the buffers (SplitText[1] and SplitFields by SplitFields200) is made
// when something else is about to split, when the sweep asks for it, or at the latest when this
// goes. Meanwhile the sweep must not read the split buffers, and no record cell may be written.
class DeferredRecordSplit {
public:
    explicit DeferredRecordSplit(core::QfroadApp& app) : app_(app) {}
    // No deferring: each record is split into the buffers when it is costed, as by Gcjafjs alone.
    struct Immediate {};
    DeferredRecordSplit(core::QfroadApp& app, Immediate) : app_(app), defers_(false) {}
    ~DeferredRecordSplit();
    DeferredRecordSplit(const DeferredRecordSplit&) = delete;
    DeferredRecordSplit& operator=(const DeferredRecordSplit&) = delete;

    bool Defers() const { return defers_; }
    // The record of the sheet row now stands split in the buffers, superseding any before.
    void Defer(int row) { row_ = row; }
    // The owed split made now; other code that splits calls this first.
    void Flush();

private:
    static constexpr int kNone = -1;
    core::QfroadApp& app_;
    bool defers_ = true;
    int row_ = kNone;
};

// Gcjafjs of RowFeeCursor within such a sweep.
void Gcjafjs(core::QfroadApp& app, DeferredRecordSplit& split);

}  // namespace calc

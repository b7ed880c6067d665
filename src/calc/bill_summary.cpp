/*
 * Fills the summary rows at the foot of a bill of quantities from the amounts already standing in
 * the sheet. The RowId of the last row picks one of two layouts. The current one takes three
 * passes in a fixed order: the first sums the chapter rows into row 8, the second prices the fee
 * rows and copies rows 8 to 20 into run.billTotals, and the third computes rows 10, 11, 15 and 16
 * from those slots. The totals work with amounts as the cells hold them after writing.
 */
#include "calc/bill_summary.h"

#include <cmath>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "calc/fee_formulas.h"
#include "calc/amount_text.h"
#include "calc/row_costing.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "ui/grid.h"

namespace calc {

namespace {

using base::text::Trim;

constexpr double kCurrentLayoutLastId = 16;
constexpr double kLayout1999LastId = 12;
// These RowIds serve directly as indexes into run.billTotals, so the amount of row 8 is slot 8 and
// the vector needs 21 slots.
constexpr int kFirstTotalId = 8;
constexpr int kLastTotalId = 20;
constexpr const char* kProvisionalOutsideBill = "不包括在清单中";
constexpr const char* kItemListTotal = "合计";

double Number(const ui::Grid& sheet, int row, int col) { return base::LenientNumber(sheet.Text(row, col)); }
double Amount(const ui::Grid& sheet, int row) { return Number(sheet, row, core::ConstructionCost); }
// Writes the amount and gives it back as the sheet now holds it (15 significant digits).
double SetAmount(ui::Grid& sheet, int row, double v) {
    WriteAmount(sheet, row, core::ConstructionCost, v);
    return Amount(sheet, row);
}

// The slot of run.billTotals a row's RowId names, or -1 outside 8..20.
int TotalSlot(const ui::Grid& sheet, int row) {
    const double id = Number(sheet, row, core::RowId);
    // A fractional RowId such as 8.5 is turned away here instead of being cut down to slot 8. An
    // empty cell reads as 0 and also gives -1.
    if (id < kFirstTotalId || id > kLastTotalId || id != std::floor(id)) return -1;
    return static_cast<int>(id);
}

// Fields 1 and 2 of a record cut at "," or "，".
void SplitRecord(core::QfroadApp& app, const std::string& record, double& f1, double& f2) {
    // The split buffers belong to the application state and are overwritten by the next split, so
    // both fields are turned into numbers at once.
    core::SplitBuffers& split = app.State().split;
    split.SplitText[1] = record;
    core::Split(core::Splitter::NormLine, split, app.Ui());
    f1 = base::LenientNumber(split.SplitFields[1]);
    f2 = base::LenientNumber(split.SplitFields[2]);
}

// Stops at row 8, so the total takes in just the rows above it. Without such a row BillListTotal
// keeps the 0 that BillSummaryRows gave it.
void BillTotalStep(core::QfroadApp& app) {
    core::ModPubVar& state = app.State();
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    state.totals.TotalPartOne = 0;
    double sum = 0;
    for (int r = 1; r < sheet.Rows(); ++r) {
        if (Number(sheet, r, core::RowId) == kFirstTotalId) {
            state.totals.BillListTotal = SetAmount(sheet, r, sum);
            return;
        }
        // The two sums are tested separately, so one row may count in both: this one goes by the
        // norm number or the state "DJ", the other by a filled Level1No.
        if (Number(sheet, r, core::NormNo) > 0 || Trim(sheet.Text(r, core::AdjustState)) == "DJ")
            state.totals.TotalPartOne += Amount(sheet, r);
        if (!Trim(sheet.Text(r, core::Level1No)).empty()) sum += Amount(sheet, r);
    }
}

void BillFeeRowStep(core::QfroadApp& app, Evaluator& evaluator, CalculationRun& run) {
    core::SplitBuffers& split = app.State().split;
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    for (int r = 1; r < sheet.Rows(); ++r) {
        const double adjust = Number(sheet, r, core::AdjustState);
        if (adjust == 8) {
            double method = 0, unused = 0;
            SplitRecord(app, sheet.Text(r, core::NormDataRecord), method, unused);
            if (method == 6)
                FeeFormulaEvaluation(app, evaluator, r, core::ConstructionCost, run.rejectedFormulas);
        } else if (adjust == 9) {
            // An item list ends with "合计", an empty field and the list's total. A list cut off so
            // that its total would lie beyond the field table has no total to read.
            split.SplitText[1] = sheet.Text(r, core::NormDataRecord);
            core::Split(core::Splitter::Fields200, split, app.Ui());
            // The total stands two fields after its label, so with "合计" in field 7 it is read from
            // field 9. The first label found decides; without one the amount stays as it was.
            for (int k = 1; k + 2 <= core::SplitBuffers::kSplitFieldsLast; ++k) {
                if (split.SplitFields[k] != kItemListTotal) continue;
                SetAmount(sheet, r, base::LenientNumber(split.SplitFields[k + 2]));
                break;
            }
        }
        // Copied after the pricing above, so the slot gets the new amount. Rows that were not
        // priced here are copied as they stand.
        const int slot = TotalSlot(sheet, r);
        if (slot >= 0) run.billTotals.at(slot) = Amount(sheet, r);
    }
}

// Goes down the sheet once, and a row may use slots written further up: row 15 needs 10 and 11,
// row 16 needs 11 and 15. The rows must therefore stand in this order, or a formula would work
// with the older amounts copied by BillFeeRowStep.
void BillSummaryStep(core::QfroadApp& app, CalculationRun& run) {
    core::ModPubVar& state = app.State();
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    auto& t = run.billTotals;
    // Any other text, an empty one included, means that the provisional sums are already part of
    // the bill.
    const bool outsideBill = Trim(state.properties.ProvisionalSumInBill) == kProvisionalOutsideBill;
    for (int r = 1; r < sheet.Rows(); ++r) {
        switch (TotalSlot(sheet, r)) {
            case 10:
                t.at(10) = SetAmount(sheet, r, outsideBill ? t.at(8) + t.at(9) : t.at(8) - t.at(9));
                break;
            case 11:
                // Rows 12 to 14 stand below this one; their slots are ready because BillFeeRowStep
                // has already been through the whole sheet.
                t.at(11) = SetAmount(sheet, r, t.at(13) + t.at(12) + t.at(14));
                break;
            case 15: {
                if (!sheet.Text(r, core::AdjustState).empty()) {
                    double option = 0, value = 0;
                    SplitRecord(app, sheet.Text(r, core::AdjustState), option, value);
                    // Option 1 takes the value as the amount, the others as a percentage of a
                    // base: "3,5" with T8 at 2,000,000 gives 100,000. An option outside 1 to 6
                    // leaves the cell unchanged.
                    if (option == 1) SetAmount(sheet, r, value);
                    else if (option == 2) SetAmount(sheet, r, value * t.at(10) / 100);
                    else if (option == 3) SetAmount(sheet, r, value * t.at(8) / 100);
                    else if (option == 4) SetAmount(sheet, r, (t.at(11) + t.at(8)) * value / 100);
                    else if (option == 5) SetAmount(sheet, r, (t.at(9) + t.at(8) + t.at(11)) * value / 100);
                    else if (option == 6) SetAmount(sheet, r, (t.at(8) - t.at(9) + t.at(11)) * value / 100);
                }
                t.at(15) = Amount(sheet, r);
                break;
            }
            case 16:
                state.totals.BidPrice = SetAmount(
                    sheet, r, outsideBill ? t.at(8) + (t.at(15) + t.at(11) + t.at(9)) : t.at(15) + t.at(11) + t.at(8));
                break;
            default:
                break;
        }
    }
}

// The sum and the share are carried down the sheet, so rows 10, 11 and 12 must follow the chapters
// in that order. Chapters of 1,000 and a Quantity of 5 give 50 in row 11 and 1,050 in row 12.
void Bill1999Step(core::QfroadApp& app) {
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    double sum = 0, share = 0;
    for (int r = 1; r < sheet.Rows(); ++r) {
        if (!Trim(sheet.Text(r, core::Level1No)).empty()) sum += Amount(sheet, r);
        const double id = Number(sheet, r, core::RowId);
        if (id == 10) SetAmount(sheet, r, sum);
        if (id == 11) {
            share = Number(sheet, r, core::Quantity) * sum / 100;
            SetAmount(sheet, r, share);
        }
        if (id == 12) SetAmount(sheet, r, share + sum);
    }
}

}  // namespace

void BillSummaryRows(core::QfroadApp& app, Evaluator& evaluator, CalculationRun& run) {
    core::ModPubVar& state = app.State();
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    state.totals.BillListTotal = 0;
    state.totals.BidPrice = 0;
    // A free table ends with a user row and has no summary rows.
    if (state.identity.ProjectKind != core::BillOfQuantities || state.identity.SheetStyle == core::FreeTableStyle ||
        sheet.Rows() < 2)
        return;
    // The vector only grows, and new slots start at 0. The summary formulas read slots even for
    // rows the sheet lacks, and at() would throw on a shorter vector.
    if (run.billTotals.size() <= static_cast<std::size_t>(kLastTotalId)) run.billTotals.resize(kLastTotalId + 1, 0.0);
    const double lastId = Number(sheet, sheet.Rows() - 1, core::RowId);
    // With any other last RowId no row is written and both totals stay 0.
    if (lastId == kCurrentLayoutLastId) {
        BillTotalStep(app);
        BillFeeRowStep(app, evaluator, run);
        BillSummaryStep(app, run);
    } else if (lastId == kLayout1999LastId) {
        Bill1999Step(app);
    }
}

}  // namespace calc

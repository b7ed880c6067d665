/*
 * Fills the closing fee rows of the project sheet in two top-down sweeps, finding anchor rows by
 * RowId and their neighbours by distance. The reserve sweep has to come first: it picks up the
 * parts total, keeps it in the shared totals and prices the two reserve rows from their records.
 * The final sweep then adds those amounts into the reserved-fee row, the document total and the
 * rows derived from it. Both write straight into the amount column, so each later sum reads what
 * an earlier step left there.
 */
#include "calc/reserve_fees.h"

#include <cmath>

#include "base/number.h"
#include "calc/fee_formulas.h"
#include "calc/fee_row_cells.h"
#include "calc/row_costing.h"
#include "calc/row_facts.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace calc {

namespace {

using feerows::Amount;
using feerows::WriteAmount;

constexpr double kRateMethod = 1;
constexpr double kFormulaMethod = 6;
// The base options of 预备费: all three parts less the three rows that are no base of it, or part 1
// alone (the estimate stage 施工图预算加包干3%).
constexpr double kPartsBase = 1;
constexpr double kPartOneBase = 3;

struct ReserveRows {
    double partsTotal;  // 第一、二、三部分 费用合计
    double priceRise;   // 工程造价增涨预留费
    double reserve;     // 预备费
    int excludedFrom;   // 大型专用机械设备购置费 .. 建设期贷款利息, places above 预备费
};

ReserveRows ReserveRowsOf(bool proposal) { return proposal ? ReserveRows{21, 23, 24, 7} : ReserveRows{26, 28, 29, 6}; }

// The fields 1 to 3 of the row's record.
struct RecordFields {
    double f1, f2, f3;
};

// Cutting goes through the split buffers in the shared state and overwrites what they held. The
// three fields are returned as numbers, so a later split cannot change them.
RecordFields CutRecord(core::QfroadApp& app, const ui::Grid& sheet, int row) {
    core::ModPubVar& state = app.State();
    state.split.SplitText[1] = sheet.Text(row, core::NormDataRecord);
    core::Split(core::Splitter::NormLine, state.split, app.Ui());
    const auto& f = state.split.SplitFields;
    return {base::LenientNumber(f[1]), base::LenientNumber(f[2]), base::LenientNumber(f[3])};
}

// A route length of 0 empties the cell instead of dividing, which also clears a figure from an
// earlier run.
void WritePerKilometre(ui::Grid& sheet, int row, double total, double routeLength) {
    if (routeLength != 0) WriteAmount(sheet, row, total / routeLength);
    else sheet.SetText(row, core::EstimateAmount, "");
}

}  // namespace

void ReserveFeePass(core::QfroadApp& app, Evaluator& evaluator, CalculationRun& run) {
    ReserveFeePass(app, evaluator, run, SheetRowFacts(app.Main().VSFlexGrid1));
}

void ReserveFeePass(core::QfroadApp& app, Evaluator& evaluator, CalculationRun& run, const SheetRowFacts& facts) {
    core::ModPubVar& state = app.State();
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    const ReserveRows ids = ReserveRowsOf(feerows::IsProposal(state.identity.ProjectKind));
    // A reference into the shared totals, so the assignment in the loop updates
    // SelectedAmountTotal itself before a reserve formula is evaluated.
    double& partsTotal = state.totals.SelectedAmountTotal;

    for (int r = 1; r < sheet.Rows(); ++r) {
        const double rowId = facts[r].rowId;
        // 费用合计 stands above both reserve rows, so its amount is in place when they are reached.
        if (rowId == ids.partsTotal) partsTotal = Amount(sheet, r);
        // Tested only after the parts total is taken, so that row counts whatever its adjustment
        // state.
        if (facts[r].adjust != 8) continue;

        if (rowId == ids.priceRise) {
            const RecordFields f = CutRecord(app, sheet, r);
            if (f.f1 == kRateMethod) {
                // One year or less gives exponent 0 and so an amount of 0. With rate 5 and 3 years
                // the factor is 1.05^2 - 1 = 0.1025, so a base of 1,000,000 yields 102,500.
                const double years = f.f3 <= 1 ? 1 : f.f3;
                WriteAmount(sheet, r, state.totals.TotalPartOne * (std::pow(1 + f.f2 / 100, years - 1) - 1));
            } else if (f.f1 == kFormulaMethod) {
                FeeFormulaEvaluation(app, evaluator, r, core::EstimateAmount, run.rejectedFormulas);
            }
        }
        if (rowId == ids.reserve) {
            const RecordFields f = CutRecord(app, sheet, r);
            if (f.f1 == kRateMethod && f.f3 == kPartsBase) {
                const int k = ids.excludedFrom;
                // With k = 6 the rows 6, 5 and 4 places above are taken off, with k = 7 those 7, 6
                // and 5 above.
                const double base =
                    partsTotal - Amount(sheet, r - k) - Amount(sheet, r - k + 1) - Amount(sheet, r - k + 2);
                WriteAmount(sheet, r, base * f.f2 / 100);
            } else if (f.f1 == kRateMethod && f.f3 == kPartOneBase) {
                // A rate record with any other base value matches no branch and leaves the amount
                // as it stands.
                WriteAmount(sheet, r, state.totals.PartOneAmountTotal * f.f2 / 100);
            } else if (f.f1 == kFormulaMethod) {
                FeeFormulaEvaluation(app, evaluator, r, core::EstimateAmount, run.rejectedFormulas);
            }
        }
    }
}

void FinalSumPass(core::QfroadApp& app) { FinalSumPass(app, SheetRowFacts(app.Main().VSFlexGrid1)); }

void FinalSumPass(core::QfroadApp& app, const SheetRowFacts& facts) {
    const core::ModPubVar& state = app.State();
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    const std::int16_t kind = state.identity.ProjectKind;
    const double routeLength = state.properties.RouteLength;
    const auto A = [&](int r, int k) { return Amount(sheet, r + k); };

    for (int r = 1; r < sheet.Rows(); ++r) {
        const double rowId = facts[r].rowId;
        if (kind == core::Budget || kind == core::Estimate) {
            if (rowId == 27) {
                // The two addends are the reserve rows directly below, which is why their amounts
                // must already be written.
                WriteAmount(sheet, r, A(r, 2) + A(r, 1));
            } else if (rowId == 30) {
                // Four rows up is the parts total, three up the reserved-fee row that this same
                // sweep has just filled.
                WriteAmount(sheet, r, A(r, -4) + A(r, -3));
                // 公路基本造价 := the total less 其中：回收金额.
                WriteAmount(sheet, r + 2, A(r, 0) - A(r, 1));
            }
        } else if (kind == core::FeasibilityEstimate) {
            if (rowId == 27) {
                WriteAmount(sheet, r, A(r, 2) + A(r, 1));
            } else if (rowId == 30) {
                WriteAmount(sheet, r, A(r, -4) + A(r, -3));
                WritePerKilometre(sheet, r + 1, A(r, 0), routeLength);
            }
        } else if (kind == core::ProjectProposal) {
            if (rowId == 22) {
                WriteAmount(sheet, r, A(r, 2) + A(r, 1));
            } else if (rowId == 26) {
                // The proposal layout has one more row before its total, so the parts total lies
                // five rows up, the reserved fees four, and the row directly above is added too.
                WriteAmount(sheet, r, A(r, -4) + A(r, -5) + A(r, -1));
                WritePerKilometre(sheet, r + 1, A(r, 0), routeLength);
            }
        }
    }
}

}  // namespace calc

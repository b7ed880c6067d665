#include "calc/fee_rows.h"

#include <optional>
#include <string>

#include "base/number.h"
#include "calc/fee_formulas.h"
#include "calc/fee_row_cells.h"
#include "calc/management_fee.h"
#include "calc/row_costing.h"
#include "calc/row_facts.h"
#include "calc/sheet_amounts.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace calc {

namespace {

using feerows::Number;
using feerows::WriteAmount;

constexpr double kRateMethod = 1;
constexpr double kAmountMethod = 2;
constexpr double kFormulaMethod = 6;
// RowIds from this one up are user rows, whose fees count like those of parts 2 and 3.
constexpr double kFirstUnreservedRowId = 40;
// The item list ends with "合计", an empty field and the total; a list without "合计" is read as
// though it stood at this field.
constexpr int kItemListTotalFallback = 190;

// Method 1 outside the management-fee row: a rate in percent of [06]; a proposal takes [07] but
// for its four supervision and review fees (RowIds 10 to 13).
double RateBase(const core::ModPubVar& state, double rowId) {
    const core::ProjectTotals& t = state.totals;
    if (!feerows::IsProposal(state.identity.ProjectKind)) return t.TotalNormInstallation;
    return rowId >= 10 && rowId <= 13 ? t.TotalNormInstallation : t.TotalInstallation;
}

// A fee row set by rule, amount or formula.
void PriceByRecord(core::QfroadApp& app, Evaluator& evaluator, CalculationRun& run, int row, double rowId) {
    core::ModPubVar& state = app.State();
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    state.split.SplitText[1] = sheet.Text(row, core::NormDataRecord);
    core::Split(core::Splitter::NormLine, state.split, app.Ui());
    const double method = base::LenientNumber(state.split.SplitFields[1]);
    const std::string parameter = state.split.SplitFields[2];

    if (method == kRateMethod) {
        if (rowId == ManagementFeeRowId(state.identity.ProjectKind)) {
            const std::optional<double> amount = ManagementFeeScale(state, parameter);
            if (amount) WriteAmount(sheet, row, *amount);
            else sheet.SetText(row, core::EstimateAmount, "");
        } else {
            WriteAmount(sheet, row, base::LenientNumber(parameter) * RateBase(state, rowId) / 100);
        }
    } else if (method == kAmountMethod) {
        WriteAmount(sheet, row, base::LenientNumber(parameter));
    } else if (method == kFormulaMethod) {
        FeeFormulaEvaluation(app, evaluator, row, core::EstimateAmount, run.rejectedFormulas);
    }
}

// A fee row priced by an item list: the field two after "合计".
void PriceByItemList(core::QfroadApp& app, int row) {
    core::ModPubVar& state = app.State();
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    state.split.SplitText[1] = sheet.Text(row, core::NormDataRecord);
    core::Split(core::Splitter::Fields200, state.split, app.Ui());
    for (int k = 1; k <= kItemListTotalFallback; ++k) {
        if (state.split.SplitFields[k] == "合计" || k == kItemListTotalFallback) {
            WriteAmount(sheet, row, base::LenientNumber(state.split.SplitField(k + 2)));
            return;
        }
    }
}

}  // namespace

void PriceFeeRows(core::QfroadApp& app, Evaluator& evaluator, CalculationRun& run) {
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    PriceFeeRows(app, evaluator, run, SheetRowFacts(sheet), SheetAmounts(sheet));
}

void PriceFeeRows(core::QfroadApp& app, Evaluator& evaluator, CalculationRun& run, const SheetRowFacts& facts,
                  const SheetAmounts& amounts) {
    core::ModPubVar& state = app.State();
    core::ProjectTotals& t = state.totals;
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    const bool proposal = feerows::IsProposal(state.identity.ProjectKind);
    const double lastPartRowId = proposal ? 20 : 25;
    // part 1 without 施工技术装备费, 计划利润 and 税金, and the priced fee rows of parts 2 and 3.
    double& partOneItems = t.PartOneAmountTotal;
    double& partsTotal = t.SelectedAmountTotal;
    t.TotalPartOne = partOneItems = partsTotal = 0;

    for (int i = 1; i < sheet.Rows(); ++i) {
        const double rowId = facts[i].rowId;
        if (facts[i].normNo > 0 || facts[i].unitPrice) {
            t.TotalPartOne += amounts.Number(i, core::ConstructionCost);
            partOneItems += amounts.Number(i, core::EstimateAmount);
        }

        if (proposal) {
            if (rowId == 2) WriteAmount(sheet, i, t.TotalTax);
        } else if (rowId == 2) {
            WriteAmount(sheet, i, t.TotalEquipment);
        } else if (rowId == 3) {
            WriteAmount(sheet, i, t.TotalProfit);
        } else if (rowId == 4) {
            WriteAmount(sheet, i, t.TotalTax);
        }
        // The rows of part 1 all stand above its first fee item.
        if (rowId == 2) {
            feerows::WriteNumber(sheet, 1, core::ConstructionCost, t.TotalPartOne);
            WriteAmount(sheet, 1, partOneItems + t.TotalEquipment + t.TotalProfit + t.TotalTax);
        }

        const double adjust = facts[i].adjust;
        if (adjust == 8) PriceByRecord(app, evaluator, run, i, rowId);
        else if (adjust == 9) PriceByItemList(app, i);
        if ((adjust == 8 || adjust == 9) && (rowId <= lastPartRowId || rowId >= kFirstUnreservedRowId))
            partsTotal += feerows::Amount(sheet, i);
    }
}

}  // namespace calc

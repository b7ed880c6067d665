// tests/calc/estimate_fixture.h — the reserved fee rows of budgets, estimates, feasibility estimates
// and proposals for the tests of their passes: a new project of the kind with its reserved rows,
// rows reached by their RowId, fee records set as the other-cost dialog leaves them, and rows of
// part 1 put below the part-1 row where a real sheet holds them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/number.h"
#include "calc/row_costing.h"
#include "calc_fixture.h"

namespace calctest {

class EstimateSheet : public CalcApp {
protected:
    // A new project of the kind, its totals and fee rates zero, nothing recorded.
    void NewEstimate(std::int16_t kind) {
        NewProject(kind);
        state.rates.EquipmentRate = state.rates.PlannedProfitRate = state.rates.CompositeTaxRate = 0;
        state.rates.OtherWorksRate = 0;
        state.totals = core::ProjectTotals{};
        state.totals.OtherCostRate = 0;
        run = calc::CalculationRun{};
        run.ClearTables();
    }

    // The first sheet row that carries the RowId; a test that asks for a missing one fails.
    int RowOf(int rowId) const {
        for (int r = 1; r < sheet.Rows(); ++r)
            if (base::LenientNumber(sheet.Text(r, core::RowId)) == rowId) return r;
        ADD_FAILURE() << "no row carries RowId " << rowId;
        return 0;
    }

    // The other-cost dialog's record: AdjustState "8" (rule, amount, formula) or "9" (item list).
    void SetFee(int rowId, const std::string& record, const std::string& adjust = "8") {
        const int r = RowOf(rowId);
        sheet.SetText(r, core::AdjustState, adjust);
        sheet.SetText(r, core::NormDataRecord, record);
    }

    std::string AmountText(int rowId) const { return sheet.Text(RowOf(rowId), core::EstimateAmount); }
    double Amount(int rowId) const { return base::LenientNumber(AmountText(rowId)); }
    void SetAmount(int rowId, const std::string& text) { sheet.SetText(RowOf(rowId), core::EstimateAmount, text); }

    // An empty row inserted at `row`, the rows from there moving down.
    int InsertRow(int row) {
        sheet.InsertRows(row, 1);
        return row;
    }
    // A row of part 1 right above the first fee item (RowId 2), with its costed amounts.
    int AddPartOneRow(const std::string& normNo, const std::string& cost, const std::string& amount) {
        const int r = InsertRow(RowOf(2));
        sheet.SetText(r, core::NormNo, normNo);
        sheet.SetText(r, core::ConstructionCost, cost);
        sheet.SetText(r, core::EstimateAmount, amount);
        return r;
    }

    calc::CalculationRun run;
};

}  // namespace calctest

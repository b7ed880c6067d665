// An adjusted norm row as the codec writes it, through the project file and into the engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calc/row_fee_chain.h"
#include "calc_fixture.h"
#include "core/adjust_records.h"
#include "core/project_file.h"

namespace {

using namespace core::adjust;

constexpr double kTolerance = 1e-9;

// Lays one norm row with known prices and moves the seven record texts between AdjustTexts and the
// sheet. Write and Read must cover the same cells, or the comparison after reopening means
// nothing.
class AdjustRecordsRoundTrip : public calctest::CalcApp {
protected:
    int row = 0;

    void SetUp() override {
        NewProject(core::Budget);
        calctest::NormRowCells cells;
        cells.quantity = "500";
        cells.otherDirectRate = "3";
        cells.siteRate = "5";
        cells.indirectRate = "8";
        row = AddNormRow(cells);
        // Each current price differs from its base price below, so costing with the wrong table
        // changes the amounts.
        auto& prices = state.prices.BudgetPrice;
        prices(1) = 60, prices(310) = 120, prices(391) = 12, prices(450) = 500;
        auto& basePrices = state.catalogue.BasePrice;
        basePrices(1) = 50, basePrices(310) = 100, basePrices(391) = 10, basePrices(450) = 400;
        state.properties.PriceRiseFactor = 1.5;
        state.properties.MachineCostFactor = 2;
        state.otherCosts.FeeChainMode = 0;
        state.otherCosts.RecomputeBasePrice = 0;
        state.rowCost.LabourFactor = state.rowCost.MaterialFactor = state.rowCost.MachineFactor = 1;
    }

    void Write(const AdjustTexts& t) {
        sheet.SetText(row, core::AdjustState, t.state);
        sheet.SetText(row, core::AdjustNote, t.note);
        sheet.SetText(row, core::SubstitutionRecord, t.substitution);
        sheet.SetText(row, core::CombinationRecord, t.combination);
        // The fee switches go into the cell data of the cell whose text holds the combination
        // record, so one cell carries two records.
        sheet.SetCellData({row, core::CombinationRecord, row, core::CombinationRecord}, t.feeSwitches);
        sheet.SetText(row, core::NormDataRecord, t.normData);
        sheet.SetText(row, core::PriceRecord, t.price);
    }
    AdjustTexts Read(int r) const {
        // Filled by position: the order must follow the members of AdjustTexts.
        return {sheet.Text(r, core::AdjustState),       sheet.Text(r, core::AdjustNote),
                sheet.Text(r, core::SubstitutionRecord), sheet.Text(r, core::CombinationRecord),
                sheet.CellData(r, core::CombinationRecord), sheet.Text(r, core::NormDataRecord),
                sheet.Text(r, core::PriceRecord)};
    }
    void Cost(int r) {
        // The engine call takes no row argument; the cursor selects the row, and the results are
        // read from state.rowCost.
        state.rowCost.RowFeeCursor = static_cast<std::int16_t>(r);
        calc::Gcjafjs(app);
    }
};

// Encodes an adjustment, costs the row, saves and reopens the project, then costs the row found
// there and expects the same amounts.
TEST_F(AdjustRecordsRoundTrip, TheProjectFileKeepsTheRecordsAndTheEngineCostsThem) {
    Adjustment a;
    a.results = {{"1", "20", "22", "22"}, {"310", "2.5", "", "2.5"}, {"391", "4", "", "4"},
                 {"450", "0.5", "", ".5"}, {"999", "3000", "", "3100"}};
    a.mixes = {{"401", "9", "402", "", "9.5"}};
    a.aux[0] = {"2028004", "2"};
    a.prices = {{"310", "130"}};
    a.fees[1] = false;  // no site cost for this row
    const AdjustTexts written = EncodeAdjustment(a, 1010001, "预算");
    ASSERT_EQ(written.state, "4");
    // Each result gives its code and its last text, so 450 appears as .5. The mix follows as its
    // first, third and second texts: 401,402,9.
    ASSERT_EQ(written.normData, "1,22,310,2.5,391,4,450,.5,999,3100,401,402,9");
    Write(written);

    Cost(row);
    // A copy, because the second costing overwrites state.rowCost.
    const core::RowCostResults before = state.rowCost;
    // Per unit: labour 22 x 60, material 2.5 x 130 + 4 x 12 x 1.5, machine 0.5 x 500; half a unit.
    EXPECT_NEAR(before.LabourCost, 660, kTolerance);
    // (325 + 72) / 2 = 198.5. With the table's 120 for 310 instead of the row's own 130 it would
    // be 186.
    EXPECT_NEAR(before.MaterialCost, 198.5, kTolerance);
    EXPECT_NEAR(before.MachineCost, 125, kTolerance);
    // The row has a site rate of 5, so a zero here shows that the fee switch took effect.
    EXPECT_EQ(before.SiteCost, 0);
    EXPECT_EQ(state.prices.BudgetPrice(310), 120) << "the row's price applies while it is costed only";

    const std::filesystem::path file = folder.Path() / "项目文件夹" / "调整.ggy";
    state.identity.ProjectFilePath = file.string();
    core::Subbcwjsj(app, file);
    // Emptied before reading, so that the records compared below can come only from the file.
    sheet.SetRows(35);
    sheet.Clear();
    state.identity.ProjectFilePath = file.string();
    ASSERT_EQ(core::Qddkwj(app), core::ReadOutcome::Completed);
    // The row is looked up by its norm number instead of assuming that it kept its old position.
    const int reopened = sheet.FindRow("1010001", 1, core::NormNo);
    ASSERT_GT(reopened, 0);
    EXPECT_EQ(Read(reopened), written);
    EXPECT_EQ(DecodeAdjustment(Read(reopened)), DecodeAdjustment(written));

    auto& prices = state.prices.BudgetPrice;
    // Both costings must start from the same prices, or the amounts could differ for reasons other
    // than the records.
    prices(1) = 60, prices(310) = 120, prices(391) = 12, prices(450) = 500;
    state.properties.PriceRiseFactor = 1.5;  // the fixture's factors, not the file's properties
    state.properties.MachineCostFactor = 2;
    Cost(reopened);
    EXPECT_NEAR(state.rowCost.LabourCost, before.LabourCost, kTolerance);
    EXPECT_NEAR(state.rowCost.MaterialCost, before.MaterialCost, kTolerance);
    EXPECT_NEAR(state.rowCost.NormDirectCost, before.NormDirectCost, kTolerance);
    EXPECT_EQ(state.rowCost.SiteCost, 0);
}

}  // namespace

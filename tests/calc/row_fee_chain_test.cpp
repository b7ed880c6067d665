// The fee chain of one norm row, against values worked out by hand from the chain's formulas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/row_fee_chain.h"
#include "calc_fixture.h"
#include "ui/ui_services.h"

namespace {

using calctest::NormRowCells;

// The row of every case: per norm unit 20 labour days, 2.5 of material 310, 4 of material 391 (a
// price-rise material), 0.5 shift of machine 450, the stored base price 3000, and a mix pair behind
// it that must never be costed. 500 of a unit of 1000: the row is half a norm unit.
//   budget prices   1: 60   310: 120       391: 12   450: 500   401: 777 (the mix pair)
//   base prices     1: 50   310: 100.333   391: 10   450: 400
//   per unit at budget prices: labour 1200, material 300 + 4 x 12 x 1.5 = 372, machine 250
//   per unit at base prices:   labour 1000, material 250.8325 + 40, machine 200 (sum 1490.8325)
constexpr double kTolerance = 1e-9;

struct Expected {
    double labour, material, machine, normDirect, otherWorks, otherDirect, site, normDirectWorks, directWorks,
        indirect, equipment, profit, tax, normInstallation, installation;
};

class RowFeeChain : public calctest::CalcApp {
protected:
    int row = 0;
    const core::CheckedArray<double, 10>& base = state.rowCost.RowBaseAmounts;

    void SetUp() override { Prepare(core::Budget); }

    void Prepare(std::int16_t kind) {
        NewProject(kind);
        NormRowCells cells;
        cells.quantity = "500";
        cells.normUnitSize = "1000";
        cells.otherDirectRate = "3";
        cells.siteRate = "5";
        cells.indirectRate = "8";
        cells.record = "1010001,1,20,310,2.5,391,4,450,.5,999,3000,401,9,-1";
        row = AddNormRow(cells);
        auto& prices = state.prices.BudgetPrice;
        prices(1) = 60, prices(310) = 120, prices(391) = 12, prices(450) = 500, prices(401) = 777;
        auto& basePrices = state.catalogue.BasePrice;
        basePrices(1) = 50, basePrices(310) = 100.333, basePrices(391) = 10, basePrices(450) = 400, basePrices(401) = 1;
        state.properties.PriceRiseFactor = 1.5;
        state.properties.MachineCostFactor = 2;
        state.rates.EquipmentRate = 2;
        state.rates.PlannedProfitRate = 4;
        state.rates.CompositeTaxRate = 3.41;
        state.rates.OtherWorksRate = 0;
        state.rates.ChargeUnclassedNorms = 0;
        state.otherCosts.FeeChainMode = 0;
        state.otherCosts.RecomputeBasePrice = 0;
        SetFactors(1, 1, 1);
    }
    void SetFactors(double l, double m, double k) {
        state.rowCost.LabourFactor = l;
        state.rowCost.MaterialFactor = m;
        state.rowCost.MachineFactor = k;
    }
    void SetSelectors(const std::vector<std::int16_t>& selectors) {
        ASSERT_EQ(selectors.size(), std::size_t{core::kCustomFeeSelectorCount});
        for (int s = 1; s <= core::kCustomFeeSelectorCount; ++s)
            state.otherCosts.CustomFeeSelector(s) = selectors[s - 1];
    }
    void Run() {
        state.rowCost.RowFeeCursor = static_cast<std::int16_t>(row);
        calc::Gcjafjs(app);
    }
    void ExpectLines(const Expected& e) const {
        const core::RowCostResults& r = state.rowCost;
        EXPECT_NEAR(r.LabourCost, e.labour, kTolerance);
        EXPECT_NEAR(r.MaterialCost, e.material, kTolerance);
        EXPECT_NEAR(r.MachineCost, e.machine, kTolerance);
        EXPECT_NEAR(r.DirectCost, e.labour + e.material + e.machine, kTolerance);
        EXPECT_NEAR(r.NormDirectCost, e.normDirect, kTolerance);
        EXPECT_NEAR(r.OtherWorksCost, e.otherWorks, kTolerance);
        EXPECT_NEAR(r.OtherDirectCost, e.otherDirect, kTolerance);
        EXPECT_NEAR(r.SiteCost, e.site, kTolerance);
        EXPECT_NEAR(r.NormDirectWorksCost, e.normDirectWorks, kTolerance);
        EXPECT_NEAR(r.DirectWorksCost, e.directWorks, kTolerance);
        EXPECT_NEAR(r.IndirectCost, e.indirect, kTolerance);
        EXPECT_NEAR(r.EquipmentCost, e.equipment, kTolerance);
        EXPECT_NEAR(r.PlannedProfit, e.profit, kTolerance);
        EXPECT_NEAR(r.TaxAmount, e.tax, kTolerance);
        EXPECT_NEAR(r.NormInstallationCost, e.normInstallation, kTolerance);
        EXPECT_NEAR(r.InstallationCost, e.installation, kTolerance);
    }
};

// Kind 1 with all factors 1: the norm base is the stored 3000, whatever the resource prices are.
//   NDC 500 x 3000 / 1000 = 1500; D = 600 + 186 + 125 = 911
//   other direct 1500 x 3% = 45, site 1500 x 5% = 75, NDWC 1620, DWC 45 + 911 + 75 = 1031
//   indirect 1620 x 8% = 129.6, equipment 1749.6 x 2% = 34.992, profit 1749.6 x 4% = 69.984
//   tax (129.6 + 1031 + 69.984) x 3.41% = 41.9629144
TEST_F(RowFeeChain, BudgetRowWithoutFactorsTakesTheStoredBasePrice) {
    state.rowCost.RowBaseAmounts.Fill(9);  // what an earlier caller left
    Run();
    ExpectLines({600, 186, 125, 1500, 0, 45, 75, 1620, 1031, 129.6, 34.992, 69.984, 41.9629144, 1896.5389144,
                 1307.5389144});
    EXPECT_NEAR(base(1), 500, kTolerance);
    EXPECT_NEAR(base(2), 145.41625, kTolerance);  // (250.8325 + 40) x 0.5: no price rise at base prices
    EXPECT_NEAR(base(3), 100, kTolerance);
    EXPECT_EQ(std::vector<double>({base(0), base(4), base(5), base(6), base(10)}),
              std::vector<double>({9, 0, 0, 9, 9}));
    const auto& rates = state.rowCost.RowRates;
    EXPECT_EQ(std::vector<double>({rates(1), rates(2), rates(3), rates(4), rates(5), rates(6)}),
              std::vector<double>({3, 5, 8, 2, 4, 3.41}));
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(state.prices.BudgetPrice(310), 120);
}

// Equal factors 1.1 scale the stored base price: 3300 per unit, NDC 1650; the costs scale by 1.1.
TEST_F(RowFeeChain, EqualFactorsScaleTheStoredBasePrice) {
    SetFactors(1.1, 1.1, 1.1);
    Run();
    EXPECT_NEAR(state.rowCost.NormDirectCost, 1650, kTolerance);
    EXPECT_NEAR(state.rowCost.LabourCost, 660, kTolerance);
    EXPECT_NEAR(state.rowCost.MaterialCost, 204.6, kTolerance);
    EXPECT_NEAR(state.rowCost.MachineCost, 137.5, kTolerance);
    EXPECT_NEAR(base(1), 550, kTolerance);
}

// Unequal factors 1.2, 1, 1 take the recomputed base: 1200 + 250.8325 + 40 + 200 = 1690.8325,
// rounded to 1690.83; NDC 845.415, labour 720, D 1031.
//   other direct 25.36245, site 42.27075, NDWC 913.0482, DWC 1098.6332, indirect 73.043856
//   equipment 19.72184112, profit 39.44368224, tax 1211.12073824 x 3.41% = 41.299217173984
TEST_F(RowFeeChain, UnequalFactorsRecomputeTheBasePriceRoundedToCents) {
    SetFactors(1.2, 1, 1);
    Run();
    ExpectLines({720, 186, 125, 845.415, 0, 25.36245, 42.27075, 913.0482, 1098.6332, 73.043856, 19.72184112,
                 39.44368224, 41.299217173984, 1086.556796533984, 1272.141796533984});
}

TEST_F(RowFeeChain, RecomputeOptionAndZeroFactors) {
    state.otherCosts.RecomputeBasePrice = 1;
    SetFactors(0, 0, 0);  // 0 is taken as 1 and stored back
    Run();
    EXPECT_NEAR(state.rowCost.NormDirectCost, 745.415, kTolerance);  // 1490.8325 -> 1490.83, half of it
    EXPECT_EQ(state.rowCost.LabourFactor, 1);
    EXPECT_EQ(state.rowCost.MaterialFactor, 1);
    EXPECT_EQ(state.rowCost.MachineFactor, 1);
}

// The same row with the other-works rate 10% in kinds 1, 2, 5 and 6.
//   other works 911 x 10% = 91.1; other direct 1.1 x 1500 x 3% = 49.5; site 1.1 x 1500 x 5% = 82.5
//   kinds 1, 2: NDWC 49.5 + 1500 + 82.5 + 91.1 = 1723.1; kind 5 adds 1500 x 10% instead: 1782
//   DWC 49.5 + 911 + 82.5 + 91.1 = 1134.1
//   kind 6: NDWC 1.1 x 1500 = 1650, DWC 1002.1, indirect 1650 x 6% = 99, tax 1101.1 x 10% = 110.11
TEST_F(RowFeeChain, StandardChainOfEachKind) {
    struct Case {
        std::int16_t kind;
        Expected e;
    };
    const Case cases[] = {
        {core::Budget, {600, 186, 125, 1500, 91.1, 49.5, 82.5, 1723.1, 1134.1, 137.848, 37.21896, 74.43792,
                        45.911759872, 2018.516639872, 1429.516639872}},
        {core::Estimate, {600, 186, 125, 1500, 91.1, 49.5, 82.5, 1723.1, 1134.1, 137.848, 37.21896, 74.43792,
                          45.911759872, 2018.516639872, 1429.516639872}},
        {core::FeasibilityEstimate, {600, 186, 125, 1500, 91.1, 49.5, 82.5, 1782, 1134.1, 142.56, 38.4912, 76.9824,
                                     46.15920584, 2086.19280584, 1438.29280584}},
        {core::ProjectProposal,
         {600, 186, 125, 1500, 91.1, 0, 0, 1650, 1002.1, 99, 0, 0, 110.11, 1859.11, 1211.21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        Prepare(c.kind);
        state.rates.OtherWorksRate = 10;
        state.rates.ProposalRates(1) = 10;
        state.rates.ProposalRates(2) = 6;
        Run();
        ExpectLines(c.e);
    }
}

TEST_F(RowFeeChain, UnclassedRowsGetNoEquipmentProfitOrTaxUnlessCharged) {
    sheet.SetText(row, core::FeeClassText, "0");
    for (const std::int16_t mode : {0, 8}) {
        SCOPED_TRACE("chain mode " + std::to_string(mode));
        state.otherCosts.FeeChainMode = mode;
        SetSelectors({2, 2, 4, 4, 2, 2, 2, 5, 4});
        state.rates.ChargeUnclassedNorms = 0;
        Run();
        EXPECT_EQ(state.rowCost.EquipmentCost, 0);
        EXPECT_EQ(state.rowCost.PlannedProfit, 0);
        EXPECT_EQ(state.rowCost.TaxAmount, 0);
        EXPECT_NEAR(state.rowCost.InstallationCost, 129.6 + 1031, kTolerance);
        state.rates.ChargeUnclassedNorms = 1;
        Run();
        EXPECT_NEAR(state.rowCost.TaxAmount, 41.9629144, kTolerance);
    }
}

// The user-defined chain, every choice of every line at least once. The row's (一) is 1500 and (二)
// 911; the rates are 3, 5, 8 (the row's) and 2, 4, 3.41 (the project's). The dialog's defaults with
// other works 0 give the standard lines of kind 1 except the norm installation cost, which stays 0;
// other works are never charged in this chain.
//   3,5,3,2,3,3,2,7,1: (三) on (二) 911 x 3% = 27.33; (四) on (二)+(三) 938.33 x 5% = 46.9165;
//     (五) = (一)+(四) 1546.9165; (六) = (二)+(三) 938.33; (七) on (六) 75.0664; (八) on (六)+(七)
//     20.267928; (九) on (五)+(七) 64.879316; (十) on (六)+(七)+(八)+(九) 1098.543644 x 3.41% =
//     37.4603382604; (十一) = (五)+(七)+(九)+(十) 1724.3225542604
//   2,3,2,3,2,2,3,2,2: (三) 45; (四) on (二) 45.55; (五) = (一)+(三) 1545; (六) = (二)+(四) 956.55;
//     (七) on (五) 123.6; (八) on (五)+(七) 1668.6 x 2% = 33.372; (九) on (六)+(七) 1080.15 x 4% =
//     43.206; (十) on (五)+(七)+(八) 1701.972 x 3.41% = 58.0372452; (十一) = (六)+(七)+(九)+(十)
//     1181.3932452
//   3,4,4,4,3,3,2,3,3: (三) 27.33; (四) on (一)+(三) 1527.33 x 5% = 76.3665; (五) 1603.6965;
//     (六) 1014.6965; (七) on (六) 81.17572; (八) on (六)+(七) 21.9174444; (九) on (五)+(七)
//     67.3948888; (十) on (六)+(七)+(八) 1117.7896644 x 3.41% = 38.11662755604; (十一) =
//     (五)+(七)+(八)+(九)+(十) 1812.30118075604
//   2,2,4,4,2,2,2,4,1: the standard lines up to (九); (十) on (五)+(七)+(九) 1819.584 x 3.41% =
//     62.0478144; (十一) = (五)+(七)+(九)+(十) 1881.6318144
//   2,2,4,4,2,2,2,6,2: (十) on (五)+(七)+(八)+(九) 1854.576 x 3.41% = 63.2410416; (十一) =
//     (六)+(七)+(九)+(十) 1293.8250416
//   1,1,4,4,2,2,2,5,4: no (三) or (四); (五) 1500, (六) 911, (七) 120, (八) 32.4, (九) 64.8, (十) on
//     (六)+(七)+(九) 1095.8 x 3.41% = 37.36678; (十一) = (六)+(七)+(八)+(九)+(十) 1165.56678
TEST_F(RowFeeChain, UserDefinedChainBySelectors) {
    struct Case {
        const char* name;
        std::vector<std::int16_t> selectors;
        Expected e;
    };
    const Case cases[] = {
        {"defaults", {2, 2, 4, 4, 2, 2, 2, 5, 4},
         {600, 186, 125, 1500, 0, 45, 75, 1620, 1031, 129.6, 34.992, 69.984, 41.9629144, 0, 1307.5389144}},
        {"other bases", {3, 5, 3, 2, 3, 3, 2, 7, 1},
         {600, 186, 125, 1500, 0, 27.33, 46.9165, 1546.9165, 938.33, 75.0664, 20.267928, 64.879316, 37.4603382604, 0,
          1724.3225542604}},
        {"second bases", {2, 3, 2, 3, 2, 2, 3, 2, 2},
         {600, 186, 125, 1500, 0, 45, 45.55, 1545, 956.55, 123.6, 33.372, 43.206, 58.0372452, 0, 1181.3932452}},
        {"third bases", {3, 4, 4, 4, 3, 3, 2, 3, 3},
         {600, 186, 125, 1500, 0, 27.33, 76.3665, 1603.6965, 1014.6965, 81.17572, 21.9174444, 67.3948888,
          38.11662755604, 0, 1812.30118075604}},
        {"tax on profit", {2, 2, 4, 4, 2, 2, 2, 4, 1},
         {600, 186, 125, 1500, 0, 45, 75, 1620, 1031, 129.6, 34.992, 69.984, 62.0478144, 0, 1881.6318144}},
        {"tax on equipment and profit", {2, 2, 4, 4, 2, 2, 2, 6, 2},
         {600, 186, 125, 1500, 0, 45, 75, 1620, 1031, 129.6, 34.992, 69.984, 63.2410416, 0, 1293.8250416}},
        {"no other direct or site cost", {1, 1, 4, 4, 2, 2, 2, 5, 4},
         {600, 186, 125, 1500, 0, 0, 0, 1500, 911, 120, 32.4, 64.8, 37.36678, 0, 1165.56678}},
        {"不计 everywhere", {1, 1, 1, 1, 1, 1, 1, 1, 1}, {600, 186, 125, 1500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"none and outside the lists", {0, 9, 1, 0, 1, 1, 8, 0, 0},
         {600, 186, 125, 1500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"one past each list and negative", {-1, 6, 5, 5, 4, 4, 4, 8, 5},
         {600, 186, 125, 1500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.otherCosts.FeeChainMode = 8;
        state.rates.OtherWorksRate = 10;  // not part of this chain
        SetSelectors(c.selectors);
        Run();
        ExpectLines(c.e);
    }
}

// The engine reads the selectors where the project file and the dialog keep them, elements 3..11
// of CustomFeeBases, and nothing else of the array.
TEST_F(RowFeeChain, UserDefinedChainReadsElementsThreeToEleven) {
    state.otherCosts.FeeChainMode = 8;
    state.otherCosts.CustomFeeBases.Fill(7);
    const std::int16_t selectors[] = {2, 2, 4, 4, 2, 2, 2, 5, 4};
    for (int k = 0; k < 9; ++k) state.otherCosts.CustomFeeBases(3 + k) = selectors[k];
    Run();
    ExpectLines({600, 186, 125, 1500, 0, 45, 75, 1620, 1031, 129.6, 34.992, 69.984, 41.9629144, 0, 1307.5389144});
}

TEST_F(RowFeeChain, FeeSwitchesDropTheirRatesForThisRowOnly) {
    sheet.SetCellData({row, core::CombinationRecord, row, core::CombinationRecord}, "222┊1┊0┊1┊1┊0┊1");
    Run();
    EXPECT_EQ(state.rowCost.RowRates(2), 0);
    EXPECT_EQ(state.rowCost.RowRates(5), 0);
    EXPECT_EQ(state.rowCost.RowRates(1), 3);
    EXPECT_EQ(state.rowCost.SiteCost, 0);
    EXPECT_EQ(state.rowCost.PlannedProfit, 0);
    EXPECT_NEAR(state.rowCost.NormDirectWorksCost, 1545, kTolerance);  // 45 + 1500
}

TEST_F(RowFeeChain, RowPricesApplyOnlyWhileTheRowIsCosted) {
    // 2.5 x 12.5 + 72 = 103.25 per unit; code 0 before the first pair is skipped, after it ends.
    sheet.SetText(row, core::PriceRecord, "0,7,310,12.5,0,0,450,1");
    Run();
    EXPECT_NEAR(state.rowCost.MaterialCost, 51.625, kTolerance);
    EXPECT_NEAR(state.rowCost.MachineCost, 125, kTolerance);
    EXPECT_EQ(state.prices.BudgetPrice(310), 120);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(RowFeeChain, RowPricesAreRestoredAfterAFailure) {
    sheet.SetText(row, core::PriceRecord, "310,12.5,310,13,2000,5");
    ui.ExpectExactMessage("在计算以下细目（定额号）时出错\r\n \r\n挖土方    1010001    第 " + std::to_string(row) + " 行");
    Run();
    ui.VerifyAndClear();
    EXPECT_EQ(state.prices.BudgetPrice(310), 120);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(state.rowCost.LabourCost, 0);
    EXPECT_EQ(state.rowCost.InstallationCost, 0);
}

TEST_F(RowFeeChain, RowBeyondTheSheet) {
    state.prices.BudgetPrice(310) = 120;
    state.rowCost.RowFeeCursor = static_cast<std::int16_t>(sheet.Rows());
    ui.ExpectExactMessage("在计算时出错，请您点击单价后再试试。");
    calc::Gcjafjs(app);
    ui.VerifyAndClear();
    EXPECT_EQ(state.prices.BudgetPrice(310), 120);
}

TEST_F(RowFeeChain, ZeroNormUnitIsCostedPerHundred) {
    sheet.SetText(row, core::NormUnitSize, "");
    ui.ExpectExactMessage("定额为 挖土方 1010001 的单位为零，现按100计算。\r\n \r\n"
                          "请删除该定额号，然后再添加试试。（第 " +
                          std::to_string(row) + " 行）");
    Run();
    ui.VerifyAndClear();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_NEAR(state.rowCost.NormDirectCost, 15000, kTolerance);  // 500 x 3000 / 100
    EXPECT_NEAR(state.rowCost.LabourCost, 6000, kTolerance);
}

TEST_F(RowFeeChain, RecordsWithoutCodeAdjustedOrEmpty) {
    // An adjusted row's record is pairs from its first field.
    sheet.SetText(row, core::AdjustState, "2");
    sheet.SetText(row, core::NormDataRecord, "1,20,310,2.5,999,3000,-1");
    Run();
    EXPECT_NEAR(state.rowCost.LabourCost, 600, kTolerance);
    EXPECT_NEAR(state.rowCost.MaterialCost, 150, kTolerance);
    EXPECT_NEAR(state.rowCost.NormDirectCost, 1500, kTolerance);
    // Without the 999 pair the base keeps the unrounded sum: (1000 + 250.8325) x 0.5.
    sheet.SetText(row, core::NormDataRecord, "1,20,310,2.5,-1");
    Run();
    EXPECT_NEAR(state.rowCost.NormDirectCost, 625.41625, kTolerance);
    // An empty record costs nothing.
    sheet.SetText(row, core::NormDataRecord, "");
    Run();
    ExpectLines({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(RowFeeChain, MachineCode400TakesPriceRiseAndMachineCostFactors) {
    sheet.SetText(row, core::NormDataRecord, "1010001,400,2,999,10,-1");
    state.prices.BudgetPrice(400) = 3;
    state.catalogue.BasePrice(400) = 4;
    Run();
    EXPECT_NEAR(state.rowCost.MachineCost, 2 * 3 * 1.5 * 2 * 0.5, kTolerance);
    EXPECT_NEAR(base(3), 4, kTolerance);
}

}  // namespace

namespace {

// The default set of the user-defined chain against the standard chain of kinds 1 to 3, line by
// line; other works enter neither line 三 nor 四 of the user-defined chain.
TEST_F(RowFeeChain, DefaultUserChainEqualsTheStandardChain) {
    const auto lines = [this] {
        const core::RowCostResults& r = state.rowCost;
        return std::vector<double>{r.LabourCost,      r.MaterialCost,        r.MachineCost,     r.NormDirectCost,
                                   r.DirectCost,      r.OtherDirectCost,     r.SiteCost,        r.NormDirectWorksCost,
                                   r.DirectWorksCost, r.IndirectCost,        r.EquipmentCost,   r.PlannedProfit,
                                   r.TaxAmount,       r.InstallationCost};
    };
    for (const std::int16_t kind : {core::Budget, core::Estimate, core::BillOfQuantities}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        Prepare(kind);
        Run();
        const std::vector<double> standard = lines();
        state.otherCosts.FeeChainMode = 8;
        SetSelectors({2, 2, 4, 4, 2, 2, 2, 5, 4});
        Run();
        const std::vector<double> custom = lines();
        ASSERT_EQ(custom.size(), standard.size());
        for (std::size_t k = 0; k < custom.size(); ++k) EXPECT_NEAR(custom[k], standard[k], kTolerance) << "line " << k;
        state.rates.OtherWorksRate = 5;
        Run();
        EXPECT_NEAR(state.rowCost.OtherDirectCost, 45, kTolerance);
        EXPECT_NEAR(state.rowCost.SiteCost, 75, kTolerance);
        EXPECT_EQ(state.rowCost.OtherWorksCost, 0);
    }
}

// 七 "1.不计": the indirect cost is 0 and every later line adds 0 for it.
//   (五) 1620, (六) 1031; 八 1620 x 2% = 32.4, 九 1620 x 4% = 64.8, 十 (1031 + 64.8) x 3.41% =
//   37.36678; 十一 (六)+(七)+(八)+(九)+(十) = 1165.56678
TEST_F(RowFeeChain, IndirectCostNotChargedAddsNothingLater) {
    state.otherCosts.FeeChainMode = 8;
    SetSelectors({2, 2, 4, 4, 1, 2, 2, 5, 4});
    Run();
    ExpectLines({600, 186, 125, 1500, 0, 45, 75, 1620, 1031, 0, 32.4, 64.8, 37.36678, 0, 1165.56678});
}

// The base price at the pair 999, in every chain mode: equal factors scale the stored 3000
// unrounded; unequal ones take the recomputed sum, rounded to 0.01; 基价重算 always recomputes.
//   recomputed with the material factor 1.2: 1000 + 1.2 x 290.8325 + 200 = 1548.999 -> 1549
//   at the resources' current base prices (labour 50 -> 51.234567): 1024.69134 + 290.8325 + 200
//   = 1515.52384 -> 1515.52
TEST_F(RowFeeChain, BasePriceRuleOfEachFactorSet) {
    struct Case {
        const char* name;
        double l, m, k;
        std::int16_t recompute;
        double perUnit;
    };
    const Case cases[] = {
        {"factors 1", 1, 1, 1, 0, 3000},
        {"equal factors 1.2", 1.2, 1.2, 1.2, 0, 3000 * 1.2},
        {"material factor 1.2", 1, 1.2, 1, 0, 1549},
        {"基价重算", 1, 1, 1, 1, 1515.52},
        {"基价重算 with equal factors", 1.2, 1.2, 1.2, 1, 1818.63},  // 1515.52384 x 1.2 = 1818.628608
    };
    for (const std::int16_t mode : {0, 8}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", chain mode " + std::to_string(mode));
            state.otherCosts.FeeChainMode = mode;
            SetSelectors({2, 2, 4, 4, 2, 2, 2, 5, 4});
            state.catalogue.BasePrice(1) = c.recompute == 1 ? 51.234567 : 50;
            state.otherCosts.RecomputeBasePrice = c.recompute;
            SetFactors(c.l, c.m, c.k);
            Run();
            EXPECT_NEAR(state.rowCost.NormDirectCost, c.perUnit * 500 / 1000, kTolerance);
        }
    }
}

}  // namespace

// The machine-shift costs of the unit-price window, worked by hand: bg2js over every row (its heads,
// roundings, the labour price of vessels and divers, the lump-sum machines, BudgetPrice) and
// Subjsbg2 on the current row with its own roundings.
#include <gtest/gtest.h>

#include <string>

#include "prices_fixture.h"
#include "ui/ui_services.h"

namespace pricestest {
namespace {

using namespace prices;

// Works machine rows through bg2js and Subjsbg2 and compares every intermediate cell with a sum
// done by hand: fixed cost times factor, plus labour and fuel quantities times their prices, plus
// the road fee. SetUp loads the window with nothing used and only then sets the prices and the
// three boxes, so tests write rows with MachineRow and start the calculation themselves. A test
// that wants a listed row must unload and load again, with its factor already in the state. The
// quantities sit in odd columns from 9 on, each with its amount in the next column.
class MachineCosts : public UnitPrices {
protected:
    void SetUp() override {
        Load();
        state.prices.BudgetPrice(3) = 49.2;
        state.prices.BudgetPrice(265) = 6.123;
        window.Text1.SetText("1.05");
        window.Text3.SetText("20.05");
        window.Text4.SetText("35");
    }
};

// The factor is put into the state because the second Load fills the box from there. The chain is
// 123.4 × 1.05 = 129.57, 2 × 49.2 = 98.4 and 38.5 × 6.123 = 235.7355; the last two make 334.1355,
// and with the fixed cost 463.7055.
TEST_F(MachineCosts, WorksOutARowFromItsCompositionAsListed) {
    state.prices.FixedCostFactor = 1.05;
    state.prices.MachineComposition(401 - 400) = "401,123.4,3,2,265,38.5";
    Use({401});
    window.UnloadForm();
    Load();
    ASSERT_EQ(M(2, MachineCode), "401");
    EXPECT_EQ(M(2, MachineFixedCost), "123.4");
    EXPECT_EQ(M(2, MachineFixedAdjusted), "129.57");
    EXPECT_EQ(M(2, MachineLabourQuantity), "2");
    EXPECT_EQ(M(2, MachineLabourAmount), "98.4");
    EXPECT_EQ(M(2, 13), "38.5");
    EXPECT_EQ(M(2, 14), "235.7355");
    EXPECT_EQ(M(2, MachineVariableTotal), "334.1355");
    EXPECT_EQ(M(2, MachineBudget), "463.7055");
    EXPECT_DOUBLE_EQ(state.prices.BudgetPrice(401), 463.7055);
    // A quantity column and its amount column carry the same head, made of code, name and current
    // price. A price of 0 is still written out, as for 263.
    EXPECT_EQ(g2.Text(0, 9), "3)人工:49.2");
    EXPECT_EQ(g2.Text(0, 10), "3)人工:49.2");
    EXPECT_EQ(g2.Text(0, 13), "265)柴油:6.123");
    EXPECT_EQ(g2.Text(0, 15), "263)重油:0");
    // Below the base price 657.9: green.
    EXPECT_EQ(g2.CellForeColor(2, MachineBudget), kPriceGreen);
    EXPECT_TRUE(ui.Messages().empty());
}

// The codes stand on both sides of each boundary: 950 and 975 take the ordinary price, 951 to 974
// the one from Text3, and 985 alone the one from Text4 (1.5 × 35 = 52.5). Holding 20.05 in double
// precision would put the product at the rounding tie of 30.075 and could change the cent.
TEST_F(MachineCosts, LabourOfVesselsAndDiversHasItsOwnSinglePrecisionPrice) {
    struct Case {
        int code;
        const char* amount;
    };
    // 1.5 工日 at 49.2 = 73.8; at the single-precision 20.05 (20.0499992...) = 30.0749988 -> 30.07.
    const Case cases[] = {{950, "73.8"}, {951, "30.07"}, {960, "30.07"}, {974, "30.07"}, {975, "73.8"},
                          {984, "73.8"}, {985, "52.5"},  {986, "73.8"}};
    int row = 2;
    for (const Case& c : cases) MachineRow(row++, c.code, {{MachineLabourQuantity, "1.5"}});
    window.bg2js();
    row = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(M(row, MachineLabourAmount), c.amount);
        EXPECT_EQ(M(row, MachineBudget), c.amount);
        ++row;
    }
    // bg2js also stores the box values in the state as single-precision numbers. 20.05 has no
    // exact binary form, so it is compared with a tolerance; 35 is exact.
    EXPECT_FLOAT_EQ(state.prices.ShipLabourRate, 20.05f);
    EXPECT_EQ(state.prices.DiverLabourRate, 35.0f);
}

TEST_F(MachineCosts, TheTwoFormsRoundDifferently) {
    MachineRow(2, 401, {{MachineFixedCost, "123.456"}});
    MachineRow(3, 402, {{MachineLabourQuantity, "1.333"}, {13, "10.5"}});
    window.bg2js();
    // 123.456 × 1.05 = 129.6288; 1.333 × 49.2 = 65.5836; 10.5 × 6.123 = 64.2915.
    EXPECT_EQ(M(2, MachineFixedAdjusted), "129.63");
    EXPECT_EQ(M(2, MachineBudget), "129.63");
    EXPECT_EQ(M(3, MachineLabourAmount), "65.58");
    EXPECT_EQ(M(3, 14), "64.2915");
    // bg2js adds the rounded labour amount to the unrounded fuel amount: 65.58 + 64.2915 =
    // 129.8715. Subjsbg2 below adds the unrounded 65.5836 first and gets 129.8751, hence 129.88
    // and not 129.87.
    EXPECT_EQ(M(3, MachineVariableTotal), "129.8715");
    EXPECT_DOUBLE_EQ(state.prices.BudgetPrice(402), 129.8715);

    // The values 7 and 8 are markers that show whether Subjsbg2 writes to the state. It works on
    // the selected cell, so each call needs its Select, and it uses the factor 1.05 that bg2js
    // took over from the box.
    state.prices.BudgetPrice(401) = 7;
    state.prices.BudgetPrice(402) = 8;
    g2.Select(2, MachineFixedCost);
    window.Subjsbg2(true);
    EXPECT_EQ(M(2, MachineFixedAdjusted), "129.629");
    EXPECT_EQ(M(2, MachineBudget), "129.629");
    g2.Select(3, 13);
    window.Subjsbg2(true);
    EXPECT_EQ(M(3, MachineLabourAmount), "65.58");
    EXPECT_EQ(M(3, MachineVariableTotal), "129.88");  // 65.5836 + 64.2915 rounded
    EXPECT_EQ(M(3, MachineBudget), "129.88");
    // Subjsbg2 leaves the prices to "确定".
    EXPECT_EQ(state.prices.BudgetPrice(401), 7);
    EXPECT_EQ(state.prices.BudgetPrice(402), 8);
}

// The price of 300 lies above the base of 200, hence dark red, although the fixed cost of 100
// would give another price. The recalculation at the end brings 100, which is below the base and
// turns the cell green.
TEST_F(MachineCosts, SubjsbgTwoAfterAnEditOfTheNameOrCodeOnlyColours) {
    MachineRow(2, 401, {{MachineFixedCost, "100"}, {MachineBase, "200"}, {MachineBudget, "300"}});
    for (int col : {MachineName, MachineCode}) {
        SCOPED_TRACE(col);
        g2.Select(2, col);
        window.Subjsbg2(true);
        EXPECT_EQ(M(2, MachineFixedAdjusted), "");
        EXPECT_EQ(M(2, MachineBudget), "300");
        EXPECT_EQ(g2.CellForeColor(2, MachineBudget), kPriceDarkRed);
    }
    // After the composition dialog the row is recomputed whatever the column, with the module's
    // factor (1): the box (1.05) is bg2js's to take.
    window.Subjsbg2(false);
    EXPECT_EQ(M(2, MachineFixedAdjusted), "100");
    EXPECT_EQ(M(2, MachineBudget), "100");
    EXPECT_EQ(g2.CellForeColor(2, MachineBudget), kPriceGreen);
}

TEST_F(MachineCosts, WithoutACompositionThePriceIsTheRoadFeeAlone) {
    MachineRow(2, 401, {{MachineTax, "12.5"}});
    MachineRow(3, 402, {});
    // The old price of 99 must not survive: a row without any cost shows an empty cell, and bg2js
    // writes 0 to the state.
    state.prices.BudgetPrice(402) = 99;
    window.bg2js();
    // The enumerators are converted to int because a braced list in a range-based for needs a
    // single element type, and 14 is a plain int.
    for (int col : {int{MachineFixedAdjusted}, int{MachineLabourAmount}, 14, int{MachineVariableTotal}}) {
        SCOPED_TRACE(col);
        EXPECT_EQ(M(2, col), "");
        EXPECT_EQ(M(3, col), "");
    }
    EXPECT_EQ(M(2, MachineBudget), "12.5");
    EXPECT_EQ(M(3, MachineBudget), "");
    EXPECT_EQ(state.prices.BudgetPrice(401), 12.5);
    EXPECT_EQ(state.prices.BudgetPrice(402), 0);
}

// The unit is recognised despite the blanks around it. The fixed cost is still adjusted (100 ×
// 1.05 = 105), but the price of 250 is not replaced by it; with no price at all, as for 400, the
// result is 1.
TEST_F(MachineCosts, ALumpSumMachineKeepsItsPriceAndNeverGoesBelowOne) {
    state.catalogue.ResourceUnit(990) = " 元 ";
    MachineRow(2, 990, {{MachineBudget, "250"}, {MachineFixedCost, "100"}});
    MachineRow(3, 400, {});
    state.catalogue.ResourceUnit(400) = "元";
    window.bg2js();
    EXPECT_EQ(M(2, MachineBudget), "250");
    EXPECT_EQ(M(2, MachineFixedAdjusted), "105");
    EXPECT_EQ(state.prices.BudgetPrice(990), 250);
    EXPECT_EQ(M(3, MachineBudget), "1");
    EXPECT_EQ(state.prices.BudgetPrice(400), 1);
}

// The head drops the leading zero of the price while the cells keep theirs (.5 against 0.42). The
// shortened text does not affect the sum: 10 × 0.5 = 5, and 5 + 0.42 = 5.42.
TEST_F(MachineCosts, AFuelBelowOneShowsWithoutItsZeroAndIsStillCosted) {
    state.prices.BudgetPrice(268) = 0.5;
    MachineRow(2, 401, {{21, "10"}, {MachineFixedCost, "0.4"}});
    window.bg2js();
    EXPECT_EQ(g2.Text(0, 21), "268)水:.5");
    EXPECT_EQ(g2.Text(0, 22), "268)水:.5");
    EXPECT_EQ(M(2, 22), "5");
    EXPECT_EQ(M(2, MachineFixedAdjusted), "0.42");
    EXPECT_EQ(M(2, MachineVariableTotal), "5");
    EXPECT_EQ(M(2, MachineBudget), "5.42");
}

TEST_F(MachineCosts, RowsOutsideTheMachinesOnlyTakeTheirColour) {
    MachineRow(2, 1000, {{MachineFixedCost, "100"}, {MachineBase, "5"}, {MachineBudget, "5"}});
    // Blue is set beforehand so that the black found afterwards proves that bg2js coloured the
    // empty row as well.
    g2.SetCellForeColor({3, MachineBudget}, kPriceBlue);  // the empty row: two empty cells
    window.bg2js();
    EXPECT_EQ(M(2, MachineFixedAdjusted), "");
    EXPECT_EQ(M(2, MachineBudget), "5");
    EXPECT_EQ(g2.CellForeColor(2, MachineBudget), kPriceBlack);
    EXPECT_EQ(g2.CellForeColor(3, MachineBudget), kPriceBlack);
}

TEST_F(MachineCosts, ChangedFactorsMarkTheProjectModified) {
    // The boxes as the load filled them: nothing changes.
    window.Text1.SetText("1");
    window.Text3.SetText("20.05");
    window.Text4.SetText("35");
    window.bg2js();
    EXPECT_EQ(state.identity.ProjectModified, 0);
    for (auto [box, text] : {std::pair{&window.Text1, "1.05"}, {&window.Text3, "21"}, {&window.Text4, "40"}}) {
        SCOPED_TRACE(text);
        // Each round first returns to the loaded values and lets bg2js take them over, then clears
        // the flag. Without this, the change made in the round before would set the flag again and
        // hide a box that is not watched.
        window.Text1.SetText("1");
        window.Text3.SetText("20.05");
        window.Text4.SetText("35");
        window.bg2js();
        state.identity.ProjectModified = 0;
        box->SetText(text);
        window.bg2js();
        EXPECT_EQ(state.identity.ProjectModified, 1);
    }
    EXPECT_EQ(state.prices.DiverLabourRate, 40.0f);
}

// The largest single-precision value is about 3.4E+38, so taking over Text3 fails. This happens
// before any row is calculated: the adjusted cell stays empty and the stored rate keeps its former
// value.
TEST_F(MachineCosts, AFailureStopsWithItsMessage) {
    MachineRow(2, 401, {{MachineFixedCost, "100"}});
    window.Text3.SetText("1E+39");  // beyond single precision
    ui.ExpectExactMessage("在计算机械台班时出错，请再试试。");
    window.bg2js();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "在计算机械台班时出错，请再试试。");
    EXPECT_EQ(ui.Messages()[0].title, "信息提示");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(M(2, MachineFixedAdjusted), "");
    EXPECT_FLOAT_EQ(state.prices.ShipLabourRate, 20.05f);
}

}  // namespace
}  // namespace pricestest

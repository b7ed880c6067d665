// The price tools of the unit-price window: "同基价" with and without 输后预算, the material
// coefficient, the machine recomputation buttons and the listing of all resources.
#include <gtest/gtest.h>

#include <string>

#include "base/number.h"
#include "prices_fixture.h"
#include "ui/ui_services.h"

namespace pricestest {
namespace {

using namespace prices;
using ui::CellCheck;

// The tests match this text whole, including the CR LF pair, so a change of wording in the window
// must be repeated here.
constexpr char kSameAsBaseQuestion[] = "所有预算单价与基价相同后，将是不可恢复的。\r\n您确认吗？";
constexpr char kCoefficientQuestion[] = "材料单价乘以系数后，将是不可恢复的。\r\n继续吗？";

class Adjusting : public UnitPrices {
protected:
    // The search starts below the head row and compares the code as text. Rows are looked up by
    // code because their positions depend on which resources a test puts in use.
    int Row1Of(int code) const { return g1.FindRow(std::to_string(code), 1, PriceCode); }
    int Row2Of(int code) const { return g2.FindRow(std::to_string(code), kFirstMachineRow, MachineCode); }
    std::string Price1(int code) const { return g1.Text(Row1Of(code), PriceBudget); }

    // Labour, diesel, two materials and machine 401 (263.15 fixed, 2 工日, 60.48 kg diesel), a
    // material typed at 5, another without a price, a tax of 12 on the machine and its fee record.
    void LoadPricedProject() {
        // Use and the prices come before Load, which fills the grids from them; a price set later
        // would not show in its cell.
        Use({1, 3, 17, 240, 242, 265, 401, 400, 998, 999});
        state.prices.BudgetPrice(17) = 5;
        state.prices.BudgetPrice(240) = 5;  // a supplementary code of base price 0
        // Machine data is indexed by code − 400, so machine 401 sits at index 1. The record text
        // and the tax value are separate fields and both are set.
        state.prices.VehicleTaxRecord(401 - 400) = "401,12,0,0,0,0,0,0";
        state.prices.VehicleTax(401 - 400) = 12;
        // The factor and the labour rate differ from the 1 and 20.05 expected after the reset, so
        // an unchanged value would be noticed.
        state.prices.FixedCostFactor = 1.2;
        state.prices.ShipLabourRate = 30;
        Load();
    }
    void SameAsBase(ui::MsgAnswer answer) {
        // The answer is queued before the click because the click asks the question and goes on at
        // once with the reply.
        ui.ExpectExactMessage(kSameAsBaseQuestion, answer);
        window.Command5.UserClicked();
        // A failing ASSERT leaves just this helper; the calling test carries on with its own
        // checks.
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Exclamation);
        EXPECT_EQ(ui.LastMessage()->buttons, ui::MsgButtons::YesNo);
        EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    }
};

TEST_F(Adjusting, SameAsBaseKeepsTypedPricesAndTaxesWhileTheBoxIsTicked) {
    LoadPricedProject();
    ASSERT_EQ(window.Check3.Value(), ui::CheckBox::Checked);
    // The bold set here by hand must be gone afterwards, since resource 242 receives its base
    // price.
    g1.SetCellFontBold({Row1Of(242), PriceBudget}, true);
    SameAsBase(ui::MsgAnswer::Yes);
    EXPECT_EQ(Price1(17), "5");
    // Colour follows the comparison with the base: 5 is below 3400 and turns green, 5 above a base
    // of 0 is dark red, and 320 equal to its base is black.
    EXPECT_EQ(g1.CellForeColor(Row1Of(17), PriceBudget), kPriceGreen);
    EXPECT_EQ(Price1(240), "5");
    EXPECT_EQ(g1.CellForeColor(Row1Of(240), PriceBudget), kPriceDarkRed);  // no zero-base case
    EXPECT_EQ(Price1(242), "320");
    EXPECT_EQ(g1.CellForeColor(Row1Of(242), PriceBudget), kPriceBlack);
    EXPECT_FALSE(g1.CellFontBold(Row1Of(242), PriceBudget));
    EXPECT_EQ(state.prices.BudgetPrice(242), 320);
    EXPECT_EQ(state.prices.BudgetPrice(3), 49.2);
    // The record text is emptied although the box is ticked; what is kept is the tax of 12 in the
    // machine's row.
    EXPECT_EQ(state.prices.VehicleTaxRecord(401 - 400), "");
    EXPECT_EQ(window.Text1.Text(), "1");
    EXPECT_EQ(window.Text3.Text(), "20.05");
    EXPECT_EQ(window.Text4.Text(), "35");
    // The reset to 1 has to take effect before the machines are costed. At 1.2 the fixed part
    // would be 315.78 instead of 263.15.
    EXPECT_EQ(state.prices.FixedCostFactor, 1);
    // The f suffix matters: 20.05 in single precision is not equal to 20.05 in double precision.
    EXPECT_EQ(state.prices.ShipLabourRate, 20.05f);
    // 12 + 263.15 + (98.4 + 60.48 × 4.9 = 296.352) = 669.902, above the base 657.9.
    const int row = Row2Of(401);
    EXPECT_EQ(M(row, MachineTax), "12");
    EXPECT_EQ(M(row, MachineBudget), "669.902");
    EXPECT_EQ(state.prices.BudgetPrice(401), 669.902);
    EXPECT_EQ(g2.CellForeColor(row, MachineBudget), kPriceDarkRed);
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

TEST_F(Adjusting, SameAsBaseWithoutTheBoxTakesEveryBasePriceAndDropsTheTaxes) {
    LoadPricedProject();
    window.Check3.SetValue(ui::CheckBox::Unchecked);
    SameAsBase(ui::MsgAnswer::Yes);
    EXPECT_EQ(Price1(17), "3400");
    EXPECT_EQ(state.prices.BudgetPrice(17), 3400);
    // Taking a base price of 0 writes "0", whereas a resource loaded without a price shows an
    // empty cell.
    EXPECT_EQ(Price1(240), "0");
    EXPECT_EQ(g1.CellForeColor(Row1Of(240), PriceBudget), kPriceBlack);
    const int row = Row2Of(401);
    EXPECT_EQ(M(row, MachineTax), "");
    // The same sum as with the box ticked, less the tax: 669.902 − 12 = 657.902.
    EXPECT_EQ(M(row, MachineBudget), "657.902");
    // These codes end at a price of 1, in the grid and in the project, and are coloured as equal
    // to their base.
    for (int code : {400, 998, 999}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(M(Row2Of(code), MachineBudget), "1");
        EXPECT_EQ(state.prices.BudgetPrice(code), 1);
        EXPECT_EQ(g2.CellForeColor(Row2Of(code), MachineBudget), kPriceBlack);
    }
}

TEST_F(Adjusting, SameAsBaseStopsAtAFailureWithItsMessage) {
    LoadPricedProject();
    // Code 2000 goes into the last row, so machine 401 above it is costed before the failure is
    // met.
    MachineRow(g2.Rows() - 1, 2000, {});  // no such resource
    ui.ExpectExactMessage(kSameAsBaseQuestion, ui::MsgAnswer::Yes);
    // Two messages are expected in this order: the question, answered Yes, then the notice of the
    // failure.
    ui.ExpectExactMessage("所有预算单价同基价时出错，请再试试。");
    window.Command5.UserClicked();
    EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    EXPECT_EQ(Price1(242), "320");  // what was done before the failure stays
    // Nothing is rolled back: 401 keeps its new price, tax of 12 included.
    EXPECT_EQ(state.prices.BudgetPrice(401), 669.902);
}

TEST_F(Adjusting, SameAsBaseAnsweredNoChangesNothing) {
    LoadPricedProject();
    SameAsBase(ui::MsgAnswer::No);
    EXPECT_EQ(Price1(242), "");
    EXPECT_EQ(state.prices.VehicleTaxRecord(401 - 400), "401,12,0,0,0,0,0,0");
    EXPECT_EQ(window.Text1.Text(), "1.2");
    // Still 0, so neither loading the window nor a declined question marks the project as changed.
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(Adjusting, TheCoefficientMultipliesTheTickedMaterialsOnly) {
    Use({1, 3, 17, 240, 242});
    state.prices.BudgetPrice(1) = 49.2;
    state.prices.BudgetPrice(17) = 3.333;
    state.prices.BudgetPrice(240) = 5;  // a supplementary code of base price 0
    state.prices.BudgetPrice(242) = 100;
    Load();
    // Labour is ticked on purpose, to show that the tick alone does not bring a resource under the
    // coefficient; 17 and 240 rely on their default ticks.
    g1.SetCellChecked({Row1Of(1), PriceJoins}, CellCheck::Checked);
    g1.SetCellChecked({Row1Of(242), PriceJoins}, CellCheck::Unchecked);
    window.Text2.SetText("1.1");
    ui.ExpectExactMessage(kCoefficientQuestion, ui::MsgAnswer::Yes);
    window.Command12.UserClicked();
    EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Exclamation);
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    // 3.333 × 1.1 = 3.6663 is rounded to two decimals, and the rounded 3.67 is also what the
    // project stores.
    EXPECT_EQ(Price1(17), "3.67");
    EXPECT_EQ(state.prices.BudgetPrice(17), 3.67);
    EXPECT_EQ(Price1(240), "5.5");
    // No zero-base case: above the base 0 is dark red.
    EXPECT_EQ(g1.CellForeColor(Row1Of(240), PriceBudget), kPriceDarkRed);
    EXPECT_EQ(Price1(242), "100");
    EXPECT_EQ(Price1(1), "49.2");  // labour, though ticked
    EXPECT_EQ(state.identity.ProjectModified, 1);

    // An empty box reads 0: the ticked materials lose their prices.
    window.Text2.SetText("");
    // The second run starts from the prices left by the first: 3.67 × 0 and 5.5 × 0 give 0, shown
    // as empty cells.
    ui.ExpectExactMessage(kCoefficientQuestion, ui::MsgAnswer::Yes);
    window.Command12.UserClicked();
    EXPECT_EQ(Price1(17), "");
    EXPECT_EQ(state.prices.BudgetPrice(17), 0);
    EXPECT_EQ(Price1(240), "");
    EXPECT_EQ(Price1(242), "100");
    EXPECT_EQ(Price1(1), "49.2");
    EXPECT_EQ(state.prices.BudgetPrice(1), 49.2);

    window.Text2.SetText("2");
    ui.ExpectExactMessage(kCoefficientQuestion, ui::MsgAnswer::No);
    window.Command12.UserClicked();
    EXPECT_EQ(Price1(242), "100");
}

TEST_F(Adjusting, TheMachineButtonsRecomputeTheShifts) {
    Use({3, 401});
    state.prices.BudgetPrice(3) = 49.2;
    state.prices.FixedCostFactor = 1;
    Load();
    const int row = Row2Of(401);
    EXPECT_EQ(M(row, MachineFixedAdjusted), "263.15");
    // Both buttons take the factor from Text1 and do the same recomputation, so one loop covers
    // them with different factors.
    for (ui::CommandButton* button : {&window.Command4, &window.Command11}) {
        SCOPED_TRACE(button->Name());
        window.Text1.SetText(button == &window.Command4 ? "2" : "3");
        button->UserClicked();
        // The factor applies to the original fixed cost, not to the last result: 263.15 × 3 =
        // 789.45, where 526.3 × 3 would give 1578.9.
        EXPECT_EQ(M(row, MachineFixedAdjusted), button == &window.Command4 ? "526.3" : "789.45");
    }
    EXPECT_EQ(state.prices.FixedCostFactor, 3);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(Adjusting, AllResourcesListsEveryDefinedResourceAndCostsTheMachines) {
    Use({1});
    Load();
    window.Command2.UserClicked();
    int materials = 0, machines = 0;
    // The comparison adds 1 for a defined code and 0 otherwise, so the expected row count follows
    // the loaded catalogue instead of a fixed number.
    for (int code = 1; code <= 399; ++code) materials += state.catalogue.ResourceDefined(code) != 0;
    for (int code = 400; code <= 999; ++code) machines += state.catalogue.ResourceDefined(code) != 0;
    // One head row, the materials and one empty row at the end; the machine grid is built likewise
    // under its own head rows.
    EXPECT_EQ(g1.Rows(), 1 + materials + 1);
    EXPECT_EQ(g2.Rows(), kMachineHeadRows + machines + 1);
    EXPECT_EQ(M(2, MachineCode), "400");
    EXPECT_EQ(M(3, MachineCode), "401");
    // The last row is the empty one, so the last machine stands at Rows() − 2.
    EXPECT_EQ(M(g2.Rows() - 2, MachineCode), "999");
    // Costed by bg2js: 263.15 × factor, at the labour and diesel prices in force.
    EXPECT_EQ(M(3, MachineFixedCost), "263.15");
    // The project must hold the very figure shown in the grid, read back from its text as a
    // number.
    EXPECT_DOUBLE_EQ(state.prices.BudgetPrice(401), base::LenientNumber(M(3, MachineBudget)));
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
}  // namespace pricestest

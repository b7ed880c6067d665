// "确定" of the unit-price window: the grids become the project's prices, lists, taxes and machine
// compositions; the question about zero prices and its two Cancel paths; and the stored composition
// read back from the project file by the engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "base/number.h"
#include "base/paths.h"
#include "calc/resources_in_use.h"
#include "core/project_file.h"
#include "prices_fixture.h"
#include "ui/ui_services.h"

namespace pricestest {
namespace {

using namespace prices;
using ui::CellCheck;

// The code, the fixed cost, then pairs of resource and quantity: 2 of resource 3 and 38.5 of
// resource 265.
constexpr char kMachine401[] = "401,123.4,3,2,265,38.5";

class Confirming : public UnitPrices {
protected:
    // Labour at 49.2, diesel at 6.123 and machine 401 of the machine-shift cases: 463.7055 a shift
    // under the factor 1.05.
    void PriceMachine401() {
        // 123.4 × 1.05 = 129.57, 2 × 49.2 = 98.4 and 38.5 × 6.123 = 235.7355 add up to 463.7055.
        // Call this before Load, which costs the machine from these values.
        state.prices.BudgetPrice(3) = 49.2;
        state.prices.BudgetPrice(265) = 6.123;
        state.prices.FixedCostFactor = 1.05;
        state.prices.MachineComposition(401 - 400) = kMachine401;
    }
    // Runs the whole confirmation through the button. An answer to the question about zero prices
    // must already be queued, as the click asks it before returning.
    void Confirm() { window.Command3.UserClicked(); }
    int Row1Of(int code) const { return g1.FindRow(std::to_string(code), 1, PriceCode); }
};

TEST_F(Confirming, WithEveryPriceSetStoresMarksAndCloses) {
    Use({1, 3, 17, 240, 265, 401});
    PriceMachine401();
    state.prices.BudgetPrice(1) = 106.28;
    state.prices.BudgetPrice(17) = 3500;
    state.prices.BudgetPrice(240) = 12;
    // Resource 242 is not in use and gets no row, so its price must be 0 after confirming: the
    // grids replace the project's prices and are not merged into them.
    state.prices.BudgetPrice(242) = 320;  // not listed
    state.prices.VehicleTax(401 - 400) = 0;
    Load();
    // The tick on the machine's row is what puts 401 into the list of main machines.
    g2.SetCellChecked({2, MachineName}, CellCheck::Checked);
    window.Text3.SetText("21.35");
    window.Text4.SetText("36.6");
    state.prices.ShipLabourRate = 0;  // the boxes are taken again at the end
    Confirm();
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_FALSE(window.Loaded());
    EXPECT_EQ(state.identity.ProjectModified, 1);
    // The composition is stored with a leading space before the code, so a comparison with the
    // bare text would fail.
    EXPECT_EQ(state.prices.MachineComposition(401 - 400), std::string(" ") + kMachine401);
    EXPECT_DOUBLE_EQ(state.prices.BudgetPrice(401), 463.7055);
    // The default ticks of the main materials: 1, 17 and 240 of those listed.
    EXPECT_EQ(state.prices.MainMaterials, "1,17,240");
    EXPECT_EQ(state.prices.MainMachines, "401");
    EXPECT_EQ(state.prices.BudgetPrice(17), 3500);
    EXPECT_EQ(state.prices.BudgetPrice(242), 0);
    EXPECT_EQ(state.prices.FixedCostFactor, 1.05);
    // The typed text ends up in single precision, hence the f suffix on the expected values.
    EXPECT_EQ(state.prices.ShipLabourRate, 21.35f);
    EXPECT_EQ(state.prices.DiverLabourRate, 36.6f);
}

TEST_F(Confirming, WithBothGridsEmptyEveryPriceEndsAtZero) {
    // Steps of 7 from 1 reach 1100 exactly, so both ends of the price range hold a value before
    // the confirmation wipes them.
    for (int code = 1; code <= 1100; code += 7) state.prices.BudgetPrice(code) = code;
    state.prices.MainMaterials = "1,17";
    state.prices.MainMachines = "401";
    Load();
    Confirm();
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_FALSE(window.Loaded());
    // Failures are reported by code, one for each price left over, in place of a check on every
    // pass.
    for (int code = 1; code <= 1100; ++code)
        if (state.prices.BudgetPrice(code) != 0) ADD_FAILURE() << code;
    EXPECT_EQ(state.prices.MainMaterials, "");
    EXPECT_EQ(state.prices.MainMachines, "");
}

TEST_F(Confirming, LandFillNeverKeepsAPriceAndIsNotCounted) {
    Use({1, 394});
    state.prices.BudgetPrice(1) = 100;
    Load();
    const int row = Row1Of(394);
    // The price is typed after loading, as a user could do it. Confirming blanks the cell, stores
    // 0 and still asks nothing about a zero price.
    g1.SetText(row, PriceBudget, "7");
    Confirm();
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_FALSE(window.Loaded());
    EXPECT_EQ(g1.Text(row, PriceBudget), "");
    EXPECT_EQ(state.prices.BudgetPrice(394), 0);
    EXPECT_FALSE(g1.CellFontBold(row, PriceName));
}

// Every defined labour and material resource priced 1 but those given, so that the grid scrolls.
void UseEveryMaterial(core::ModPubVar& state, std::initializer_list<int> unpriced) {
    for (int code = 1; code < 400; ++code) {
        // Undefined codes are skipped, since they have no resource to list.
        if (state.catalogue.ResourceDefined(code) == 0) continue;
        // A resource counts as in use when its entry holds its own code; 0 means not in use.
        state.catalogue.ResourceUsed(code) = static_cast<std::int16_t>(code);
        state.prices.BudgetPrice(code) = 1;
    }
    // This comes after the loop, which would otherwise set the given codes back to 1.
    for (int code : unpriced) state.prices.BudgetPrice(code) = 0;
}

TEST_F(Confirming, CancelOnZerosInBothGridsShowsTheFirstZeroMaterial) {
    UseEveryMaterial(state, {17, 242});
    Use({403});
    state.prices.BudgetPrice(394) = 5;  // never a price of its own, never counted
    Load();
    // The current machine row is noted before confirming, to show later that Cancel moves just the
    // material selection.
    const int machineRow = g2.Row();
    // The counts are 2 for materials 17 and 242 and 1 for machine 403, which has no composition to
    // cost. Resource 394 would make it 3 if it were counted.
    ui.ExpectExactMessage("共有 2个材料、 1个机械单价为零，是否保持这样？", ui::MsgAnswer::Cancel);
    Confirm();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Question);
    EXPECT_EQ(ui.LastMessage()->buttons, ui::MsgButtons::OKCancel);
    EXPECT_EQ(ui.LastMessage()->title, "单价问题");
    EXPECT_TRUE(window.Loaded());
    // With zeros in both grids the materials come first: their tab is shown, and the first zero
    // row is selected and scrolled to the top.
    EXPECT_EQ(window.SSTab1.Tab(), 0);
    EXPECT_EQ(g1.Row(), Row1Of(17));
    EXPECT_EQ(g1.TopRow(), Row1Of(17));
    EXPECT_EQ(g2.Row(), machineRow);
    EXPECT_FALSE(g1.CellFontBold(Row1Of(1), PriceName));
    // Bold names mark the rows counted as zero. The mark stays after Cancel, so the user can find
    // the rest of them.
    EXPECT_TRUE(g1.CellFontBold(Row1Of(17), PriceName));
    EXPECT_TRUE(g1.CellFontBold(Row1Of(242), PriceName));
    EXPECT_FALSE(g1.CellFontBold(g1.Rows() - 1, PriceName));  // the empty row is not counted
    // What the first steps stored stays in force: the project has changed.
    EXPECT_EQ(state.prices.BudgetPrice(1), 1);
    EXPECT_EQ(state.prices.BudgetPrice(394), 0);
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

TEST_F(Confirming, CancelOnZeroMachinesOnlyShowsTheMachineTab) {
    UseEveryMaterial(state, {});
    // Every machine of the standard table, each with a fixed cost; 403 without composition.
    for (int code = 401; code <= 998; ++code)
        if (state.catalogue.ResourceDefined(code) != 0) Use({code});
    Use({403});
    Load();
    // 401 and 402 take rows 2 and 3, which puts 403 in row 4, the row expected below as current
    // and top row.
    ASSERT_EQ(M(4, MachineCode), "403");
    ui.ExpectExactMessage("共有 0个材料、 1个机械单价为零，是否保持这样？", ui::MsgAnswer::Cancel);
    Confirm();
    EXPECT_TRUE(window.Loaded());
    // No material is at zero, so Cancel goes to the machine tab instead.
    EXPECT_EQ(window.SSTab1.Tab(), 1);
    EXPECT_TRUE(window.Text1.Visible());  // the tab's own controls
    EXPECT_EQ(g2.Row(), 4);
    EXPECT_EQ(g2.TopRow(), 4);
}

TEST_F(Confirming, AFailureKeepsTheWindowOpenWithItsMessage) {
    Use({1});
    state.prices.BudgetPrice(1) = 100;
    Load();
    // No machine is in use, so row 2 is free for the unknown code. Its price of 5 keeps it from
    // being a zero row, and the failure comes from the code itself.
    MachineRow(2, 2000, {{MachineBudget, "5"}});  // no such resource
    ui.ExpectExactMessage("在保存工料机预算单价时出错，请再试试。");
    Confirm();
    EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    EXPECT_TRUE(window.Loaded());
    // The materials are stored before the machines and are not taken back when a machine fails.
    EXPECT_EQ(state.prices.BudgetPrice(1), 100);  // stored before the failure
}

TEST_F(Confirming, OkKeepsTheZeroPricesAndCloses) {
    Use({1, 17, 242});
    state.prices.BudgetPrice(1) = 100;
    Load();
    // OK accepts the zeros: 17 and 242 are stored at 0 and the window closes, unlike the Cancel
    // path, which keeps it open.
    ui.ExpectExactMessage("共有 2个材料、 0个机械单价为零，是否保持这样？", ui::MsgAnswer::OK);
    Confirm();
    EXPECT_FALSE(window.Loaded());
    EXPECT_EQ(state.prices.BudgetPrice(17), 0);
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

TEST_F(Confirming, OnlyMachines401To998AreCountedAndRecorded) {
    struct Case {
        int code;
        bool counted;
    };
    for (const Case c : {Case{400, false}, Case{999, false}, Case{998, true}}) {
        SCOPED_TRACE(c.code);
        state.catalogue.ResourceUsed(c.code) = static_cast<std::int16_t>(c.code);
        state.catalogue.ResourceUnit(c.code) = "台班";  // else the lump sum would take the price 1
        // A fixed cost of 0 and no further pairs leave the machine with an empty price, so the
        // cases differ in their code alone.
        state.prices.MachineComposition(c.code - 400) = std::to_string(c.code) + ",0";
        Load();
        // Set after Load, so the row's tax cell does not hold it. Confirming takes the tax from
        // the grid, and the 7 must become 0.
        state.prices.VehicleTax(c.code - 400) = 7;
        ASSERT_EQ(M(2, MachineCode), std::to_string(c.code));
        ASSERT_EQ(M(2, MachineBudget), "");
        // The question is expected for 998 alone; 400 and 999 close the window without one
        // although their prices are empty too.
        if (c.counted) ui.ExpectExactMessage("共有 0个材料、 1个机械单价为零，是否保持这样？", ui::MsgAnswer::OK);
        Confirm();
        EXPECT_FALSE(window.Loaded());
        EXPECT_EQ(state.prices.VehicleTax(c.code - 400), 0);
        EXPECT_EQ(state.prices.MachineComposition(c.code - 400), "");
        // Taken out of use again, so that the next round lists its own machine in row 2.
        state.catalogue.ResourceUsed(c.code) = 0;
        ui.VerifyAndClear();
    }
}

TEST_F(Confirming, AZeroMachineWithoutCompositionKeepsNoRecordUnlessSupplementary) {
    Use({1, 402, 403, 410});
    state.prices.BudgetPrice(1) = 100;
    // The flag of −1 makes 403 a supplementary machine, the one difference that lets it keep a
    // record below.
    state.catalogue.ResourceFlag(403) = -1;
    Load();
    ASSERT_EQ(M(4, MachineCode), "410");
    // Blanking the row from the fixed cost onwards leaves 402 with neither composition nor price.
    // With 403, which has none to begin with, that makes the 2 zero machines in the question.
    for (int col = MachineFixedCost; col < MachineGridColumnCount; ++col) g2.SetText(2, col, "");
    g2.SetText(4, MachineTax, "8.5");
    ui.ExpectExactMessage("共有 0个材料、 2个机械单价为零，是否保持这样？", ui::MsgAnswer::OK);
    Confirm();
    EXPECT_EQ(state.prices.MachineComposition(402 - 400), "");
    // The record of a supplementary machine shrinks to its code and a comma but stays, whereas
    // that of 402 is emptied.
    EXPECT_EQ(state.prices.MachineComposition(403 - 400), " 403,");
    // Labour and diesel have no price here, but the fixed cost of 470.2 alone keeps 410 above zero
    // and out of the count.
    EXPECT_EQ(state.prices.MachineComposition(410 - 400), " 410,470.2,3,2,265,63.9");
    EXPECT_EQ(state.prices.VehicleTax(410 - 400), 8.5);
    EXPECT_EQ(state.prices.VehicleTax(402 - 400), 0);
}

TEST_F(Confirming, AfterTheUsedListingAnUnlistedSupplementaryMachineKeepsItsRecord) {
    state.catalogue.ResourceFlag(403) = -1;
    state.prices.MachineComposition(403 - 400) = "403,5,3,1";
    state.prices.MachineComposition(402 - 400) = "402,6,3,1";
    Load();
    window.Command1.UserClicked();
    // Both machines must be absent from the grid, otherwise the confirmation would rewrite their
    // records from the rows.
    ASSERT_EQ(g2.FindRow("402", kFirstMachineRow, MachineCode), -1);
    ASSERT_EQ(g2.FindRow("403", kFirstMachineRow, MachineCode), -1);
    Confirm();
    EXPECT_FALSE(window.Loaded());
    // Kept as it was, without the leading space that a record rebuilt from the grid receives.
    EXPECT_EQ(state.prices.MachineComposition(403 - 400), "403,5,3,1");
    EXPECT_EQ(state.prices.MachineComposition(402 - 400), "");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(Confirming, TheStoredCompositionPricesTheMachineAfterSavingAndReopening) {
    Use({3, 265, 401});
    PriceMachine401();
    Load();
    Confirm();
    ASSERT_FALSE(window.Loaded());
    const std::filesystem::path file = folder.Path() / "confirmed.ggy";
    core::Subbcwjsj(app, file);
    // The composition, the price and the sheet are wiped between saving and reading, so the values
    // checked below can come only from the file.
    state.prices.MachineComposition(401 - 400).clear();
    state.prices.BudgetPrice(401) = 0;
    sheet.SetRows(35);
    sheet.Clear();
    state.identity.ProjectFilePath = base::NativePath(file);
    ASSERT_EQ(core::Qddkwj(app), core::ReadOutcome::Completed);
    // Messages raised while reading are dropped, so the last check covers the recomputation alone.
    ui.ClearMessages();
    EXPECT_EQ(state.prices.MachineComposition(401 - 400), std::string(" ") + kMachine401);
    // The price comes back with its four decimals; the rounding happens in the recomputation
    // below.
    EXPECT_DOUBLE_EQ(state.prices.BudgetPrice(401), 463.7055);

    // The resources are declared collected and 401 is marked as in use before the engine prices
    // it.
    state.totals.ResourcesCollected = 1;
    state.catalogue.ResourceUsed(401) = 401;
    calc::Ysdjsx(app);
    // The engine costs the machine from the stored composition, leading space included, and rounds
    // 463.7055 to three decimals.
    EXPECT_DOUBLE_EQ(state.prices.BudgetPrice(401), 463.706);
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
}  // namespace pricestest

// "确定" of the fee-rate window: the grid into the rate model, the sheet's rate columns and the
// fee-class menu; "取消"; the commit seen again by the next window, by a saved and reopened project
// and by the calculation; the window's opening from the main window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/paths.h"
#include "calc/project_calculation.h"
#include "core/commands.h"
#include "core/project_file_commands.h"
#include "fees_fixture.h"
#include "support/temp_folder.h"
#include "ui/menu.h"

namespace {

namespace fs = std::filesystem;
using feestest::FeesFixture;

class RateCommit : public FeesFixture {
protected:
    // A row appended to the sheet with its norm number, fee class and rate cells.
    int AddRow(const std::string& normNo, const std::string& feeClass, const std::string& rates = "") {
        // Rows count from 0, so the old row count is the index of the new last row. Tests keep
        // that index to find the row after the commit.
        const int row = sheet.Rows();
        sheet.SetRows(row + 1);
        sheet.SetText(row, core::NormNo, normNo);
        sheet.SetText(row, core::FeeClassText, feeClass);
        // All three cells get the same marker, so a cell the commit leaves alone can be told from
        // one it writes or empties.
        for (int col : {core::OtherDirectRate, core::SiteRate, core::IndirectRate}) sheet.SetText(row, col, rates);
        return row;
    }
    // Joining the three cells lets one comparison catch a row that was only partly written; an
    // empty cell shows as nothing between the bars.
    std::string Rates(int row) {
        return sheet.Text(row, core::OtherDirectRate) + "|" + sheet.Text(row, core::SiteRate) + "|" +
               sheet.Text(row, core::IndirectRate);
    }
};

TEST_F(RateCommit, TheGridBecomesTheRateModelAndTheSheetRates) {
    NewProject(core::Budget);
    // No norm number and no fee class: the commit must pass over such a row.
    const int heading = AddRow("", "", "x");
    const int norm = AddRow("1001001", "1", "x");
    // The class is the number at the start of the cell, so the text after 13 must not matter.
    const int bridge = AddRow("4001001", "13] 桥", "x");
    // Class 0 means that no composite rates are charged; the row keeps its cells and is not
    // reported as out of range.
    const int unclassed = AddRow("1001002", "0", "x");
    const int priced = AddRow("", "8  构造物Ⅰ", "x");  // a priced item of class 8
    // 99 and -1 lie on either side of the classes 1 to 14. Both rows must be named in the message
    // and keep their rates.
    const int badHigh = AddRow("1001003", "99", "x");
    const int badLow = AddRow("1001004", "-1", "x");
    Reload();
    PickBudgetRates();
    Grid().SetText(13, 0, "桥");
    // The only rate of class 13, so its first composite rate must become 1.5 and its other two
    // stay empty.
    Grid().SetText(13, 2, "1.5");
    form->Combo2.UserTyped("  自定方案 ");
    // Cleared so that the 1 expected below can only come from the commit.
    state.identity.ProjectModified = 0;
    // Registered before the click because the message appears while the commit runs. The rows are
    // listed in sheet order.
    ui.ExpectExactMessage("以下行的取费类别超出范围，未写入费率：第 " + std::to_string(badHigh) + "、" +
                          std::to_string(badLow) + " 行。");
    form->Command1.UserClicked();

    EXPECT_FALSE(form->Loaded());
    const core::FeeRates& rates = state.rates;
    // The table is one run of 18 columns for each class, so class r, column c is at (r - 1) * 18 +
    // c. Class 8, column 15 is therefore 7 * 18 + 15 = 141.
    EXPECT_EQ(rates.RateTable(8), 3.04);
    EXPECT_EQ(rates.RateTable(7 * 18 + 15), 5.19);
    EXPECT_EQ(rates.RateTable(1), 0.28);
    // Column 8 is a sum column: the 1.5 typed into column 2 arrives here.
    EXPECT_EQ(rates.RateTable(12 * 18 + 8), 1.5);
    // The three composite rates of a class are its sum columns 8, 15 and 18, so this is the same
    // 3.04 as RateTable(8).
    EXPECT_EQ(rates.CompositeRates(1, 1), 3.04);
    EXPECT_EQ(rates.CompositeRates(1, 2), 6.6);
    EXPECT_EQ(rates.CompositeRates(1, 3), 3.57);
    EXPECT_EQ(rates.CompositeRates(9, 2), 5.79);
    EXPECT_EQ(rates.RatesSet, 1);
    EXPECT_EQ(rates.EquipmentRate, 3);
    EXPECT_EQ(rates.PlannedProfitRate, 4);
    EXPECT_EQ(rates.CompositeTaxRate, 3.41);
    EXPECT_EQ(rates.ChargeUnclassedNorms, 1);
    EXPECT_EQ(rates.RateSchemeName, "自定方案");
    EXPECT_EQ(state.identity.ProjectModified, 1);

    EXPECT_EQ(Rates(heading), "x|x|x");
    EXPECT_EQ(Rates(norm), "3.04|6.6|3.57");
    // Rates of zero are written as empty text. They replace the old marker, so a row does not keep
    // rates of an earlier commit.
    EXPECT_EQ(Rates(bridge), "1.5||");
    EXPECT_EQ(Rates(unclassed), "x|x|x");
    // The row has no norm number, but its fee class is enough to receive the rates of class 8.
    EXPECT_EQ(Rates(priced), "2.72|5.19|3.76");
    EXPECT_EQ(Rates(badHigh), "x|x|x");
    EXPECT_EQ(Rates(badLow), "x|x|x");
    const qftest::RecordedMessage& message = *ui.LastMessage();
    EXPECT_EQ(message.icon, ui::MsgIcon::Information);
    EXPECT_EQ(message.title, "问题提示");

    // The bare label 桥 gets the prefix "13] ", and the name and the menu caption must agree.
    EXPECT_EQ(rates.FeeClassNames(13), "13] 桥");
    EXPECT_EQ(w.Menu("fl13", 0).Caption(), "13] 桥");
    EXPECT_TRUE(w.Menu("fl13", 0).Visible());
    // Class 14 was given no label, so its name stays empty and its menu item hidden.
    EXPECT_FALSE(w.Menu("fl14", 1).Visible());
    EXPECT_EQ(rates.FeeClassNames(14), "");
    EXPECT_EQ(rates.FeeClassNames(1), "1  人工土方");
    EXPECT_EQ(w.Menu("fl", 10).Caption(), "10 技术复杂大桥");
}


TEST_F(RateCommit, ClassLabelsNameTheClassesAndTheirMenuItems) {
    struct Case {
        int row;
        const char* label;
        const char* name;
    };
    // For class 2 a label with a point after the number, or with no number, gives a new name,
    // while "2 机械开挖" with a blank leaves the standard one. The prefix is three characters wide:
    // "2" takes two blanks, "10" one. Classes 13 and 14 take "] " before a bare text and keep a
    // number that was typed.
    for (const Case& c : {Case{2, "2.机械开挖", "2  机械开挖"}, Case{2, "机械开挖", "2  机械开挖"},
                          Case{2, "2 机械开挖", "2  机械土方"}, Case{2, "", "2  "},
                          Case{10, "10.特大桥", "10 特大桥"}, Case{13, "特殊构造物", "13] 特殊构造物"},
                          Case{13, "13 特殊构造物", "13 特殊构造物"}, Case{14, " 14] 隧洞 ", "14] 隧洞"}}) {
        SCOPED_TRACE(c.label);
        OpenOn(core::Budget);
        Grid().SetText(c.row, 0, c.label);
        form->Command1.UserClicked();
        EXPECT_EQ(state.rates.FeeClassNames(c.row), c.name);
        // Classes 2 and 10 are found in the array "fl" under their own number; 13 and 14 have menu
        // names of their own, with the indexes 0 and 1.
        ui::MenuItem& item = c.row == 13 ? w.Menu("fl13", 0) : c.row == 14 ? w.Menu("fl14", 1) : w.Menu("fl", c.row);
        EXPECT_EQ(item.Caption(), c.name);
        EXPECT_TRUE(item.Visible());
        // Item 0 stands for no composite rate and must keep its caption whichever class is
        // renamed.
        EXPECT_EQ(w.Menu("fl", 0).Caption(), "0  不计综合费率");
    }
    // An empty label of class 13 leaves its name and item as they were.
    OpenOn(core::Budget);
    // Name and caption are set before the window is loaded again, so that there is something an
    // empty label could wrongly erase.
    state.rates.FeeClassNames(13) = "13] 桥";
    w.Menu("fl13", 0).SetCaption("13] 桥");
    Reload();
    Grid().SetText(13, 0, "");
    form->Command1.UserClicked();
    EXPECT_EQ(state.rates.FeeClassNames(13), "13] 桥");
}

TEST_F(RateCommit, CancelDropsTheGridAndTheNextWindowShowsTheCommit) {
    NewProject(core::Budget);
    const int norm = AddRow("1001001", "1", "x");
    Reload();
    PickBudgetRates();
    form->Combo1.UserSelected(2);
    form->Command2.UserClicked();
    EXPECT_FALSE(form->Loaded());
    EXPECT_EQ(state.rates.RatesSet, 0);
    EXPECT_EQ(state.rates.RateTable(1), 0);
    // The choice in Combo1 had only changed the window; the project still has 3, not the 1.95
    // which that choice gives on commit below.
    EXPECT_EQ(state.rates.EquipmentRate, 3);
    EXPECT_EQ(Rates(norm), "x|x|x");
    EXPECT_EQ(state.identity.ProjectModified, 0);

    Reload();
    // The cancelled rates must not reappear in the next window either.
    EXPECT_EQ(Cell(1, 1), "");
    PickBudgetRates();
    form->Combo1.UserSelected(2);  // 三级企业
    // The box starts ticked, so one click clears it, and the commit stores 0.
    form->Check1.UserClicked();
    form->Command1.UserClicked();
    // The third enterprise class brings both rates to 0.65 of their former values: 3 x 0.65 = 1.95
    // and 4 x 0.65 = 2.6.
    EXPECT_EQ(state.rates.EquipmentRate, 1.95);
    EXPECT_EQ(state.rates.PlannedProfitRate, 2.6);
    EXPECT_EQ(state.rates.ChargeUnclassedNorms, 0);

    Reload();
    EXPECT_EQ(Cell(1, 8), "3.04");
    EXPECT_EQ(Cell(8, 15), "5.19");
    EXPECT_EQ(Cell(9, 3), "0.5");
    EXPECT_EQ(form->Text2.Text(), "1.95");
    EXPECT_EQ(form->Text3.Text(), "2.6");
    EXPECT_EQ(form->Check1.Value(), 0);
}

TEST_F(RateCommit, ABudgetKeepsItsOtherWorksRateThroughTheHiddenBox) {
    NewProject(core::Budget);
    state.rates.OtherWorksRate = 7.5;
    // A stored rate of 0 must come back as 0 and not be replaced by the usual 3.
    state.rates.EquipmentRate = 0;
    Reload();
    form->Command1.UserClicked();
    EXPECT_EQ(state.rates.OtherWorksRate, 7.5);
    EXPECT_EQ(state.rates.EquipmentRate, 0);
}

TEST_F(RateCommit, ASavedAndReopenedProjectCarriesTheCommit) {
    NewProject(core::Budget);
    Reload();
    PickBudgetRates();
    Grid().SetText(14, 0, "隧洞");
    form->Command1.UserClicked();
    const fs::path file = folder.Path() / "项目文件夹" / "费率.ggy";
    // The answer to the file dialog has to be waiting before the command asks for it; the same
    // goes for the opening below.
    ui.QueueSaveFile(file);
    core::lcw_Click(app);
    ASSERT_TRUE(fs::exists(file));

    // The new project empties the rate model, which the next line makes sure of, so the values
    // found after the opening must come from the file.
    NewProject(core::Budget);
    ASSERT_EQ(state.rates.RateTable(8), 0);
    ui.QueueOpenFile(file);
    core::Subdkwj(app);
    EXPECT_EQ(state.rates.RatesSet, 1);
    EXPECT_EQ(state.rates.RateTable(8), 3.04);
    EXPECT_EQ(state.rates.CompositeRates(8, 2), 5.19);
    EXPECT_EQ(state.rates.FeeClassNames(14), "14] 隧洞");
    // Reading the project must also restore the menu caption, not only the stored name.
    EXPECT_EQ(w.Menu("fl14", 1).Caption(), "14] 隧洞");
    Reload();
    EXPECT_EQ(Cell(1, 18), "3.57");
    EXPECT_EQ(Cell(14, 0), "14] 隧洞");
    EXPECT_TRUE(ui.Messages().empty());
}

// The budget's norm 1001001, 1000 m3 of class 1 with labour at 49.2 (direct cost 8910.12, also the
// base of the fees, recomputed from the labour's base price), costed
// with the committed rates:
//   其他直接费 8910.12 x 3.04% = 270.867648, 现场经费 8910.12 x 6.6% = 588.06792,
//   间接费 (8910.12 + 270.867648 + 588.06792) x 3.57% = 348.7552837776,
//   施工技术装备费 10117.8108517776 x 3% = 303.534325553328, 计划利润 x 4% = 404.712434071104,
//   税金 358.818044047441.
TEST_F(RateCommit, TheCalculationCostsWithTheCommittedRates) {
    NewProject(core::Budget);
    state.prices.BudgetPrice(1) = 49.2;
    state.catalogue.BasePrice(1) = 49.2;
    state.otherCosts.RecomputeBasePrice = 1;  // the norm's base 181.1 x 49.2, not its whole yuan
    sheet.InsertRows(2, 1);
    sheet.SetText(2, core::RowId, "51");
    sheet.SetText(2, core::RowName, "人工挖运普通土");
    sheet.SetText(2, core::NormNo, "1001001");
    // A quantity of 1000 over a unit size of 1000 is one unit of the norm, which gives the direct
    // cost 181.1 x 49.2 = 8910.12.
    sheet.SetText(2, core::Quantity, "1000");
    sheet.SetText(2, core::FeeClassText, "1");
    sheet.SetText(2, core::AdjustState, "0");
    sheet.SetText(2, core::NormLibrary, "预算");
    sheet.SetText(2, core::NormUnitSize, "1000");
    Reload();
    PickBudgetRates();
    form->Command1.UserClicked();
    sheet.SetText(2, core::OtherDirectRate, "");  // the calculation writes the rates anew
    calc::Gcxmjs(app);

    EXPECT_EQ(Rates(2), "3.04|6.6|3.57");
    const core::RowCostResults& cost = state.rowCost;
    EXPECT_NEAR(cost.DirectCost, 8910.12, 1e-9);
    EXPECT_NEAR(cost.OtherDirectCost, 270.867648, 1e-9);
    EXPECT_NEAR(cost.SiteCost, 588.06792, 1e-9);
    EXPECT_NEAR(cost.IndirectCost, 348.7552837776, 1e-9);
    EXPECT_NEAR(cost.EquipmentCost, 303.534325553328, 1e-9);
    EXPECT_NEAR(cost.PlannedProfit, 404.712434071104, 1e-9);
    // The tax base includes the planned profit but not the equipment cost: (10117.8108517776 +
    // 404.712434071104) x 3.41% = 358.818044047441.
    EXPECT_NEAR(cost.TaxAmount, 358.818044047441, 1e-9);
}

// The wizard's way: it loads the window, writes the grid and the project rates, then shows it.
TEST_F(RateCommit, AWindowFilledBeforeItIsShownIsNotLoadedAgain) {
    OpenOn(core::Budget);
    // Only a single rate is written and no sum, yet the commit must end with a composite rate of
    // 0.28 for class 1.
    form->VSFlexGrid1.SetText(1, 1, "0.28");
    form->Text2.SetText("2.4");
    // The handler stands for the user while the window is modal, so it must be set before
    // ShowModal. It checks that showing the window did not overwrite the values.
    ui.OnModal("frmfljs", [](ui::Form& f) {
        auto& window = static_cast<fees::frmfljs&>(f);
        EXPECT_EQ(window.VSFlexGrid1.Text(1, 1), "0.28");
        EXPECT_EQ(window.Text2.Text(), "2.4");
        window.Command1.UserClicked();
    });
    ui.ShowModal(*form, &w);
    EXPECT_EQ(state.rates.EquipmentRate, 2.4);
    EXPECT_EQ(state.rates.CompositeRates(1, 1), 0.28);
}

TEST_F(RateCommit, EveryOpeningFromTheMainWindowLoadsAFreshWindow) {
    NewProject(core::Budget);
    fees::BindFeeRates(app);
    ASSERT_TRUE(core::CommandTable::Available(core::Command::frmfljs));
    ui.OnModal("frmfljs", [](ui::Form& f) {
        auto& window = static_cast<fees::frmfljs&>(f);
        window.VSFlexGrid1.SetText(1, 1, "5");
        // The window is left by 取消 with a 5 still in its grid, which the next opening must not
        // show.
        window.Command2.UserClicked();
    });
    app.Commands().Run(core::Command::frmfljs);
    ui.OnModal("frmfljs", [](ui::Form& f) {
        auto& window = static_cast<fees::frmfljs&>(f);
        EXPECT_EQ(window.VSFlexGrid1.Text(1, 1), "");
        window.VSFlexGrid1.SetText(1, 1, "5");
        window.Command1.UserClicked();
    });
    app.Commands().Run(core::Command::frmfljs);
    EXPECT_EQ(ui.ModalForms().size(), 2u);
    EXPECT_EQ(state.rates.RateTable(1), 5);
}

}  // namespace

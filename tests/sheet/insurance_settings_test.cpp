// The insurance and contingency settings frmbxf: the defaults of a new bill, the values read back
// from the sheet, what 确定 and 清除 write, the keys, and the settings saved with the project and
// priced by the next calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "calc/project_calculation.h"
#include "core/commands.h"
#include "core/norm_tables_load.h"
#include "sheet/bind_sheet_editing.h"
#include "sheet/frmbxf.h"
#include "support/app_fixture.h"

namespace {

using base::LenientNumber;

// Tests that need a known layout call NewBill, then Run once for each showing of the dialog, and
// check the sheet after Run returns. The last test opens a project file instead and finds its rows
// itself.
class InsuranceSettings : public qftest::AppFixture {
protected:
    // Grid row numbers, not row ids. They are 0 until NewBill fills them and go stale when a row
    // is inserted above them, so such a test has to look them up again.
    int allRisk = 0, liability = 0, contingency = 0;

    void SetUp() override {
        sheet::BindSheetEditing(app);
        sheet.SetCols(core::SheetColumnCount);
    }
    // A new bill with the two insurance items under 第100章, marked as the item picker marks them.
    void NewBill() {
        NewProject(core::BillOfQuantities);
        sheet.InsertRows(2, 2);
        sheet.SetText(2, core::Level3No, "-a");
        sheet.SetText(2, core::RowName, "按合同条款规定，提供建筑工程一切险");
        // The mark is written with a leading blank; another test writes "8001" without one, and
        // the dialog has to recognise both.
        sheet.SetText(2, core::AdjustState, " 8001");
        sheet.SetText(2, core::RowId, "51");
        sheet.SetText(3, core::Level3No, "-b");
        sheet.SetText(3, core::RowName, "按合同条款规定，提供第三方责任险");
        sheet.SetText(3, core::AdjustState, " 8002");
        sheet.SetText(3, core::RowId, "52");
        allRisk = 2;
        liability = 3;
        // Looked up last, because the two rows inserted at 2 push the contingency row down.
        contingency = RowOf(15);
    }
    // Returns the first row whose RowId cell reads as id, starting below row 0, or -1 when there
    // is none.
    int RowOf(int id) const {
        for (int r = 1; r < sheet.Rows(); ++r)
            if (LenientNumber(sheet.Text(r, core::RowId)) == id) return r;
        return -1;
    }
    // The dialog as its command shows it, the test's script run while it is shown.
    void Run(std::function<void(sheet::frmbxf&)> script) {
        // The handler has to be in place before the command runs, since the script is called from
        // inside the modal showing. It may capture a test's locals by reference because Run does
        // not return until the dialog has closed.
        ui.OnModal("frmbxf", [script](ui::Form& form) {
            auto& dialog = static_cast<sheet::frmbxf&>(form);
            script(dialog);
            // A script that confirmed, cleared or pressed Esc may have closed the form already.
            // One that only looked leaves it open, and it is unloaded here without 确定, so nothing
            // is written.
            if (dialog.Loaded()) dialog.UnloadForm();
        });
        app.Commands().Run(core::Command::frmbxf);
    }
};

TEST_F(InsuranceSettings, DefaultsOfANewBillAndWhatConfirmWrites) {
    NewBill();
    Run([&](sheet::frmbxf& d) {
        EXPECT_EQ(d.Caption(), "保险费设置");
        EXPECT_EQ(d.Width(), 4740);
        EXPECT_EQ(d.Height(), 4470);
        EXPECT_EQ(d.Label1.Caption(), "工程一切险");
        EXPECT_EQ(d.Label2.Caption(), "保险费率（‰）");
        EXPECT_EQ(d.Label3.Caption(), "第三者责任险");
        EXPECT_EQ(d.Label4.Caption(), "投保金额（元）");
        EXPECT_EQ(d.Label5.Caption(), "保险费率（‰）");
        EXPECT_EQ(d.Label6.Caption(), "不可预见费");
        EXPECT_EQ(d.Command2.Caption(), "清除");
        EXPECT_EQ(d.Command2.ToolTipText(), "清除费用设置");
        EXPECT_EQ(d.Command1.Caption(), "确定");
        ASSERT_EQ(d.Combo1.ListCount(), 6);
        const std::vector<std::string> bases = {
            "1) 不可预见费总额      (元)", "2) 清单合计减暂定金     (%)", "3) 各章清单合计         (%)",
            "4) 清单合计＋计日工     (%)", "5) 清单＋暂定金＋计日工 (%)", "6) 清单－暂定金＋计日工 (%)"};
        for (int k = 0; k < 6; ++k) EXPECT_EQ(d.Combo1.List(k), bases[static_cast<std::size_t>(k)]);
        // InsuranceConfirmed is not yet set for a new bill, so the boxes show the built-in
        // defaults instead of the sheet's cells.
        EXPECT_EQ(d.Combo1.Text(), bases[0]);
        EXPECT_EQ(d.Text1.Text(), "3");
        EXPECT_EQ(d.Text2.Text(), "1000000");
        EXPECT_EQ(d.Text3.Text(), "5");
        EXPECT_EQ(d.Text4.Text(), "");
        d.Text4.SetText("8");
        // List indexes start at 0 and the labels at 1, so index 2 is "3) 各章清单合计". The value has to
        // be typed after the base is chosen, or the choice would wipe it.
        d.Combo1.UserSelected(2);  // a new base empties the value
        EXPECT_EQ(d.Text4.Text(), "");
        d.Text4.SetText("5");
        d.Command1.UserClicked();
        EXPECT_FALSE(d.Loaded());
    });
    EXPECT_EQ(sheet.Text(allRisk, core::Quantity), "3");
    EXPECT_EQ(sheet.Text(liability, core::Quantity), "1000000×5");
    // The same text with the sign given by its code point, which pins the separator to U+00D7 and
    // not a lookalike such as the letter x.
    EXPECT_EQ(sheet.Text(liability, core::Quantity), "1000000\u00D75");
    // The rate is per mille: 1000000 × 5 / 1000 = 5000.
    EXPECT_EQ(sheet.Text(liability, core::ConstructionCost), "5000");
    // The leading number of the chosen base, a comma, then the value.
    EXPECT_EQ(sheet.Text(contingency, core::AdjustState), "3,5");
    EXPECT_EQ(sheet.Text(contingency, core::AdjustNote), "已设置");
    EXPECT_EQ(state.otherCosts.InsuranceConfirmed, 1);
    EXPECT_EQ(state.identity.ProjectModified, 1);

    struct Case {
        const char* amount;
        const char* rate;
        const char* cost;
    };
    // 100 × 5 / 1000 gives 0.5, written without its leading zero; 1000000 × 4.5 / 1000 gives 4500.
    // An amount that is no number counts as 0 in the cost but is still written as typed, and two
    // empty boxes leave a bare "×".
    for (const Case& c : {Case{"100", "5", ".5"}, Case{"1000000", "4.5", "4500"}, Case{"万元", "5", "0"},
                          Case{"", "", "0"}}) {
        SCOPED_TRACE(std::string(c.amount) + "×" + c.rate);
        Run([&](sheet::frmbxf& d) {
            d.Text2.SetText(c.amount);
            d.Text3.SetText(c.rate);
            // Enter has to write the same cells as a click on 确定.
            int enter = ui::key::Return;
            d.Form_KeyPress(enter);
        });
        EXPECT_EQ(sheet.Text(liability, core::Quantity), std::string(c.amount) + "×" + c.rate);
        EXPECT_EQ(sheet.Text(liability, core::ConstructionCost), c.cost);
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(InsuranceSettings, ConfirmedSettingsAreReadBackFromTheSheet) {
    NewBill();
    state.otherCosts.InsuranceConfirmed = 1;
    // Of two all-risk rows the last above the contingency row counts; rows below it are not read.
    sheet.InsertRows(4, 1);
    // Inserted at row 4, this second all-risk row lies below the liability row and above the
    // contingency row.
    sheet.SetText(4, core::AdjustState, "8001");
    sheet.SetText(4, core::RowId, "53");
    sheet.SetText(allRisk, core::Quantity, "2");
    sheet.SetText(4, core::Quantity, " 2.5 ");
    // The amount and the rate are split at the sign and each is trimmed.
    sheet.SetText(liability, core::Quantity, " 200000 × 4 ");
    // The row inserted above has moved the contingency row down by one.
    contingency = RowOf(15);
    // A full-width comma separates as well as the plain one that 确定 writes. The value is shown as
    // a number, so "1.50" comes back as "1.5".
    sheet.SetText(contingency, core::AdjustState, "6，1.50");
    // Were the scan to run past the contingency row, the all-risk box would show 9 instead of 2.5.
    sheet.SetText(contingency + 1, core::AdjustState, "8001");
    sheet.SetText(contingency + 1, core::Quantity, "9");
    Run([&](sheet::frmbxf& d) {
        EXPECT_EQ(d.Text1.Text(), "2.5");
        EXPECT_EQ(d.Text2.Text(), "200000");
        EXPECT_EQ(d.Text3.Text(), "4");
        EXPECT_EQ(d.Combo1.Text(), "6) 清单－暂定金＋计日工 (%)");
        EXPECT_EQ(d.Text4.Text(), "1.5");
    });

    // No "×" and no contingency base: the boxes stay empty, option 1.
    sheet.SetText(liability, core::Quantity, "200000");
    sheet.SetText(contingency, core::AdjustState, "");
    Run([&](sheet::frmbxf& d) {
        EXPECT_EQ(d.Text2.Text(), "");
        EXPECT_EQ(d.Text3.Text(), "");
        EXPECT_EQ(d.Combo1.Text(), "1) 不可预见费总额      (元)");
        EXPECT_EQ(d.Text4.Text(), "");
    });
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(InsuranceSettings, ClearEscAndATypedBase) {
    NewBill();
    // Confirms the untouched defaults, which leaves "1," in the contingency row: base 1 with an
    // empty value.
    Run([](sheet::frmbxf& d) { d.Command1_Click(); });
    ASSERT_EQ(sheet.Text(liability, core::ConstructionCost), "5000");
    // A cell the dialog does not own, there to show that 清除 spares the rest of the row.
    sheet.SetText(liability, core::Remark, "备注");

    // Esc after editing changes nothing.
    state.identity.ProjectModified = 0;
    Run([](sheet::frmbxf& d) {
        d.Text1.SetText("9");
        int esc = ui::key::Escape;
        d.Form_KeyPress(esc);
        EXPECT_FALSE(d.Loaded());
    });
    EXPECT_EQ(sheet.Text(allRisk, core::Quantity), "3");
    EXPECT_EQ(state.identity.ProjectModified, 0);

    // A typed base without a leading number leaves the contingency row alone.
    Run([](sheet::frmbxf& d) {
        d.Combo1.UserTyped("按总额");
        d.Text1.SetText("");
        d.Command1_Click();
    });
    EXPECT_EQ(sheet.Text(allRisk, core::Quantity), "");
    // Still the text of the first confirm; only the all-risk quantity followed this one.
    EXPECT_EQ(sheet.Text(contingency, core::AdjustState), "1,");
    Run([](sheet::frmbxf& d) {
        d.Combo1.UserTyped("按总额");
        d.Command2_Click();
    });
    EXPECT_EQ(sheet.Text(liability, core::Quantity), "");
    EXPECT_EQ(sheet.Text(liability, core::ConstructionCost), "");
    EXPECT_EQ(sheet.Text(liability, core::Remark), "备注");
    EXPECT_EQ(sheet.Text(contingency, core::AdjustState), "1,");
    EXPECT_EQ(state.otherCosts.InsuranceConfirmed, 0);
    EXPECT_EQ(state.identity.ProjectModified, 1);

    // 清除 with a listed base empties the contingency row too; the defaults are offered again.
    Run([](sheet::frmbxf& d) {
        // 清除 reset InsuranceConfirmed, so the default 3 is offered although the all-risk cell is
        // now empty.
        EXPECT_EQ(d.Text1.Text(), "3");
        d.Command2.UserClicked();
    });
    EXPECT_EQ(sheet.Text(contingency, core::AdjustState), "");
    EXPECT_EQ(sheet.Text(contingency, core::AdjustNote), "");
    EXPECT_TRUE(ui.Messages().empty());
}

// The settings go through the dialog, the project file and the calculation.
TEST_F(InsuranceSettings, SavedSettingsAreShownAgainAndPriced) {
    core::Drglj(state, app.ProgramFolder(), ui);
    ASSERT_EQ(qftest::OpenProjectFile(app, qftest::SampleProject(folder, "示例清单.gqf")), core::ReadOutcome::Completed);
    ASSERT_EQ(state.otherCosts.InsuranceConfirmed, 1);
    Run([](sheet::frmbxf& d) {
        // The sample's own settings: 3 ‰, 1000000 × 5 ‰, 5 % of the chapters.
        EXPECT_EQ(d.Text1.Text(), "3");
        EXPECT_EQ(d.Text2.Text(), "1000000");
        EXPECT_EQ(d.Text3.Text(), "5");
        EXPECT_EQ(d.Combo1.Text(), "3) 各章清单合计         (%)");
        EXPECT_EQ(d.Text4.Text(), "5");
        // Every number differs from the sample's, so finding them after reopening proves they came
        // from the saved file.
        d.Text1.SetText("4");
        d.Text2.SetText("2000000");
        d.Text3.SetText("6");
        d.Combo1.UserSelected(2);
        d.Text4.SetText("6");
        d.Command1_Click();
    });
    const std::filesystem::path saved = folder.Path() / "saved.gqf";
    ASSERT_EQ(SaveAndReopen(saved), core::ReadOutcome::Completed);
    Run([](sheet::frmbxf& d) {
        EXPECT_EQ(d.Text1.Text(), "4");
        EXPECT_EQ(d.Text2.Text(), "2000000");
        EXPECT_EQ(d.Text3.Text(), "6");
        EXPECT_EQ(d.Combo1.Text(), "3) 各章清单合计         (%)");
        EXPECT_EQ(d.Text4.Text(), "6");
    });

    calc::Gcxmjs(app);
    double items = 0;
    // Here the last matching row wins, unlike RowOf, and -1 means not found.
    int allRiskRow = -1, liabilityRow = -1, contingencyRow = -1, chaptersRow = -1;
    for (int r = 1; r < sheet.Rows(); ++r) {
        const double adjust = LenientNumber(sheet.Text(r, core::AdjustState));
        // Adds up the cost of the rows with a norm number of 1000000 or more and of those marked
        // DJ; this sum is the base the all-risk rate applies to.
        if (LenientNumber(sheet.Text(r, core::NormNo)) >= 1000000 || base::text::Trim(sheet.Text(r, core::AdjustState)) == "DJ")
            items += LenientNumber(sheet.Text(r, core::ConstructionCost));
        if (adjust == 8001) allRiskRow = r;
        if (adjust == 8002) liabilityRow = r;
        if (LenientNumber(sheet.Text(r, core::RowId)) == 15) contingencyRow = r;
        if (LenientNumber(sheet.Text(r, core::RowId)) == 8) chaptersRow = r;
    }
    // With a sum of 0 the all-risk check below would compare 0 with 0 and prove nothing.
    ASSERT_GT(items, 0);
    ASSERT_GE(allRiskRow, 0);
    // 4 ‰ of the summed items.
    EXPECT_NEAR(LenientNumber(sheet.Text(allRiskRow, core::ConstructionCost)), 4 * items / 1000, 0.01);
    // 2000000 × 6 / 1000 = 12000.
    EXPECT_NEAR(LenientNumber(sheet.Text(liabilityRow, core::ConstructionCost)), 12000, 0.01);
    // Base 3 takes a percentage, so this is 6 / 100 of the cost in the row with id 8, not a per
    // mille rate.
    EXPECT_NEAR(LenientNumber(sheet.Text(contingencyRow, core::ConstructionCost)),
                6 * LenientNumber(sheet.Text(chaptersRow, core::ConstructionCost)) / 100, 0.01);
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace

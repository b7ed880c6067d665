// The wizard manager: its pages and buttons over WizardStep, the captions by kind, the actions of
// the pages through the command table, and the three sheet searches.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/commands.h"
#include "fees/fee_windows.h"
#include "fees/frmfljs.h"
#include "project/frmxdglq.h"
#include "support/app_fixture.h"

namespace {

using namespace core;

// Runs the real wizard over the application state and replaces the windows it opens with
// recorders. The tests call the click handlers as methods, so a handler runs whatever the enabled
// state of its button; that state is checked separately.
class WizardTest : public qftest::AppFixture {
protected:
    std::unique_ptr<project::frmxdglq> wizard;
    std::vector<std::string> ran;

    // Each call replaces the wizard held by the fixture, and the earlier object is destroyed on
    // the assignment. A reference from a previous call must not be used afterwards, which is why
    // the tests take a new name for each opening.
    project::frmxdglq& Open() {
        wizard = std::make_unique<project::frmxdglq>(app);
        wizard->LoadForm();
        return *wizard;
    }
    // The windows of other parts, recorded instead of shown.
    void RecordWindows() {
        for (Command c : {Command::frmgczy, Command::frmxmjm, Command::frmgclqd, Command::frmfljs, Command::frmfxqf,
                          Command::frmdezh, Command::frmdechh, Command::frmysdj, Command::frmdywj, Command::frmgcxm}) {
            // The command is captured by value, so each recorder keeps its own. The names land in
            // `ran` in the order the commands were run.
            app.Commands().Bind(c, [this, c] { ran.emplace_back(InfoOf(c).name); });
        }
    }
    std::vector<bool> TabsEnabled(const project::frmxdglq& f) const {
        std::vector<bool> on;
        for (int t = 0; t < project::kWizardPages; ++t) on.push_back(f.SSTab1.TabEnabled(t));
        return on;
    }
    // Starts below the heading row and compares the id as text. Returns -1 when no row has it,
    // which a caller must not use as a row.
    int RowOfId(int id) const {
        for (int r = 1; r < sheet.Rows(); ++r)
            if (sheet.Text(r, RowId) == std::to_string(id)) return r;
        return -1;
    }
    int InsertRowAt(int row) {
        sheet.AddItem("", row);
        return row;
    }
};

// Starts from a budget and lets the wizard create a bill: the chosen option decides the kind, and
// the captions of tab 2 and of the search buttons follow it. Creating the project is the action
// that unlocks the next step.
TEST_F(WizardTest, NewBillGivesBillCaptionsAndTheNextStep) {
    NewProject(Budget);
    project::frmxdglq& f = Open();
    EXPECT_EQ(f.Caption(), "向导管理器");
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_FALSE(f.Command2.Enabled());
    EXPECT_FALSE(f.Command1.Enabled());
    EXPECT_EQ(f.SSTab1.TabCaption(2), "项目");
    EXPECT_EQ(f.Label3.Caption(), "1、请点击设置按钮，打开工程属性的设置；\r\n\r\n2、填写项目名称、编制范围、编制人、公路等级等；"
                                  "\r\n\r\n3、施工技术装备费等三项费率可在费率设置中再填写。");
    // The option has to be set before the click, which creates the project of the kind selected at
    // that moment.
    f.Option3.SetValue(true);
    f.Command5_Click();
    EXPECT_EQ(state.identity.ProjectKind, BillOfQuantities);
    EXPECT_EQ(f.SSTab1.TabCaption(2), "清单");
    EXPECT_EQ(f.Command6.Caption(), "找章号");
    EXPECT_EQ(f.Command7.Caption(), "找节号");
    EXPECT_EQ(f.Command12.Caption(), "添清单");
    EXPECT_TRUE(f.Command2.Enabled());
    f.Command2_Click();
    EXPECT_EQ(state.handOver.WizardStep, 1);
    EXPECT_EQ(f.SSTab1.Tab(), 1);
    EXPECT_EQ(f.SSTab1.TabCaption(1), "属性");
    // The page shown is the one numbered by WizardStep, and its tab is the only one enabled, so
    // pages change through the buttons.
    EXPECT_EQ(TabsEnabled(f), (std::vector<bool>{false, true, false, false, false, false, false, false}));
    // A newly entered page locks the next step again, whatever was unlocked on the page before.
    EXPECT_FALSE(f.Command2.Enabled());
    EXPECT_TRUE(f.Command1.Enabled());
}

// The page lives in the hand-over state and not in the form, so it survives closing the wizard and
// even a new project. Finishing is what sets it back to 0.
TEST_F(WizardTest, ClosedOnAPageReopensThereAndFinishResets) {
    NewProject(BillOfQuantities);
    RecordWindows();
    project::frmxdglq& f = Open();
    EXPECT_EQ(f.Command6.Caption(), "找章号");
    EXPECT_EQ(f.Command7.Caption(), "找项目");
    // Sets the page directly, without walking through pages 1 and 2.
    state.handOver.WizardStep = 3;
    f.Command4_Click();
    EXPECT_FALSE(f.Loaded());
    NewProject(BillOfQuantities);  // the project reset leaves the page
    project::frmxdglq& g = Open();
    EXPECT_EQ(g.SSTab1.Tab(), 3);
    EXPECT_EQ(TabsEnabled(g), (std::vector<bool>{false, false, false, true, false, false, false, false}));
    EXPECT_TRUE(g.Command2.Enabled());
    EXPECT_FALSE(g.Command1.Enabled());
    EXPECT_FALSE(g.Command3.Enabled());
    EXPECT_EQ(g.Label1.Caption(), "");
    EXPECT_EQ(g.Label2.Caption(), "");
    g.Command1_Click();  // back to page 2: its action again before 下一步
    EXPECT_EQ(state.handOver.WizardStep, 2);
    EXPECT_TRUE(g.Command2.Enabled());  // keeps its state
    // Five clicks take the step from 2 to 7. The button is enabled before each of them, so the
    // disabled state checked after the loop must come from entering the last page.
    for (int step = 2; step < 7; ++step) {
        g.Command2.SetEnabled(true);
        g.Command2_Click();
    }
    EXPECT_EQ(state.handOver.WizardStep, 7);
    EXPECT_FALSE(g.Command2.Enabled());
    EXPECT_TRUE(g.Command3.Enabled());
    g.Command3_Click();
    EXPECT_EQ(state.handOver.WizardStep, 0);
    project::frmxdglq& h = Open();
    EXPECT_FALSE(h.Command2.Enabled());
    EXPECT_EQ(h.SSTab1.Tab(), 0);
}

// Each action is checked by the commands it runs. Commands bound here replace the windows, so
// nothing is shown and their order can be compared.
TEST_F(WizardTest, PageActions) {
    NewProject(Budget);
    RecordWindows();
    project::frmxdglq& f = Open();
    f.Command8_Click();
    f.Command12_Click();
    EXPECT_EQ(ran, (std::vector<std::string>{"frmgczy", "frmxmjm"}));
    EXPECT_TRUE(f.Command2.Enabled());
    // 组合 on a heading row does nothing.
    ran.clear();
    // Row 1 of the new budget is a heading row: the click must neither run a command nor show a
    // message.
    sheet.SetRow(1);
    f.Command16_Click();
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(ui.Messages().empty());
    // 手动取费 closes the wizard before its message, then the fee classes.
    state.handOver.WizardStep = 4;
    f.Option9.SetValue(true);
    // Starts as true, so the false expected below can only come from the recorder having run and
    // found the wizard unloaded.
    bool loadedAtMessage = true;
    ui.ExpectExactMessage(std::string(project::kWizardManualFees));
    // Takes the place of the recorder bound earlier for this command; the single entry in `ran`
    // confirms that the old one no longer runs.
    app.Commands().Bind(Command::frmfxqf, [&] {
        loadedAtMessage = f.Loaded();
        ran.emplace_back("frmfxqf");
    });
    f.Command9_Click();
    EXPECT_FALSE(f.Loaded());
    EXPECT_FALSE(loadedAtMessage);
    EXPECT_EQ(ran, (std::vector<std::string>{"frmfxqf"}));
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    // This way of closing keeps the step, so the wizard can be reopened on the same page.
    EXPECT_EQ(state.handOver.WizardStep, 4);
    // A proposal: 添项目 does nothing.
    NewProject(ProjectProposal);
    ran.clear();
    project::frmxdglq& p = Open();
    p.Command12_Click();
    EXPECT_TRUE(ran.empty());
}

TEST_F(WizardTest, HeadingSearches) {
    NewProject(Budget);
    project::frmxdglq& f = Open();
    // Taken from the row id, so the test does not depend on how many rows the budget template puts
    // above part two.
    const int partTwo = RowOfId(2);
    f.Command6_Click();
    // The heading found is the row directly above part two.
    EXPECT_EQ(sheet.Row(), partTwo - 1);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_TRUE(f.Command2.Enabled());
    // Puts the selection on row 3 beforehand, so the check below shows that a search without a
    // result leaves it where it was.
    sheet.SetRow(3);
    ui.ExpectExactMessage("所有章号都已经添加节、小节号。");
    f.Command6_Click();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "所有章号都已经添加节、小节号。");
    EXPECT_EQ(sheet.Row(), 3);

    NewProject(FreeTableStyle);
    ui.ClearMessages();
    project::frmxdglq& t = Open();
    sheet.SetRow(4);
    t.Command6_Click();
    EXPECT_EQ(sheet.Row(), 1);
    EXPECT_TRUE(ui.Messages().empty());
    // In a free table the search moves the selection from row 4 to row 1 without a message, and
    // keeps the row it reached in HeadingSearchRow.
    EXPECT_EQ(t.HeadingSearchRow, 1);
}

// In a new bill each chapter is still empty, so repeated clicks must visit them one by one in
// sheet order. One click more finds nothing and gives the closing message.
TEST_F(WizardTest, BillChapterSearchWalksTheEmptyChapters) {
    NewProject(BillOfQuantities);
    project::frmxdglq& f = Open();
    std::vector<int> chapters;
    for (int r = 1; r < sheet.Rows(); ++r)
        if (!sheet.Text(r, Level1No).empty()) chapters.push_back(r);
    // With fewer than two chapters the loop would say nothing about moving on to the next one.
    ASSERT_GE(chapters.size(), 2u);
    for (int chapter : chapters) {
        SCOPED_TRACE(chapter);
        f.Command6_Click();
        EXPECT_EQ(sheet.Row(), chapter);
        // A find result of 0 means that the caption begins with the chapter number; what follows
        // it is left open.
        EXPECT_EQ(f.Label2.Caption().find(sheet.Text(chapter, Level1No)), 0u) << f.Label2.Caption();
    }
    ui.ExpectExactMessage("所有章号都已经添加节、小节号。");
    f.Command6_Click();
    EXPECT_EQ(ui.MessageCount("所有章号都已经添加节、小节号。"), 1);
}

TEST_F(WizardTest, DetailSearchFindsHeadingsWithoutDetails) {
    NewProject(BillOfQuantities);
    project::frmxdglq& f = Open();
    // Every heading of a new bill has details? Fill each chapter with a norm row first.
    for (int r = sheet.Rows() - 10; r >= 1; --r) {
        if (sheet.Text(r, Level1No).empty()) continue;
        sheet.AddItem("", r + 1);
        sheet.SetText(r + 1, NormNo, "2001003");
    }
    ui.ExpectExactMessage("所有项目都已经添加完成细目（定额）");
    f.Command7_Click();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "所有项目都已经添加完成细目（定额）");
    // A search without a result disables both page actions but unlocks the next step, as there is
    // nothing left to do on this page.
    EXPECT_FALSE(f.Command10.Enabled());
    EXPECT_FALSE(f.Command11.Enabled());
    EXPECT_TRUE(f.Command2.Enabled());

    NewProject(FreeTableStyle);
    project::frmxdglq& t = Open();
    sheet.SetText(2, Level1No, "1");
    sheet.SetText(2, RowName, "土方");
    sheet.SetText(3, NormNo, "2001003");
    t.Command7_Click();
    EXPECT_EQ(sheet.Row(), 2);
    EXPECT_TRUE(t.Command10.Enabled());
    EXPECT_FALSE(t.Command11.Enabled());
    EXPECT_EQ(t.Label1.Caption(), "1\r\n\r\n土方\r\n\r\n");
}

// Three norm rows with names of different kinds stand in rows 2 to 4. The default search passes
// the plain 混凝土 and stops at the thickness in row 3; the other option passes both and stops at row
// 4.
TEST_F(WizardTest, CandidateSearchStopsAtNamesAndStates) {
    NewProject(Budget);
    project::frmxdglq& f = Open();
    const int first = 2;
    for (auto [row, name] : {std::pair{first, "混凝土"}, std::pair{first + 1, "路面厚20cm"},
                             std::pair{first + 2, "浆砌片石混凝土"}}) {
        sheet.AddItem("", row);
        sheet.SetText(row, NormNo, "2028003");
        sheet.SetText(row, RowName, name);
        // The ids become 102, 103 and 104, which lets the test tell from CurrentRowId which row
        // was handed over.
        sheet.SetText(row, RowId, std::to_string(100 + row));
        sheet.SetText(row, NormLibrary, "部颁");
    }
    sheet.SetText(first + 1, AdjustState, "1");
    // The record is a list of norm and count pairs. The pair with count 2 appears in the label as
    // ×2, and the pair with count 0 is left out.
    sheet.SetText(first + 1, CombinationRecord, "2028004,2,2028005,0");
    f.Command13_Click();
    EXPECT_EQ(sheet.Row(), first + 1);
    EXPECT_TRUE(f.Command16.Enabled());
    EXPECT_EQ(f.Label5.Caption(), "定额已组合  2028003+2028004×2 [部]\r\n路面厚20cm");
    EXPECT_EQ(state.handOver.CurrentRowId, 100 + first + 1);
    f.Option11.SetValue(true);  // restarts at row 1
    f.Command13_Click();
    EXPECT_EQ(sheet.Row(), first + 2);
    EXPECT_TRUE(f.Command17.Enabled());
    EXPECT_FALSE(f.Command16.Enabled());
    ui.ExpectExactMessage("已完成所有细目需进行组合或抽换的搜索。");
    f.Command13_Click();
    EXPECT_EQ(ui.MessageCount("已完成所有细目需进行组合或抽换的搜索。"), 1);
    EXPECT_FALSE(f.Command17.Enabled());
}

// 费率计算 opens the real rate window with the wizard as owner; a project whose rates are set has
// them written into it after its load, the boxes in the spaced form.
TEST_F(WizardTest, RateStepHandsTheProjectsRatesOver) {
    // Runs the rate window for real and reads its cells while it is open. The texts are copied
    // into `seen`, so the checks can follow once the window has been left.
    NewProject(Budget);
    fees::BindFeeRates(app);
    state.rates.RatesSet = 1;
    // The table is flat, with 18 columns a class: the index is (class - 1) × 18 + column. Class 2,
    // column 1 gives 19, and class 14, column 18 gives 252.
    state.rates.RateTable(1) = 2.5;
    state.rates.RateTable(19) = 0.75;  // class 2, fee column 1
    state.rates.RateTable(252) = 3;    // class 14, fee column 18
    state.rates.EquipmentRate = 0;
    state.rates.PlannedProfitRate = 7;
    state.rates.CompositeTaxRate = 3.41;
    project::frmxdglq& f = Open();
    f.Option10.SetValue(true);
    struct Seen {
        std::string a, b, c, last, equipment, profit, tax;
    } seen;
    ui.OnModal("frmfljs", [&](ui::Form& form) {
        auto& w = static_cast<fees::frmfljs&>(form);
        seen = {w.VSFlexGrid1.Text(1, 1), w.VSFlexGrid1.Text(1, 2), w.VSFlexGrid1.Text(2, 1),
                w.VSFlexGrid1.Text(14, 18), w.Text2.Text(), w.Text3.Text(), w.Text4.Text()};
        w.Command2.UserClicked();
    });
    f.Command9_Click();
    EXPECT_EQ(seen.a, "2.5");
    // A rate of 0 leaves its grid cell empty, whereas the equipment box shows " 0".
    EXPECT_EQ(seen.b, "");
    // Numbers below one lose their leading zero, so 0.75 reads ".75"; the boxes further down put a
    // blank before a positive number or zero.
    EXPECT_EQ(seen.c, ".75");
    EXPECT_EQ(seen.last, "3");
    EXPECT_EQ(seen.equipment, " 0");
    EXPECT_EQ(seen.profit, " 7");
    EXPECT_EQ(seen.tax, " 3.41");
    EXPECT_EQ(ui.ModalOwners().back(), "frmxdglq");
    EXPECT_TRUE(f.Command2.Enabled());
    // Rates never set: the window as its own load fills it.
    state.rates.RatesSet = 0;
    ui.OnModal("frmfljs", [&](ui::Form& form) {
        auto& w = static_cast<fees::frmfljs&>(form);
        seen.equipment = w.Text2.Text();
        seen.a = w.VSFlexGrid1.Text(1, 1);
        w.Command2.UserClicked();
    });
    f.Command9_Click();
    EXPECT_NE(seen.equipment.substr(0, 1), " ");
    EXPECT_EQ(seen.a, "");
    EXPECT_EQ(ui.ModalOwners().back(), "frmxdglq");
}

}  // namespace

// The norm substitution dialog 定额抽换 on the sample budget: the opening (from the book and restored
// from the row), the factor boxes keystroke by keystroke, the ticks, 碎石转换砾石, the quantity grid's
// edits and buttons, a mix change on a fixture mix table, the stabilised-soil ratios, the prices,
// and the commit's state table, through the project file into the engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/text_file.h"
#include "calc/project_calculation.h"
#include "calc/row_fee_chain.h"
#include "core/adjust_records.h"
#include "core/commands.h"
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "module_fixture.h"
#include "norms/frmdechh.h"
#include "norms/frmdetz.h"
#include "support/app_fixture.h"

namespace normstest {
namespace {

using namespace core;
using norms::frmdechh;

// The combination window's record of 2028003 + 2028004×2 + 2028006×-2.
const char* const kCombinedData =
    "1,104.8,32,0.05,183,4.2,243,85.272,260,0.11,268,63.8,285,80.784,321,184.008,391,179.994,540,0.58,655,-7.04,"
    "998,46.2,999,48704,130,130,224.4";

// The tests share one pattern: the fixture prepares a row of the sample sheet, a script plays the
// user inside the modal dialog, and the row's cells are compared once the dialog has closed. What
// the dialog writes is judged from the sheet and the state, not only from its own controls.
class SubstitutionWindow : public ModuleApp {
protected:
    int row = 0;  // the sample's row 2001001, turned into the norm a test needs

    void SetUp() override {
        ModuleApp::SetUp();
        norms::BindNormSubstitution(app);
        state.identity.ProjectKind = Budget;
        sheet.SetCols(SheetColumnCount);
        ASSERT_EQ(qftest::OpenProjectFile(app, qftest::SampleProject(folder, "示例预算.ggy")), ReadOutcome::Completed);
        row = sheet.FindRow("2001001", 1, NormNo);
        ASSERT_GT(row, 0);
        // These two start at the opposite of what a commit leaves (1 and 0), so a test can tell a
        // commit from a cancelled or refused one. The messages are cleared because several tests
        // count them or expect none.
        state.identity.ProjectModified = 0;
        state.totals.ResourcesCollected = 1;
        ui.ClearMessages();
    }
    // The row as an unchanged norm normNo of the book tag.
    void UseNorm(const std::string& normNo, const std::string& tag = "预算") {
        // Blanking the state, the records and the combination makes the dialog take its figures
        // from the book. The row keeps the name, unit and quantity of the sample's own norm, so a
        // test that wants a stored state must set those columns after this call.
        sheet.SetText(row, NormNo, normNo);
        sheet.SetText(row, NormLibrary, tag);
        for (int c : {AdjustState, AdjustNote, SubstitutionRecord, CombinationRecord, NormDataRecord, PriceRecord})
            sheet.SetText(row, c, "");
        sheet.Select(row, RowName);
    }
    // Opens the dialog as the command table does and runs script while it is shown; closes it with
    // 取消 when the script left it open.
    bool Open(const std::function<void(frmdechh&)>& script) {
        bool shown = false;
        sheet.Select(row, RowName);
        // The handler has to be in place before the command runs, because the dialog is modal and
        // is already closed when Run returns. If the opening fails the handler is not called and
        // the result is false, which is why callers wrap Open in ASSERT_TRUE.
        ui.OnModal("frmdechh", [&](ui::Form& form) {
            auto& w = static_cast<frmdechh&>(form);
            shown = true;
            script(w);
            // An ASSERT that fails inside the script returns from the script alone, so control
            // still gets here and the dialog does not stay open.
            if (w.Visible()) w.Command7.UserClicked();
        });
        app.Commands().Run(Command::frmdechh);
        return shown;
    }
    // Columns 10, 19, 21, 23 and 24.
    Lines Records() const {
        // The combination record, column 22, is missing here; the state table test compares it by
        // itself. Tests index this list, so [3] is the quantity record and [4] the price record.
        return {sheet.Text(row, AdjustState), sheet.Text(row, AdjustNote), sheet.Text(row, SubstitutionRecord),
                sheet.Text(row, NormDataRecord), sheet.Text(row, PriceRecord)};
    }
    // Gives "code:value" for the rows below the header, such as "268:1.3", so a wrong row order
    // fails as well as a wrong value.
    static Lines Column(const ui::Grid& g, int c) {
        Lines out;
        for (int r = 1; r < g.Rows(); ++r) out.push_back(g.Text(r, 0) + ":" + g.Text(r, c));
        return out;
    }
    // Row 0 is the header, so 0 can stand for a code that is not in the grid.
    static int RowOf(const ui::Grid& g, const std::string& code) {
        for (int r = 1; r < g.Rows(); ++r)
            if (g.Text(r, 0) == code) return r;
        return 0;
    }
    // Keeps two results apart: "(none)" when the grid has no row for the code, and an empty text
    // when the row is there but its adjusted quantity was emptied.
    static std::string QuantityOf(const frmdechh& w, const std::string& code) {
        const int r = RowOf(w.VSFlexGrid1, code);
        return r > 0 ? w.VSFlexGrid1.Text(r, 4) : "(none)";
    }
    // Relies on the base price, code 999, staying the last row however many resources are added
    // above it.
    static std::string BasePrice(const frmdechh& w) { return w.VSFlexGrid1.Text(w.VSFlexGrid1.Rows() - 1, 4); }
    // An edit of cell (r, c) of grid as the user makes it: click, type, Enter.
    static void Edit(ui::Grid& g, int r, int c, const std::string& typed) {
        // A failed ASSERT here leaves only this helper and the calling script goes on, so the cell
        // is streamed into the message to show which edit was refused.
        g.UserClickCell(r, c);
        ASSERT_TRUE(g.UserStartEdit(typed)) << r << "," << c;
        g.UserChangeEdit(typed);
        g.UserCommitEdit();
    }
};

TEST_F(SubstitutionWindow, AnUnchangedNormOpensFromTheBookOnTheLastTab) {
    UseNorm("1001001");
    // The remembered tab is the one the dialog opens on. The script then selects the soil tab and
    // cancels, and the new tab is still remembered although nothing else is written.
    state.display.SubstitutionDialogTab = norms::kSubTabPrices;
    // The prices are read in the grid's order: a first pair the grid lacks holds the others back.
    sheet.SetText(row, PriceRecord, "245,3,1,70,");
    ASSERT_TRUE(Open([&](frmdechh& w) {
        EXPECT_EQ(w.Caption(), "定额抽换  1001001 人工挖运普通土 第一个20m");
        EXPECT_EQ(w.Label7.Caption(), "定额单位：1000m3  基价：8910元");
        EXPECT_EQ(Column(w.VSFlexGrid1, 3), (Lines{"1:181.1", "999:8910"}));
        // With nothing stored, the adjusted quantities in column 4 start as a copy of the norm's
        // quantities in column 3.
        EXPECT_EQ(Column(w.VSFlexGrid1, 4), Column(w.VSFlexGrid1, 3));
        EXPECT_EQ(w.VSFlexGrid1.CellBackColor(1, 0), w.VSFlexGrid1.CellBackColor(2, 0)) << "no row is shaded";
        EXPECT_EQ(ModuleApp::Rows(w.VSFlexGrid4, 6), (Lines{"1|人工|工日|49.2|" + base::ZeroPointNumber(state.prices.BudgetPrice(1)) + "|"}));
        EXPECT_EQ(w.SSTab1.Tab(), norms::kSubTabPrices);
        EXPECT_FALSE(w.Combo3.Visible());
        EXPECT_FALSE(w.Command10.Visible());
        w.SSTab1.UserSelectedTab(norms::kSubTabSoil);
        w.Command7.UserClicked();
        EXPECT_FALSE(w.Visible());
    }));
    EXPECT_EQ(state.display.SubstitutionDialogTab, norms::kSubTabSoil);
    EXPECT_EQ(Records(), (Lines{"", "", "", "", "245,3,1,70,"})) << "取消 writes nothing";
    EXPECT_EQ(state.identity.ProjectModified, 0);

    // A norm the catalogue does not list keeps the caption of the row, three blanks before the code.
    sheet.SetText(row, NormNo, "1001009");
    sheet.SetText(row, NormDataRecord, "1001009,1,5,999,246,-1");
    sheet.SetText(row, AdjustState, "");
    // Now the first pair is a code the price grid has, so 70 reaches the adjusted price; above,
    // the leading 245 kept the same pair out.
    sheet.SetText(row, PriceRecord, "1,70,");
    ASSERT_TRUE(Open([&](frmdechh& w) {
        EXPECT_EQ(w.VSFlexGrid4.Text(1, 5), "70");
        EXPECT_EQ(w.Caption(), "定额抽换   1001009" + sheet.Text(row, RowName));
        EXPECT_EQ(w.Label7.Caption(), "定额单位： 1000" + sheet.Text(row, RowUnit));
    }));
}

// All the steps act on one open dialog, so each expected figure depends on the steps before it and
// their order matters.
TEST_F(SubstitutionWindow, TheFactorBoxesScaleByNewOverAppliedAndTheTicksRoundToTwoDecimals) {
    UseNorm("1001001");
    ASSERT_TRUE(Open([&](frmdechh& w) {
        // A box scales by the new factor over the one already applied, and "1." or an empty box
        // counts as 1: 181.1 × 1.2 = 217.32, then back to 181.1. The first tick's figures fit a
        // factor of 1.26, 181.1 × 1.26 = 228.19. The second adds 3, and with both on 184.1 × 1.26
        // = 231.97. The base price follows at 49.2 a unit: 36.22 × 49.2 = 1782 more gives 10692.
        const struct {
            std::function<void()> act;
            const char* labour;
            const char* base;
        } steps[] = {
            {[&] { w.Text1.UserTyped("1"); }, "181.1", "8910"},
            {[&] { w.Text1.UserTyped("1."); }, "181.1", "8910"},
            {[&] { w.Text1.UserTyped("1.2"); }, "217.32", "10692"},
            {[&] { w.Text1.UserTyped("1."); }, "181.1", "8910"},
            {[&] { w.Text1.UserTyped(""); }, "181.1", "8910"},
            {[&] { w.Check1.UserClicked(); }, "228.19", "11227"},
            {[&] { w.Check1.UserClicked(); }, "181.1", "8910"},
            {[&] { w.Check2.UserClicked(); }, "184.1", "9058"},
            {[&] { w.Check2.UserClicked(); }, "181.1", "8910"},
            {[&] { w.Check1.UserClicked(); }, "228.19", "11227"},
            {[&] { w.Check2.UserClicked(); }, "231.97", "11413"},
            {[&] { w.Check2.UserClicked(); }, "228.19", "11227"},
        };
        int n = 0;
        for (const auto& step : steps) {
            SCOPED_TRACE("step " + std::to_string(++n));
            step.act();
            EXPECT_EQ(QuantityOf(w, "1"), step.labour);
            EXPECT_EQ(BasePrice(w), step.base);
        }
        // 定额 fills the three boxes; materials and machines have no rows here.
        w.Text4.UserTyped("2");
        EXPECT_EQ((Lines{w.Text1.Text(), w.Text2.Text(), w.Text3.Text()}), (Lines{"2", "2", "2"}));
        // The steps end with the first tick on, so the factor 2 works on 228.19 and not on the
        // book's 181.1.
        EXPECT_EQ(QuantityOf(w, "1"), "456.38");
        w.Command1.UserClicked();
    }));
    // Column 21 holds the three factors and then the two ticks, which is what a later opening
    // needs to fill the boxes again. The factors for 料 and 机 are noted even though this norm has
    // no such rows to scale.
    EXPECT_EQ(Records(), (Lines{"2", "量,工×2,料×2,机×2,洞", "2,2,2, 1, 0", "1,456.38,999,22454", ""}));
    EXPECT_TRUE(ui.Messages().empty());
}

// The quantity moves from 322 to 302 and the crushed stone row stays with an empty quantity. The
// new row goes in by code, between 268 and 322, which pushes 322 down to row 4.
TEST_F(SubstitutionWindow, CrushedStoneGoesOntoItsGravelCodeOnce) {
    UseNorm("2001002");
    ASSERT_TRUE(Open([&](frmdechh& w) {
        EXPECT_EQ(BasePrice(w), "723");
        w.Command8.UserClicked();
        EXPECT_EQ(ModuleApp::Rows(w.VSFlexGrid1, 5),
                  (Lines{"1|人工|工日|1.2|1.2", "268|水|m3|1.3|1.3", "302|砾石(6cm)|m3||12.75", "322|碎石(6cm)|m3|12.75|",
                         "999|定额基价|元|723|570"}));
        EXPECT_EQ(w.VSFlexGrid1.CellBackColor(3, 0), norms::kAddedResourceColour);
        EXPECT_NE(w.VSFlexGrid1.CellBackColor(4, 0), norms::kAddedResourceColour) << "the colour follows its row";
        // Taken before the second press, which finds no quantity left on 322 and must change
        // nothing.
        const Lines once = ModuleApp::Rows(w.VSFlexGrid1, 5);
        w.Command8.UserClicked();
        EXPECT_EQ(ModuleApp::Rows(w.VSFlexGrid1, 5), once);
        w.Command1.UserClicked();
    }));
    // The emptied quantity is stored as 322,0 instead of being dropped, so the record still names
    // the norm's own resource.
    EXPECT_EQ(Records(), (Lines{"2", "量", "0,0,0, 0, 0", "1,1.2,268,1.3,302,12.75,322,0,999,570", ""}));
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(SubstitutionWindow, TheQuantityGridsEditsAndButtons) {
    UseNorm("2001002");
    // State 2 makes the dialog restore the adjusted quantities and the base price 1000 from the
    // row, while column 3 still shows the book's 1.3 and 723.
    sheet.SetText(row, AdjustState, "2");
    sheet.SetText(row, NormDataRecord, "1,1.2,268,2,322,12.75,999,1000");
    // A fixed price for 268 makes the base price changes below easy to work out by hand.
    state.catalogue.BasePrice(268) = 10.6;
    ASSERT_TRUE(Open([&](frmdechh& w) {
        ui::Grid& g = w.VSFlexGrid1;
        EXPECT_EQ(w.Label7.Caption(), "定额单位：1000m2  基价：1000元") << "the adjusted base price";
        EXPECT_EQ(Column(g, 3), (Lines{"1:1.2", "268:1.3", "322:12.75", "999:723"}));
        // Editability and the key filter of the adjusted quantities.
        g.UserClickCell(2, 3);
        EXPECT_EQ(g.Editable(), ui::GridEditable::None);
        g.UserClickCell(2, 0);
        EXPECT_EQ(g.Editable(), ui::GridEditable::None) << "a norm resource's code";
        g.UserClickCell(4, 4);
        EXPECT_EQ(g.Editable(), ui::GridEditable::None) << "the adjusted base price";
        g.UserClickCell(2, 4);
        EXPECT_EQ(g.Editable(), ui::GridEditable::KeyboardMouse);
        // None of these keys may start an edit of a quantity. Each is pressed on a cell that is
        // editable, so it is the key that is refused and not the cell.
        for (int key : {'a', '.', '-'}) {
            int k = key;
            g.UserKeyPress(k);
            EXPECT_FALSE(g.Editing()) << static_cast<char>(key);
        }
        // 2 → 3 at 10.6 raises 1000 to 1011; 删除 then takes 3 × 10.6 out, rounded down.
        Edit(g, 2, 4, "3");
        EXPECT_EQ(QuantityOf(w, "268"), "3");
        EXPECT_EQ(BasePrice(w), "1011");
        // The change is worked from the rounded price on screen: 1011 − 0.5 × 10.6 = 1005.7, shown
        // as 1006. Starting from the unrounded 1010.6 would give 1005.
        Edit(g, 2, 4, "2.5");
        EXPECT_EQ(BasePrice(w), "1006");
        // Back to a round 1000, so that taking out 2.5 × 10.6 = 26.5 leaves 973.5. The expected
        // 973 shows that 删除 rounds down, where an edit rounds to the nearest.
        g.SetText(4, 4, "1000");
        g.UserClickCell(2, 4);
        w.Command3.UserClicked();
        EXPECT_EQ(BasePrice(w), "973");
        EXPECT_EQ(QuantityOf(w, "268"), "") << "a norm resource stays without a quantity";
        g.UserClickCell(4, 4);
        w.Command3.UserClicked();
        EXPECT_EQ(g.Rows(), 5) << "删除 on the base-price row does nothing";

        // 增加 twice, a pick, a typed code that exists or is unknown, 查.
        w.Command2.UserClicked();
        w.Command2.UserClicked();
        EXPECT_EQ(g.Rows(), 7);
        EXPECT_TRUE(w.Combo3.Visible());
        EXPECT_TRUE(w.Command10.Visible());
        EXPECT_EQ(w.VSFlexGrid1.CellBackColor(1, 0), norms::kAddedResourceColour);
        // The pick fills one of the empty rows and moves it to its place by code: empty, 1, 268,
        // 285, so row 4.
        w.Combo3.UserSelected(w.Combo3.FindItem("285 中(粗)砂"));
        EXPECT_EQ(Column(g, 2)[0], ":") << "one empty row left";
        EXPECT_EQ(RowOf(g, "285"), 4);
        // The expected text must be announced before the action that raises the message. A code
        // already in the grid is refused with one text when picked from the list and another when
        // typed.
        ui.ExpectExactMessage(std::string(norms::kSubCodePicked));
        w.Combo3.UserSelected(w.Combo3.FindItem("268 水"));
        EXPECT_EQ(ui.Messages().back().text, norms::kSubCodePicked);
        ui.ExpectExactMessage(std::string(norms::kSubCodeTyped));
        Edit(g, 1, 0, "268");
        EXPECT_EQ(ui.Messages().back().text, norms::kSubCodeTyped);
        ui.ExpectExactMessage(std::string(norms::kSubUnknownCode));
        Edit(g, 1, 0, "1099");
        EXPECT_EQ(ui.Messages().back().text, norms::kSubUnknownCode);
        EXPECT_EQ(ui.Messages().back().title, "问题提示");
        EXPECT_EQ(ui.Messages().back().icon, ui::MsgIcon::Information);
        EXPECT_EQ(g.Text(1, 0), "");
        ui.ExpectExactMessage(std::string(norms::kSubEditFailed));
        Edit(g, 1, 0, "5000");
        EXPECT_EQ(g.Text(1, 0), "") << "a code outside the resource table does not stay";
        Edit(g, 1, 0, "300");
        EXPECT_EQ(ModuleApp::Rows(g, 5)[3], "300|砾石(2cm)|m3||");
        // The first press of the search button narrows the list to the typed text and the next
        // press brings the whole list back.
        const int before = w.Combo3.ListCount();
        w.Combo3.UserTyped("砂");
        w.Command10.UserClicked();
        EXPECT_LT(w.Combo3.ListCount(), before);
        EXPECT_GT(w.Combo3.ListCount(), 0);
        w.Command10.UserClicked();
        EXPECT_EQ(w.Combo3.ListCount(), before);

        // An added resource with a quantity stays; at 0 删除 removes it.
        Edit(g, RowOf(g, "285"), 4, "3");
        EXPECT_EQ(BasePrice(w), "1153");
        w.Command3.UserClicked();
        EXPECT_GT(RowOf(g, "285"), 0);
        // Setting 0 takes the 180 that 3 units of 285 had added out of the base price again, back
        // to 973, and only then does 删除 drop the row.
        Edit(g, RowOf(g, "285"), 4, "0");
        EXPECT_EQ(BasePrice(w), "973");
        w.Command3.UserClicked();
        EXPECT_EQ(RowOf(g, "285"), 0);

        // 恢复: the norm's quantities and base price, the added rows gone.
        w.Text2.UserTyped("1.5");
        // 恢复 returns to the book's figures, 1.3 and 723, not to the 2 and 1000 the row was opened
        // with. It also empties the factor boxes and removes the added 300.
        w.Command4.UserClicked();
        EXPECT_EQ(w.Text2.Text(), "");
        EXPECT_EQ(ModuleApp::Rows(g, 5), (Lines{"1|人工|工日|1.2|1.2", "268|水|m3|1.3|1.3", "322|碎石(6cm)|m3|12.75|12.75",
                                                "999|定额基价|元|723|723"}));
        EXPECT_NE(w.VSFlexGrid1.CellBackColor(1, 0), norms::kAddedResourceColour);
        w.Command1.UserClicked();
    }));
    // The row was opened in state 2, so the commit has to clear the old state and quantity record,
    // not just skip writing.
    EXPECT_EQ(Records(), (Lines{"", "", "", "", ""})) << "a substitution undone in the grids";
}

TEST_F(SubstitutionWindow, TheCommitsStateTable) {
    struct Case {
        const char* name;
        const char* normNo;
        const char* tag;
        // The order differs from that of the list after: the combination record is an input here
        // and is not part of what Records returns.
        Lines before;  // 10, 21, 22, 23
        std::function<void(frmdechh&)> script;
        Lines after;  // 10, 19, 21, 23, 24
    };
    auto none = [](frmdechh&) {};
    const std::string combined = "2028004,2,2028006,-2,,";
    // Column 10 ends blank for no substitution, 1 for a combination alone, 2 for a substitution
    // and 4 for both. A typed factor of 1 counts as a change although no quantity moves. The two
    // cement cases sit on either side of 0.3125, since 243 is stored to three decimals: 0.31245
    // gives 0.312 and 0.31255 gives 0.313. They write the cell directly, so the base price does
    // not follow.
    const Case cases[] = {
        {"unchanged", "1001001", "预算", {"", "", "", ""}, none, {"", "", "", "", ""}},
        {"a change", "1001001", "预算", {"", "", "", ""}, [](frmdechh& w) { w.Text1.UserTyped("1.2"); },
         {"2", "量,工×1.2", "1.2,0,0, 0, 0", "1,217.32,999,10692", ""}},
        {"1.0 in 材料", "1001001", "预算", {"", "", "", ""}, [](frmdechh& w) { w.Text2.UserTyped("1.0"); },
         {"2", "量,料×1", "0,1,0, 0, 0", "1,181.1,999,8910", ""}},
        {"combined, no change", "1001001", "预算", {"1", "", combined, "1,181.1,999,8910"}, none,
         {"1", "组[+2028004×2 2028006×-2]", "0,0,0, 0, 0", "1,181.1,999,8910", ""}},
        {"combined, a change", "1001001", "预算", {"1", "", combined, "1,181.1,999,8910"},
         [](frmdechh& w) { w.Check1.UserClicked(); },
         {"4", "组[+2028004×2 2028006×-2],量,洞", "0,0,0, 1, 0", "1,228.19,999,11227", ""}},
        {"4 kept", "1001001", "预算", {"4", "0,0,0, 1, 0", combined, "1,228.19,999,11227"},
         [](frmdechh& w) { w.Check1.UserClicked(); },
         {"4", "组[+2028004×2 2028006×-2]", "0,0,0, 0, 0", "1,228.19,999,11227", ""}},
        {"2 undone", "1001001", "预算", {"2", "1.2,0,0, 0, 0", "", "1,217.32,999,10692"},
         [](frmdechh& w) {
             // The factor comes back from column 21 as already applied, so emptying the box
             // divides 217.32 by 1.2 and reaches the book's 181.1. With nothing left changed, the
             // row's records are cleared.
             EXPECT_EQ(w.Text1.Text(), "1.2");
             w.Text1.UserTyped("");
         },
         {"", "", "", "", ""}},
        {"补充 rebuilt", "1001001", "补充", {"", "", "", ""}, none, {"", "", "", "1001001,1,12.5,999,615,-1", ""}},
        {"cement down", "2028003", "预算", {"", "", "", ""},
         [](frmdechh& w) { w.VSFlexGrid1.SetText(RowOf(w.VSFlexGrid1, "243"), 4, "0.31245"); },
         {"2", "量", "0,0,0, 0, 0",
          "1,96.4,32,0.05,183,4.2,243,0.312,260,0.11,268,58,285,73.44,321,167.28,391,179.994,540,0.52,998,46.2,999,48882,"
          "130,130,204",
          ""}},
        {"cement up", "2028003", "预算", {"", "", "", ""},
         [](frmdechh& w) { w.VSFlexGrid1.SetText(RowOf(w.VSFlexGrid1, "243"), 4, "0.31255"); },
         {"2", "量", "0,0,0, 0, 0",
          "1,96.4,32,0.05,183,4.2,243,0.313,260,0.11,268,58,285,73.44,321,167.28,391,179.994,540,0.52,998,46.2,999,48882,"
          "130,130,204",
          ""}},
        {"prices", "1001001", "预算", {"", "", "", ""},
         [&](frmdechh& w) {
             ui::Grid& p = w.VSFlexGrid4;
             p.SetRows(5);
             // Code, price and adjusted price, written to columns 0, 4 and 5. Only 1 is recorded:
             // 268 has equal prices, 285 has an adjusted price of 0, and 394 is left out although
             // its two prices differ. A price alone leaves the state and the note blank.
             const char* rows[4][3] = {{"1", "62.5", "70"}, {"394", "1", "2"}, {"268", "0.5", "0.5"}, {"285", "3", "0"}};
             for (int r = 1; r <= 4; ++r)
                 for (int c = 0; c < 3; ++c) p.SetText(r, c == 0 ? 0 : c + 3, rows[r - 1][c]);
         },
         {"", "", "", "", "1,70,"}},
        {"prices in a change", "1001001", "预算", {"", "", "", ""},
         [&](frmdechh& w) {
             // The factor 1 is there to make the row a substitution; the note mentions 价 only
             // beside a state, as the case before shows.
             w.Text1.UserTyped("1");
             w.VSFlexGrid4.SetText(1, 5, "70");
         },
         {"2", "量,工×1,价", "1,0,0, 0, 0", "1,181.1,999,8910", "1,70,"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come first, because it blanks the columns the case then fills.
        UseNorm(c.normNo, c.tag);
        sheet.SetText(row, AdjustState, c.before[0]);
        sheet.SetText(row, SubstitutionRecord, c.before[1]);
        sheet.SetText(row, CombinationRecord, c.before[2]);
        sheet.SetText(row, NormDataRecord, c.before[3]);
        // Set again for each case, since the commit of the case before has turned both round.
        state.identity.ProjectModified = 0;
        state.totals.ResourcesCollected = 1;
        ASSERT_TRUE(Open([&](frmdechh& w) {
            c.script(w);
            w.Command1.UserClicked();
            EXPECT_FALSE(w.Visible());
        }));
        EXPECT_EQ(Records(), c.after);
        EXPECT_EQ(sheet.Text(row, CombinationRecord), c.before[2]) << "column 22 is never written";
        // Holds for the unchanged case too: pressing 确定 marks the project as modified and the
        // resources as not collected even when the row stays as it was.
        EXPECT_EQ(state.identity.ProjectModified, 1);
        EXPECT_EQ(state.totals.ResourcesCollected, 0);
        EXPECT_EQ(state.handOver.CurrentRowId, base::LenientNumber(sheet.Text(row, RowId)));
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(SubstitutionWindow, EnterCommitsWithTheFactorJustTypedAndEscWritesNothing) {
    UseNorm("1001001");
    state.display.SubstitutionDialogTab = norms::kSubTabMixes;
    ASSERT_TRUE(Open([&](frmdechh& w) {
        w.Text1.UserTyped("1.2");
        int esc = ui::key::Escape;
        // The key is pressed in the factor box itself, so the box has to pass Esc and Enter on to
        // the dialog.
        w.Text1.UserKeyPress(esc);
        EXPECT_FALSE(w.Visible());
    }));
    EXPECT_EQ(Records(), (Lines{"", "", "", "", ""}));
    EXPECT_EQ(state.display.SubstitutionDialogTab, norms::kSubTabMixes) << "Esc keeps the last tab";
    ASSERT_TRUE(Open([&](frmdechh& w) {
        // The cancelled run left the row blank, so this opening starts from the book again and
        // 217.32 can only come from the factor typed here.
        w.Text1.UserFocused();
        w.Text1.UserTyped("1.2");
        int enter = ui::key::Return;
        w.Text1.UserKeyPress(enter);
        EXPECT_FALSE(w.Visible());
    }));
    EXPECT_EQ(Records()[3], "1,217.32,999,10692");
}

TEST_F(SubstitutionWindow, ATooLongRecordIsRefusedAndARestoreWithoutItsBasePriceFails) {
    UseNorm("2001002");
    ASSERT_TRUE(Open([&](frmdechh& w) {
        // A typed factor makes this a change, so the commit has to build a quantity record, which
        // the hundred codes below then make too long.
        w.Text1.UserTyped("1");
        for (int i = 0; i < 100; ++i) w.Command2.UserClicked();
        // SetText fills the empty rows at the top directly, without the check and the sorting that
        // a typed code goes through, so rows 1 to 100 keep their places while 601 to 700 are
        // filled in.
        for (int r = 1; r <= 100; ++r) w.VSFlexGrid1.SetText(r, 0, std::to_string(600 + r));
        ui.ExpectExactMessage(std::string(norms::kAdjustmentTooLong));
        w.Command1.UserClicked();
        // A refused commit leaves the dialog open for the user to correct; here the helper then
        // cancels it, and neither the row nor the modified flag has changed.
        EXPECT_TRUE(w.Visible());
    }));
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, norms::kAdjustmentTooLong);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_EQ(Records(), (Lines{"", "", "", "", ""}));
    EXPECT_EQ(state.identity.ProjectModified, 0);

    ui.ClearMessages();
    sheet.SetText(row, AdjustState, "2");
    // The record has no 999 pair, so there is no base price to restore and the opening must stop
    // with a message.
    sheet.SetText(row, NormDataRecord, "1,1.2,268,1.3");
    ui.ExpectExactMessage(std::string(norms::kSubstitutionLoadFailed));
    sheet.Select(row, RowName);
    // Open is not used here because no dialog is expected; the count of modal forms shows that
    // none appeared.
    const std::size_t shown = ui.ModalForms().size();
    app.Commands().Run(Command::frmdechh);
    EXPECT_EQ(ui.ModalForms().size(), shown) << "a failed opening is not shown";
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, norms::kSubstitutionLoadFailed);
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
}

// A mix table of the test's own: the row's mix 130 needs 380 kg of cement 243, 0.48 of water 268,
// 0.02 of bitumen 260 and 2 of sand 285 per m3; mix 131 needs 400 kg of 243, 0.45 of 268 and 0.82 of
// stone 321.
TEST_F(SubstitutionWindow, AChangedMixTakesTheOldSharesOutAndTheNewOnesIn) {
    const std::filesystem::path mixes = folder.Path() / "sjwjb" / "dhsjz" / "hntpb.dpp";
    base::WriteTextLines(mixes, {"5,M5砂浆,242,218,-1", "130,C30旧混凝土,243,380,268,.48,260,.02,285,2,-1",
                                 "131,C35新混凝土,243,400,268,.45,321,.82,-1"});
    // The mixes loaded with the fixture are wiped before the table is read again, so that only 5,
    // 130 and 131 are defined.
    state.catalogue.MixDefined.Fill(0);
    state.catalogue.MixName.Fill("");
    core::Drglj(state, app.ProgramFolder(), ui);
    ui.ClearMessages();
    UseNorm("2028003");
    sheet.SetText(row, AdjustState, "2");
    // The last three values are the norm's mix, the mix in use and the amount of mix, 1.02, by
    // which every share per m3 is multiplied.
    sheet.SetText(row, NormDataRecord, "1,10,243,0.3,260,0.01,268,0.5,999,1000,130,130,1.02");
    ASSERT_TRUE(Open([&](frmdechh& w) {
        EXPECT_EQ(w.Combo1.Text(), "C30旧混凝土");
        EXPECT_EQ(Items(w.Combo2), (Lines{"C30旧混凝土", "C35新混凝土"})) << "the mixes above 100";
        EXPECT_TRUE(w.Combo2.Enabled());
        w.Combo2.UserSelected(1);
        EXPECT_EQ(ModuleApp::Rows(w.VSFlexGrid2, 3)[0], "130|131|1.02");
        // The new share goes in before the old one comes out: 0.3 + 0.408 − 0.3876 = 0.3204. Water
        // shows the rounding between the two, 0.5 + 0.459 = 0.959, then less 0.4896 to 0.469.
        EXPECT_EQ(QuantityOf(w, "243"), "0.3204") << "tonnes: kilograms × 1.02 / 1000 to 4 decimals";
        EXPECT_EQ(QuantityOf(w, "268"), "0.469") << "0.5 → 0.959 → 0.469";
        // 0.01 less the old share 0.0204 is negative, so the quantity is emptied while its row
        // stays.
        EXPECT_EQ(QuantityOf(w, "260"), "") << "below 0";
        EXPECT_EQ(QuantityOf(w, "285"), "(none)") << "an old material the grid lacks";
        EXPECT_EQ(QuantityOf(w, "321"), "0.836");
        EXPECT_EQ(w.VSFlexGrid1.CellBackColor(RowOf(w.VSFlexGrid1, "321"), 0), norms::kAddedResourceColour);
        EXPECT_EQ(BasePrice(w), "976") << "from the unrounded shares";
        // 恢复 (tab 0) keeps the quantities while the first mix is changed.
        const Lines changed = ModuleApp::Rows(w.VSFlexGrid1, 5);
        w.Command4.UserClicked();
        EXPECT_EQ(ModuleApp::Rows(w.VSFlexGrid1, 5), changed);
        // Choosing the same mix again changes nothing; the mix's own 恢复 puts 130 back.
        w.Combo2.UserSelected(1);
        EXPECT_EQ(ModuleApp::Rows(w.VSFlexGrid1, 5), changed);
        // Going back is a second exchange and not a reload of the stored figures, so what was cut
        // off at 0 is not recovered: 260 ends at 0.0204, shown as 0.02, instead of the 0.01 it
        // had.
        w.Command5.UserClicked();
        EXPECT_EQ(ModuleApp::Rows(w.VSFlexGrid2, 3)[0], "130|130|1.02");
        EXPECT_EQ(QuantityOf(w, "243"), "0.3");
        EXPECT_EQ(QuantityOf(w, "268"), "0.5");
        EXPECT_EQ(QuantityOf(w, "260"), "0.02") << "the emptied quantity takes the old share back";
        // The exchange is made once more so that the commit has a changed mix to record.
        w.Combo2.UserSelected(1);
        w.Command1.UserClicked();
    }));
    EXPECT_EQ(Records()[0], "2");
    EXPECT_EQ(Records()[1], "量,配[C130→C131]");
    EXPECT_TRUE(Records()[3].ends_with(",130,131,1.02")) << Records()[3];

    // The lock of the fixed mixes, and an empty mix row.
    sheet.SetText(row, NormDataRecord, "1,10,242,0.3,999,1000,5,5,1");
    state.catalogue.MixName(5) = "10 号石灰砂浆";
    ASSERT_TRUE(Open([&](frmdechh& w) {
        EXPECT_EQ(w.Combo1.Text(), "10 号石灰砂浆");
        EXPECT_FALSE(w.Combo2.Enabled());
        // The lock follows the clicked row: on a row without a mix the name is cleared and the
        // exchange box is free again.
        w.VSFlexGrid2.UserClickCell(2, 0);
        EXPECT_EQ(w.Combo1.Text(), "");
        EXPECT_TRUE(w.Combo2.Enabled());
    }));
}

TEST_F(SubstitutionWindow, ARatioScalesItsMaterialAndTheRatiosAreRecorded) {
    UseNorm("2007001");
    ASSERT_TRUE(Open([&](frmdechh& w) {
        ui::Grid& s = w.VSFlexGrid3;
        EXPECT_EQ(ModuleApp::Rows(s, 4)[0], "242|32.5级水泥|5|5");
        EXPECT_EQ(ModuleApp::Rows(s, 4)[1], "340|土|95|95");
        s.UserClickCell(1, 2);
        EXPECT_EQ(s.Editable(), ui::GridEditable::None);
        s.UserClickCell(3, 3);
        EXPECT_EQ(s.Editable(), ui::GridEditable::None) << "no norm ratio";
        // The quantity grows by new over old ratio, 14.28 × 6 / 5 = 17.136.
        Edit(s, 1, 3, "6");
        EXPECT_EQ(QuantityOf(w, "242"), "17.136") << "a fifth more, to 3 decimals in tonnes";
        EXPECT_EQ(BasePrice(w), "10559");
        // A ratio of 0 is kept in the cell but does not scale, so the quantity is not lost.
        Edit(s, 1, 3, "0");
        EXPECT_EQ(QuantityOf(w, "242"), "17.136");
        EXPECT_EQ(s.Text(1, 3), "0");
        // 6 is still the ratio last applied, so coming back from 0 must not scale a second time.
        // The 恢复 further down depends on this: 17.136 × 5 / 6 = 14.28.
        Edit(s, 1, 3, "6");
        Edit(s, 2, 3, "94");
        EXPECT_EQ(QuantityOf(w, "340"), "186.52");
        w.Command1.UserClicked();
    }));
    EXPECT_EQ(Records()[0], "2");
    EXPECT_EQ(Records()[1], "量,稳[242:5%→6% 340:95%→94%]");
    // The adjusted ratios follow the factors and ticks in column 21, in the order of the soil
    // grid's rows.
    EXPECT_EQ(Records()[2], "0,0,0, 0, 0,6,94");
    const Lines committed = Records();
    ASSERT_TRUE(Open([&](frmdechh& w) {
        EXPECT_EQ(ModuleApp::Rows(w.VSFlexGrid3, 4)[0], "242|32.5级水泥|5|6");
        // 恢复 of the ratios: each by its own factor.
        w.Command6.UserClicked();
        EXPECT_EQ(QuantityOf(w, "242"), "14.28");
        EXPECT_EQ(QuantityOf(w, "340"), "188.5");
        w.Command7.UserClicked();
    }));
    EXPECT_EQ(Records(), committed);
}

TEST_F(SubstitutionWindow, ASubstitutedCombinedRowStandsThroughTheProjectFileAndTheEngineCostsIt) {
    // The sample's own row of this norm is used here in place of the converted one, so its
    // quantity and unit size fit the cost worked out at the end.
    row = sheet.FindRow("2028003", 1, NormNo);
    sheet.SetText(row, AdjustState, "1");
    sheet.SetText(row, AdjustNote, "组[+2028004×2 2028006×-2]");
    sheet.SetText(row, CombinationRecord, "2028004,2,2028006,-2,,");
    sheet.SetText(row, NormDataRecord, kCombinedData);
    ASSERT_TRUE(Open([&](frmdechh& w) {
        EXPECT_EQ(w.VSFlexGrid1.Text(1, 4), "104.8");
        EXPECT_EQ(w.VSFlexGrid1.Text(1, 3), "96.4");
        // 655 came in with the combined norms and is not in the book's 2028003, so it is coloured
        // like a resource added by hand.
        EXPECT_EQ(w.VSFlexGrid1.CellBackColor(RowOf(w.VSFlexGrid1, "655"), 0), norms::kAddedResourceColour);
        EXPECT_EQ(ModuleApp::Rows(w.VSFlexGrid2, 3)[0], "130|130|224.4");
        w.Text3.UserTyped("1.1");
        w.VSFlexGrid4.SetText(1, 5, "60");
        w.Command1.UserClicked();
    }));
    const Lines committed = Records();
    EXPECT_EQ(committed[0], "4");
    EXPECT_TRUE(committed[1].starts_with("组[+2028004×2 2028006×-2],量,机×1.1,价")) << committed[1];
    EXPECT_EQ(committed[4], "1,60,");

    // Opening and committing again must change nothing: a restored factor of 1.1 counts as applied
    // already and must not scale the machines twice.
    ASSERT_TRUE(Open([&](frmdechh& w) {
        EXPECT_EQ(w.Text3.Text(), "1.1");
        EXPECT_EQ(w.VSFlexGrid4.Text(1, 5), "60");
        w.Command1.UserClicked();
    }));
    EXPECT_EQ(Records(), committed);

    const std::filesystem::path file = folder.Path() / "项目文件夹" / "抽换.ggy";
    ASSERT_EQ(SaveAndReopen(file), ReadOutcome::Completed);
    // The sheet has been loaded anew, so the row is looked up again before its records are
    // compared.
    row = sheet.FindRow("2028003", 1, NormNo);
    EXPECT_EQ(Records(), committed);
    ASSERT_TRUE(Open([&](frmdechh& w) { w.Command1.UserClicked(); }));
    EXPECT_EQ(Records(), committed);

    // The engine costs the row from column 23 with the row's own labour price.
    calc::Gcxmjs(app);
    ui.ClearMessages();
    EXPECT_EQ(Records(), committed);
    sheet.Select(row, RowName);
    state.rowCost.RowFeeCursor = static_cast<std::int16_t>(row);
    // Factors of 1 leave the labour cost as plain quantity × price × units.
    state.rowCost.LabourFactor = state.rowCost.MaterialFactor = state.rowCost.MachineFactor = 1;
    calc::Gcjafjs(app);
    const double units = base::LenientNumber(sheet.Text(row, Quantity)) / base::LenientNumber(sheet.Text(row, NormUnitSize));
    // 104.8 is the combined labour quantity, which the machine factor does not touch, and 60 is
    // the price typed in the dialog. Units is the row's quantity divided by the size of the norm's
    // unit.
    EXPECT_NEAR(state.rowCost.LabourCost, 104.8 * 60 * units, 1e-6);
}

TEST_F(SubstitutionWindow, TheWizardsStepOpensEveryNormRowOverTheWizard) {
    // An unchanged row, which the menu's 定额抽换 gives to the adjustment dialog.
    UseNorm("1001001");
    norms::BindNormSubstitution(app);
    ui::Form wizard("frmxdglq");
    sheet.Select(row, RowName);
    const std::size_t shown = ui.ModalForms().size();
    // Registered directly because the Open helper runs the command without an owner, while this
    // test is about the form the dialog is shown over.
    ui.OnModal("frmdechh", [](ui::Form& form) {
        auto& w = static_cast<frmdechh&>(form);
        EXPECT_EQ(w.VSFlexGrid1.Text(1, 4), "181.1");
        w.Command7.UserClicked();
    });
    app.Commands().RunFrom(core::Command::frmdechh, {&wizard, {}});
    ASSERT_EQ(ui.ModalForms().size(), shown + 1);
    EXPECT_EQ(ui.ModalOwners().back(), "frmxdglq");
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
}  // namespace normstest

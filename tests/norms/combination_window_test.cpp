// The norm combination window 组合定额 on the sample budget: its load from the combination table or
// the row's stored combination, 组合 with its refusals, 确定 into the row and through the engine and
// the project file, 清空, the norm-number picker's slots, and the openers.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "calc/row_fee_chain.h"
#include "core/commands.h"
#include "core/project_file.h"
#include "module_fixture.h"
#include "norms/frmdehm.h"
#include "norms/frmdezh.h"
#include "support/app_fixture.h"

namespace normstest {
namespace {

using namespace core;
using norms::frmdezh;

// The five cells of a combined row, as 确定 writes them for 2028004×2 and 2028006×-2.
const char* const kCombinedData =
    "1,104.8,32,0.05,183,4.2,243,85.272,260,0.11,268,63.8,285,80.784,321,184.008,391,179.994,540,0.58,655,-7.04,"
    "998,46.2,999,48704,130,130,224.4";

// Fixture whose tests share one row of the sample budget: SetUp loads the project, finds norm
// 2028003 and selects it, and the helpers drive the window as a user would. A slot is a pair of
// boxes, norm number and coefficient: Text5 with Text2, Text6 with Text3, Text7 with Text4. In the
// grid, column 3 holds the main norm, columns 4 to 6 the three slots and column 7 the result.
class CombinationWindow : public ModuleApp {
protected:
    int row = 0;  // the sample's row 2028003

    void SetUp() override {
        ModuleApp::SetUp();
        norms::BindNormCombination(app, *numberSlots);
        state.identity.ProjectKind = Budget;
        sheet.SetCols(SheetColumnCount);
        ASSERT_EQ(qftest::OpenProjectFile(app, qftest::SampleProject(folder, "示例预算.ggy")), ReadOutcome::Completed);
        row = sheet.FindRow("2028003", 1, NormNo);
        ASSERT_GT(row, 0);
        // The norm's unit is 1000 m2, so 2000 makes two units; the cost test relies on this when
        // it expects 48704 × 2 = 97408.
        sheet.SetText(row, Quantity, "2000");
        sheet.Select(row, RowName);
        // Both flags are set after the load and the cell edits, to the opposite of what 确定 leaves
        // behind. A cancelled or refused combination must keep 0 and 1; a confirmed one turns them
        // into 1 and 0.
        state.identity.ProjectModified = 0;
        state.totals.ResourcesCollected = 1;
        ui.ClearMessages();
    }

    // Opens the window as the command table does and runs script while it is shown; closes it with
    // 取消 when the script left it open.
    void Open(const std::function<void(frmdezh&)>& script) {
        // The handler has to be registered before the command runs, because the script's checks
        // are made while the window is up. 确定 hides the window by itself, hence the visibility
        // test before 取消.
        ui.OnModal("frmdezh", [script](ui::Form& form) {
            frmdezh& w = static_cast<frmdezh&>(form);
            script(w);
            if (w.Visible()) w.Command2.UserClicked();
        });
        app.Commands().Run(Command::frmdezh);
    }
    // Columns 0, 1, 2 and 3 to 7 of the result rows; only the codes' leading part for long names.
    static Lines Result(const frmdezh& w, int column) {
        Lines out;
        // Row 0 is the heading, so entry i of the list is grid row i + 1: Result(w, 5)[10] speaks
        // of row 11. A row without a code comes out as ":", which is how the two blank rows at the
        // end show in the expected lists.
        for (int r = 1; r < w.VSFlexGrid1.Rows(); ++r) out.push_back(w.VSFlexGrid1.Text(r, 0) + ":" + w.VSFlexGrid1.Text(r, column));
        return out;
    }
    static Lines Heads(const frmdezh& w) {
        Lines out;
        for (int c = 0; c < norms::kCombinationColumns; ++c) out.push_back(w.VSFlexGrid1.Text(0, c));
        return out;
    }
    // The cells a confirmation writes, in the order of the expected lists: state, note,
    // substitution, combination slots, resource data. Taken before and after, they show whether
    // the window touched the row.
    Lines RowCells() const {
        return {sheet.Text(row, AdjustState), sheet.Text(row, AdjustNote), sheet.Text(row, SubstitutionRecord),
                sheet.Text(row, CombinationRecord), sheet.Text(row, NormDataRecord)};
    }
    // Types the coefficients of slots 1 and 2 and leaves their norm numbers as the window offered
    // them, so it depends on 2028004 and 2028006 standing in Text5 and Text6. Slot 3 stays empty.
    void Combine(frmdezh& w, const std::string& c1, const std::string& c2) {
        w.Text2.UserTyped(c1);
        w.Text3.UserTyped(c2);
        w.Command8.UserClicked();
    }
};

TEST_F(CombinationWindow, AnUnchangedRowOpensWithTheOfferedNormsAndItsMainNormAlone) {
    const Lines before = RowCells();
    Open([&](frmdezh& w) {
        EXPECT_EQ(w.Caption(), "组合定额   2028003  [1000m2]   滑模摊铺水泥混凝土路面 厚度20cm 集中拌和");
        EXPECT_EQ(w.SSTab1.Tab(), 0);
        EXPECT_EQ(w.Text1.Text(), "2028003");
        EXPECT_EQ((Lines{w.Text5.Text(), w.Text2.Text(), w.Text6.Text(), w.Text3.Text(), w.Text7.Text(), w.Text4.Text()}),
                  (Lines{"2028004", "", "2028006", "", "", ""}));
        EXPECT_EQ(w.Label5.Caption(), "预算：[1000m2]  滑模摊铺水泥混凝土路面 厚度20cm 集中拌和");
        EXPECT_EQ(w.Label6.Caption(), "[1000m2]  滑模摊铺水泥混凝土路面 每增减1cm");
        EXPECT_EQ(w.Label7.Caption(), "[1000m3]  15t以内自卸汽车运混凝土 每增运0.5km");
        EXPECT_EQ(w.Label14.Caption(), "");
        EXPECT_EQ(Heads(w), (Lines{"代号", "名    称", "单位", "2028003数量", "定额2 数量", "定额3 数量", "定额4 数量",
                                   "组合 结果"}));
        // Thirteen codes and two blank rows, 16 rows with the heading. The mix volume stands last
        // as code 10130, after the base price 999.
        EXPECT_EQ(Result(w, 3), (Lines{"1:96.4", "32:0.05", "183:4.2", "243:77.52", "260:0.11", "268:58", "285:73.44",
                                       "321:167.28", "391:179.994", "540:0.52", "998:46.2", "999:48882", "10130:204",
                                       ":", ":"}));
        EXPECT_EQ(w.VSFlexGrid1.Text(13, 1), "砂浆或混凝土体积");
        EXPECT_EQ(w.VSFlexGrid1.Text(13, 2), "m3");
        EXPECT_EQ(w.VSFlexGrid1.Text(1, 1), state.catalogue.ResourceName(1));
        // Opening a row that has no stored combination computes nothing: the result column stays
        // blank and 确定 disabled until 组合 is pressed.
        for (int r = 1; r < w.VSFlexGrid1.Rows(); ++r) EXPECT_EQ(w.VSFlexGrid1.Text(r, 7), "") << r;
        EXPECT_FALSE(w.Command7.Enabled());
        EXPECT_TRUE(w.Command3.Enabled());
        EXPECT_TRUE(w.Command8.Enabled());
        // Esc leaves the sheet as it was.
        int key = ui::key::Escape;
        w.Text5.UserKeyDown(key, 0);
        EXPECT_FALSE(w.Visible());
    });
    EXPECT_EQ(RowCells(), before);
    EXPECT_EQ(state.identity.ProjectModified, 0);
    EXPECT_EQ(state.totals.ResourcesCollected, 1);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(CombinationWindow, CombinedConfirmedCostedSavedReopenedThenCleared) {
    Open([&](frmdezh& w) {
        // A negative coefficient takes a norm away. For the base price, 2388 × 2 = 4776 is added
        // and 2477 × 2 = 4954 subtracted, so 48882 + 4776 − 4954 = 48704.
        Combine(w, "2", "-2");
        EXPECT_EQ(Heads(w)[4], "2028004数量");
        EXPECT_EQ(Heads(w)[5], "2028006数量");
        // Slot 3 has no norm, so after 组合 its heading loses the "定额4 " placeholder and keeps just
        // the word for quantity.
        EXPECT_EQ(Heads(w)[6], "数量");
        // The slot columns hold amounts already multiplied by their coefficient, so the result is
        // a plain sum across the row. A resource the norm lacks stays blank rather than 0.
        EXPECT_EQ(Result(w, 4), (Lines{"1:8.4", "32:", "183:", "243:7.752", "260:", "268:5.8", "285:7.344",
                                       "321:16.728", "391:", "540:0.06", "655:", "998:", "999:4776", "10130:20.4",
                                       ":", ":"}));
        // 655 does not occur in the main norm; its new row is put in code order between 540 and
        // 998, which moves 999 from entry 11 to entry 12.
        EXPECT_EQ(Result(w, 5)[10], "655:-7.04");
        EXPECT_EQ(Result(w, 5)[12], "999:-4954");
        // Blank cells count as nothing in the sum: 655 becomes 0 − 7.04, and the mix row 204 +
        // 20.4 = 224.4 because 2028006 brings no mix.
        EXPECT_EQ(Result(w, 7), (Lines{"1:104.8", "32:0.05", "183:4.2", "243:85.272", "260:0.11", "268:63.8",
                                       "285:80.784", "321:184.008", "391:179.994", "540:0.58", "655:-7.04", "998:46.2",
                                       "999:48704", "10130:224.4", ":", ":"}));
        EXPECT_EQ(w.VSFlexGrid1.Text(11, 3), "") << "655 is the auxiliary norm's alone";
        EXPECT_TRUE(w.Command7.Enabled());
        w.Command7.UserClicked();
        EXPECT_FALSE(w.Visible());
    });
    // The slot record has six fields, number and coefficient for three slots, so the empty third
    // slot leaves two trailing commas. In the data record the mix follows the 999 pair, and grid
    // code 10130 is written as 130,130 before its amount.
    const Lines combined{"1", "组[+2028004×2 2028006×-2]", "", "2028004,2,2028006,-2,,", kCombinedData};
    EXPECT_EQ(RowCells(), combined);
    EXPECT_EQ(state.totals.ResourcesCollected, 0);
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_TRUE(ui.Messages().empty());

    // The engine prices the row from its new record: 48704 a unit of 1000, twice.
    state.rowCost.RowFeeCursor = static_cast<std::int16_t>(row);
    // Factors of 1 leave the record's price unscaled, so the direct cost is the unit price times
    // the two units.
    state.rowCost.LabourFactor = state.rowCost.MaterialFactor = state.rowCost.MachineFactor = 1;
    calc::Gcjafjs(app);
    EXPECT_DOUBLE_EQ(state.rowCost.NormDirectCost, 97408);

    // Through the project file.
    const std::filesystem::path file = folder.Path() / "项目文件夹" / "组合.ggy";
    ASSERT_EQ(SaveAndReopen(file), ReadOutcome::Completed);
    // The row is looked up again by its norm number after reopening, and the fee cursor is set
    // from the new index before the second pricing.
    row = sheet.FindRow("2028003", 1, NormNo);
    ASSERT_GT(row, 0);
    EXPECT_EQ(RowCells(), combined);
    state.rowCost.RowFeeCursor = static_cast<std::int16_t>(row);
    calc::Gcjafjs(app);
    EXPECT_DOUBLE_EQ(state.rowCost.NormDirectCost, 97408) << "priced from the reopened record";

    // Opened again: the stored slots, their columns, the stored result; 清空 and 确定 give the plain norm back.
    sheet.Select(row, RowName);
    // The question is raised by 清空 inside the script, so it has to be announced before the window
    // opens.
    ui.ExpectExactMessage(std::string(norms::kCombinationClearQuestion));
    Open([&](frmdezh& w) {
        EXPECT_EQ((Lines{w.Text5.Text(), w.Text2.Text(), w.Text6.Text(), w.Text3.Text(), w.Text7.Text(), w.Text4.Text()}),
                  (Lines{"2028004", "2", "2028006", "-2", "", ""}));
        EXPECT_EQ(Heads(w), (Lines{"代号", "名    称", "单位", "2028003数量", "2028004数量", "2028006数量", "定额4 数量",
                                   "组合 结果"}));
        EXPECT_EQ(Result(w, 7)[12], "999:48704");
        EXPECT_EQ(Result(w, 7)[13], "10130:224.4");
        EXPECT_EQ(Result(w, 4)[12], "999:4776");
        EXPECT_EQ(Result(w, 3)[12], "999:48882");
        EXPECT_EQ(w.VSFlexGrid1.Rows(), 17);
        // A stored result is shown at once, without 组合, but it is what the row already holds; 确定
        // waits for a change.
        EXPECT_FALSE(w.Command7.Enabled());
        w.Command3.UserClicked();
        EXPECT_EQ((Lines{w.Text5.Text(), w.Text2.Text(), w.Text6.Text(), w.Text3.Text()}), (Lines{"", "", "", ""}));
        EXPECT_EQ(Heads(w)[4], "数量");
        // With the slots emptied the result falls back to the main norm's own amounts. That is a
        // change to the row, so 确定 becomes available without pressing 组合.
        EXPECT_EQ(Result(w, 7), Result(w, 3));
        EXPECT_EQ(w.VSFlexGrid1.Rows(), 16) << "655 left with the auxiliary norm";
        ASSERT_TRUE(w.Command7.Enabled());
        w.Command7.UserClicked();
    });
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].title, "清空提示");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Question);
    EXPECT_EQ(ui.Messages()[0].buttons, ui::MsgButtons::OKCancel);
    // Confirming the plain norm empties the resource data as well as the marks, so no private copy
    // of the amounts stays on the row.
    EXPECT_EQ(RowCells(), (Lines{"", "", "", "", ""}));
}

TEST_F(CombinationWindow, RefusalsAndMissingNormsKeepConfirmDisabled) {
    Open([&](frmdezh& w) {
        struct Case {
            const char* box1;
            const char* box2;
            const char* message;
        };
        // The lower bound is exclusive: 1000000 itself is refused. 2099999 passes the range check
        // and fails later, at the lookup, with a different message.
        for (const Case& c : {Case{"123", "2028006", "对不起，不能进行定额组合，定额号1应该大于1000000"},
                              Case{"2028004", "1000000", "对不起，不能进行定额组合，定额号2应该大于1000000"},
                              Case{"2028004", "-5", "对不起，不能进行定额组合，定额号2应该大于1000000"},
                              Case{"2028004", "2099999", "没有此定额号2099999的编号，请检查后重新输入！"}}) {
            SCOPED_TRACE(c.message);
            ui.ClearMessages();
            // Both boxes are typed in every case because the window stays open and would otherwise
            // keep the previous case's numbers.
            w.Text5.UserTyped(c.box1);
            w.Text6.UserTyped(c.box2);
            ui.ExpectExactMessage(c.message);
            w.Command8.UserClicked();
            ui.VerifyAndClear();
            EXPECT_EQ(ui.MessageCount(c.message), 1);
            EXPECT_FALSE(w.Command7.Enabled());
        }
        EXPECT_EQ(ui.Messages().back().title, "青枫公路造价");
        EXPECT_EQ(ui.Messages().back().icon, ui::MsgIcon::Information);
        // After the failed lookup the focus is on the box at fault with its seven digits selected,
        // so that typing replaces them.
        EXPECT_EQ(w.Text6.SelLength(), 7);
        EXPECT_EQ(w.ActiveControl(), &w.Text6);
    });
    // The row without its own copy: the lookup's message comes first.
    sheet.SetText(row, NormDataRecord, "");
    Open([&](frmdezh& w) {
        w.Text6.UserTyped("2099999");
        ui.ExpectExactMessage("没有该定额号，请补充定额后再试试。");
        ui.ExpectExactMessage("没有此定额号2099999的编号，请检查后重新输入！");
        w.Command8.UserClicked();
        ui.VerifyAndClear();
        EXPECT_FALSE(w.Command7.Enabled());
    });
    EXPECT_EQ(state.totals.ResourcesCollected, 1);
    EXPECT_EQ(sheet.Text(row, AdjustState), "");
}

TEST_F(CombinationWindow, CoefficientsDefaultToOneAndAChangedBoxWithdrawsTheResult) {
    Open([&](frmdezh& w) {
        // All three empty: nothing happens.
        w.Text5.UserTyped("");
        w.Text6.UserTyped("");
        // Slot 3 was empty from the load, so no norm is left to combine. The click returns before
        // the headings are redrawn, which is why the placeholder "定额2 数量" survives.
        w.Command8.UserClicked();
        EXPECT_FALSE(w.Command7.Enabled());
        EXPECT_EQ(Heads(w)[4], "定额2 数量");
        // Slot 2 alone, its coefficient empty: taken once; the trailing text of a coefficient is kept.
        w.Text6.UserTyped("2028004");
        w.Text4.UserTyped("9");  // slot 3 has no norm: its coefficient goes
        w.Command8.UserClicked();
        // The default is written back into the box, so what the user sees matches what was
        // computed.
        EXPECT_EQ(w.Text3.Text(), "1");
        EXPECT_EQ(w.Text4.Text(), "");
        EXPECT_EQ(Result(w, 5)[0], "1:4.2");
        EXPECT_TRUE(w.Command7.Enabled());
        w.Text3.UserTyped("1.5倍");
        EXPECT_FALSE(w.Command7.Enabled()) << "the boxes no longer show what the result was made of";
        w.Command8.UserClicked();
        // The leading number of "1.5倍" is what counts: 4.2 × 1.5 = 6.3, and with the main norm's
        // 96.4 the result is 102.7.
        EXPECT_EQ(Result(w, 5)[0], "1:6.3");
        EXPECT_EQ(Result(w, 7)[0], "1:102.7");
        w.Command7.UserClicked();
    });
    // The note skips empty slots, while the record keeps their commas so that 2028004 returns to
    // slot 2 on reopening. Both carry the coefficient as typed, not the number read from it.
    EXPECT_EQ(sheet.Text(row, AdjustNote), "组[+2028004×1.5倍]");
    EXPECT_EQ(sheet.Text(row, CombinationRecord), ",,2028004,1.5倍,,");
}

TEST_F(CombinationWindow, TheNumberPickerFillsTheFirstFreeSlot) {
    Open([&](frmdezh& w) {
        // The picker opens on top of the window, so its handler is registered inside the running
        // script.
        ui.OnModal("frmdehm", [&](ui::Form& form) {
            auto& picker = static_cast<norms::frmdehm&>(form);
            EXPECT_EQ(state.handOver.NormNumberTarget, norms::kCombinationTarget);
            EXPECT_EQ(picker.List2.Text().substr(0, 7), "2028004");
            picker.Command1.UserClicked();
        });
        w.Command1.UserClicked();
        // The load already filled slots 1 and 2 with the offered norms, which leaves slot 3, and
        // its label is filled along with the box.
        EXPECT_EQ(w.Text7.Text(), "2028004");
        EXPECT_EQ(w.Label14.Caption(), "[1000m2]  滑模摊铺水泥混凝土路面 每增减1cm");
        EXPECT_EQ(ui.ModalForms().back(), "frmdehm");
    });
    EXPECT_EQ(numberSlots->Find(norms::kCombinationTarget), nullptr) << "the slots go with the window";
}

TEST_F(CombinationWindow, TheMenuOpensItOnACombinedRowOnly) {
    EXPECT_TRUE(CommandTable::Available(Command::cddezh_Click));
    EXPECT_TRUE(CommandTable::Available(Command::frmdezh));
    // An unchanged row goes to the adjustment window, which this fixture does not bind: nothing opens.
    app.Commands().Run(Command::cddezh_Click);
    EXPECT_TRUE(ui.ModalForms().empty());
    sheet.SetText(row, AdjustState, "1");
    sheet.SetText(row, CombinationRecord, "2028004,2,,,,");
    // A record with just labour, base price and mix, unlike what 组合 would compute for these slots.
    // It lets the test tell a stored result from a recomputed one.
    sheet.SetText(row, NormDataRecord, "1,104.8,999,53658,130,130,224.4");
    bool shown = false;
    ui.OnModal("frmdezh", [&](ui::Form& form) {
        auto& w = static_cast<frmdezh&>(form);
        shown = true;
        // The rows come from the norms and the result column from the record: codes the record
        // lacks stay blank instead of being summed anew.
        EXPECT_EQ(Result(w, 7), (Lines{"1:104.8", "32:", "183:", "243:", "260:", "268:", "285:", "321:", "391:", "540:",
                                       "998:", "999:53658", "10130:224.4", ":", ":"}));
        EXPECT_TRUE(w.Command3.Enabled());
        w.Command2.UserClicked();
    });
    app.Commands().Run(Command::cddezh_Click);
    EXPECT_TRUE(shown);
    // A new-style record keeps the row out.
    sheet.SetText(row, SubstitutionRecord, "0,0,0, 0, 0,0,0,9913,, 0");
    app.Commands().Run(Command::cddezh_Click);
    // The list of shown windows keeps the first opening, so a count still at 1 means the second
    // command opened nothing, although the row is still marked as combined.
    EXPECT_EQ(ui.ModalForms().size(), 1u);
}

}  // namespace
}  // namespace normstest

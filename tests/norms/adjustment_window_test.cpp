// The norm adjustment dialog 定额调整 on the sample budget: its opening (fresh and restored), the
// combined computation's cases on small grids, the thickness step, the fee chain and Text22, 确定
// into the row and again after a reopening, through the project file and the engine, 清空调整 and
// the refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "calc/project_calculation.h"
#include "calc/row_fee_chain.h"
#include "core/adjust_records.h"
#include "core/commands.h"
#include "core/norm_db/norm_books.h"
#include "core/project_file.h"
#include "adjustment_fixture.h"
#include "module_fixture.h"
#include "norms/frmdehm.h"
#include "norms/frmdetz.h"
#include "support/app_fixture.h"

namespace normstest {
namespace {

using namespace core;
using norms::frmdetz;

// Fixture on top of AdjustmentApp: its helpers photograph the sheet row and fill or read the
// dialog's grids. GoogleTest builds a new object for each TEST_F, so what one test writes to the
// sheet or the state does not reach the next through this fixture.
class AdjustmentWindow : public AdjustmentApp {
protected:
    void SetUp() override {
        AdjustmentApp::SetUp();
        // Starts at 1 so that a confirmed dialog is seen to drop it to 0. From an initial 0 the
        // check after 确定 would prove nothing.
        state.totals.ResourcesCollected = 1;
    }
    // Snapshot of the fourteen cells the dialog may write, compared before and after an opening.
    // Tests also index it by position: 0 is the name, 1 the state, 2 the note, 5 the norm data
    // record, 6 the price record and 7 the hidden cell data behind the combination record. Adding
    // or reordering entries therefore shifts those indexes and the long expected list of the
    // thickness test.
    Lines Cells(int r) const {
        return {sheet.Text(r, RowName),          sheet.Text(r, AdjustState),        sheet.Text(r, AdjustNote),
                sheet.Text(r, SubstitutionRecord), sheet.Text(r, CombinationRecord), sheet.Text(r, NormDataRecord),
                sheet.Text(r, PriceRecord),      sheet.CellData(r, CombinationRecord), sheet.Text(r, FeeClassText),
                sheet.Text(r, OtherDirectRate),  sheet.Text(r, SiteRate),          sheet.Text(r, IndirectRate),
                sheet.Text(r, NormUnitSize),     sheet.Text(r, RowUnit)};
    }
    // Gives "code:value" per data row. Grid row 0 is the header and is skipped, so element 0 of
    // the result is grid row 1.
    static Lines Column(const ui::Grid& g, int c) {
        Lines out;
        for (int r = 1; r < g.Rows(); ++r) out.push_back(g.Text(r, 0) + ":" + g.Text(r, c));
        return out;
    }
    // The result grid replaced by these rows: code, unit, 定额数量.
    static void Results(frmdetz& w, const std::vector<std::array<const char*, 3>>& rows) {
        ui::Grid& g = w.VSFlexGrid5;
        // Shrinking to the header row first drops the opened norm's rows. Without it, cells this
        // helper does not write, such as the own quantity in column 5, could stay and enter the
        // case.
        g.SetRows(1);
        g.SetRows(static_cast<int>(rows.size()) + 1);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            g.SetText(r, 0, rows[i][0]);
            g.SetText(r, 2, rows[i][1]);
            g.SetText(r, 4, rows[i][2]);
        }
        // The opened norm's mixes are blanked too, so a case sees only the mixes it sets itself.
        // That is why this helper has to run before a case fills VSFlexGrid2.
        for (int r = 1; r < w.VSFlexGrid2.Rows(); ++r)
            for (int c = 0; c < 6; ++c) w.VSFlexGrid2.SetText(r, c, "");
    }
    // Looks a result up by resource code, because the computation may add rows. A missing row
    // gives "(none)", which keeps it apart from a row whose result is still empty; the first match
    // wins.
    static std::string ResultOf(const frmdetz& w, const std::string& code) {
        for (int r = 1; r < w.VSFlexGrid5.Rows(); ++r)
            if (w.VSFlexGrid5.Text(r, 0) == code) return w.VSFlexGrid5.Text(r, 6);
        return "(none)";
    }
};

// Opening and confirming without a change must leave the visible cells alone, yet it still counts
// as a commit: the project is marked modified and the collected resources are dropped.
TEST_F(AdjustmentWindow, AnUnchangedNormOpensFreshAndConfirmsItsOwnCells) {
    sheet.SetText(row, PriceRecord, "");
    const Lines before = Cells(row);
    ASSERT_TRUE(Open([&](frmdetz& w) {
        EXPECT_EQ(w.Caption(), "定额调整  2001001  碎石垫层 压实厚度20cm  [1000m2]");
        EXPECT_EQ(w.Label11.Caption(), "预算：[1000m2]  碎石垫层 压实厚度20cm");
        EXPECT_EQ(w.FullyRestored, 1);
        EXPECT_EQ(w.Text1.Text(), "2001001");
        EXPECT_EQ(w.Text20.Text(), "碎石垫层 压实厚度20cm");
        EXPECT_EQ(w.Text21.Text(), "1000");
        EXPECT_EQ(w.Combo4.Text(), "m2");
        EXPECT_EQ(w.Combo4.ListCount(), 28);
        EXPECT_EQ(Column(w.VSFlexGrid5, 4), (Lines{"1:28.4", "268:26", "322:255", "446:0.88", "450:0.35", "468:0.41",
                                                   "670:0.52", "999:15913"}));
        // With no adjustment the result in column 6 equals the norm quantity in column 4 for the
        // whole grid.
        EXPECT_EQ(Column(w.VSFlexGrid5, 6), Column(w.VSFlexGrid5, 4));
        EXPECT_EQ(Column(w.VSFlexGrid1, 3), Column(w.VSFlexGrid5, 4));
        EXPECT_EQ(w.VSFlexGrid4.Text(1, 3), "49.2");
        EXPECT_EQ(w.VSFlexGrid4.Text(1, 4), "62.5") << "the project's budget price beside the base price";
        EXPECT_FALSE(w.SSTab1.TabVisible(norms::kTabMixes));
        EXPECT_FALSE(w.SSTab1.TabVisible(norms::kTabMixtures));
        EXPECT_EQ(w.SSTab1.Tab(), 0);
        EXPECT_EQ((Lines{w.Text14.Text(), w.Text15.Text(), w.Text16.Text()}), (Lines{"1.43", "5.62", "3.58"}));
        EXPECT_EQ(w.Check4.Value(), 1);
        EXPECT_FALSE(w.Check13.Enabled()) << "a budget project";
        EXPECT_FALSE(w.Text23.Locked());
        w.SSTab1.UserSelectedTab(norms::kTabFees);
        w.Command1.UserClicked();
        EXPECT_FALSE(w.Visible());
    }));
    Lines after = before;
    // Index 5 is the norm data record. An unadjusted row keeps none of its own after 确定, so this
    // one cell differs from the snapshot.
    after[5] = "";  // the next calculation puts the book's record back
    EXPECT_EQ(Cells(row), after);
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_EQ(state.totals.ResourcesCollected, 0);
    EXPECT_EQ(state.display.AdjustDialogTab, norms::kTabFees);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(AdjustmentWindow, AThicknessGivesTheIncrementNormAndItsRecordsStandAfterReopeningAndSaving) {
    // In the order of Cells. The norm data record here is the adjusted form: code and quantity
    // pairs with neither the leading norm number nor the closing -1 that the book's record
    // carries. The name keeps its two leading blanks.
    const Lines expected{"  碎石垫层 压实厚度18cm",
                         "4",
                         "组[+2001002×-2],量",
                         "0,0,0, 0, 0,0,0,9913,, 0,, 0, 0, 0, 0, 0,0,19994,",
                         "2001002,-2,,,,",
                         "1,26,268,23.4,322,229.5,446,0.88,450,0.35,468,0.41,670,0.52,999,14468",
                         "",
                         "",
                         "7  其他路面",
                         "1.43",
                         "5.62",
                         "3.58",
                         "1000",
                         "m2"};
    ASSERT_TRUE(Open([&](frmdetz& w) {
        // The norm is for 20 cm, so 18 gives 18 - 20 = -2 steps of the 1 cm norm 2001002. Labour
        // is 1.2 per step: 28.4 - 2 × 1.2 = 26, and the slot's own column shows the share -2.4.
        w.Text23.UserTyped("18");
        w.Command7.UserClicked();
        EXPECT_EQ(w.Text2.Text(), "2001002");
        EXPECT_EQ(w.Text3.Text(), "-2");
        EXPECT_EQ(w.Text20.Text(), "碎石垫层 压实厚度18cm");
        EXPECT_EQ(w.VSFlexGrid5.Text(0, 7), "2001002×-2");
        EXPECT_EQ(ResultOf(w, "1"), "26");
        EXPECT_EQ(w.VSFlexGrid5.Text(1, 7), "-2.4");
        w.Command1.UserClicked();
    }));
    EXPECT_EQ(Cells(row), expected);
    EXPECT_TRUE(ui.Messages().empty());

    // Reopened: the slots and quantities come back, and 确定 without a change writes the same.
    ASSERT_TRUE(Open([&](frmdetz& w) {
        EXPECT_EQ(w.FullyRestored, 1);
        EXPECT_EQ((Lines{w.Text2.Text(), w.Text3.Text(), w.Text4.Text()}), (Lines{"2001002", "-2", ""}));
        EXPECT_EQ(w.Label12.Caption(), "");
        EXPECT_EQ(Column(w.VSFlexGrid5, 4)[0], "1:28.4");
        EXPECT_EQ(Column(w.VSFlexGrid5, 6)[0], "1:26");
        w.Command1.UserClicked();
    }));
    EXPECT_EQ(Cells(row), expected);

    // Through the project file, and the engine costs the row from its record.
    const std::filesystem::path file = folder.Path() / "项目文件夹" / "调整.ggy";
    ASSERT_EQ(SaveAndReopen(file), ReadOutcome::Completed);
    // The row is looked up again by its norm number, since the sheet has been filled anew from the
    // file.
    row = FindNorm("2001001");
    EXPECT_EQ(Cells(row), expected);
    ASSERT_TRUE(Open([&](frmdetz& w) { w.Command1.UserClicked(); }));
    EXPECT_EQ(Cells(row), expected);
    state.rowCost.RowFeeCursor = static_cast<std::int16_t>(row);
    // Factors of 1 leave the quantities as recorded, so the direct cost is just the adjusted base
    // price 14468 times the row's quantity 28.8.
    state.rowCost.LabourFactor = state.rowCost.MaterialFactor = state.rowCost.MachineFactor = 1;
    calc::Gcjafjs(app);
    EXPECT_DOUBLE_EQ(state.rowCost.NormDirectCost, 14468 * 28.8);
}

// Replaces mix 103 by 105 in a norm that uses 10.2 of it. The record then ends in a triple of old
// mix, new mix and quantity, 103,105,10.2, and from that the reopened dialog shows 105 again.
TEST_F(AdjustmentWindow, AReplacedMixWithTheCementSurchargeIsRecordedAndRenamesTheRow) {
    row = FindNorm("4104006");
    ASSERT_TRUE(Open([&](frmdetz& w) {
        EXPECT_EQ(w.SSTab1.Tab(), norms::kTabMixes) << "a budget norm with mixes";
        EXPECT_EQ(Column(w.VSFlexGrid2, 5)[0], "103:10.2");
        EXPECT_EQ(w.Combo2.Text(), "103,  " + state.catalogue.MixName(103));
        // A mix stands in the result grid under 10000 plus its number, so mix 103 is row 10103.
        // Its result is still empty because nothing has been computed yet.
        EXPECT_EQ(ResultOf(w, "10103"), "");
        // Column 3 holds the replacing mix and column 4 its name. Column 0 keeps the old number,
        // which is how the computation can tell what is replaced.
        w.VSFlexGrid2.SetText(1, 3, "105");
        w.VSFlexGrid2.SetText(1, 4, state.catalogue.MixName(105));
        w.Command7.UserClicked();
        EXPECT_EQ(ResultOf(w, "243"), "3.805");
        // Cement 243 comes in with the new mix, so its row is painted as an added resource. The
        // row is searched for because its place depends on the codes around it.
        for (int r = 1; r < w.VSFlexGrid5.Rows(); ++r)
            if (w.VSFlexGrid5.Text(r, 0) == "243") {
                EXPECT_EQ(w.VSFlexGrid5.CellBackColor(r, 1), norms::kAddedResourceColour);
            }
        w.Command1.UserClicked();
    }));
    EXPECT_EQ(sheet.Text(row, NormDataRecord),
              "1,18.2,11,0.03,242,0.001,243,3.805,268,9,285,4.79,321,8.57,569,0.38,998,4.6,999,3080,103,105,10.2");
    EXPECT_EQ(sheet.Text(row, CombinationRecord), "0,0,0,0,0,0,0,0,0,0,0,19998,103,10.2");
    EXPECT_EQ(sheet.Text(row, AdjustNote), "量,配[C103→C105]");
    EXPECT_EQ(sheet.Text(row, RowName), "  涵管基础 C25");
    EXPECT_EQ(sheet.Text(row, AdjustState), "2");
    const Lines committed = Cells(row);
    ASSERT_TRUE(Open([&](frmdetz& w) {
        EXPECT_EQ(Column(w.VSFlexGrid2, 3)[0], "103:105");
        w.Command1.UserClicked();
    }));
    EXPECT_EQ(Cells(row), committed);
}

TEST_F(AdjustmentWindow, TheFeeInformationOfOneUnit) {
    sheet.SetText(row, NormNo, "1001001");
    // The record of the former norm is emptied along with the number change, so its quantities do
    // not stand for norm 1001001.
    sheet.SetText(row, NormDataRecord, "");
    // The percentages work on the base-price side: 2% and 3% of 8910 are 178.2 and 267.3, making
    // 9355.5, and 4% of that is 374.22.
    sheet.SetText(row, OtherDirectRate, "2");
    sheet.SetText(row, SiteRate, "3");
    sheet.SetText(row, IndirectRate, "4");
    state.prices.BudgetPrice(1) = 60;
    // Equipment 1% and profit 7% are both taken on 9355.5 + 374.22 = 9729.72, giving 97.3 and
    // 681.08. The tax is 3.41% of 11311.5 + 374.22 + 681.08, which leaves the equipment fee out:
    // 421.71.
    state.rates.EquipmentRate = 1;
    state.rates.PlannedProfitRate = 7;
    state.rates.CompositeTaxRate = 3.41;
    ASSERT_TRUE(Open([&](frmdetz& w) {
        EXPECT_EQ((Lines{w.Text14.Text(), w.Text17.Text(), w.Text18.Text(), w.Text19.Text()}),
                  (Lines{"2", "1", "7", "3.41"}));
        w.Command7.UserClicked();
        // The two totals differ only in their first term, 9355.5 or 11311.5; the other four
        // amounts are shared. The unit price divides the second total by the norm unit: 12885.81 /
        // 1000 = 12.89.
        EXPECT_EQ(w.Text22.Text(),
                  "基价          (元)＝ 8910\r\n人工费合计    (元)＝ 10866\r\n材料费合计    (元)＝ 0\r\n\r\n\r\n"
                  "机械费合计    (元)＝ 0\r\n\r\n\r\n"
                  "工料机合计    (元)＝ 10866\r\n其他直接费    (元)＝ 178.2\r\n现场经费      (元)＝ 267.3\r\n"
                  "定额直接工程费(元)＝ 9355.5\r\n直接工程费    (元)＝ 11311.5\r\n间接费        (元)＝ 374.22\r\n"
                  "施工技术装备费(元)＝ 97.3\r\n计划利润      (元)＝ 681.08\r\n税金          (元)＝ 421.71\r\n"
                  "定额安装工程费(元)＝ 10929.81\r\n建筑安装工程费(元)＝ 12885.81\r\n单价          (元)＝ 12.89");
        // An own price of this norm prices the fee information as the calculation will.
        w.VSFlexGrid4.SetText(1, 5, "50");
        // Clears the fee rates, so the price falls to the resources alone: 181.1 × 50 = 9055, and
        // 9055 / 1000 rounds to 9.06.
        w.Command22.UserClicked();
        EXPECT_EQ(w.Text14.Text(), "");
        w.Command7.UserClicked();
        EXPECT_NE(w.Text22.Text().find("工料机合计    (元)＝ 9055\r\n"), std::string::npos) << w.Text22.Text();
        EXPECT_NE(w.Text22.Text().find("单价          (元)＝ 9.06"), std::string::npos);
        // The counterpart brings the rates back from the project and the row, with the box of the
        // indirect fee ticked again.
        w.Command13.UserClicked();
        EXPECT_EQ(w.Check6.Value(), 1);
        EXPECT_EQ(w.Text18.Text(), "7");
        // Feasibility estimates show no fees.
        state.identity.ProjectKind = FeasibilityEstimate;
        // The project kind is changed while the dialog is open, so this also shows that the
        // computation reads it at the click and not at the opening.
        w.Command7.UserClicked();
        EXPECT_EQ(w.Text22.Text(), "本项目为可行性估算，不能计算费用。");
        state.identity.ProjectKind = ProjectProposal;
        w.Command7.UserClicked();
        EXPECT_EQ(w.Text22.Text(), "本项目为项目建议书，不能计算费用。");
    }));
}

// Runs Subzhtzjs directly on small hand-made grids, one rule per case, with a new dialog for each.
TEST_F(AdjustmentWindow, TheCombinedComputationCaseByCase) {
    // A mix of 300 kg of cement 242 and 300 of sand 285 per m3, for the tonne division.
    const std::filesystem::path mixes = normdb::SharedFilePath(app.ProgramFolder(), normdb::SharedFile::Mixes);
    Lines mixLines = base::ReadTextLines(mixes);
    // Same layout as the other mixes: number, name, pairs of resource and amount, closing -1. It
    // is written before the first opening in this test, so that the dialog finds mix 790.
    mixLines.push_back("790,试验混凝土,242,300,285,300,-1");
    base::WriteTextLines(mixes, mixLines);
    struct Case {
        const char* name;
        std::vector<std::array<const char*, 3>> rows;
        std::function<void(frmdetz&)> set;
        std::vector<std::pair<const char*, const char*>> results;
    };
    // One row of the mix grid: the mix and quantity before, then after. Equal pairs mean no
    // change, while "4", "0", "4", "1" adds one whole unit of mix 4.
    auto mixRow = [](frmdetz& w, int r, const char* ma, const char* va, const char* mb, const char* vb) {
        w.VSFlexGrid2.SetText(r, 0, ma);
        w.VSFlexGrid2.SetText(r, 2, va);
        w.VSFlexGrid2.SetText(r, 3, mb);
        w.VSFlexGrid2.SetText(r, 5, vb);
    };
    const std::vector<Case> cases = {
        {"two layers on a 预算 row",
         {{"1", "工日", "20"}, {"450", "台班", "0.5"}, {"268", "m3", "3"}},
         [](frmdetz& w) { w.Check2.UserClicked(); },
         {{"1", "23"}, {"450", "1"}, {"268", "3"}}},
        {"central mixing",
         {{"1", "工日", "10"}, {"569", "台班", "0.38"}},
         [&](frmdetz& w) {
             // The two unchanged mixes still count for central mixing: 0.35 workdays come off per
             // unit of mix, 0.35 × (10.2 + 1.5) = 4.095, so labour goes from 10 to 5.905. The
             // mixer 569 drops to 0.
             mixRow(w, 1, "103", "10.2", "103", "10.2");
             mixRow(w, 2, "4", "1.5", "4", "1.5");
             w.Check14.UserClicked();
         },
         {{"1", "5.905"}, {"569", "0"}}},
        {"tunnel with over-length",
         {{"1", "工日", "10"}, {"268", "m3", "10"}},
         [](frmdetz& w) {
             // The two options multiply: 10 × 1.26 × 1.05 = 13.23 for labour. The 5% is the
             // over-length of Check3; material 268 is left at 10.
             w.Check1.UserClicked();
             w.Check3.UserClicked();
         },
         {{"1", "13.23"}, {"268", "10"}}},
        {"steel grade I",
         {{"16", "t", "0.5"}, {"17", "t", "0.3"}},
         [](frmdetz& w) { w.Check11.UserClicked(); },
         {{"16", "0.8"}, {"17", "0"}}},
        {"crushed stone to gravel", {{"321", "m3", "5"}}, [](frmdetz& w) { w.Check10.UserClicked(); },
         {{"301", "5"}, {"321", "0"}}},
        {"286 booked on 285",
         {{"285", "m3", "1"}, {"286", "m3", "1"}},
         [&](frmdetz& w) { mixRow(w, 1, "4", "0", "4", "1"); },
         {{"285", "2.04"}, {"286", "1"}}},
        {"the tonne division",
         {{"242", "t", "1"}, {"285", "kg", "1"}},
         [&](frmdetz& w) { mixRow(w, 1, "790", "0", "790", "10.2"); },
         {{"242", "4.06"}, {"285", "3061"}}},
        {"a mixture percentage 5 to 6",
         {{"241", "t", "10"}},
         [](frmdetz& w) {
             // Columns 2 and 3 are the old and new percentage. The resource scales by their ratio:
             // 10 × 6 / 5 = 12.
             w.VSFlexGrid3.SetText(1, 0, "241");
             w.VSFlexGrid3.SetText(1, 2, "5");
             w.VSFlexGrid3.SetText(1, 3, "6");
         },
         {{"241", "12"}}},
        {"no mixes from an auxiliary norm of 2007001 to 2012050",
         {{"1", "工日", "1"}},
         [](frmdetz& w) {
             // For this range the auxiliary norm gives its plain resources, here 0.8 labour and
             // 0.95 of 242, but no mix row, hence "(none)" for 10242.
             w.Text2.UserTyped("2007002");
             w.Text3.UserTyped("1");
         },
         {{"1", "1.8"}, {"242", "0.95"}, {"10242", "(none)"}}},
        {"mixes from an auxiliary norm outside that range",
         {{"1", "工日", "1"}},
         [](frmdetz& w) {
             // Here the mix does come along, scaled by the factor: half of 10.2 gives 5.1 in row
             // 10130, and half of 4.2 labour is added to the 1 already there.
             w.Text2.UserTyped("2028004");
             w.Text3.UserTyped("0.5");
         },
         {{"1", "3.1"}, {"10130", "5.1"}}},
        {"prior quantities kept while the row is not fully restored",
         {{"246", "t", ""}, {"240", "t", ""}, {"268", "m3", ""}},
         [](frmdetz& w) {
             // The flag marks a row whose adjustments could not be rebuilt completely. All three
             // rows start with a prior result of 5 and no norm quantity, yet only 246 keeps it;
             // 240 and 268 are computed to 0.
             w.FullyRestored = 0;
             for (int r = 1; r <= 3; ++r) w.VSFlexGrid5.SetText(r, 6, "5");
         },
         {{"246", "5"}, {"240", "0"}, {"268", "0"}}},
        {"an auxiliary norm number below 1000000 is refused",
         {{"1", "工日", "10"}},
         [&](frmdetz& w) {
             // Slot 2 is used on purpose: the message names the slot, and the focus must go to
             // Text4. The empty result shows that the refusal comes before any quantity is
             // written.
             w.Text4.UserTyped("123");
             ui.ExpectExactMessage("不能进行定额组合，辅助定额号2应该大于1000000");
         },
         {{"1", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open([&](frmdetz& w) {
            Results(w, c.rows);
            // The mixture grid is blanked before the case sets its inputs; the other way round the
            // percentage case would lose its row.
            for (int r = 1; r < w.VSFlexGrid3.Rows(); ++r)
                for (int k = 0; k < 4; ++k) w.VSFlexGrid3.SetText(r, k, "");
            c.set(w);
            // Leaves the combination tab first, so that a refusal visibly brings it back.
            w.SSTab1.SetTab(norms::kTabResults);
            const bool ran = w.Subzhtzjs();
            for (const auto& [code, result] : c.results) EXPECT_EQ(ResultOf(w, code), result) << code;
            if (!ran) {
                EXPECT_EQ(w.SSTab1.Tab(), norms::kTabCombination);
                EXPECT_EQ(w.ActiveControl(), &w.Text4);
            }
            // Checked inside the loop so that a message that did not appear is reported under its
            // own case.
            ui.VerifyAndClear();
        }));
    }
}

// The remembered tab is honoured only where it makes sense for the row. Norm 2001001 has no mixes
// or mixtures, so 2 and 3 fall back to 1; 6 falls back to 1 for the two kinds that compute no
// fees; and a norm with mixes opens on 2 even when 4 was remembered.
TEST_F(AdjustmentWindow, TheTabShownFirst) {
    struct Case {
        const char* norm;
        std::int16_t last, kind, shown;
    };
    for (const Case& c : {Case{"2001001", 2, Budget, 1}, Case{"2001001", 3, Budget, 1}, Case{"2001001", 6, Budget, 6},
                          Case{"2001001", 6, FeasibilityEstimate, 1}, Case{"2001001", 6, ProjectProposal, 1},
                          Case{"4104006", 4, Budget, 2}, Case{"2001001", 4, Budget, 4}}) {
        SCOPED_TRACE(std::string(c.norm) + " " + std::to_string(c.last) + " " + std::to_string(c.kind));
        row = FindNorm(c.norm);
        state.display.AdjustDialogTab = c.last;
        state.identity.ProjectKind = c.kind;
        ASSERT_TRUE(Open([&](frmdetz& w) { EXPECT_EQ(w.SSTab1.Tab(), c.shown); }));
    }
}

TEST_F(AdjustmentWindow, AQuantityInBracketsStandsAsWrittenAndReadsZero) {
    sheet.SetText(row, NormNo, "2099999");
    // The book has no such norm, so the quantities come from the row's own record, written in the
    // book's layout. The bracketed text is kept in column 4 but counts as 0 in the result, and its
    // row is coloured in both grids.
    sheet.SetText(row, NormDataRecord, "2099999,1,(2.5),268,1,999,100,-1");
    ASSERT_TRUE(Open([&](frmdetz& w) {
        EXPECT_EQ(Column(w.VSFlexGrid5, 4), (Lines{"1:(2.5)", "268:1", "999:100"}));
        EXPECT_EQ(Column(w.VSFlexGrid5, 6), (Lines{"1:0", "268:1", "999:100"}));
        EXPECT_EQ(w.VSFlexGrid5.CellBackColor(1, 1), norms::kAddedResourceColour);
        EXPECT_EQ(w.VSFlexGrid1.CellBackColor(1, 0), norms::kAddedResourceColour);
        EXPECT_NE(w.VSFlexGrid5.CellBackColor(2, 1), norms::kAddedResourceColour);
    }));
}

TEST_F(AdjustmentWindow, TheOptionBoxesAndTheLayersOfAnEstimateBook) {
    sheet.SetText(row, NormLibrary, "概算");
    ASSERT_TRUE(Open([&](frmdetz& w) {
        // Ticking puts 2 layers into Text12 and unlocks it; unticking empties and locks it again.
        w.Check2.UserClicked();
        EXPECT_EQ(w.Text12.Text(), "2");
        EXPECT_FALSE(w.Text12.Locked());
        Results(w, {{"1", "工日", "20"}});
        w.Subzhtzjs();
        // On the 概算 book the second layer costs 3.2 workdays, 20 + 3.2, against 3 on a 预算 row.
        EXPECT_EQ(ResultOf(w, "1"), "23.2");
        w.Check2.UserClicked();
        EXPECT_EQ(w.Text12.Text(), "");
        EXPECT_TRUE(w.Text12.Locked());
        w.Check3.UserClicked();
        EXPECT_EQ(w.Text13.Text(), "5");
    }));
    sheet.SetText(row, NormLibrary, "预算");
    // Check13 is enabled only for some projects; a plain budget project leaves it disabled. An
    // Estimate of 路线工程 with a 预算 row is a combination that allows it.
    state.identity.ProjectKind = Estimate;
    state.properties.WorksType = "路线工程";
    struct Case {
        const char* numeral;
        Lines boxes;
    };
    // The presets of labour, material and machine depend on the level 1 numeral of the row: 三
    // fills all three, 九 only the machine factor. Unticking empties the boxes again.
    for (const Case& c : {Case{"三", {"1.1", "1.02", "1.05"}}, Case{"九", {"", "", "1.05"}}}) {
        SCOPED_TRACE(c.numeral);
        sheet.SetText(row, Level1No, c.numeral);
        ASSERT_TRUE(Open([&](frmdetz& w) {
            ASSERT_TRUE(w.Check13.Enabled());
            w.Check13.UserClicked();
            EXPECT_EQ((Lines{w.Text9.Text(), w.Text10.Text(), w.Text11.Text()}), c.boxes);
            w.Check13.UserClicked();
            EXPECT_EQ((Lines{w.Text9.Text(), w.Text10.Text(), w.Text11.Text()}), (Lines{"", "", ""}));
        }));
    }
}

TEST_F(AdjustmentWindow, ThicknessStepsAndTheNameRewrite) {
    // The neighbouring pair 2005999 and 2006000 pins a boundary, 20 below and 15 from there on. A
    // result of 0 means the norm has no thickness to step.
    EXPECT_EQ(norms::BaseThickness("预算", 2006000), 15);
    EXPECT_EQ(norms::BaseThickness("预算", 2014000), 8);
    EXPECT_EQ(norms::BaseThickness("预算", 2005999), 20);
    EXPECT_EQ(norms::BaseThickness("概算", 1019003), 8);
    EXPECT_EQ(norms::BaseThickness("分指", 2003000), 15);
    EXPECT_EQ(norms::BaseThickness("预算", 3001001), 0);
    // Only the number before cm is exchanged, whatever its length: 115 becomes 9 without leaving a
    // digit behind, and text after it stays. A name without a thickness comes back unchanged.
    EXPECT_EQ(norms::ThicknessName("碎石垫层 压实厚度20cm", 18), "碎石垫层 压实厚度18cm");
    EXPECT_EQ(norms::ThicknessName("面层 厚5cm", 12), "面层 厚12cm");
    EXPECT_EQ(norms::ThicknessName("面层 厚115cm以内", 9), "面层 厚9cm以内");
    EXPECT_EQ(norms::ThicknessName("面层", 9), "面层");
    ASSERT_TRUE(Open([&](frmdetz& w) {
        // A slot is filled first so that clearing it can be seen: 20 - 20 = 0 steps need no
        // auxiliary norm.
        w.Text4.UserTyped("2001002");
        w.Text5.UserTyped("2");
        w.Text23.UserTyped("20");  // the base thickness: every slot goes
        w.Subhdtz();
        EXPECT_EQ((Lines{w.Text2.Text(), w.Text3.Text(), w.Text4.Text(), w.Text5.Text()}), (Lines{"", "", "", ""}));
        EXPECT_EQ(w.Text20.Text(), "碎石垫层 压实厚度20cm");
        // The third factor follows the first two while slot 3 is in use.
        w.Text6.UserTyped("2001002");
        w.Text3.UserTyped("2");
        w.Text5.UserTyped("1.5");
        EXPECT_EQ(w.Text7.Text(), "3");
        // 查找 leaves an occupied slot 1 alone; with all empty it fills slot 1 and its label.
        ui.ExpectExactMessage(std::string(norms::kAuxClearQuestion), ui::MsgAnswer::Yes);
        w.Command9.UserClicked();
        EXPECT_EQ(w.Text6.Text(), "");
        w.Command14.UserClicked();
        EXPECT_EQ(w.Text2.Text(), "2001002");
        EXPECT_EQ(w.Label12.Caption(), "[1000m2]  碎石垫层 每增减1cm");
        EXPECT_EQ(w.ActiveControl(), &w.Text3);
        ui.VerifyAndClear();
    }));
}

// Calls Subgljjs on results set by hand. A negative or empty quantity becomes 0, and the decimals
// depend on the resource rather than its unit: 11 and 268 are both in m3, yet 1.23456 becomes
// 1.235 for one and 1.23 for the other.
TEST_F(AdjustmentWindow, ResultRoundingOfTheFeeChain) {
    ASSERT_TRUE(Open([&](frmdetz& w) {
        Results(w, {{"1", "工日", "1"}, {"11", "m3", "1"}, {"242", "t", "1"}, {"268", "m3", "1"}, {"285", "m3", "1"}});
        const char* results[5] = {"-0.3", "1.23456", "1.23456", "1.23456", ""};
        for (int r = 1; r <= 5; ++r) w.VSFlexGrid5.SetText(r, 6, results[r - 1]);
        w.Subgljjs();
        EXPECT_EQ(Column(w.VSFlexGrid5, 6), (Lines{"1:0", "11:1.235", "242:1.235", "268:1.23", "285:0"}));
    }));
}

TEST_F(AdjustmentWindow, ClearingAndRestoredStatesKeepTheirCells) {
    // A row with options, a coefficient, a resource the norm lacks, an own price and no 间接费.
    ASSERT_TRUE(Open([&](frmdetz& w) {
        w.Text9.UserTyped(".9");
        w.Check10.UserClicked();
        w.Text4.UserTyped("2001002");
        w.Text5.UserTyped("1");
        // Column 5 is the user's own quantity and overrides the computed one; the note records it
        // as 26.000→30.000.
        for (int r = 1; r < w.VSFlexGrid5.Rows(); ++r)
            if (w.VSFlexGrid5.Text(r, 0) == "268") w.VSFlexGrid5.SetText(r, 5, "30");
        const int added = w.VSFlexGrid5.Rows();
        w.VSFlexGrid5.SetRows(added + 1);
        // Resource 245 is not in the norm, so the note shows it with nothing before the arrow.
        w.VSFlexGrid5.SetText(added, 0, "245");
        w.VSFlexGrid5.SetText(added, 5, "2");
        w.VSFlexGrid4.SetText(1, 5, "55");
        // The box starts ticked, so this click switches the indirect fee off. It must still be
        // off, with Text16 empty, after a reopening.
        w.Check6.UserClicked();
        w.Command1.UserClicked();
    }));
    const Lines committed = Cells(row);
    EXPECT_EQ(committed[1], "4");
    EXPECT_EQ(committed[2], "组[+2001002×1],量[245:→2.000 268:26.000→30.000],工×.9,碎,价");
    EXPECT_EQ(committed[6], "1, 55");
    EXPECT_EQ(committed[7], "222┊1┊1┊0┊1┊1┊1");
    ASSERT_TRUE(Open([&](frmdetz& w) {
        EXPECT_EQ(w.Text9.Text(), ".9");
        EXPECT_EQ(w.Check10.Value(), 1);
        EXPECT_EQ(w.Check6.Value(), 0);
        EXPECT_EQ(w.Text16.Text(), "");
        EXPECT_EQ(w.VSFlexGrid4.Text(1, 5), "55");
        w.Command1.UserClicked();
    }));
    EXPECT_EQ(Cells(row), committed);

    // After a save and an opening of the project file the same, and the engine costs the row from its
    // records: labour at the norm's own price 55, no 间接费.
    const std::filesystem::path file = folder.Path() / "项目文件夹" / "调整状态.ggy";
    ASSERT_EQ(SaveAndReopen(file), ReadOutcome::Completed);
    row = FindNorm("2001001");
    EXPECT_EQ(Cells(row), committed);
    ASSERT_TRUE(Open([&](frmdetz& w) { w.Command1.UserClicked(); }));
    EXPECT_EQ(Cells(row), committed);
    // The expectation goes in before the calculation, because the message is raised and answered
    // while Gcxmjs runs.
    ui.ExpectMessage("未输入预算单价", ui::MsgAnswer::Yes);  // 245 and 302, which the sample does not price
    calc::Gcxmjs(app);
    ui.VerifyAndClear();
    sheet.Select(row, RowName);
    state.rowCost.RowFeeCursor = static_cast<std::int16_t>(row);
    state.rowCost.LabourFactor = state.rowCost.MaterialFactor = state.rowCost.MachineFactor = 1;
    calc::Gcjafjs(app);
    // Labour is 28.4 plus one step of 1.2, times the coefficient 0.9, which is 26.64; at the own
    // price 55 and the quantity 28.8 that makes 42197.76. The project's labour price must not be
    // used here.
    EXPECT_NEAR(state.rowCost.LabourCost, (28.4 + 1.2) * 0.9 * 55 * 28.8, 1e-6);
    EXPECT_EQ(state.rowCost.IndirectCost, 0);
    EXPECT_GT(state.rowCost.OtherDirectCost, 0);

    // 清空调整: Cancel keeps everything and the dialog; OK empties the records and closes.
    ASSERT_TRUE(Open([&](frmdetz& w) {
        // Cancel is tried first, since OK closes the dialog.
        ui.ExpectExactMessage(std::string(norms::kAdjustmentClearQuestion), ui::MsgAnswer::Cancel);
        w.Command15.UserClicked();
        EXPECT_TRUE(w.Visible());
        ui.ExpectExactMessage(std::string(norms::kAdjustmentClearQuestion), ui::MsgAnswer::OK);
        w.Command15.UserClicked();
        EXPECT_FALSE(w.Visible());
        ui.VerifyAndClear();
    }));
    EXPECT_EQ(ui.Messages().back().icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.Messages().back().buttons, ui::MsgButtons::OKCancel);
    EXPECT_EQ(ui.Messages().back().title, "信息提示");
    for (int c : {AdjustState, AdjustNote, SubstitutionRecord, CombinationRecord, NormDataRecord, PriceRecord})
        EXPECT_EQ(sheet.Text(row, c), "") << c;
    EXPECT_EQ(sheet.CellData(row, CombinationRecord), "");
    // Clearing empties the records but does not touch the row name.
    EXPECT_EQ(sheet.Text(row, RowName), committed[0]);
    // The next calculation puts the book's record back.
    calc::Gcxmjs(app);
    EXPECT_EQ(sheet.Text(row, NormDataRecord), "2001001,1,28.4,268,26,322,255,446,.88,450,.35,468,.41,670,.52,999,15913,-1");
}

// Number 4001001 also exists in the book, so both sources show: column 4 has the book's quantities
// and column 5 those of the row's record where they differ. The result takes column 5 when it is
// filled, otherwise column 4: labour 5, not 4.2.
TEST_F(AdjustmentWindow, ASupplementaryNormTakesItsOwnRecordsQuantities) {
    sheet.SetText(row, NormNo, "4001001");
    sheet.SetText(row, NormLibrary, "补充");
    sheet.SetText(row, NormDataRecord, "4001001,1,5,260,.035,375,112,391,35.6,183,2,999,4015,-1");
    ASSERT_TRUE(Open([&](frmdetz& w) {
        // Rows are ordered by code, although the record lists 183 after 391. The book lacks 183,
        // so its column 4 is empty and its row is coloured.
        EXPECT_EQ(Column(w.VSFlexGrid5, 4), (Lines{"1:4.2", "183:", "260:0.035", "375:112", "391:35.6", "999:4015"}));
        EXPECT_EQ(Column(w.VSFlexGrid5, 5), (Lines{"1:5", "183:2", "260:", "375:", "391:", "999:"}));
        EXPECT_EQ(Column(w.VSFlexGrid5, 6), (Lines{"1:5", "183:2", "260:0.035", "375:112", "391:35.6", "999:4015"}));
        EXPECT_EQ(Column(w.VSFlexGrid1, 0), (Lines{"1:1", "183:183", "260:260", "375:375", "391:391", "999:999"}));
        EXPECT_EQ(w.VSFlexGrid1.CellBackColor(2, 0), norms::kAddedResourceColour);
        EXPECT_EQ(Column(w.VSFlexGrid4, 0), (Lines{"1:1", "260:260", "375:375", "391:391", "999:999"}))
            << "the price grid keeps the book's rows";
        EXPECT_TRUE(w.Text23.Locked());
    }));
}

// A row written by the combination window carries only pairs of norm number and factor, so the
// dialog cannot restore it fully. It takes the results from the norm data record instead, and 确定
// turns the row into the dialog's own record style.
TEST_F(AdjustmentWindow, ARowOfTheCombinationWindowOpensWithItsSlotsAndResults) {
    row = FindNorm("2028003");
    sheet.SetText(row, AdjustState, "1");
    sheet.SetText(row, CombinationRecord, "2028004,2,2028006,-2,,");
    sheet.SetText(row, NormDataRecord,
                  "1,104.8,32,0.05,183,4.2,243,85.272,260,0.11,268,63.8,285,80.784,321,184.008,391,179.994,540,0.58,"
                  "655,-7.04,998,46.2,999,48704,130,130,224.4");
    ASSERT_TRUE(Open([&](frmdetz& w) {
        EXPECT_EQ(w.FullyRestored, 0);
        EXPECT_EQ((Lines{w.Text2.Text(), w.Text3.Text(), w.Text4.Text(), w.Text5.Text()}),
                  (Lines{"2028004", "2", "2028006", "-2"}));
        EXPECT_EQ(ResultOf(w, "1"), "104.8");
        EXPECT_EQ(ResultOf(w, "10130"), "224.4");
        EXPECT_EQ(Column(w.VSFlexGrid2, 2)[0], "130:224.4");
        w.Command7.UserClicked();
        // A computation on such a row keeps the prior results in an extra column of width 0, out
        // of the user's sight. Labour still comes to 104.8, while the recorded -7.04 of 655 is
        // raised to 0.
        EXPECT_EQ(w.VSFlexGrid5.Cols(), norms::kResPrior + 1);
        EXPECT_EQ(w.VSFlexGrid5.ColWidth(norms::kResPrior), 0);
        EXPECT_EQ(ResultOf(w, "1"), "104.8");
        EXPECT_EQ(ResultOf(w, "655"), "0") << "the adjusted quantities are never negative";
        EXPECT_EQ(ResultOf(w, "10130"), "224.4");
        w.Command1.UserClicked();
    }));
    // The state is 4 when an auxiliary norm takes part; in the tests with only a changed mix or
    // coefficient it is 2.
    EXPECT_EQ(sheet.Text(row, AdjustState), "4");
    EXPECT_EQ(sheet.Text(row, AdjustNote), "组[+2028004×2 2028006×-2],量");
    EXPECT_TRUE(core::adjust::IsNewStyleRecord(sheet.Text(row, SubstitutionRecord)));
}

TEST_F(AdjustmentWindow, ARestoredEstimateAsBudgetKeepsItsStoredCoefficients) {
    state.identity.ProjectKind = Estimate;
    state.properties.WorksType = "路线工程";
    sheet.SetText(row, Level1No, "三");
    ASSERT_TRUE(Open([&](frmdetz& w) {
        w.Check13.UserClicked();
        // Overrides the preset 1.1 that the tick has just filled in. On reopening, the restored
        // tick must not put the preset back over the stored 1.2.
        w.Text9.UserTyped("1.2");
        w.Command1.UserClicked();
    }));
    EXPECT_EQ(sheet.Text(row, AdjustNote), "量,工×1.2,料×1.02,机×1.05,套");
    const Lines committed = Cells(row);
    ASSERT_TRUE(Open([&](frmdetz& w) {
        EXPECT_EQ(w.Check13.Value(), 1);
        EXPECT_EQ((Lines{w.Text9.Text(), w.Text10.Text(), w.Text11.Text()}), (Lines{"1.2", "1.02", "1.05"}));
        w.Command1.UserClicked();
    }));
    EXPECT_EQ(Cells(row), committed);
}

TEST_F(AdjustmentWindow, RefusalsKeepTheDialogOpenAndTheRowAsItWas) {
    const Lines before = Cells(row);
    ASSERT_TRUE(Open([&](frmdetz& w) {
        // An auxiliary number below 1000000: the computation refuses, 确定 writes nothing.
        w.Text2.UserTyped("123");
        // Starts from the fees tab so that the refusal is seen to switch to the combination tab
        // and focus the faulty box.
        w.SSTab1.UserSelectedTab(norms::kTabFees);
        ui.ExpectExactMessage("不能进行定额组合，辅助定额号1应该大于1000000");
        w.Command1.UserClicked();
        ui.VerifyAndClear();
        EXPECT_TRUE(w.Visible());
        EXPECT_EQ(w.SSTab1.Tab(), norms::kTabCombination);
        EXPECT_EQ(w.ActiveControl(), &w.Text2);
        // A norm its book lacks.
        w.Text2.UserTyped("2099999");
        ui.ExpectExactMessage("没有此定额号2099999的编号，请检查后重新输入！");
        w.Command1.UserClicked();
        ui.VerifyAndClear();
        EXPECT_EQ(ui.Messages().back().title, "青枫公路造价");
        EXPECT_TRUE(w.Visible());
        // More than the 199 fields its readers take.
        w.Text2.UserTyped("");
        ui::Grid& g = w.VSFlexGrid5;
        const int first = g.Rows();
        // A hundred extra rows with their own quantity give 200 fields of code and quantity, which
        // exceeds the limit even before the norm's own resources are counted.
        g.SetRows(first + 100);
        for (int i = 0; i < 100; ++i) {
            g.SetText(first + i, 0, std::to_string(10 + i));
            g.SetText(first + i, 5, "1");
        }
        ui.ExpectExactMessage(std::string(norms::kAdjustmentTooLong));
        w.Command1.UserClicked();
        ui.VerifyAndClear();
        EXPECT_TRUE(w.Visible());
    }));
    // Compared after three refused confirmations: none may have written part of its cells or
    // marked the project modified.
    EXPECT_EQ(Cells(row), before);
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(AdjustmentWindow, EscapeAndTheOpenersAndANormNotFound) {
    EXPECT_TRUE(CommandTable::Available(Command::frmdetz));
    const Lines before = Cells(row);
    ASSERT_TRUE(Open([&](frmdetz& w) {
        w.SSTab1.UserSelectedTab(norms::kTabResults);
        int key = ui::key::Escape;
        w.Text20.UserKeyPress(key);
        EXPECT_FALSE(w.Visible());
    }));
    // Leaving with Escape still remembers the tab, although the row and the modified flag stay
    // untouched.
    EXPECT_EQ(state.display.AdjustDialogTab, norms::kTabResults);
    EXPECT_EQ(Cells(row), before);
    EXPECT_EQ(state.identity.ProjectModified, 0);
    // Remembered tab 5 opens tab 5; Enter anywhere commits.
    ASSERT_TRUE(Open([&](frmdetz& w) {
        EXPECT_EQ(w.SSTab1.Tab(), norms::kTabResults);
        w.Text9.UserTyped("1.1");
        int key = ui::key::Return;
        w.Text9.UserKeyPress(key);
        EXPECT_FALSE(w.Visible());
    }));
    EXPECT_EQ(sheet.Text(row, AdjustState), "2");
    EXPECT_EQ(state.identity.ProjectModified, 1);
    // Removes what the Enter key has just committed, so that the following openings start from an
    // unadjusted row.
    sheet.SetText(row, AdjustState, "");
    sheet.SetText(row, SubstitutionRecord, "");
    // The norm-number picker fills the first free slot and its label.
    ASSERT_TRUE(Open([&](frmdetz& w) {
        // Slot 1 is occupied beforehand, so the picked number has to land in slot 2, that is in
        // Text4 and its label.
        w.Text2.UserTyped("2001002");
        // The handler is registered before the click, because the modal picker opens and closes
        // within it.
        ui.OnModal("frmdehm", [&](ui::Form& form) {
            EXPECT_EQ(state.handOver.NormNumberTarget, norms::kAdjustmentTarget);
            static_cast<norms::frmdehm&>(form).Command1.UserClicked();
        });
        w.Command3.UserClicked();
        EXPECT_FALSE(w.Text4.Text().empty());
        EXPECT_FALSE(w.Label13.Caption().empty());
    }));
    EXPECT_EQ(numberSlots->Find(norms::kAdjustmentTarget), nullptr) << "the slots go with the dialog";
    // 定额组合 on an unchanged row opens this dialog.
    bool shown = false;
    ui.OnModal("frmdetz", [&](ui::Form& form) {
        shown = true;
        static_cast<frmdetz&>(form).Command2.UserClicked();
    });
    app.Commands().Run(Command::cddezh_Click);
    EXPECT_TRUE(shown);
    // A negative state builds no grid: the opening's message, and no dialog.
    sheet.SetText(row, AdjustState, "-1");
    ui.ExpectExactMessage(std::string(norms::kAdjustmentLoadFailed));
    // Comparing the number of modal forms before and after proves that the dialog was not shown,
    // not merely that a message appeared.
    std::size_t modals = ui.ModalForms().size();
    app.Commands().Run(Command::frmdetz);
    EXPECT_EQ(ui.ModalForms().size(), modals);
    ui.VerifyAndClear();
    EXPECT_EQ(ui.Messages().back().title, "信息提示");
    EXPECT_EQ(numberSlots->Find(norms::kAdjustmentTarget), nullptr);
    sheet.SetText(row, AdjustState, "");
    // A norm that neither the book nor the row holds: the message, and no dialog.
    sheet.SetText(row, NormNo, "2099999");
    sheet.SetText(row, NormDataRecord, "");
    ui.ExpectExactMessage("没有该定额号，请补充定额后再试试。");
    modals = ui.ModalForms().size();
    app.Commands().Run(Command::frmdetz);
    EXPECT_EQ(ui.ModalForms().size(), modals);
    ui.VerifyAndClear();
    EXPECT_EQ(sheet.Text(row, AdjustState), "");
}

}  // namespace
}  // namespace normstest

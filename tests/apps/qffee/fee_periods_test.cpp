// The two period commands from the edit menu: "增加期数" with its proposal, the move of the total
// pair, the colours and the limit; "删除本期" with its refusals, its question and the recomputed
// totals in both of their forms.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "apps/qffee/fee_periods.h"
#include "fee_app_fixture.h"
#include "ui/menu.h"

namespace fee_periods_test {

namespace fs = std::filesystem;

// The sheet has nine fixed columns, 0 to 8, then a quantity and amount pair for each period from
// column 9, then the total pair. So n periods take 2n + 11 columns: the new sheet's 15 give 41,
// with period 15 in 37 and 38 and the totals in 39 and 40.
class FeePeriods : public qffee_test::FeeAppFixture {
protected:
    // The answer is queued before the click because the prompt is answered while the click is
    // being handled; nullopt stands for a cancelled prompt.
    void AddPeriod(std::optional<std::string> answer) {
        ui.QueueInput(std::move(answer));
        main.munzjqs.UserClicked();
    }
    // Reads the colour from the state's settings at the time of the call, so the checks follow
    // those settings. std::stoul throws if the text is not a number.
    ui::Colour Level(int level) const { return static_cast<ui::Colour>(std::stoul(state.LevelColors[static_cast<std::size_t>(level)])); }
};

TEST_F(FeePeriods, AddingAPeriodMovesTheTotalPair) {
    Type(3, 6, "2");
    Type(3, 9, "5");  // the row's totals: 5 and 10.00
    sheet.SetText(4, 2, "301-1");  // a chapter row with a 节号: the section colour wins
    AddPeriod("  第16期  ");
    ASSERT_EQ(sheet.Cols(), 43);
    ASSERT_FALSE(ui.Prompts().empty());
    EXPECT_NE(ui.Prompts().back().find("请输入标题的名称:"), std::string::npos);
    // Fifteen periods are there, so the proposal is number 16. The same title typed with blanks
    // around it must arrive in the heading without them.
    EXPECT_EQ(ui.PromptDefaults().back(), "第16期");  // the proposal
    EXPECT_EQ(sheet.Text(0, 39), "第16期");
    EXPECT_EQ(sheet.Text(0, 40), "第16期");
    EXPECT_EQ(sheet.Text(1, 39), "数量");
    EXPECT_EQ(sheet.Text(1, 40), "金额");
    EXPECT_EQ(sheet.Text(0, 41), "合计");
    EXPECT_EQ(sheet.Text(1, 42), "金额");
    // These two columns held the totals 5 and 10.00 until now. The new period has to start blank,
    // with the old figures found two columns further right.
    EXPECT_EQ(sheet.Text(3, 39), "");
    EXPECT_EQ(sheet.Text(3, 40), "");
    EXPECT_EQ(sheet.Text(3, 41), "5.000");
    EXPECT_EQ(sheet.Text(3, 42), "10.00");
    EXPECT_EQ(sheet.CellForeColor(2, 40), Level(qffee::ChapterLevel));
    // Column 42 exists only since the addition, so it has to be given the row's colour too.
    EXPECT_EQ(sheet.CellForeColor(4, 42), Level(qffee::SectionLevel));
    EXPECT_EQ(sheet.ColAlignment(41), ui::AlignCenterCenter);
    EXPECT_EQ(state.FeeSheetModified, 1);
}

TEST_F(FeePeriods, AnAddedPeriodsTitleComesBackAfterSaveAndOpen) {
    // The names the sheet had, the title typed for period 16, the titles of periods 1, 2, 15 and 16
    // after 增加期数, 保存 and 打开, and the names the file kept. A comma cannot stand in a name of
    // the list; names past the sheet's periods stay for a later period count.
    const struct {
        const char* names;
        const char* typed;
        std::vector<std::string> titles;
        // An empty list is written out in full with the standard titles. A list that is too short
        // is padded with empty names: two names, 14 commas and the new one put 十六期 in 16th place,
        // and period 15 comes back untitled.
        std::string kept;
    } cases[] = {
        {"", " 追加一期 ", {"第1期", "第2期", "第15期", "追加一期"},
         "第1期,第2期,第3期,第4期,第5期,第6期,第7期,第8期,第9期,第10期,第11期,第12期,第13期,第14期,第15期,追加一期"},
        {"一期,二期", "十六期", {"一期", "二期", "", "十六期"}, "一期,二期" + std::string(14, ',') + "十六期"},
        {"甲,乙,丙,丁,戊,己,庚,辛,壬,癸,子,丑,寅,卯,辰,巳,午", "新", {"甲", "乙", "辰", "新"},
         "甲,乙,丙,丁,戊,己,庚,辛,壬,癸,子,丑,寅,卯,辰,新,午"},
        {"", "甲,乙", {"第1期", "第2期", "第15期", "甲、乙"},
         "第1期,第2期,第3期,第4期,第5期,第6期,第7期,第8期,第9期,第10期,第11期,第12期,第13期,第14期,第15期,甲、乙"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        main.mnuFileNew.UserClicked();
        state.PeriodNames = c.names;
        AddPeriod(c.typed);
        EXPECT_EQ(sheet.Text(0, 39), c.titles[3]);
        const fs::path file = folder / "项目文件夹" / base::PathFromUtf8("期" + std::to_string(++n) + ".qfe");
        ui.QueueSaveFile(file);
        main.mnuFileSave.UserClicked();
        // Puts a new sheet in place first, so the 43 columns and the titles checked below come
        // from the file and not from the sheet just saved.
        main.mnuFileNew.UserClicked();
        ui.QueueOpenFile(file);
        main.mnuFileOpen.UserClicked();
        ASSERT_EQ(sheet.Cols(), 43);
        const int shown[] = {1, 2, 15, 16};
        // Period 16 gives 9 + 2 * 15 = 39, the first column of its pair.
        for (std::size_t i = 0; i < c.titles.size(); ++i) {
            const int q = qffee::FirstPeriodColumn + 2 * (shown[i] - 1);
            EXPECT_EQ(sheet.Text(0, q), c.titles[i]) << "period " << shown[i];
            EXPECT_EQ(sheet.Text(0, q + 1), c.titles[i]) << "period " << shown[i];
        }
        EXPECT_EQ(sheet.Text(0, 41), "合计");
        EXPECT_EQ(state.PeriodNames, c.kept);
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(FeePeriods, BlankAnswerOrCancelChangesNothing) {
    for (const std::optional<std::string>& answer : {std::optional<std::string>("   "), std::optional<std::string>()}) {
        AddPeriod(answer);
        EXPECT_EQ(sheet.Cols(), 41);
        EXPECT_EQ(state.FeeSheetModified, 0);
    }
}

TEST_F(FeePeriods, ThirtyFivePeriodsAreTheMost) {
    // Sets up 34 periods, 79 columns, so the next addition is the last one allowed and ends at 2 *
    // 35 + 11 = 81.
    sheet.SetCols(2 * 34 + 11);
    AddPeriod("第35期");
    EXPECT_EQ(sheet.Cols(), 81);
    ui.ExpectExactMessage(std::string(qffee::kTooManyPeriods));
    // Clicked directly with no answer queued, since a 36th period is met with the message and not
    // with a new title.
    main.munzjqs.UserClicked();
    EXPECT_EQ(sheet.Cols(), 81);
    EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Exclamation);
}

TEST_F(FeePeriods, DeletingOnlyFromTheLastPeriod) {
    // 35 and 36 are period 14, 6 is the unit price, 39 and 40 are the total pair; only 37 and 38
    // would be accepted.
    for (int col : {35, 36, 6, 39, 40}) {
        SCOPED_TRACE(col);
        ui.ExpectExactMessage(std::string(qffee::kDeleteFromLastPeriod));
        sheet.Select(3, col);
        main.munscbq.UserClicked();
        EXPECT_EQ(sheet.Cols(), 41);
    }
    // No period left: the last pair is the contract pair.
    sheet.SetCols(11);
    // With 11 columns the totals stand in 9 and 10, so column 7 lies where a last period would be.
    // Its position alone must not let it be deleted.
    sheet.Select(3, 7);
    ui.ExpectExactMessage(std::string(qffee::kDeleteFromLastPeriod));
    main.munscbq.UserClicked();
    EXPECT_EQ(sheet.Cols(), 11);
    EXPECT_EQ(state.FeeSheetModified, 0);
}

TEST_F(FeePeriods, DeletingTheLastPeriodRecomputesTheTotals) {
    // q1 and a1 are the quantity and amount of period 1, q2 and a2 those of period 2; the last two
    // are the totals expected after the deletion.
    struct Case {
        double decimals;
        const char* q1;
        const char* q2;
        const char* a1;
        const char* a2;
        const char* quantity;
        const char* amount;
    };
    // Quantities 1.5 and 2.25 make 3.75, and 1 + 0.3333 shows as 1.33. Amounts 10 and 2.6 show as
    // 13 with the setting 0 and as 12.6 with 8. Where no period has a figure, the total stays
    // blank and not zero.
    const Case cases[] = {
        {100, "1.5", "2.25", "1", "2", "3.75", "3.00"},
        {100, "1", "0.3333", "", "", "1.33", ""},
        {0, "", "", "10", "2.6", "", "13"},
        {8, "", "", "10", "2.6", "", "12.6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.q1) + " " + c.q2 + " " + c.a1 + " " + c.a2);
        main.mnuFileNew.UserClicked();
        state.AmountDecimals = c.decimals;
        // Written straight into the cells, so quantities and amounts can be given independently of
        // each other and of a unit price.
        sheet.SetText(3, 9, c.q1);
        sheet.SetText(3, 11, c.q2);
        sheet.SetText(3, 10, c.a1);
        sheet.SetText(3, 12, c.a2);
        // If the dropped period were still counted, the first case would give 10.75 and 73.00
        // instead of 3.75 and 3.00.
        sheet.SetText(3, 37, "7");  // period 15, dropped
        sheet.SetText(3, 38, "70");
        sheet.Select(3, 37);
        ui.ExpectExactMessage(std::string(qffee::kDeletePeriodQuestion), ui::MsgAnswer::Yes);
        main.munscbq.UserClicked();
        ASSERT_EQ(sheet.Cols(), 39);
        EXPECT_EQ(sheet.Text(0, 37), "合计");
        EXPECT_EQ(sheet.Text(1, 38), "金额");
        EXPECT_EQ(sheet.Text(3, 37), c.quantity);
        EXPECT_EQ(sheet.Text(3, 38), c.amount);
        EXPECT_EQ(state.FeeSheetModified, 1);
        EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Exclamation);
        EXPECT_EQ(ui.LastMessage()->buttons, ui::MsgButtons::YesNo);
        // Cleared so that the next pass begins unmodified and its check for 1 depends on its own
        // deletion.
        state.FeeSheetModified = 0;
    }
}

TEST_F(FeePeriods, NoToTheQuestionChangesNothing) {
    Type(3, 6, "2");
    Type(3, 37, "3");
    const std::string total = sheet.Text(3, 40);
    // Typing comes before the command, so the flag is cleared here; a 0 at the end then shows that
    // the declined deletion did not set it.
    state.FeeSheetModified = 0;
    // The amount column of the last period brings up the question just as its quantity column 37
    // does.
    sheet.Select(3, 38);
    ui.ExpectExactMessage(std::string(qffee::kDeletePeriodQuestion), ui::MsgAnswer::No);
    main.munscbq.UserClicked();
    EXPECT_EQ(sheet.Cols(), 41);
    EXPECT_EQ(sheet.Text(3, 40), total);
    EXPECT_EQ(state.FeeSheetModified, 0);
}

}  // namespace fee_periods_test

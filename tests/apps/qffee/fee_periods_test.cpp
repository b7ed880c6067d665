// The two period commands from the edit menu: "增加期数" with its proposal, the move of the total
// pair, the colours and the limit; "删除本期" with its refusals, its question and the recomputed
// totals in both of their forms.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "apps/qffee/fee_periods.h"
#include "fee_app_fixture.h"
#include "ui/menu.h"

namespace fee_periods_test {

class FeePeriods : public qffee_test::FeeAppFixture {
protected:
    void AddPeriod(std::optional<std::string> answer) {
        ui.QueueInput(std::move(answer));
        main.munzjqs.UserClicked();
    }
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
    EXPECT_EQ(ui.PromptDefaults().back(), "第16期");  // the proposal
    EXPECT_EQ(sheet.Text(0, 39), "第16期");
    EXPECT_EQ(sheet.Text(0, 40), "第16期");
    EXPECT_EQ(sheet.Text(1, 39), "数量");
    EXPECT_EQ(sheet.Text(1, 40), "金额");
    EXPECT_EQ(sheet.Text(0, 41), "合计");
    EXPECT_EQ(sheet.Text(1, 42), "金额");
    EXPECT_EQ(sheet.Text(3, 39), "");
    EXPECT_EQ(sheet.Text(3, 40), "");
    EXPECT_EQ(sheet.Text(3, 41), "5.000");
    EXPECT_EQ(sheet.Text(3, 42), "10.00");
    EXPECT_EQ(sheet.CellForeColor(2, 40), Level(qffee::ChapterLevel));
    EXPECT_EQ(sheet.CellForeColor(4, 42), Level(qffee::SectionLevel));
    EXPECT_EQ(sheet.ColAlignment(41), ui::AlignCenterCenter);
    EXPECT_EQ(state.FeeSheetModified, 1);
}

TEST_F(FeePeriods, BlankAnswerOrCancelChangesNothing) {
    for (const std::optional<std::string>& answer : {std::optional<std::string>("   "), std::optional<std::string>()}) {
        AddPeriod(answer);
        EXPECT_EQ(sheet.Cols(), 41);
        EXPECT_EQ(state.FeeSheetModified, 0);
    }
}

TEST_F(FeePeriods, ThirtyFivePeriodsAreTheMost) {
    sheet.SetCols(2 * 34 + 11);
    AddPeriod("第35期");
    EXPECT_EQ(sheet.Cols(), 81);
    ui.ExpectExactMessage(std::string(qffee::kTooManyPeriods));
    main.munzjqs.UserClicked();
    EXPECT_EQ(sheet.Cols(), 81);
    EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Exclamation);
}

TEST_F(FeePeriods, DeletingOnlyFromTheLastPeriod) {
    for (int col : {35, 36, 6, 39, 40}) {
        SCOPED_TRACE(col);
        ui.ExpectExactMessage(std::string(qffee::kDeleteFromLastPeriod));
        sheet.Select(3, col);
        main.munscbq.UserClicked();
        EXPECT_EQ(sheet.Cols(), 41);
    }
    // No period left: the last pair is the contract pair.
    sheet.SetCols(11);
    sheet.Select(3, 7);
    ui.ExpectExactMessage(std::string(qffee::kDeleteFromLastPeriod));
    main.munscbq.UserClicked();
    EXPECT_EQ(sheet.Cols(), 11);
    EXPECT_EQ(state.FeeSheetModified, 0);
}

TEST_F(FeePeriods, DeletingTheLastPeriodRecomputesTheTotals) {
    struct Case {
        double decimals;
        const char* q1;
        const char* q2;
        const char* a1;
        const char* a2;
        const char* quantity;
        const char* amount;
    };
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
        sheet.SetText(3, 9, c.q1);
        sheet.SetText(3, 11, c.q2);
        sheet.SetText(3, 10, c.a1);
        sheet.SetText(3, 12, c.a2);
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
        state.FeeSheetModified = 0;
    }
}

TEST_F(FeePeriods, NoToTheQuestionChangesNothing) {
    Type(3, 6, "2");
    Type(3, 37, "3");
    const std::string total = sheet.Text(3, 40);
    state.FeeSheetModified = 0;
    sheet.Select(3, 38);
    ui.ExpectExactMessage(std::string(qffee::kDeletePeriodQuestion), ui::MsgAnswer::No);
    main.munscbq.UserClicked();
    EXPECT_EQ(sheet.Cols(), 41);
    EXPECT_EQ(sheet.Text(3, 40), total);
    EXPECT_EQ(state.FeeSheetModified, 0);
}

}  // namespace fee_periods_test

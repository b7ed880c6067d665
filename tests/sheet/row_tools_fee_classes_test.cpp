/*
 * Checks how norms get their fee class automatically, first the rule itself and then the command
 * that applies it to the sheet. AutomaticFeeClass turns a book tag and a norm number into a class,
 * or -1 where no rule applies. The command asks whether to fill rows without a class or to rewrite
 * all norms, then writes the class text and three rates per row. The last test fills whole sheets
 * with one norm to find how many foot rows each project kind leaves out.
 */
#include <gtest/gtest.h>

#include <string>

#include "row_tools_fixture.h"
#include "sheet/auto_fee_classes.h"

namespace rowtoolstest {
namespace {

using core::Command;
using namespace core;

TEST(AutomaticFeeClass, EveryBoundaryOfTheThreeBooks) {
    // The norm number is a double, and -1 as feeClass stands for no class.
    struct Case {
        const char* book;
        double n;
        int feeClass;
    };
    // The cases sit on both sides of each step. In 预算, 1001001 is class 1, 1001002 and 1001003 are
    // class 2, and 1001004 is class 1 again, because a narrow range overrides the wide one around
    // it. There are gaps as well: 1009008 is class 3 but 1009009 has none. The upper ends differ
    // by book: 8000000 is already outside in 概算 and still inside in 分指.
    const Case cases[] = {
        // 预算: the last step that holds wins.
        {"预算", 1001001, 1}, {"预算", 1001002, 2}, {"预算", 1001003, 2}, {"预算", 1001004, 1},
        {"预算", 1001006, 1}, {"预算", 1001007, 2}, {"预算", 1001011, 2}, {"预算", 1001012, 1},
        {"预算", 1003001, 2}, {"预算", 1006002, 2}, {"预算", 1006003, 2}, {"预算", 1006004, 1},
        {"预算", 1008999, 1}, {"预算", 1009000, 3}, {"预算", 1009008, 3}, {"预算", 1009009, -1},
        {"预算", 1010000, 2}, {"预算", 1011000, 3}, {"预算", 1012001, 2}, {"预算", 1012003, 2},
        {"预算", 1012004, 5}, {"预算", 1012009, 5}, {"预算", 1013000, 3}, {"预算", 1014000, 2},
        {"预算", 1017000, 4}, {"预算", 1018000, 5}, {"预算", 1020000, 1}, {"预算", 1020004, 4},
        {"预算", 1020006, 4}, {"预算", 1020007, 1}, {"预算", 1025000, 2}, {"预算", 1026000, 7},
        {"预算", 2000000, 7}, {"预算", 2025000, 6}, {"预算", 2026000, 7}, {"预算", 2028000, 6},
        {"预算", 2029000, 7}, {"预算", 3000000, 11}, {"预算", 4000000, 8}, {"预算", 4093001, 12},
        {"预算", 4100000, 12}, {"预算", 4100001, 8}, {"预算", 5000000, 8}, {"预算", 6003002, 12},
        {"预算", 6003006, 12}, {"预算", 6003007, 8}, {"预算", 6007006, 12}, {"预算", 6007014, 12},
        {"预算", 7000000, 8}, {"预算", 8000000, 4}, {"预算", 9000000, 3}, {"预算", 9019999, 3},
        {"预算", 9020000, -1}, {"预算", 1000000, -1},
        // 概算
        {"概算", 1001001, 2}, {"概算", 1001006, 2}, {"概算", 1001007, 1}, {"概算", 1004000, 3},
        {"概算", 1005000, 2}, {"概算", 1006000, 3}, {"概算", 1007001, 2}, {"概算", 1007004, 5},
        {"概算", 1007009, 5}, {"概算", 1008000, 3}, {"概算", 1009000, 2}, {"概算", 1012000, 4},
        {"概算", 1013000, 5}, {"概算", 1015000, 1}, {"概算", 1017000, 7}, {"概算", 1018000, 8},
        {"概算", 2023000, 6}, {"概算", 2026000, 6}, {"概算", 3000000, 11}, {"概算", 5039000, 12},
        {"概算", 5040000, 8}, {"概算", 6002001, 12}, {"概算", 6005004, 12}, {"概算", 6005012, 12},
        {"概算", 7999999, 8}, {"概算", 8000000, -1}, {"概算", 8000001, -1},
        // 分指: every bound inclusive.
        {"分指", 1001000, 2}, {"分指", 1001019, 3}, {"分指", 1001027, 3}, {"分指", 1003001, 5},
        {"分指", 1002006, 3}, {"分指", 1004000, 8}, {"分指", 1004008, 8}, {"分指", 1005000, 7},
        {"分指", 1005007, 7}, {"分指", 1005008, -1}, {"分指", 2000999, -1}, {"分指", 2001000, 7},
        {"分指", 2004000, 6}, {"分指", 2006000, 6}, {"分指", 3000000, 11}, {"分指", 4000000, 8},
        {"分指", 8000000, 8}, {"分指", 8000001, -1},
        // Other books and a tag with a blank have no rules.
        {"补充", 1001001, -1}, {"综指", 1001001, -1}, {"各省", 1001001, -1}, {"企业", 1001001, -1},
        {"", 1001001, -1}, {" 预算", 1001001, -1}, {"预算 ", 1001001, -1},
    };
    for (const Case& c : cases) {
        // The number is cast to long so that the trace shows 1001001 without decimals.
        SCOPED_TRACE(std::string(c.book) + " " + std::to_string(static_cast<long>(c.n)));
        EXPECT_EQ(sheet::AutomaticFeeClass(c.book, c.n), c.feeClass);
    }
}

class AutoFeeClasses : public RowToolsApp {
protected:
    void SetUp() override {
        RowToolsApp::SetUp();
        NewProject(Budget);
        // Class 1 has a zero as its middle rate to show what becomes of it, and class 0 has 0.5 so
        // that a row falling back to class 0 can be recognised.
        state.rates.CompositeRates(1, 1) = 1.5;
        state.rates.CompositeRates(1, 2) = 0;
        state.rates.CompositeRates(1, 3) = 3.25;
        state.rates.CompositeRates(0, 1) = 0.5;
        state.rates.CompositeRates(8, 1) = 2;
        state.rates.CompositeRates(8, 2) = 2;
        state.rates.CompositeRates(8, 3) = 2;
        // From the top: a norm without a class, one with a class and rates of 9, one from a book
        // without rules, and a heading whose NormNo cell holds 12. The order matters in the
        // failure test, where rows above the bad one are already written.
        unclassed = RowAfter(1, {{NormNo, "1001001"}, {NormLibrary, "预算"}});
        classed = RowAfter(unclassed, {{NormNo, "1001001"}, {NormLibrary, "预算"}, {FeeClassText, "8  构造物Ⅰ"},
                                       {OtherDirectRate, "9"}, {SiteRate, "9"}, {IndirectRate, "9"}});
        noBook = RowAfter(classed, {{NormNo, "1001001"}, {NormLibrary, "补充"}, {OtherDirectRate, "9"}});
        heading = RowAfter(noBook, {{Level2No, "1"}, {NormNo, "12"}});
        // The tests address the question as message 0, so the list has to be empty when they
        // begin.
        ui.ClearMessages();
        state.identity.ProjectModified = 0;
    }
    // Matches on the opening words of the question; its full wording is compared once, in the test
    // for Yes.
    void Answer(ui::MsgAnswer answer) { ui.ExpectMessage("对没有设置项取费(Y)", answer); }
    int unclassed = 0, classed = 0, noBook = 0, heading = 0;
};

TEST_F(AutoFeeClasses, YesClassesOnlyTheRowsWithoutAClass) {
    Answer(ui::MsgAnswer::Yes);
    Run(Command::zdfxqf_Click);
    const auto& question = ui.Messages().at(0);
    EXPECT_EQ(question.text,
              "对没有设置项取费(Y),对所有细目按设置分项取费(N)或取消\r\n\r\n取费后请您再检查一次!(补充定额不参加取费)");
    EXPECT_EQ(question.icon, ui::MsgIcon::Information);
    EXPECT_EQ(question.buttons, ui::MsgButtons::YesNoCancel);
    EXPECT_EQ(question.title, "问题提示");
    EXPECT_EQ(ClassAndRates(unclassed), "1  人工土方|1.5||3.25");  // a zero rate empties its column
    EXPECT_EQ(ClassAndRates(classed), "8  构造物Ⅰ|9|9|9");          // untouched, rates included
    // Without rules the class text stays empty but the rates are still written: the old 9 becomes
    // 0.5, and the other two are empty.
    EXPECT_EQ(ClassAndRates(noBook), "|0.5||");                      // no rules: class 0's rates
    // Class 0's 0.5 would show here if the heading had been treated like the row above it.
    EXPECT_EQ(ClassAndRates(heading), "|||");
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_EQ(ui.Messages().size(), 1u);
}

TEST_F(AutoFeeClasses, NoRewritesEveryNormRowAndCancelNothing) {
    Answer(ui::MsgAnswer::No);
    Run(Command::zdfxqf_Click);
    // With No an existing class is no protection: class 8 and its rates of 9 give way to what the
    // rule yields for 1001001.
    EXPECT_EQ(ClassAndRates(classed), "1  人工土方|1.5||3.25");
    EXPECT_EQ(ClassAndRates(noBook), "|0.5||");

    // Puts a class back that differs from the rule's result, so that a rewrite after Cancel would
    // be noticed.
    sheet.SetText(classed, FeeClassText, "8  构造物Ⅰ");
    state.identity.ProjectModified = 0;
    Answer(ui::MsgAnswer::Cancel);
    Run(Command::zdfxqf_Click);
    EXPECT_EQ(Cell(classed, FeeClassText), "8  构造物Ⅰ");
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(AutoFeeClasses, ATypedClassOutsideTheTableStopsWithTheMessageAndKeepsTheChange) {
    // 补充 has no rules, so the typed 16 is not replaced and its rates are looked up, which fails
    // because the rate table has no such class.
    const int typed = RowAfter(noBook, {{NormNo, "1001001"}, {NormLibrary, "补充"}, {FeeClassText, "16"}});
    const int after = RowAfter(typed, {{NormNo, "1001001"}, {NormLibrary, "预算"}});
    ui.ClearMessages();
    Answer(ui::MsgAnswer::No);
    // Besides the question, the failure brings up this second message, and the rows below the
    // failing one keep their empty class.
    ui.ExpectExactMessage("在对细目（定额）进行自动取费时出错，请再试试。");
    Run(Command::zdfxqf_Click);
    EXPECT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages().at(1).title, "问题提示");
    EXPECT_EQ(ClassAndRates(unclassed), "1  人工土方|1.5||3.25");  // written before the failure
    EXPECT_EQ(Cell(after, FeeClassText), "");                         // never reached
    // Rows above were already changed, so the project must count as modified despite the failure.
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

TEST_F(RowToolsApp, AutomaticFeeClassesLeaveTheFootRowsOfEachKind) {
    struct Case {
        std::int16_t kind;
        // Number of rows at the end of the sheet that the command leaves without a class.
        int untouchedAtFoot;  // -1: no row is examined
    };
    const Case cases[] = {{Budget, 29}, {Estimate, 29}, {FeasibilityEstimate, 29}, {BillOfQuantities, 3},
                          {FreeTableStyle, 0}, {ProjectProposal, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        NewProject(c.kind);
        // The free table gets a fixed size: rows 1 to 11 below the heads, all of which are
        // expected to be classed.
        if (c.kind == FreeTableStyle) sheet.SetRows(12);
        // Every row a 预算 norm, so the range alone decides which rows are classed.
        for (int row = 1; row < sheet.Rows(); ++row) {
            sheet.SetText(row, NormNo, "1001001");
            sheet.SetText(row, NormLibrary, "预算");
            sheet.SetText(row, FeeClassText, "");
        }
        ui.ExpectMessage("对没有设置项取费(Y)", ui::MsgAnswer::No);
        Run(Command::zdfxqf_Click);
        // Ends as the last row with a class, or 0 if there is none. In the free table that is row
        // 11, and 12 - 1 - 11 gives the expected 0.
        int lastClassed = 0;
        for (int row = 1; row < sheet.Rows(); ++row)
            if (!Cell(row, FeeClassText).empty()) lastClassed = row;
        if (c.untouchedAtFoot < 0) EXPECT_EQ(lastClassed, 0);
        else EXPECT_EQ(sheet.Rows() - 1 - lastClassed, c.untouchedAtFoot);
        // The flag is set even for the proposal, where no row received a class.
        EXPECT_EQ(state.identity.ProjectModified, 1);
    }
}

}  // namespace
}  // namespace rowtoolstest

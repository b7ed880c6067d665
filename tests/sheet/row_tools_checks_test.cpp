/*
 * Runs the fee-class popup and the two row checks on small sheets and compares the cells or the
 * complete report text. The fixtures lay out their rows after row 1 and then zero ProjectModified,
 * so a later 1 can come from nothing but the command under test. Reports are read from the side
 * pane Text1. Their expected strings depend on the exact row numbers, so inserting or moving a row
 * in a fixture changes them.
 */
#include <gtest/gtest.h>

#include <string>

#include "row_tools_fixture.h"
#include "ui/controls.h"

namespace rowtoolstest {
namespace {

using core::Command;
using namespace core;

class FeeClassPopup : public RowToolsApp {
protected:
    void SetUp() override {
        RowToolsApp::SetUp();
        NewProject(Budget);
        // The first index is the fee class, the second one of the three rate columns. Class 0
        // mixes zero and non-zero rates to show how a zero is written.
        state.rates.CompositeRates(0, 1) = 0;
        state.rates.CompositeRates(0, 2) = 1.25;
        state.rates.CompositeRates(0, 3) = 0;
        state.rates.CompositeRates(13, 1) = 7;
        state.rates.FeeClassNames(13) = "13] 特殊桥";
        row = RowAfter(1, {{NormNo, "1001001"}, {FeeClassText, "8  构造物Ⅰ"}});
        other = RowAfter(row, {{NormNo, "1001002"}});
        state.identity.ProjectModified = 0;
    }
    int row = 0, other = 0;
};

TEST_F(FeeClassPopup, WritesTheCurrentRowOnlyAndClassZeroAsABlankClass) {
    // Two rows are selected, yet the class goes to the current row; the other one must keep its
    // four empty cells.
    sheet.Select(row, FeeClassText, other, FeeClassText);
    Run(Command::fl_Click, 0);
    // The old text 8  构造物Ⅰ is blanked and zero rates are written as "0". The automatic classing
    // differs here: it leaves the cell empty for a zero rate.
    EXPECT_EQ(ClassAndRates(row), "|0|1.25|0");
    EXPECT_EQ(ClassAndRates(other), "|||");
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_EQ(state.identity.CurrentRow, row);

    Run(Command::fl13_Click);
    // The fixture sets one rate for class 13, in the first column; the other two are expected as
    // 0.
    EXPECT_EQ(ClassAndRates(row), "13] 特殊桥|7|0|0");
}

// The lower bound of norm numbers is exclusive: 1000000 is passed over in silence, with its class,
// rates and the modified flag left as they were.
TEST_F(FeeClassPopup, TheNorm1000000ItselfTakesNoClass) {
    sheet.SetText(row, NormNo, "1000000");
    sheet.SetRow(row);
    Run(Command::fl_Click, 1);
    EXPECT_EQ(ClassAndRates(row), "8  构造物Ⅰ|||");
    EXPECT_EQ(state.identity.ProjectModified, 0);
    EXPECT_TRUE(ui.Messages().empty());
}

// A budget with one fault of each kind the checks list.
class BudgetChecks : public RowToolsApp {
protected:
    // The rows go in after row 1, so the first entry becomes row 2; the numbers at the right are
    // those the reports print.
    void SetUp() override {
        RowToolsApp::SetUp();
        NewProject(Budget);
        RowsAfter(1, {
                         {{Level1No, "一"}, {RowName, "路基工程"}},                                       // 2
                         {{NormNo, "1001001"}, {RowName, "  挖土方"}, {Quantity, "10"}, {FeeClassText, "1  人工土方"}},
                         {{Level2No, "1"}, {RowName, "土方"}},                                           // 4
                         {{Level3No, "1"}, {RowName, "挖方"}},                                           // 5
                         {},                                                                               // 6
                         {{Level2No, "2"}, {RowName, "石方"}},                                           // 7
                         {{NormNo, "1001002"}, {RowName, "  挖石方"}, {Quantity, "5"}},                    // 8
                         {{Level3No, "1"}, {RowName, "开炸"}},                                           // 9
                         {{NormNo, "123"}, {RowName, "错号"}},                                           // 10
                         {{RowName, "单价项"}, {AdjustState, " DJ"}},                                    // 11
                         {{NormNo, "1001001"}, {RowName, "  定额"}},                                      // 12
                         {{RowName, "保险"}, {AdjustState, "8002"}},                                     // 13
                         {{NormNo, "1001001"}, {RowName, " 定额2 "}, {Quantity, "abc"}},                    // 14
                         {{NormNo, "-5"}, {RowName, "负号"}},                                            // 15
                         {{NormNo, "10000000"}, {RowName, "八位"}, {Quantity, "-1"}},                     // 16
                     });
        // The checks must leave the statistics of the last calculation as they found them; this
        // text makes a lost or overwritten log visible.
        state.totals.CalcLog = "上次计算的统计";
        state.identity.ProjectModified = 0;
    }
};

TEST_F(BudgetChecks, EmptyAndWrongRowsReportGoesToTheSidePaneAndCalcLogComesBack) {
    Run(Command::cdhsrcwjc_Click);
    // Row 2 is listed because norm row 3 comes before the first 目 in row 4; row 7 because norm row
    // 8 comes before the 节 in row 9. The numbers 123 and 10000000 are reported as wrong, -5 is
    // not. Rows 11 and 13 are a unit price and an insurance row with a norm directly below; the
    // leading blank in " DJ" makes no difference.
    const std::string expected =
        "一、空行：\r\n    第6行\r\n\r\n"
        "二、项下先有定额（或节），后有目节：\r\n    第2行：路基工程\r\n    第7行：石方\r\n\r\n"
        "三、定额有问题：\r\n    第10行：错号\r\n    第16行：八位\r\n"
        "四、不能有小节或定额：\r\n    第11行：单价项\r\n    第13行：保险";
    EXPECT_EQ(w.Text1.Text(), expected);
    // The data window receives the same text, exactly once.
    EXPECT_EQ(dataWindowTexts, std::vector<std::string>{expected});
    EXPECT_EQ(state.totals.CalcLog, "上次计算的统计");
    EXPECT_EQ(state.identity.ProjectModified, 0);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(BudgetChecks, QuantityAndFeeClassReportListsNormRowsOfEveryRow) {
    Run(Command::cdxmslqfjc_Click);
    // "abc" in row 14 counts as no quantity, while -1 in row 16 counts as one. Rows 10 and 15,
    // with 123 and -5, appear in neither list, but the eight-digit number of row 16 is still
    // examined for its class. Names are printed without their outer blanks.
    const std::string expected =
        "细目（定额）未输入数量或未进行取费检查：\r\n\r\n"
        "一、未输入数量的行号和名称：\r\n    第12行  定额\r\n    第14行  定额2\r\n    共计行数：2\r\n\r\n\r\n"
        "二、未取费的行号和名称：\r\n    第8行  挖石方\r\n    第12行  定额\r\n    第14行  定额2\r\n"
        "    第16行  八位\r\n    共计行数：4";
    EXPECT_EQ(w.Text1.Text(), expected);
    EXPECT_EQ(state.totals.CalcLog, "上次计算的统计");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(RowToolsApp, BillChecksAddTheQuantitySection) {
    NewProject(BillOfQuantities);
    // Row 1 has the 节 of row 2 below it, so its own quantity puts it into the fifth section.
    sheet.SetText(1, Quantity, "5");  // 第100章 with a quantity above its 节
    RowsAfter(1, {
                     {{Level2No, "101"}, {RowName, "通则"}},                        // 2
                     {{NormNo, "1001001"}, {RowName, "  定额"}},                     // 3
                     {{Level3No, "-1"}, {RowName, "小节甲"}},                       // 4
                     {{Level2No, "102"}, {RowName, "计日"}, {AdjustState, "DJ"}},   // 5
                     {{Level3No, "-1"}, {RowName, "小节乙"}},                       // 6
                 });
    Run(Command::cdhsrcwjc_Click);
    // A section without findings still prints its heading. Row 2 is listed because norm row 3
    // precedes its 小节 in row 4, and row 5 because a unit-price row has a 小节 below it.
    EXPECT_EQ(w.Text1.Text(),
              "一、空行：\r\n\r\n\r\n"
              "二、章下先有定额（或小节），后有节、小节：\r\n\r\n    第2行：通则\r\n\r\n"
              "三、定额有问题：\r\n\r\n\r\n"
              "四、不能有小节或定额：\r\n    第5行：计日\r\n\r\n"
              "五、下列节或小节不能输入数量：\r\n    第1行：总则");
}

TEST_F(RowToolsApp, FreeTableChecksEmptyRowsNextToNamedOnesAndIndentsLaterSections) {
    NewProject(FreeTableStyle);
    sheet.SetRows(20);
    // Clears what the new project put into the table, so that the named rows below are the sole
    // content.
    for (int row = 1; row < 20; ++row)
        for (int col = 0; col <= AdjustState; ++col) sheet.SetText(row, col, "");
    for (int row = 1; row <= 5; ++row) sheet.SetText(row, RowName, "名称" + std::to_string(row));
    Run(Command::cdhsrcwjc_Click);
    // Rows 6 to 19 are all empty, but just row 6 touches a named row. The compared start includes
    // the blank line that closes the section, so a reported row 7 would break it.
    EXPECT_EQ(w.Text1.Text().substr(0, std::string("一、空行：\r\n    第6行\r\n\r\n").size()),
              "一、空行：\r\n    第6行\r\n\r\n");

    // Two 节 with a norm and then a 小节: the second entry carries eight blanks.
    const Cells section = {{Level2No, "101"}, {RowName, "节"}};
    const Cells norm = {{NormNo, "1001001"}, {RowName, "定额"}};
    const Cells subSection = {{Level3No, "-1"}, {RowName, "小节"}};
    // Fills rows 1 to 3 and 4 to 6 with the same sequence of 节, norm and 小节, which puts both
    // sections into the second list.
    for (int row : {1, 4}) {
        for (const auto& [col, text] : section) sheet.SetText(row, col, text);
        for (const auto& [col, text] : norm) sheet.SetText(row + 1, col, text);
        for (const auto& [col, text] : subSection) sheet.SetText(row + 2, col, text);
    }
    Run(Command::cdhsrcwjc_Click);
    EXPECT_NE(w.Text1.Text().find("：\r\n\r\n    第1行：节\r\n        第4行：节\r\n\r\n三"), std::string::npos)
        << w.Text1.Text();
}

}  // namespace
}  // namespace rowtoolstest

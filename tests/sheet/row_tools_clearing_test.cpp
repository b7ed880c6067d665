/*
 * Exercises the tools that clear, refill, renumber or copy rows. Most tests build rows, prepare
 * the answer to the tool's question, run the command and then compare cells, the modified flag and
 * the message. The answer has to be prepared before Run, because the question comes up while the
 * command is running. The section-prefix and state-word rules are also tested directly through
 * their functions, where a table of cases covers more than the command would.
 */
#include <gtest/gtest.h>

#include <string>

#include "row_tools_fixture.h"
#include "sheet/item_numbering.h"
#include "sheet/raw_data.h"
#include "ui/menu.h"

namespace rowtoolstest {
namespace {

using core::Command;
using namespace core;

TEST_F(RowToolsApp, ClearingToolsAskTheirQuestionAndClearOnlyOnTheirAnswer) {
    // One clearing command with the exact wording and look of its question, the answer that lets
    // it go on and the answer that stops it.
    struct Case {
        Command command;
        const char* question;
        ui::MsgIcon icon;
        ui::MsgButtons buttons;
        const char* title;
        ui::MsgAnswer goOn;
        ui::MsgAnswer stop;
    };
    const Case cases[] = {
        {Command::gcslql_Click, "将所有项目的数量和算式清除，并且是不能恢复的。\r\n \r\n继续吗？", ui::MsgIcon::Exclamation,
         ui::MsgButtons::YesNo, "问题提示", ui::MsgAnswer::Yes, ui::MsgAnswer::No},
        {Command::menuqcjss_Click, "将所有项目的计算式清除，并且是不能恢复的。\r\n \r\n继续吗？", ui::MsgIcon::Exclamation,
         ui::MsgButtons::YesNo, "问题提示", ui::MsgAnswer::Yes, ui::MsgAnswer::No},
        {Command::qcxmfl_Click, "将所有工程细目的费率清除，并且是不能恢复的。\r\n \r\n继续吗？", ui::MsgIcon::Exclamation,
         ui::MsgButtons::YesNo, "问题提示", ui::MsgAnswer::Yes, ui::MsgAnswer::No},
        {Command::qcxmtz_Click, "清除后，所有细目的调整数据是不能恢复的。\r\n确定吗？", ui::MsgIcon::Information,
         ui::MsgButtons::OKCancel, "信息提示", ui::MsgAnswer::OK, ui::MsgAnswer::Cancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        NewProject(Budget);
        // The row has something for each of the four tools to clear: quantity, formula, fee class
        // with rates, and an adjustment.
        const int row = RowAfter(1, {{NormNo, "1001001"}, {Quantity, "3"}, {QuantityFormula, "1+2"},
                                     {FeeClassText, "1  人工土方"}, {OtherDirectRate, "1"}, {SiteRate, "2"},
                                     {IndirectRate, "3"}, {AdjustState, "2"}, {NormDataRecord, "1001001,1,2"}});
        const std::string before = sheet.Text(row, Quantity) + sheet.Text(row, QuantityFormula) +
                                   sheet.Text(row, FeeClassText) + sheet.Text(row, NormDataRecord);
        // First the refusal: the row must read as before and the project must not count as
        // modified.
        ui.ExpectExactMessage(c.question, c.stop);
        Run(c.command);
        EXPECT_EQ(sheet.Text(row, Quantity) + sheet.Text(row, QuantityFormula) + sheet.Text(row, FeeClassText) +
                      sheet.Text(row, NormDataRecord),
                  before);
        EXPECT_EQ(state.identity.ProjectModified, 0);
        // An ASSERT, because the next lines index the first message and would read past an empty
        // list.
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].icon, c.icon);
        EXPECT_EQ(ui.Messages()[0].buttons, c.buttons);
        EXPECT_EQ(ui.Messages()[0].title, c.title);

        // Then the consent. The modified flag is enough here; which cells are emptied is checked
        // in the tests for quantities and adjustments.
        ui.ExpectExactMessage(c.question, c.goOn);
        Run(c.command);
        EXPECT_EQ(state.identity.ProjectModified, 1);
    }
}

TEST_F(RowToolsApp, ClearingQuantitiesReachesEveryRowButTheHeads) {
    NewProject(BillOfQuantities);
    // An insurance row, state 8001, loses its quantity like the others, although the adjustment
    // tool leaves such a row alone.
    const int insurance = RowAfter(1, {{Level2No, "101-1"}, {Quantity, "3"}, {AdjustState, "8001"}});
    const int last = sheet.Rows() - 1;
    sheet.SetText(last, Quantity, "9");
    // Row 0 holds the column heads; the tool must start below it while still reaching the last
    // row.
    sheet.SetText(0, Quantity, "数量");
    ui.QueueAnswer(ui::MsgAnswer::Yes);
    Run(Command::gcslql_Click);
    EXPECT_EQ(sheet.Text(insurance, Quantity), "");
    EXPECT_EQ(sheet.Text(last, Quantity), "");
    EXPECT_EQ(sheet.Text(0, Quantity), "数量");
}

TEST_F(RowToolsApp, ClearingAdjustmentsLeavesFeeUnitPriceInsuranceAndPlainRows) {
    NewProject(Budget);
    // State 1 marks an adjusted norm. Its six adjustment cells are all filled so that one left
    // behind would show, and its quantity must survive.
    const int adjusted = RowAfter(1, {{NormNo, "1001001"}, {Quantity, "3"}, {AdjustState, "1"}, {AdjustNote, "注"},
                                      {SubstitutionRecord, "s"}, {CombinationRecord, "c"}, {NormDataRecord, "d"},
                                      {PriceRecord, "p"}});
    // State 0 means not adjusted, so the norm data record stays even though the row is a norm.
    const int plain = RowAfter(adjusted, {{NormNo, "1001002"}, {AdjustState, "0"}, {NormDataRecord, "d"}});
    // DJ, 9 and 8001 in the state column mark what a row is, not an adjustment of a norm; emptying
    // them would lose the entries.
    const int unitPrice = RowAfter(plain, {{AdjustState, "DJ"}, {SubstitutionRecord, "1,1,1,1,5"}});
    const int feeRow = RowAfter(unitPrice, {{AdjustState, "9"}, {NormDataRecord, "合计,,5"}});
    const int insurance = RowAfter(feeRow, {{AdjustState, "8001"}});
    // Collected resource totals no longer fit once adjustments are gone, so the tool has to reset
    // this to 0.
    state.totals.ResourcesCollected = 1;
    ui.QueueAnswer(ui::MsgAnswer::OK);
    Run(Command::qcxmtz_Click);
    for (int col : {AdjustState, AdjustNote, SubstitutionRecord, CombinationRecord, NormDataRecord, PriceRecord})
        EXPECT_EQ(sheet.Text(adjusted, col), "") << col;
    EXPECT_EQ(sheet.Text(adjusted, Quantity), "3");
    EXPECT_EQ(sheet.Text(plain, NormDataRecord), "d");
    EXPECT_EQ(sheet.Text(unitPrice, AdjustState), "DJ");
    EXPECT_EQ(sheet.Text(unitPrice, SubstitutionRecord), "1,1,1,1,5");
    EXPECT_EQ(sheet.Text(feeRow, NormDataRecord), "合计,,5");
    EXPECT_EQ(sheet.Text(insurance, AdjustState), "8001");
    EXPECT_EQ(state.totals.ResourcesCollected, 0);
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

TEST_F(RowToolsApp, NormQuantitiesFromTheNearestHeadingAbove) {
    NewProject(Budget);
    // A norm without a usable quantity takes that of the nearest heading above; empty, "0" and "x"
    // all count as unusable, while 7 is kept. From kg to t the value is divided by 1000: 2500
    // gives 2.5. The blanks in " kg " do not matter, but a capital T gets the plain 2500, and t to
    // kg is not converted, so 4 stays 4. The Level3No cell holding one blank still makes a
    // heading, so its empty quantity empties the last norm, which would otherwise get 4.
    const int first = RowsAfter(1, {
                                       {{NormNo, "1001001"}},                                           // under row 1
                                       {{Level2No, "1"}, {Quantity, "2500"}, {RowUnit, " kg "}},
                                       {{NormNo, "1001001"}, {RowUnit, "t"}},                            // 2.5
                                       {{NormNo, "1001001"}, {RowUnit, "T"}},                            // 2500
                                       {{NormNo, "1001001"}, {Quantity, "7"}},                           // kept
                                       {{Level3No, "1"}, {Quantity, "4"}, {RowUnit, "t"}},
                                       {{NormNo, "1001001"}, {RowUnit, "kg"}, {Quantity, "0"}},          // 4
                                       {{Level3No, " "}, {Quantity, ""}},
                                       {{NormNo, "1001001"}, {Quantity, "x"}},                           // emptied
                                   });
    ui.ExpectExactMessage("所有项目的细目数量＝目、节数量，确定吗？", ui::MsgAnswer::Yes);
    Run(Command::jshldyx_Click);
    const char* expected[] = {"", "2500", "2.5", "2500", "7", "4", "4", "", ""};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(sheet.Text(first + i, Quantity), expected[i]) << first + i;
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_EQ(ui.Messages().at(0).title, "问题提示");
}

TEST_F(RowToolsApp, NumberingRunsWithinEachPart) {
    NewProject(Budget);
    // Old entries such as 7, 9 or 3a are overwritten whatever they say. The row with 二 has an item
    // number too: it still gets 3 from the part above, and counting starts again at 1 on the row
    // after it.
    const int first = RowsAfter(1, {
                                       {{Level1No, "一"}},
                                       {{Level2No, "7"}},
                                       {{Level3No, "9"}},
                                       {{Level3No, "9"}},
                                       {{Level2No, "3a"}},
                                       {{Level3No, "5"}},
                                       {{Level1No, "二"}, {Level2No, "8"}},
                                       {{Level2No, "4"}},
                                       {{Level3No, "4"}},
                                   });
    Run(Command::Subasxbh);
    // Expected Level2No and Level3No of the nine rows, in order. Sections restart under each item:
    // 1, 2 below item 1, then 1 below item 2.
    const char* items[] = {"", "1", "", "", "2", "", "3", "1", ""};
    const char* sections[] = {"", "", "1", "2", "", "1", "", "", "1"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(sheet.Text(first + i, Level2No), items[i]) << first + i;
        EXPECT_EQ(sheet.Text(first + i, Level3No), sections[i]) << first + i;
    }
    // The reserved rows of parts two and three keep their numbers.
    EXPECT_EQ(sheet.Text(sheet.Rows() - 4, Level2No), "2");  // 预备费 under 预留费用
    // Renumbering is expected to leave the modified flag alone, unlike the clearing tools.
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

// The two functions do not undo each other in all cases. "a" becomes "101a" and stays so, because
// there is no hyphen to cut at. "-1-a" becomes "101-1-a" and comes back as "-a", since the cut is
// made at the last hyphen.
TEST(SectionPrefix, AddingAndRemovingRowByRow) {
    struct Case {
        const char* before;
        const char* added;
        const char* removedAgain;
    };
    // The full-width hyphen works like the plain one, outer blanks are trimmed, and an empty text
    // stays empty. "1" and "101-1" take no prefix, so adding twice does not double it.
    const Case cases[] = {
        {"-1", "101-1", "-1"},      {"－2", "101－2", "－2"},      {"a", "101a", "101a"},
        {" -3 ", "101-3", "-3"},    {"1", "1", "1"},              {"101-1", "101-1", "-1"},
        {"-1-a", "101-1-a", "-a"},  {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        const std::string added = sheet::WithSectionPrefix(c.before, "101");
        EXPECT_EQ(added, c.added);
        EXPECT_EQ(sheet::WithoutSectionPrefix(added), c.removedAgain);
    }
    // A hyphen alone is not enough for the cut: the short 12 in front is not taken for a section
    // number. 105 has no hyphen and stays whole.
    EXPECT_EQ(sheet::WithoutSectionPrefix("12-1"), "12-1");
    EXPECT_EQ(sheet::WithoutSectionPrefix("105"), "105");
}

TEST_F(RowToolsApp, SectionPrefixCommandFlipsItsCaptionOnBillsOnly) {
    NewProject(Budget);
    // In a budget the command stops at this message and changes nothing.
    ui.ExpectExactMessage("小节前加节号的功能只能用在工程量清单中。");
    Run(Command::cdxjqjjh_Click);
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    EXPECT_EQ(state.identity.ProjectModified, 0);

    NewProject(BillOfQuantities);
    // The section number is entered as " 101 " to show that its blanks do not reach the prefix.
    const int sub = RowsAfter(1, {{{Level3No, "-9"}}, {{Level2No, " 101 "}}, {{Level3No, "-1"}}});
    ui::MenuItem& item = w.Menu("cdxjqjjh");
    EXPECT_EQ(item.Caption(), "小节前加节号");
    Run(Command::cdxjqjjh_Click);
    EXPECT_EQ(sheet.Text(sub, Level3No), "-9");  // above the first section: only trimmed
    EXPECT_EQ(sheet.Text(sub + 2, Level3No), "101-1");
    // The caption names what the next click will do, so it switches to removing after the prefixes
    // were added, and back again after the second run.
    EXPECT_EQ(item.Caption(), "小节前去节号");
    EXPECT_EQ(state.identity.ProjectModified, 1);
    Run(Command::cdxjqjjh_Click);
    EXPECT_EQ(sheet.Text(sub + 2, Level3No), "-1");
    EXPECT_EQ(item.Caption(), "小节前加节号");
}

TEST_F(RowToolsApp, RawDataTextKeepsEveryCellAsItStands) {
    NewProject(FreeTableStyle);
    sheet.SetRows(3);
    // Empties what the new table holds, so that the clipboard text consists of the cells set below
    // and the heads.
    for (int row = 1; row < 3; ++row)
        for (int col = 0; col < sheet.Cols(); ++col) sheet.SetText(row, col, "");
    sheet.SetText(1, RowName, " 土方 ");
    sheet.SetText(1, Quantity, "5");
    for (const auto& [col, text] : Cells{{Level1No, "1"}, {RowName, "  挖"}, {NormNo, "1001001"}, {RowUnit, "m3"},
                                         {FeeClassText, "1  人工土方"}, {AdjustState, "2"}, {NormLibrary, "预算"}})
        sheet.SetText(2, col, text);
    // The first four heads stand bare and the next three in brackets, with two blanks between
    // neighbours; data rows follow the same pattern.
    const std::string heads = sheet.Text(0, 0) + "  " + sheet.Text(0, 1) + "  " + sheet.Text(0, 2) + "  " +
                              sheet.Text(0, 3) + "  [" + sheet.Text(0, 4) + "]  [" + sheet.Text(0, 5) + "]  [" +
                              sheet.Text(0, 6) + "]";
    ui.ExpectExactMessage("已经将原始数据复制到剪切板，可以粘贴到其他软件中。");
    Run(Command::fzyssj_Click);
    // The seven blanks before 土方 are three empty level cells with two blanks after each, plus the
    // name's own leading blank. Fee class, state and book are added to the row with a norm number,
    // while the first row ends after its quantity. In this free table state 2 is copied as the
    // digit.
    EXPECT_EQ(ui.ClipboardText(), "\r\n" + heads + "\r\n       土方   []  []  [5]\r\n1        挖  [1001001]  [m3]  []  [1  人工土方]  [2]  [预算]");
    EXPECT_EQ(ui.LastMessage()->title, "信息提示");
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(RowToolsApp, RawDataStateWordsByRule) {
    struct Case {
        std::int16_t kind;
        const char* normNo;
        const char* rowId;
        const char* adjust;
        const char* word;
    };
    // Insurance (8001, 8002) and DJ get their word without a norm number, and blanks around DJ are
    // ignored. On norms, 1 is combined, 2 substituted, 4 and 17 both; 0 and 3 give nothing. For 8
    // and 9 the row id and the project kind decide: id 20 with 9 counts in a budget, id 32 does
    // not; id 12 in a bill counts with 9 but not with 8.
    const Case cases[] = {
        {Budget, "", "60", "8001", "已设置"},        {BillOfQuantities, "", "60", "8002", "已设置"},
        {Budget, "", "60", " DJ ", "数×单"},         {Budget, "1001001", "60", "0", ""},
        {Budget, "1001001", "60", "1", "已组合"},    {Budget, "1001001", "60", "2", "已抽换"},
        {Budget, "1001001", "60", "3", ""},          {Budget, "1001001", "60", "4", "已组+抽"},
        {Budget, "1001001", "60", "17", "已组+抽"},  {Budget, "", "20", "9", "已设置"},
        {ProjectProposal, "", "31", "8", "已设置"},   {Budget, "", "32", "9", ""},
        {BillOfQuantities, "", "12", "9", "已设置"}, {BillOfQuantities, "", "12", "8", ""},
        {BillOfQuantities, "", "60", "9", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.normNo) + "/" + c.rowId + "/" + c.adjust);
        NewProject(c.kind);
        const int row = RowAfter(1, {{NormNo, c.normNo}, {AdjustState, c.adjust}});
        // Written after the insertion, so that the row carries the id of the case when the word is
        // asked for.
        sheet.SetText(row, RowId, c.rowId);
        EXPECT_EQ(sheet::RawDataStateWord(app, row), c.word);
    }
}

}  // namespace
}  // namespace rowtoolstest

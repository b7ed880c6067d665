// "转换为清单": which projects convert, and what a budget, a free table and a bill of the 1999 layout
// become.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/task_pane.h"
#include "files_fixture.h"
#include "sheet/convert_to_bill.h"
#include "ui/menu.h"
#include "ui/toolbar.h"
#include "ui/tree_view.h"

namespace filestest {
namespace {

using core::Level1No;
using core::Level2No;
using core::RowId;
using core::RowName;

// Runs the conversion to a bill of quantities the way a user does: a project is set up, Convert
// queues the answer to the question and clicks the task pane node, and the test then reads the
// sheet, the project identity, the caption, the status bar and the menus. Two parallel tables hold
// the nine summary rows that a converted sheet must end with, and ExpectSummaryRows compares them
// with whatever precedes them left aside. ExpectNewUnsavedBill covers the state outside the sheet.
// The refusal test clicks the node itself, since no question comes up there.
const Lines kSummaryNames = {"第100章至700章清单合计", "已包含在清单合计中的专项暂定金额小计", "清单合计减去专项暂定金额",
                             "计日工合计",            "计日工劳务",                         "计日工材料",
                             "计日工机械",            "不可预见费（暂定金额）",             "投标价"};
// Runs parallel to kSummaryNames: entry i of both belongs to the row with RowId 8 + i. An empty
// entry also selects the expected look in ExpectSummaryRows, so the three numbered rows are those
// with RowId 12 to 14.
const Lines kSummaryLevel2 = {"", "", "", "", "1.", "2.", "3.", "", ""};

class ConvertToBill : public FilesApp {
protected:
    void SetUp() override {
        FilesApp::SetUp();
        // Convert looks its node up in TreeView3, so the task pane has to be built before a test
        // body runs.
        core::BuildTaskPane(w);
    }
    // Display settings of their own, so that the rows show they took them.
    void Convert(ui::MsgAnswer answer = ui::MsgAnswer::Yes) {
        // These values reappear as the literals 4, 7 and 345 in the checks below; change them in
        // both places.
        state.display.Level1Align = 4;
        state.display.Level2Align = 7;
        state.identity.DataRowHeight = 345;
        // The question is asked while the click is being handled, so the answer must be queued
        // before it.
        ui.QueueAnswer(answer);
        w.TreeView3.UserClickNode(&w.TreeView3.Node("gzgnj9"));
    }
    // Index 0 of the result is sheet row 1, because the heading row 0 is skipped.
    Lines Column(int col) const {
        Lines texts;
        for (int row = 1; row < sheet.Rows(); ++row) texts.push_back(sheet.Text(row, col));
        return texts;
    }
    // The nine summary rows at the end, by identifier, text and look.
    void ExpectSummaryRows() const {
        // Ten rows are the heading and the nine summary rows; with fewer, first would fall below
        // 1. A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_GE(sheet.Rows(), 10);
        // Counts back from the end, so the length of the converted part does not matter: with 11
        // rows, first is 2 and RowIds 8 to 16 stand in rows 2 to 10.
        const int first = sheet.Rows() - 9;
        for (int i = 0; i < 9; ++i) {
            const int row = first + i;
            SCOPED_TRACE("summary row " + std::to_string(i));
            EXPECT_EQ(sheet.Text(row, RowId), std::to_string(8 + i));
            EXPECT_EQ(sheet.Text(row, RowName), kSummaryNames[i]);
            EXPECT_EQ(sheet.Text(row, Level2No), kSummaryLevel2[i]);
            EXPECT_EQ(sheet.Text(row, Level1No), "");
            EXPECT_EQ(sheet.RowHeight(row), 345);
            // Only rows with a number in Level2No take the level 2 alignment and colour; the
            // others are plain left-centred.
            if (kSummaryLevel2[i].empty()) {
                EXPECT_EQ(sheet.CellAlignment(row, RowName), ui::AlignLeftCenter);
            } else {
                EXPECT_EQ(static_cast<int>(sheet.CellAlignment(row, RowName)), 7);
                EXPECT_EQ(static_cast<std::int32_t>(sheet.CellForeColor(row, 0)), state.display.Level2Color);
            }
        }
    }
    void ExpectNewUnsavedBill() const {
        // Kind 3 alone does not prove a bill, since a free table has it too, with SheetStyle 88.
        // The style must be 0 as well.
        EXPECT_EQ(state.identity.ProjectKind, 3);
        EXPECT_EQ(state.identity.SheetStyle, 0);
        EXPECT_EQ(state.identity.ProjectFilePath, "");
        EXPECT_EQ(w.Caption(), "青枫公路造价    [新文件]");
        EXPECT_EQ(state.identity.ProjectModified, 1);
        EXPECT_EQ(w.StatusBar1.Panel("stazt5").Text(), "转换完成，请进行对章号、章名进行必要修改。");
    }
};

TEST_F(ConvertToBill, OnlyBudgetsFreeTablesAndOldBillsConvert) {
    struct Case {
        const char* name;
        std::int16_t kind;
    };
    for (const Case& c : {Case{"estimate", core::Estimate}, Case{"current bill", core::BillOfQuantities},
                          Case{"feasibility estimate", core::FeasibilityEstimate},
                          Case{"project proposal", core::ProjectProposal}}) {
        SCOPED_TRACE(c.name);
        NewProject(c.kind);
        const int rows = sheet.Rows();
        ui.ExpectExactMessage("不是旧版（1999）清单、预算文件或自由表，不能转换。");
        w.TreeView3.UserClickNode(&w.TreeView3.Node("gzgnj9"));
        // An ASSERT, because the lines below index the first message and must not run on an empty
        // list.
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
        EXPECT_EQ(ui.Messages()[0].title, "问题提示");
        EXPECT_EQ(sheet.Rows(), rows);
        EXPECT_EQ(state.identity.ProjectKind, c.kind);
        EXPECT_EQ(state.identity.ProjectModified, 0);
    }
}

TEST_F(ConvertToBill, ANewBudgetBecomesChapter100AndTheSummaryRows) {
    // The three menu items start opposite to what a bill is expected to set when the commands are
    // available, so an untouched item is noticed.
    w.Menu("cdtjzxzdj").SetEnabled(false);
    w.Menu("cdxjqjjh").SetEnabled(false);
    w.Menu("cdycbfe").SetEnabled(true);
    // The heading, the 第一部分 row and 31 reserved rows.
    ASSERT_EQ(sheet.Rows(), 33);
    Convert();

    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "将本预算项目转换为工程量清单，\r\n确定吗？");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.Messages()[0].buttons, ui::MsgButtons::YesNo);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    // The reserved rows are gone: the heading, one chapter row and nine summary rows remain.
    ASSERT_EQ(sheet.Rows(), 11);
    EXPECT_EQ(sheet.Text(1, Level1No), "第100章");
    EXPECT_EQ(sheet.Text(1, RowName), "总则");
    // Converted rows are numbered from 51, that is 50 plus the row, which keeps them apart from
    // the summary rows' 8 to 16.
    EXPECT_EQ(sheet.Text(1, RowId), "51");
    EXPECT_EQ(static_cast<int>(sheet.CellAlignment(1, RowName)), 4);
    EXPECT_EQ(static_cast<std::int32_t>(sheet.CellForeColor(1, 25)), state.display.Level1Color);
    ExpectSummaryRows();
    ExpectNewUnsavedBill();
    // A bill offers them, as far as their commands are built.
    EXPECT_EQ(w.Menu("cdtjzxzdj").Enabled(), core::CommandTable::Available(core::Command::cdtjzxzdj_Click));
    EXPECT_EQ(w.Menu("cdxjqjjh").Enabled(), core::CommandTable::Available(core::Command::cdxjqjjh_Click));
    EXPECT_FALSE(w.Menu("cdycbfe").Enabled());
    EXPECT_EQ(sheet.ColWidth(core::EstimateAmount), 0);
}

TEST_F(ConvertToBill, BudgetRowsTakeChapterNumbersAndLoseCellReferences) {
    // Rows after 第一部分, before the 31 reserved rows of 第二部分 and 第三部分.
    sheet.InsertRows(2, 4);
    sheet.SetText(2, Level1No, "三");
    sheet.SetText(2, RowName, "桥梁工程");
    sheet.SetText(2, core::RowUnit, "km");
    sheet.SetText(2, core::Quantity, "5");
    // A numeral that the mapping does not know: the row keeps it, yet loses its unit like any
    // other row with a Level1No.
    sheet.SetText(3, Level1No, "九");
    sheet.SetText(3, core::RowUnit, "km");
    sheet.SetText(4, RowName, "  人工挖土方");
    sheet.SetText(4, core::NormNo, "1010001");
    sheet.SetText(4, core::RowUnit, "1000m3");
    sheet.SetText(4, core::Quantity, "24");
    sheet.SetText(4, core::FeeClassText, "1");
    // The bracketed part refers to a cell, and the conversion drops and renumbers rows. Only the
    // formula text is cleared, while the computed Quantity 24 stays; the plain 12*3 below
    // survives.
    sheet.SetText(4, core::QuantityFormula, "[55,6]*2");
    sheet.SetText(5, core::QuantityFormula, "12*3");
    sheet.SetText(5, core::Quantity, "36");
    Convert();

    // The heading, the 第一部分 row, the four inserted rows and nine summary rows.
    ASSERT_EQ(sheet.Rows(), 15);
    EXPECT_EQ(Column(RowId).at(0), "51");
    EXPECT_EQ(sheet.Text(2, RowId), "52");
    EXPECT_EQ(sheet.Text(5, RowId), "55");
    EXPECT_EQ(sheet.Text(2, Level1No), "第400章");
    EXPECT_EQ(sheet.Text(2, RowName), "桥梁、涵洞");
    EXPECT_EQ(sheet.Text(2, core::RowUnit), "");
    EXPECT_EQ(sheet.Text(2, core::Quantity), "");
    EXPECT_EQ(sheet.Text(3, Level1No), "九");
    EXPECT_EQ(sheet.Text(3, core::RowUnit), "");
    // The norm row keeps everything but the formula that points at a cell.
    EXPECT_EQ(sheet.Text(4, RowName), "  人工挖土方");
    EXPECT_EQ(sheet.Text(4, core::NormNo), "1010001");
    EXPECT_EQ(sheet.Text(4, core::RowUnit), "1000m3");
    EXPECT_EQ(sheet.Text(4, core::Quantity), "24");
    EXPECT_EQ(sheet.Text(4, core::FeeClassText), "1");
    EXPECT_EQ(sheet.Text(4, core::QuantityFormula), "");
    EXPECT_EQ(sheet.Text(5, core::QuantityFormula), "12*3");
    EXPECT_EQ(sheet.Text(5, core::Quantity), "36");
    ExpectSummaryRows();
}

TEST_F(ConvertToBill, TheChapterMappingOfEveryNumeral) {
    const Lines numerals = {"一", "二", "三", "四", "五", "六", "七", "八"};
    sheet.InsertRows(2, static_cast<int>(numerals.size()));
    for (std::size_t i = 0; i < numerals.size(); ++i) {
        sheet.SetText(2 + static_cast<int>(i), Level1No, numerals[i]);
        sheet.SetText(2 + static_cast<int>(i), RowName, "原名");
    }
    Convert();
    // Each numeral moves up by one, as chapter 100 goes to the 第一部分 row: 一 becomes 200 and 八
    // becomes 900.
    const Lines chapters = {"第200章", "第300章", "第400章", "第500章", "第600章", "第700章", "第800章", "第900章"};
    // Only the first three chapters get a standard name; from 四 on the row's own name is kept.
    const Lines names = {"路基", "路面", "桥梁、涵洞", "原名", "原名", "原名", "原名", "原名"};
    for (std::size_t i = 0; i < numerals.size(); ++i) {
        SCOPED_TRACE(numerals[i]);
        EXPECT_EQ(sheet.Text(2 + static_cast<int>(i), Level1No), chapters[i]);
        EXPECT_EQ(sheet.Text(2 + static_cast<int>(i), RowName), names[i]);
    }
}

TEST_F(ConvertToBill, AFreeTableKeepsItsRowsRenumbered) {
    NewProject(core::FreeTableStyle);
    ASSERT_EQ(state.identity.ProjectKind, 3);
    // The style is what tells a free table from a bill, both being kind 3.
    ASSERT_EQ(state.identity.SheetStyle, 88);
    sheet.SetRows(20);
    for (int row = 1; row < 20; ++row) sheet.SetText(row, RowName, "项" + std::to_string(row));
    Convert();

    EXPECT_EQ(ui.Messages().at(0).text, "将本自由表项目转换为工程量清单，\r\n确定吗？");
    // None of the 19 rows is dropped: 20 with the heading, plus nine summary rows.
    ASSERT_EQ(sheet.Rows(), 29);
    for (int row = 1; row < 20; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(sheet.Text(row, RowId), std::to_string(50 + row));
        EXPECT_EQ(sheet.Text(row, RowName), "项" + std::to_string(row));
    }
    ExpectSummaryRows();
    ExpectNewUnsavedBill();
}

TEST_F(ConvertToBill, AnOldBillLosesItsLastThreeRows) {
    NewProject(core::BillOfQuantities);
    // A new bill, which ends in RowId 16, is refused above. Cutting the sheet to five rows and
    // giving the last one RowId 12 makes the same kind pass as the old layout.
    sheet.SetRows(6);
    for (int row = 1; row < 6; ++row) sheet.SetText(row, RowName, "旧" + std::to_string(row));
    sheet.SetText(5, RowId, "12");
    Convert();

    EXPECT_EQ(ui.Messages().at(0).text, "将本旧版（1999）清单转换为新版清单，\r\n确定吗？");
    // Of five rows the last three go, so the heading, two kept rows and nine summary rows make 12.
    ASSERT_EQ(sheet.Rows(), 12);
    EXPECT_EQ(Column(RowName).at(0), "旧1");
    EXPECT_EQ(sheet.Text(2, RowName), "旧2");
    EXPECT_EQ(sheet.Text(2, RowId), "52");
    ExpectSummaryRows();
    ExpectNewUnsavedBill();
}

TEST_F(ConvertToBill, NoLeavesTheProjectAsItWas) {
    // A path is set so that a conversion that went ahead, which empties it, would show.
    state.identity.ProjectFilePath = "/p/预算.ggy";
    const Lines names = Column(RowName);
    const Lines ids = Column(RowId);
    Convert(ui::MsgAnswer::No);
    EXPECT_EQ(Column(RowName), names);
    EXPECT_EQ(Column(RowId), ids);
    EXPECT_EQ(state.identity.ProjectKind, 1);
    EXPECT_EQ(state.identity.ProjectModified, 0);
    EXPECT_EQ(state.identity.ProjectFilePath, "/p/预算.ggy");
}

}  // namespace
}  // namespace filestest

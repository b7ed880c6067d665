// 清单格式1 and 清单格式2 of 文件 > 导入文件: list files written here in code page 936 with CR LF, the
// rows, RowIds and summary rows they give, the questions before an import, and the message of a
// list that cannot be read to its end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "base/text_file.h"
#include "core/commands.h"
#include "editing_fixture.h"

namespace {

using editingtest::EditingApp;
using namespace core;

constexpr const char* kFailed = "在导入工程量清单时出错，请检查文件格式";
constexpr const char* kIntoOpenBill = "请问在当前的工程项目中导入清单吗？";
constexpr const char* kIntoFreeTable = "请问确实需导入工程量清单吗？";
constexpr const char* kStartFormat2 = "请问现在开始导入工程量清单，确定吗？";
constexpr const char* kSaveQuestion = "本项目已改变，是否保存文件？";

// Fixture for both list formats. A test queues a list file and the answers to the questions it
// expects, runs Import1 or Import2, then checks the sheet and the recorded messages. Answers have
// to be queued before the import runs, since the questions come up inside that call.
class BoqImport : public EditingApp {
protected:
    // The list file as an estimator's spreadsheet writes it, queued as the open dialog's answer.
    void QueueList(const std::vector<std::string>& lines) {
        // The name is fixed, so a second QueueList in the same test overwrites the first list. Run
        // the import belonging to one list before queueing the next.
        const std::filesystem::path file = folder.Path() / "清单.txt";
        // Binary mode keeps the "\r\n" written below as exactly two bytes; text mode on Windows
        // would turn it into "\r\r\n". The stream is closed when QueueList returns, so the whole
        // list is on disk before an import opens it.
        std::ofstream out(file, std::ios::binary);
        for (const std::string& line : lines) out << base::EncodeCp936(line) << "\r\n";
        ui.QueueOpenFile(file);
    }
    void Import1() { app.Commands().Run(Command::menuqdgs1_Click); }
    void Import2() { app.Commands().Run(Command::menuqdgs2_Click); }
    std::string T(int row, int col) const { return sheet.Text(row, col); }
    // Row by row (its number, then its texts), the cells of the columns cols.
    void ExpectRows(const std::vector<int>& cols, const std::vector<std::pair<int, std::vector<std::string>>>& rows) {
        for (const auto& [row, texts] : rows) {
            SCOPED_TRACE("row " + std::to_string(row));
            // Guards the texts[i] access below. A failed ASSERT leaves this helper but not the
            // calling test, whose later checks still run.
            ASSERT_EQ(texts.size(), cols.size());
            for (std::size_t i = 0; i < cols.size(); ++i) EXPECT_EQ(T(row, cols[i]), texts[i]) << "column " << cols[i];
        }
    }
    ui::Colour Colour(std::int32_t c) const { return static_cast<ui::Colour>(c); }
    void ExpectQuestion(std::size_t index, const char* text, ui::MsgButtons buttons) {
        // Stops before the index is used when fewer messages were shown than expected, so a
        // missing question is reported as a failure and not as an out-of-range read.
        ASSERT_LT(index, ui.Messages().size());
        const qftest::RecordedMessage& m = ui.Messages()[index];
        EXPECT_EQ(m.text, text);
        EXPECT_EQ(m.icon, ui::MsgIcon::Information);
        EXPECT_EQ(m.buttons, buttons);
        EXPECT_EQ(m.title, "问题提示");
    }
    // Checks that the failure message came exactly once and as the last message, after the
    // question that started the import. The count is asserted first, so size() - 1 cannot wrap
    // around on an empty list.
    void ExpectFailureMessage() {
        ASSERT_EQ(ui.MessageCount(kFailed), 1);
        ExpectQuestion(ui.Messages().size() - 1, kFailed, ui::MsgButtons::OK);
    }
};

TEST_F(BoqImport, Format1PutsTheItemsBelowTheirChapterRow) {
    NewProject(BillOfQuantities);
    // Precondition of the test: the list's chapter line has to equal the text of an existing
    // chapter row for its items to go below that row.
    ASSERT_EQ(T(2, Level1No), "第200章");
    QueueList({"第200章", "203-1,挖土方,m3,1200", "203-2,填土方,m3,800"});
    ui.ExpectExactMessage(kIntoOpenBill, ui::MsgAnswer::Yes);
    Import1();
    ExpectQuestion(0, kIntoOpenBill, ui::MsgButtons::YesNoCancel);
    EXPECT_EQ(ui.FileDialogs().at(0).filter, "清单文件(*.txt;*.csv)|*.txt;*.csv|所有文件(*.*)|*.*");
    // A new bill has 17 rows counting the header row 0, and the two items make 19. They take rows
    // 3 and 4, directly below 第200章 in row 2, so 第300章 moves from row 3 to row 5 and the last
    // closing row, RowId 16, ends at row 18.
    ASSERT_EQ(sheet.Rows(), 19);
    ExpectRows({Level2No, Level3No, RowName, RowUnit, Quantity, RowId},
               {{3, {"203-1", "", "挖土方", "m3", "1200", "51"}}, {4, {"203-2", "", "填土方", "m3", "800", "52"}}});
    for (int row : {3, 4}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(sheet.CellForeColor(row, Remark), Colour(state.display.Level2Color));
        EXPECT_EQ(sheet.CellAlignment(row, RowName), ui::AlignLeftCenter);
    }
    EXPECT_EQ(T(5, Level1No), "第300章");
    EXPECT_EQ(T(18, RowId), "16");
    // The last imported item is left as the current row.
    EXPECT_EQ(sheet.Row(), 4);
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

// Traces one list through the field rules. A code with a hyphen goes to Level2No and one without
// to Level3No. Full-width and ASCII commas both separate fields, and a trailing comma adds
// nothing. A "|" is dropped from the name while its spaces stay, " 2.50 " becomes 2.5, and a
// quantity of 0 leaves the cell empty. 第900章 matches no chapter row of the bill, so it is entered
// as an item. The two blank lines after 101-1 give no row.
TEST_F(BoqImport, Format1ItemLinesByTheirFields) {
    NewProject(BillOfQuantities);
    QueueList({
        "第100章",
        "1,路基土石方",
        "101-1,清理现场,,",
        "",
        "  ",
        "第900章",
        "102-1，按合同条款规定提供建筑工程一切险，总额，1",
        "102-2,按合同条款规定提供第三方责任险,总额,1",
        "103-1,临时道路,km,100,",
        "104-1,便桥|便道,座, 2.50 ",
        "105-1,  名称 ,，,0",
        "第700章",
        "",
        "701-1,绿化,m2,30",
    });
    ui.ExpectExactMessage(kIntoOpenBill, ui::MsgAnswer::Yes);
    Import1();
    // RowIds from 51 on, in the order of the rows.
    ExpectRows({Level1No, Level2No, Level3No, RowName, RowUnit, Quantity, AdjustState, RowId},
               {
                   {2, {"", "", "1", "路基土石方", "", "", "", "51"}},
                   {3, {"", "101-1", "", "清理现场", "", "", "", "52"}},
                   {4, {"", "", "第900章", "", "", "", "", "53"}},
                   {5, {"", "102-1", "", "按合同条款规定提供建筑工程一切险", "总额", "1", "8001", "54"}},
                   {6, {"", "102-2", "", "按合同条款规定提供第三方责任险", "总额", "1", "8002", "55"}},
                   {7, {"", "103-1", "", "临时道路", "km", "100", "", "56"}},
                   {8, {"", "104-1", "", "便桥便道", "座", "2.5", "", "57"}},
                   {9, {"", "105-1", "", "  名称 ", "", "", "", "58"}},
               });
    EXPECT_EQ(sheet.CellForeColor(2, Remark), Colour(state.display.Level3Color));
    // Eight rows went in below chapter 100, which moves 第200章 from row 2 to row 10.
    EXPECT_EQ(T(10, Level1No), "第200章");
    // The blank line right after a chapter line is that chapter's first item.
    EXPECT_EQ(T(15, Level1No), "第700章");
    EXPECT_EQ(T(16, RowId), "59");
    EXPECT_EQ(T(16, RowName), "");
    EXPECT_EQ(T(17, Level2No), "701-1");
    EXPECT_EQ(T(17, RowId), "60");
    // The first closing row, RowId 8, stood at row 8 of the new bill; the ten inserted rows bring
    // it to row 18.
    EXPECT_EQ(T(18, RowId), "8");
}

TEST_F(BoqImport, Format1IntoABudgetMakesANewBillFirst) {
    // Marks the project as changed so that the import asks about saving before it replaces the
    // budget with a new bill. The question about importing into the open bill still follows.
    state.identity.ProjectModified = 1;
    QueueList({"第200章", "203-1,挖土方,m3,1200"});
    ui.ExpectExactMessage(kSaveQuestion, ui::MsgAnswer::No);
    ui.ExpectExactMessage(kIntoOpenBill, ui::MsgAnswer::Yes);
    Import1();
    EXPECT_EQ(state.identity.ProjectKind, BillOfQuantities);
    EXPECT_EQ(T(3, Level2No), "203-1");
    EXPECT_EQ(T(3, RowId), "51");
}

TEST_F(BoqImport, Format1NoMakesANewBillAndCancelEndsIt) {
    NewProject(BillOfQuantities);
    // A marker in the old bill. After the answer No the cell is empty, which shows that the list
    // went into a fresh sheet.
    sheet.SetText(3, Remark, "旧的");
    QueueList({"第200章", "203-1,挖土方,m3,1200"});
    ui.ExpectExactMessage(kIntoOpenBill, ui::MsgAnswer::No);
    Import1();
    EXPECT_EQ(T(3, Remark), "") << "imported into the new bill";
    EXPECT_EQ(T(3, Level2No), "203-1");

    QueueList({"第300章", "301-1,垫层,m2,10"});
    ui.ExpectExactMessage(kIntoOpenBill, ui::MsgAnswer::Cancel);
    // The first import left the project marked as changed. Clearing the mark here lets the last
    // check show that Cancel does not set it again.
    state.identity.ProjectModified = 0;
    Import1();
    // Still 17 rows plus the one item from the first import; 301-1 was not inserted.
    EXPECT_EQ(sheet.Rows(), 18);
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(BoqImport, Format1IntoAChangedFreeTableWhoseNewBillWasCancelledAsksOnce) {
    NewProject(FreeTableStyle);
    sheet.SetText(1, RowName, "自由表");
    for (ui::MsgAnswer answer : {ui::MsgAnswer::No, ui::MsgAnswer::Yes}) {
        SCOPED_TRACE(static_cast<int>(answer));
        // ExpectQuestion below looks at index 1, right after the save question at index 0, so the
        // messages of the previous round have to go first.
        ui.ClearMessages();
        state.identity.ProjectModified = 1;
        QueueList({"1,项目"});
        ui.ExpectExactMessage(kSaveQuestion, ui::MsgAnswer::Cancel);
        ui.ExpectExactMessage(kIntoFreeTable, answer);
        // Yes asks for a new bill again, which the estimator cancels as well: the table takes the list.
        if (answer == ui::MsgAnswer::Yes) ui.ExpectExactMessage(kSaveQuestion, ui::MsgAnswer::Cancel);
        const int rows = sheet.Rows();
        // The list has no chapter line, so its item goes below the current row: selecting row 1
        // puts it in row 2.
        sheet.Select(1, RowName);
        Import1();
        ExpectQuestion(1, kIntoFreeTable, ui::MsgButtons::YesNo);
        EXPECT_EQ(state.identity.SheetStyle, FreeTableStyle);
        EXPECT_EQ(sheet.Rows(), answer == ui::MsgAnswer::Yes ? rows + 1 : rows);
    }
    EXPECT_EQ(T(2, Level3No), "1");
}

TEST_F(BoqImport, Format1ListThatCannotBeFinishedShowsTheMessage) {
    // currentRow decides where a list that doesn't start with a chapter line begins inserting;
    // rowsAdded counts the items placed before the import gave up. In the first case 203-1 goes in
    // below row 2 and then the closing 第300章 fails, giving 17 + 1 rows. In the second, row 10 lies
    // among the closing rows 8 to 16, so nothing is added.
    struct Case {
        std::vector<std::string> lines;
        int currentRow;
        int rowsAdded;
    } cases[] = {
        // A chapter line as the last line has no item to go below it.
        {{"203-1,挖土方,m3,1200", "第300章"}, 2, 1},
        // Below the summary rows no row can be inserted.
        {{"203-1,挖土方,m3,1200"}, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.back());
        NewProject(BillOfQuantities);
        sheet.Select(c.currentRow, RowName);
        QueueList(c.lines);
        ui.ExpectExactMessage(kIntoOpenBill, ui::MsgAnswer::Yes);
        ui.ExpectExactMessage(kFailed);
        Import1();
        ExpectFailureMessage();
        EXPECT_EQ(sheet.Rows(), 17 + c.rowsAdded) << "the rows inserted before stay";
    }
}

// The file dialog comes before any question, so cancelling it shows no message in either format
// and leaves the 17 rows alone.
TEST_F(BoqImport, CancelledFileDialogEndsBothFormatsSilently) {
    NewProject(BillOfQuantities);
    ui.QueueOpenFile(std::nullopt);
    Import1();
    ui.QueueOpenFile(std::nullopt);
    Import2();
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(sheet.Rows(), 17);
}

// Format 2 replaces the sheet's rows instead of inserting among them. The blank line gives no row,
// so the result is the header, three list rows and nine summary rows, 13 in all. The norm line
// carries just a number and a quantity; its name, unit, unit size and library are filled in by the
// import.
TEST_F(BoqImport, Format2RebuildsTheBillWithItsSummaryRows) {
    NewProject(BillOfQuantities);
    // Set beforehand so that the 0 checked after the import proves that the import resets it.
    state.totals.ResourcesCollected = 1;
    QueueList({"第200章,路基工程", "", "203-1,挖土方,m3,1200", "1001001,1200"});
    ui.ExpectExactMessage(kStartFormat2, ui::MsgAnswer::OK);
    Import2();
    ExpectQuestion(0, kStartFormat2, ui::MsgButtons::OKCancel);
    ASSERT_EQ(sheet.Rows(), 13);
    const DisplayOptions& d = state.display;

    ExpectRows({Level1No, RowName, RowId}, {{1, {"第200章", "路基工程", "51"}}});
    ExpectRows({Level2No, RowName, RowUnit, Quantity, RowId}, {{2, {"203-1", "挖土方", "m3", "1200", "52"}}});
    ExpectRows({NormNo, Quantity, RowName, RowUnit, NormUnitSize, NormLibrary, RowId},
               {{3, {"1001001", "1200", "  人工挖运普通土 第一个20m", "m3", "1000", "预算", "53"}}});
    EXPECT_EQ(sheet.CellForeColor(1, Remark), Colour(d.Level1Color));
    EXPECT_EQ(sheet.CellForeColor(2, Remark), Colour(d.Level2Color));
    EXPECT_EQ(sheet.CellForeColor(3, Remark), Colour(d.Level4Color));
    EXPECT_EQ(state.totals.ResourcesCollected, 0);

    // The summary rows below, RowIds 8 to 16.
    ExpectRows({Level2No, RowName, RowId}, {{4, {"", "第100章至700章清单合计", "8"}},
                                           {5, {"", "已包含在清单合计中的专项暂定金额小计", "9"}},
                                           {6, {"", "清单合计减去专项暂定金额", "10"}},
                                           {7, {"", "计日工合计", "11"}},
                                           {8, {"1.", "计日工劳务", "12"}},
                                           {9, {"2.", "计日工材料", "13"}},
                                           {10, {"3.", "计日工机械", "14"}},
                                           {11, {"", "不可预见费（暂定金额）", "15"}},
                                           {12, {"", "投标价", "16"}}});
    for (int row = 1; row < sheet.Rows(); ++row) {
        EXPECT_EQ(T(row, SerialNo), std::to_string(row));
        EXPECT_EQ(sheet.RowHeight(row), state.identity.DataRowHeight);
    }
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

// The first field decides the kind of row: a hyphen means Level2No, a short number Level3No, and
// the seven-digit codes here go to NormNo. 9020010 and 1099999 get no name or library but keep
// their row and quantity. The fields x and y after a norm's quantity are ignored. AdjustState
// follows the name and not the code: third-party insurance gives 8002 here under 102-1, as it does
// under 102-2 in the format 1 test.
TEST_F(BoqImport, Format2LinesByTheirKind) {
    NewProject(BillOfQuantities);
    QueueList({
        "101-1,清理现场,,",
        "1,场地平整,m2,0",
        "9020010,5",
        "1002001,12.5,x,y",
        "104-1,便桥|便道,座,3",
        "102-1,按合同条款规定提供第三方责任险,总额,1",
        "1099999,1",
        "105-1,名称，，",
    });
    ui.QueueAnswer(ui::MsgAnswer::OK);
    Import2();
    // RowIds from 51 on, in the order of the rows.
    ExpectRows({Level2No, Level3No, NormNo, RowName, RowUnit, Quantity, NormLibrary, AdjustState, RowId},
               {
                   {1, {"101-1", "", "", "清理现场", "", "", "", "", "51"}},
                   {2, {"", "1", "", "场地平整", "m2", "", "", "", "52"}},
                   {3, {"", "", "9020010", "", "", "5", "", "", "53"}},
                   {4, {"", "", "1002001", "  挖掘机挖装普通土", "m3", "12.5", "预算", "", "54"}},
                   {5, {"104-1", "", "", "便桥便道", "座", "3", "", "", "55"}},
                   {6, {"102-1", "", "", "按合同条款规定提供第三方责任险", "总额", "1", "", "8002", "56"}},
                   {7, {"", "", "1099999", "", "", "1", "", "", "57"}},
                   {8, {"105-1", "", "", "名称", "", "", "", "", "58"}},
               });
    EXPECT_EQ(T(9, RowId), "8");
}

TEST_F(BoqImport, Format2OfAListWithoutLinesLeavesNineEmptyRows) {
    NewProject(BillOfQuantities);
    QueueList({"", "   "});
    ui.QueueAnswer(ui::MsgAnswer::OK);
    Import2();
    // The header, nine empty rows and the nine summary rows, which therefore start at row 10.
    ASSERT_EQ(sheet.Rows(), 19);
    for (int row = 1; row <= 9; ++row) EXPECT_EQ(T(row, RowName), "") << row;
    EXPECT_EQ(T(10, RowName), "第100章至700章清单合计");
    EXPECT_EQ(T(10, RowId), "8");
    EXPECT_EQ(T(18, RowName), "投标价");
}

// An open bill goes straight to the format 2 question even when it is changed, while a changed
// budget or free table asks about saving first. Cancelling either one ends the import, so exactly
// one message is shown and the marker in row 1 survives.
TEST_F(BoqImport, Format2CancelledLeavesTheProjectAsItWas) {
    struct Case {
        std::int16_t kind;
        const char* question;
        ui::MsgAnswer answer;
    } cases[] = {
        {BillOfQuantities, kStartFormat2, ui::MsgAnswer::Cancel},
        {Budget, kSaveQuestion, ui::MsgAnswer::Cancel},
        {FreeTableStyle, kSaveQuestion, ui::MsgAnswer::Cancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        NewProject(c.kind);
        sheet.SetText(1, Remark, "保留");
        const int rows = sheet.Rows();
        state.identity.ProjectModified = 1;
        QueueList({"第200章,路基工程"});
        ui.ExpectExactMessage(c.question, c.answer);
        Import2();
        EXPECT_EQ(sheet.Rows(), rows);
        EXPECT_EQ(T(1, Remark), "保留");
        EXPECT_EQ(ui.Messages().size(), 1u);
        ui.ClearMessages();
    }
}

TEST_F(BoqImport, Format2IntoAChangedBudgetAsksToSaveAndImportsIntoTheNewBill) {
    state.identity.ProjectModified = 1;
    QueueList({"第200章,路基工程"});
    ui.ExpectExactMessage(kSaveQuestion, ui::MsgAnswer::No);
    ui.ExpectExactMessage(kStartFormat2, ui::MsgAnswer::OK);
    Import2();
    EXPECT_EQ(state.identity.ProjectKind, BillOfQuantities);
    EXPECT_EQ(T(1, Level1No), "第200章");
    // The header, one chapter row and the nine summary rows.
    EXPECT_EQ(sheet.Rows(), 11);
}

// Shows the order of work in format 2. The three list rows and the summary rows are in the sheet
// before the rows are finished from top to bottom, so a failure at the norm row leaves 13 rows,
// with row 1 numbered, row 2 holding its code but no name, and row 3 without a serial number.
TEST_F(BoqImport, Format2WithoutTheBudgetCatalogueShowsTheMessageAndKeepsItsRows) {
    NewProject(BillOfQuantities);
    std::filesystem::remove(folder.Path() / "sjwjb" / "dhsjz" / "debhmc.dpp");
    QueueList({"203-1,挖土方,m3,1200", "1001001,1200", "203-2,填土方,m3,800"});
    ui.ExpectExactMessage(kStartFormat2, ui::MsgAnswer::OK);
    ui.ExpectExactMessage(kFailed);
    Import2();
    ExpectFailureMessage();
    ASSERT_EQ(sheet.Rows(), 13);
    EXPECT_EQ(T(1, SerialNo), "1") << "the rows above the norm row were finished";
    EXPECT_EQ(T(2, NormNo), "1001001");
    EXPECT_EQ(T(2, RowName), "");
    EXPECT_EQ(T(3, SerialNo), "") << "the rows below it were not";
    EXPECT_EQ(T(12, RowName), "投标价");
}

}  // namespace

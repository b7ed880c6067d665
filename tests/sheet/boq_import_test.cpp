// 清单格式1 and 清单格式2 of 文件 > 导入文件: list files written here in code page 936 with CR LF, the
// rows, RowIds and summary rows they give, the questions before an import, and the message of a
// list that cannot be read to its end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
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

class BoqImport : public EditingApp {
protected:
    // The list file as an estimator's spreadsheet writes it, queued as the open dialog's answer.
    void QueueList(const std::vector<std::string>& lines) {
        const std::filesystem::path file = folder.Path() / "清单.txt";
        std::ofstream out(file, std::ios::binary);
        for (const std::string& line : lines) out << base::EncodeCp936(line) << "\r\n";
        ui.QueueOpenFile(file);
    }
    void Import1() { app.Commands().Run(Command::menuqdgs1_Click); }
    void Import2() { app.Commands().Run(Command::menuqdgs2_Click); }
    std::string T(int row, int col) const { return sheet.Text(row, col); }
    ui::Colour Colour(std::int32_t c) const { return static_cast<ui::Colour>(c); }
    void ExpectQuestion(std::size_t index, const char* text, ui::MsgButtons buttons) {
        ASSERT_LT(index, ui.Messages().size());
        const qftest::RecordedMessage& m = ui.Messages()[index];
        EXPECT_EQ(m.text, text);
        EXPECT_EQ(m.icon, ui::MsgIcon::Information);
        EXPECT_EQ(m.buttons, buttons);
        EXPECT_EQ(m.title, "问题提示");
    }
    void ExpectFailureMessage() {
        ASSERT_EQ(ui.MessageCount(kFailed), 1);
        ExpectQuestion(ui.Messages().size() - 1, kFailed, ui::MsgButtons::OK);
    }
};

TEST_F(BoqImport, Format1PutsTheItemsBelowTheirChapterRow) {
    NewProject(BillOfQuantities);
    ASSERT_EQ(T(2, Level1No), "第200章");
    QueueList({"第200章", "203-1,挖土方,m3,1200", "203-2,填土方,m3,800"});
    ui.ExpectExactMessage(kIntoOpenBill, ui::MsgAnswer::Yes);
    Import1();
    ExpectQuestion(0, kIntoOpenBill, ui::MsgButtons::YesNoCancel);
    EXPECT_EQ(ui.FileDialogs().at(0).filter, "清单文件(*.txt;*.csv)|*.txt;*.csv|所有文件(*.*)|*.*");
    ASSERT_EQ(sheet.Rows(), 19);
    const struct {
        int row;
        const char* number;
        const char* name;
        const char* unit;
        const char* quantity;
        const char* rowId;
    } rows[] = {{3, "203-1", "挖土方", "m3", "1200", "51"}, {4, "203-2", "填土方", "m3", "800", "52"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.number);
        EXPECT_EQ(T(r.row, Level2No), r.number);
        EXPECT_EQ(T(r.row, Level3No), "");
        EXPECT_EQ(T(r.row, RowName), r.name);
        EXPECT_EQ(T(r.row, RowUnit), r.unit);
        EXPECT_EQ(T(r.row, Quantity), r.quantity);
        EXPECT_EQ(T(r.row, RowId), r.rowId);
        EXPECT_EQ(sheet.CellForeColor(r.row, Remark), Colour(state.display.Level2Color));
        EXPECT_EQ(sheet.CellAlignment(r.row, RowName), ui::AlignLeftCenter);
    }
    EXPECT_EQ(T(5, Level1No), "第300章");
    EXPECT_EQ(T(18, RowId), "16");
    EXPECT_EQ(sheet.Row(), 4);
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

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
    const struct {
        int row;
        const char* level2;
        const char* level3;
        const char* name;
        const char* unit;
        const char* quantity;
        const char* adjust;
    } rows[] = {
        {2, "", "1", "路基土石方", "", "", ""},
        {3, "101-1", "", "清理现场", "", "", ""},
        {4, "", "第900章", "", "", "", ""},
        {5, "102-1", "", "按合同条款规定提供建筑工程一切险", "总额", "1", "8001"},
        {6, "102-2", "", "按合同条款规定提供第三方责任险", "总额", "1", "8002"},
        {7, "103-1", "", "临时道路", "km", "100", ""},
        {8, "104-1", "", "便桥便道", "座", "2.5", ""},
        {9, "105-1", "", "  名称 ", "", "", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(T(r.row, Level1No), "");
        EXPECT_EQ(T(r.row, Level2No), r.level2);
        EXPECT_EQ(T(r.row, Level3No), r.level3);
        EXPECT_EQ(T(r.row, RowName), r.name);
        EXPECT_EQ(T(r.row, RowUnit), r.unit);
        EXPECT_EQ(T(r.row, Quantity), r.quantity);
        EXPECT_EQ(T(r.row, AdjustState), r.adjust);
        EXPECT_EQ(T(r.row, RowId), std::to_string(49 + r.row));
    }
    EXPECT_EQ(sheet.CellForeColor(2, Remark), Colour(state.display.Level3Color));
    EXPECT_EQ(T(10, Level1No), "第200章");
    // The blank line right after a chapter line is that chapter's first item.
    EXPECT_EQ(T(15, Level1No), "第700章");
    EXPECT_EQ(T(16, RowId), "59");
    EXPECT_EQ(T(16, RowName), "");
    EXPECT_EQ(T(17, Level2No), "701-1");
    EXPECT_EQ(T(17, RowId), "60");
    EXPECT_EQ(T(18, RowId), "8");
}

TEST_F(BoqImport, Format1IntoABudgetMakesANewBillFirst) {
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
    sheet.SetText(3, Remark, "旧的");
    QueueList({"第200章", "203-1,挖土方,m3,1200"});
    ui.ExpectExactMessage(kIntoOpenBill, ui::MsgAnswer::No);
    Import1();
    EXPECT_EQ(T(3, Remark), "") << "imported into the new bill";
    EXPECT_EQ(T(3, Level2No), "203-1");

    QueueList({"第300章", "301-1,垫层,m2,10"});
    ui.ExpectExactMessage(kIntoOpenBill, ui::MsgAnswer::Cancel);
    state.identity.ProjectModified = 0;
    Import1();
    EXPECT_EQ(sheet.Rows(), 18);
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(BoqImport, Format1IntoAChangedFreeTableWhoseNewBillWasCancelledAsksOnce) {
    NewProject(FreeTableStyle);
    sheet.SetText(1, RowName, "自由表");
    for (ui::MsgAnswer answer : {ui::MsgAnswer::No, ui::MsgAnswer::Yes}) {
        SCOPED_TRACE(static_cast<int>(answer));
        ui.ClearMessages();
        state.identity.ProjectModified = 1;
        QueueList({"1,项目"});
        ui.ExpectExactMessage(kSaveQuestion, ui::MsgAnswer::Cancel);
        ui.ExpectExactMessage(kIntoFreeTable, answer);
        // Yes asks for a new bill again, which the estimator cancels as well: the table takes the list.
        if (answer == ui::MsgAnswer::Yes) ui.ExpectExactMessage(kSaveQuestion, ui::MsgAnswer::Cancel);
        const int rows = sheet.Rows();
        sheet.Select(1, RowName);
        Import1();
        ExpectQuestion(1, kIntoFreeTable, ui::MsgButtons::YesNo);
        EXPECT_EQ(state.identity.SheetStyle, FreeTableStyle);
        EXPECT_EQ(sheet.Rows(), answer == ui::MsgAnswer::Yes ? rows + 1 : rows);
    }
    EXPECT_EQ(T(2, Level3No), "1");
}

TEST_F(BoqImport, Format1ListThatCannotBeFinishedShowsTheMessage) {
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

TEST_F(BoqImport, CancelledFileDialogEndsBothFormatsSilently) {
    NewProject(BillOfQuantities);
    ui.QueueOpenFile(std::nullopt);
    Import1();
    ui.QueueOpenFile(std::nullopt);
    Import2();
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(sheet.Rows(), 17);
}

TEST_F(BoqImport, Format2RebuildsTheBillWithItsSummaryRows) {
    NewProject(BillOfQuantities);
    state.totals.ResourcesCollected = 1;
    QueueList({"第200章,路基工程", "", "203-1,挖土方,m3,1200", "1001001,1200"});
    ui.ExpectExactMessage(kStartFormat2, ui::MsgAnswer::OK);
    Import2();
    ExpectQuestion(0, kStartFormat2, ui::MsgButtons::OKCancel);
    ASSERT_EQ(sheet.Rows(), 13);
    const DisplayOptions& d = state.display;

    EXPECT_EQ(T(1, Level1No), "第200章");
    EXPECT_EQ(T(1, RowName), "路基工程");
    EXPECT_EQ(T(1, RowId), "51");
    EXPECT_EQ(sheet.CellForeColor(1, Remark), Colour(d.Level1Color));

    EXPECT_EQ(T(2, Level2No), "203-1");
    EXPECT_EQ(T(2, RowName), "挖土方");
    EXPECT_EQ(T(2, RowUnit), "m3");
    EXPECT_EQ(T(2, Quantity), "1200");
    EXPECT_EQ(T(2, RowId), "52");
    EXPECT_EQ(sheet.CellForeColor(2, Remark), Colour(d.Level2Color));

    EXPECT_EQ(T(3, NormNo), "1001001");
    EXPECT_EQ(T(3, Quantity), "1200");
    EXPECT_EQ(T(3, RowName), "  人工挖运普通土 第一个20m");
    EXPECT_EQ(T(3, RowUnit), "m3");
    EXPECT_EQ(T(3, NormUnitSize), "1000");
    EXPECT_EQ(T(3, NormLibrary), "预算");
    EXPECT_EQ(T(3, RowId), "53");
    EXPECT_EQ(sheet.CellForeColor(3, Remark), Colour(d.Level4Color));
    EXPECT_EQ(state.totals.ResourcesCollected, 0);

    const struct {
        const char* level2;
        const char* name;
    } summary[] = {{"", "第100章至700章清单合计"},
                   {"", "已包含在清单合计中的专项暂定金额小计"},
                   {"", "清单合计减去专项暂定金额"},
                   {"", "计日工合计"},
                   {"1.", "计日工劳务"},
                   {"2.", "计日工材料"},
                   {"3.", "计日工机械"},
                   {"", "不可预见费（暂定金额）"},
                   {"", "投标价"}};
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(summary[k].name);
        EXPECT_EQ(T(4 + k, Level2No), summary[k].level2);
        EXPECT_EQ(T(4 + k, RowName), summary[k].name);
        EXPECT_EQ(T(4 + k, RowId), std::to_string(8 + k));
    }
    for (int row = 1; row < sheet.Rows(); ++row) {
        EXPECT_EQ(T(row, SerialNo), std::to_string(row));
        EXPECT_EQ(sheet.RowHeight(row), state.identity.DataRowHeight);
    }
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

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
    const struct {
        int row;
        const char* level2;
        const char* level3;
        const char* normNo;
        const char* name;
        const char* unit;
        const char* quantity;
        const char* library;
        const char* adjust;
    } rows[] = {
        {1, "101-1", "", "", "清理现场", "", "", "", ""},
        {2, "", "1", "", "场地平整", "m2", "", "", ""},
        {3, "", "", "9020010", "", "", "5", "", ""},
        {4, "", "", "1002001", "  挖掘机挖装普通土", "m3", "12.5", "预算", ""},
        {5, "104-1", "", "", "便桥便道", "座", "3", "", ""},
        {6, "102-1", "", "", "按合同条款规定提供第三方责任险", "总额", "1", "", "8002"},
        {7, "", "", "1099999", "", "", "1", "", ""},
        {8, "105-1", "", "", "名称", "", "", "", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(T(r.row, Level2No), r.level2);
        EXPECT_EQ(T(r.row, Level3No), r.level3);
        EXPECT_EQ(T(r.row, NormNo), r.normNo);
        EXPECT_EQ(T(r.row, RowName), r.name);
        EXPECT_EQ(T(r.row, RowUnit), r.unit);
        EXPECT_EQ(T(r.row, Quantity), r.quantity);
        EXPECT_EQ(T(r.row, NormLibrary), r.library);
        EXPECT_EQ(T(r.row, AdjustState), r.adjust);
        EXPECT_EQ(T(r.row, RowId), std::to_string(50 + r.row));
    }
    EXPECT_EQ(T(9, RowId), "8");
}

TEST_F(BoqImport, Format2OfAListWithoutLinesLeavesNineEmptyRows) {
    NewProject(BillOfQuantities);
    QueueList({"", "   "});
    ui.QueueAnswer(ui::MsgAnswer::OK);
    Import2();
    ASSERT_EQ(sheet.Rows(), 19);
    for (int row = 1; row <= 9; ++row) EXPECT_EQ(T(row, RowName), "") << row;
    EXPECT_EQ(T(10, RowName), "第100章至700章清单合计");
    EXPECT_EQ(T(10, RowId), "8");
    EXPECT_EQ(T(18, RowName), "投标价");
}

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
    EXPECT_EQ(sheet.Rows(), 11);
}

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

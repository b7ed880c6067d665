// The import of a bill-of-quantities project file through 打开: the password of a protected file
// (the verifier and the older digit form), the rows taken and left, the insurance items, the stop
// at the grand total row and at the properties, a file without a header, the failures, and the
// first save's proposed name.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "apps/qffee/fee_import.h"
#include "fee_app_fixture.h"
#include "password/password_prompt.h"
#include "password/project_password.h"
#include "platform/crypto/password_crypto.h"
#include "support/temp_folder.h"

namespace fee_import_test {

namespace fs = std::filesystem;

// A project-file row line of 26 fields, the given ones filled (by field number from 1).
std::string ProjectRow(const std::map<int, std::string>& fields) {
    std::string line;
    for (int n = 1; n <= 26; ++n) {
        if (n > 1) line += '|';
        if (const auto found = fields.find(n); found != fields.end()) line += found->second;
    }
    return line;
}

// The bill of the checks below: a chapter, an item, the two insurance items (one with an amount,
// one without), a norm row, rows with the norm code 1000000 and blank, the grand total row and a
// day-work row after it.
std::vector<std::string> BillRows() {
    return {
        ProjectRow({{1, "第100章"}, {4, " 总则 "}}),
        ProjectRow({{2, "101-1"}, {4, "保险费"}, {6, "总额"}}),
        ProjectRow({{4, "  建筑工程一切险"}, {6, "总额"}, {7, "3‰"}, {11, "8001"}, {16, "3000"}}),
        ProjectRow({{4, "  第三方责任险"}, {6, "总额"}, {7, "2"}, {11, "8002"}, {16, "0"}, {17, "5"}}),
        ProjectRow({{4, "定额"}, {5, "1001001"}, {7, "9"}, {17, "7"}}),
        ProjectRow({{2, "102-1"}, {4, "甲"}, {5, "1000000"}, {6, "m3"}, {7, "2"}, {17, "10"}}),
        ProjectRow({{4, "乙"}, {6, "m"}, {7, "4"}, {16, "999"}, {17, "3"}}),
        ProjectRow({{4, "第100章至700章清单合计"}}),
        ProjectRow({{2, "1."}, {4, "计日工劳务"}, {11, "9"}, {16, "9000"}}),
        "属性文件|  3 | 0",
        ProjectRow({{1, "第900章"}, {4, "属性之后"}}),
    };
}

class FeeImport : public qffee_test::FeeAppFixture {
protected:
    fs::path Bill(const std::string& name, const std::string& passwordField) {
        std::vector<std::string> lines{"设置密码|" + passwordField + "|新版本"};
        for (std::string& row : BillRows()) lines.push_back(std::move(row));
        return WriteFile(name, lines);
    }
    // 打开 with the file chosen in the dialog.
    void OpenByMenu(const fs::path& path) {
        ui.QueueOpenFile(path);
        main.mnuFileOpen.UserClicked();
    }
    // The prompt answered with typed (nullopt: closed with Esc).
    void AnswerPassword(std::optional<std::string> typed) {
        ui.OnModal("frmPassword", [typed](ui::Form& form) {
            auto& prompt = static_cast<password::PasswordPrompt&>(form);
            EXPECT_EQ(prompt.Text1.PasswordChar(), "*");
            if (typed) {
                prompt.Text1.SetText(*typed);
                prompt.Command1.UserClicked();
            } else {
                int key = ui::key::Escape;
                prompt.Text1.UserKeyDown(key, 0);
            }
        });
    }
    void ExpectImportedBill() {
        ASSERT_EQ(sheet.Rows(), 9);
        const std::vector<std::vector<std::string>> rows = {
            // 序号, 章号, 节号, 小节号, 名称, 单位, 单价, 数量, 金额
            {"1", "第100章", "", "", "总则", "", "", "", ""},
            {"2", "", "101-1", "", "保险费", "总额", "", "", ""},
            {"3", "", "", "", "  建筑工程一切险", "总额", "3000", "1", "3000"},
            {"4", "", "", "", "  第三方责任险", "总额", "5", "2", "10"},
            {"5", "", "102-1", "", "甲", "m3", "10", "2", "20"},
            {"6", "", "", "", "乙", "m", "3", "4", "12"},
            {"7", "", "", "", "第100章至700章清单合计", "", "", "", "3042"},
        };
        for (int r = 2; r < 9; ++r)
            for (int c = 0; c <= 8; ++c)
                EXPECT_EQ(sheet.Text(r, c), rows[static_cast<std::size_t>(r - 2)][static_cast<std::size_t>(c)]) << r << "," << c;
        EXPECT_EQ(sheet.Cols(), 41);
        EXPECT_EQ(sheet.Text(0, 9), "第1期");
        EXPECT_EQ(sheet.Text(9 - 1, 9), "");
        EXPECT_EQ(state.FeeFilePath, "");
        EXPECT_EQ(state.FeeSheetModified, 0);
        EXPECT_EQ(main.Caption(), "青枫公路费用  [新文件]");
    }
};

TEST_F(FeeImport, RightPasswordImportsTheItemRowsUpToTheGrandTotal) {
    const fs::path bill = Bill("加密.gqf", core::MakePasswordVerifier("ab", crypto));
    AnswerPassword(" ab ");
    ui.ExpectExactMessage(std::string(qffee::kImportedWithoutPassword));
    OpenByMenu(bill);
    ASSERT_NO_FATAL_FAILURE(ExpectImportedBill());
    EXPECT_EQ(ui.Messages().size(), 1u);
    // Chapter and section rows in their colours; the detail rows not in the new sheet's chapter colour.
    EXPECT_EQ(sheet.CellForeColor(2, 4), static_cast<ui::Colour>(std::stoul(state.LevelColors[qffee::ChapterLevel])));
    EXPECT_EQ(sheet.CellForeColor(3, 4), static_cast<ui::Colour>(std::stoul(state.LevelColors[qffee::SectionLevel])));
    EXPECT_EQ(sheet.CellForeColor(4, 4), static_cast<ui::Colour>(std::stoul(state.LevelColors[qffee::DetailLevel])));
}

TEST_F(FeeImport, TheGrandTotalRowKeepsTheLooksOfTheNewSheets) {
    // The grand total row of a new sheet: in no level's colour, its name left.
    qffee::subxjwj(app);
    const int newTotal = sheet.Rows() - 1;
    std::vector<ui::Colour> colours;
    for (int c = 1; c < sheet.Cols(); ++c) colours.push_back(sheet.CellForeColor(newTotal, c));
    ASSERT_FALSE(sheet.CellHasOwn(ui::CellProperty::ForeColor, newTotal, 4));
    OpenByMenu(WriteFile("无头.gqf", BillRows()));
    ASSERT_EQ(sheet.Rows(), 9);
    const int total = 8;  // on the new sheet's 第700章 row
    ASSERT_EQ(sheet.Text(total, 4), "第100章至700章清单合计");
    for (int c = 1; c < sheet.Cols(); ++c) {
        EXPECT_EQ(sheet.CellForeColor(total, c), colours[static_cast<std::size_t>(c - 1)]) << c;
        EXPECT_FALSE(sheet.CellHasOwn(ui::CellProperty::ForeColor, total, c)) << c;
    }
    EXPECT_EQ(sheet.CellAlignment(total, 4), ui::AlignLeftCenter);
    // The detail row above it keeps the detail colour.
    EXPECT_EQ(sheet.CellForeColor(total - 1, 4), static_cast<ui::Colour>(std::stoul(state.LevelColors[qffee::DetailLevel])));
}

TEST_F(FeeImport, WrongOrCancelledPasswordImportsNothing) {
    struct Case {
        const char* name;
        std::string field;
        std::optional<std::string> typed;
    };
    const Case cases[] = {
        {"verifier, wrong", core::MakePasswordVerifier("ab", crypto), "ba"},
        {"verifier, cancelled", core::MakePasswordVerifier("ab", crypto), std::nullopt},
        {"digit form, wrong", "9899", "abc"},
        {"digit form, blanks only", "9899", "   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnswerPassword(c.typed);
        ui.ExpectExactMessage(std::string(qffee::kWrongPassword));
        OpenByMenu(Bill("加密.gqf", c.field));
        EXPECT_EQ(sheet.Rows(), 10);
        EXPECT_EQ(sheet.Text(2, 1), "第100章");
        EXPECT_EQ(sheet.Text(9, 4), "第100章至700章清单合计");
        EXPECT_EQ(state.FeeFilePath, "");
        EXPECT_EQ(main.Caption(), "青枫公路费用  [新文件]");
        EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Exclamation);
        ui.ClearMessages();
    }
}

TEST_F(FeeImport, OlderDigitFormOpensWithItsPassword) {
    AnswerPassword("ab");
    ui.ExpectExactMessage(std::string(qffee::kImportedWithoutPassword));
    OpenByMenu(Bill("旧.GQF", "9899"));
    ExpectImportedBill();
}

TEST_F(FeeImport, UnprotectedAndHeaderlessFilesReadWithoutAsking) {
    {
        SCOPED_TRACE("blank password field");
        OpenByMenu(Bill("无密码.gqf", "  "));
        ExpectImportedBill();
    }
    {
        SCOPED_TRACE("no header line");
        OpenByMenu(WriteFile("无头.gqf", BillRows()));
        ExpectImportedBill();
    }
    EXPECT_TRUE(ui.Messages().empty());
    // The first save asks for a fee file's name.
    ui.QueueSaveFile(std::nullopt);
    main.mnuFileSave.UserClicked();
    ASSERT_FALSE(ui.FileDialogs().empty());
    EXPECT_EQ(ui.FileDialogs().back().fileName, "新费用1.qfe");
    EXPECT_EQ(ui.FileDialogs().back().initialFolder, app.ProgramFolder().ProjectFolder());
}

TEST_F(FeeImport, WithoutGrandTotalEveryRowUpToThePropertiesIsTaken) {
    OpenByMenu(WriteFile("无合计.gqf", {ProjectRow({{1, "第200章"}, {4, "路基"}}), ProjectRow({{2, "202-1"}, {4, "清理与掘除"}, {7, "3"}, {17, "1.5"}}),
                                        ProjectRow({{4, "挖土方"}, {7, "2"}}), "属性文件|  3", ProjectRow({{4, "不读"}})}));
    ASSERT_EQ(sheet.Rows(), 5);
    EXPECT_EQ(sheet.Text(3, 4), "清理与掘除");
    EXPECT_EQ(sheet.Text(3, 8), "4.5");
    EXPECT_EQ(sheet.Text(4, 4), "挖土方");  // the last row taken is the grand total row
    EXPECT_EQ(sheet.Text(4, 0), "3");
}

TEST_F(FeeImport, NothingToTakeCutsTheNewSheetByTwoRows) {
    OpenByMenu(WriteFile("空.gqf", {"设置密码|  |新版本", "属性文件|  3"}));
    ASSERT_EQ(sheet.Rows(), 8);
    EXPECT_EQ(sheet.Text(7, 1), "第600章");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(FeeImport, UnreadableFileLeavesTheNewSheetWithAWord) {
    Type(3, 4, "改");
    state.FeeSheetModified = 0;
    ui.ExpectExactMessage(std::string(qffee::kImportFailed));
    OpenByMenu(folder / "项目文件夹" / "不存在.gqf");
    EXPECT_EQ(sheet.Rows(), 10);
    EXPECT_EQ(sheet.Text(3, 4), "路基");
    EXPECT_EQ(state.FeeFilePath, "");
    EXPECT_EQ(ui.LastMessage()->title, "信息提示");
}

TEST_F(FeeImport, AnAmountThatOverflowsLeavesTheNewSheetWithAWord) {
    // 1E+200 times 1E+200 is no number: the completion fails after the rows are in.
    Type(3, 4, "改");
    state.FeeSheetModified = 0;
    ui.ExpectExactMessage(std::string(qffee::kImportFailed));
    OpenByMenu(WriteFile("溢出.gqf", {"设置密码|  |新版本", ProjectRow({{1, "第100章"}, {4, "总则"}}),
                                       ProjectRow({{2, "101-1"}, {4, "甲"}, {6, "m"}, {7, "1E+200"}, {17, "1E+200"}}),
                                       ProjectRow({{4, "第100章至700章清单合计"}}), "属性文件|  3"}));
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.LastMessage()->title, "信息提示");
    // The new sheet, not the rows read half completed.
    ASSERT_EQ(sheet.Rows(), 10);
    EXPECT_EQ(sheet.Text(3, 4), "路基");
    EXPECT_EQ(sheet.Text(3, 2), "");
    EXPECT_EQ(sheet.Text(9, 4), "第100章至700章清单合计");
    EXPECT_EQ(sheet.Text(0, 9), "第1期");
    EXPECT_EQ(state.FeeFilePath, "");
    EXPECT_EQ(main.Caption(), "青枫公路费用  [新文件]");
}

TEST_F(FeeImport, TheShippedSampleBillArrivesChapterByChapter) {
    const fs::path sample = qftest::BuiltProgramFolder() / base::PathFromUtf8("示例文件夹") / base::PathFromUtf8("示例清单.gqf");
    ASSERT_TRUE(fs::exists(sample));
    OpenByMenu(sample);
    EXPECT_TRUE(ui.Messages().empty());
    std::vector<std::string> chapters;
    for (int r = 2; r < sheet.Rows(); ++r)
        if (!sheet.Text(r, 1).empty()) chapters.push_back(sheet.Text(r, 1));
    EXPECT_EQ(chapters, (std::vector<std::string>{"第100章", "第200章", "第300章", "第400章", "第500章", "第600章", "第700章"}));
    EXPECT_EQ(sheet.Text(sheet.Rows() - 1, 4), "第100章至700章清单合计");
    // 202-1 清理与掘除: 45000 at 1.8; the third-party insurance by its amount 5000, once.
    const int clearing = sheet.FindRow("202-1", 2, 2);
    ASSERT_GT(clearing, 0);
    EXPECT_EQ(sheet.Text(clearing, 6), "1.8");
    EXPECT_EQ(sheet.Text(clearing, 7), "45000");
    EXPECT_EQ(sheet.Text(clearing, 8), "81000");
    const int insurance = sheet.FindRow("按合同条款规定，提供第三方责任险", 2, 4);
    ASSERT_GT(insurance, 0);
    EXPECT_EQ(sheet.Text(insurance, 6), "5000");
    EXPECT_EQ(sheet.Text(insurance, 7), "1");
}

}  // namespace fee_import_test

// Reading a project file of the earlier version: the password, the rows with their new identifiers,
// units and norm unit sizes, the properties, prices and rates, and the failures.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "apps/qfconvert/old_project_file.h"
#include "convert_fixture.h"

namespace old_project_file_test {

using qfconvert_test::ConvertFixture;
using qfconvert_test::SampleOldLines;

using OldProjectFile = ConvertFixture;

TEST_F(OldProjectFile, ProtectedFileWithItsPasswordFillsTheThreeGrids) {
    const auto file = WriteFile("t.gqd", SampleOldLines());
    AnswerPassword("ab");
    ReadOld(file, true);

    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(w.Text1.Text(), base::NativePath(file));
    ASSERT_EQ(sheet.Rows(), 3);
    EXPECT_EQ(Row(1), (std::vector<std::string>{"1", "一", "", "", "路基工程", "", "km", "10", "", "", "", "50", ""}));
    EXPECT_EQ(Row(2), (std::vector<std::string>{"2", "", "", "", "人工挖运土方", "1001001", "m3", "5000", "1  人工土方",
                                                "", "1000", "51", "预算"}));
    EXPECT_EQ(app.State().ConvertedKind, 1);
    const auto& p = app.State().Properties;
    EXPECT_EQ(p.ProjectName, "测试项目");
    EXPECT_EQ(p.ContractSection, "A1");
    EXPECT_EQ(p.RouteLength, 10);
    EXPECT_EQ(p.CompositeTaxRate, 3.41);
    EXPECT_EQ(p.Description, "说明");
    ASSERT_EQ(prices.Rows(), 4);
    EXPECT_EQ(prices.TextMatrix(1, 1), "1");
    EXPECT_EQ(prices.TextMatrix(1, 2), "49.2");
    EXPECT_EQ(prices.TextMatrix(2, 0), "2");
    EXPECT_EQ(prices.TextMatrix(2, 1), "264");
    EXPECT_EQ(prices.TextMatrix(3, 1), "");
    for (int row = 1; row <= 12; ++row) {
        EXPECT_EQ(rates.TextMatrix(row, 0), "1");
        EXPECT_EQ(rates.TextMatrix(row, 17), "18");
    }
    EXPECT_FALSE(w.Command5.Enabled());
    EXPECT_TRUE(w.Command7.Enabled());
}

TEST_F(OldProjectFile, AWrongOrCancelledPasswordTakesNothing) {
    const auto file = WriteFile("t.gqd", SampleOldLines());
    for (const std::optional<std::string>& typed : {std::optional<std::string>("ba"), std::optional<std::string>(),
                                                    std::optional<std::string>("")}) {
        SCOPED_TRACE(typed ? "typed " + *typed : "cancelled");
        ui.ClearMessages();
        AnswerPassword(typed);
        // The shared prompt takes a blank answer as none, as a cancelled one.
        if (typed && !typed->empty()) ui.ExpectExactMessage(std::string(qfconvert::kWrongPassword));
        PickOld(file);
        ui.VerifyAndClear();
        EXPECT_EQ(app.State().ConvertedKind, 3);  // as the option left it
        EXPECT_EQ(sheet.Rows(), 50);
        EXPECT_EQ(sheet.TextMatrix(1, 4), "");
        EXPECT_EQ(prices.TextMatrix(1, 1), "");
        EXPECT_EQ(app.State().Properties.ProjectName, "");
        EXPECT_FALSE(w.Command7.Enabled());
    }
}

TEST_F(OldProjectFile, RowsPricesAndRatesByTheReadersRules) {
    std::vector<std::string> lines = {
        "a|||A||||||5",
        "b|||B||||||10",
        "c|||C||||||11",
        "d|||D||||||12",
        "|||E|2001001|100m3|1||||||||||||100",  // a norm led by its unit size
        "e|||F||||||40||",                      // ends after field 11 with "||": empty 其他
        "",
        "属性文件|3",
        "工程|范围",
        "工料机单价",
        "0|5",
        "",
        "7|0.5",
        "费率文件",
    };
    for (int i = 1; i <= 15; ++i) lines.push_back(std::to_string(i) + ",0.5,,x");
    ReadOld(WriteFile("rows.gqd", lines));

    ASSERT_EQ(sheet.Rows(), 5);
    EXPECT_EQ(sheet.TextMatrix(1, 4), "A");
    EXPECT_EQ(sheet.TextMatrix(1, 11), "50");
    EXPECT_EQ(sheet.TextMatrix(2, 4), "E");
    EXPECT_EQ(sheet.TextMatrix(2, 6), "m3");
    EXPECT_EQ(sheet.TextMatrix(2, 10), "100");
    EXPECT_EQ(sheet.TextMatrix(2, 11), "51");
    EXPECT_EQ(sheet.TextMatrix(3, 4), "F");
    EXPECT_EQ(sheet.TextMatrix(3, 11), "52");
    EXPECT_EQ(sheet.TextMatrix(3, 12), "");
    EXPECT_EQ(sheet.TextMatrix(4, 4), "");  // the empty line is a row of its own
    EXPECT_EQ(sheet.TextMatrix(4, 11), "53");
    EXPECT_EQ(app.State().ConvertedKind, 3);
    EXPECT_EQ(app.State().Properties.CompileScope, "范围");
    ASSERT_EQ(prices.Rows(), 3);
    EXPECT_EQ(prices.TextMatrix(1, 1), "7");
    EXPECT_EQ(prices.TextMatrix(1, 2), "0.5");
    for (int row = 1; row <= 12; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(rates.TextMatrix(row, 0), std::to_string(row));
        EXPECT_EQ(rates.TextMatrix(row, 1), "0.5");
        EXPECT_EQ(rates.TextMatrix(row, 2), "0");
        EXPECT_EQ(rates.TextMatrix(row, 3), "0");
    }
}

TEST_F(OldProjectFile, ASecondFileStartsFromEmptyGrids) {
    AnswerPassword("ab");
    ReadOld(WriteFile("t.gqd", SampleOldLines()), true);
    ReadOld(WriteFile("second.gqd", {"|||only", "属性文件|0", "x", "工料机单价", "费率文件", "9,9"}));
    ASSERT_EQ(sheet.Rows(), 2);
    EXPECT_EQ(sheet.TextMatrix(1, 4), "only");
    EXPECT_EQ(prices.Rows(), 2);
    EXPECT_EQ(prices.TextMatrix(1, 1), "");
    EXPECT_EQ(rates.TextMatrix(1, 0), "9");
    EXPECT_EQ(rates.TextMatrix(2, 0), "");
    EXPECT_EQ(app.State().Properties.ProjectName, "x");
    EXPECT_EQ(app.State().Properties.Compiler, "");
    EXPECT_EQ(app.State().ConvertedKind, 1);  // a kind field of 0 leaves the kind of the first file
}

TEST_F(OldProjectFile, BrokenFilesFailWithTheMessageAndDisableSaving) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
    };
    std::string longLine = "x";
    for (int i = 0; i < 250; ++i) longLine += "|x";
    const std::vector<Case> cases = {
        {"ends after its password line", {"设置密码|  "}},
        {"kind too large", {"属性文件|99999"}},
        {"a line of too many fields", {longLine}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.ClearMessages();
        w.Command7.SetEnabled(true);
        ui.ExpectExactMessage(std::string(qfconvert::kOldProjectReadFailed));
        PickOld(WriteFile("broken.gqd", c.lines));
        ui.VerifyAndClear();
        EXPECT_FALSE(w.Command7.Enabled());
    }
    // A file that is not there.
    w.Command7.SetEnabled(true);
    ui.ExpectExactMessage(std::string(qfconvert::kOldProjectReadFailed));
    PickOld(folder / "missing.gqd");
    EXPECT_FALSE(w.Command7.Enabled());
}

// Lines no old file holds: whatever they bring, the reader ends with one of its two messages.
TEST_F(OldProjectFile, ForeignBytesNeverCrashTheReader) {
    std::string bytes;
    for (int i = 0; i < 4000; ++i) bytes += static_cast<char>((i * 131 + 7) % 256);
    const std::vector<std::vector<std::string>> files = {
        {bytes},
        {"|||a", "设置密码|", "|||b"},
        {"属性文件|1", "工料机单价", "1e308|1e308", "-5|x", "费率文件", "1e999,-1e999,nan,inf"},
        {std::string(3000, '/'), std::string(3000, '|'), std::string(3000, ',')},
        {"费率文件", "工料机单价", "属性文件|1", "属性文件|0.6"},
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(i);
        ui.ClearMessages();
        const auto file = folder / ("foreign" + std::to_string(i) + ".gqd");
        std::string content;
        for (const std::string& line : files[i]) content += line + "\r\n";
        {
            std::FILE* out = std::fopen(file.c_str(), "wb");
            ASSERT_NE(out, nullptr);
            std::fwrite(content.data(), 1, content.size(), out);
            std::fclose(out);
        }
        ui.QueueAnswer(ui::MsgAnswer::OK);
        PickOld(file);
        ASSERT_EQ(ui.Messages().size(), 1u);
        const std::string& said = ui.Messages()[0].text;
        EXPECT_TRUE(said == qfconvert::kOldProjectRead || said == qfconvert::kOldProjectReadFailed) << said;
    }
}

TEST_F(OldProjectFile, CancellingTheDialogChangesNothing) {
    w.Option3.UserClicked();
    ui.QueueOpenFile(std::nullopt);
    w.Command1.UserClicked();
    EXPECT_EQ(w.Text1.Text(), "");
    EXPECT_TRUE(ui.Messages().empty());
    ASSERT_EQ(ui.FileDialogs().size(), 1u);
    EXPECT_EQ(ui.FileDialogs()[0].filter, "项目文件(*.gqd)|*.gqd|所有文件(*.*)|*.*");
}

}  // namespace old_project_file_test

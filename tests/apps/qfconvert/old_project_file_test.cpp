// Reading a project file of the earlier version: the password, the rows with their new identifiers,
// units and norm unit sizes, the properties, prices and rates, and the failures.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/qfconvert/conversion_common.h"
#include "apps/qfconvert/old_project_file.h"
#include "apps/qfconvert/old_project_layout.h"
#include "convert_fixture.h"

namespace old_project_file_test {

using qfconvert_test::ConvertFixture;
using qfconvert_test::SampleOldLines;

using OldProjectFile = ConvertFixture;

// Follows one protected file through the whole read: password, closing message, path box, then the
// quantity sheet, the properties, the prices and the rates, and last the buttons.
TEST_F(OldProjectFile, ProtectedFileWithItsPasswordFillsTheThreeGrids) {
    const auto file = WriteFile("t.gqd", SampleOldLines());
    // The answer has to be waiting before the read starts, because the password is asked for in
    // the middle of it.
    AnswerPassword("ab");
    ReadOld(file, true);

    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(w.Text1.Text(), base::NativePath(file));
    ASSERT_EQ(sheet.Rows(), 3);
    // Position in the list is the column number, so column 4 is the name and column 11 the new
    // identifier. Identifiers start at 50 and rise by one with each row, giving 50 here and 51 on
    // the norm below.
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
    // The heading row, two prices and one empty row at the end, which is why row 3 is expected to
    // be blank.
    ASSERT_EQ(prices.Rows(), 4);
    EXPECT_EQ(prices.TextMatrix(1, 1), "1");
    EXPECT_EQ(prices.TextMatrix(1, 2), "49.2");
    EXPECT_EQ(prices.TextMatrix(2, 0), "2");
    EXPECT_EQ(prices.TextMatrix(2, 1), "264");
    EXPECT_EQ(prices.TextMatrix(3, 1), "");
    // The first and the eighteenth column of all twelve rate rows, so a row left out or cut short
    // would show.
    for (int row = 1; row <= 12; ++row) {
        EXPECT_EQ(rates.TextMatrix(row, 0), "1");
        EXPECT_EQ(rates.TextMatrix(row, 17), "18");
    }
    // An old project is complete once read: there is nothing left to convert, and it can be saved
    // at once.
    EXPECT_FALSE(w.Command5.Enabled());
    EXPECT_TRUE(w.Command7.Enabled());
}

// Runs the same protected file with three answers: the right letters in the wrong order, a
// cancelled prompt and a blank one. After each, the state must still be what it was before any
// file was picked.
TEST_F(OldProjectFile, AWrongOrCancelledPasswordTakesNothing) {
    const auto file = WriteFile("t.gqd", SampleOldLines());
    for (const std::optional<std::string>& typed : {std::optional<std::string>("ba"), std::optional<std::string>(),
                                                    std::optional<std::string>("")}) {
        SCOPED_TRACE(typed ? "typed " + *typed : "cancelled");
        // Messages pile up over the loop, so each answer starts with none.
        ui.ClearMessages();
        AnswerPassword(typed);
        // The shared prompt takes a blank answer as none, as a cancelled one.
        if (typed && !typed->empty()) ui.ExpectExactMessage(std::string(qfconvert::kWrongPassword));
        PickOld(file);
        ui.VerifyAndClear();
        EXPECT_EQ(app.State().ConvertedKind, 3);  // as the option left it
        // The sheet still has the 50 rows it shows before a read; a read would have set the number
        // to fit the file.
        EXPECT_EQ(sheet.Rows(), 50);
        EXPECT_EQ(sheet.TextMatrix(1, 4), "");
        EXPECT_EQ(prices.TextMatrix(1, 1), "");
        EXPECT_EQ(app.State().Properties.ProjectName, "");
        EXPECT_FALSE(w.Command7.Enabled());
    }
}

// One file built so that each line meets a rule of its own: rows left out, a unit with its size in
// front, closing bars, an empty line, prices without a number, and rates that are blank or not
// numeric.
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
    // Fifteen lines for twelve fee classes, so the file also brings more rates than there are rows
    // for. The third value is blank and the fourth is no number; both are expected as 0 below.
    for (int i = 1; i <= 15; ++i) lines.push_back(std::to_string(i) + ",0.5,,x");
    ReadOld(WriteFile("rows.gqd", lines));

    // The heading and four rows: A, E, F and the empty line. B, C and D, with 10, 11 and 12 in
    // their tenth field, are left out, while A with 5 and F with 40 stay.
    ASSERT_EQ(sheet.Rows(), 5);
    EXPECT_EQ(sheet.TextMatrix(1, 4), "A");
    EXPECT_EQ(sheet.TextMatrix(1, 11), "50");
    EXPECT_EQ(sheet.TextMatrix(2, 4), "E");
    // The unit 100m3 is taken apart: m3 goes to column 6 and the size 100 to column 10.
    EXPECT_EQ(sheet.TextMatrix(2, 6), "m3");
    EXPECT_EQ(sheet.TextMatrix(2, 10), "100");
    // Left-out rows use up no identifier: E follows A directly, with 51 after 50.
    EXPECT_EQ(sheet.TextMatrix(2, 11), "51");
    EXPECT_EQ(sheet.TextMatrix(3, 4), "F");
    EXPECT_EQ(sheet.TextMatrix(3, 11), "52");
    // The line closes with two bars after 40, and the cell must come out empty rather than holding
    // a bar.
    EXPECT_EQ(sheet.TextMatrix(3, 12), "");
    EXPECT_EQ(sheet.TextMatrix(4, 4), "");  // the empty line is a row of its own
    EXPECT_EQ(sheet.TextMatrix(4, 11), "53");
    EXPECT_EQ(app.State().ConvertedKind, 3);
    EXPECT_EQ(app.State().Properties.CompileScope, "范围");
    // The heading, one price and the empty last row. The line numbered 0 and the blank line give
    // no row, so 7 comes first.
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

// Reads a full project and then a tiny one into the same window. Whatever the second file does not
// bring must be empty or 0, not left over from the first.
TEST_F(OldProjectFile, ASecondFileStartsFromEmptyGrids) {
    AnswerPassword("ab");
    ReadOld(WriteFile("t.gqd", SampleOldLines()), true);
    // The three leading bars put the text in the fourth field, the name column. The price section
    // has no lines, and the only rate line has two values.
    std::vector<std::string> second = {"|||only", "属性文件|0", "x", "工料机单价", "费率文件", "9,9"};
    for (int i = 2; i <= 12; ++i) second.push_back("");  // the other fee classes without rates
    ReadOld(WriteFile("second.gqd", second));
    ASSERT_EQ(sheet.Rows(), 2);
    EXPECT_EQ(sheet.TextMatrix(1, 4), "only");
    // With no prices, the heading and one empty row remain, and the first file's 49.2 and 264 are
    // gone.
    EXPECT_EQ(prices.Rows(), 2);
    EXPECT_EQ(prices.TextMatrix(1, 1), "");
    EXPECT_EQ(rates.TextMatrix(1, 0), "9");
    EXPECT_EQ(rates.TextMatrix(1, 2), "0");
    // A blank rate line still counts as its fee class and fills the row with zeros.
    EXPECT_EQ(rates.TextMatrix(2, 0), "0");
    EXPECT_EQ(app.State().Properties.ProjectName, "x");
    EXPECT_EQ(app.State().Properties.Compiler, "");
    EXPECT_EQ(app.State().ConvertedKind, 1);  // a kind field of 0 leaves the kind of the first file
}

// These files have all their sections in order, so they get past the layout check and fail during
// the read itself. That is why the plain read-failed message is expected, without a second line
// naming a cause.
TEST_F(OldProjectFile, BrokenFilesFailWithTheMessageAndDisableSaving) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
    };
    // 250 bars make 251 fields, more than the 200 slots of a split, so the splitter throws and the
    // reader has to turn that into its message.
    std::string longLine = "x";
    for (int i = 0; i < 250; ++i) longLine += "|x";
    // Whole files otherwise, so that the reading itself meets the fault.
    std::vector<std::string> kindTooLarge = SampleOldLines();
    // Without the password line no prompt comes up, and the indexes move down by one: 0 and 1 are
    // the rows, 2 is the properties heading.
    kindTooLarge.erase(kindTooLarge.begin());
    kindTooLarge[2] = "属性文件|99999";
    std::vector<std::string> tooManyFields = SampleOldLines();
    tooManyFields.erase(tooManyFields.begin());
    tooManyFields[0] = longLine;
    const std::vector<Case> cases = {
        {"kind too large", kindTooLarge},
        {"a line of too many fields", tooManyFields},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.ClearMessages();
        // Switched on by hand, so that finding it off afterwards is the failed read's doing.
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

// Old files damaged on the way: each is refused with the conversion's message before anything of
// it is taken, so the project read before stays in the grids and nothing can be saved.
TEST_F(OldProjectFile, DamagedFilesAreRefusedAndNothingIsSaved) {
    std::vector<std::string> whole = SampleOldLines();
    whole.erase(whole.begin());  // no password: the layout is the subject here
    std::string wholeBytes;
    // Built as the bytes on disk, CP936 with CRLF, so that cuts can fall anywhere. Taking 5 bytes
    // off the end removes the last CRLF and three bytes of the last rate line.
    for (const std::string& line : whole) wholeBytes += base::EncodeCp936(line) + "\r\n";
    // Rebuilds the file without the lines whose text before the first bar equals first. A line
    // with no bar is compared whole, because substr takes find's npos as the full length.
    auto withoutLine = [&](const std::string& first) {
        std::string bytes;
        for (const std::string& line : whole)
            if (line.substr(0, line.find('|')) != first) bytes += base::EncodeCp936(line) + "\r\n";
        return bytes;
    };
    std::string random;
    // A fixed seed gives the same bytes on every run, so a failure can be repeated. The unsigned
    // arithmetic wraps by definition, and the top byte is taken because the low bits of such a
    // generator repeat after a short period.
    std::uint32_t seed = 12345;
    for (int i = 0; i < 86 * 1024; ++i) {
        seed = seed * 1103515245u + 12345u;
        random += static_cast<char>(seed >> 24);
    }
    // The heading is encoded before the search, since the offsets must be byte positions in the
    // CP936 text.
    const std::size_t properties = wholeBytes.find(base::EncodeCp936("属性文件"));
    const std::size_t rates = wholeBytes.find(base::EncodeCp936("费率文件"));
    std::string fiveRateLines = wholeBytes.substr(0, rates);
    fiveRateLines += base::EncodeCp936("费率文件") + "\r\n";
    for (int i = 0; i < 5; ++i) fiveRateLines += "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18\r\n";
    // The refusal's second line names the cause: the half of the file ends among its rate lines.
    const struct {
        const char* name;
        std::string bytes;
        std::string_view cause;
    } cases[] = {
        {"cut in half", wholeBytes.substr(0, wholeBytes.size() / 2), qfconvert::kOldFileCut},
        {"cut before 属性文件", wholeBytes.substr(0, properties), qfconvert::kOldFileWithoutSections},
        {"empty", "", qfconvert::kOldFileEmpty},
        {"blank lines", "  \r\n\r\n\t\r\n", qfconvert::kOldFileEmpty},
        {"random bytes", random, qfconvert::kOldFileWithoutSections},
        {"no 工料机单价 section", withoutLine("工料机单价"), qfconvert::kOldFileOutOfOrder},
        {"no 费率文件 section", wholeBytes.substr(0, rates), qfconvert::kOldFileCut},
        {"no properties line", withoutLine("测试项目"), qfconvert::kOldFileOutOfOrder},
        {"five of its twelve rate lines", fiveRateLines, qfconvert::kOldFileCut},
        {"its last rate line cut", wholeBytes.substr(0, wholeBytes.size() - 5), qfconvert::kOldFileCut},
        {"a password line among the rows",
         base::EncodeCp936("设置密码|  ") + "\r\n" + wholeBytes.substr(0, properties) + base::EncodeCp936("设置密码|  ") +
             "\r\n" + wholeBytes.substr(properties),
         qfconvert::kOldFileOutOfOrder},
    };
    const auto good = WriteFile("good.gqd", whole);
    const std::filesystem::path target = folder / "t.ggy";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A good project is read before every damaged one. It fills the grids with known values
        // and switches saving on, so the checks after the refusal show both that the values stayed
        // and that saving was switched off.
        ReadOld(good);
        ui.VerifyAndClear();
        ui.ClearMessages();
        ASSERT_TRUE(w.Command7.Enabled());
        ASSERT_EQ(sheet.Rows(), 3);
        const auto damaged = folder / "damaged.gqd";
        {
            // Written raw, not through WriteFile: the bytes are already encoded, and several cases
            // depend on ending in the middle of a line. The block closes the file before the
            // reader opens it.
            std::FILE* out = std::fopen(damaged.c_str(), "wb");
            ASSERT_NE(out, nullptr);
            std::fwrite(c.bytes.data(), 1, c.bytes.size(), out);
            std::fclose(out);
        }
        ui.ExpectExactMessage(std::string(qfconvert::kProjectConvertFailed) + "\r\n" + std::string(c.cause));
        PickOld(damaged);
        ui.VerifyAndClear();
        ASSERT_EQ(ui.Messages().size(), 1u);
        // A refusal carries the exclamation icon, where a successful read shows the information
        // one.
        EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Exclamation);
        EXPECT_EQ(ui.Messages()[0].title, "问题提示");
        EXPECT_FALSE(w.Command7.Enabled());
        // Nothing of the damaged file was taken.
        EXPECT_EQ(sheet.Rows(), 3);
        EXPECT_EQ(sheet.TextMatrix(1, 4), "路基工程");
        EXPECT_EQ(prices.TextMatrix(2, 1), "264");
        EXPECT_EQ(app.State().Properties.ProjectName, "测试项目");
        // "保存" does nothing.
        w.Text4.SetText(base::NativePath(target));
        w.Command7.UserClicked();
        EXPECT_FALSE(std::filesystem::exists(target));
        ui.ClearMessages();
    }
}

// Lines no old file holds: whatever they bring, the reader ends with one of its two messages.
TEST_F(OldProjectFile, ForeignBytesNeverCrashTheReader) {
    std::string bytes;
    // As 131 is odd, any 256 bytes in a row take every value once, including NUL, CR and LF.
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
        // Which message comes depends on the file, so an answer is queued for whichever it is
        // instead of expecting one text.
        ui.QueueAnswer(ui::MsgAnswer::OK);
        PickOld(file);
        // Exactly one message: the reader may neither end silently nor report twice.
        ASSERT_EQ(ui.Messages().size(), 1u);
        const std::string& said = ui.Messages()[0].text;
        // Success, a failed read or a refusal will do. The refusal's cause varies, so only its
        // beginning is compared; rfind from position 0 matches at the start or not at all.
        EXPECT_TRUE(said == qfconvert::kOldProjectRead || said == qfconvert::kOldProjectReadFailed ||
                    said.rfind(std::string(qfconvert::kProjectConvertFailed) + "\r\n", 0) == 0)
            << said;
    }
}

TEST_F(OldProjectFile, CancellingTheDialogChangesNothing) {
    w.Option3.UserClicked();
    // An empty answer stands for a dialog closed without a choice. The dialog is still recorded,
    // so its filter can be checked below.
    ui.QueueOpenFile(std::nullopt);
    w.Command1.UserClicked();
    EXPECT_EQ(w.Text1.Text(), "");
    EXPECT_TRUE(ui.Messages().empty());
    ASSERT_EQ(ui.FileDialogs().size(), 1u);
    EXPECT_EQ(ui.FileDialogs()[0].filter, "项目文件(*.gqd)|*.gqd|所有文件(*.*)|*.*");
}

}  // namespace old_project_file_test

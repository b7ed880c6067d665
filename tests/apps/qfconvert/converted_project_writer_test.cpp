// The converted project file as the writer lays it out: the old file of the examples saved line by
// line, the row filter by source, the estimate numbers, the kind block of a bill of quantities, the
// texts that would break a line, and the failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "apps/qfconvert/converted_project_writer.h"
#include "base/text_file.h"
#include "convert_fixture.h"

namespace converted_project_writer_test {

using qfconvert_test::ConvertFixture;
using qfconvert_test::SampleOldLines;

using ConvertedProjectWriter = ConvertFixture;

// Copies count lines beginning at index from. The range is not checked, so callers assert the
// file's length before they slice it.
std::vector<std::string> Lines(const std::vector<std::string>& all, std::size_t from, std::size_t count) {
    return {all.begin() + static_cast<long>(from), all.begin() + static_cast<long>(from + count)};
}

TEST_F(ConvertedProjectWriter, TheOldFileOfTheExamplesLineByLine) {
    // The answer is set up first because the prompt opens inside the click that ReadOld makes.
    AnswerPassword("ab");
    ReadOld(WriteFile("t.gqd", SampleOldLines()), true);
    ui.ClearMessages();
    ui.ExpectExactMessage(std::string(qfconvert::kSaved));
    SaveAs(folder / "t.ggy");
    EXPECT_EQ(ui.Messages().back().title, "信息提示");

    const std::vector<std::string> lines = base::ReadTextLines(folder / "t.ggy");
    // Two sheet rows, 31 reserved rows, the marker and properties lines, the price heading with
    // two prices, the rate heading, twelve rates and four closing lines make 55. The indexes below
    // rest on this split: reserved rows at 2 to 32, the marker at 33.
    ASSERT_EQ(lines.size(), 2u + 31 + 2 + 3 + 1 + 12 + 4);
    // The tenth field is 60 in the old file and 50 here; in the norm below, 61 becomes 51. Fields
    // 9 and 11 to 18 hold two blanks when empty, but the nineteenth stays empty.
    EXPECT_EQ(lines[0], "一|||路基工程||km|10||  |50|  |  |  |  |  |  |  |  |");
    // The unit 1000m3 is written as m3, while the quantity stays 5000 and the last field keeps its
    // 1000.
    EXPECT_EQ(lines[1], "|||人工挖运土方|1001001|m3|5000|1  人工土方|  |51|  |预算|  |  |  |  |  |  |1000");
    // A reserved row carries its number in fields 9 and 10. With two sheet rows ahead of the
    // block, that number equals the line's index here.
    EXPECT_EQ(lines[2], "九|||施工技术装备费||公路公里|||2|2|||||| 0| 0| 0|||| | | ||备份");
    EXPECT_EQ(lines[5], "|||第二部分  设备及工具、器具购置费||公路公里|||5|5|||||| 0| 0| 0|||| | | ||备份");
    EXPECT_EQ(lines[8], "|2||不需安装的设备||公路公里|||8|8|||||| 0| 0| 0|||| | | ||备份");
    EXPECT_EQ(lines[27], "|||预留费用||元|||27|27|||||| 0| 0| 0|||| | | ||备份");
    EXPECT_EQ(lines[32], "|||公路基本造价||公路公里|||32|32|||||| 0| 0| 0|||| | | ||备份");
    // The eleven old properties keep their order and are filled up to 22 fields, and the price
    // heading gains a second field.
    EXPECT_EQ(Lines(lines, 33, 6),
              (std::vector<std::string>{"属性文件|1",
                                        "测试项目|K0~K10|A1|10|1|4|3.41|编制甲|复核乙|2003-01-01|说明||||| 0| 0| 0| 0| 0|| 0",
                                        "工料机单价| 1", "1|49.2", "264|5.2", "费率文件"}));
    for (std::size_t k = 39; k < 51; ++k) EXPECT_EQ(lines[k], "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18");
    EXPECT_EQ(Lines(lines, 51, 4),
              (std::vector<std::string>{" 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0",
                                        "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0", "1,,, 1",
                                        "自采材料| 0"}));
    // The window is as it was: the same project can be saved again.
    EXPECT_EQ(sheet.Rows(), 3);
    EXPECT_TRUE(w.Command7.Enabled());
}

// The writer's row filter, by source, on the 定额号 of one sheet row.
TEST_F(ConvertedProjectWriter, RowsByNormNumberAndSource) {
    using qfconvert::SourceKind;
    // normNo and other are put into the sheet; field5 and tag are the fifth and twelfth fields
    // expected in the file. Both stay empty for a row left out, where they are not compared.
    struct Case {
        SourceKind source;
        std::string normNo;
        std::string other;
        bool written;
        std::string field5;
        std::string tag;
    };
    // For the converted sources, a five- or six-digit number gets zeros after its first digit
    // until it has seven: 101001 becomes 1001001 and 20010 becomes 2000010, tagged 概算. The round
    // numbers 10000 and 1000000 are left out. An old file's number is never widened, so 101001 is
    // dropped there while 12 passes unchanged, and its tag is the sheet's own text.
    const std::vector<Case> cases = {
        {SourceKind::Wcost, "2001001", "", true, "2001001", "预算"},
        {SourceKind::Xjtu, "101001", "", true, "1001001", "概算"},
        {SourceKind::Wcost, "20010", "", true, "2000010", "概算"},
        {SourceKind::Wcost, "500", "", false, "", ""},
        {SourceKind::Wcost, "10000", "", false, "", ""},
        {SourceKind::Xjtu, "1000000", "", false, "", ""},
        {SourceKind::Wcost, "", "", true, "", "  "},
        {SourceKind::OldVersion, "2001001", "补充", true, "2001001", "补充"},
        {SourceKind::OldVersion, "500000", "补充", false, "", ""},
        {SourceKind::OldVersion, "101001", "", false, "", ""},
        {SourceKind::OldVersion, "12", "", true, "12", "  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.normNo + (c.source == SourceKind::OldVersion ? " old" : " converted"));
        // One heading and one data row. Each case overwrites the same three cells, so nothing
        // carries over from the case before.
        sheet.SetRows(2);
        sheet.SetTextMatrix(1, qfconvert::kColName, "行");
        sheet.SetTextMatrix(1, qfconvert::kColNormNo, c.normNo);
        sheet.SetTextMatrix(1, qfconvert::kColOther, c.other);
        qfconvert::ConverterState state;
        const auto written = qfconvert::ConvertedProjectLines({sheet, prices, rates}, c.source, state);
        EXPECT_EQ(written.rowsLeftOut, c.written ? 0 : 1);
        if (!c.written) {
            // A default state brings no reserved rows and no marker line, so with its only row
            // left out the file begins at the price heading.
            EXPECT_EQ(written.lines.front(), "工料机单价| 1");
            continue;
        }
        EXPECT_EQ(written.lines.front(), "|||行|" + c.field5 + "||||  ||  |" + c.tag + "|  |  |  |  |  |  |");
    }
}

TEST_F(ConvertedProjectWriter, BillOfQuantitiesKindBlockAndTheConvertedPropertiesLine) {
    // Only the heading row is left, so the reserved rows open the file.
    sheet.SetRows(1);
    prices.SetRows(5);
    prices.SetTextMatrix(1, 1, "0");
    prices.SetTextMatrix(2, 1, "1000");
    prices.SetTextMatrix(3, 1, "999");
    prices.SetTextMatrix(3, 2, "0.5");
    qfconvert::ConverterState state;
    // Kind 3 selects the nine bill rows and is repeated in the marker line 属性文件|3.
    state.ConvertedKind = 3;
    state.Properties.ProjectName = " 桥 ";
    state.Properties.ContractSection = "not written";
    state.Properties.Compiler = "not written";
    state.Properties.RouteLength = 0.25;
    const auto written = qfconvert::ConvertedProjectLines({sheet, prices, rates}, qfconvert::SourceKind::Wcost, state);
    const std::vector<std::string>& lines = written.lines;
    // Nine reserved rows, marker and properties, the price heading with one price, the rate
    // heading, twelve rates and four closing lines: 30. Of the four price rows only 999 is
    // written.
    ASSERT_EQ(lines.size(), 9u + 2 + 2 + 1 + 12 + 4);
    // The bill's reserved rows are numbered from 8 to 16 although no line stands before them, so
    // the number is not the line's index.
    EXPECT_EQ(lines[0], "|||第100章至700章清单合计|||||8|8|||||| 0| 0| 0|||| | | ||备份");
    EXPECT_EQ(lines[4], "|1.||计日工劳务|||||12|12|||||| 0| 0| 0|||| | | ||备份");
    EXPECT_EQ(lines[8], "|||投标价|||||16|16|||||| 0| 0| 0|||| | | ||备份");
    EXPECT_EQ(lines[9], "属性文件|3");
    // The name is trimmed, and 0.25 is written without its leading zero, as is the price 0.5
    // below. The contract section and compiler set above do not appear for this source.
    EXPECT_EQ(lines[10], "桥|| |.25|0|0|0||||||||| 0| 0| 0| 0| 0|| 0");
    EXPECT_EQ(lines[11], "工料机单价| 1");
    EXPECT_EQ(lines[12], "999|.5");
    EXPECT_EQ(lines[13], "费率文件");
    EXPECT_EQ(lines[14], ",,,,,,,,,,,,,,,,,");  // no rate source read: eighteen empty fields
}

TEST_F(ConvertedProjectWriter, TextsThatWouldBreakTheFileAreWrittenAsBlanks) {
    AnswerPassword("ab");
    ReadOld(WriteFile("t.gqd", SampleOldLines()), true);
    sheet.SetTextMatrix(1, qfconvert::kColName, "甲|乙");
    sheet.SetTextMatrix(1, qfconvert::kColUnit, "k\r\nm");
    // Whole texts that the main program would take for a section of its own.
    sheet.SetTextMatrix(2, qfconvert::kColLevel1, " 属性文件");
    app.State().Properties.ProjectName = "费率文件";
    // Adds a third data row, whose number an old file may not carry.
    sheet.SetRows(4);
    sheet.SetTextMatrix(3, qfconvert::kColNormNo, "500000");
    // The bar, the carriage return and the line feed are the three replaced characters. The two
    // section names are the first cell of row 2 and the project name; the row left out is row 3.
    ui.ExpectExactMessage(std::string(qfconvert::kSaved) +
                          "\r\n有3个分隔符或控制字符已写成空格。\r\n有2个字段与项目文件的段名相同，已在前面加全角空格。"
                          "\r\n有1行的定额号不能写入，这些行未保存。");
    SaveAs(folder / "t.ggy");
    const std::vector<std::string> lines = base::ReadTextLines(folder / "t.ggy");
    // As long as the unaltered example: the added row is dropped and no replaced character splits
    // a line.
    ASSERT_EQ(lines.size(), 55u);
    EXPECT_EQ(lines[0], "一|||甲 乙||k  m|10||  |50|  |  |  |  |  |  |  |  |");
    // The leading blank does not hide the section name from the check, and it is kept behind the
    // full-width space.
    EXPECT_EQ(lines[1].substr(0, lines[1].find('|')), "　 属性文件");
    EXPECT_EQ(lines[2].substr(0, 3), "九");
    EXPECT_EQ(lines[34].substr(0, lines[34].find('|')), "　费率文件");
}

TEST_F(ConvertedProjectWriter, RefusalsAndFailuresLeaveNoFile) {
    AnswerPassword("ab");
    ReadOld(WriteFile("t.gqd", SampleOldLines()), true);
    ui.ClearMessages();

    // No target has been chosen yet, so the box is empty. This is a different message from a write
    // that fails.
    ui.ExpectExactMessage(std::string(qfconvert::kNoTargetMessage));
    w.Command7.UserClicked();
    EXPECT_EQ(ui.Messages().back().icon, ui::MsgIcon::Exclamation);
    EXPECT_EQ(ui.Messages().back().title, "问题提示");

    ui.ExpectExactMessage(std::string(qfconvert::kSaveFailed));
    // Saving does not create a missing folder.
    SaveAs(folder / "missing" / "t.ggy");
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));

    ui.ExpectExactMessage(std::string(qfconvert::kSaveFailed));
    // A box holding only blanks does not count as empty: it gets the failure message, not the one
    // for no target.
    w.Text4.UserTyped("   ");
    w.Command7.UserClicked();

    // An old file of kind 2.
    app.State().Result->Kind = 2;
    ui.ExpectExactMessage(std::string(qfconvert::kKindRefused));
    SaveAs(folder / "t.ggy");
    EXPECT_FALSE(std::filesystem::exists(folder / "t.ggy"));
    ui.VerifyAndClear();

    // The target dialog: budget files first for a budget, asking before it replaces a file.
    app.State().Result->Kind = 1;
    ui.QueueSaveFile(std::nullopt);
    w.Command4.UserClicked();
    // The cancelled dialog leaves the box alone; it still holds the target of the refused save.
    EXPECT_EQ(w.Text4.Text(), base::NativePath(folder / "t.ggy"));
    const ui::FileDialogOptions& dialog = ui.FileDialogs().back();
    EXPECT_EQ(dialog.filter, "青枫估概预(*.ggy)|*.ggy|青枫清单(*.gqf)|*.gqf|all files(*.*)|*.*");
    // 保存 asks before it replaces a file; the dialog does not ask first.
    EXPECT_FALSE(dialog.overwritePrompt);
    EXPECT_EQ(dialog.defaultExtension, "ggy");
    EXPECT_EQ(dialog.fileName, "");
}

// A target named without the kind's extension gets it (a dot inside the name, or another extension,
// is part of the name), as the desktop and the open dialogs know a project by it; a target that exists (the box keeps the last one) is replaced only after the
// question, answered 是.
TEST_F(ConvertedProjectWriter, TheKindsExtensionAndTheQuestionBeforeAFileIsReplaced) {
    struct Case {
        const char* kind;
        const char* typed;
        const char* written;
    };
    // A dot in a folder name or in 1.5 starts no extension, and .txt is not replaced but followed
    // by .ggy. The kind's own extension is recognised in capitals, so 桥.GGY stays as typed.
    for (const Case& c : {Case{"1", "预算项目", "预算项目.ggy"}, Case{"3", "清单项目", "清单项目.gqf"},
                          Case{"3", "带点的.目录/项目", "带点的.目录/项目.gqf"}, Case{"1", "已有扩展名.txt", "已有扩展名.txt.ggy"},
                          Case{"3", "二期1.5标", "二期1.5标.gqf"}, Case{"1", "桥.GGY", "桥.GGY"}}) {
        SCOPED_TRACE(c.typed);
        std::vector<std::string> old = SampleOldLines();
        old.erase(old.begin());  // no password
        // With the password line gone, index 2 is the marker line, which sets the kind.
        old[2] = std::string("属性文件|") + c.kind;
        ReadOld(WriteFile("t.gqd", old));
        ui.VerifyAndClear();
        const std::filesystem::path typed = folder / base::PathFromUtf8(c.typed);
        const std::filesystem::path written = folder / base::PathFromUtf8(c.written);
        std::filesystem::create_directories(written.parent_path());
        ui.ExpectExactMessage(std::string(qfconvert::kSaved));
        SaveAs(typed);
        ui.VerifyAndClear();
        // The box takes the completed name, so the next save meets the file just written.
        EXPECT_EQ(w.Text4.Text(), base::NativePath(written));
        ASSERT_TRUE(std::filesystem::exists(written));
        // The two names are equal for 桥.GGY, where the typed name is the saved file itself.
        if (typed != written) {
            EXPECT_FALSE(std::filesystem::exists(typed));
        }
        const std::vector<std::string> saved = base::ReadTextLines(written);

        // 保存 again into the box's target: 否 keeps the file, 是 replaces it.
        base::WriteTextLines(written, {"用户的文件"});
        ui.ExpectExactMessage(std::string(qfconvert::kOverwriteQuestion), ui::MsgAnswer::No);
        w.Command7.UserClicked();
        ui.VerifyAndClear();
        EXPECT_EQ(base::ReadTextLines(written), std::vector<std::string>{"用户的文件"});
        ui.ExpectExactMessage(std::string(qfconvert::kOverwriteQuestion), ui::MsgAnswer::Yes);
        ui.ExpectExactMessage(std::string(qfconvert::kSaved));
        w.Command7.UserClicked();
        const std::vector<qftest::RecordedMessage>& asked = ui.Messages();
        // The question is the last message but one, followed by the saved notice; the length is
        // asserted first because size() - 2 would wrap round on a shorter list.
        ASSERT_GE(asked.size(), 2u);
        EXPECT_EQ(asked[asked.size() - 2].buttons, ui::MsgButtons::YesNoDefaultNo);
        EXPECT_EQ(asked[asked.size() - 2].icon, ui::MsgIcon::Information);
        EXPECT_EQ(asked[asked.size() - 2].title, "问题提示");
        ui.VerifyAndClear();
        EXPECT_EQ(base::ReadTextLines(written), saved);
    }
}

}  // namespace converted_project_writer_test

// The fee file: its two splitters, the exact bytes the writer puts on disk, reading it back, the
// reader's cases by extension and table head, and the failures of saving and reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "apps/qffee/fee_calc.h"
#include "apps/qffee/fee_file.h"
#include "apps/qffee/fee_file_lines.h"
#include "base/failure.h"
#include "base/text.h"
#include "base/text_file.h"
#include "fee_app_fixture.h"
#include "ui/toolbar.h"

namespace fee_file_test {

namespace fs = std::filesystem;

// The fields joined by "|", filled up with empty fields to count.
std::string Line(std::vector<std::string> fields, std::size_t count) {
    fields.resize(count);
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += '|';
        line += fields[i];
    }
    return line;
}

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Fields(const qffee::SplitFields& fields) {
    std::vector<std::string> out;
    for (int n = 1; n <= fields.Filled(); ++n) out.push_back(fields[n]);
    return out;
}

TEST(FeeSplitters, CutLikeTheProgramDoes) {
    struct Case {
        const char* line;
        std::vector<std::string> fields;
    };
    const Case lines[] = {
        {"a|b|c", {"a", "b", "c"}}, {"a||c", {"a", "", "c"}}, {"a|b|", {"a", "b|"}},
        {"a|b||", {"a", "b", "|"}}, {"", {}},                 {"abc", {"abc"}},
        {"|", {"|"}},               {"||", {"", "|"}},        {" a | b", {" a ", " b"}},
        {"甲|乙", {"甲", "乙"}},
    };
    for (const Case& c : lines) {
        SCOPED_TRACE(c.line);
        const qffee::SplitFields fields = qffee::SplitFeeFileLine(c.line);
        EXPECT_EQ(Fields(fields), c.fields);
        EXPECT_EQ(fields[fields.Filled() + 1], "");  // the slots after the last are empty
    }
    const Case names[] = {
        {"甲，乙,丙", {"甲", "乙", "丙"}}, {"一期,二期", {"一期", "二期"}}, {"一期，", {"一期，"}},
        {"a,,b", {"a", "", "b"}},          {"a|b", {"a|b"}},
    };
    for (const Case& c : names) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Fields(qffee::SplitPeriodNames(c.line)), c.fields);
    }
}

TEST(FeeSplitters, HoldOneHundredAndFiftyFields) {
    EXPECT_EQ(qffee::SplitFeeFileLine(Line(std::vector<std::string>(100, "x"), 100)).Filled(), 100);
    EXPECT_THROW(qffee::SplitFeeFileLine(Line(std::vector<std::string>(101, "x"), 101)), base::Failure);
    EXPECT_EQ(qffee::SplitFeeFileLine(Line({"x"}, 101)).Filled(), 100);  // the last two empty fields are one "|"
    EXPECT_EQ(qffee::SplitPeriodNames(std::string(49, ',') + "x").Filled(), 50);
    EXPECT_THROW(qffee::SplitPeriodNames(std::string(50, ',') + "x"), base::Failure);
    EXPECT_EQ(qffee::SplitFeeFileLine("a")[200], "");
    EXPECT_THROW(qffee::SplitFeeFileLine("a")[201], base::Failure);
}

// The filled fields a row cut gives, by column.
std::vector<std::pair<int, std::string>> RowCut(const std::string& line, int count) {
    std::vector<std::string_view> fields(static_cast<std::size_t>(count));
    std::vector<int> filled(static_cast<std::size_t>(count));
    const int n = qffee::CutFeeFileRow(line, count, fields.data(), filled.data());
    std::vector<std::pair<int, std::string>> out;
    for (int i = 0; i < n; ++i) {
        const int k = filled[static_cast<std::size_t>(i)];
        out.emplace_back(k, std::string(fields[static_cast<std::size_t>(k)]));
    }
    // The columns not listed are left empty.
    for (int k = 0; k < count; ++k) {
        const bool listed = std::find(filled.begin(), filled.begin() + n, k) != filled.begin() + n;
        if (!listed) {
            EXPECT_EQ(fields[static_cast<std::size_t>(k)], "") << "column " << k;
        }
    }
    return out;
}

TEST(FeeSplitters, RowCutListsTheFilledFieldsByColumn) {
    using Filled = std::vector<std::pair<int, std::string>>;
    const std::string a63(63, 'a');
    const std::string a64(64, 'a');
    const std::string y1500(1500, 'y');
    struct Case {
        std::string line;
        int count;
        Filled want;
    };
    const Case cases[] = {
        {"a|b|c", 5, {{0, "a"}, {1, "b"}, {2, "c"}}},
        {"a||c", 5, {{0, "a"}, {2, "c"}}},
        {"a|b|", 5, {{0, "a"}, {1, "b|"}}},  // the last character ends the last field
        {"a|b||", 5, {{0, "a"}, {1, "b"}, {2, "|"}}},
        {"", 5, {}},
        {"|", 5, {{0, "|"}}},
        {"||", 5, {{1, "|"}}},
        {"|||x", 5, {{3, "x"}}},
        {" a | b", 5, {{0, " a "}, {1, " b"}}},
        {"甲|乙", 5, {{0, "甲"}, {1, "乙"}}},
        {"a|b|c|d", 2, {{0, "a"}, {1, "b"}}},  // fields past count are not looked at
        {"||c|d", 2, {}},
        // Bars at the last and the first character of a 64-byte block, and a field across it.
        {a63 + "|b", 5, {{0, a63}, {1, "b"}}},
        {a64 + "|b", 5, {{0, a64}, {1, "b"}}},
        {a63 + "|", 5, {{0, a63 + "|"}}},
        {"x|" + a64 + "a|z", 5, {{0, "x"}, {1, a64 + "a"}, {2, "z"}}},
        {std::string(64, '|') + "q", 70, {{64, "q"}}},
        {std::string(65, '|'), 70, {{64, "|"}}},
        // A field that starts a block's last byte and ends in the next, and bars across a block's end.
        {std::string(63, '|') + "a|b", 70, {{63, "a"}, {64, "b"}}},
        {a63 + "||b", 5, {{0, a63}, {2, "b"}}},
        // A line longer than the block map holds.
        {"x|" + y1500 + "||z", 5, {{0, "x"}, {1, y1500}, {3, "z"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.substr(0, 80));
        EXPECT_EQ(RowCut(c.line, c.count), c.want);
    }
}

TEST(FeeSplitters, RowCutFailsOnTheHundredAndFirstField) {
    const std::string longText(1200, 't');
    EXPECT_EQ(RowCut(Line(std::vector<std::string>(100, "x"), 100), 41).size(), 41u);
    // "x", and the last two empty fields as one "|" in column 99.
    EXPECT_EQ(RowCut(Line({"x"}, 101), 100), (std::vector<std::pair<int, std::string>>{{0, "x"}, {99, "|"}}));
    EXPECT_THROW(RowCut(Line(std::vector<std::string>(101, "x"), 101), 41), base::Failure);
    EXPECT_THROW(RowCut(Line({"x"}, 102), 41), base::Failure);
    EXPECT_NO_THROW(RowCut(Line({longText}, 100), 41));
    EXPECT_THROW(RowCut(Line({longText}, 102), 41), base::Failure);
    EXPECT_THROW(RowCut(Line({longText, "", "y"}, 101) + "z", 41), base::Failure);
}

TEST(FeeSplitters, RowCutTakesTheSplittersFields) {
    // Lines of bars, blanks, letters and two-byte characters around the block sizes and past the
    // bar map's length, cut by the row cut and by the splitter.
    std::mt19937 random(20260307);
    const char* const pieces[] = {"|", "|", "|", "a", " ", "甲", "12.5", "||||"};
    for (int n = 0; n < 400; ++n) {
        std::string line;
        const std::size_t size = std::uniform_int_distribution<std::size_t>(0, 1100)(random);
        while (line.size() < size) line += pieces[std::uniform_int_distribution<int>(0, 7)(random)];
        SCOPED_TRACE(line);
        std::vector<std::pair<int, std::string>> split;
        bool splitFails = false;
        try {
            const qffee::SplitFields fields = qffee::SplitFeeFileLine(line);
            for (int k = 0; k < 60; ++k)
                if (!fields[k + 1].empty()) split.emplace_back(k, fields[k + 1]);
        } catch (const base::Failure&) {
            splitFails = true;
        }
        if (splitFails) {
            EXPECT_THROW(RowCut(line, 60), base::Failure);
        } else {
            EXPECT_EQ(RowCut(line, 60), split);
        }
    }
}

class FeeFile : public qffee_test::FeeAppFixture {
protected:
    // A new sheet cut to six rows: 第100章, a section row 202-1, a detail row under it and the grand
    // total row; the quantities typed, the period names and the amount property set.
    void BuildTwoItems() {
        sheet.SetRows(6);
        sheet.SetText(3, 1, "");
        sheet.SetText(3, 2, "202-1");
        sheet.SetText(3, 4, "清理与掘除");
        sheet.SetText(3, 5, "m2");
        sheet.SetText(3, 6, "12.5");
        sheet.SetText(4, 1, "");
        sheet.SetText(4, 4, "人工清理");
        sheet.SetText(4, 5, "m2");
        sheet.SetText(4, 6, "0.333");
        sheet.SetText(5, 1, "");
        sheet.SetText(5, 4, "第100章至700章清单合计");
        Type(3, 7, "3");
        Type(3, 9, "1.5");
        Type(3, 11, "2.25");
        Type(4, 9, "1");
        Type(4, 11, "1");
        state.PeriodNames = "一期,二期";
        state.FeeFileProperties[17] = "0位";
    }
    fs::path SaveAs(const std::string& name) {
        const fs::path path = folder / "项目文件夹" / base::PathFromUtf8(name);
        ui.QueueSaveFile(path);
        state.FeeFilePath.clear();
        EXPECT_TRUE(qffee::subbcwj(app));
        return path;
    }
    void Open(const fs::path& path) {
        state.FeeFilePath = PathText(path);
        qffee::subdkwj(app);
    }
};

TEST_F(FeeFile, TwoItemsSaveToTheseBytes) {
    BuildTwoItems();
    const fs::path path = SaveAs("两项.qfe");
    std::vector<std::string> heads = {"序号", "章号", "节号", "小节号", "项目节名称", "单位", "单价"};
    for (int i = 0; i < 17; ++i) {
        heads.push_back("数量");
        heads.push_back("金额");
    }
    std::vector<std::string> item = {"2", "", "202-1", "", "清理与掘除", "m2", "12.5", "3", "37.50",
                                     "1.5", "18.75", "2.25", "28.13"};
    item.resize(41);
    item[39] = "3.750";
    item[40] = "46.88";
    std::vector<std::string> total = {"4", "", "", "", "第100章至700章清单合计", "", "", "", "37.50", "", "18.75", "", "28.13"};
    total.resize(41);
    total[40] = "46.88";
    const std::vector<std::string> lines = {
        "[AA99000]|文件头|  ",
        "[AA99010]|表格数据|5|40",
        Line(heads, 41),
        Line({"1", "第100章", "", "", "总则"}, 41),
        Line(item, 41),
        Line({"3", "", "", "", "  人工清理", "m2", "0.333", "", "", "1", "0.33", "1", "0.33"}, 41),
        Line(total, 41),
        "[AA99020]|文件属性|一期,二期",
        "||||||||||||||||0位|||",
        "[AA99030]|单元格设置",
        "[AA99040]|单元格其他",
    };
    std::string expected;
    for (const std::string& line : lines) expected += base::EncodeCp936(line) + "\r\n";
    EXPECT_EQ(Bytes(path), expected);
    EXPECT_EQ(state.FeeSheetModified, 0);
    EXPECT_EQ(state.FeeFilePath, PathText(path));
    EXPECT_EQ(main.Caption(), "青枫公路费用  " + PathText(path));
    EXPECT_EQ(main.sbStatusBar.Panel(1).Text(), "状态");
}

TEST_F(FeeFile, ReopenedShowsTheSameCellsInTheirReadForms) {
    BuildTwoItems();
    const fs::path path = SaveAs("两项.qfe");
    std::vector<std::vector<std::string>> before(6);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 41; ++c) before[static_cast<std::size_t>(r)].push_back(sheet.Text(r, c));
    qffee::subxjwj(app);
    Open(path);
    ASSERT_EQ(sheet.Rows(), 6);
    ASSERT_EQ(sheet.Cols(), 41);
    EXPECT_EQ(main.Caption(), "青枫公路费用  " + PathText(path));
    EXPECT_EQ(state.FeeFilePath, PathText(path));
    EXPECT_EQ(state.FeeSheetModified, 0);
    EXPECT_EQ(state.PeriodNames, "一期,二期");
    EXPECT_EQ(state.FeeFileProperties[17], "0位");
    EXPECT_EQ(state.AmountDecimals, 0);
    // What reads back otherwise: numbers in their plain form, names trimmed, column 8 recomputed,
    // the titles rebuilt from the names.
    before[0][9] = before[0][10] = "一期";
    before[0][11] = before[0][12] = "二期";
    for (int c = 13; c <= 38; ++c) before[0][static_cast<std::size_t>(c)] = "";
    before[3][8] = "37.5";
    before[3][39] = "3.75";
    before[4][4] = "人工清理";
    before[4][6] = ".333";
    before[4][10] = before[4][12] = ".33";
    before[5][8] = "37.5";
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 41; ++c) {
            SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
            EXPECT_EQ(sheet.Text(r, c), before[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
        }
    for (int c = 9; c < 41; ++c) EXPECT_EQ(sheet.ColAlignment(c), ui::AlignCenterCenter) << c;
    EXPECT_EQ(sheet.ColAlignment(8), ui::AlignRightCenter);
    EXPECT_EQ(sheet.CellForeColor(3, 1), ui::Rgb(0, 128, 0));
    EXPECT_EQ(sheet.CellAlignment(4, 4), ui::AlignLeftCenter);
    for (int r = 2; r < 6; ++r) EXPECT_EQ(sheet.RowHeight(r), 300);

    // Saved again unchanged, it writes the same bytes as the file it came from when read once more.
    const fs::path second = SaveAs("第二次.qfe");
    Open(second);
    const fs::path third = SaveAs("第三次.qfe");
    EXPECT_EQ(Bytes(second), Bytes(third));
}

// A text of n characters drawn in turn from pieces that a plain line could not hold.
std::string LongText(std::size_t n) {
    const std::vector<std::string> pieces = {"钢", "筋", "\r", "\n", "|", "\\", "\t", "a", "光"};
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += pieces[i % pieces.size()];
    return text;
}

class FeeFileTexts : public FeeFile {
protected:
    // The texts in the name and unit cells of the section row, in a property and in the period
    // names; saved and opened again.
    void RoundTrip(const std::string& text, const std::string& file) {
        qffee::subxjwj(app);
        BuildTwoItems();
        sheet.SetText(3, 4, text);
        sheet.SetText(3, 5, text);
        state.FeeFileProperties[1] = text;
        state.PeriodNames = text;
        const fs::path path = SaveAs(file);
        qffee::subxjwj(app);
        Open(path);
    }
    // What comes back: the texts (blanks at the ends trimmed, as every name comes back) and the
    // rest of the sheet in its place.
    void ExpectSameSheet(const std::string& text) {
        const std::string trimmed = base::text::Trim(text);
        ASSERT_EQ(sheet.Rows(), 6);
        ASSERT_EQ(sheet.Cols(), 41);
        EXPECT_EQ(sheet.Text(3, 4), trimmed);
        EXPECT_EQ(sheet.Text(3, 5), trimmed);
        EXPECT_EQ(state.FeeFileProperties[1], trimmed);
        EXPECT_EQ(state.PeriodNames, trimmed);
        EXPECT_EQ(sheet.Text(3, 2), "202-1");
        EXPECT_EQ(sheet.Text(3, 6), "12.5");
        EXPECT_EQ(sheet.Text(3, 7), "3");
        EXPECT_EQ(sheet.Text(3, 9), "1.5");
        EXPECT_EQ(sheet.Text(4, 4), "人工清理");
        EXPECT_EQ(sheet.Text(4, 0), "3");
        EXPECT_EQ(sheet.Text(5, 4), "第100章至700章清单合计");
        EXPECT_EQ(state.FeeFileProperties[17], "0位");
        EXPECT_TRUE(ui.Messages().empty());
    }
};

TEST_F(FeeFileTexts, EveryTextComesBackAsItWasSaved) {
    const std::string texts[] = {
        "钢筋\r\n光圆", "一行\n二行\n三行", "末尾换行\r\n", "\r", "\n\n", "甲\t乙", "\t前后\t", "a|b", "|",
        "||", "a|", "|a", "C:\\new\\table", "\\", "\\s", "末尾\\", "\\r\\n", "\\|\\", "｜全角", "逗号,分开，名称",
        "钢筋\r\n\\n|", LongText(4000),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        RoundTrip(text, "文本.qfe");
        ExpectSameSheet(text);
    }
}

TEST_F(FeeFileTexts, RandomTextsComeBackAsTheyWereSaved) {
    const std::vector<std::string> pieces = {"a", "甲", " ", "\r", "\n", "\t", "|", "\\", "s", "n", "r",
                                             "t", ",", "，", "｜", "0", "1.5"};
    std::mt19937 random(20261218);
    std::uniform_int_distribution<std::size_t> length(0, 30);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    for (int round = 0; round < 150; ++round) {
        std::string text;
        for (std::size_t n = length(random); n > 0; --n) text += pieces[piece(random)];
        SCOPED_TRACE(::testing::Message() << "round " << round << ": " << text);
        RoundTrip(text, "随机.qfe");
        ASSERT_NO_FATAL_FAILURE(ExpectSameSheet(text));
    }
}

TEST_F(FeeFileTexts, LineBreaksAreStoredEscapedInAMarkedFile) {
    BuildTwoItems();
    sheet.SetText(3, 4, "钢筋\r\n光圆\\");
    const fs::path path = SaveAs("转义.qfe");
    const std::vector<std::string> lines = base::ReadTextLines(path);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "[AA99000]|文件头|  |转义");
    EXPECT_EQ(qffee::SplitFeeFileLine(lines[4])[5], "钢筋\\r\\n光圆\\\\");
    EXPECT_EQ(lines[7], "[AA99020]|文件属性|一期,二期");
}

TEST_F(FeeFileTexts, FilesWrittenBeforeReadAsTheyStand) {
    // No mark in the header: a "\" is a character like any other, as it always was.
    const std::string heads = Line({"序号", "章号", "节号", "小节号", "项目节名称", "单位", "单价", "数量", "金额",
                                    "数量", "金额", "数量", "金额"}, 13);
    Open(WriteFile("旧.qfe", {"[AA99000]|文件头|  ", "[AA99010]|表格数据|3|12", heads,
                              Line({"1", "", "101-1", "", "C:\\new\\t1", "\\s", "2", "3"}, 13),
                              Line({"2", "", "", "", "第100章至700章清单合计"}, 13), "[AA99020]|文件属性|第\\n期",
                              Line({"a\\rb"}, 20)}));
    ASSERT_EQ(sheet.Rows(), 4);
    EXPECT_EQ(sheet.Text(2, 4), "C:\\new\\t1");
    EXPECT_EQ(sheet.Text(2, 5), "\\s");
    EXPECT_EQ(sheet.Text(2, 8), "6");
    EXPECT_EQ(state.PeriodNames, "第\\n期");
    EXPECT_EQ(state.FeeFileProperties[1], "a\\rb");
}

TEST(FeeFieldEscape, EscapesAndReadsBack) {
    struct Case {
        std::string text, escaped;
    };
    const Case cases[] = {
        {"", ""}, {"甲", "甲"}, {"\r\n", "\\r\\n"}, {"\t", "\\t"}, {"|", "\\s"}, {"\\", "\\\\"}, {"\\n", "\\\\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qffee::EscapedField(c.text), c.escaped);
        EXPECT_EQ(qffee::UnescapedField(c.escaped), c.text);
    }
    // A "\" before any other character, or at the end, stands for itself.
    EXPECT_EQ(qffee::UnescapedField("a\\xb\\"), "a\\xb\\");
    EXPECT_TRUE(qffee::NeedsEscapedFields("a\nb"));
    EXPECT_TRUE(qffee::NeedsEscapedFields("a|b"));
    EXPECT_FALSE(qffee::NeedsEscapedFields("a\tb\\"));
}

TEST_F(FeeFile, ReaderCasesByTableHeadAndExtension) {
    const std::string thirteen = Line({"序号", "章号", "节号", "小节号", "项目节名称", "单位", "单价", "数量", "金额",
                                       "数量", "金额", "数量", "金额"}, 13);
    const std::string row = Line({"1", "", "101-1", "", " 保险费 ", "总额", "1500", "2", "", "1", "1500", "1", "1500"}, 13);
    const std::string total = Line({"2", "", "", "", "第100章至700章清单合计"}, 13);
    {
        SCOPED_TRACE("13 columns stay 13");
        Open(WriteFile("一期.qfe", {"[AA99000]|文件头|  ", "[AA99010]|表格数据|3|12", thirteen, row, total}));
        ASSERT_EQ(sheet.Cols(), 13);
        ASSERT_EQ(sheet.Rows(), 4);
        EXPECT_EQ(sheet.Text(0, 9), "第1期");  // no "[AA99020]": the default titles
        EXPECT_EQ(sheet.Text(0, 11), "合计");
        EXPECT_EQ(sheet.Text(2, 4), "保险费");
        EXPECT_EQ(sheet.Text(2, 8), "3000");
        EXPECT_EQ(sheet.Text(3, 8), "3000");
        EXPECT_EQ(state.PeriodNames, "");
        EXPECT_EQ(state.AmountDecimals, 100);
    }
    {
        SCOPED_TRACE("C of 11 keeps 41 columns; capitals read");
        Open(WriteFile("窄.QFE", {"[AA99010]|表格数据|3|11", thirteen, row, total}));
        EXPECT_EQ(sheet.Cols(), 41);
        EXPECT_EQ(sheet.Text(2, 2), "101-1");
        EXPECT_EQ(sheet.Text(0, 9), "第1期");
        EXPECT_EQ(sheet.Text(0, 37), "第15期");
    }
    {
        // The 29 bytes of the head hold two lines of 13 cells at most: not the 30,000 rows it asks for.
        SCOPED_TRACE("a head asking for more rows than its file can hold");
        Open(WriteFile("残.qfe", {"[AA99010]|表格数据|30000|12"}));
        EXPECT_EQ(sheet.Rows(), 2);
        EXPECT_EQ(sheet.Cols(), 13);
    }
    {
        SCOPED_TRACE("a project file is not read as a fee file and never named for a save");
        Open(WriteFile("清单.gqf", {"[AA99010]|表格数据|3|12", thirteen, row, total}));
        EXPECT_EQ(sheet.Cols(), 41);
        EXPECT_EQ(state.FeeFilePath, "");
        EXPECT_EQ(main.Caption(), "青枫公路费用  [新文件]");
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(FeeFile, EmptyCellsAtALineEnd) {
    const std::string heads = Line({"序号", "章号", "节号", "小节号", "项目节名称", "单位", "单价", "数量", "金额",
                                    "数量", "金额", "数量", "金额"}, 13);
    Open(WriteFile("尾.qfe", {"[AA99010]|表格数据|4|12", heads,
                              "1||101-1||甲|m|2|3||1|2|5|",     // the last cell only empty: "5|" still reads 5
                              "2||101-2||乙|m|2|3||1|2||",      // the last two empty: the "|" is skipped
                              "3||||第100章至700章清单合计"}));
    ASSERT_EQ(sheet.Rows(), 5);
    EXPECT_EQ(sheet.Text(2, 11), "5");
    EXPECT_EQ(sheet.Text(2, 12), "");
    EXPECT_EQ(sheet.Text(3, 11), "");
    EXPECT_EQ(sheet.Text(3, 12), "");
    EXPECT_EQ(sheet.Text(3, 10), "2");
    EXPECT_EQ(sheet.Text(4, 8), "12");
}

TEST_F(FeeFile, ARowsLastFilledFieldThatLeavesItsCellEmpty) {
    // The reader gives a new row's texts up to its last text: a field after it that leaves its
    // cell empty (a number that reads 0, blanks in a text cell, the closing bar) must leave every
    // cell from there on empty, and a text in the last column must still arrive.
    Open(WriteFile("末格.qfe", {"[AA99010]|表格数据|7|12", Line({"序号"}, 13),
                                "1||101-1||甲|m|2|3||0||",       // the number 0 in column 9
                                "2||101-2||乙|   ",              // blanks as the line's last field
                                "3||101-3||丙|m|1|1|||||7",      // a text in the last column
                                "||||||||||||",                  // the closing bar only
                                "5||101-5||戊|m|0|0|||4",        // numbers that read 0 before a text
                                "||||第100章至700章清单合计"}));
    EXPECT_TRUE(ui.Messages().empty());
    ASSERT_EQ(sheet.Rows(), 8);
    struct Want {
        int row;
        int col;
        const char* text;
    };
    for (const Want& w : {Want{2, 4, "甲"}, Want{2, 7, "3"}, Want{2, 8, "6"}, Want{2, 9, ""}, Want{2, 12, ""},
                          Want{3, 4, "乙"}, Want{3, 5, ""}, Want{3, 8, ""}, Want{3, 12, ""},
                          Want{4, 11, ""}, Want{4, 12, "7"}, Want{4, 8, "1"},
                          Want{5, 0, "4"}, Want{5, 4, ""}, Want{5, 8, ""}, Want{5, 12, ""},
                          Want{6, 6, ""}, Want{6, 7, ""}, Want{6, 9, ""}, Want{6, 10, "4"}, Want{6, 11, ""},
                          Want{7, 0, "6"}, Want{7, 8, "7"}}) {
        SCOPED_TRACE(std::to_string(w.row) + "," + std::to_string(w.col));
        EXPECT_EQ(sheet.Text(w.row, w.col), w.text);
    }
}

TEST_F(FeeFile, ReadAmountsAreTheRoundedProductsAndTheRowsAreNumbered) {
    const std::string heads = Line({"序号", "章号", "节号", "小节号", "项目节名称", "单位", "单价", "数量", "金额",
                                    "数量", "金额", "数量", "金额"}, 13);
    Open(WriteFile("金额.qfe", {"[AA99010]|表格数据|8|12", heads,
                                "7||101-1||甲|m|9.5|5|47.5",   // the amount as written: kept
                                "x||101-2||乙|m|9.5|5|99",     // another amount: the product
                                "||101-3||丙|m|2.5|3|7.50",    // the product, not in its written form
                                "||101-4||丁|m|0.125|1|0.13",  // 0.125 rounds up; written without the 0
                                "||101-5||戊|m|3|0|5",         // no product: no amount
                                "-1||101-6||己|m|-2|3.5|-7",   // a negative amount as written
                                "||||第100章至700章清单合计||||12345"}));
    EXPECT_TRUE(ui.Messages().empty());
    ASSERT_EQ(sheet.Rows(), 9);
    struct Want {
        int row;
        const char* serial;
        const char* amount;
    };
    for (const Want& w : {Want{2, "1", "47.5"}, Want{3, "2", "47.5"}, Want{4, "3", "7.5"}, Want{5, "4", ".13"},
                          Want{6, "5", ""}, Want{7, "6", "-7"}, Want{8, "7", "95.63"}}) {
        SCOPED_TRACE(w.row);
        EXPECT_EQ(sheet.Text(w.row, 0), w.serial);
        EXPECT_EQ(sheet.Text(w.row, 8), w.amount);
    }
}

TEST_F(FeeFile, ARowNumberedWrongJustPastACarryIsRenumbered) {
    // 1,001 item rows numbered 1 to 1001 but for one: its number written as a count that carries
    // wrongly would write it. Whatever row is wrong, every row reads its own number after the open.
    struct Case {
        int serial;  // the row's number, row serial + 1
        const char* written;
    };
    for (const Case c : {Case{0, ""}, Case{10, "0"}, Case{10, "00"}, Case{100, "00"}, Case{100, "000"},
                         Case{1000, "000"}, Case{1000, "0000"}, Case{1001, "0001"}, Case{1001, "1000"}}) {
        SCOPED_TRACE(c.serial);
        std::vector<std::string> lines = {"[AA99010]|表格数据|1003|12", Line({"序号"}, 13)};
        for (int n = 1; n <= 1001; ++n) {
            const std::string serial = n == c.serial ? c.written : std::to_string(n);
            lines.push_back(Line({serial, "", "101-1", "", "甲", "m"}, 13));
        }
        lines.push_back(Line({"", "", "", "", "第100章至700章清单合计"}, 13));
        Open(WriteFile("编号.qfe", lines));
        EXPECT_TRUE(ui.Messages().empty());
        ASSERT_EQ(sheet.Rows(), 1004);
        for (const int row : {2, 10, 11, 12, 100, 101, 102, 1000, 1001, 1002, 1003}) {
            SCOPED_TRACE(row);
            EXPECT_EQ(sheet.Text(row, 0), std::to_string(row - 1));
        }
    }
}

TEST_F(FeeFile, AnOverflowingTotalFailsTheOpenAfterTheRowsAreNumbered) {
    // 1E+306 two hundred times: each amount is finite, their sum is not.
    std::vector<std::string> lines = {"[AA99010]|表格数据|202|12", Line({"序号"}, 13)};
    for (int n = 0; n < 200; ++n) lines.push_back(Line({"", "", "101-1", "", "甲", "m", "1E+306", "1"}, 13));
    lines.push_back(Line({"", "", "", "", "第100章至700章清单合计"}, 13));
    ui.ExpectExactMessage("在打开文件时出错，请再试试。");
    Open(WriteFile("溢出.qfe", lines));
    EXPECT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(state.FeeFilePath, "");
    ASSERT_EQ(sheet.Rows(), 203);
    EXPECT_EQ(sheet.Text(2, 8), "1E+306");
    EXPECT_EQ(sheet.Text(201, 8), "1E+306");
    EXPECT_EQ(sheet.Text(2, 0), "1");
    EXPECT_EQ(sheet.Text(202, 0), "201");
    EXPECT_EQ(sheet.Text(202, 8), "");  // no total
}

TEST_F(FeeFile, ATableHeadWithoutRowsKeepsTheRowsItAsksFor) {
    // Five rows asked for and none given: the new sheet's rows 2 to 4 stay as they were.
    const std::string properties = Line({"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "0位"}, 20);
    Open(WriteFile("空表.qfe", {"[AA99000]|文件头|  ", "[AA99010]|表格数据|5|12", "[AA99020]|文件属性|一期,二期",
                                properties, "[AA99030]|单元格设置", "[AA99040]|单元格其他"}));
    EXPECT_TRUE(ui.Messages().empty());
    ASSERT_EQ(sheet.Rows(), 5);
    EXPECT_EQ(sheet.Cols(), 13);
    EXPECT_EQ(sheet.Text(2, 1), "第100章");
    EXPECT_EQ(sheet.Text(4, 1), "第300章");
    EXPECT_EQ(sheet.Text(4, 0), "3");
    EXPECT_EQ(state.PeriodNames, "一期,二期");
    EXPECT_EQ(sheet.Text(0, 9), "一期");
}

TEST_F(FeeFile, ASecondTableHeadKeepsTheRowsReadBeforeIt) {
    // The second head asks for rows 0 to 3 after rows 1 to 5 were read: the row after it goes to
    // row 6, below them all, and as the last row takes the total of the amounts above it, 3 + 6 + 12.
    Open(WriteFile("两个表头.qfe", {"[AA99000]|文件头|  ", "[AA99010]|表格数据|10|12", "序号|章号|节号|细目号|名称|单位|单价|数量|金额|1|2|3|4",
                                    "1|第100章|||总则", "2||101-1||保险费||1.5|2", "3||101-2||费二||2|3", "4||101-3||费三||3|4",
                                    "[AA99010]|表格数据|3|12", "5||102-1||费四||4|5", "[AA99020]|文件属性|一期", Line({}, 20),
                                    "[AA99030]|单元格设置", "[AA99040]|单元格其他"}));
    EXPECT_TRUE(ui.Messages().empty());
    ASSERT_EQ(sheet.Rows(), 7);
    const struct {
        int row;
        const char* name;
        const char* amount;
    } rows[] = {{3, "保险费", "3"}, {4, "费二", "6"}, {5, "费三", "12"}, {6, "费四", "21"}};
    for (const auto& r : rows) {
        EXPECT_EQ(sheet.Text(r.row, 4), r.name) << "row " << r.row;
        EXPECT_EQ(sheet.Text(r.row, 8), r.amount) << "row " << r.row;
    }
}

TEST_F(FeeFile, MissingFileLeavesANewSheetUnderItsName) {
    const fs::path gone = folder / "项目文件夹" / "不在.qfe";
    Open(gone);
    EXPECT_EQ(sheet.Rows(), 10);
    EXPECT_EQ(sheet.Text(2, 1), "第100章");
    EXPECT_EQ(state.FeeFilePath, PathText(gone));
    EXPECT_EQ(main.Caption(), "青枫公路费用  " + PathText(gone));
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(FeeFile, FileFailingPartWayLeavesNoNameBehind) {
    const fs::path broken = WriteFile("坏.qfe", {"[AA99010]|表格数据|5|40", Line({"序号"}, 41),
                                                 Line({"1", "第100章", "", "", "总则"}, 41),
                                                 Line(std::vector<std::string>(101, "x"), 101),
                                                 "[AA99020]|文件属性|一期"});
    const std::string before = Bytes(broken);
    ui.ExpectExactMessage("在打开文件时出错，请再试试。");
    Open(broken);
    EXPECT_EQ(ui.LastMessage()->title, "信息提示");
    EXPECT_EQ(state.FeeFilePath, "");
    EXPECT_EQ(main.Caption(), "青枫公路费用  [新文件]");
    EXPECT_EQ(sheet.Text(2, 4), "总则");  // the rows read so far stay
    EXPECT_EQ(state.PeriodNames, "");
    // The next save asks for a name instead of writing the part read over the file.
    ui.QueueSaveFile(std::nullopt);
    EXPECT_FALSE(qffee::subbcwj(app));
    EXPECT_EQ(ui.FileDialogs().size(), 1u);
    EXPECT_EQ(Bytes(broken), before);
}

TEST_F(FeeFile, SaveDialogDefaultsAndTheExtensionOfATypedName) {
    // The name typed in the save dialog of 保存, the file written, and 打开 of that file by name.
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {{"无扩展名", "无扩展名.qfe"}, {"带扩展名.qfe", "带扩展名.qfe"}, {"大写.QFE", "大写.QFE"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        main.mnuFileNew.UserClicked();
        Type(3, 4, "土方");
        const fs::path written = folder / "项目文件夹" / base::PathFromUtf8(c.written);
        ui.QueueSaveFile(folder / "项目文件夹" / base::PathFromUtf8(c.typed));
        main.mnuFileSave.UserClicked();
        const ui::FileDialogOptions& options = ui.FileDialogs().back();
        EXPECT_EQ(options.filter, "青枫费用(*.qfe)|*.qfe|all files(*.*)|*.*");
        EXPECT_EQ(options.initialFolder, folder / "项目文件夹");
        EXPECT_EQ(options.fileName, "新费用1.qfe");
        EXPECT_EQ(options.defaultExtension, "qfe");
        EXPECT_FALSE(options.overwritePrompt);
        EXPECT_TRUE(fs::is_regular_file(written));
        EXPECT_EQ(state.FeeFilePath, PathText(written));
        EXPECT_EQ(main.Caption(), "青枫公路费用  " + PathText(written));
        EXPECT_EQ(state.RecentFeeFiles[5], PathText(written));
        main.mnuFileNew.UserClicked();
        ui.QueueOpenFile(written);
        main.mnuFileOpen.UserClicked();
        EXPECT_EQ(sheet.Text(3, 4), "土方");
        EXPECT_EQ(state.FeeFilePath, PathText(written));
    }
    EXPECT_FALSE(fs::exists(folder / "项目文件夹" / "无扩展名"));
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(FeeFile, AFileThatIsNoFeeFileIsRefusedWithTheReadersMessage) {
    const std::vector<std::string> feeLines = {"[AA99000]|文件头|  ", "[AA99010]|表格数据|3|12",
                                               Line({"序号"}, 13), Line({"1", "第100章", "", "", "总则"}, 13),
                                               Line({"2", "", "", "", "第100章至700章清单合计"}, 13),
                                               "[AA99020]|文件属性|他期"};
    const struct {
        const char* name;
        std::vector<std::string> lines;
    } cases[] = {
        {"无扩展名", feeLines},      // a fee file's lines under a name without ".qfe"
        {"混.Qfe", feeLines},        // the extension in mixed case
        {"文本.txt", {"一行文字"}},  // another kind of file
        {"不是.qfe", {"第一行", "[AA99020]|文件属性|他期"}},  // ".qfe" without a table
        {"空.qfe", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Type(3, 4, "改");
        state.FeeSheetModified = 0;
        const fs::path file = WriteFile(c.name, c.lines);
        ui.ClearMessages();
        ui.ExpectExactMessage("在打开文件时出错，请再试试。");
        ui.QueueOpenFile(file);
        main.mnuFileOpen.UserClicked();
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.LastMessage()->title, "信息提示");
        EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Information);
        // A new, unnamed sheet: nothing of the file, and no save that could replace it.
        EXPECT_EQ(sheet.Rows(), 10);
        EXPECT_EQ(sheet.Text(3, 4), "路基");
        EXPECT_EQ(sheet.Text(0, 9), "第1期");
        EXPECT_EQ(state.PeriodNames, "");
        EXPECT_EQ(state.FeeFilePath, "");
        EXPECT_EQ(main.Caption(), "青枫公路费用  [新文件]");
    }
}

TEST_F(FeeFile, CancelledSaveChangesNothing) {
    Type(3, 4, "改");
    ui.QueueSaveFile(std::nullopt);
    EXPECT_FALSE(qffee::subbcwj(app));
    EXPECT_EQ(state.FeeFilePath, "");
    EXPECT_EQ(state.FeeSheetModified, 1);
    EXPECT_EQ(state.RecentFeeFiles[5], "");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(FeeFile, FailedSaveShowsItsMessageAndLeavesTheOldFile) {
    const fs::path path = SaveAs("原.qfe");
    const std::string before = Bytes(path);
    Type(3, 4, "改");
    const fs::path aFolder = folder / "项目文件夹" / "文件夹.qfe";
    fs::create_directories(aFolder);
    ui.QueueSaveFile(aFolder);
    ui.ExpectExactMessage("在保存文件时出错，请再试试。");
    main.mnuFileSaveAs.UserClicked();
    EXPECT_EQ(ui.LastMessage()->title, "信息提示");
    EXPECT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(state.FeeSheetModified, 1);
    EXPECT_EQ(state.FeeFilePath, PathText(path));  // the file the caption still names
    EXPECT_EQ(main.Caption(), "青枫公路费用  " + PathText(path));
    EXPECT_EQ(Bytes(path), before);
    EXPECT_TRUE(fs::is_directory(aFolder));
    EXPECT_EQ(state.RecentFeeFiles[5], PathText(path));
    EXPECT_EQ(state.RecentFeeFiles[4], "");
}

// A name typed as "测试路/一段.qfe" is a file of a folder 测试路 that is not there: the save fails.
// A sheet whose own file could not be written asked no more: every later save failed at once.
TEST_F(FeeFile, SaveThatFailedOnceSucceedsOnTheNextTry) {
    struct Case {
        const char* name;
        bool opened;  // the sheet has a file of its own when the failing save starts
    };
    const Case cases[] = {{"a new sheet", false}, {"a sheet whose folder has gone", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Type(3, 4, "费用");
        const fs::path gone = folder / "项目文件夹" / "gone";
        fs::path failing = folder / "项目文件夹" / "测试路" / "一段.qfe";
        if (c.opened) {
            fs::create_directory(gone);
            failing = gone / "a.qfe";
            ui.QueueSaveFile(failing);
            ASSERT_TRUE(qffee::subbcwj(app));
            fs::remove_all(gone);
            Type(3, 4, "费用改");
        } else {
            ui.QueueSaveFile(failing);
        }
        const std::size_t dialogs = ui.FileDialogs().size();
        ui.ExpectExactMessage("在保存文件时出错，请再试试。");
        main.mnuFileSave.UserClicked();
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(state.FeeFilePath, "");
        EXPECT_EQ(state.FeeSheetModified, 1);

        const fs::path chosen = folder / "项目文件夹" / "测试路－一段.qfe";
        ui.QueueSaveFile(chosen);
        main.mnuFileSave.UserClicked();

        EXPECT_EQ(ui.FileDialogs().size(), dialogs + (c.opened ? 1u : 2u));
        EXPECT_EQ(ui.FileDialogs().back().fileName, "新费用1.qfe");
        EXPECT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(state.FeeFilePath, PathText(chosen));
        EXPECT_EQ(state.FeeSheetModified, 0);
        EXPECT_EQ(main.Caption(), "青枫公路费用  " + PathText(chosen));
        EXPECT_FALSE(fs::exists(failing));
        Open(chosen);
        EXPECT_EQ(sheet.Text(3, 4), c.opened ? "费用改" : "费用");
        fs::remove(chosen);
        state.FeeFilePath.clear();
        ui.ClearMessages();
    }
}

TEST_F(FeeFile, SheetWiderThanOneHundredColumnsIsRefused) {
    sheet.SetCols(101);
    state.FeeSheetModified = 1;
    ui.ExpectExactMessage(std::string(qffee::kTooManyColumns));
    EXPECT_FALSE(qffee::subbcwj(app));
    EXPECT_TRUE(ui.FileDialogs().empty());
    EXPECT_EQ(state.FeeSheetModified, 1);
    sheet.SetCols(99);  // 44 periods still go
    ui.QueueSaveFile(folder / "项目文件夹" / "宽.qfe");
    ASSERT_TRUE(qffee::subbcwj(app));
    Open(folder / "项目文件夹" / "宽.qfe");
    EXPECT_EQ(sheet.Cols(), 99);
}

}  // namespace fee_file_test

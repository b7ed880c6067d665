// The writer's stages: which stage a failure names, that a failed save leaves the earlier file as
// it was, what a completed save updates, and the row lines it writes.
#include <string>
#include <vector>

#include "core/project_file_format.h"
#include "project_file_test_fixture.h"

namespace {

using namespace pftest;

// Takes lines until the failing one, which throws as a full disk would.
class FailingSink final : public core::project_file::LineSink {
public:
    explicit FailingSink(int failAt) : failAt_(failAt) {}
    void WriteLine(std::string_view line) override {
        if (++count_ == failAt_) throw base::Failure("disk full");
        lines_.emplace_back(line);
    }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    int failAt_;
    int count_ = 0;
    std::vector<std::string> lines_;
};

class ProjectFileWriter : public ProjectFileTest {
protected:
    ProjectFileWriter() {
        State().ResetProjectValues();
        Sheet().SetRows(8);
        for (int r = 1; r < 8; ++r) Sheet().SetText(r, core::RowName, "行" + std::to_string(r));
    }
    // The number of the line (from 1) that starts with text in a complete write.
    int LineOf(const std::string& text) {
        FailingSink all(0);
        core::project_file::WriteProjectLines(State(), Sheet(), "header", all);
        for (std::size_t i = 0; i < all.Lines().size(); ++i) {
            if (all.Lines()[i].starts_with(text)) return static_cast<int>(i) + 1;
        }
        ADD_FAILURE() << text << " not written";
        return 0;
    }
};

TEST_F(ProjectFileWriter, AFailureNamesItsStage) {
    struct Case {
        std::string firstLineOfStage;
        int stage;
        int row;
    };
    const std::vector<Case> cases = {
        {"header", 1, 0},  {"|||行7|", 1, 7},   {"属性文件", 2, 7},  {"工料机单价", 3, 7}, {"费率文件", 4, 7},
        {"自采材料", 5, 7}, {"运输费用", 6, 7}, {"原价计算", 7, 7},  {"单元格批注", 8, 7}, {"单元格设置", 9, 7},
        {"总价调整数据tz", 10, 7}, {"补充数据", 11, 7}, {"增加数据1", 12, 7}, {"建管费|", 13, 7}, {"报表设置", 14, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstLineOfStage);
        FailingSink sink(LineOf(c.firstLineOfStage));
        try {
            core::project_file::WriteProjectLines(State(), Sheet(), "header", sink);
            ADD_FAILURE() << "no failure";
        } catch (const core::ProjectFileWriteFailure& failure) {
            EXPECT_EQ(failure.Stage(), c.stage);
            if (c.stage == 1) {
                EXPECT_EQ(failure.SheetRow(), c.row);
            }
            EXPECT_STREQ(failure.what(), "disk full");
        }
    }
    EXPECT_EQ(core::WriterStageMessage(1, 7), "在保存表格数据第7行时出错，请再试试。");
}

TEST_F(ProjectFileWriter, FailedSaveKeepsTheEarlierFile) {
    const fs::path file = ProjectFolder() / "旧.ggy";
    WriteBytes(file, "earlier project");
    State().identity.ProjectModified = 1;
    app_.Main().SetCaption("青枫公路造价    旧");

    // A sheet that lacks its last columns fails on the first row.
    Sheet().SetCols(20);
    try {
        Save(file);
        ADD_FAILURE() << "no failure";
    } catch (const core::ProjectFileWriteFailure& failure) {
        EXPECT_EQ(failure.Stage(), 1);
        EXPECT_EQ(failure.SheetRow(), 1);
    }
    EXPECT_EQ(ReadBytes(file), "earlier project");
    EXPECT_EQ(std::distance(fs::directory_iterator(ProjectFolder()), fs::directory_iterator()), 1);
    EXPECT_EQ(State().identity.ProjectModified, 1);
    EXPECT_EQ(app_.Main().Caption(), "青枫公路造价    旧");
    EXPECT_EQ(recentUpdates_, 0);

    // The folder is gone: the file cannot even be begun.
    Sheet().SetCols(core::SheetColumnCount);
    try {
        Save(folder_ / "没有的文件夹" / "a.ggy");
        ADD_FAILURE() << "no failure";
    } catch (const core::ProjectFileWriteFailure& failure) {
        EXPECT_EQ(failure.Stage(), 20);
    }

    // A password without cryptography: stage 0, which shows nothing.
    State().identity.ProjectPassword = "pw";
    hooks_.crypto = nullptr;
    try {
        Save(file);
        ADD_FAILURE() << "no failure";
    } catch (const core::ProjectFileWriteFailure& failure) {
        EXPECT_EQ(failure.Stage(), 0);
        EXPECT_EQ(core::WriterStageMessage(failure.Stage()), "");
    }
    EXPECT_EQ(ReadBytes(file), "earlier project");
}

TEST_F(ProjectFileWriter, CompletedSaveReplacesTheFile) {
    const fs::path file = ProjectFolder() / "新.ggy";
    WriteBytes(file, "earlier project");
    State().identity.ProjectModified = 1;
    Save(file);
    EXPECT_EQ(State().identity.ProjectModified, 0);
    EXPECT_EQ(app_.Main().Caption(), "青枫公路造价    " + base::NativePath(file));
    EXPECT_EQ(recentUpdates_, 1);
    const std::vector<std::string> lines = base::ReadTextLines(file);
    EXPECT_EQ(lines.front(), "设置密码|  |新版本1.5|0|0|0|0|0|0|0|0|0|0");
    EXPECT_EQ(lines.back(), "报表设置");
}

TEST_F(ProjectFileWriter, RowLines) {
    Sheet().SetRows(6);
    Sheet().SetText(1, core::RowName, "  挖土方");
    Sheet().SetText(1, core::Remark, "  备注 ");
    Sheet().SetText(2, core::RowName, "a|b");
    Sheet().SetText(2, core::Quantity, "1\r\n2");
    Sheet().SetText(2, core::Remark, "|");
    Sheet().SetText(3, core::Remark, "x|");
    Sheet().SetText(4, core::Remark, "备份");
    std::string line;
    const std::vector<std::pair<int, std::string>> cases = {
        {1, RowLine({{3, "  挖土方"}}, "备注")},
        {2, RowLine({{3, "a b"}, {6, "1  2"}})},
        {3, RowLine({{3, "行3"}}, "x")},
        {4, RowLine({{3, "行4"}})},
        {5, RowLine({{3, "行5"}})},
    };
    for (const auto& [row, want] : cases) {
        SCOPED_TRACE(row);
        core::project_file::SheetRowLine(Sheet(), row, line);
        EXPECT_EQ(line, want);
    }

    // Read back: the texts keep their fields; an empty remark and "备份" both come back empty.
    const fs::path file = ProjectFolder() / "rows.ggy";
    Save(file);
    ASSERT_EQ(ReadFile(file), core::ReadOutcome::Completed);
    EXPECT_EQ(Sheet().Text(2, core::RowName), "a b");
    EXPECT_EQ(Sheet().Text(2, core::Quantity), "1  2");
    EXPECT_EQ(Sheet().Text(2, core::Remark), "");
    EXPECT_EQ(Sheet().Text(1, core::Remark), "备注");
    EXPECT_EQ(Sheet().Text(4, core::Remark), "");
    EXPECT_EQ(Sheet().Text(3, core::Remark), "x");
}

// The rows are written one after another into the same line, as the save does: a short row after
// a long one, fields that hold bars or line breaks anywhere in the line, lines that end at and
// just past a multiple of 16 bytes, and a row never written.
TEST_F(ProjectFileWriter, RowLinesIntoOneReusedLine) {
    std::string longName;
    for (int i = 0; i < 300; ++i) longName += "路";
    struct Case {
        std::vector<std::pair<int, std::string>> cells;  // set on the row, besides its name
        std::string want;
    };
    // So many bars that a count of them in 16 bits would come round to the row's own 25.
    const std::string bars(65536, '|');
    const std::string blanks(65536, ' ');
    const std::vector<Case> cases = {
        {{{core::RowName, longName}, {core::NormDataRecord, "1010001,1,12.5,1051,1.23"}},
         RowLine({{core::RowName, longName}, {core::NormDataRecord, "1010001,1,12.5,1051,1.23"}})},
        {{{core::RowName, ""}, {core::SerialNo, "7"}}, RowLine({{core::SerialNo, "7"}})},
        {{{core::RowName, "挖,土|方，"}}, RowLine({{core::RowName, "挖,土 方，"}})},
        {{{core::Level1No, "|"}, {core::PriceRecord, "1\n"}}, RowLine({{core::Level1No, " "}, {core::RowName, "行4"}, {core::PriceRecord, "1 "}})},
        {{{core::Quantity, "1\t2"}, {core::Remark, "\t"}}, RowLine({{core::RowName, "行5"}, {core::Quantity, "1\t2"}}, "\t")},
        {{{core::Remark, "  备注  "}}, RowLine({{core::RowName, "行6"}}, "备注")},
        {{{core::Remark, "   "}}, RowLine({{core::RowName, "行7"}})},
        // 25 bars, the name and the remark: 32 and 33 bytes, the remark's bar the last byte of
        // the second block and the first of the third.
        {{{core::RowName, ""}, {core::Remark, "abcdef|"}}, RowLine({}, "abcdef")},
        {{{core::RowName, ""}, {core::Remark, "abcdefg|"}}, RowLine({}, "abcdefg")},
        {{{core::RowName, ""}, {core::Remark, " a\rb "}}, RowLine({}, "a b")},
        {{{core::RowName, "行名称"}, {core::Remark, "复核"}}, RowLine({{core::RowName, "行名称"}}, "复核")},
        {{}, RowLine({})},  // a row added to the sheet, none of its cells ever written
        {{{core::AdjustNote, bars}}, RowLine({{core::AdjustNote, blanks}})},
        {{{core::Remark, "末"}}, RowLine({}, "末")},
    };
    Sheet().SetRows(static_cast<int>(cases.size()) + 1);
    std::string line;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        SCOPED_TRACE(row);
        for (const auto& [col, text] : cases[i].cells) Sheet().SetText(row, col, text);
        core::project_file::SheetRowLine(Sheet(), row, line);
        EXPECT_EQ(line, cases[i].want);
    }
}

// Columns past the row line's last are not the file's.
TEST_F(ProjectFileWriter, RowLineOfAWiderSheet) {
    Sheet().SetCols(core::SheetColumnCount + 3);
    Sheet().SetText(1, core::SheetColumnCount + 1, "多余");
    Sheet().SetText(1, core::Remark, "备注|");
    std::string line;
    core::project_file::SheetRowLine(Sheet(), 1, line);
    EXPECT_EQ(line, RowLine({{core::RowName, "行1"}}, "备注"));
}

TEST_F(ProjectFileWriter, HeaderCarriesTheFeeChain) {
    State().otherCosts.FeeChainMode = 8;
    for (int i = 3; i <= 11; ++i) State().otherCosts.CustomFeeBases(i) = static_cast<std::int16_t>(i - 10);
    EXPECT_EQ(core::project_file::HeaderLine(State(), "  "), "设置密码|  |新版本1.5|8|-7|-6|-5|-4|-3|-2|-1|0|1");
}

}  // namespace

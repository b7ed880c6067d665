// The reader's paths: refused files, the password, failures in path and dialog mode, the open
// dialog, the order of the marker tests and the identifiers of rows that have none. Every read that
// does not complete leaves no file path.
#include <string>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "password/project_password.h"
#include "project_file_test_fixture.h"

namespace {

using namespace pftest;
using core::ReadOutcome;

// The tests reach the reader in two ways: ReadFile for a path named by the caller, and ReadChosen
// for a path picked in the dialog. The difference matters because failures are handled differently
// in the two modes.
class ProjectFileReader : public ProjectFileTest {
protected:
    // The default name is reused, so a test that loops over cases replaces the same file each
    // time. The name may hold a subfolder, which the test has to create first.
    fs::path Write(const std::vector<std::string>& lines, const std::string& name = "t.ggy") {
        const fs::path file = ProjectFolder() / name;
        WriteBytes(file, FileBytes(lines));
        return file;
    }
    // Reads in dialog mode: the open dialog answers with file.
    ReadOutcome ReadChosen(const std::optional<fs::path>& file) {
        PrepareSheet();
        // An empty path is what makes Qddkwj ask through the open dialog, so it is cleared before
        // the call. The queued answer has to be in place by then as well; nullopt stands for a
        // cancelled dialog.
        State().identity.ProjectFilePath.clear();
        ui_.QueueOpenFile(file);
        return core::Qddkwj(app_, hooks_);
    }
    void ExpectNoPath() { EXPECT_EQ(State().identity.ProjectFilePath, ""); }
};

TEST_F(ProjectFileReader, NewerVersionsAreRefused) {
    // The first file has a foreign header line instead of a version mark, and the third has blanks
    // around its mark, which must not hide it. The last one carries a password field, so a prompt
    // count of 0 proves that the version is tested first.
    const std::vector<std::vector<std::string>> files = {
        {"[1000 文件头]|x", RowLine({{3, "行"}})},
        {Header("新版本3"), RowLine({{3, "行"}})},
        {Header(" 新版本2.1 "), RowLine({{3, "行"}})},
        {Header("新版本5", "pbkdf2-sha256$1$00$00"), RowLine({{3, "行"}})},  // refused before the password
    };
    for (const auto& lines : files) {
        SCOPED_TRACE(lines[0]);
        // The counter and the messages are cleared for each file, so the exact counts below belong
        // to one read.
        newProjects_ = 0;
        ui_.ClearMessages();
        ui_.ExpectExactMessage("该文件是由高版本软件创建，本软件无法打开。");
        EXPECT_EQ(ReadFile(Write(lines)), ReadOutcome::Refused);
        ASSERT_EQ(ui_.Messages().size(), 1u);
        EXPECT_EQ(ui_.Messages()[0].text, "该文件是由高版本软件创建，本软件无法打开。");
        EXPECT_EQ(ui_.Messages()[0].icon, ui::MsgIcon::Information);
        EXPECT_EQ(ui_.Messages()[0].title, "问题提示");
        EXPECT_EQ(newProjects_, 1);
        EXPECT_EQ(passwordPrompts_, 0);
        EXPECT_EQ(Sheet().Text(1, core::RowName), "");  // no line reached the sheet
        ExpectNoPath();
    }
}

TEST_F(ProjectFileReader, PasswordPrompt) {
    const std::string verifier = core::MakePasswordVerifier("青枫", crypto_);
    const std::string digits = *core::PasswordDigitForm("abc");
    // field goes into the header's password field, and typed is the answer to the prompt, with
    // nullopt for Esc. wrongMessage separates a wrong password from a prompt that was left or
    // answered with blanks: both are refused, but only the wrong password is reported.
    struct Case {
        const char* name;
        std::string field;
        std::optional<std::string> typed;
        ReadOutcome outcome;
        bool wrongMessage;
    };
    // Blanks around the typed text do not count, so " 青枫 " matches and "  " is the same as typing
    // nothing. A malformed verifier still brings up the prompt, and the answer is then refused as
    // a wrong password.
    const std::vector<Case> cases = {
        {"right password", verifier, " 青枫 ", ReadOutcome::Completed, false},
        {"wrong password", verifier, "青", ReadOutcome::Refused, true},
        {"Esc at the prompt", verifier, std::nullopt, ReadOutcome::Refused, false},
        {"nothing typed", verifier, "  ", ReadOutcome::Refused, false},
        {"older digit form", digits, "abc", ReadOutcome::Completed, false},
        {"older digit form, wrong", digits, "abd", ReadOutcome::Refused, true},
        {"malformed verifier", "pbkdf2-sha256$x$y$z", "x", ReadOutcome::Refused, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        passwordPrompts_ = newProjects_ = 0;
        ui_.ClearMessages();
        typedPassword_ = c.typed;
        // A password from an earlier project is planted here, so the empty password expected after
        // a refusal can only come from the reader clearing it.
        State().identity.ProjectPassword = "earlier";
        const fs::path file = Write({Header("新版本1.5", c.field), RowLine({{3, "行"}, {9, "51"}})});
        if (c.wrongMessage) ui_.ExpectExactMessage("密码不正确，无法打开本项目；现新建一项目。");
        EXPECT_EQ(ReadFile(file), c.outcome);
        EXPECT_EQ(passwordPrompts_, 1);
        EXPECT_EQ(State().buffers.PromptMode, 1);
        if (c.outcome == ReadOutcome::Completed) {
            // The typed text can be dereferenced here because each case that completes has one.
            // The stored password is the trimmed form, so a padded entry is kept as "青枫".
            EXPECT_EQ(State().identity.ProjectPassword, base::text::Trim(*c.typed));
            EXPECT_EQ(State().identity.ProjectFilePath, base::NativePath(file));
            EXPECT_EQ(Sheet().Text(1, core::RowName), "行");
            EXPECT_EQ(newProjects_, 0);
        } else {
            EXPECT_EQ(State().identity.ProjectPassword, "");
            EXPECT_EQ(newProjects_, 1);
            ExpectNoPath();
        }
        if (c.wrongMessage) {
            ASSERT_EQ(ui_.Messages().size(), 1u);
            EXPECT_EQ(ui_.Messages()[0].text, "密码不正确，无法打开本项目；现新建一项目。");
            EXPECT_EQ(ui_.Messages()[0].icon, ui::MsgIcon::Exclamation);
            EXPECT_EQ(ui_.Messages()[0].title, "密码错误");
        } else {
            EXPECT_TRUE(ui_.Messages().empty());
        }
    }
}

// Opened with the older digit form, the project is saved with a verifier of the same password.
TEST_F(ProjectFileReader, OlderPasswordFormIsReadOnly) {
    typedPassword_ = "abc";
    const fs::path file = Write({Header("新版本1.5", *core::PasswordDigitForm("abc")), RowLine({{3, "行"}})});
    ASSERT_EQ(ReadFile(file), ReadOutcome::Completed);
    // Saving over the same file replaces the digit form in its header. The typed password is left
    // at "abc", so the second read shows that the new verifier accepts what the old form did.
    Save(file);
    const std::string header = base::ReadTextLines(file).front();
    EXPECT_TRUE(header.starts_with("设置密码|pbkdf2-sha256$")) << header;
    EXPECT_EQ(ReadFile(file), ReadOutcome::Completed);
    EXPECT_EQ(State().identity.ProjectPassword, "abc");
}

// Without hooks the reader falls back on the program's own routines: a refused file leaves the
// empty project of the current kind that the new-project routine builds.
TEST_F(ProjectFileReader, RefusalBuildsTheProgramsEmptyProject) {
    hooks_ = core::ProjectFileHooks{};
    State().identity.ProjectKind = core::Budget;
    const fs::path file = Write({Header("新版本4"), RowLine({{3, "行"}})});
    ui_.ExpectExactMessage("该文件是由高版本软件创建，本软件无法打开。");
    PrepareSheet();
    // The path is set by hand because Qddkwj is called directly here, without the hooks argument
    // that would replace the program's own routines. A refusal in path mode still builds the new
    // project, unlike a failure, which is thrown.
    State().identity.ProjectFilePath = base::NativePath(file);
    EXPECT_EQ(core::Qddkwj(app_), ReadOutcome::Refused);
    EXPECT_EQ(Sheet().Rows(), 33);  // the reserved rows of a budget
    EXPECT_EQ(app_.Main().Caption(), "青枫公路造价    [新文件]");
    ExpectNoPath();
}

TEST_F(ProjectFileReader, BlankPasswordFieldOpensWithoutPrompt) {
    // A field made only of blanks counts as no password. The brackets in the trace make the blanks
    // visible when a case fails.
    for (std::string field : {"", "  ", "   "}) {
        SCOPED_TRACE("[" + field + "]");
        EXPECT_EQ(ReadFile(Write({Header("新版本1.5", field), RowLine({{3, "行"}})})), ReadOutcome::Completed);
        EXPECT_EQ(passwordPrompts_, 0);
    }
}

// Named by the caller, a failure passes on to the caller's own handling.
TEST_F(ProjectFileReader, PathModeFailuresPassOn) {
    // Most entries put one value just past its limit: 40000 is above 32767, the largest signed
    // 16-bit number, and 1101 is one above 1100. The first two files fail for lack of content
    // instead.
    const std::vector<std::pair<const char*, std::vector<std::string>>> files = {
        {"empty file", {}},
        {"only the header", {Header()}},
        {"a transport row of code 401", {Header(), RowLine({{3, "行"}}), "运输费用", "401,汽车"}},
        {"a note outside the sheet", {Header(), RowLine({{3, "行"}}), "单元格批注", "批1行|1,26,说明"}},
        {"a price code beyond 1100", {Header(), "工料机单价| 1", "1101┊x┊t┊1| 2"}},
        {"a fee-chain value beyond 16 bits", {"设置密码|  |新版本1.5|40000"}},
        {"a bracket index 16", {Header(), "建管费|", "建管费P|16,1,2,3"}},
        {"a report slot 101", {Header(), "报表设置", "报表设置B|101,1"}},
        {"a saved price code 1101", {Header(), "总价调整数据tz|1|1|66|1", "工料机价格tz|1101|3"}},
        {"a seventeenth saved rate line", [] {
             // The lambda is called on the spot, because an initializer list cannot hold a loop.
             // It yields the header, the line that opens the saved data and seventeen rate lines.
             std::vector<std::string> lines = {Header(), "总价调整数据tz|1|1|1|66"};
             for (int i = 0; i < 17; ++i) lines.push_back("费率数据tz|1,2,3");
             return lines;
         }()},
    };
    for (const auto& [name, lines] : files) {
        SCOPED_TRACE(name);
        newProjects_ = 0;
        // The reader clears the path before the failure leaves it. No message and no new project
        // follow, because the caller may want to report the failure or recover in its own way.
        EXPECT_THROW(ReadFile(Write(lines)), base::Failure);
        ExpectNoPath();
        EXPECT_EQ(newProjects_, 0);
        EXPECT_TRUE(ui_.Messages().empty());
    }
    newProjects_ = 0;
    // A missing file is a failure when the caller names it. The same file picked in the dialog
    // counts as a cancel, as the dialog test shows.
    EXPECT_THROW(ReadFile(ProjectFolder() / "missing.ggy"), base::Failure);
    ExpectNoPath();
}

// Sections are optional: a file that stops in the middle of one reads what it holds.
TEST_F(ProjectFileReader, FileEndingInsideASectionKeepsWhatItHeld) {
    const fs::path file = Write({Header(), RowLine({{3, "行"}}), "费率文件|||", " 1, 2, 3", " 4, 5"});
    EXPECT_EQ(ReadFile(file), ReadOutcome::Completed);
    // The first rate line fills slots from 1, so slot 2 holds its second value. The second line
    // starts at slot 19 although the first held only three values, so a short line does not shift
    // the next one. Slot 37, eighteen further on, has no line and stays 0.
    EXPECT_EQ(State().rates.RateTable(2), 2);
    EXPECT_EQ(State().rates.RateTable(19), 4);
    EXPECT_EQ(State().rates.RateTable(37), 0);
    EXPECT_EQ(State().identity.ProjectFilePath, base::NativePath(file));
}

TEST_F(ProjectFileReader, ChosenFileThatFailsSaysWhichAndWhere) {
    // The line number in the message counts from 1 and includes the header: header 1, row 2,
    // marker 3, "12,采购" 4, and "900,x" 5, where reading stops.
    const fs::path file = Write({Header(), RowLine({{3, "行"}}), "原价计算", "12,采购", "900,x"}, "坏.ggy");
    const std::string text = "在打开文件" + base::NativePath(file) + "时出错，读到第5行停止，请检查文件后再试试。";
    ui_.ExpectExactMessage(text);
    EXPECT_EQ(ReadChosen(file), ReadOutcome::Failed);
    EXPECT_EQ(ui_.Messages().at(0).icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui_.Messages().at(0).title, "问题提示");
    EXPECT_EQ(newProjects_, 1);
    ExpectNoPath();

    // Before any project was built the half-read sheet stays; the message comes all the same.
    State().identity.SheetBuilt = 0;
    // The failure above already raised the counter to 1, so it is zeroed to show that this one
    // builds nothing while SheetBuilt is 0.
    newProjects_ = 0;
    const fs::path empty = Write({}, "空.ggy");
    ui_.ExpectExactMessage("在打开文件" + base::NativePath(empty) + "时出错，读到第1行停止，请检查文件后再试试。");
    EXPECT_EQ(ReadChosen(empty), ReadOutcome::Failed);
    EXPECT_EQ(newProjects_, 0);
    ExpectNoPath();
}

TEST_F(ProjectFileReader, OpenDialogFiltersAndCancel) {
    struct Case {
        std::int16_t kind;
        std::string filter;
    };
    // The project kind decides which filter comes first and is thus offered first: *.gqf for kind
    // 3, *.ggy for kinds 1 and 6. The entries themselves are the same.
    const std::vector<Case> cases = {
        {1, "公路造价估概预(*.ggy)|*.ggy|公路造价清单(*.gqf)|*.gqf|all files(*.*)|*.*"},
        {6, "公路造价估概预(*.ggy)|*.ggy|公路造价清单(*.gqf)|*.gqf|all files(*.*)|*.*"},
        {3, "公路造价清单(*.gqf)|*.gqf|公路造价估概预(*.ggy)|*.ggy|all files(*.*)|*.*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        State().identity.ProjectKind = c.kind;
        newProjects_ = 0;
        EXPECT_EQ(ReadChosen(std::nullopt), ReadOutcome::Cancelled);
        const ui::FileDialogOptions& dialog = ui_.FileDialogs().back();
        EXPECT_EQ(dialog.filter, c.filter);
        EXPECT_EQ(dialog.initialFolder, ProjectFolder());
        EXPECT_EQ(newProjects_, 1);
        // The new project built after a cancel keeps the kind that was current, so the user does
        // not end up in another type of project.
        EXPECT_EQ(State().identity.ProjectKind, c.kind);
        ExpectNoPath();
    }
    // A typed name of a file that is not there ends like a cancel, without a message.
    newProjects_ = 0;
    EXPECT_EQ(ReadChosen(ProjectFolder() / "没有.ggy"), ReadOutcome::Cancelled);
    EXPECT_EQ(newProjects_, 1);
    EXPECT_TRUE(ui_.Messages().empty());
    // No project built yet in this run: nothing is built for the cancel either.
    State().identity.SheetBuilt = 0;
    newProjects_ = 0;
    EXPECT_EQ(ReadChosen(std::nullopt), ReadOutcome::Cancelled);
    EXPECT_EQ(newProjects_, 0);
}

TEST_F(ProjectFileReader, KindComesFromTheFilesOwnExtension) {
    // The folder name contains ".ggy", so a search through the whole path would take x.gqf for the
    // wrong kind. The extension has to come from the end of the file name.
    fs::create_directories(ProjectFolder() / "a.ggy.d");
    struct Case {
        const char* name;
        std::int16_t before;
        std::int16_t after;
    };
    // Extensions are compared without regard to case: .gqf gives kind 3 and .ggy turns kind 3 into
    // 1. An unknown extension such as .txt leaves the kind as it was, here 6.
    for (const Case& c : {Case{"a.ggy.d/x.gqf", 1, 3}, Case{"x.GGY", 3, 1}, Case{"x.txt", 6, 6}, Case{"x.Gqf", 2, 3}}) {
        SCOPED_TRACE(c.name);
        State().identity.ProjectKind = c.before;
        EXPECT_EQ(ReadChosen(Write({Header(), RowLine({{3, "行"}})}, c.name)), ReadOutcome::Completed);
        EXPECT_EQ(State().identity.ProjectKind, c.after);
    }
    // The properties marker has the last word.
    EXPECT_EQ(ReadLines({Header(), RowLine({{3, "行"}}), "属性文件|  3 | 0"}), ReadOutcome::Completed);
    EXPECT_EQ(State().identity.ProjectKind, 3);
}

TEST_F(ProjectFileReader, RowsAndTheLinesAroundThem) {
    const std::vector<std::string> lines = {
        Header(),
        RowLine({{0, "一"}, {3, " 路基工程 "}, {9, "1"}}),
        "设置密码|  |新版本1.5|8|1|2|3|4|5|6|7|8|9",  // a header anywhere: never a row
        RowLine({{3, "挖土方"}, {4, "1010001"}, {9, "51"}}),
        "工料机单价| 1",  // right after the rows: a marker, not a row
        RowLine({{3, "不是行"}}),
    };
    EXPECT_EQ(ReadLines(lines), ReadOutcome::Completed);
    // Two table rows and the heading row make three. Neither the header in the middle nor the
    // row-shaped line after the price marker adds one, since a marker ends the rows.
    EXPECT_EQ(Sheet().Rows(), 3);
    EXPECT_EQ(Sheet().Text(1, core::RowName), "路基工程");
    // Names are trimmed on reading and then indented by the reader: the row with identifier 51
    // gets two blanks, the row with identifier 1 gets none. The blanks in the file therefore do
    // not decide the indent.
    EXPECT_EQ(Sheet().Text(2, core::RowName), "  挖土方");
    EXPECT_EQ(Sheet().RowHeight(1), 300);
    // The second header is still read for its values. Its field 4 gives the mode 8, and field n
    // from 5 on goes to element n - 2: field 5 holds 1 and lands in element 3, field 13 holds 9
    // and lands in element 11.
    EXPECT_EQ(State().otherCosts.FeeChainMode, 8);
    // Fields 5 to 13 are S1..S9, elements 3 to 11; the others stay as the reset left them.
    for (int i = 0; i <= 15; ++i)
        EXPECT_EQ(State().otherCosts.CustomFeeBases(i), i >= 3 && i <= 11 ? i - 2 : 0) << "CustomFeeBases(" << i << ")";
    EXPECT_EQ(State().prices.FixedCostFactor, 1);
    EXPECT_EQ(State().identity.SheetBuilt, 1);
    // Filling the sheet must not count as an edit, or a project just opened would already look
    // changed.
    EXPECT_EQ(State().identity.ProjectModified, 0);
}

// In state 1 every line is a properties line, a later marker line too before it takes effect.
TEST_F(ProjectFileReader, PropertiesStateTakesTheNextMarkerLineToo) {
    // The last line is used twice. As a properties line it overwrites the name and scope of the
    // line before it with its fields 1 and 2; then it takes effect as a marker, and its field 4
    // becomes the rate scheme name.
    EXPECT_EQ(ReadLines({Header(), "属性文件|  1", "名称 | 范围", "费率文件|甲|乙|方案"}), ReadOutcome::Completed);
    EXPECT_EQ(State().properties.ProjectName, "费率文件");
    EXPECT_EQ(State().properties.CompileScope, "甲");
    EXPECT_EQ(State().rates.RateSchemeName, "方案");
}

TEST_F(ProjectFileReader, RowsWithoutIdentifiers) {
    struct Case {
        const char* name;
        std::int16_t kind;
        std::vector<std::string> ids;  // RowId of rows 1..
        std::vector<std::string> want;
    };
    // New identifiers start above both 60 and the largest one present, so they repeat none: a
    // largest of 57 gives 61, and 75 gives 76. Numbering stops at the row "2" in kind 1 and at "9"
    // in kind 3, and blanks after it stay blank. Without such a row it runs to the end of the
    // table.
    const std::vector<Case> cases = {
        {"kind 1, largest 57", 1, {"1", "51", "", "", "57", "", "", "", "2", ""},
         {"1", "51", "61", "62", "57", "63", "64", "65", "2", ""}},
        {"kind 1, largest 75", 1, {"1", "75", "", "", "2", ""}, {"1", "75", "76", "77", "2", ""}},
        {"kind 3 stops at 9", 3, {"31", "", "9", ""}, {"31", "61", "9", ""}},
        {"free table numbered to its end", 3, {"", "51", ""}, {"61", "51", "62"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = {Header()};
        for (const std::string& id : c.ids) lines.push_back(RowLine({{3, "行"}, {9, id}}));
        // The kind stands after the rows in the file, so it is not known while they are being
        // read. Numbering that depends on it has to wait until this line has been reached.
        lines.push_back(std::string("属性文件| ") + std::to_string(c.kind));
        EXPECT_EQ(ReadLines(lines), ReadOutcome::Completed);
        for (std::size_t r = 0; r < c.want.size(); ++r) {
            EXPECT_EQ(Sheet().Text(static_cast<int>(r) + 1, core::RowId), c.want[r]) << "row " << r + 1;
        }
    }
}

TEST_F(ProjectFileReader, CurrentRowFromTheCellSettingsLine) {
    struct Case {
        const char* line;  // "" for a file without the line
        int row;
    };
    // Row 0 and a missing line both lead to row 1, although the sheet stood at row 2 before. Row 9
    // is past the file's three rows and leaves the sheet at 2, and 2.5 gives 2, not 3.
    for (const Case& c : {Case{"单元格设置| 3|2", 3}, Case{"单元格设置| 0", 1}, Case{"", 1}, Case{"单元格设置| 9", 2},
                          Case{"单元格设置| 2.5", 2}}) {
        SCOPED_TRACE(c.line);
        std::vector<std::string> lines = {Header(), RowLine({{9, "51"}}), RowLine({{9, "52"}}), RowLine({{9, "53"}})};
        // The test looks at the first character, so the empty text adds no line at all instead of
        // a blank one.
        if (*c.line) lines.push_back(c.line);
        const fs::path file = ProjectFolder() / "row.ggy";
        WriteBytes(file, FileBytes(lines));
        State().identity.ProjectFilePath = base::NativePath(file);
        // The old sheet is given 35 rows, so row 9 exists in it but not among the rows of the
        // file. Both settings come right before the call, so that the starting row is known when
        // the read begins.
        Sheet().SetRows(35);
        Sheet().SetRow(2);
        EXPECT_EQ(core::Qddkwj(app_, hooks_), ReadOutcome::Completed);
        EXPECT_EQ(Sheet().Row(), c.row);
    }
}

TEST_F(ProjectFileReader, OpenedFileIsCopiedIntoTheProgramFolder) {
    const fs::path file = Write({Header(), RowLine({{3, "行"}})}, "a.gqf");
    ASSERT_EQ(ReadFile(file), ReadOutcome::Completed);
    // The copy takes its extension from the opened file, so a .gqf project becomes temp.gqf. It is
    // compared byte for byte, which shows that the file is copied as it stands and not written
    // anew from the sheet.
    EXPECT_EQ(ReadBytes(folder_ / "temp.gqf"), ReadBytes(file));
    // The caption shows the full path of the opened file, not that of the copy.
    EXPECT_EQ(app_.Main().Caption(), "青枫公路造价    " + base::NativePath(file));
}

}  // namespace

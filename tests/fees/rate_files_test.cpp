// The rate files of the fee-rate window: the grid written to a free-standing rate file and read
// back, and the rates taken out of another project's file, its password checked, the open project
// left as it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/text_file.h"
#include "core/frmsrkl.h"
#include "core/frmzhuct.h"
#include "core/project_file.h"
#include "password/project_password.h"
#include "fees/rate_model.h"
#include "fees_fixture.h"
#include "ui/menu.h"

namespace {

namespace fs = std::filesystem;
using feestest::FeesFixture;

// A class without rates as the writer stores it: a 0 for each of the 18 rate columns, though the
// cells in the grid are empty.
const std::string kEighteenZeros = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";

// The tests drive the form's button handlers directly. The answer to a file dialog, a prompt or an
// expected message is arranged before the handler runs, since the handler asks for it during the
// call; messages and dialog settings are recorded in ui and examined afterwards. Each file lives
// in the fixture's folder.
class RateFiles : public FeesFixture {
protected:
    fs::path Temp(const std::string& name) { return folder.Path() / name; }
    void Save(const fs::path& file) {
        ui.QueueSaveFile(file);
        form->Command12_Click();
    }
    void Open(const fs::path& file) {
        ui.QueueOpenFile(file);
        form->Command5_Click();
    }
    // The password prompt answered with typed, or closed when typed is empty.
    void AnswerPassword(const std::string& typed) {
        // typed is captured by value because the prompt appears only later, in Open, when this
        // function has already returned. Unloading the form without an answer stands for a user
        // who closes the prompt.
        ui.OnModal("frmsrkl", [typed](ui::Form& f) {
            auto& prompt = static_cast<core::frmsrkl&>(f);
            EXPECT_EQ(prompt.Text1.PasswordChar(), "*");
            if (typed.empty()) {
                prompt.UnloadForm();
                return;
            }
            prompt.Text1.UserTyped(typed);
            prompt.Command1.UserClicked();
        });
    }
    // A project file of a header with password field, the properties, the rate section of 14
    // lines with class 1 holding rates, and the lines after.
    fs::path ProjectFile(const std::string& password, const std::vector<std::string>& after,
                         const std::string& class1 = ".2,0,1.5") {
        // The position of the fields matters. The password is the second field of the first line,
        // 2.5 on the properties line ends up in Text7, and .12, 7 and 3.35 on the line after it in
        // Text2, Text3 and Text4. The rates begin right after the marker 费率文件.
        std::vector<std::string> lines{"设置密码|" + password + "|新版本1.5|0|0|0|0|0|0|0|0|0|0", "行|1|2|",
                                       "属性文件| 1| 2.5|", "a|b|c|d| .12| 7| 3.35|", "费率文件|x|y|方案", class1};
        // Classes 2 to 14 follow class1, which completes the 14 rate lines; whatever is in after
        // starts immediately behind them.
        for (int k = 2; k <= 14; ++k) lines.push_back(" 0");
        lines.insert(lines.end(), after.begin(), after.end());
        // The name is the same on each call, so a test can rewrite the file and open it again
        // through the path it already has.
        const fs::path file = Temp("other.ggy");
        base::WriteTextLines(file, lines);
        return file;
    }
};

TEST_F(RateFiles, WritingGivesSixteenLinesAndRenamesTheNamedClasses) {
    OpenOn(core::Budget);
    Grid().SetText(1, 1, "0.45");
    Grid().SetText(1, 8, "0.45");
    // The two names cover both forms: 桥梁 has no number and is stored as "13]  桥梁", while "14]隧道"
    // already carries one and is kept as typed.
    Grid().SetText(13, 0, "桥梁");
    Grid().SetText(14, 0, "14]隧道");
    state.rates.FeeClassNames(13) = "13]  旧";
    const fs::path typed = Temp("率");
    Save(typed);
    // A name typed without the rate files' extension gets it.
    const fs::path file = Temp("率.flv");
    EXPECT_TRUE(ui.Messages().empty());
    ASSERT_EQ(ui.FileDialogs().size(), 1u);
    EXPECT_EQ(ui.FileDialogs()[0].filter, "费率文件(*.flv)|*.flv");
    EXPECT_FALSE(ui.FileDialogs()[0].overwritePrompt);
    EXPECT_EQ(ui.FileDialogs()[0].defaultExtension, "flv");
    EXPECT_FALSE(fs::exists(typed));
    EXPECT_EQ(ui.FileDialogs()[0].initialFolder, app.ProgramFolder().ProjectFolder());
    const std::vector<std::string> lines = base::ReadTextLines(file);
    ASSERT_EQ(lines.size(), 16u);
    // Numbers lose their leading zero, 0.45 becoming .45, and empty cells are written as 0.
    EXPECT_EQ(lines[0], ".45,0,0,0,0,0,0,.45,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(lines[13], kEighteenZeros);
    // Index 14 follows the 14 class lines and holds the names of classes 13 and 14; index 15 holds
    // the window's remaining rates, with 0 last for a budget.
    EXPECT_EQ(lines[14], "1,13]  桥梁,14]隧道");
    EXPECT_EQ(lines[15], "3,4,3.41,0");
    EXPECT_EQ(state.rates.FeeClassNames(13), "13]  桥梁");
    EXPECT_EQ(state.rates.FeeClassNames(14), "14]隧道");
    // Writing a rate file does not mark the project as changed, even though the class names in the
    // state were updated.
    EXPECT_EQ(state.identity.ProjectModified, 0);

    // An empty name cell keeps the entry; a comma in a name never splits the line.
    Grid().SetText(13, 0, "");
    Grid().SetText(14, 0, "隧,道");
    Save(file);
    // The comma separates the fields of this line, so the one inside the name is replaced by 、;
    // the missing number is added as well.
    EXPECT_EQ(base::ReadTextLines(file)[14], "1,13]  桥梁,14]  隧、道");

    // A cancelled dialog: nothing.
    ui.QueueSaveFile(std::nullopt);
    form->Command12_Click();
    EXPECT_TRUE(ui.Messages().empty());

    // The target folder does not exist, so the write itself fails and the handler has to report
    // it.
    ui.ExpectExactMessage("在保存为独立费率文件时出错，请再试试。");
    Save(folder.Path() / "no-such-folder" / "a.flv");
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
}

TEST_F(RateFiles, ARateFileReadsBackAsStored) {
    OpenOn(core::Budget);
    std::vector<std::string> lines;
    // One line with the odd cases: 1.50 is shown as 1.5, a 0 gives an empty cell, an empty and a
    // non-numeric field are included, and the closing 5 is a 19th field beyond the 18 columns.
    lines.push_back("1.50,0,,x,0,0,0,9,0,0,0,0,0,0,0,0,0,0,5");
    for (int k = 2; k <= 14; ++k) lines.push_back(kEighteenZeros);
    lines.push_back("0, 桥 ,隧");
    lines.push_back(".5,4,3.41,2");
    // The extension in capitals is still taken for a rate file: the values arrive without the
    // leading space that a project file's rates get.
    const fs::path file = Temp("RATES.FLV");
    base::WriteTextLines(file, lines);
    // A leftover value in a cell for which the file holds 0; it has to be gone after reading.
    Grid().SetText(2, 2, "7");
    Open(file);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(ui.FileDialogs()[0].filter,
              "费率文件(*.flv;*.ggy;*.gqf)|*.flv;*.ggy;*.gqf|青枫费率文件(*.flv)|*.flv|青枫公路造价(*.ggy;*.gqf)|*.ggy;*.gqf|all files(*.*)|*.*");
    EXPECT_EQ(Cell(1, 1), "1.5");
    EXPECT_EQ(Cell(1, 2), "");
    EXPECT_EQ(Cell(1, 8), "9");  // as stored, not summed
    EXPECT_EQ(Cell(2, 2), "");
    EXPECT_EQ(Cell(13, 0), "桥");
    EXPECT_EQ(Cell(14, 0), "隧");
    // Reading a rate file puts the names into the grid only; the state keeps its own, unlike the
    // reading of a project file.
    EXPECT_EQ(state.rates.FeeClassNames(13), "");
    EXPECT_EQ(form->Text2.Text(), ".5");
    EXPECT_EQ(form->Text4.Text(), "3.41");
    EXPECT_EQ(form->Text7.Text(), "");  // a budget has no other-works rate
    EXPECT_EQ(state.identity.ProjectModified, 1);

    // The next dialog proposes the name chosen last; a proposal keeps Text7.
    state.identity.NewProjectKind = core::ProjectProposal;
    OpenOn(core::ProjectProposal);
    Open(file);
    EXPECT_EQ(form->Text7.Text(), "2");
    Open(file);
    EXPECT_EQ(ui.FileDialogs().back().fileName, "RATES.FLV");

    // 15 lines: the rows and names filled, then the failure.
    lines.pop_back();
    lines[0] = "3";
    base::WriteTextLines(file, lines);
    ui.ExpectExactMessage("在打开其他费率方案时出错，请与编者联系");
    // Reset so that the check below shows the failed reading marking the project as changed; the
    // rows read before the failure stay in the grid.
    state.identity.ProjectModified = 0;
    Open(file);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_EQ(Cell(1, 1), "3");
    EXPECT_EQ(Cell(13, 0), "桥");
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

TEST_F(RateFiles, AProjectFileGivesPaddedRatesAndItsNamesLineAtOnce) {
    OpenOn(core::ProjectProposal);
    // A password field of blanks counts as no password: no answer to a prompt is arranged here,
    // and the rates are read all the same.
    const fs::path file = ProjectFile("  ", {"1,桥,隧,1", "自采材料|0"});
    Open(file);
    EXPECT_TRUE(ui.Messages().empty());
    // Rates from a project file keep a leading space, " .2" where a rate file would give ".2".
    EXPECT_EQ(Cell(1, 1), " .2");
    EXPECT_EQ(Cell(1, 2), "");
    EXPECT_EQ(Cell(1, 3), " 1.5");
    EXPECT_EQ(form->Text7.Text(), "2.5");
    EXPECT_EQ(form->Text2.Text(), ".12");
    EXPECT_EQ(form->Text3.Text(), "7");
    EXPECT_EQ(form->Text4.Text(), "3.35");
    EXPECT_EQ(state.rates.RatesSet, 1);
    EXPECT_EQ(state.rates.FeeClassNames(13), "桥");
    EXPECT_EQ(state.rates.FeeClassNames(14), "隧");
    // The last field of the names line, 1 here and 0 in the next file, sets this switch and the
    // check box with it.
    EXPECT_EQ(state.rates.ChargeUnclassedNorms, 1);
    EXPECT_EQ(form->Check1.Value(), ui::CheckBox::Checked);
    EXPECT_EQ(Cell(13, 0), "桥");
    // The menu entry of class 13 follows its name: captioned and visible with one, hidden when the
    // name is empty.
    ui::MenuItem& fl13 = w.Menu("fl13", 0);
    EXPECT_EQ(fl13.Caption(), "桥");
    EXPECT_TRUE(fl13.Visible());
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_EQ(state.rates.RateSchemeName, "");  // the rate marker's fields are not taken

    ProjectFile("  ", {"1,,,0", "自采材料|0"});
    Open(file);
    EXPECT_EQ(state.rates.FeeClassNames(13), "");
    EXPECT_FALSE(fl13.Visible());
    EXPECT_EQ(form->Check1.Value(), ui::CheckBox::Unchecked);

    // Saved before any commit: no names line, the next section's marker instead.
    state.rates.FeeClassNames(13) = "13]  桥";
    state.rates.ChargeUnclassedNorms = 1;
    ProjectFile("  ", {"自采材料|0"}, "4");
    Open(file);
    EXPECT_EQ(Cell(1, 1), " 4");
    EXPECT_EQ(state.rates.FeeClassNames(13), "13]  桥");
    EXPECT_EQ(state.rates.ChargeUnclassedNorms, 1);

    // Ending right after the 14th rate line fails; a file without the markers changes only Text7.
    ProjectFile("  ", {});
    ui.ExpectExactMessage("在打开其他费率方案时出错，请与编者联系");
    Open(file);
    EXPECT_EQ(ui.Messages().back().title, "问题提示");
    const fs::path plain = Temp("plain.txt");
    base::WriteTextLines(plain, {"nothing", "here"});
    form->Text7.SetText("9");
    Grid().SetText(1, 1, "5");
    // With the kind switched to a budget, the 9 typed into Text7 survives too.
    state.identity.NewProjectKind = core::Budget;
    Open(plain);
    EXPECT_EQ(Cell(1, 1), "5");
    EXPECT_EQ(form->Text7.Text(), "9");

    state.identity.ProjectModified = 0;
    ui.QueueOpenFile(std::nullopt);
    form->Command5_Click();
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(RateFiles, AProtectedProjectIsReadOnlyWithItsPassword) {
    OpenOn(core::Budget);
    state.identity.ProjectPassword = "mine";
    // The file stores the digit form of the password, not the typed text. The open project's own
    // password differs, so the checks show that it is neither asked for nor replaced.
    const fs::path file = ProjectFile(*core::PasswordDigitForm("abc"), {"1,桥,隧,1", "自采材料|0"});
    struct Case {
        const char* typed;
        bool reads;
        bool refusal;
    };
    // Closing the prompt ends quietly, a wrong password gives the refusal, and blanks around the
    // right one are ignored. The reading case must stay last: RatesSet is not reset between the
    // rounds and is expected to be 0 in the first two.
    for (const Case& c : {Case{"", false, false}, Case{"abd", false, true}, Case{" abc ", true, false}}) {
        SCOPED_TRACE(c.typed);
        ui.ClearMessages();
        state.identity.ProjectModified = 0;
        Grid().SetText(1, 1, "");
        AnswerPassword(c.typed);
        if (c.refusal) ui.ExpectExactMessage("密码不正确，不能读取该项目的费率。");
        Open(file);
        EXPECT_EQ(Cell(1, 1), c.reads ? " .2" : "");
        EXPECT_EQ(state.identity.ProjectModified, c.reads ? 1 : 0);
        EXPECT_EQ(state.rates.RatesSet, c.reads ? 1 : 0);
        if (c.refusal) {
            EXPECT_EQ(ui.Messages()[0].icon, ui::Warning);
            EXPECT_EQ(ui.Messages()[0].title, "密码错误");
        } else {
            EXPECT_TRUE(ui.Messages().empty());
        }
        EXPECT_EQ(state.identity.ProjectPassword, "mine");
        // The typed password does not linger in the shared prompt buffer, and the file read from
        // does not become the open project's path.
        EXPECT_EQ(state.buffers.PromptAnswer, "");
        EXPECT_EQ(state.identity.ProjectFilePath, "");
    }
}

TEST_F(RateFiles, TheRatesOfASavedProjectReachTheGrid) {
    OpenOn(core::Budget);
    fees::RateOf(state.rates, 2, 9) = 1.25;
    state.rates.RatesSet = 1;
    state.rates.FeeClassNames(14) = "14]  隧道";
    const fs::path file = Temp("saved.ggy");
    core::Subbcwjsj(app, file);
    // A new project and a reloaded form clear what was set above, so the values checked below can
    // only have come from the saved file.
    NewProject(core::Budget);
    Reload();
    Open(file);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(Cell(2, 9), " 1.25");
    EXPECT_EQ(Cell(14, 0), "14]  隧道");
    EXPECT_EQ(state.identity.ProjectFilePath, "");
}

TEST_F(RateFiles, TheSampleRateFileIsTheFirstShippedSchemeAsTheWriterWritesIt) {
    OpenOn(core::Budget);
    form->Combo2.UserSelected(0);
    const fs::path file = Temp("written.flv");
    Save(file);
    const fs::path sample = app.ProgramFolder().SampleFolder() / "示例费率.flv";
    // Fatal, because file_size below throws for a file that does not exist.
    ASSERT_TRUE(fs::exists(sample));
    EXPECT_EQ(base::ReadTextLines(file), base::ReadTextLines(sample));
    // Comparing lines does not show a difference in line endings or at the end of the file;
    // comparing the sizes as well does, where it changes the length.
    EXPECT_EQ(fs::file_size(file), fs::file_size(sample));
}

}  // namespace

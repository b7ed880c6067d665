// The recent-file items of "文件(&F)" and the title switch "显示文件路径".
#include <gtest/gtest.h>

#include <string>

#include "core/commands.h"
#include "files_fixture.h"
#include "sheet/recent_file_menu.h"
#include "ui/menu.h"

namespace filestest {
namespace {

// These tests set the menu items and the list file separately, so a test that needs both must keep
// item k and line k of the list in step itself.
class RecentFileMenu : public FilesApp {
protected:
    // Item k shows path, as the start-up gives it.
    void ShowItem(int k, const fs::path& path) {
        ui::MenuItem& item = w.Menu("wjlbm", k);
        item.SetCaption(base::NativePath(path));
        item.SetVisible(true);
    }
};

TEST_F(RecentFileMenu, AnItemOpensItsFileAndLeavesTheListAlone) {
    const fs::path file = SaveBudget("近期.ggy", work.Path(), "近期的工程");
    // The first path names a file that is never created and the opened file stands second. A click
    // that moved the opened file to the top would change the list and fail the comparison at the
    // end.
    const Lines list{base::NativePath(work / "a.ggy"), base::NativePath(file)};
    WriteList(list);
    ShowItem(2, file);
    // Both values start at 1 so that the zeros checked after the click prove that opening the file
    // reset them. The modified mark also brings up the save question.
    state.identity.ProjectModified = 1;
    state.totals.ResourcesCollected = 1;
    ui.ExpectExactMessage("本项目已改变，是否保存文件？", ui::MsgAnswer::No);

    w.Menu("wjlbm", 2).UserClicked();

    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Exclamation);
    EXPECT_EQ(ui.Messages()[0].buttons, ui::MsgButtons::YesNoCancel);
    EXPECT_EQ(ui.Messages()[0].title, "信息提示");
    EXPECT_EQ(state.identity.ProjectFilePath, base::NativePath(file));
    EXPECT_EQ(state.properties.ProjectName, "近期的工程");
    EXPECT_EQ(state.identity.ProjectModified, 0);
    EXPECT_EQ(state.totals.ResourcesCollected, 0);
    EXPECT_EQ(w.Caption(), "青枫公路造价    " + base::NativePath(file));
    EXPECT_EQ(ListLines(), list);
    EXPECT_TRUE(w.Menu("wjlbm", 2).Visible());
}

TEST_F(RecentFileMenu, CancelToTheSaveQuestionKeepsTheProject) {
    const fs::path file = SaveBudget("近期.ggy", work.Path(), "近期的工程");
    ShowItem(1, file);
    // SaveBudget leaves a new budget with an empty path open. This name differs from the one in
    // the file, so finding it afterwards shows that nothing was loaded.
    state.properties.ProjectName = "正在编的";
    state.identity.ProjectModified = 1;
    ui.ExpectExactMessage("本项目已改变，是否保存文件？", ui::MsgAnswer::Cancel);

    w.Menu("wjlbm", 1).UserClicked();

    EXPECT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(state.properties.ProjectName, "正在编的");
    EXPECT_EQ(state.identity.ProjectFilePath, "");
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

TEST_F(RecentFileMenu, AFileThatIsGoneLeavesTheListAndTheMenu) {
    const fs::path gone = work / "gone.ggy";
    const fs::path other = work / "other.ggy";
    // Blank lines, a second line of the same path and a sixth line beyond the five counted.
    WriteList({base::NativePath(gone), "", base::NativePath(other), base::NativePath(gone), "x1", "x2", "x3"});
    ShowItem(1, gone);
    ShowItem(2, other);
    ui.ExpectExactMessage("没有找到该文件，请您确认后再试试");

    w.Menu("wjlbm", 1).UserClicked();

    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    // The five counted lines are gone, other, gone, x1 and x2. Dropping both lines of the missing
    // path leaves three, and x3, the sixth, is lost in the rewrite.
    EXPECT_EQ(ListLines(), (Lines{base::NativePath(other), "x1", "x2"}));
    // The clicked item is hidden and item 2 stays where it is, although its path is now the first
    // line of the list.
    EXPECT_FALSE(w.Menu("wjlbm", 1).Visible());
    EXPECT_TRUE(w.Menu("wjlbm", 2).Visible());
    EXPECT_EQ(state.identity.ProjectFilePath, "");
    EXPECT_EQ(w.Caption(), "青枫公路造价    [新文件]");
    // The empty project of the kind the failed read left: a budget's head row and reserved rows.
    EXPECT_EQ(sheet.Rows(), 33);
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(RecentFileMenu, TheTitleSwitchShowsThePathOrTheFileName) {
    const std::string path = base::NativePath(work / "dir" / "a.ggy");
    struct Case {
        const char* name;
        bool markedBefore;
        std::string path;
        bool markedAfter;
        std::string caption;
    };
    // The click flips the mark, and the title follows the new state: marked gives the full path,
    // unmarked the file name in brackets. With no file open both states give the same placeholder.
    const Case cases[] = {
        {"mark removed", true, path, false, "青枫公路造价    [a.ggy]"},
        {"mark set", false, path, true, "青枫公路造价    " + path},
        {"mark removed, no file", true, "", false, "青枫公路造价    [新文件]"},
        {"mark set, no file", false, "", true, "青枫公路造价    [新文件]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one running program, so mark and path are both set again before each
        // click.
        w.Menu("xswjlj").SetChecked(c.markedBefore);
        state.identity.ProjectFilePath = c.path;
        w.Menu("xswjlj").UserClicked();
        EXPECT_EQ(w.Menu("xswjlj").Checked(), c.markedAfter);
        EXPECT_EQ(w.Caption(), c.caption);
    }
    ExpectNoMessages();
}

}  // namespace
}  // namespace filestest

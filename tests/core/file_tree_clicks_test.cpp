// The file tree's and the favourites' clicks around the save question, and "从文件新建".
#include <gtest/gtest.h>

#include <string>

#include "base/paths.h"
#include "startup_fixture.h"
#include "ui/tree_view.h"

namespace startup_test {
namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class FileTreeClicks : public StartupFixture {};

TEST_F(FileTreeClicks, CancelToTheSaveQuestionOfANewProjectStillTurnsToTheTaskPane) {
    Start();
    core::frmzhuct& w = Main();
    // Taken after Start and before the click, as the values that the cancelled click has to leave
    // alone.
    const std::int16_t kind = State().identity.ProjectKind;
    const int rows = w.VSFlexGrid1.Rows();
    State().identity.ProjectModified = 1;
    w.VSFlexGrid1.SetText(1, 3, "改过的");
    // Drops whatever the start has shown, so that the count of one below is the save question
    // alone.
    ui.ClearMessages();
    ui.ExpectExactMessage("本项目已改变，是否保存文件？", ui::MsgAnswer::Cancel);

    w.TreeView1.UserClickNode(&w.TreeView1.Node("xjzjwj1"));

    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(State().identity.ProjectKind, kind);
    EXPECT_EQ(w.VSFlexGrid1.Rows(), rows);
    EXPECT_EQ(w.VSFlexGrid1.Text(1, 3), "改过的");
    EXPECT_EQ(State().identity.ProjectModified, 1);
    // Cancel keeps the project, its edited cell and its modified flag, yet the tab still changes.
    // An early return on Cancel that skipped the tab would fail here.
    EXPECT_EQ(w.SSTab1.Tab(), 2);
}

TEST_F(FileTreeClicks, NewFromAFileMakesTheReadProjectANewOne) {
    // The budget is saved before the start, so the click finds a finished file on disk.
    const fs::path file = SaveBudget("模板.ggy");
    ui.ClearMessages();
    Start();
    core::frmzhuct& w = Main();
    ui.ClearMessages();
    // Answers the file dialog that the click opens.
    ui.QueueOpenFile(file);

    w.TreeView1.UserClickNode(&w.TreeView1.Node("xjzjwj7"));

    EXPECT_EQ(State().properties.ProjectName, "京石高速改建");
    // The content comes from the file but its path is not kept, so the project counts as loaded
    // and still has no file of its own, as the caption says too.
    EXPECT_EQ(State().identity.ProjectFilePath, "");
    EXPECT_EQ(State().identity.ProjectLoaded, 1);
    EXPECT_EQ(w.Caption(), "青枫公路造价    [新文件]");
    EXPECT_EQ(w.SSTab1.Tab(), 2);
    ExpectNoMessages();
}

TEST_F(FileTreeClicks, CancelToTheSaveQuestionOfAFavouriteFileChangesNothing) {
    const fs::path folder = work / "收藏";
    fs::create_directories(folder);
    SaveBudget("收藏的.ggy", folder);
    // Written before Start, because the tree must already hold the favourite folder as node "1_"
    // and its file as "1001_" when they are clicked.
    WriteIni({"10 收藏夹文件", "1)" + base::NativePath(folder), "[20 其他参数]", "Rjyxcs=1"});
    ui.ClearMessages();
    Start();
    core::frmzhuct& w = Main();
    const std::string caption = w.Caption();
    State().identity.ProjectModified = 1;
    w.VSFlexGrid1.SetText(1, 3, "改过的");
    ui.ClearMessages();
    ui.ExpectExactMessage("本项目已改变，是否保存文件？", ui::MsgAnswer::Cancel);

    w.TreeView5.UserClickNode(&w.TreeView5.Node("1001_"));

    ASSERT_EQ(ui.Messages().size(), 1u);
    // The edited cell and the caption together show that the favourite was not read over the open
    // project.
    EXPECT_EQ(w.VSFlexGrid1.Text(1, 3), "改过的");
    EXPECT_EQ(w.Caption(), caption);
    EXPECT_EQ(State().identity.ProjectModified, 1);
    // A folder node opens and closes without asking.
    w.TreeView5.UserClickNode(&w.TreeView5.Node("1_"));
    EXPECT_TRUE(w.TreeView5.Node("1_").Expanded());
    // The project is still marked as modified at this point, so the unchanged count shows that a
    // folder click does not raise the question.
    EXPECT_EQ(ui.Messages().size(), 1u);
}

}  // namespace
}  // namespace startup_test

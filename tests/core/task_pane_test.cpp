// The three trees of the side panel after a start: the task pane with its groups and commands, the
// file tree with the new-project kinds and the two folders, the favourites from the settings file;
// and what a click on their nodes does.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "base/failure.h"
#include "base/paths.h"
#include "core/commands.h"
#include "core/task_pane.h"
#include "startup_fixture.h"
#include "ui/menu.h"
#include "ui/tree_view.h"

namespace startup_test {
namespace {

// Starts the program on prepared folders and compares each tree as lists of key and text, then
// clicks nodes and checks the effect. Node keys tie the parts together: a task pane key leads
// through its table entry to a prestep and a command, while a file key such as 1_, 101_ or 1001_
// leads to a project file. Files and settings must be in place before Start, because the trees are
// filled during the load. Clicks act on the shared program state, so tests put flags and the
// current tab back between steps.
struct NodeShape {
    std::string key;
    std::string text;
    bool operator==(const NodeShape&) const = default;
};
// Lets the test library print key and text when two lists differ. It stands in the namespace of
// NodeShape so that it is found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const NodeShape& n) { return out << n.key << " \"" << n.text << "\""; }

// Takes the direct children only, in tree order, so comparing the result also checks the order and
// that no node is missing or extra.
std::vector<NodeShape> Children(const ui::TreeNode& node) {
    std::vector<NodeShape> shapes;
    for (const ui::TreeNode* child : node.ChildList()) shapes.push_back({child->Key(), child->Text()});
    return shapes;
}
std::vector<NodeShape> Roots(const ui::TreeView& tree) {
    std::vector<NodeShape> shapes;
    for (const ui::TreeNode* root : tree.Roots()) shapes.push_back({root->Key(), root->Text()});
    return shapes;
}

// The content is only a placeholder: such files are listed by name and never opened. Tests that
// open a project use SaveBudget instead.
void Touch(const fs::path& file) { base::WriteTextLines(file, {"x"}); }

class SideTrees : public StartupFixture {};

TEST_F(SideTrees, TheTaskPaneHoldsFourGroupsOfThirtyFourCommands) {
    Start();
    const ui::TreeView& pane = Main().TreeView3;
    EXPECT_EQ(Roots(pane), (std::vector<NodeShape>{
                               {"gongnj1", "主要功能"}, {"gongnj2", "定额调整"}, {"gongnj3", "其他设置"}, {"gongnj4", "表格操作"}}));
    EXPECT_EQ(Children(pane.Node("gongnj1")),
              (std::vector<NodeShape>{{"gzgnj1", "工程属性"}, {"gzgnj2", "添加项目(清单)"}, {"gzgnj3", "添加细目"},
                                      {"gzgnj4", "费率设置"}, {"gzgnj5", "预算单价"}, {"gzgnj6", "造价计算"},
                                      {"gzgnj7", "打印报表"}, {"gzgnj8", "补充定额"}, {"gzgnj9", "转换为清单"}}));
    EXPECT_EQ(Children(pane.Node("gongnj2")),
              (std::vector<NodeShape>{{"gzgnj20", "定额调整"}, {"gzgnj22", "模块编辑"}, {"gzgnj24", "存为定额模块"},
                                      {"gzgnj25", "改变定额号"}, {"gzgnj26", "单价\u00D7数量"}}));
    EXPECT_EQ(Children(pane.Node("gongnj3")),
              (std::vector<NodeShape>{{"gzgnj30", "其他费用设置"}, {"gzgnj31", "数量乘单价"}, {"gzgnj32", "计算器"},
                                      {"gzgnj33", "分析器"}, {"gzgnj34", "计算信息"}, {"gzgnj36", "添加项目节"},
                                      {"gzgnj37", "打开项目模块"}, {"gzgnj38", "修复错误行"}}));
    // The key numbers are not positions: gzgnj50 stands before gzgnj48. Code that needs a command
    // should go by its key, not by its place in the group.
    EXPECT_EQ(Children(pane.Node("gongnj4")),
              (std::vector<NodeShape>{{"gzgnj40", "插入多行"}, {"gzgnj41", "复制本行"}, {"gzgnj42", "增加前行"},
                                      {"gzgnj43", "增加后行"}, {"gzgnj44", "删除本行"}, {"gzgnj45", "删除多行"},
                                      {"gzgnj46", "项目节复制"}, {"gzgnj47", "项目节插入"}, {"gzgnj50", "行块剪切"},
                                      {"gzgnj48", "行块复制"}, {"gzgnj49", "行块插入"}, {"gzgnj51", "清单行插入"}}));
    // 9 + 5 + 8 + 12 = 34 commands and 4 headings. Count takes in every node, not just the roots.
    EXPECT_EQ(pane.Count(), 38);
    EXPECT_FALSE(pane.Node("gongnj1").Expanded());
    EXPECT_FALSE(pane.Node("gongnj2").Expanded());
    EXPECT_TRUE(pane.Node("gongnj3").Expanded());
    EXPECT_TRUE(pane.Node("gongnj4").Expanded());
    for (const ui::TreeNode* node : pane.Nodes()) {
        SCOPED_TRACE(node->Key());
        // Only the headings have no parent. That decides which pair of pictures is expected, and
        // it keeps the headings out of the table lookup, where they have no entry.
        const bool group = node->Parent() == nullptr;
        EXPECT_EQ(node->ImageKey(), group ? "1" : "7");
        EXPECT_EQ(node->SelectedImageKey(), group ? "2" : "8");
        if (group) continue;
        // Every command reaches the table; one of a part not built yet is greyed.
        const core::TaskPaneEntry* entry = core::FindTaskPaneEntry(node->Key());
        ASSERT_NE(entry, nullptr);
        // Compares two truth values, so it fails both when an unavailable command is not greyed
        // and when an available one is.
        EXPECT_EQ(node->ForeColor() == core::kUnavailableCommandColour, !core::CommandTable::Available(entry->command));
    }
}

TEST_F(SideTrees, AGroupHeadingOpensAndClosesOnAClick) {
    Start();
    ui::TreeView& pane = Main().TreeView3;
    // The click toggles the group. gongnj4 is open after the start and closes, while gongnj1 is
    // closed and opens.
    pane.UserClickNode(&pane.Node("gongnj4"));
    EXPECT_FALSE(pane.Node("gongnj4").Expanded());
    pane.UserClickNode(&pane.Node("gongnj1"));
    EXPECT_TRUE(pane.Node("gongnj1").Expanded());
    ExpectNoMessages();
}

TEST_F(SideTrees, ACommandRunsThroughTheTableAfterItsPresteps) {
    Start();
    core::frmzhuct& w = Main();
    for (const core::TaskPaneEntry& entry : core::kTaskPaneEntries) {
        SCOPED_TRACE(std::string(entry.key));
        int runs = 0;
        const bool available = core::CommandTable::Available(entry.command);
        // Binding puts a counter in place of the real command, so the test sees that the click
        // reached it exactly once without running its work. Commands that are not available are
        // left unbound.
        if (available) App().Commands().Bind(entry.command, [&] { ++runs; });
        // Each starting value differs from what a prestep would write: modified 0 against 1,
        // collected 1 against 0, current row 0 against the sheet's row 2. A prestep that ran by
        // mistake therefore shows as clearly as one that did not run.
        State().identity.ProjectModified = 0;
        State().totals.ResourcesCollected = 1;
        State().identity.CurrentRow = 0;
        w.VSFlexGrid1.SetRow(2);
        w.TreeView3.UserClickNode(&w.TreeView3.Node(entry.key));
        if (!available) {
            // Greyed: nothing runs and nothing changes.
            EXPECT_EQ(State().identity.ProjectModified, 0);
            EXPECT_EQ(State().totals.ResourcesCollected, 1);
            EXPECT_EQ(State().identity.CurrentRow, 0);
            continue;
        }
        EXPECT_EQ(runs, 1);
        const bool modifies = entry.prestep == core::PanePrestep::MarkModified ||
                              entry.prestep == core::PanePrestep::MarkModifiedUncollected;
        // For MarkModifiedUncollected the result is modified 1 and collected 0; for MarkModified
        // it is modified 1 with collected still 1. The current row becomes 2 only with
        // CurrentRowFromSheet.
        EXPECT_EQ(State().identity.ProjectModified, modifies ? 1 : 0);
        EXPECT_EQ(State().totals.ResourcesCollected, entry.prestep == core::PanePrestep::MarkModifiedUncollected ? 0 : 1);
        EXPECT_EQ(State().identity.CurrentRow, entry.prestep == core::PanePrestep::CurrentRowFromSheet ? 2 : 0);
    }
    ExpectNoMessages();
    // The presteps the pane knows for its keys.
    EXPECT_EQ(core::FindTaskPaneEntry("gzgnj43")->prestep, core::PanePrestep::MarkModified);
    // The loop above takes its expectations from the same table the program uses, so a wrong table
    // entry would pass there. These fixed keys pin some of the entries themselves.
    EXPECT_EQ(core::FindTaskPaneEntry("gzgnj43")->command, core::Command::Chrh);
    EXPECT_EQ(core::FindTaskPaneEntry("gzgnj51")->prestep, core::PanePrestep::MarkModifiedUncollected);
    EXPECT_EQ(core::FindTaskPaneEntry("gzgnj32")->prestep, core::PanePrestep::CurrentRowFromSheet);
    EXPECT_EQ(core::FindTaskPaneEntry("gzgnj50")->prestep, core::PanePrestep::None);
    // A group heading has no entry and the lookup returns null, so a caller must check the result
    // before using it.
    EXPECT_EQ(core::FindTaskPaneEntry("gongnj1"), nullptr);
}

TEST_F(SideTrees, AFailingCommandNamesTheNodeInItsMessage) {
    EXPECT_EQ(core::TaskPaneFailureMessage("单价×数量"), "在点击本功能[单价×数量]时出错，请再试试。");
    Start();
    // The loop has no break, so this ends as the last available entry. It stays null when none is
    // available, and the test is then skipped.
    const core::TaskPaneEntry* available = nullptr;
    for (const core::TaskPaneEntry& entry : core::kTaskPaneEntries)
        if (core::CommandTable::Available(entry.command)) available = &entry;
    if (available == nullptr) GTEST_SKIP() << "no command of the task pane is built yet";
    // The thrown text does not reach the user. The box shows only the sentence with the caption of
    // the clicked node, and the failure does not leave the click.
    App().Commands().Bind(available->command, [] { throw base::Failure("no row"); });
    ui.ExpectExactMessage(core::TaskPaneFailureMessage(available->caption));
    Main().TreeView3.UserClickNode(&Main().TreeView3.Node(available->key));
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
}

TEST_F(SideTrees, TheFileTreeListsTheKindsAndTheProjectFilesOfBothFolders) {
    const fs::path samples = program.Path() / "示例文件夹";
    const fs::path projects = program.Path() / "项目文件夹";
    // The names go through PathFromUtf8 because a path made from plain char text is read in the
    // system code page on Windows, which would garble the Chinese names. The plain ASCII names
    // below do not need it.
    for (const char* name : {"桥梁.ggy", "路基.ggy", "清单.gqf", "说明.txt"}) Touch(samples / base::PathFromUtf8(name));
    for (const char* name : {"a.gqf", "b.ggy"}) Touch(projects / name);
    Start();
    ExpectNoMessages();
    core::frmzhuct& w = Main();
    const ui::TreeView& tree = w.TreeView1;
    EXPECT_EQ(Roots(tree), (std::vector<NodeShape>{{"sgxjwj", "新建文件夹"}, {"sgslwjj", "示例文件夹"}, {"sgxmwjj", "项目文件夹"}}));
    EXPECT_EQ(Children(tree.Node("sgxjwj")),
              (std::vector<NodeShape>{{"xjzjwj1", "新建预算"}, {"xjzjwj2", "新建概算"}, {"xjzjwj3", "新建工程量清单"},
                                      {"xjzjwj4", "新建自由表"}, {"xjzjwj5", "新建可行性估算"}, {"xjzjwj6", "新建项目建议书"},
                                      {"xjzjwj7", "从文件新建"}}));
    const std::vector<NodeShape> sampleNodes = Children(tree.Node("sgslwjj"));
    // Three of the four files match the pattern *.gqf;*.ggy. Only the keys are checked for the
    // samples, so the test does not depend on how the Chinese names are sorted.
    ASSERT_EQ(sampleNodes.size(), 3u);  // the text file is no project
    EXPECT_EQ(sampleNodes[0].key, "1_");
    EXPECT_EQ(sampleNodes[1].key, "2_");
    EXPECT_EQ(sampleNodes[2].key, "3_");
    // Project files are numbered from 101 and samples from 1, so the keys of both folders can
    // stand in one tree without a clash.
    EXPECT_EQ(Children(tree.Node("sgxmwjj")), (std::vector<NodeShape>{{"101_", "a.gqf"}, {"102_", "b.ggy"}}));
    EXPECT_TRUE(tree.Node("sgxjwj").Expanded());
    EXPECT_TRUE(tree.Node("sgslwjj").Expanded());
    // The project folder stays closed although it holds files, whereas the sample folder opens
    // when it has some; with no sample it stays closed as well.
    EXPECT_FALSE(tree.Node("sgxmwjj").Expanded());
    EXPECT_EQ(w.LastSampleFileKey, "3_");
    EXPECT_EQ(w.LastProjectFileKey, "102_");
    EXPECT_EQ(w.File1.Pattern(), "*.gqf;*.ggy");
    EXPECT_EQ(tree.Node("xjzjwj1").ImageKey(), "3");
    EXPECT_EQ(tree.Node("101_").SelectedImageKey(), "4");
    EXPECT_EQ(tree.Node("sgxmwjj").ImageKey(), "1");
}

TEST_F(SideTrees, FavouritesListTheExistingFoldersNumberedWithoutGaps) {
    const fs::path first = work / "在建";
    const fs::path second = work / "投标";
    fs::create_directories(first);
    fs::create_directories(second);
    for (const char* name : {"k1.ggy", "k2.gqf"}) Touch(first / name);
    for (const char* name : {"t1.ggy", "t2.ggy", "note.txt"}) Touch(second / name);
    // The second of the three folders does not exist. It is left out and the third moves up to
    // number 2, so the numbers in the file are not the numbers shown.
    WriteIni({"10 收藏夹文件", "1)" + base::NativePath(first), "2)" + base::NativePath(work / "已删除"),
              "3)" + base::NativePath(second), "[20 其他参数]", "Rjyxcs=1"});
    Start();
    ExpectNoMessages();
    core::frmzhuct& w = Main();
    const ui::TreeView& tree = w.TreeView5;
    EXPECT_EQ(Roots(tree), (std::vector<NodeShape>{{"1_", "1)在建"}, {"2_", "2)投标"}}));
    // File keys run on across the folders instead of starting anew in each: 1001 and 1002 in the
    // first, 1003 and 1004 in the second. The text file gets no number.
    EXPECT_EQ(Children(tree.Node("1_")), (std::vector<NodeShape>{{"1001_", "k1.ggy"}, {"1002_", "k2.gqf"}}));
    EXPECT_EQ(Children(tree.Node("2_")), (std::vector<NodeShape>{{"1003_", "t1.ggy"}, {"1004_", "t2.ggy"}}));
    EXPECT_FALSE(tree.Node("1_").Expanded());
    ASSERT_EQ(w.List3.ListCount(), 2);
    // The list keeps the number with the full path, while the tree shows only the last folder
    // name. Both have to carry the same number.
    EXPECT_EQ(w.List3.List(0), "1)" + base::NativePath(first));
    EXPECT_EQ(w.List3.List(1), "2)" + base::NativePath(second));
    EXPECT_EQ(w.NextFavouriteNumber, 3);
    EXPECT_EQ(w.FavouriteFileCounter, 1004);
    // The folder that is gone is not written back at exit.
    w.UserClose();
    EXPECT_EQ(IniLines(), (Lines{"", "10 收藏夹文件", "1)" + base::NativePath(first), "2)" + base::NativePath(second),
                                 "[20 其他参数]", "Rjyxcs=2"}));
}

TEST_F(SideTrees, FileTreeClicksCreateOrOpenAndTurnToTheTaskPane) {
    // Both projects are saved before Start, since the tree is filled during the load. Each is the
    // only file in its folder and so gets the key 1_ or 101_.
    const fs::path sample = SaveBudget("样例.ggy", program.Path() / "示例文件夹");
    const fs::path project = SaveBudget("在编.ggy", program.Path() / "项目文件夹");
    ui.ClearMessages();
    Start();
    core::frmzhuct& w = Main();
    ui::TreeView& tree = w.TreeView1;

    // A group root only opens or closes.
    tree.UserClickNode(&tree.Node("sgslwjj"));
    // The start opened this folder because it holds a file, so the first click closes it.
    EXPECT_FALSE(tree.Node("sgslwjj").Expanded());
    EXPECT_EQ(w.SSTab1.Tab(), 0);

    tree.UserClickNode(&tree.Node("xjzjwj1"));
    EXPECT_EQ(State().identity.ProjectKind, 1);
    EXPECT_EQ(w.Caption(), "青枫公路造价    [新文件]");
    EXPECT_EQ(w.SSTab1.Tab(), 2);

    // Back to the first tab, so that the 2 expected after the next click can only come from that
    // click.
    w.SSTab1.SetTab(0);
    tree.UserClickNode(&tree.Node("1_"));
    EXPECT_EQ(State().identity.ProjectFilePath, base::NativePath(sample));
    EXPECT_EQ(State().properties.ProjectName, "京石高速改建");
    EXPECT_EQ(w.SSTab1.Tab(), 2);

    tree.UserClickNode(&tree.Node("101_"));
    EXPECT_EQ(State().identity.ProjectFilePath, base::NativePath(project));
    ExpectNoMessages();

    // A changed project and Cancel: nothing happens, not even the turn of the tab.
    w.SSTab1.SetTab(0);
    State().identity.ProjectModified = 1;
    // The answer is given in advance, since the question comes up inside the click. The changed
    // flag set just above is what makes the program ask.
    ui.ExpectExactMessage("本项目已改变，是否保存文件？", ui::MsgAnswer::Cancel);
    tree.UserClickNode(&tree.Node("1_"));
    EXPECT_EQ(State().identity.ProjectFilePath, base::NativePath(project));
    EXPECT_EQ(w.SSTab1.Tab(), 0);

    // A listed file that has gone since.
    State().identity.ProjectModified = 0;
    // The node stays in the tree after the file is gone, so a click can still name it. The changed
    // flag is cleared first; otherwise the question about saving would come before the attempt to
    // open.
    fs::remove(sample);
    ui.ClearMessages();
    ui.ExpectExactMessage("在新建项目或打开项目时出错，请再试试。");
    tree.UserClickNode(&tree.Node("1_"));
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
}

TEST_F(SideTrees, AFavouriteFileOpensWithoutTurningTheTab) {
    const fs::path folder = work / "收藏";
    fs::create_directories(folder);
    const fs::path file = SaveBudget("收藏的.ggy", folder);
    // This is the only favourite folder and it holds one project, so its node is 1_ and the file
    // is 1001_.
    WriteIni({"10 收藏夹文件", "1)" + base::NativePath(folder), "[20 其他参数]", "Rjyxcs=1"});
    ui.ClearMessages();
    Start();
    core::frmzhuct& w = Main();
    ui::TreeView& tree = w.TreeView5;

    tree.UserClickNode(&tree.Node("1_"));
    EXPECT_TRUE(tree.Node("1_").Expanded());
    tree.UserClickNode(&tree.Node("1001_"));
    EXPECT_EQ(State().identity.ProjectFilePath, base::NativePath(file));
    EXPECT_EQ(State().identity.ProjectKind, 1);
    // Unlike a click in the file tree, which turns to tab 2, opening a favourite leaves the tab as
    // it is, and the line below shows that the recent-file list is left empty too.
    EXPECT_EQ(w.SSTab1.Tab(), 0);
    EXPECT_TRUE(base::ReadTextLines(RecentList()).empty());
    ExpectNoMessages();

    // The file deleted outside the program: the message, then an empty project.
    fs::remove(file);
    // The favourites have a failure text of their own, different from the one the file tree shows
    // for a file that has gone.
    ui.ExpectExactMessage("在打开项目文件时出错，请再试试。");
    tree.UserClickNode(&tree.Node("1001_"));
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(w.Caption(), "青枫公路造价    [新文件]");
    // The deleted file was also the open project. After the failed opening its path is gone from
    // the state, so the program no longer refers to a file that does not exist.
    EXPECT_EQ(State().identity.ProjectFilePath, "");
}

}  // namespace
}  // namespace startup_test

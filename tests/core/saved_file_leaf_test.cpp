// A save into the program's sample or project folder adds the file's leaf to the file tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/paths.h"
#include "core/project_file.h"
#include "startup_fixture.h"
#include "ui/tree_view.h"

namespace startup_test {
namespace {

class SavedFileLeaf : public StartupFixture {
protected:
    void Save(const fs::path& file) {
        State().identity.ProjectFilePath = base::NativePath(file);
        core::ProjectFileHooks hooks;
        hooks.recentFiles = [](core::QfroadApp&) {};
        core::Subbcwjsj(App(), file, hooks);
    }
    std::vector<std::string> Leaves(std::string_view group) {
        std::vector<std::string> leaves;
        for (const ui::TreeNode* leaf : Main().TreeView1.Node(group).ChildList())
            leaves.push_back(leaf->Key() + " " + leaf->Text() + " " + leaf->ImageKey() + leaf->SelectedImageKey());
        return leaves;
    }
};

TEST_F(SavedFileLeaf, NewFilesSavedIntoTheProgramsFoldersGrowTheirBranches) {
    SaveBudget("样例.ggy", program.Path() / "示例文件夹");
    ui.ClearMessages();
    Start();
    const fs::path samples = program.Path() / "示例文件夹";
    const fs::path projects = program.Path() / "项目文件夹";

    Save(samples / "新样例.ggy");
    Save(projects / "第一个.gqf");
    Save(projects / "第二个.ggy");
    // Saved again: the file is listed already.
    Save(projects / "第一个.gqf");
    // Outside both folders, and in a folder below one of them: no leaf.
    Save(work / "别处.ggy");
    fs::create_directories(projects / "子");
    Save(projects / "子" / "深处.ggy");

    EXPECT_EQ(Leaves("sgslwjj"), (std::vector<std::string>{"1_ 样例.ggy 34", "2_ 新样例.ggy 34"}));
    EXPECT_EQ(Leaves("sgxmwjj"),
              (std::vector<std::string>{"101_ 第一个.gqf 34", "102_ 第二个.ggy 34"}));
    EXPECT_EQ(Main().LastSampleFileKey, "2_");
    EXPECT_EQ(Main().LastProjectFileKey, "102_");
    ExpectNoMessages();

    // A leaf that cannot be added names the failure; the file is saved all the same.
    Main().LastSampleFileKey = "";
    ui.ExpectExactMessage("在刷新文件夹内容时出错，请再试试。");
    Save(samples / "又一个.ggy");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_TRUE(fs::exists(samples / base::PathFromUtf8("又一个.ggy")));
}

}  // namespace
}  // namespace startup_test

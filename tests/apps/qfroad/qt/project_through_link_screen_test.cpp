// A project opened through a symbolic link and saved, the estimator's way: 文件 > 打开 on the menu
// bar, the link's name typed into the open dialog, a quantity typed into the sheet and 文件 > 保存.
// The linked file holds the work and the link stays a link. With QF_SCREENSHOT_DIR set the main
// window after the save is qfroad_saved_through_link.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "support/qt/qfroad_routes.h"
#include "support/temp_folder.h"

namespace project_through_link_screen_test {

namespace fs = std::filesystem;
using qftest::WaitUntil;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ProjectThroughLink : public qfroadqt::MainWindowScreen {};

TEST_F(ProjectThroughLink, SavedInTheLinkedFile) {
    ASSERT_NO_FATAL_FAILURE(Start("示例预算.ggy"));
    qftest::TempFolder work;
    const fs::path real = work / "工程" / "路线.ggy";
    fs::create_directories(real.parent_path());
    fs::copy_file(qftest::SampleProject(folder, "示例预算.ggy"), real);
    const fs::path link = work / "链接.ggy";
    fs::create_symlink(fs::path("工程") / "路线.ggy", link);
    const std::string before = Bytes(real);

    std::string problem;
    qftest::AnswerFileDialog(link);
    ASSERT_TRUE(ClickMenuPath(QStringLiteral("文件(&F)/打开"), problem)) << problem;
    ASSERT_TRUE(WaitUntil([&] { return state.identity.ProjectFilePath == base::NativePath(link); }))
        << state.identity.ProjectFilePath << " not " << base::NativePath(link);
    // The dialog gone, the main window is the active one again, as the user sees it.
    MainWindow()->activateWindow();
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == MainWindow(); }))
        << "active " << QApplication::activeWindow() << ", main " << MainWindow();
    const int row = RowNamed("挖土方");
    ASSERT_GT(row, 0);
    ASSERT_NO_FATAL_FAILURE(qftest::TypeIntoCell(MainWindow(), sheet, row, core::Quantity, QStringLiteral("4321.5")));
    ASSERT_EQ(state.identity.ProjectModified, 1);

    ASSERT_TRUE(ClickMenuPath(QStringLiteral("文件(&F)/保存"), problem)) << problem;
    ASSERT_TRUE(WaitUntil([&] { return state.identity.ProjectModified == 0; }))
        << "ProjectModified " << state.identity.ProjectModified;
    qftest::Settle();
    qftest::SaveScreenshot("qfroad_saved_through_link.png", MainWindow());

    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), fs::path("工程") / "路线.ggy");
    EXPECT_NE(Bytes(real), before);
    EXPECT_NE(Bytes(real).find("4321.5"), std::string::npos);
    EXPECT_EQ(Entries(real.parent_path()), std::vector<std::string>{"路线.ggy"});
    EXPECT_EQ(Entries(work.Path()), (std::vector<std::string>{"工程", "链接.ggy"}));
    EXPECT_EQ(main.Caption(), "青枫公路造价    " + base::NativePath(link));
}

}  // namespace project_through_link_screen_test

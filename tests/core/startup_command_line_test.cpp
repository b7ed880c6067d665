// A start with a project file on the command line: the file is opened instead of an empty project,
// while the window and the options are still restored; a file that cannot be read ends the load at
// stage 9, and the exit after such a start leaves the user's stored settings alone; a file of a
// newer version is refused and the start goes on with an empty project.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "base/paths.h"
#include "core/project_file.h"
#include "startup_fixture.h"

namespace startup_test {
namespace {

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class StartupCommandLine : public StartupFixture {
protected:
    void StoreAnEarlierRun() {
        Stored("Settings", "MainTop", "300");
        Stored("Settings", "MainHeight", "6000");
        Stored("Settings", "MainLeft", "150");
        Stored("Settings", "MainWidth", "9000");
        Stored("Environment", "Filesstyle1", "5");
        Stored("Environment", "Filesstyle2", "0");
        Stored("Environment", "Filestitle", "/home/王工/上次.ggy");
        Stored("Environment", "Filetzym", "3");
        Stored("Environment", "Filegdls", "1");
        Stored("ColorSet", "xystp", "255");
        WriteIni({std::string("默认方案, 12582912, 32768, 16512, 8421376,-2147483643, 14737632, 14737632, 345, 300,宋体, 9,"
                              "False,False,宋体, 9,False,False,False,True,1,1,1,1"),
                  "10 收藏夹文件", "1)" + base::NativePath(work.Path()), "[20 其他参数]", "Rjyxcs=77"});
    }
};

TEST_F(StartupCommandLine, TheNamedFileIsOpenedAndTheWindowAndOptionsStillApply) {
    StoreAnEarlierRun();
    const fs::path file = SaveBudget("京石.ggy");
    ui.ClearMessages();
    Start(base::NativePath(file));
    ExpectNoMessages();
    core::frmzhuct& w = Main();
    // The kind comes from the file, not from the store's next empty project (kind 5).
    EXPECT_EQ(State().identity.ProjectKind, 1);
    EXPECT_EQ(State().identity.ProjectFilePath, base::NativePath(file));
    EXPECT_EQ(State().properties.ProjectName, "京石高速改建");
    EXPECT_EQ(w.Caption(), "青枫公路造价    " + base::NativePath(file));
    EXPECT_EQ(w.Geometry(), (ui::Rect{150, 300, 9000, 6000}));
    EXPECT_EQ(State().display.AdjustDialogTab, 3);
    EXPECT_EQ(w.Text1.Text(), Greeting(78));
    EXPECT_EQ(w.StartupComplete, 1);
}

TEST_F(StartupCommandLine, AFileThatCannotBeReadEndsTheLoadAndTheExitKeepsTheStoredSettings) {
    enum class Damage { Missing, Empty, HeaderOnly };
    struct Case {
        const char* name;
        Damage damage;
    };
    for (const Case c : {Case{"missing", Damage::Missing}, Case{"empty", Damage::Empty},
                         Case{"cut off after its header line", Damage::HeaderOnly}}) {
        SCOPED_TRACE(c.name);
        settings.Clear();
        StoreAnEarlierRun();
        fs::path file = work.Path() / "没有.ggy";
        if (c.damage == Damage::Empty) base::WriteTextLines(file = work.Path() / "空.ggy", {});
        if (c.damage == Damage::HeaderOnly) {
            file = SaveBudget("半截.ggy");
            base::WriteTextLines(file, {base::ReadTextLines(file).at(0)});
        }
        const std::string iniBefore = Bytes(Ini());
        const std::size_t writesBefore = settings.Writes().size();
        ui.ClearMessages();
        ui.ExpectExactMessage("在启动主程序时出错，请重新安装软件。");
        Start(base::NativePath(file));
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].title, "问题提示");
        core::frmzhuct& w = Main();
        EXPECT_EQ(State().identity.ProjectFilePath, "");
        // Stages 10 to 13 did not run.
        EXPECT_NE(w.Geometry(), (ui::Rect{150, 300, 9000, 6000}));
        EXPECT_EQ(State().display.AdjustDialogTab, 0);
        EXPECT_EQ(w.Text1.Text(), "");
        EXPECT_EQ(w.List3.ListCount(), 0);
        EXPECT_EQ(w.StartupComplete, 0);

        // Closing the window now writes back only the colours, which stage 2 read: nothing of the
        // window, the options or the settings file that the earlier run left.
        w.UserClose();
        EXPECT_FALSE(w.Loaded());
        ASSERT_EQ(settings.Writes().size(), writesBefore + 12);
        for (std::size_t i = writesBefore; i < settings.Writes().size(); ++i) {
            const qftest::SettingWrite& write = settings.Writes()[i];
            EXPECT_TRUE(write.section == "ColorSet" || write.section == "SheetSet") << write.section << " " << write.key;
        }
        EXPECT_EQ(StoredValue("ColorSet", "xystp"), "255");
        EXPECT_EQ(Bytes(Ini()), iniBefore);
        EXPECT_EQ(StoredValue("Environment", "Filestitle"), "/home/王工/上次.ggy");
        EXPECT_EQ(StoredValue("Settings", "MainWidth"), "9000");
    }
}

TEST_F(StartupCommandLine, AFileOfANewerVersionIsRefusedAndTheStartGoesOn) {
    const fs::path file = work.Path() / "新版.ggy";
    base::WriteTextLines(file, {"设置密码|  |新版本3|", "一|||第一部分  建筑安装工程费||||||1|"});
    ui.ExpectExactMessage(std::string(core::kNewerVersionMessage));
    Start(base::NativePath(file));
    ASSERT_EQ(ui.Messages().size(), 1u);
    core::frmzhuct& w = Main();
    EXPECT_EQ(State().identity.ProjectFilePath, "");
    EXPECT_EQ(w.Caption(), "青枫公路造价    [新文件]");
    EXPECT_EQ(w.Text1.Text(), Greeting(1));
    EXPECT_EQ(w.StartupComplete, 1);
}

}  // namespace
}  // namespace startup_test

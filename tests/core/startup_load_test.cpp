// The main window's load on a copy of the program folder: the first start of a machine, a start
// that restores the user's window and options, the start count with its greeting and the
// congratulation, the recent-file menu, the folders created, and the stage that a failure names.
#include <gtest/gtest.h>

#include <string>

#include "base/paths.h"
#include "core/settings_file.h"
#include "startup_fixture.h"
#include "ui/menu.h"

namespace startup_test {
namespace {

// Each test prepares its inputs first (files in the copied program folder, stored settings, the
// settings file), calls Start, then compares the window, the shared program state, the recorded
// message boxes and the files on disk. The order matters because the load reads these inputs as it
// runs. Some tests call Start several times on one fixture, so each round has to overwrite or
// clear what the round before left behind. The failure tests read progress from side effects:
// built trees, the SettingsRead flags, the greeting and StartupComplete.
class StartupLoad : public StartupFixture {};

TEST_F(StartupLoad, FirstStartMakesAMaximisedFreeTableAndTheDefaultSettingsFile) {
    // Without this precondition the check of the file's lines further down could pass on a
    // settings file that came with the copied folder rather than one the start wrote.
    ASSERT_FALSE(fs::exists(Ini()));
    Start();
    ExpectNoMessages();
    core::frmzhuct& w = Main();
    EXPECT_EQ(w.State(), ui::WindowState::Maximized);
    EXPECT_EQ(State().identity.ProjectKind, 3);
    EXPECT_EQ(State().identity.SheetStyle, 88);
    EXPECT_EQ(State().identity.NewProjectKind, 88);
    EXPECT_EQ(State().identity.ProjectLoaded, 1);
    EXPECT_EQ(w.Caption(), "青枫公路造价    [新文件]");
    // The comparison covers the whole file, so an extra line fails it as well as a missing one.
    // The start count of 1 is checked on the window instead.
    EXPECT_EQ(IniLines(), (Lines{std::string(core::kDefaultDisplaySchemes[0]), std::string(core::kDefaultDisplaySchemes[1]),
                                 std::string(core::kDefaultDisplaySchemes[2])}));
    EXPECT_EQ(w.Text1.Text(), Greeting(1));
    EXPECT_EQ(w.StartCount, 1);
    EXPECT_EQ(w.StartupComplete, 1);
    // The built-in colours reached the sheet; the association was written once for this folder.
    EXPECT_EQ(w.VSFlexGrid1.BackColor(), ui::colour::WindowBackground);
    // 14737632 is 224 * 65536 + 224 * 256 + 224, a light grey. With three equal components the
    // value is the same whichever end red is stored at.
    EXPECT_EQ(w.VSFlexGrid1.BackColorBkg(), 14737632u);
    EXPECT_EQ(w.VSFlexGrid1.GridColor(), 14737632u);
    EXPECT_EQ(w.VSFlexGrid1.BackColorFrozen(), ui::Rgb(238, 250, 246));
    // Comparing the whole call list checks two things at once: the association was made exactly
    // once, and it was made for this program folder.
    EXPECT_EQ(association.Calls(), std::vector<fs::path>{program.Path()});
    // The recent-file list is created empty, and no slot of the menu shows.
    ASSERT_TRUE(fs::exists(RecentList()));
    // Zero bytes means not even a line break is written, so the next start finds no entry at all.
    EXPECT_EQ(fs::file_size(RecentList()), 0u);
    EXPECT_FALSE(w.Menu("xl27").Visible());
    EXPECT_FALSE(w.Menu("wjlbm", 1).Visible());
    // Control states and the row-data labels.
    EXPECT_TRUE(w.Menu("cdszbghh").Checked());
    EXPECT_FALSE(w.Toolbar1.Button(10).Enabled());
    EXPECT_EQ(w.StatusBar1.Panel(3).Bevel(), ui::PanelBevel::Raised);
    EXPECT_EQ(w.VSFlexGrid2.Text(3, 0), "单  位");
    EXPECT_EQ(w.VSFlexGrid2.Text(8, 0), "概预算");
    EXPECT_EQ(w.VSFlexGrid2.ColWidth(0), 700);
    EXPECT_EQ(w.SSTab1.Tab(), 0);
    EXPECT_FALSE(w.Text5.Visible());
}

TEST_F(StartupLoad, StartRestoresTheWindowTheOptionsAndTheColours) {
    Stored("Settings", "MainTop", "600");
    Stored("Settings", "MainHeight", "7200");
    Stored("Settings", "MainLeft", "450");
    Stored("Settings", "MainWidth", "9900");
    Stored("Environment", "Filesstyle1", "1");
    Stored("Environment", "Filesstyle2", "0");
    Stored("Environment", "Filetzym", "2");
    Stored("Environment", "Filechym", "1");
    Stored("Environment", "Filegdls", "1");
    // The stored number selects the grid line style directly: 4 arrives as FlatHorizontal. The
    // accepted range ends at 13, and the failing-stage test uses 14 to step over it.
    Stored("Environment", "Filegdxs", "4");
    // This option is stored as the word True, unlike the 0 and 1 of its neighbours, and still has
    // to tick the menu item asxbh.
    Stored("Environment", "Filesxbh", "True");
    Stored("Environment", "Filesrf", "0");
    Stored("Environment", "Pddexs", "1");
    Stored("Environment", "Pdde22", "1");
    Stored("ColorSet", "xystp", "255");
    // 16777215, 8421504 and 12632256 are white and the greys with components 128 and 192. Three
    // different values show that each key reaches its own property of the sheet: cell background,
    // area behind the cells, grid lines.
    Stored("ColorSet", "bgystp", "16777215");
    Stored("ColorSet", "bgdystp", "8421504");
    Stored("ColorSet", "bgwxystp", "12632256");
    Stored("ColorSet", "xmdqsdp", "7");
    Stored("SheetSet", "lflpd", "1");
    // The stored count is that of the previous starts. The load adds the current one before it
    // greets, so 41 here gives the greeting for 42.
    WriteIni({std::string(core::kDefaultDisplaySchemes[0]), "10 收藏夹文件", "[20 其他参数]", "Rjyxcs=41"});
    Start();
    ExpectNoMessages();

    core::frmzhuct& w = Main();
    const core::DisplayOptions& display = State().display;
    EXPECT_EQ(w.State(), ui::WindowState::Normal);
    // The rectangle is left, top, width, height, while the settings above are stored as top,
    // height, left, width. The four values differ, so a swapped pair would show.
    EXPECT_EQ(w.Geometry(), (ui::Rect{450, 600, 9900, 7200}));
    EXPECT_EQ(State().identity.ProjectKind, 1);  // an empty budget
    EXPECT_EQ(State().identity.NewProjectKind, 1);
    EXPECT_EQ(display.AdjustDialogTab, 2);
    EXPECT_EQ(display.SubstitutionDialogTab, 1);
    EXPECT_EQ(w.VSFlexGrid1.FixedCols(), 1);
    EXPECT_EQ(w.VSFlexGrid1.GridLinesFixed(), ui::GridLineStyle::FlatHorizontal);
    EXPECT_TRUE(w.Menu("asxbh").Checked());
    EXPECT_EQ(w.Toolbar1.Button("输入法").Value(), 0);
    EXPECT_EQ(display.NormNumberStyle, 1);
    EXPECT_EQ(display.HideNormLookup, 1);
    EXPECT_EQ(display.Level1Color, 255);
    EXPECT_EQ(display.Level2Color, 32768);  // not stored: its default
    EXPECT_EQ(display.Level4Align, 7);
    EXPECT_EQ(display.FeeRateDisplay, 1);
    EXPECT_EQ(w.VSFlexGrid1.BackColor(), 16777215u);
    EXPECT_EQ(w.VSFlexGrid1.BackColorBkg(), 8421504u);
    EXPECT_EQ(w.VSFlexGrid1.GridColor(), 12632256u);
    EXPECT_EQ(w.Text1.Text(), Greeting(42));
}

TEST_F(StartupLoad, StoredPlacesThatCannotBeRestoredStartMaximised) {
    struct Case {
        const char* name;
        const char *top, *height, *left, *width;
        bool maximised;
    };
    // The cases pin the rule: a negative top or left maximises, and so do a height and width that
    // are both 0. One size that is not 0 is enough to restore, so width 9000 with height 0 starts
    // normal. A top or left of 0 is an ordinary position.
    const Case cases[] = {
        {"left by a minimised window", "-32000", "500", "-32000", "3000", true},
        {"negative top only", "-15", "7000", "100", "9000", true},
        {"negative left only", "100", "7000", "-15", "9000", true},
        {"height and width both 0", "100", "0", "200", "0", true},
        {"a width alone is a size", "0", "0", "0", "9000", false},
        {"a normal window", "0", "7000", "0", "9000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All four values are stored anew in each round. A key left out would keep the value of
        // the case before and could decide the result in its place.
        Stored("Settings", "MainTop", c.top);
        Stored("Settings", "MainHeight", c.height);
        Stored("Settings", "MainLeft", c.left);
        Stored("Settings", "MainWidth", c.width);
        Start();
        EXPECT_EQ(Main().State() == ui::WindowState::Maximized, c.maximised);
    }
    ExpectNoMessages();
}

TEST_F(StartupLoad, EveryThousandthStartIsCongratulated) {
    struct Case {
        int storedCount;
        bool congratulated;
    };
    // The test is on the count after it is raised: 999 becomes 1000 and 1999 becomes 2000, which
    // are congratulated, while 998 gives 999 and 1000 gives 1001, which are not.
    for (const Case c : {Case{998, false}, Case{999, true}, Case{1000, false}, Case{1999, true}}) {
        SCOPED_TRACE(c.storedCount);
        WriteIni({"10 收藏夹文件", "[20 其他参数]", "Rjyxcs=" + std::to_string(c.storedCount)});
        const std::string count = std::to_string(c.storedCount + 1);
        // The expected text is registered before Start, because the box comes up during the load.
        // Clearing the recorded boxes afterwards makes the size check below count this start
        // alone.
        if (c.congratulated) ui.ExpectExactMessage("您使用本软件已经达到" + count + "次,恭喜！恭喜！");
        ui.ClearMessages();
        Start();
        EXPECT_EQ(Main().Text1.Text(), Greeting(c.storedCount + 1));
        ASSERT_EQ(ui.Messages().size(), c.congratulated ? 1u : 0u);
        if (c.congratulated) {
            EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
            EXPECT_EQ(ui.Messages()[0].title, "信息提示");
        }
    }
}

TEST_F(StartupLoad, RecentFilesFillTheMenuSlotsInOrderWithoutGaps) {
    base::WriteTextLines(RecentList(), {"/p/一.ggy", "", "/p/二.gqf", "", "", "/p/三.ggy"});
    Start();
    ExpectNoMessages();
    core::frmzhuct& w = Main();
    const char* const expected[] = {"/p/一.ggy", "/p/二.gqf", "/p/三.ggy", "", ""};
    for (int slot = 1; slot <= 5; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(w.Menu("wjlbm", slot).Caption(), expected[slot - 1]);
        EXPECT_EQ(w.Menu("wjlbm", slot).Visible(), slot <= 3);
    }
    // xl27 shows here because slots are filled; on the first start, with an empty list, it is
    // hidden.
    EXPECT_TRUE(w.Menu("xl27").Visible());
}

TEST_F(StartupLoad, ASixthRecentFileEndsTheLoadWithTheListMessage) {
    // The menu has slots 1 to 5, so the sixth line is one too many. The load reports the list file
    // as damaged instead of dropping the surplus entry.
    base::WriteTextLines(RecentList(), {"/p/1.ggy", "/p/2.ggy", "/p/3.ggy", "/p/4.ggy", "/p/5.ggy", "/p/6.ggy"});
    const std::string message = "文件：" + base::NativePath(program.Path()) + "/sjwjb/dhsjz/wjlb.dtp" +
                                "  可能损坏或不存在，请重新启动或安装本软件。";
    ui.ExpectExactMessage(message);
    Start();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    core::frmzhuct& w = Main();
    // The fifth slot is filled, so the lines are taken one by one and the failure comes at the
    // sixth; the slots set before it are not undone.
    EXPECT_EQ(w.Menu("wjlbm", 5).Caption(), "/p/5.ggy");
    // Stage 12 never ran: no greeting, no settings file, and nothing to write back of it.
    EXPECT_EQ(w.Text1.Text(), "");
    EXPECT_EQ(w.StartupComplete, 0);
    EXPECT_FALSE(fs::exists(Ini()));
    EXPECT_FALSE(w.SettingsRead.settingsFile);
    EXPECT_TRUE(w.SettingsRead.environment);
    // A load that stopped early still leaves the main window on the screen.
    EXPECT_TRUE(w.Visible());
}

TEST_F(StartupLoad, MissingSampleAndProjectFoldersAreCreatedEmpty) {
    fs::remove_all(program.Path() / "示例文件夹");
    fs::remove_all(program.Path() / "项目文件夹");
    Start();
    ExpectNoMessages();
    EXPECT_TRUE(fs::is_directory(program.Path() / "示例文件夹"));
    EXPECT_TRUE(fs::is_directory(program.Path() / "项目文件夹"));
    core::frmzhuct& w = Main();
    EXPECT_EQ(w.TreeView1.Node("sgslwjj").Children(), 0);
    EXPECT_FALSE(w.TreeView1.Node("sgslwjj").Expanded());
    EXPECT_EQ(w.TreeView1.Node("sgxmwjj").Children(), 0);
    EXPECT_EQ(w.LastSampleFileKey, "");
    // Project file keys count on from 100, so an empty folder leaves the last key at 100_ and a
    // first file would get 101_. Sample keys start at 1_, and with no sample the last key stays
    // empty.
    EXPECT_EQ(w.LastProjectFileKey, "100_");
}

TEST_F(StartupLoad, AFailingStageShowsItsMessageAndTheLoadEndsThere) {
    struct Case {
        const char* name;
        const char *section, *key, *value;
        const char* message;
        bool taskPaneBuilt;  // stage 3 ran
        bool optionsRead;    // stage 10 got as far as the options
    };
    // The two flags place each failure. A bad colour or alignment stops the load before the task
    // pane is built; the other three stop it after the options were read. An empty stored value is
    // an error, while a value not stored at all takes its default, as Level2Color does in the
    // restore test.
    const Case cases[] = {
        {"a colour that is no number", "ColorSet", "jystp", "深蓝", "在设置应用程序与文件关联时出错，请重新安装软件。",
         false, false},
        {"an empty alignment", "ColorSet", "xdqsdp", "", "在设置应用程序与文件关联时出错，请重新安装软件。", false,
         false},
        {"a fixed-cell line style beyond 13", "Environment", "Filegdxs", "14", "在启动主程序时出错，请重新安装软件。",
         true, true},
        {"a kind that is no number", "Environment", "Filesstyle1", "预算", "在启动主程序时出错，请重新安装软件。",
         true, true},
        {"an input-method state other than 0 and 1", "Environment", "Filesrf", "2",
         "在启动主程序时出错，请重新安装软件。", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the bad colour of the first case would still be stored and would stop the
        // later cases at its own, earlier stage.
        settings.Clear();
        Stored(c.section, c.key, c.value);
        ui.ClearMessages();
        ui.ExpectExactMessage(c.message);
        Start();
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].title, "问题提示");
        core::frmzhuct& w = Main();
        EXPECT_EQ(w.TreeView3.Count() > 0, c.taskPaneBuilt);
        // The flag tells that the options were read, not that they were applied: it is true in the
        // last three cases although the same stage then failed.
        EXPECT_EQ(w.SettingsRead.environment, c.optionsRead);
        EXPECT_FALSE(w.SettingsRead.settingsFile);
        EXPECT_EQ(w.Text1.Text(), "");
        EXPECT_EQ(w.StartupComplete, 0);
    }
}

}  // namespace
}  // namespace startup_test

// The main window's commands on the small norm database: the editor choice and its two notices,
// the one-cell clipboard, insert and delete row, the status bar, the unsaved-edits question and
// the layout at a height of 7000 and 7001 twips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/qfedit/edit_app.h"
#include "edit_app_fixture.h"
#include "ui/toolbar.h"

namespace main_window_test {

using qfedit::RecordEditor;

// Fixture for the main window tests: it drives the window through simulated clicks and reads the
// result back from the grid, the status bar, the application state and the recorded messages.
// Requests to open a record editor are collected in a list, so a test can check which editor was
// chosen without opening one. An expected message and its answer are registered before the click
// that raises it, because the answer decides how the command goes on.
class MainWindow : public qfedit_test::EditAppFixture {
protected:
    std::vector<RecordEditor> shown;
    void StartWatchingEditors() {
        Start();
        app->ShowRecordEditor = [this](RecordEditor editor) { shown.push_back(editor); };
    }
};

TEST_F(MainWindow, EditorChoiceAndItsNotices) {
    StartWatchingEditors();
    EXPECT_EQ(Main().Caption(), "修改数据");
    Click(Main().cdbianj);
    EXPECT_TRUE(ui.Messages().empty());
    Click(Main().cdbjglj);
    EXPECT_TRUE(ui.Messages().empty());
    // Still before a data set is opened: cdbjglj stayed silent above, but cdbjde gives its notice.
    ui.ExpectExactMessage("本文件不是定额，不能进行编辑。");
    Click(Main().cdbjde);
    EXPECT_EQ(ui.LastMessage()->title, "信息提示");

    Click(Main().cddkysmc);
    ui.ExpectExactMessage("本文件不是工料机，不能进行编辑。");
    Click(Main().cdbjglj);
    // A row without data opens nothing; the norm row opens the norm editor on the current row.
    Grid().UserClickCell(2, 1);
    // Row 2 does have a code, 1001002; what it lacks is the norm's data, so neither the click nor
    // the double click may reach the hook.
    Grid().UserDblClickCell(2, 1);
    EXPECT_TRUE(shown.empty());
    Grid().UserClickCell(1, 1);
    Click(Main().cdbjde);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], RecordEditor::Norm);
    EXPECT_EQ(State().CurrentDataRow, 1);

    Click(Main().cdhntsj);
    Click(Main().cdbjglj);
    // The list keeps growing through the test, so the second request is at index 1. The same
    // command that gave a notice on the norms now opens the mix editor, as the open data set
    // decides.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], RecordEditor::Mix);
    ui.ExpectExactMessage("本文件不是定额，不能进行编辑。");
    Click(Main().cdbjde);
}

TEST_F(MainWindow, ClipboardRowsAndStatusBar) {
    Start();
    // Held by reference, so the later check sees the same button change after the cut.
    ui::ToolbarButton& paste = Main().Toolbar1.Button(9);
    EXPECT_EQ(paste.Key(), "gjlnt");
    EXPECT_FALSE(paste.Enabled());
    EXPECT_FALSE(Main().Toolbar1.Button(16).Visible());
    EXPECT_FALSE(Main().Toolbar1.Button(17).Visible());
    Click(Main().cddkysmc);

    Grid().UserClickCell(1, 3);
    EXPECT_EQ(Main().StatusBar1.Panel(2).Text(), "3：1/3");
    Click(Main().cdjq);
    EXPECT_TRUE(paste.Enabled());
    EXPECT_EQ(Grid().Text(1, 3), "");
    Grid().UserClickCell(2, 3);
    Click(Main().cdnt);
    EXPECT_EQ(Grid().Text(2, 3), "m3");

    // A text of two lines would break the line it is written into.
    ui.SetClipboardText("m3\r\nkg");
    ui.ExpectExactMessage("第2行：数据中不能有换行。");
    // The refusal names the grid row, 2, and leaves the cell's earlier text in place.
    Click(Main().cdnt);
    EXPECT_EQ(Grid().Text(2, 3), "m3");

    Grid().UserClickCell(3, 0);
    Click(Main().cdchrh);
    EXPECT_EQ(Grid().Rows(), 5);
    EXPECT_EQ(Grid().Row(), 3);

    Grid().UserClickCell(1, 0);
    ui.ExpectExactMessage("要删除本行：1001001  人工挖运土方\r\n确定吗？", ui::MsgAnswer::No);
    // Answered No, the row count must stay at the 5 reached by the insert; the Yes below brings it
    // to 4 and moves 1001002 up to row 1.
    Click(Main().cdschh);
    EXPECT_EQ(Grid().Rows(), 5);
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    ui.ExpectMessage("要删除本行：1001001", ui::MsgAnswer::Yes);
    Click(Main().cdschh);
    EXPECT_EQ(Grid().Rows(), 4);
    EXPECT_EQ(Grid().Text(1, 0), "1001002");

    // Unsaved edits: Cancel keeps the set, No opens the other one.
    ui.ExpectExactMessage("修改的数据还没有保存，是否保存？", ui::MsgAnswer::Cancel);
    Click(Main().cddkglj);
    EXPECT_EQ(State().OpenDataSet, 5);
    ui.ExpectExactMessage("修改的数据还没有保存，是否保存？", ui::MsgAnswer::No);
    Click(Main().cddkglj);
    EXPECT_EQ(State().OpenDataSet, 1);
    EXPECT_EQ(Grid().Rows(), 4);  // 人工, 机械工 and the two empty rows

    ui.ExpectExactMessage("本程序没有帮助文件。");
    Click(Main().cdbangzh);
    ui.ExpectExactMessage("本程序用来修改工料机、定额等数据文件。");
    Click(Main().cdguany);
}

TEST_F(MainWindow, GridHeightAtSevenThousandTwips) {
    Start();
    Main().SetState(ui::WindowState::Normal);
    // Measured once before both moves, so the expected heights also rely on the bars keeping their
    // height when the window is resized.
    const ui::Twips bars = Main().CoolBar1.Height() + Main().StatusBar1.Height();
    Main().Move(0, 0, 11000, 7000);
    EXPECT_EQ(Main().VSFlexGrid1.Height(), 7000 - bars - 500);
    EXPECT_EQ(Main().VSFlexGrid1.Width(), 11000 - 140);
    Main().Move(0, 0, 11000, 7001);
    // One twip past 7000 the deduction drops from 500 to 300, so the grid grows by 201 twips: 6500
    // less the bars becomes 6701 less the bars.
    EXPECT_EQ(Main().VSFlexGrid1.Height(), 7001 - bars - 300);
    EXPECT_EQ(Main().CoolBar1.Width(), 11000 - 160);
}

}  // namespace main_window_test

namespace main_window_test {

TEST_F(MainWindow, RightClickPopsTheMenuOnlyOverACell) {
    Start();
    Click(Main().cddkysmc);
    // The last two arguments are the row and column under the pointer; row 0 holds the headings,
    // so no menu appears.
    Grid().UserMouseUp(ui::RightButton, 0, 100, 100, 0, 1);
    EXPECT_TRUE(ui.PopupMenus().empty());
    Grid().UserMouseMove(0, 0, 100, 400, 1, 1);
    EXPECT_EQ(Main().StatusBar1.Panel(3).Text(), "人工挖运土方");
    Grid().UserMouseUp(ui::RightButton, 0, 100, 400, 2, 3);
    ASSERT_EQ(ui.PopupMenus().size(), 1u);
    EXPECT_EQ(ui.PopupMenus()[0], "yjcd");
    EXPECT_EQ(Grid().Row(), 2);
    EXPECT_EQ(Grid().Col(), 3);
    // The menu pops up by name while its own Visible stays false.
    EXPECT_FALSE(Main().yjcd.Visible());
}

TEST_F(MainWindow, ExitAsksAboutUnsavedEditsAndAFailedOpenCannotBeSaved) {
    Start();
    bool ended = false;
    app->EndProgram = [&] { ended = true; };
    // Only the data file is removed, so the catalogue can still fill the grid while the open as a
    // whole fails.
    std::filesystem::remove(File("sjwjb/dhsjz/desjwj.dpp"));
    ui.ExpectExactMessage("在打开预算定额名称和数据时出错，请再试试。");
    Click(Main().cddkysmc);
    EXPECT_EQ(State().OpenDataSet, 5);
    EXPECT_EQ(Grid().Text(2, 0), "1001002");  // the catalogue rows stay
    ui.ExpectExactMessage("数据没有完整打开，不能保存。");
    Click(Main().cdbaoc);
    // The refused save must not create the missing file from the partly loaded set.
    EXPECT_FALSE(std::filesystem::exists(File("sjwjb/dhsjz/desjwj.dpp")));

    // The edit makes the set count as modified, which is what brings up the question on exit.
    ASSERT_TRUE(Type(1, 1, "人工挖土"));
    ui.ExpectExactMessage("修改的数据还没有保存，是否保存？", ui::MsgAnswer::Cancel);
    Click(Main().cdtchu);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(Main().Loaded());
    ui.ExpectExactMessage("修改的数据还没有保存，是否保存？", ui::MsgAnswer::No);
    Click(Main().cdtchu);
    EXPECT_TRUE(ended);
}

}  // namespace main_window_test

// The side panel and the status bar of the main window: explanations on a double-click, the page
// tool tip, the double-click actions of the pages, the tree hover look, and the controls as the
// window opens.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "base/paths.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "support/absent_services.h"
#include "support/memory_settings.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"
#include "ui/menu.h"

namespace {

using core::frmzhuct;

// Each test gets its own fixture object, so the program, its settings and its scripted user
// interface start afresh and no state leaks from one test to the next. The member order matters:
// app is built from the members above it and is destroyed before them, so what it was given
// outlives it.
class MainWindowPanels : public ::testing::Test {
protected:
    qftest::TempFolder folder;
    qftest::ScriptedUi ui;
    qftest::MemorySettingsStore settings;
    qftest::RecordingFileAssociation association;
    qftest::NoPasswordCrypto noCrypto;
    qftest::NoWorkbookSaver noWorkbooks;
    core::QfroadApp app{base::ProgramFolder(folder.Path()), settings, association, ui, noCrypto, noWorkbooks};
    // A shorthand for the main window owned by app. It has to stay declared after app, because
    // members are initialised in the order of their declaration.
    frmzhuct& w = app.Main();

    void SetUp() override { w.LoadForm(); }
    // Runs after each test, so an unexpected event collected by the scripted interface fails a
    // test whose own checks passed. The streamed part is evaluated only when the check fails,
    // which means front() is never called on an empty list.
    void TearDown() override { EXPECT_TRUE(ui.Failures().empty()) << ui.Failures().front().what; }
};

TEST_F(MainWindowPanels, StatusPanelsAsTheWindowOpens) {
    struct Panel {
        const char* key;
        const char* text;
        const char* toolTip;
    };
    // Listed in panel order. The array counts from 0 and the panels from 1, so entry 0 ("stazt1")
    // is compared with Panel(1).
    const Panel expected[] = {
        {"stazt1", "状态", "编辑"},   {"stazt2", "编辑按空格键", "编辑方式"}, {"xinxi", "", "调整状况"},
        {"stazt4", "", "行/总行"},    {"stazt5", "", "求和"},                {"stazt6", "不相关", "数量相同"},
    };
    // Fatal on purpose: with fewer panels the loop would ask for some that do not exist.
    ASSERT_EQ(w.StatusBar1.PanelCount(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(expected[i].key);
        const ui::StatusPanel& panel = w.StatusBar1.Panel(i + 1);
        EXPECT_EQ(panel.Key(), expected[i].key);
        EXPECT_EQ(panel.Text(), expected[i].text);
        EXPECT_EQ(panel.ToolTipText(), expected[i].toolTip);
        // Panel 3 ("xinxi") has to be wider than the other five. It is left out of the comparison
        // because it can't be wider than itself.
        if (i != 2) {
            EXPECT_GT(w.StatusBar1.Panel(3).Width(), panel.Width());
        }
    }
    EXPECT_EQ(w.StatusBar1.Height(), 375);
}

TEST_F(MainWindowPanels, StatusPanelDoubleClickExplainsThePanel) {
    struct Case {
        const char* key;
        const char* text;
        const char* message;  // nullptr: the panel explains nothing
    };
    // "stazt5" appears twice: with an empty text the explanation is still shown and simply ends
    // after the colon. The last two keys are panels that must stay silent even though they hold
    // text.
    const Case cases[] = {
        {"stazt1", "编辑", "本格显示各种编辑状态：编辑"},
        {"stazt2", "编辑按空格键", "本格显示选定行可做的方法：编辑按空格键"},
        {"stazt4", "5/120", "本格显示选定的行号和总行数：5/120"},
        {"stazt5", "求和＝12.5", "本格显示求和数据：求和＝12.5"},
        {"stazt5", "", "本格显示求和数据："},
        {"xinxi", "已调整", nullptr},
        {"stazt6", "不相关", nullptr},
    };
    for (const Case& c : cases) {
        // The key alone would not tell the two "stazt5" cases apart, so the trace names the text
        // as well.
        SCOPED_TRACE(std::string(c.key) + " \"" + c.text + "\"");
        ui::StatusPanel& panel = w.StatusBar1.Panel(c.key);
        panel.SetText(c.text);
        ui.ClearMessages();
        // The expected message has to be announced before the double-click, since the box is
        // answered while the click is being handled.
        if (c.message != nullptr) ui.ExpectExactMessage(c.message);
        w.StatusBar1.UserDblClickPanel(panel);
        ui.VerifyAndClear();
        if (c.message == nullptr) {
            EXPECT_TRUE(ui.Messages().empty());
            // A silent panel has no message to inspect, so the checks on entry 0 below have to be
            // skipped.
            continue;
        }
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
        EXPECT_EQ(ui.Messages()[0].buttons, ui::MsgButtons::OK);
        EXPECT_EQ(ui.Messages()[0].title, "信息提示");
    }
}

TEST_F(MainWindowPanels, SidePanelToolTipOnlyOnTheDataPage) {
    EXPECT_EQ(w.SSTab1.Tab(), 0);
    // The order of the two pages matters. Page 3 sets the tip first, so the empty text on page 2
    // shows that leaving the data page clears it, not merely that it was never set.
    w.SSTab1.UserSelectedTab(3);
    EXPECT_EQ(w.SSTab1.ToolTipText(), "双击本页，在行数据和查找窗之间转换");
    w.SSTab1.UserSelectedTab(2);
    EXPECT_EQ(w.SSTab1.ToolTipText(), "");
}

TEST_F(MainWindowPanels, DataPageDoubleClickSwapsRowDataAndFind) {
    w.SSTab1.UserSelectedTab(3);
    // The row data shows first; find and replace wait hidden behind it.
    ASSERT_TRUE(w.Frame1.Visible() && !w.Frame2.Visible() && !w.Frame3.Visible());
    // The first double-click hides the row data and shows find and replace together; the second
    // has to restore exactly the starting state, so the swap can be repeated without drifting.
    w.SSTab1.UserDblClicked();
    EXPECT_FALSE(w.Frame1.Visible());
    EXPECT_TRUE(w.Frame2.Visible());
    EXPECT_TRUE(w.Frame3.Visible());
    w.SSTab1.UserDblClicked();
    EXPECT_TRUE(w.Frame1.Visible());
    EXPECT_FALSE(w.Frame2.Visible());
    EXPECT_FALSE(w.Frame3.Visible());
}

TEST_F(MainWindowPanels, FavouritesAndTaskPageDoubleClickRoundConstructionCosts) {
    struct Cell {
        const char* before;
        const char* after;
    };
    // Halves round upwards, also below zero: 1234.5 becomes 1235, but -2.5 becomes -2 and not -3.
    // A leading number counts and its unit is dropped, so "12.5元" becomes "13". Text without a
    // number and empty cells stay as they are; an empty cell must not turn into "0".
    const Cell cells[] = {
        {"1234.5", "1235"}, {"1234.49", "1234"}, {"-2.5", "-2"}, {"12.5元", "13"},
        {"0", "0"},         {"", ""},             {"合计", "合计"}, {"7", "7"},
    };
    for (int page : {1, 2}) {
        SCOPED_TRACE("page " + std::to_string(page));
        w.VSFlexGrid1.SetCols(26);
        // Nine rows are the heading in row 0 plus one row for each of the eight cells, hence the i
        // + 1 below. Both pages use the same sheet, so it is filled again for page 2, because page
        // 1 has already rounded it.
        w.VSFlexGrid1.SetRows(9);
        for (int i = 0; i < 8; ++i) w.VSFlexGrid1.SetText(i + 1, 15, cells[i].before);
        w.VSFlexGrid1.SetText(0, 15, "建安费");
        // Cleared before the double-click so that the check at the end of the pass shows that
        // rounding does not mark the project as changed.
        app.State().identity.ProjectModified = 0;
        w.SSTab1.UserSelectedTab(page);
        w.SSTab1.UserDblClicked();
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(cells[i].before);
            EXPECT_EQ(w.VSFlexGrid1.Text(i + 1, 15), cells[i].after);
        }
        EXPECT_EQ(w.VSFlexGrid1.Text(0, 15), "建安费");
        EXPECT_EQ(app.State().identity.ProjectModified, 0);
    }
    // The file page leaves the costs alone.
    w.VSFlexGrid1.SetText(1, 15, "10.5");
    // 10.5 would become 11 on page 1 or 2, so finding it unchanged shows that page 0 does no
    // rounding.
    w.SSTab1.UserSelectedTab(0);
    w.SSTab1.UserDblClicked();
    EXPECT_EQ(w.VSFlexGrid1.Text(1, 15), "10.5");
}

TEST_F(MainWindowPanels, DoubleClickOnAnEmptySheetChangesNothing) {
    w.VSFlexGrid1.SetCols(26);
    // The sheet has only its heading row, so there is no cost to round. The heading text must
    // survive and no message may appear.
    w.VSFlexGrid1.SetRows(1);
    w.VSFlexGrid1.SetText(0, 15, "建安费");
    w.SSTab1.UserSelectedTab(2);
    w.SSTab1.UserDblClicked();
    EXPECT_EQ(w.VSFlexGrid1.Rows(), 1);
    EXPECT_EQ(w.VSFlexGrid1.Text(0, 15), "建安费");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(MainWindowPanels, HoveredTreeDrawsItsLinesAlone) {
    for (ui::TreeView* tree : {&w.TreeView1, &w.TreeView3, &w.TreeView5})
        EXPECT_EQ(tree->Style(), ui::TreeStyle::PlusMinusPictureText);
    // The middle tree goes first while the other two still have their opening style, so a handler
    // that changed the wrong tree would show at once.
    w.TreeView3.UserMouseMove(0, 0, 100, 100);
    EXPECT_EQ(w.TreeView3.Style(), ui::TreeStyle::LinesPlusMinusPictureText);
    EXPECT_EQ(w.TreeView1.Style(), ui::TreeStyle::PlusMinusPictureText);
    EXPECT_EQ(w.TreeView5.Style(), ui::TreeStyle::PlusMinusPictureText);
    w.TreeView1.UserMouseMove(0, 0, 10, 10);
    w.TreeView5.UserMouseMove(0, 0, 10, 10);
    // Checked after the pointer has also been over TreeView5: moving on to another tree does not
    // take the lines away from TreeView1.
    EXPECT_EQ(w.TreeView1.Style(), ui::TreeStyle::LinesPlusMinusPictureText);
    EXPECT_EQ(w.TreeView5.Style(), ui::TreeStyle::LinesPlusMinusPictureText);
}

TEST_F(MainWindowPanels, ControlsAsTheWindowOpens) {
    EXPECT_EQ(w.Caption(), "青枫公路造价");
    EXPECT_EQ(w.Width(), 11670);
    EXPECT_EQ(w.Height(), 8280);
    EXPECT_EQ(w.State(), ui::WindowState::Maximized);

    const char* const pages[] = {"文件夹", "收藏窗", "功能窗", "数据窗"};
    ASSERT_EQ(w.SSTab1.Tabs(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w.SSTab1.TabCaption(i), pages[i]);

    // Container pages count from 0 in the order of the captions above, so page 3, the last one,
    // holds the row data frame.
    EXPECT_EQ(w.TreeView1.ContainerControl(), &w.SSTab1);
    EXPECT_EQ(w.TreeView1.ContainerPage(), 0);
    EXPECT_EQ(w.TreeView5.ContainerPage(), 1);
    EXPECT_EQ(w.TreeView3.ContainerPage(), 2);
    EXPECT_EQ(w.Frame1.ContainerPage(), 3);
    EXPECT_EQ(w.VSFlexGrid2.ContainerControl(), &w.Frame1);
    EXPECT_EQ(w.Text5.ContainerControl(), &w.Toolbar1);
    EXPECT_EQ(w.ProgressBar1.ContainerControl(), &w.Toolbar2);
    EXPECT_EQ(w.TreeView1.ToolTipText(), "单击为新建或打开文件");
    EXPECT_EQ(w.TreeView5.ToolTipText(), "点击右键可以添加、移除收藏夹文件夹");
    EXPECT_EQ(w.Text5.ToolTipText(), "回车确认");
    EXPECT_EQ(w.Combo1.ToolTipText(), "请选择工料机");
    EXPECT_EQ(w.Command7.ToolTipText(), "先计算后查询");
    EXPECT_EQ(w.Frame1.Caption(), "行数据");
    EXPECT_EQ(w.Frame3.Caption(), "搜索");
    EXPECT_EQ(w.Frame2.Caption(), "替换");
    EXPECT_EQ(w.File1.Pattern(), "*.gqf;*.ggy;*.txt");
    EXPECT_TRUE(w.Text1.MultiLine());
    EXPECT_TRUE(w.Text1.Locked());

    // The list type is spelled out because the controls have different classes; from a bare braced
    // list of their addresses the loop could not deduce a common pointer type.
    for (const ui::Component* hidden : std::initializer_list<const ui::Component*>{
             &w.TreeView4, &w.Text5, &w.List1, &w.List2, &w.List4, &w.List5, &w.List3, &w.File1, &w.Combo1,
             &w.imgNote, &w.imgNoteZ}) {
        SCOPED_TRACE(hidden->Name());
        EXPECT_FALSE(hidden->Visible());
    }
    EXPECT_TRUE(w.Command1.Visible());
    EXPECT_TRUE(w.Command2.Visible());
    // Both buttons are visible and occupy the same rectangle, so moving or resizing one without
    // the other breaks this check.
    EXPECT_EQ(w.Command1.Geometry(), w.Command2.Geometry());

    ASSERT_EQ(w.CoolBar1.BandCount(), 3);
    // Bands count from 1. Band 2 starts a new row and the bar has two rows in all, so band 3,
    // which holds no control, shares the second row.
    EXPECT_EQ(w.CoolBar1.Band(1).child, &w.Toolbar2);
    EXPECT_FALSE(w.CoolBar1.Band(1).newRow);
    EXPECT_EQ(w.CoolBar1.Band(2).child, &w.Toolbar1);
    EXPECT_TRUE(w.CoolBar1.Band(2).newRow);
    EXPECT_EQ(w.CoolBar1.Band(3).child, nullptr);
    EXPECT_EQ(w.CoolBar1.Band(3).minHeight, 360);
    EXPECT_EQ(w.CoolBar1.RowCount(), 2);
}

TEST_F(MainWindowPanels, ExitClosesTheWindow) {
    w.Show();
    // The item is looked up by its shortcut, Ctrl+E, and only then checked by name, so the test
    // covers the key assignment as well as the handler.
    ui::MenuItem* exit = ui::FindShortcut(w, {'E', ui::CtrlMask});
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->Name(), "tchu");
    exit->UserClicked();
    // The window has to be unloaded, not just hidden; a hidden window would pass the visibility
    // check alone.
    EXPECT_FALSE(w.Loaded());
    EXPECT_FALSE(w.Visible());
}

}  // namespace

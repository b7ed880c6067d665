// The main window's geometry: the layout pass over a table of window sizes, the side-panel fit
// after the bar toggles, the splitter drag and the task-pane collapse and expansion.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/paths.h"
#include "core/frmzhuct.h"
#include "core/qfroad_app.h"
#include "support/absent_services.h"
#include "support/memory_settings.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"
#include "ui/menu.h"

namespace {

using core::frmzhuct;

std::string Str(const ui::Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

class MainWindowLayout : public ::testing::Test {
protected:
    qftest::TempFolder folder;
    qftest::ScriptedUi ui;
    qftest::MemorySettingsStore settings;
    qftest::RecordingFileAssociation association;
    qftest::NoPasswordCrypto noCrypto;
    qftest::NoWorkbookSaver noWorkbooks;
    core::QfroadApp app{base::ProgramFolder(folder.Path()), settings, association, ui, noCrypto, noWorkbooks};
    frmzhuct& w = app.Main();

    // The window system gives the window its size; the client area is what the border, caption
    // and menu bar leave.
    void SizeWindow(ui::Twips width, ui::Twips height) {
        w.LoadForm();
        w.UserResized({0, 0, width, height}, width - 240, height - 960);
    }
    // As start-up leaves the window.
    void StartAt(ui::Twips width, ui::Twips height) {
        SizeWindow(width, height);
        w.StartLayout();
    }

    void TearDown() override { EXPECT_TRUE(ui.Failures().empty()) << ui.Failures().front().what; }
};

struct ResizeCase {
    const char* name;
    ui::Twips width, height;
    bool bandShown, statusShown;
    ui::Rect sheet, panel, splitter;
    ui::Twips rebarWidth, formulaWidth, frame1Height;
    ui::Twips text1Top, text1Height;
};

TEST_F(MainWindowLayout, LayoutPassPlacesEveryPartForTheWindowSize) {
    // Sheet top 760, rebar 780 high, status bar 375, side panel 3135 wide at start.
    const ResizeCase cases[] = {
        {"wide, both bars", 15000, 9000, true, true,
         {0, 760, 11705, 7145}, {11765, 760, 3135, 7145}, {11735, 780, 30, 7145}, 14860, 4280, 2775, 3355, 3590},
        {"narrow: rebar stays 11700, formula box keeps its width", 9000, 6000, true, true,
         {0, 760, 5705, 4145}, {5765, 760, 3135, 4145}, {5735, 780, 30, 4145}, 11700, 900, 2775, 3355, 590},
        {"just below 11850", 11849, 9000, true, true,
         {0, 760, 8554, 7145}, {8614, 760, 3135, 7145}, {8584, 780, 30, 7145}, 11700, 1129, 2775, 3355, 3590},
        {"at 11850", 11850, 9000, true, true,
         {0, 760, 8555, 7145}, {8615, 760, 3135, 7145}, {8585, 780, 30, 7145}, 11710, 1130, 2775, 3355, 3590},
        {"both bars hidden: H - 700, splitter from the top", 15000, 9000, false, false,
         {0, 760, 11705, 8300}, {11765, 760, 3135, 8300}, {11735, 1, 30, 8300}, 14860, 4280, 2775, 3355, 4745},
        {"status bar only", 15000, 9000, false, true,
         {0, 760, 11705, 7925}, {11765, 760, 3135, 7925}, {11735, 1, 30, 7925}, 14860, 4280, 2775, 3355, 4370},
        {"toolbar band only", 15000, 9000, true, false,
         {0, 760, 11705, 7520}, {11765, 760, 3135, 7520}, {11735, 780, 30, 7520}, 14860, 4280, 2775, 3355, 3965},
        {"700 high without bars: the sheet keeps its height", 15000, 700, false, false,
         {0, 760, 11705, 5655}, {11765, 760, 3135, 5655}, {11735, 1, 30, 5655}, 14860, 4280, 2775, 3355, 2100},
        {"short side panel: the row-data frame shrinks, Text1 stays", 15000, 4500, true, true,
         {0, 760, 11705, 2645}, {11765, 760, 3135, 2645}, {11735, 780, 30, 2645}, 14860, 4280, 2030, 3360, 3015},
        {"panel just taller than the frame: Text1 keeps its height", 15000, 5155, true, true,
         {0, 760, 11705, 3300}, {11765, 760, 3135, 3300}, {11735, 780, 30, 3300}, 14860, 4280, 2775, 3355, 3015},
    };
    for (const ResizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        qftest::ScriptedUi caseUi;
        qftest::NoPasswordCrypto noCrypto;
        qftest::NoWorkbookSaver noWorkbooks;
        core::QfroadApp caseApp{base::ProgramFolder(folder.Path()), settings, association, caseUi,
                                noCrypto, noWorkbooks};
        frmzhuct& win = caseApp.Main();
        win.Menu("cdgjl").SetChecked(c.bandShown);
        win.Menu("cdztl").SetChecked(c.statusShown);
        win.LoadForm();
        const ui::Twips clientHeight = std::max(0, c.height - 960);
        win.UserResized({0, 0, c.width, c.height}, c.width - 240, clientHeight);

        EXPECT_EQ(Str(win.VSFlexGrid1.Geometry()), Str(c.sheet));
        EXPECT_EQ(Str(win.SSTab1.Geometry()), Str(c.panel));
        EXPECT_EQ(Str(win.Pic1.Geometry()), Str(c.splitter));
        EXPECT_EQ(win.SplitterTop, c.splitter.top);
        EXPECT_EQ(win.CoolBar1.Width(), c.rebarWidth);
        EXPECT_EQ(win.Text5.Width(), c.formulaWidth);
        EXPECT_EQ(win.Frame1.Height(), c.frame1Height);
        EXPECT_EQ(win.Text1.Top(), c.text1Top);
        EXPECT_EQ(win.Text1.Height(), c.text1Height);
        // What every size shares: the pages follow the panel, the tree form covers the sheet.
        EXPECT_EQ(win.VSFlexGrid2.Height(), c.frame1Height - 300);
        EXPECT_EQ(win.TreeView5.Height(), c.panel.height - 615);
        EXPECT_EQ(win.TreeView1.Height(), c.panel.height - 615);
        EXPECT_EQ(win.TreeView3.Height(), c.panel.height - 615);
        EXPECT_EQ(Str(win.TreeView4.Geometry()), Str(c.sheet));
        EXPECT_EQ(win.StatusBar1.Top(), std::max(0, clientHeight - 375));
        EXPECT_TRUE(caseUi.Failures().empty());
    }
}

TEST_F(MainWindowLayout, PageContentsTakeThePanelWidth) {
    StartAt(15000, 9000);
    EXPECT_EQ(w.TreeView1.Width(), 2895);
    EXPECT_EQ(w.TreeView3.Width(), 2895);
    EXPECT_EQ(w.TreeView5.Width(), 2895);
    EXPECT_EQ(w.Frame1.Width(), 2895);
    EXPECT_EQ(w.Frame2.Width(), 2895);
    EXPECT_EQ(w.Frame3.Width(), 2895);
    EXPECT_EQ(w.Text1.Width(), 2895);
    EXPECT_EQ(w.VSFlexGrid2.Width(), 2655);
    EXPECT_EQ(w.VSFlexGrid2.ColWidth(1), 2655 - 820);
    for (const ui::Control* box : {static_cast<ui::Control*>(&w.Text4), static_cast<ui::Control*>(&w.Text2),
                                   static_cast<ui::Control*>(&w.Text3), static_cast<ui::Control*>(&w.Combo1)}) {
        SCOPED_TRACE(box->Name());
        EXPECT_EQ(box->Width(), 2655);
    }
}

TEST_F(MainWindowLayout, AnchoredPanelFollowsTheRightEdge) {
    StartAt(12000, 9000);
    EXPECT_EQ(w.SidePanelMode, core::kSidePanelAnchored);
    EXPECT_EQ(w.SplitterDragX, core::kNoSplitterDrag);
    EXPECT_EQ(Str(w.SSTab1.Geometry()), Str({8765, 760, 3135, 7145}));
    w.UserResized({0, 0, 14000, 9000}, 13760, 8040);
    EXPECT_EQ(Str(w.SSTab1.Geometry()), Str({10765, 760, 3135, 7145}));
    EXPECT_EQ(w.VSFlexGrid1.Width(), 10705);
}

struct ReleaseCase {
    ui::Twips releasedAt;
    ui::Twips sheetWidth, splitterLeft, panelLeft, panelWidth;
};

TEST_F(MainWindowLayout, SplitterReleaseKeepsSixtyTwipsOnEitherSide) {
    // Client width 11760 in a window 12000 wide; the splitter starts at 8735.
    const ReleaseCase cases[] = {
        {20, 60, 90, 50, 11910},
        {60, 30, 60, 90, 11870},
        {500, 470, 500, 530, 11430},
        {11730, 11700, 11730, 11760, 200},
    };
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE("released at " + std::to_string(c.releasedAt));
        qftest::ScriptedUi caseUi;
        qftest::NoPasswordCrypto noCrypto;
        qftest::NoWorkbookSaver noWorkbooks;
        core::QfroadApp caseApp{base::ProgramFolder(folder.Path()), settings, association, caseUi,
                                noCrypto, noWorkbooks};
        frmzhuct& win = caseApp.Main();
        win.LoadForm();
        win.UserResized({0, 0, 12000, 9000}, 11760, 8040);
        win.StartLayout();
        ASSERT_EQ(win.Pic1.Left(), 8735);

        win.Pic1.UserMouseDown(ui::LeftButton, 0, 15, 100);
        EXPECT_EQ(win.Pic1.BackColor(), 0x808080u);
        EXPECT_EQ(win.SidePanelMode, core::kSidePanelStretched);
        // The pointer position is inside the splitter, so a move to the left comes negative.
        const double x = c.releasedAt - 8735;
        win.Pic1.UserMouseMove(ui::LeftButton, 0, x, 100);
        EXPECT_EQ(win.Pic1.Left(), c.releasedAt);
        win.Pic1.UserMouseUp(ui::LeftButton, 0, x, 100);

        EXPECT_EQ(win.VSFlexGrid1.Width(), c.sheetWidth);
        EXPECT_EQ(win.Pic1.Left(), c.splitterLeft);
        EXPECT_EQ(win.SSTab1.Left(), c.panelLeft);
        EXPECT_EQ(win.SSTab1.Width(), c.panelWidth);
        EXPECT_EQ(win.SplitterDragX, core::kNoSplitterDrag);
        EXPECT_EQ(win.Pic1.BackColor(), ui::colour::ButtonFace);
        EXPECT_TRUE(caseUi.Failures().empty());
    }
}

TEST_F(MainWindowLayout, SplitterFollowsThePointerOnlyDuringADrag) {
    StartAt(12000, 9000);
    w.Pic1.UserMouseMove(0, 0, -500, 10);
    EXPECT_EQ(w.Pic1.Left(), 8735);

    w.Pic1.UserMouseDown(ui::LeftButton, 0, 14.6, 10);
    EXPECT_EQ(w.SplitterDragX, 15);
    w.Pic1.UserMouseMove(ui::LeftButton, 0, -300.4, 10);
    EXPECT_EQ(Str(w.Pic1.Geometry()), Str({8435, 760, 30, 7145}));
    EXPECT_EQ(w.SplitterDragX, -300);
    // The same rounded position again moves nothing.
    w.Pic1.UserMouseMove(ui::LeftButton, 0, -299.6, 10);
    EXPECT_EQ(w.Pic1.Left(), 8435);
    // The release ends the drag; a second one finds no drag and changes nothing.
    w.Pic1.UserMouseUp(ui::LeftButton, 0, 0, 10);
    EXPECT_EQ(w.VSFlexGrid1.Width(), 8405);
    w.Pic1.UserMouseUp(ui::LeftButton, 0, 400, 10);
    EXPECT_EQ(w.Pic1.Left(), 8435);
    EXPECT_EQ(w.VSFlexGrid1.Width(), 8405);
}

TEST_F(MainWindowLayout, RightButtonDuringADragEndsItAsARelease) {
    StartAt(12000, 9000);
    w.Pic1.UserMouseDown(ui::LeftButton, 0, 15, 10);
    w.Pic1.UserMouseMove(ui::LeftButton, 0, -235, 10);
    ASSERT_EQ(w.Pic1.Left(), 8500);
    w.Pic1.UserMouseDown(ui::RightButton, 0, -235, 10);
    EXPECT_EQ(w.SplitterDragX, core::kNoSplitterDrag);
    EXPECT_EQ(w.VSFlexGrid1.Width(), 8470);
    EXPECT_EQ(w.SSTab1.Left(), 8530);
    EXPECT_EQ(w.SSTab1.Width(), 12000 - 8530 - 40);
    EXPECT_EQ(w.Pic1.BackColor(), ui::colour::ButtonFace);

    // Without a drag the right button only stretches the panel from now on.
    w.Pic1.UserMouseDown(ui::RightButton, 0, 5, 10);
    EXPECT_EQ(w.VSFlexGrid1.Width(), 8470);
    w.UserResized({0, 0, 13000, 9000}, 12760, 8040);
    EXPECT_EQ(w.SSTab1.Left(), 8530);
    EXPECT_EQ(w.SSTab1.Width(), 13000 - 8530 - 40);
}

TEST_F(MainWindowLayout, TaskPaneCollapsesAndExpandsAgain) {
    StartAt(12000, 9000);
    ui::ToolbarButton& expandButton = w.Toolbar1.Button("扩展");

    w.Menu("czxdao").UserClicked();
    EXPECT_FALSE(w.Menu("czxdao").Checked());
    EXPECT_EQ(w.SidePanelMode, core::kSidePanelStretched);
    EXPECT_EQ(w.SSTab1.Left(), 12000 - 260);
    EXPECT_EQ(w.SSTab1.Width(), 220);
    EXPECT_EQ(w.VSFlexGrid1.Width(), 12000 - 320);
    EXPECT_EQ(w.Pic1.Left(), 12000 - 290);
    EXPECT_FALSE(w.Command1.Visible());
    EXPECT_TRUE(w.Command2.Visible());
    EXPECT_EQ(expandButton.Value(), 1);

    // The second toggle expands: collapsing twice in a row is not possible.
    w.Menu("czxdao").UserClicked();
    EXPECT_TRUE(w.Menu("czxdao").Checked());
    EXPECT_EQ(w.SSTab1.Left(), 12000 - 3235);
    EXPECT_EQ(w.SSTab1.Width(), 3195);
    EXPECT_EQ(w.VSFlexGrid1.Width(), 12000 - 3295);
    EXPECT_TRUE(w.Command1.Visible());
    EXPECT_FALSE(w.Command2.Visible());
    EXPECT_EQ(expandButton.Value(), 0);
}

TEST_F(MainWindowLayout, GripAndToolbarKeyToggleTheTaskPaneAlike) {
    StartAt(12000, 9000);
    w.Command1.UserClicked();
    EXPECT_FALSE(w.Menu("czxdao").Checked());
    EXPECT_FALSE(w.Command1.Visible());
    EXPECT_TRUE(w.Command2.Visible());
    EXPECT_EQ(w.SSTab1.Width(), 220);

    // The grip shown now sits where the other was: a click on it expands.
    w.Command2.UserClicked();
    EXPECT_TRUE(w.Menu("czxdao").Checked());
    EXPECT_TRUE(w.Command1.Visible());
    EXPECT_FALSE(w.Command2.Visible());
    EXPECT_EQ(w.SSTab1.Width(), 3195);

    // The check button toggles itself and then follows the pane.
    w.Toolbar1.UserClickButton("扩展");
    EXPECT_FALSE(w.Menu("czxdao").Checked());
    EXPECT_EQ(w.Toolbar1.Button("扩展").Value(), 1);
    EXPECT_EQ(w.SSTab1.Width(), 220);
    w.Toolbar1.UserClickButton("扩展");
    EXPECT_TRUE(w.Menu("czxdao").Checked());
    EXPECT_EQ(w.Toolbar1.Button("扩展").Value(), 0);
    EXPECT_EQ(w.SSTab1.Width(), 3195);
}

TEST_F(MainWindowLayout, ToolbarBandToggleMovesTheSheetAndFitsThePanel) {
    StartAt(12000, 9000);
    w.Menu("cdgjl").UserClicked();
    EXPECT_FALSE(w.CoolBar1.Visible());
    EXPECT_FALSE(w.Menu("cdgjl").Checked());
    EXPECT_EQ(Str(w.VSFlexGrid1.Geometry()), Str({0, -20, 8705, 7925}));
    // The fit puts the panel 20 twips lower and shorter than the layout pass would.
    EXPECT_EQ(w.SSTab1.Top(), 0);
    EXPECT_EQ(w.SSTab1.Height(), 7905);
    EXPECT_EQ(w.Pic1.Top(), -20);
    EXPECT_EQ(w.Pic1.Height(), 7925);
    EXPECT_EQ(w.TreeView1.Height(), 7290);
    EXPECT_EQ(w.TreeView5.Height(), 7290);
    EXPECT_EQ(w.Text1.Height(), 7905 - 3355 - 200);
    EXPECT_EQ(Str(w.TreeView4.Geometry()), Str(w.VSFlexGrid1.Geometry()));

    w.Menu("cdgjl").UserClicked();
    EXPECT_TRUE(w.CoolBar1.Visible());
    EXPECT_TRUE(w.Menu("cdgjl").Checked());
    EXPECT_EQ(Str(w.VSFlexGrid1.Geometry()), Str({0, 760, 8705, 7145}));
    EXPECT_EQ(w.SSTab1.Top(), 780);
    EXPECT_EQ(w.SSTab1.Height(), 7125);
}

TEST_F(MainWindowLayout, StatusBarToggleChangesOnlyTheSheetHeight) {
    StartAt(12000, 9000);
    w.Menu("cdztl").UserClicked();
    EXPECT_FALSE(w.StatusBar1.Visible());
    EXPECT_EQ(Str(w.VSFlexGrid1.Geometry()), Str({0, 760, 8705, 7520}));
    EXPECT_EQ(w.SSTab1.Top(), 780);
    EXPECT_EQ(w.SSTab1.Height(), 7500);
    // The next layout pass agrees with the toggle about the sheet.
    w.UserResized({0, 0, 12000, 9001}, 11760, 8041);
    EXPECT_EQ(w.VSFlexGrid1.Height(), 9001 - 780 - 700);

    w.Menu("cdztl").UserClicked();
    EXPECT_TRUE(w.StatusBar1.Visible());
    EXPECT_EQ(w.VSFlexGrid1.Height(), 9001 - 780 - 700 - 375);
}

}  // namespace

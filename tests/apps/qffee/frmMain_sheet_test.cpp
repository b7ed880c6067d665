// The main window around the fee sheet, driven as the user does: the position marks, the right
// click with its pop-up, the status panels over and after the mouse, the input-method switch at an
// edit start, the toolbar's keys, the chapter tabs, the view switches and the help items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fee_app_fixture.h"
#include "ui/menu.h"
#include "ui/toolbar.h"

namespace frmMain_sheet_test {

// Events are raised on the window's own controls, and their effects are read back from the sheet,
// the status panels, the state and what the test ui recorded: pop-ups, sent keys, clipboard,
// messages and modal forms. kMark is the colour that the heads of the current row and column take.
// The row numbers rest on the new sheet's layout, with chapters in rows 2 to 8 and the grand total
// in row 9. Steps within a test build on one another, so their order matters.
constexpr ui::Colour kMark = ui::Rgb(200, 200, 255);

class FeeSheetEvents : public qffee_test::FeeAppFixture {
protected:
    // A hidden row is one of height 0. The two heading rows are left out of the list.
    std::vector<int> Shown() const {
        std::vector<int> rows;
        for (int r = 2; r < sheet.Rows(); ++r)
            if (sheet.RowHeight(r) > 0) rows.push_back(r);
        return rows;
    }
};

TEST_F(FeeSheetEvents, MarksFollowTheCurrentCell) {
    sheet.Select(3, 4);
    EXPECT_EQ(sheet.CellBackColor(3, 0), kMark);
    EXPECT_EQ(sheet.CellBackColor(0, 4), kMark);
    sheet.Select(5, 10);
    // Moving on must also restore the old heads, and to two different colours: the serial cell to
    // the sheet's fixed colour, the column head to the button face.
    EXPECT_EQ(sheet.CellBackColor(3, 0), sheet.BackColorFixed());
    EXPECT_EQ(sheet.CellBackColor(0, 4), ui::colour::ButtonFace);
    EXPECT_EQ(sheet.CellBackColor(5, 0), kMark);
    // The column mark covers the second heading row as well as row 0.
    EXPECT_EQ(sheet.CellBackColor(1, 10), kMark);
}

TEST_F(FeeSheetEvents, RightClickMakesTheCellCurrentAndOpensTheEditMenu) {
    struct Case {
        int row, col;
        int expectRow, expectCol;
    };
    // A click on the headings or outside the cells (-1) goes to the first cell past the two fixed
    // rows and the fixed column, which is 2,1.
    for (const Case& c : {Case{4, 5, 4, 5}, Case{0, 0, 2, 1}, Case{-1, -1, 2, 1}}) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        sheet.UserMouseDown(ui::RightButton, 0, 100, 100, c.row, c.col);
        sheet.UserMouseUp(ui::RightButton, 0, 100, 100, c.row, c.col);
        EXPECT_EQ(sheet.Row(), c.expectRow);
        EXPECT_EQ(sheet.Col(), c.expectCol);
        ASSERT_FALSE(ui.PopupMenus().empty());
        EXPECT_EQ(ui.PopupMenus().back(), "mnuEdit");
    }
    const std::size_t popups = ui.PopupMenus().size();
    sheet.UserClickCell(6, 6);
    EXPECT_EQ(ui.PopupMenus().size(), popups);  // the left button does nothing of its own
}

TEST_F(FeeSheetEvents, PanelsShowThePlaceTheTextAndTheSum) {
    sheet.UserMouseMove(0, 0, 100, 100, 2, 4);
    // The place counts from one against the sheet's size: row 2 of 10 and column 4 of 41 read 3:10
    // / 5:41.
    EXPECT_EQ(main.sbStatusBar.Panel(2).Text(), "3:10 / 5:41");
    EXPECT_EQ(main.sbStatusBar.Panel(5).Text(), "总则");
    sheet.UserMouseMove(0, 0, 100, 100, -1, 4);
    // Row -1 plus one reads as 0. There is no cell to take a text from, so panel 5 keeps the last
    // one.
    EXPECT_EQ(main.sbStatusBar.Panel(2).Text(), "0:10 / 5:41");
    EXPECT_EQ(main.sbStatusBar.Panel(5).Text(), "总则");

    Type(3, 6, "12.5");
    Type(4, 6, "7.5");
    // The drag selects rows 3 and 4 of the price column, and 12.5 + 7.5 gives 20.
    sheet.UserMouseDown(ui::LeftButton, 0, 100, 100, 3, 6);
    sheet.UserMouseMove(ui::LeftButton, 0, 100, 200, 4, 6);
    sheet.UserMouseUp(ui::LeftButton, 0, 100, 200, 4, 6);
    EXPECT_EQ(main.sbStatusBar.Panel(3).Text(), "求和=20");
    sheet.UserMouseDown(ui::LeftButton, 0, 100, 100, 2, 4);
    sheet.UserMouseUp(ui::LeftButton, 0, 100, 100, 2, 4);
    // The cell holds the text 总则, which counts as 0, and the earlier 20 must not stay on the
    // panel.
    EXPECT_EQ(main.sbStatusBar.Panel(3).Text(), "求和=0");
    EXPECT_EQ(state.FeeSheetModified, 1);  // the typing, not the mouse
}

TEST_F(FeeSheetEvents, EveryEditStartSwitchesTheInputMethod) {
    Type(3, 6, "1");
    Type(3, 9, "2");
    // In SendKeys notation this is Ctrl+Space, sent once for each of the two edits. Comparing the
    // whole list also rules out further keys.
    EXPECT_EQ(ui.SentKeys(), (std::vector<std::string>{"^ ", "^ "}));
}

TEST_F(FeeSheetEvents, ToolbarFormatsActOnTheCurrentCellOnly) {
    // Two rows and two columns are selected so that the far corner, 4,5, can show that the rest of
    // the range is left alone.
    sheet.Select(3, 4, 4, 5);
    main.Toolbar1.UserClickButton("粗体");
    EXPECT_TRUE(sheet.CellFontBold(3, 4));
    EXPECT_FALSE(sheet.CellFontBold(4, 5));
    main.Toolbar1.UserClickButton("粗体");
    EXPECT_FALSE(sheet.CellFontBold(3, 4));
    main.Toolbar1.UserClickButton("斜体");
    main.Toolbar1.UserClickButton("下划线");
    EXPECT_TRUE(sheet.CellFontItalic(3, 4));
    EXPECT_TRUE(sheet.CellFontUnderline(3, 4));
    const std::pair<const char*, ui::Alignment> alignments[] = {
        {"左对齐", ui::AlignLeftCenter}, {"居中", ui::AlignCenterCenter}, {"右对齐", ui::AlignRightCenter}};
    for (const auto& [key, alignment] : alignments) {
        main.Toolbar1.UserClickButton(key);
        EXPECT_EQ(sheet.CellAlignment(3, 4), alignment) << key;
    }
    EXPECT_EQ(state.FeeSheetModified, 0);  // display only

    // The blank row goes in as row 4 while row 3 stays current. Deleting row 3 then moves the
    // blank one up, which is why 3,4 reads empty.
    main.Toolbar1.UserClickButton("插入后行");
    EXPECT_EQ(sheet.Rows(), 11);
    main.Toolbar1.UserClickButton("删除行");  // 第200章, the current row
    EXPECT_EQ(sheet.Rows(), 10);
    EXPECT_EQ(sheet.Text(3, 4), "");
    // One row in and one row out leave the chapters below where they began, so row 5 is 第400章
    // again.
    sheet.Select(5, 4);
    main.Toolbar1.UserClickButton("复制");
    EXPECT_EQ(ui.Clipboard(), "桥梁、涵洞");
    // 打印 opens the report window, as the file menu's 打印 does.
    ui.OnModal("frmdywj", [](ui::Form& form) { form.UnloadForm(); });
    main.Toolbar1.UserClickButton("打印");
    EXPECT_EQ(ui.ModalForms(), (std::vector<std::string>{"frmdywj"}));
}

TEST_F(FeeSheetEvents, ChapterTabsShowOneChapter) {
    struct Case {
        int tab;
        std::vector<int> rows;
    };
    // Tab t stands for chapter t + 1, whose row is t + 2: tab 2 shows row 4. The grand total row
    // is hidden with tabs 0 and 2.
    const Case cases[] = {
        {2, {4}},                         // 第300章
        {6, {8, 9}},                      // 第700章 and the grand total row
        {7, {2, 3, 4, 5, 6, 7, 8, 9}},    // 第800章: no such row, all shown
        {0, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(main.SSTab1.TabCaption(c.tab));
        // Each tab starts from the rows the one before it left hidden, so a choice has to show
        // rows as well as hide them.
        main.SSTab1.UserSelectedTab(c.tab);
        EXPECT_EQ(Shown(), c.rows);
    }
    // The match is exact: a 章号 of 100 is no 第100章.
    sheet.SetText(2, 1, "100");
    // Tab 0 is still selected from the last case; going through tab 1 makes choosing it a change
    // again.
    main.SSTab1.UserSelectedTab(1);
    main.SSTab1.UserSelectedTab(0);
    // With no matching row the tab falls back to all rows, 2 to 9.
    EXPECT_EQ(Shown().size(), 8u);
}

TEST_F(FeeSheetEvents, ViewSwitchesHideTheBars) {
    main.mnuViewStatusBar.UserClicked();
    EXPECT_FALSE(main.mnuViewStatusBar.Checked());
    EXPECT_FALSE(main.sbStatusBar.Visible());
    main.mnuViewToolbar.UserClicked();
    EXPECT_FALSE(main.CoolBar1.Visible());
    main.mnuViewToolbar.UserClicked();
    EXPECT_TRUE(main.mnuViewToolbar.Checked());
    EXPECT_TRUE(main.CoolBar1.Visible());
}

TEST_F(FeeSheetEvents, HelpPrinterAndAbout) {
    for (ui::MenuItem* item : {&main.mnuHelpContents, &main.mnuHelpSearchForHelpOn}) {
        ui.ExpectExactMessage("无法显示帮助目录，该工程没有相关联的帮助。");
        item->UserClicked();
        EXPECT_EQ(ui.LastMessage()->title, "青枫公路费用  [新文件]");
        EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Information);
    }
    // The expected text stops at the V, so the test does not depend on the version number.
    ui.ExpectMessage("青枫公路费用\n版本：V");
    main.mnuHelpAbout.UserClicked();
    EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Information);
    // No printer is chosen, as when the dialog is cancelled.
    ui.QueuePrinter(std::nullopt);
    main.mnuFilePrintsetup.UserClicked();
    // Two help messages and the about box make three, so the printer setup added none.
    EXPECT_EQ(ui.Messages().size(), 3u);
}

}  // namespace frmMain_sheet_test

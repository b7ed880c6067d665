// The fee program's main window: start-up with its settings, the menus, the layout rule, the
// question before a changed sheet is replaced, the recent files and the closing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "apps/qffee/fee_file.h"
#include "fee_app_fixture.h"
#include "ui/menu.h"
#include "ui/toolbar.h"

namespace frmMain_test {

namespace fs = std::filesystem;

// The tests drive the main window the base fixture has already loaded, through its menus, toolbar
// and close box. Tests that need other stored settings build a second FeeApp over a store filled
// beforehand, because the window's place and the recent files are read when its form loads.
// Answers to questions and dialogs have to be queued on the scripted UI before the click that
// raises them, since the click runs through to its end before it returns.
class FeeMainWindow : public qffee_test::FeeAppFixture {
protected:
    // The path goes into the program's state before subbcwj runs, so the save has a target and
    // needs no dialog. The state keeps the path afterwards, and a later save in the same test
    // writes to the same file. The check is an EXPECT because gtest's ASSERT macros cannot be used
    // in a function that returns a value.
    fs::path SavedFile(const std::string& name) {
        const fs::path path = folder / "项目文件夹" / base::PathFromUtf8(name);
        state.FeeFilePath = PathText(path);
        EXPECT_TRUE(qffee::subbcwj(app));
        return path;
    }
    // A key that was never written comes back as "<absent>", which keeps it apart from a key
    // stored with an empty text.
    std::string Stored(const char* section, const std::string& key) const {
        return settings.Value("qffee", section, key).value_or("<absent>");
    }
};

// With nothing stored, the window takes the place 1000, 1000 and the size 6500 by 6500, and is
// maximised on top of that. Both are checked, as the maximised state must not overwrite the normal
// place.
TEST_F(FeeMainWindow, StartsMaximisedOverTheDefaultPlaceWithAnEmptyStore) {
    EXPECT_EQ(main.Left(), 1000);
    EXPECT_EQ(main.Top(), 1000);
    EXPECT_EQ(main.Width(), 6500);
    EXPECT_EQ(main.Height(), 6500);
    EXPECT_EQ(main.State(), ui::WindowState::Maximized);
    EXPECT_EQ(main.Caption(), "青枫公路费用  [新文件]");
    EXPECT_EQ(state.FeeFilePath, "");
    EXPECT_EQ(state.FeeRowHeight, 300);
    EXPECT_EQ(state.DetailIndent, "  ");
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(main.mnuFileMRU(i).Visible()) << i;
    // The separator belongs to the recent entries: it is hidden while all five slots are blank,
    // and one filled slot is enough to show it.
    EXPECT_FALSE(main.mnuFileBar5.Visible());
    const char* panels[] = {"状态", "行列", "和", "其他", "名称"};
    // Status bar panels count from 1 and the array from 0, hence p - 1.
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(main.sbStatusBar.Panel(p).Text(), panels[p - 1]);
}

// Four different numbers are stored for the place, so a mix-up of left, top, width and height
// would show.
TEST_F(FeeMainWindow, RestoresItsPlaceAndFiveRecentEntriesSlotOneFirst) {
    qftest::ScriptedUi otherUi;
    qftest::MemorySettingsStore store;
    store.SaveSetting("qffee", "Settings", "MainLeft", "120");
    store.SaveSetting("qffee", "Settings", "MainTop", "240");
    store.SaveSetting("qffee", "Settings", "MainWidth", "9000");
    store.SaveSetting("qffee", "Settings", "MainHeight", "7000");
    for (int i = 1; i <= 5; ++i) store.SaveSetting("qffee", "FileName", "filenamestr" + std::to_string(i), "/费用/" + std::to_string(i) + ".qfe");
    // The second program shares the folder, crypto and workbooks with the fixture but has its own
    // store and UI, so neither program's settings or messages reach the other.
    qffee::FeeApp other(base::ProgramFolder(folder.Path()), store, otherUi, crypto, workbooks);
    other.Main().LoadForm();
    EXPECT_EQ(other.Main().Left(), 120);
    EXPECT_EQ(other.Main().Top(), 240);
    EXPECT_EQ(other.Main().Width(), 9000);
    EXPECT_EQ(other.Main().Height(), 7000);
    EXPECT_TRUE(other.Main().mnuFileBar5.Visible());
    std::vector<std::string> entries;
    // The entries are collected by walking the File menu rather than by index, which checks the
    // order the user sees. All five items carry the same name, so the name alone picks them out.
    for (const ui::MenuItem* item : other.Main().mnuFile.Children())
        if (item->Name() == "mnuFileMRU" && item->Visible()) entries.push_back(item->Caption());
    EXPECT_EQ(entries, (std::vector<std::string>{"/费用/1.qfe", "/费用/2.qfe", "/费用/3.qfe", "/费用/4.qfe", "/费用/5.qfe"}));
}

// Slot 3 holds a path, slot 4 holds three spaces and the others are missing. A slot of spaces
// counts as blank, and the gaps are not closed up: the entry stays in slot 3 instead of moving to
// slot 1.
TEST_F(FeeMainWindow, BlankSlotsShowNoEntry) {
    qftest::ScriptedUi otherUi;
    qftest::MemorySettingsStore store;
    store.SaveSetting("qffee", "FileName", "filenamestr3", "/三.qfe");
    store.SaveSetting("qffee", "FileName", "filenamestr4", "   ");
    qffee::FeeApp other(base::ProgramFolder(folder.Path()), store, otherUi, crypto, workbooks);
    other.Main().LoadForm();
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(other.Main().mnuFileMRU(i).Visible(), i == 3) << i;
    EXPECT_EQ(other.Main().mnuFileMRU(3).Caption(), "/三.qfe");
    EXPECT_TRUE(other.Main().mnuFileBar5.Visible());
}

TEST_F(FeeMainWindow, MenusWithTheirShortcuts) {
    // One expected menu item. An empty shortcut {} in the table stands for an item without a
    // shortcut, and the comparison then checks that the item really has none.
    struct Item {
        ui::MenuItem* item;
        const char* caption;
        ui::Shortcut shortcut;
        bool enabled;
    };
    auto ctrl = [](char c) { return ui::Shortcut{c, ui::CtrlMask}; };
    const Item items[] = {
        {&main.mnuFileNew, "新建(&N)", ctrl('N'), true},
        {&main.mnuFileOpen, "打开(&O)...", ctrl('O'), true},
        {&main.mnuFileSave, "保存(&S)", ctrl('S'), true},
        {&main.mnuFileSaveAs, "另存为(&A)...", ctrl('A'), true},
        {&main.mnuFileProperties, "属性(&I)", ctrl('I'), true},
        {&main.mnuFilePrintPreview, "打印预览(&W)", ctrl('W'), true},
        {&main.mnuFilePrint, "打印(&P)...", ctrl('P'), true},
        {&main.mnuFilePrintsetup, "打印机设置(&U)...", ctrl('U'), true},
        {&main.mnuFileExit, "退出(&E)", ctrl('E'), true},
        {&main.mnuEditCut, "剪切(&T)", ctrl('X'), true},
        {&main.mnuEditCopy, "复制(&C)", ctrl('C'), true},
        {&main.mnuEditPaste, "粘贴(&P)", ctrl('V'), true},
        {&main.munsh, "删除", {ui::key::Delete, ui::ShiftMask}, true},
        {&main.munshch, "删除行", {ui::key::F9, 0}, true},
        {&main.munscbq, "删除本期", {}, true},
        {&main.munchrh, "插入行", {ui::key::F8, 0}, true},
        {&main.muncrdh, "插入多行", {}, true},
        {&main.munzjqs, "增加期数", {}, true},
        {&main.munbjwb, "编辑文本", ctrl('L'), true},
        {&main.muntjqd, "添加清单", ctrl('M'), true},
        {&main.mnuViewToolbar, "工具栏(&T)", ctrl('T'), true},
        {&main.mnuViewStatusBar, "状态栏(&B)", ctrl('B'), true},
        {&main.mnuxssyh, "显示所有行", {}, true},
        {&main.munjsq, "计算器", ctrl('D'), true},
        {&main.menusxbg, "刷新表格", {ui::key::F5, 0}, true},
        {&main.menuxmdj, "细目＝节单位单价", {}, true},
        {&main.menuxmhzj, "细目汇总到节", {}, true},
        {&main.mnuHelpContents, "目录(&C)", {}, true},
        {&main.mnuHelpSearchForHelpOn, "搜索帮助主题(&S)...", {}, true},
        {&main.mnuHelpAbout, "关于(&A) ", {}, true},
    };
    // The trace adds the caption to each failure, since the loop runs the same three checks for
    // the whole table.
    for (const Item& i : items) {
        SCOPED_TRACE(i.caption);
        EXPECT_EQ(i.item->Caption(), i.caption);
        EXPECT_EQ(i.item->GetShortcut(), i.shortcut);
        EXPECT_EQ(i.item->Enabled(), i.enabled);
    }
    EXPECT_TRUE(main.mnuViewToolbar.Checked());
    EXPECT_TRUE(main.mnuViewStatusBar.Checked());
    std::vector<std::string> bar;
    for (const ui::MenuItem* menu : main.Menus()) bar.push_back(menu->Caption());
    EXPECT_EQ(bar, (std::vector<std::string>{"文件(&F)", "编辑(&E)", "视图(&V)", "工具(&T)", "帮助(&H)"}));
    // The lookup has to return the very item, so addresses are compared. The samples cover a
    // function key without a mask and letters with Ctrl.
    EXPECT_EQ(ui::FindShortcut(main, {ui::key::F5, 0}), &main.menusxbg);
    EXPECT_EQ(ui::FindShortcut(main, ctrl('C')), &main.mnuEditCopy);
    EXPECT_EQ(ui::FindShortcut(main, ctrl('L')), &main.munbjwb);
}

TEST_F(FeeMainWindow, ToolbarAndChapterTabs) {
    const char* keys[] = {"新建", "打开", "保存", "打印", "剪切", "复制", "粘贴", "插入后行", "删除行",
                          "粗体", "斜体", "下划线", "左对齐", "居中", "右对齐"};
    std::vector<std::string> found;
    // Buttons count from 1. Separators are passed over before the key is read, which leaves the 15
    // named buttons of the 20 in bar order.
    for (int b = 1; b <= main.Toolbar1.ButtonCount(); ++b) {
        const ui::ToolbarButton& button = main.Toolbar1.Button(b);
        if (button.Style() == ui::ButtonStyle::Separator) continue;
        found.push_back(button.Key());
        EXPECT_EQ(button.ToolTipText(), button.Key());
    }
    EXPECT_EQ(found, std::vector<std::string>(std::begin(keys), std::end(keys)));
    EXPECT_EQ(main.Toolbar1.ButtonCount(), 20);  // five separators between the six groups
    // An ASSERT, so that captions 0 and 9 are not read from a strip with fewer tabs. Tabs count
    // from 0, so tab 0 is 第100章 and tab 9 is 第1000章.
    ASSERT_EQ(main.SSTab1.Tabs(), 10);
    EXPECT_EQ(main.SSTab1.TabCaption(0), "第100章");
    EXPECT_EQ(main.SSTab1.TabCaption(9), "第1000章");

    // The toolbar's 新建 must ask the same question as the menu command. After No the typed text is
    // gone and the cell shows 路基 again, the text a new sheet has there.
    Type(3, 4, "改");
    ui.ExpectExactMessage("本文件内容已改变，是否保存文件?", ui::MsgAnswer::No);
    main.Toolbar1.UserClickButton("新建");
    EXPECT_EQ(sheet.Text(3, 4), "路基");
}

TEST_F(FeeMainWindow, LayoutRuleByTheBarsShown) {
    // One combination of the two bars. The margin is the height left over below the grid, and it
    // is no plain sum of one amount per bar: hiding the status bar takes off 340 with the CoolBar
    // shown (1070 to 730) but 240 without it (1070 to 830).
    struct Case {
        bool rebar;
        bool status;
        int tabTop;
        int margin;
    };
    for (const Case& c : {Case{true, true, 420, 1070}, Case{true, false, 420, 730}, Case{false, true, 40, 1070},
                          Case{false, false, 40, 830}}) {
        SCOPED_TRACE(std::to_string(c.rebar) + std::to_string(c.status));
        main.CoolBar1.SetVisible(c.rebar);
        main.sbStatusBar.SetVisible(c.status);
        // The window starts maximised, so it is made normal before it is given a size of its own.
        main.SetState(ui::WindowState::Normal);
        main.Move(0, 0, 12000, 9000);
        main.Form_Resize();
        EXPECT_EQ(main.SSTab1.Top(), c.tabTop);
        // The grid stands 20 below the tab strip, and the strip starts at 420 or 40 depending on
        // the CoolBar. The width is the window's less 200: 12000 gives 11800.
        EXPECT_EQ(main.VSFlexGrid1.Top(), c.tabTop + main.SSTab1.Height() + 20);
        EXPECT_EQ(main.VSFlexGrid1.Width(), 11800);
        EXPECT_EQ(main.SSTab1.Width(), 11800);
        EXPECT_EQ(main.CoolBar1.Width(), 11800);
        // A hidden CoolBar takes no height, while the tab strip counts in each case.
        const int bars = (c.rebar ? main.CoolBar1.Height() : 0) + main.SSTab1.Height();
        EXPECT_EQ(main.VSFlexGrid1.Height(), 9000 - bars - c.margin);
    }
    // Taken from the last case, with both bars hidden. At 150 by 700 the rule would give a width
    // of 150 - 200 and a height of 700 - 830 less the tab strip, both below zero, so the resize
    // must leave the grid as it was.
    const int height = main.VSFlexGrid1.Height();
    main.Move(0, 0, 150, 700);  // nothing left: the sizes stay
    main.Form_Resize();
    EXPECT_EQ(main.VSFlexGrid1.Height(), height);
    EXPECT_EQ(main.VSFlexGrid1.Width(), 11800);
}

TEST_F(FeeMainWindow, QuestionAnsweredYesThenSaveCancelledKeepsTheSheet) {
    // Typed once for all three commands: each round must leave the text and the modified flag as
    // they were, or the next round would get no question.
    Type(3, 4, "改");
    for (ui::MenuItem* command : {&main.mnuFileNew, &main.mnuFileOpen, &main.mnuFileExit}) {
        SCOPED_TRACE(command->Name());
        ui.ExpectExactMessage("本文件内容已改变，是否保存文件?", ui::MsgAnswer::Yes);
        // No value stands for a cancelled save dialog. The sheet has no path yet, so Yes has to
        // ask for one, and cancelling there must stop the command itself.
        ui.QueueSaveFile(std::nullopt);
        command->UserClicked();
        EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Information);
        EXPECT_EQ(ui.LastMessage()->buttons, ui::MsgButtons::YesNoCancel);
        EXPECT_EQ(ui.LastMessage()->title, "信息提示");
        EXPECT_EQ(sheet.Text(3, 4), "改");
        EXPECT_EQ(state.FeeSheetModified, 1);
        EXPECT_TRUE(main.Loaded());
    }
    ui.ExpectExactMessage("本文件内容已改变，是否保存文件?", ui::MsgAnswer::Cancel);
    main.mnuFileNew.UserClicked();
    EXPECT_EQ(sheet.Text(3, 4), "改");
    // One save dialog for each of the three commands; answering Cancel to the question opens none.
    EXPECT_EQ(ui.FileDialogs().size(), 3u);
}

TEST_F(FeeMainWindow, YesSavesAndGoesOnNoDiscards) {
    Type(3, 4, "改");
    const fs::path path = folder / "项目文件夹" / "是.qfe";
    ui.ExpectExactMessage("本文件内容已改变，是否保存文件?", ui::MsgAnswer::Yes);
    ui.QueueSaveFile(path);
    main.mnuFileNew.UserClicked();
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(sheet.Text(3, 4), "路基");
    EXPECT_EQ(state.FeeFilePath, "");  // after New, Save asks again
    EXPECT_EQ(main.Caption(), "青枫公路费用  [新文件]");

    // The file now holds 改 and the sheet 又改. Reading 改 after the open shows both that the file was
    // loaded and that No did not save the newer text over it.
    Type(3, 4, "又改");
    ui.ExpectExactMessage("本文件内容已改变，是否保存文件?", ui::MsgAnswer::No);
    ui.QueueOpenFile(path);
    main.mnuFileOpen.UserClicked();
    EXPECT_EQ(sheet.Text(3, 4), "改");
    EXPECT_EQ(state.FeeFilePath, PathText(path));
    // The first dialog recorded is the save of the first half, so the open dialog is at index 1.
    ASSERT_EQ(ui.FileDialogs().size(), 2u);
    EXPECT_EQ(ui.FileDialogs()[1].title, "打开");
    EXPECT_EQ(ui.FileDialogs()[1].filter, "青枫费用文件(*.qfe)|*.qfe|青枫造价文件(*.gqf)|*.gqf|所有文件 (*.*)|*.*");
}

TEST_F(FeeMainWindow, SavingTwicePutsTheFileIntoSlotsFourAndFive) {
    // Index 0 is unused, so that the index equals the slot number. Each save drops slot 1, moves
    // the rest down by one and puts the file into slot 5: the first save gives 2, 3, 4, 5, file
    // and the second 3, 4, 5, file, file. A file already in the list is not taken out first.
    state.RecentFeeFiles = {"", "/1.qfe", "/2.qfe", "/3.qfe", "/4.qfe", "/5.qfe"};
    const fs::path path = SavedFile("两次.qfe");
    main.mnuFileSave.UserClicked();
    EXPECT_EQ(state.RecentFeeFiles[1], "/3.qfe");
    EXPECT_EQ(state.RecentFeeFiles[2], "/4.qfe");
    EXPECT_EQ(state.RecentFeeFiles[3], "/5.qfe");
    EXPECT_EQ(state.RecentFeeFiles[4], PathText(path));
    EXPECT_EQ(state.RecentFeeFiles[5], PathText(path));
    EXPECT_FALSE(main.mnuFileMRU(5).Visible());  // the menu shows the list from the next start
    EXPECT_TRUE(ui.FileDialogs().empty());
    // The sheet was not changed, so Exit asks nothing and no answer is queued.
    main.mnuFileExit.UserClicked();
    EXPECT_FALSE(main.Loaded());
    EXPECT_EQ(Stored("FileName", "filenamestr4"), PathText(path));
    EXPECT_EQ(Stored("FileName", "filenamestr5"), PathText(path));
    EXPECT_EQ(Stored("FileName", "filenamestr1"), "/3.qfe");
}

TEST_F(FeeMainWindow, RecentEntryOpensItsFile) {
    Type(3, 4, "近");
    const fs::path path = SavedFile("近.qfe");
    // The fixture's program is still open and has not written its list, so the test stores the
    // entry itself for the second program to read on loading.
    settings.SaveSetting("qffee", "FileName", "filenamestr5", PathText(path));
    qftest::ScriptedUi otherUi;
    qffee::FeeApp other(base::ProgramFolder(folder.Path()), settings, otherUi, crypto, workbooks);
    other.Main().LoadForm();
    other.Main().mnuFileMRU(5).UserClicked();
    EXPECT_EQ(other.Sheet().Text(3, 4), "近");
    EXPECT_EQ(other.Main().Caption(), "青枫公路费用  " + PathText(path));

    fs::remove(path);
    other.Main().mnuFileMRU(5).UserClicked();  // a file no longer there: a new, empty sheet
    EXPECT_EQ(other.Sheet().Text(3, 4), "路基");
    EXPECT_EQ(other.Main().Caption(), "青枫公路费用  " + PathText(path));
}

TEST_F(FeeMainWindow, CloseBoxAsksAsExitDoesAndYesSaves) {
    const fs::path path = SavedFile("关.qfe");
    Type(3, 4, "关闭前");
    // Four different numbers again, to be found in the store under their own keys after the close.
    main.Move(300, 400, 8000, 6000);
    ui.ExpectExactMessage("本文件内容已改变，是否保存文件?", ui::MsgAnswer::Yes);
    // The path is known from SavedFile, so Yes saves without a dialog. UserClose returns true when
    // the window really closed.
    EXPECT_TRUE(main.UserClose());
    EXPECT_FALSE(main.Loaded());
    EXPECT_EQ(ui.Messages().size(), 1u);
    // The sheet is opened again after the close, and the text typed before it must still be there.
    qffee::subdkwj(app);
    EXPECT_EQ(sheet.Text(3, 4), "关闭前");
    EXPECT_EQ(Stored("Settings", "MainLeft"), "300");
    EXPECT_EQ(Stored("Settings", "MainTop"), "400");
    EXPECT_EQ(Stored("Settings", "MainWidth"), "8000");
    EXPECT_EQ(Stored("Settings", "MainHeight"), "6000");
    EXPECT_EQ(Stored("FileName", "filenamestr5"), PathText(path));
    EXPECT_EQ(Stored("FileName", "filenamestr1"), "<absent>");  // blank slots are not written
}

TEST_F(FeeMainWindow, CloseBoxWhoseSaveIsCancelledKeepsTheWindowOpen) {
    Type(3, 4, "未存");
    // 取消 keeps the window open, and so does 是 with the save dialog cancelled.
    ui.ExpectExactMessage("本文件内容已改变，是否保存文件?", ui::MsgAnswer::Cancel);
    // Cancel ends the matter at the question, so no save dialog may have appeared. UserClose
    // returns false for a refused close.
    EXPECT_FALSE(main.UserClose());
    EXPECT_TRUE(main.Loaded());
    EXPECT_TRUE(ui.FileDialogs().empty());
    ui.ExpectExactMessage("本文件内容已改变，是否保存文件?", ui::MsgAnswer::Yes);
    ui.QueueSaveFile(std::nullopt);
    EXPECT_FALSE(main.UserClose());
    EXPECT_TRUE(main.Loaded());
    EXPECT_EQ(sheet.Text(3, 4), "未存");
    // Place and recent files are stored by a close that goes through; two refused closes must have
    // written nothing.
    EXPECT_TRUE(settings.Writes().empty());
    // Exit, answered No, closes it and discards the change.
    ui.ExpectExactMessage("本文件内容已改变，是否保存文件?", ui::MsgAnswer::No);
    main.mnuFileExit.UserClicked();
    EXPECT_FALSE(main.Loaded());
    // The one dialog is that of the Yes above; No went straight to closing.
    EXPECT_EQ(ui.FileDialogs().size(), 1u);
}

// A minimised window has no place worth keeping, so Exit skips the place settings. MainLeft keeps
// its 77, and the absent MainHeight shows that the place was not written at all, rather than
// written with the old value.
TEST_F(FeeMainWindow, MinimisedWindowKeepsThePlaceStoredBefore) {
    settings.SaveSetting("qffee", "Settings", "MainLeft", "77");
    main.SetState(ui::WindowState::Minimized);
    main.mnuFileExit.UserClicked();
    EXPECT_EQ(Stored("Settings", "MainLeft"), "77");
    EXPECT_EQ(Stored("Settings", "MainHeight"), "<absent>");
}

}  // namespace frmMain_test

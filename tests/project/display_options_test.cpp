// The display settings: the row levels, locked rows, wrapped rows, the norm code form and the reset;
// the options window with its schemes, defaults, 确定 and its failure; the column dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "core/display_settings.h"
#include "core/settings_file.h"
#include "project/frmbglsx.h"
#include "project/frmcolor.h"
#include "sheet/row_context.h"
#include "support/app_fixture.h"
#include "ui/menu.h"

namespace {

using namespace core;

// Exercises the display settings on a real sheet and through the options window and the column
// dialog. The tests set up a project first, then the settings file and the state, and open the
// window last, because loading reads both. Choices in the options window go into state.display at
// once, while the sheet changes when Command1 applies them; several tests check the two
// separately. Scripted dialog answers and expected messages are queued before the click that uses
// them.
class DisplayOptionsTest : public qftest::AppFixture {
protected:
    std::unique_ptr<project::frmcolor> window;

    // Replaces the window of an earlier call, which is destroyed here, so references from that
    // call must not be used afterwards. Settings file and state have to be ready beforehand, as
    // LoadForm fills the lists from them.
    project::frmcolor& Open() {
        window = std::make_unique<project::frmcolor>(app);
        window->LoadForm();
        return *window;
    }
    std::filesystem::path SettingsFile() const { return SettingsFilePath(app.ProgramFolder()); }
    void WriteSettings(const std::vector<std::string>& lines) { base::WriteTextLines(SettingsFile(), lines); }
    // Reads in binary mode so that the line ends arrive as the "\r\n" stored in the file. The text
    // is decoded from code page 936, which lets it be compared with the literals of the tests.
    std::string SettingsBytes() const {
        std::ifstream in(SettingsFile(), std::ios::binary);
        return base::DecodeCp936(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // The built-in schemes come first, one to a line, and the line "10 收藏夹文件" ends them. Without
    // that marker the lines after the schemes would have nothing to set them apart.
    void WriteDefaultSettings() {
        std::vector<std::string> lines;
        for (std::string_view s : kDefaultDisplaySchemes) lines.emplace_back(s);
        lines.insert(lines.end(), {"10 收藏夹文件", "[20 其他参数]", "Rjyxcs=3"});
        WriteSettings(lines);
    }
};

// The norm number beats the level columns: 一 with 2001003 gives level 4, while 一 with 999999 stays
// at level 1 because that number is too small to count. The second level column needs a number
// other than zero ("3" gives 2, "0" and "ab" give 0), but the third accepts the letter x.
TEST_F(DisplayOptionsTest, RowLevelsLaterTestsWin) {
    NewProject(Budget);
    struct Case {
        const char* l1;
        const char* l2;
        const char* l3;
        const char* norm;
        int level;
    };
    for (const Case& c : {Case{"一", "", "", "2001003", 4}, Case{"", "0", "", "", 0}, Case{"", "ab", "", "", 0},
                          Case{"", "3", "", "", 2}, Case{"", "", "x", "", 3}, Case{"一", "", "", "999999", 1}}) {
        SCOPED_TRACE(std::string(c.l1) + "|" + c.l2 + "|" + c.l3 + "|" + c.norm);
        // The four columns are written for every case, empty ones included, so nothing from the
        // case before can decide the level.
        sheet.SetText(1, Level1No, c.l1);
        sheet.SetText(1, Level2No, c.l2);
        sheet.SetText(1, Level3No, c.l3);
        sheet.SetText(1, NormNo, c.norm);
        EXPECT_EQ(DisplayLevelOfRow(sheet, 1), c.level);
    }
}

// A norm number of 10000 makes the quantity cell locked under setting 5, and 9999 does not. The
// column just after FeeClassText is outside the rule, and so is setting 7.
TEST_F(DisplayOptionsTest, LockedRowsNormRowsAndColumns) {
    NewProject(Budget);
    const int row = 1;
    // With the level columns empty, the norm number alone decides what kind of row this is.
    sheet.SetText(row, Level1No, "");
    sheet.SetText(row, Level2No, "");
    sheet.SetText(row, Level3No, "");
    struct Case {
        const char* norm;
        int col;
        int locked;
        bool want;
    };
    for (const Case& c : {Case{"10000", Quantity, 5, true}, Case{"9999", Quantity, 5, false},
                          Case{"10000", FeeClassText + 1, 5, false}, Case{"10000", Quantity, 7, false}}) {
        SCOPED_TRACE(std::string(c.norm) + " col " + std::to_string(c.col) + " locked " + std::to_string(c.locked));
        sheet.SetText(row, NormNo, c.norm);
        sheet.SetText(row, RowId, "40");
        const bool lockedByRule = sheet::RowCellLocked(sheet, row, c.col, Budget, 0, c.locked);
        // The same question with the setting at 0 shows whether the cell is locked for another
        // reason. The case counts as locked by the rule when the first answer is yes and this one
        // is no.
        const bool lockedAnyway = sheet::RowCellLocked(sheet, row, c.col, Budget, 0, 0);
        EXPECT_EQ(lockedByRule && !lockedAnyway, c.want);
    }
}

// The limit is 20 characters: row 1 has exactly 20 and keeps the base height, row 2 has 21 and
// grows. The taller height is a minimum of 390 and not a factor, since a base of 390 gives 390
// again and a base of 400 gives 400. With wrapping off, the long name gets the plain base height.
TEST_F(DisplayOptionsTest, WrappedNamesGetTallerRows) {
    NewProject(Budget);
    sheet.SetText(1, RowName, std::string(20 * 3, 'x').substr(0, 20));
    sheet.SetText(2, RowName, std::string(21, 'x'));
    ApplyBodyRowHeights(sheet, 300, true);
    EXPECT_EQ(sheet.RowHeight(1), 300);
    EXPECT_EQ(sheet.RowHeight(2), 390);
    ApplyBodyRowHeights(sheet, 390, true);
    EXPECT_EQ(sheet.RowHeight(2), 390);
    ApplyBodyRowHeights(sheet, 400, true);
    EXPECT_EQ(sheet.RowHeight(2), 400);
    ApplyBodyRowHeights(sheet, 300, false);
    EXPECT_EQ(sheet.RowHeight(2), 300);
}

// The last three digits are the item, the three before them the section and the rest the chapter,
// with leading zeros dropped: 2001003 splits into 2, 001 and 003 and becomes 2-1-3. A code of six
// digits or one with a letter comes back unchanged.
TEST_F(DisplayOptionsTest, ChapterSectionItemNumbers) {
    for (auto [code, want] : {std::pair{"2001003", "2-1-3"}, std::pair{"1010020", "1-10-20"},
                              std::pair{"200100", "200100"}, std::pair{"20a1003", "20a1003"}}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(ChapterSectionItemNumber(code), want);
    }
}

TEST_F(DisplayOptionsTest, NewProjectAfterChangedSettingsStartsFromResetValues) {
    NewProject(Budget);
    // These values differ from the reset values checked below, so a setting that NewProject fails
    // to reset shows up.
    state.options.PriceDecimals = 4;
    state.options.LockedRows = 3;
    state.options.NormAmountByUnitPrice = 1;
    state.identity.DataRowHeight = 500;
    state.display.WrapItemNames = 1;
    state.display.PauseFormulaRefresh = 1;
    state.display.SheetPicturePath = "/tmp/a.jpg";
    state.handOver.WizardStep = 3;
    NewProject(Estimate);
    EXPECT_EQ(state.options.PriceDecimals, 2);
    EXPECT_EQ(state.options.TotalDecimals, 2);
    EXPECT_EQ(state.options.InstallDecimals, 2);
    EXPECT_EQ(state.options.LockedRows, 0);
    EXPECT_EQ(state.options.NormAmountByUnitPrice, 0);
    EXPECT_EQ(state.identity.DataRowHeight, 300);
    EXPECT_EQ(state.display.WrapItemNames, 0);
    EXPECT_EQ(state.display.PauseFormulaRefresh, 0);
    // The transient picture and the wizard's page outlive the project.
    EXPECT_EQ(state.display.SheetPicturePath, "/tmp/a.jpg");
    EXPECT_EQ(state.handOver.WizardStep, 3);
}

TEST_F(DisplayOptionsTest, UsageLevelShowsAndHidesTheDragEntries) {
    NewProject(Budget);
    ApplyUsageLevel(app, UsageLevel::Expert);
    for (const char* name : {"cdqxtd", "cdtddh", "cdtddoh", "xl29"}) EXPECT_TRUE(w.Menu(name).Visible()) << name;
    // ListBox selection is set by hand so that the change to the general level can be seen putting
    // it back to Free, besides hiding the entries.
    sheet.SetSelectionMode(ui::SelectionMode::ListBox);
    ApplyUsageLevel(app, UsageLevel::General);
    for (const char* name : {"cdqxtd", "cdtddh", "cdtddoh", "xl29"}) EXPECT_FALSE(w.Menu(name).Visible()) << name;
    EXPECT_EQ(sheet.Selecting(), ui::SelectionMode::Free);
}

// Opens the window three times with different project kinds and settings files. The window's own
// level choice must not touch the menu on loading: the entries shown for Expert are still visible
// afterwards.
TEST_F(DisplayOptionsTest, LoadFillsTheListsAndLeavesTheMenu) {
    NewProject(BillOfQuantities);
    WriteDefaultSettings();
    // Has to follow NewProject, which puts LockedRows back to 0. The same 4 is then shown with the
    // heads of the project kind: 章节号 for a bill of quantities, 项目节 for a budget.
    state.options.LockedRows = 4;
    ApplyUsageLevel(app, UsageLevel::Expert);
    project::frmcolor& f = Open();
    EXPECT_EQ(f.Caption(), "表格属性");
    EXPECT_EQ(f.Combo1.ListCount(), 3);
    EXPECT_EQ(f.Combo1.List(1), "灰色方案");
    EXPECT_EQ(f.Combo10.Text(), "4  章节号");
    EXPECT_EQ(f.Combo7.ListCount(), 7);
    EXPECT_EQ(f.Combo8.ListCount(), 5);
    EXPECT_EQ(f.Combo7.Text(), "2位");
    EXPECT_EQ(f.Combo6.ListCount(), 14);
    EXPECT_EQ(f.Combo5.Text(), "左对齐");
    EXPECT_TRUE(f.Option2.Value());
    EXPECT_TRUE(w.Menu("cdqxtd").Visible());  // 一般者 shown, the entries kept
    EXPECT_EQ(f.Text1.GetFont(), f.GetFont());
    EXPECT_EQ(f.Text4.Text(), "300");

    NewProject(Budget);
    state.options.LockedRows = 4;
    // The file starts with the line that ends the schemes, so the window opens with an empty
    // scheme list and reports no error.
    WriteSettings({"10 收藏夹文件", "[20 其他参数]"});
    project::frmcolor& g = Open();
    EXPECT_EQ(g.Combo10.Text(), "4  项目节");
    EXPECT_EQ(g.Combo1.ListCount(), 0);
    g.UnloadForm();

    // The schemes end where the main window's reader ends them, blanks around the marker or not.
    WriteSettings({std::string(kDefaultDisplaySchemes[0]), " 10 收藏夹文件 ", "1)/home/路线", "[20 其他参数]"});
    project::frmcolor& h = Open();
    EXPECT_EQ(h.Combo1.ListCount(), 1);
}

TEST_F(DisplayOptionsTest, MissingSettingsFileWarnsAndOpensEmpty) {
    NewProject(Budget);
    std::filesystem::remove(SettingsFile());
    // Queued before Open because the warning appears while the form loads. The fragment matches
    // the end of the text; the whole text with the path is compared afterwards.
    ui.ExpectMessage("不存在，请重新安装本软件。");
    project::frmcolor& f = Open();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "文件：" + base::NativePath(SettingsFile()) + "  不存在，请重新安装本软件。");
    EXPECT_EQ(ui.Messages()[0].icon, ui::Warning);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_EQ(f.Combo1.ListCount(), 0);
}

// Command13 stores the current settings under the name in Text5. In the file the new line goes to
// the top, while the open window adds the name at the end of its list; the order of the two agrees
// again when a window is loaded anew.
TEST_F(DisplayOptionsTest, SavingSchemesPutsTheNewLineFirst) {
    NewProject(Budget);
    WriteDefaultSettings();
    const std::string before = SettingsBytes();
    project::frmcolor& f = Open();
    f.Text5.SetText("测试");
    f.Command13_Click();
    EXPECT_TRUE(ui.Messages().empty());
    const std::string after = SettingsBytes();
    ASSERT_EQ(after.rfind("测试,", 0), 0u) << after;
    // What follows the first line end must equal the old file byte for byte, so saving adds a line
    // and rewrites none.
    EXPECT_EQ(after.substr(after.find("\r\n") + 2), before);
    EXPECT_EQ(after.substr(after.size() - 2), "\r\n");
    EXPECT_EQ(f.Combo1.List(f.Combo1.ListCount() - 1), "测试");
    EXPECT_EQ(f.Text5.Text(), "");
    ParseDisplayScheme(after.substr(0, after.find("\r\n")), state.split);
    // The saved line must be readable by the same parser that loads schemes; the fourth level's
    // alignment comes back as 1.
    EXPECT_EQ(ParseDisplayScheme(after.substr(0, after.find("\r\n")), state.split).level4Align, 1);

    struct Case {
        const char* name;
        std::string_view message;
    };
    // A comma separates the fields of a scheme line, so a name with one would shift the fields
    // after it; the wide comma is refused as well. A refused name must leave the file as it was,
    // which the comparison with the earlier bytes checks.
    for (const Case& c : {Case{"测试", project::kSchemeNameTaken}, Case{"", project::kSchemeNameMissing},
                          Case{"a,b", project::kSchemeNameComma}, Case{"a，b", project::kSchemeNameComma}}) {
        SCOPED_TRACE(c.name);
        ui.ClearMessages();
        ui.ExpectExactMessage(std::string(c.message));
        f.Text5.SetText(c.name);
        f.Command13_Click();
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].text, c.message);
        EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
        EXPECT_EQ(ui.Messages()[0].title, "问题提示");
        EXPECT_EQ(SettingsBytes(), after);
    }
    ui.ClearMessages();
    // Names are compared and stored with their blanks, so a trailing blank makes this a different
    // name from the one already taken, and it is saved.
    f.Text5.SetText("测试 ");
    f.Command13_Click();
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(SettingsBytes().rfind("测试 ,", 0), 0u);

    // A new window lists the newest scheme first.
    project::frmcolor& g = Open();
    EXPECT_EQ(g.Combo1.List(0), "测试 ");
    EXPECT_EQ(g.Combo1.List(1), "测试");
}

// Picking a scheme changes state.display and the samples in the window; Command1 then paints the
// sheet, marks the project as modified and closes the window.
TEST_F(DisplayOptionsTest, GreySchemeAndApplyRepaintTheSheet) {
    NewProject(Budget);
    WriteDefaultSettings();
    const ui::Colour before = sheet.GridColor();
    project::frmcolor& f = Open();
    f.Combo1.SetListIndex(f.Combo1.FindItem("灰色方案"));
    EXPECT_EQ(state.display.GridLineColor, 9145227);
    EXPECT_EQ(state.display.Level4Align, 7);
    EXPECT_EQ(f.Combo5.Text(), "右对齐");
    EXPECT_TRUE(f.Text1.GetFont().bold);
    EXPECT_EQ(sheet.GridColor(), before);  // nothing on the sheet before 确定
    // A norm number makes row 3 a level 4 row, so it must take that level's alignment, 7, which
    // shows as right-aligned on the sheet.
    sheet.SetText(3, NormNo, "2001003");
    sheet.SetText(3, RowName, "挖土方");
    f.Command1_Click();
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(sheet.GridColor(), ui::Colour{9145227});
    // Row 0 is the head row and takes the bold font of the scheme, while the body row stays
    // regular.
    EXPECT_TRUE(sheet.CellFontBold(0, RowName));
    EXPECT_FALSE(sheet.CellFontBold(3, RowName));
    EXPECT_EQ(sheet.CellAlignment(3, RowName), ui::AlignRightCenter);
    EXPECT_EQ(sheet.CellForeColor(3, Quantity), ui::Colour{13369446});
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_FALSE(f.Loaded());
}

// Sends settings through the window into a project file and back. Price decimals and locked rows
// have to survive the trip; wrapping, ticked in the same window, has to come back as 0.
TEST_F(DisplayOptionsTest, ProjectSettingsReachTheFileAndDisplayStateDoesNot) {
    NewProject(Budget);
    WriteDefaultSettings();
    project::frmcolor& f = Open();
    f.Combo7.SetListIndex(f.Combo7.FindItem("3位"));
    f.Combo10.SetListIndex(5);
    f.Check1.SetValue(1);
    f.Command1_Click();
    ASSERT_EQ(state.options.PriceDecimals, 3);
    state.handOver.WizardStep = 5;
    const std::filesystem::path file = folder.Path() / "options.ggy";
    Subbcwjsj(app, file);
    // Puts the options back to their reset values first, so the 3 and the 5 found after opening
    // can have come from the file alone.
    NewProject(Budget);
    state.identity.ProjectKind = Budget;
    ASSERT_EQ(qftest::OpenProjectFile(app, file), ReadOutcome::Completed);
    EXPECT_EQ(state.options.PriceDecimals, 3);
    EXPECT_EQ(state.options.LockedRows, 5);
    EXPECT_EQ(state.display.WrapItemNames, 0);  // wrapping is not a project setting
    EXPECT_EQ(state.handOver.WizardStep, 5);
}

// Choosing a scheme applies every line with that name in file order. The second line overwrites
// the first three colours, so Level3Color becomes 13, then stops at x. From there on the first
// line's values stay: Level4Color 4 and Level1Align 1.
TEST_F(DisplayOptionsTest, LaterLineOfTheSameNameWinsAndABadFieldStops) {
    NewProject(Budget);
    WriteSettings({"双, 1, 2, 3, 4, 5, 6, 7, 345, 300,宋体, 9,False,False,宋体, 9,False,False,False,True,1,1,1,1",
                   "双, 11, 12, 13, x, 15, 16, 17, 345, 300,宋体, 9,False,False,宋体, 9,False,False,False,True,4,4,4,4",
                   "10 收藏夹文件"});
    project::frmcolor& f = Open();
    EXPECT_EQ(f.Combo1.ListCount(), 2);
    f.Combo1.SetListIndex(1);
    EXPECT_EQ(state.display.Level3Color, 13);
    EXPECT_EQ(state.display.Level4Color, 4);  // the second line stopped at its fifth field
    EXPECT_EQ(state.display.Level1Align, 1);
}

TEST_F(DisplayOptionsTest, DefaultsThenCancelKeepTheGlobalsOnly) {
    NewProject(Budget);
    WriteDefaultSettings();
    // Values unlike the defaults, so that the effect of Command3 can be seen. The grid colour set
    // on the sheet serves as a mark that Cancel leaves the sheet alone.
    state.display.Level1Color = 255;
    state.display.Level2Align = 7;
    sheet.SetGridColor(123);
    project::frmcolor& f = Open();
    f.Command3_Click();
    EXPECT_EQ(f.Text3.Text(), "345");
    EXPECT_EQ(f.Text1.GetFont().name, "新宋体");
    EXPECT_EQ(f.Combo6.Text(), "固定单元格形式 平面");
    EXPECT_EQ(f.Text7.Text(), "0");
    // Closing with Command9 does not undo Command3: the defaults remain in state.display, but the
    // sheet is not repainted and the project does not count as modified.
    f.Command9_Click();
    EXPECT_FALSE(f.Loaded());
    EXPECT_EQ(state.display.Level1Color, 12582912);
    EXPECT_EQ(state.display.Level2Align, 1);
    EXPECT_EQ(sheet.GridColor(), ui::Colour{123});
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

// The box corrects itself while the text is being set, before anything is applied: 5 becomes 3, -1
// becomes 0 and 2 stays.
TEST_F(DisplayOptionsTest, FixedColumnsAreHeldToZeroToThree) {
    NewProject(Budget);
    WriteDefaultSettings();
    project::frmcolor& f = Open();
    for (auto [typed, want] : {std::pair{"5", "3"}, std::pair{"-1", "0"}, std::pair{"2", "2"}}) {
        SCOPED_TRACE(typed);
        f.Text7.SetText(typed);
        EXPECT_EQ(f.Text7.Text(), want);
    }
}

TEST_F(DisplayOptionsTest, DialogsCancelledChangeNothing) {
    NewProject(Budget);
    WriteDefaultSettings();
    project::frmcolor& f = Open();
    // An empty answer stands for a cancelled dialog. There is one each for the colour, font and
    // file dialogs that the three clicks open.
    ui.QueueColour(std::nullopt);
    ui.QueueFont(std::nullopt);
    ui.QueueOpenFile(std::nullopt);
    f.Command4.Click.Fire();
    f.Command2.Click.Fire();
    f.Command14.Click.Fire();
    EXPECT_EQ(state.display.Level1Color, 12582912);
    EXPECT_EQ(f.Text1.GetFont(), f.GetFont());
    EXPECT_EQ(state.display.SheetPicturePath, "");
    // The counterpart with an accepted colour: it goes into state.display and the sample box at
    // once, without Command1.
    ui.QueueColour(ui::Colour{255});
    f.Command12.Click.Fire();
    EXPECT_EQ(state.display.GridLineColor, 255);
    EXPECT_EQ(f.Picture7.BackColor(), ui::Colour{255});
}

// Picking the file stores its path even though it holds no picture; the preview just stays empty.
// The error comes when Command1 tries to apply it: the user gets the message, the window still
// closes and the project is not marked as modified.
TEST_F(DisplayOptionsTest, UnloadablePictureFailsTheApply) {
    NewProject(Budget);
    WriteDefaultSettings();
    const std::filesystem::path bad = folder.Path() / "bad.jpg";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the window tries to load the file.
    std::ofstream(bad) << "not a picture";
    project::frmcolor& f = Open();
    ui.QueueOpenFile(bad);
    f.Command14.Click.Fire();
    EXPECT_EQ(state.display.SheetPicturePath, base::NativePath(bad));
    EXPECT_EQ(f.Text6.Text(), base::NativePath(bad));
    EXPECT_EQ(f.Picture8.GetPicture(), "");
    ui.ExpectExactMessage("在设置表格的颜色、对齐方式时出错，请再试试。");
    f.Command1_Click();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "在设置表格的颜色、对齐方式时出错，请再试试。");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.Messages()[0].title, "信息提示");
    EXPECT_FALSE(f.Loaded());
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

// Runs the column dialog against the sheet's column widths, where width 0 means hidden. Open
// replaces the dialog of an earlier call, so a reference from before must not be used after it.
class ColumnDialogTest : public qftest::AppFixture {
protected:
    std::unique_ptr<project::frmbglsx> dialog;
    project::frmbglsx& Open() {
        dialog = std::make_unique<project::frmbglsx>(app);
        dialog->LoadForm();
        return *dialog;
    }
};

TEST_F(ColumnDialogTest, OfferedColumnsDefaultsAndWidths) {
    NewProject(Budget);
    project::frmbglsx& d = Open();
    EXPECT_EQ(d.Caption(), "列属性");
    ASSERT_EQ(d.List1.ListCount(), 19);
    for (int e = 0; e < d.List1.ListCount(); ++e) {
        // An entry carries its sheet column as item data; its position in the list is not the
        // column number, because some columns are left out.
        const long col = d.List1.ItemData(e);
        EXPECT_TRUE(col != SerialNo && col != RowId && col != AdjustState && (col < 21 || col == Remark)) << col;
    }
    const int widths21 = sheet.ColWidth(21);
    // Command2 ticks the default columns and Command1 applies the ticks. The two lists below name
    // 9 shown and 10 hidden columns, together the 19 that the dialog offers. Column 21 is not
    // offered and must keep its width.
    d.Command2_Click();
    d.Command1_Click();
    for (int col : {0, 1, 2, 3, 4, 5, 6, 7, 19}) EXPECT_NE(sheet.ColWidth(col), 0) << col;
    for (int col : {11, 12, 13, 14, 15, 16, 17, 18, 20, 25}) EXPECT_EQ(sheet.ColWidth(col), 0) << col;
    EXPECT_EQ(sheet.ColWidth(21), widths21);
    EXPECT_EQ(state.display.FeeRateDisplay, 0);

    // A width changed by hand does not survive the dialog: with everything ticked, applying sets
    // the name column to 3500 and the remark column to 800.
    sheet.SetColWidth(RowName, 1000);
    project::frmbglsx& again = Open();
    again.Command3_Click();
    // The setting is the reverse of the box: unticked gives FeeRateDisplay 1, and the default,
    // ticked, gave 0.
    again.Check1.SetValue(0);
    again.Command1_Click();
    EXPECT_EQ(sheet.ColWidth(RowName), 3500);
    EXPECT_EQ(sheet.ColWidth(Remark), 800);
    EXPECT_EQ(state.display.FeeRateDisplay, 1);

    project::frmbglsx& esc = Open();
    // Ticked again, the box would turn FeeRateDisplay back to 0 if it were applied, so the 1 found
    // after Escape proves that nothing was written.
    esc.Check1.SetValue(1);
    int key = ui::key::Escape;
    esc.Form_KeyPress(key);
    EXPECT_FALSE(esc.Loaded());
    EXPECT_EQ(state.display.FeeRateDisplay, 1);
}

TEST_F(ColumnDialogTest, TwoColumnsWithOneHeadFollowTheirOwnEntries) {
    NewProject(Budget);
    // Gives two columns the same head text. The dialog must find the column through the entry's
    // item data, since a search by caption could not tell them apart and would hide or show the
    // wrong one.
    sheet.SetText(0, NormLibrary, sheet.Text(0, NormUnitSize));
    project::frmbglsx& d = Open();
    d.Command3_Click();
    for (int e = 0; e < d.List1.ListCount(); ++e)
        if (d.List1.ItemData(e) == NormLibrary) d.List1.SetSelected(e, false);
    d.Command1_Click();
    EXPECT_EQ(sheet.ColWidth(NormLibrary), 0);
    EXPECT_EQ(sheet.ColWidth(NormUnitSize), 800);
}

}  // namespace

// Column freeze and cell fonts: the frozen rows and columns at the current cell, the bold, italic
// and highlight switches of one cell, what the project file keeps of them, and that none of them
// marks the project changed.
#include <filesystem>

#include "base/paths.h"
#include "core/project_file_commands.h"
#include "sheet/freeze_and_fonts.h"
#include "views_fixture.h"

namespace viewstest {
namespace {

using core::Quantity;
using core::RowName;

// Exercises column freezing and the cell font menu through the same menu clicks a user makes, then
// reads the result back from the grid. SetUp starts from a new budget, inserts one user row under
// row 1 and fills it, so the tests share row 2 as a cell they may format. The freeze follows the
// current cell, and so do the font switches, which is why a Select comes before the clicks. One
// test takes the formats through a save, a new project and a reopening.
class FreezeFonts : public ViewsApp {
protected:
    int row = 0;
    void SetUp() override {
        ViewsApp::SetUp();
        sheet.Select(1, 0);
        // Chrh inserts below the current row, so with row 1 selected the new row is row 2. The
        // assertion stops SetUp before the texts land on some other row.
        ASSERT_TRUE(sheet::Chrh(app));
        row = 2;
        sheet.SetText(row, core::Level2No, "1");
        sheet.SetText(row, RowName, "路基工程");
        sheet.SetText(row, Quantity, "2.5");
        // Cleared last, after the insertion and the texts, so that a later nonzero value can only
        // come from the command under test.
        state.identity.ProjectModified = 0;
    }
};

TEST_F(FreezeFonts, FreezingKeepsTheRowsAndScrollableColumnsThroughTheCurrentCell) {
    struct Case {
        int fixedCols, row, col;
        int frozenRows, frozenCols;
    };
    // Frozen columns are counted after the fixed ones: column 3 gives 3 - 0 + 1 = 4 with no fixed
    // column and 3 - 1 + 1 = 3 with one. Row 2 gives 2 frozen rows because the heading row 0 is
    // not counted.
    const Case cases[] = {
        {0, 1, 0, 1, 1},
        {1, 1, 1, 1, 1},
        {0, 2, 3, 2, 4},
        {1, 2, 3, 2, 3},
        {1, 2, core::SheetColumnCount - 1, 2, core::SheetColumnCount - 1},  // the last column
    };
    ui::MenuItem& item = w.Menu("menubgldj");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fixedCols) + " fixed, cell " + std::to_string(c.row) + "," + std::to_string(c.col));
        sheet.SetFixedCols(c.fixedCols);
        sheet.Select(c.row, c.col);
        ClickMenu("menubgldj");
        EXPECT_TRUE(item.Checked());
        EXPECT_EQ(sheet.FrozenRows(), c.frozenRows);
        EXPECT_EQ(sheet.FrozenCols(), c.frozenCols);
        // The second click must bring both counts back to 0, which also lets the next case start
        // with nothing frozen.
        ClickMenu("menubgldj");
        EXPECT_FALSE(item.Checked());
        EXPECT_EQ(sheet.FrozenRows(), 0);
        EXPECT_EQ(sheet.FrozenCols(), 0);
    }
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(FreezeFonts, BoldAndItalicSwitchOnlyTheCurrentCellAndTwiceLeaveItAsItWas) {
    struct Case {
        int index;
        // A pointer to the grid's getter lets one loop body check bold at index 0 and italic at
        // index 1.
        bool (ui::Grid::*flag)(int, int) const;
    };
    for (Case c : {Case{0, &ui::Grid::CellFontBold}, Case{1, &ui::Grid::CellFontItalic}}) {
        SCOPED_TRACE(c.index);
        sheet.Select(row, RowName, row, Quantity);  // a block: only the current cell changes
        ClickMenu("menudygzt", c.index);
        EXPECT_TRUE((sheet.*c.flag)(row, RowName));
        EXPECT_FALSE((sheet.*c.flag)(row, core::NormNo));
        EXPECT_FALSE((sheet.*c.flag)(row, Quantity));
        ClickMenu("menudygzt", c.index);
        EXPECT_FALSE((sheet.*c.flag)(row, RowName));
    }
    EXPECT_EQ(sheet.Text(row, RowName), "路基工程");
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(FreezeFonts, TheHighlightFirstReplacesAnOwnColourThenLeavesTheCellWithoutOne) {
    sheet.Select(row, Quantity);
    // Yellow differs from the highlight, so the first click shows a replacement rather than a
    // removal. The switch therefore compares with the highlight colour itself, not with the mere
    // presence of a colour.
    sheet.SetCellBackColor({row, Quantity}, ui::Rgb(255, 255, 0));
    ClickMenu("menudygzt", 2);
    EXPECT_EQ(sheet.CellBackColor(row, Quantity), ui::Rgb(225, 225, 255));
    ClickMenu("menudygzt", 2);
    // Asks for an own colour instead of comparing colours, since a cell without one still reads
    // back the colour of the grid behind it.
    EXPECT_FALSE(sheet.CellHasOwn(ui::CellProperty::BackColor, row, Quantity));
    ClickMenu("menudygzt", 2);
    EXPECT_EQ(sheet.CellBackColor(row, Quantity), ui::Rgb(225, 225, 255));
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(FreezeFonts, AnIndexOutsideTheArrayDoesNothing) {
    sheet.Select(row, Quantity);
    for (int index : {-1, 3}) {
        SCOPED_TRACE(index);
        // Run directly, because ClickMenu would first look up a menu item of that index. The
        // values lie just below and just above the switches 0 to 2.
        app.Commands().Run(core::Command::menudygzt_Click, index);
        EXPECT_FALSE(sheet.CellFontBold(row, Quantity));
        EXPECT_FALSE(sheet.CellFontItalic(row, Quantity));
        EXPECT_FALSE(sheet.CellHasOwn(ui::CellProperty::BackColor, row, Quantity));
    }
}

TEST_F(FreezeFonts, TheProjectFileKeepsBoldAndHighlight) {
    sheet.Select(row, Quantity);
    ClickMenu("menudygzt", 0);
    ClickMenu("menudygzt", 2);
    sheet.Select(row, RowName);
    ClickMenu("menudygzt", 1);
    const std::filesystem::path file = folder.Path() / "项目文件夹" / "字体.ggy";
    state.identity.ProjectFilePath = base::NativePath(file);
    ASSERT_TRUE(core::Bcdhk(app));
    // The new project between saving and opening replaces the sheet, so the formats checked below
    // must come from the file.
    core::Xjzjxm(app);
    ui.QueueOpenFile(file);
    core::Subdkwj(app);
    // Shows that the saved row is back before its formats are judged.
    ASSERT_EQ(sheet.Text(row, Quantity), "2.5");
    EXPECT_TRUE(sheet.CellFontBold(row, Quantity));
    EXPECT_EQ(sheet.CellBackColor(row, Quantity), ui::Rgb(225, 225, 255));
    EXPECT_TRUE(sheet.CellFontItalic(row, RowName));
    EXPECT_FALSE(sheet.CellFontBold(row, RowName));
}

// The main window sets the frozen cells' colour at start-up (checked with the start-up).
TEST_F(FreezeFonts, FrozenCellsStandOnTheFrozenColour) {
    const ui::Colour frozen = ui::Rgb(238, 250, 246);
    sheet.SetBackColorFrozen(frozen);
    sheet.SetFixedCols(0);
    // With no fixed column this freezes rows 1 and 2 and the columns from 0 through RowName.
    sheet.Select(row, RowName);
    sheet.SetCellBackColor({1, 0}, ui::Rgb(225, 225, 255));
    ClickMenu("menubgldj");
    EXPECT_EQ(sheet.CellBackColor(row, RowName), frozen) << "the current cell is the last frozen one";
    EXPECT_EQ(sheet.CellBackColor(row + 1, 0), frozen) << "a frozen column";
    EXPECT_EQ(sheet.CellBackColor(1, Quantity), frozen) << "a frozen row";
    EXPECT_EQ(sheet.CellBackColor(row + 1, Quantity), sheet.BackColor());
    EXPECT_EQ(sheet.CellBackColor(1, 0), ui::Rgb(225, 225, 255)) << "a colour of the cell's own stays";
    // The frozen colour is only how the cell reads while frozen; nothing is stored in it, so
    // unfreezing brings back the plain background.
    EXPECT_FALSE(sheet.CellHasOwn(ui::CellProperty::BackColor, row, RowName));
    ClickMenu("menubgldj");
    EXPECT_EQ(sheet.CellBackColor(row, RowName), sheet.BackColor());
}

}  // namespace
}  // namespace viewstest

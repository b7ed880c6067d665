// The report grid as the user works in it: the sheet that follows the current cell, the first
// click's editability and tooltip, the frozen head, the cell notes, the right-click menu
// "格式设置" and the selection sum.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/report_sheet_rules.h"
#include "report_fixture.h"
#include "sheet/frmFlexNote.h"

namespace rtest {
namespace {

// Drives the report grid through selections, clicks, double clicks and pointer moves, and reads
// back what the window made of them in state.report, the labels, the cell formats and the note
// window. Show sets up a bare grid of a chosen size for a table code without running that table's
// builder, so a test controls the row and column counts that the sheet rules work from. It leaves
// 77 and "unchanged" as marks, which tell a sheet that was recomputed from one that was left
// alone.
class ReportGrid : public ReportFixture {
protected:
    ReportGrid() { Open(core::Budget); }

    // The table on show is code, its grid rows by cols, nothing fixed, of sheetCount sheets.
    ui::Grid& Show(std::int16_t code, int rows, int cols, int sheets = 12) {
        state.report.CurrentReportTable = code;
        reports::PrepareReportGrid(*window, rows, cols, 0, 0);
        // Comes before the marks below: a change of the current cell can write the sheet and its
        // caption, and would overwrite them.
        window->VSFlexGrid1.Select(0, 0);
        state.report.SheetCount = static_cast<std::int16_t>(sheets);
        state.report.CurrentSheet = 77;
        window->Label1.SetCaption("unchanged");
        return window->VSFlexGrid1;
    }
};

TEST_F(ReportGrid, TheCurrentSheetFollowsTheCurrentCellByTheTablesRule) {
    struct Case {
        const char* what;
        std::int16_t code;
        int rows, cols, row, col;
        const char* marker;  // the text of the marker cell of 附01, 附12, 附20 and 附25
        int sheet;
    };
    // In the wide tables 10 and 12 the sheets run down the row blocks first and then across the
    // column groups: sheet = block + group * number of blocks. Table 10 with 50 rows has two
    // blocks; cell (40, 30) is in block 2 and column group 1, which gives 2 + 1 * 2 = 4. With 20
    // rows there is one block, so column 30 is on sheet 1 + 1 * 1 = 2.
    const Case cases[] = {
        {"01 row 30", 1, 100, 8, 30, 1, nullptr, 1},
        {"01 row 31", 1, 100, 8, 31, 1, nullptr, 2},
        {"09 row 28", 9, 100, 8, 28, 1, nullptr, 1},
        {"09 row 29", 9, 100, 8, 29, 1, nullptr, 2},
        {"03 row 33", 3, 100, 8, 33, 1, nullptr, 2},
        {"05 row 28", 5, 100, 8, 28, 1, nullptr, 2},
        {"11 row 33", 11, 100, 8, 33, 1, nullptr, 2},
        {"附05 row 32", 25, 100, 8, 32, 1, nullptr, 2},
        {"附09 row 32, its renderer's slices", 29, 100, 8, 32, 1, nullptr, 2},
        {"附13 row 31", 40, 100, 8, 31, 1, nullptr, 2},
        {"附24 row 31 on a cell change too", 54, 100, 8, 31, 1, nullptr, 2},
        {"02 of 70 rows at (40, 15)", 2, 70, 30, 40, 15, nullptr, 5},
        {"02 column 12 row 32", 2, 70, 30, 32, 12, nullptr, 1},
        {"10 of 50 rows at (40, 30)", 10, 50, 60, 40, 30, nullptr, 4},
        {"10 of 50 rows at (33, 21)", 10, 50, 60, 33, 21, nullptr, 2},
        {"10 of 20 rows column 30", 10, 20, 60, 5, 30, nullptr, 2},
        {"10 of 33 rows column 30: one block as its renderer slices it", 10, 33, 60, 32, 30, nullptr, 2},
        {"10 of 65 rows row 64: block 3", 10, 65, 30, 64, 3, nullptr, 3},
        {"10 of 65 rows row 63", 10, 65, 30, 63, 3, nullptr, 2},
        {"12 of 34 rows row 33", 12, 34, 30, 33, 3, nullptr, 2},
        {"12 of 34 rows row 33 column 15", 12, 34, 30, 33, 15, nullptr, 4},
        {"附01 marker 3000", 21, 5, 8, 2, 1, "3000", 3},
        {"附01 marker 2", 21, 5, 8, 2, 1, "2", 2},
        {"附01 marker empty", 21, 5, 8, 2, 1, "", 0},
        {"附01 marker 2500: a half to the even neighbour", 21, 5, 8, 2, 1, "2500", 2},
        {"附12 marker in the last column", 32, 5, 9, 2, 1, "3.5", 4},
        {"附20 marker in column 10", 50, 5, 12, 2, 1, "5000", 5},
        {"附25 marker in column 12", 55, 5, 14, 2, 1, "6", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::Grid& grid = Show(c.code, c.rows, c.cols);
        if (c.marker != nullptr) {
            // A marker may give the sheet itself or a thousand times it: in 附01 "2" is sheet 2 and
            // "3000" is sheet 3. Halves go to the even neighbour, so 2500 gives 2 while 3.5 gives
            // 4. The marker has to be in its cell before the selection below, which is what makes
            // the window read it.
            const int markerCol = c.code == 21 ? 6 : c.code == 32 ? c.cols - 1 : c.code == 50 ? 10 : 12;
            grid.SetTextMatrix(c.row, markerCol, c.marker);
        }
        // Show left the current cell at (0, 0) and no case selects that cell, so this is a real
        // change of cell.
        grid.Select(c.row, c.col);
        EXPECT_EQ(state.report.CurrentSheet, c.sheet);
        EXPECT_EQ(window->Label1.Caption(), reports::SheetCaptionText(c.sheet, 12));
    }
}

TEST_F(ReportGrid, TheRowBlocksOfTheWideTablesAreTheRenderersSlices) {
    // The first block has 33 rows and the second 31, so block 3 starts at row 64. Rows count from
    // 0: a grid of 65 rows ends with row 64 and just reaches the third block.
    const reports::RowBlocks ten = reports::RowBlocks::Of(10);
    EXPECT_EQ(ten.BlockCount(33), 1);
    EXPECT_EQ(ten.BlockCount(34), 2);
    EXPECT_EQ(ten.BlockCount(65), 3);
    EXPECT_EQ(ten.BlockCount(1), 1);
    EXPECT_EQ((std::vector<int>{ten.FirstRow(1), ten.LastRow(1), ten.FirstRow(2), ten.LastRow(2), ten.FirstRow(3)}),
              (std::vector<int>{0, 32, 33, 63, 64}));
    // The first block is as long as that of table 10, but the second has 32 rows and ends at row
    // 64, one row later.
    const reports::RowBlocks twelve = reports::RowBlocks::Of(12);
    EXPECT_EQ(twelve.BlockCount(33), 1);
    EXPECT_EQ(twelve.BlockCount(34), 2);
    EXPECT_EQ((std::vector<int>{twelve.FirstRow(1), twelve.LastRow(1), twelve.FirstRow(2), twelve.LastRow(2)}),
              (std::vector<int>{0, 32, 33, 64}));
    // BlockOf and the FirstRow and LastRow pair must agree; a change to one of them alone would
    // put a row outside its own block. The range runs past the third block's start in both tables.
    for (int row = 0; row <= 100; ++row) {
        SCOPED_TRACE(row);
        for (const reports::RowBlocks* blocks : {&ten, &twelve}) {
            const int b = blocks->BlockOf(row);
            EXPECT_GE(row, blocks->FirstRow(b));
            EXPECT_LE(row, blocks->LastRow(b));
        }
    }
    // Column groups count from 0 while row blocks count from 1. The sheet number relies on this:
    // group 0 adds nothing to the block.
    EXPECT_EQ((std::vector<int>{ten.ColumnGroup(21), ten.ColumnGroup(22), ten.ColumnGroup(39), ten.ColumnGroup(40)}),
              (std::vector<int>{0, 1, 1, 2}));
    EXPECT_EQ((std::vector<int>{twelve.ColumnGroup(14), twelve.ColumnGroup(15), twelve.ColumnGroup(27)}),
              (std::vector<int>{0, 1, 2}));
}

TEST_F(ReportGrid, AClickMakesTheGridEditableAndSetsTheTooltipOfTheTable) {
    struct Case {
        std::int16_t code;
        const char* tooltip;
    };
    for (const Case& c : {Case{22, "可以编辑本表格"}, Case{51, "可以编辑本表格"}, Case{59, "可以编辑本表格"},
                          Case{35, "按住第一列可拖动行"}, Case{3, "不可以编辑本表格"}}) {
        SCOPED_TRACE(c.code);
        ui::Grid& grid = Show(c.code, 40, 8);
        // Switched off first, so the Keyboard mode found afterwards comes from the click. The mode
        // is the same for these five tables; what depends on the table is the tooltip.
        grid.SetEditable(ui::GridEditable::None);
        grid.UserClickCell(3, 2);
        EXPECT_EQ(grid.Editable(), ui::GridEditable::Keyboard);
        EXPECT_EQ(grid.ToolTipText(), c.tooltip);
    }
}

// 08 is a table of items: a click keeps its sheet and caption.
TEST_F(ReportGrid, AClickOnAPerItemTableKeepsTheSheet) {
    ui::Grid& grid = Show(8, 40, 8);
    // Row 35 lies beyond a first slice of about thirty rows, so a table following the row rule
    // would leave 77 here.
    grid.UserClickCell(35, 2);
    EXPECT_EQ(state.report.CurrentSheet, 77);
    EXPECT_EQ(window->Label1.Caption(), "unchanged");
    EXPECT_EQ(grid.ToolTipText(), "不可以编辑本表格");
    EXPECT_EQ(grid.Editable(), ui::GridEditable::Keyboard);
}

TEST_F(ReportGrid, ADoubleClickOnTheHeadFreezesItAndOnTheBodyLetsItScroll) {
    ui::Grid& grid = Show(24, 40, 10);
    // Show fixes nothing, so the head is set up by hand: one row and three columns, the counts
    // that must turn up again as frozen ones.
    grid.SetFixedRows(1);
    grid.SetFixedCols(3);
    grid.UserDblClickCell(0, 5);
    EXPECT_EQ((std::vector<int>{grid.FixedRows(), grid.FixedCols(), grid.FrozenRows(), grid.FrozenCols()}),
              (std::vector<int>{0, 0, 1, 3}));
    grid.UserDblClickCell(0, 5);  // the head is a body row now
    EXPECT_EQ((std::vector<int>{grid.FixedRows(), grid.FixedCols(), grid.FrozenRows(), grid.FrozenCols()}),
              (std::vector<int>{0, 0, 0, 0}));
    grid.UserDblClickCell(0, 5);
    EXPECT_EQ(grid.FrozenRows(), 0) << "once unfixed, the head stays a body row";
    // A double click on the body has to leave nothing behind that keeps the next build from fixing
    // the head; the build restores 1 and 3 and drops the frozen counts.
    grid.UserDblClickCell(1, 1);
    window->xd24bg();  // the next build fixes the head again
    EXPECT_EQ((std::vector<int>{grid.FixedRows(), grid.FixedCols(), grid.FrozenRows(), grid.FrozenCols()}),
              (std::vector<int>{1, 3, 0, 0}));
}

TEST_F(ReportGrid, TheSelectionSumAddsNumbersAndGroupedAmounts) {
    struct Case {
        std::vector<const char*> cells;
        const char* label;
    };
    // A text whose commas do not form proper groups counts with its leading number alone, and one
    // without a leading number counts as 0. The fifth case is 1234 + 0 - 1 = 1233: the short last
    // group of "-1,000,0" spoils the whole grouping, so it gives -1 and not -1000. The second line
    // of amounts is -12000 + 1 + 3 = -11996, with "3kg" read as 3.
    const Case cases[] = {
        {{"12.5", "abc", "7"}, "求和=19.5"},
        {{"1,234.00", "2,000"}, "求和=3234"},
        {{" -12,000 ", "1,5", "3kg"}, "求和=-11996"},  // "1,5" is no grouped number: its leading 1
        {{"+1,000,000.5", "12,345.", "1,2345"}, "求和=1012346.5"},  // a group is three digits exactly
        {{"1234,567", ",123", "-1,000,0"}, "求和=1233"},  // too many leading digits, none, a short group
        {{"", "", ""}, "求和=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ui::Grid& grid = Show(3, 5, 4);
        int col = 0;
        for (const char* text : c.cells) grid.SetTextMatrix(2, col++, text);
        // After the loop col is one past the last filled cell, hence col - 1. The selection covers
        // the filled cells of row 2, and the release of the button below writes their sum.
        grid.Select(2, 0, 2, col - 1);
        grid.UserMouseUp(ui::LeftButton, 0, 10, 10, 2, col - 1);
        EXPECT_EQ(window->Label11.Caption(), c.label);
    }
}

TEST_F(ReportGrid, ARightClickMakesTheCellCurrentOpensTheMenuThenShowsTheSum) {
    ui::Grid& grid = Show(1, 40, 8);
    grid.SetTextMatrix(31, 4, "8");
    grid.Select(2, 1);
    // Filled inside the popup handler. If the menu did not open, the list would stay empty and the
    // comparison below would fail.
    std::vector<std::string> items;
    // The handler has to be in place before the mouse goes down. It runs while the menu is open,
    // so its checks prove that the current cell had already moved to (31, 4) by then, and the
    // command it clicks acts on that cell.
    ui.OnPopup("menugssz", [&](ui::MenuItem& menu) {
        for (const ui::MenuItem* item : menu.Children()) items.push_back(item->Caption());
        EXPECT_EQ(grid.Row(), 31);
        EXPECT_EQ(grid.Col(), 4);
        window->menugjc.UserClicked();
    });
    grid.UserMouseDown(ui::RightButton, 0, 10, 10, 31, 4);
    grid.UserMouseUp(ui::RightButton, 0, 10, 10, 31, 4);
    EXPECT_EQ(items, (std::vector<std::string>{"列左对齐", "列居中", "列右对齐", "-", "格左对齐", "格居中", "格右对齐",
                                               "-", "格加粗", "格倾斜", "格下划线"}));
    EXPECT_TRUE(grid.CellFontBold(31, 4)) << "the cell under the pointer, not the one current before";
    EXPECT_FALSE(grid.CellFontBold(2, 1));
    // Row 31 of table 1 is the first row of its second sheet, so the right click also moved the
    // sheet on.
    EXPECT_EQ(state.report.CurrentSheet, 2);
    EXPECT_EQ(window->Label11.Caption(), "求和=8");
    EXPECT_FALSE(window->menugssz.Visible()) << "the menu stands in no menu bar";
}

TEST_F(ReportGrid, TheFormatMenuAlignsTheColumnBelowRowZeroAndTogglesTheCell) {
    ui::Grid& grid = Show(3, 6, 4);
    // An alignment that none of the six commands sets, so a command that reached row 0 would be
    // noticed.
    grid.SetCellAlignment(ui::CellRange(0, 2), ui::AlignLeftTop);
    grid.Select(3, 2);
    struct Case {
        // A reference, so the click goes to the window's own menu item.
        ui::MenuItem& item;
        bool column;
        ui::Alignment alignment;
    };
    for (const Case& c : {Case{window->menulzdq, true, ui::AlignLeftCenter}, Case{window->menuljz, true, ui::AlignCenterCenter},
                          Case{window->menulydq, true, ui::AlignRightCenter}, Case{window->menugzdq, false, ui::AlignLeftCenter},
                          Case{window->menugjz, false, ui::AlignCenterCenter},
                          Case{window->menugydq, false, ui::AlignRightCenter}}) {
        SCOPED_TRACE(c.item.Caption());
        // Takes away what the case before left in rows 1 to 5; otherwise a column command would
        // make the following cell commands look as if they aligned the whole column. Row 0 is
        // outside the range and keeps its mark.
        grid.ClearRange(ui::CellRange(1, 2, 5, 2), ui::ClearWhat::Formatting);
        c.item.UserClicked();
        // The current cell is (3, 2): a column command must reach rows 1 to 5, a cell command row
        // 3 alone, with the others back at AlignGeneral.
        for (int row = 1; row <= 5; ++row)
            EXPECT_EQ(grid.CellAlignment(row, 2), row == 3 || c.column ? c.alignment : ui::AlignGeneral) << row;
        EXPECT_EQ(grid.CellAlignment(0, 2), ui::AlignLeftTop) << "row 0 keeps its alignment";
    }
    grid.SetTextMatrix(3, 2, "合计");
    // Two clicks on an item bring the cell back to plain, so the next item starts without a font
    // style and the joint check of the three flags can be used for each of them.
    for (ui::MenuItem* item : {&window->menugjc, &window->menugqx, &window->menugxhx}) {
        SCOPED_TRACE(item->Caption());
        item->UserClicked();
        EXPECT_TRUE(grid.CellFontBold(3, 2) || grid.CellFontItalic(3, 2) || grid.CellFontUnderline(3, 2));
        item->UserClicked();
        EXPECT_FALSE(grid.CellFontBold(3, 2) || grid.CellFontItalic(3, 2) || grid.CellFontUnderline(3, 2));
        EXPECT_EQ(grid.TextMatrix(3, 2), "合计");
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(ReportGrid, AFailingFormatCommandShowsItsMessage) {
    ui::Grid& grid = Show(3, 6, 4);
    grid.Select(3, 2);
    grid.SetRows(0);  // no current cell left to format
    // Announced before the click, since the message appears while the command runs.
    ui.ExpectExactMessage("在设置格加粗时出错，请再试试。");
    window->menugjc.UserClicked();
    EXPECT_EQ(ui.LastMessage()->title, "信息提示");
    EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Information);
}

TEST_F(ReportGrid, APointerRestingOnANoteShowsItBesideTheCellAndItIsWrittenBack) {
    ui::Grid& grid = Show(3, 6, 4);
    grid.SetCellDataText(ui::CellRange(2, 3), "核对数量");
    grid.SetCellDataText(ui::CellRange(0, 2), "head note");
    grid.SetCellDataText(ui::CellRange(3, 0), "first column note");
    // Row 0 and column 0 show no note although both cells hold one, and (1, 1) has none to show.
    // NoteWindow stays null until a first note is shown.
    for (auto [row, col] : {std::pair{0, 2}, std::pair{3, 0}, std::pair{1, 1}}) {
        grid.UserMouseMove(0, 0, 10, 10, row, col);
        EXPECT_EQ(window->NoteWindow(), nullptr) << row << "," << col;
    }
    grid.UserMouseMove(ui::LeftButton, 0, 10, 10, 2, 3);
    EXPECT_EQ(window->NoteWindow(), nullptr) << "not while a button is held";
    grid.UserMouseMove(0, 0, 10, 10, 2, 3);
    sheet::frmFlexNote* note = window->NoteWindow();
    // An assertion and not an expectation: the lines below use the pointer.
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->Visible());
    EXPECT_EQ(note->txtNote.Text(), "核对数量");
    EXPECT_EQ(note->TargetGrid(), &grid);
    EXPECT_EQ(note->TargetRow(), 2);
    EXPECT_EQ(note->TargetCol(), 3);
    const ui::Rect cell = grid.CellRect(2, 3);
    // The offsets of window, grid and cell add up; the note then starts 100 to the right of the
    // middle of the cell and 300 below its top.
    EXPECT_EQ(note->Left(), window->Left() + grid.Left() + cell.left + grid.ColWidth(3) / 2 + 100);
    EXPECT_EQ(note->Top(), window->Top() + grid.Top() + cell.top + 300);
    EXPECT_EQ(ui.ShownForms().back(), "frmFlexNote");
    // Counted before the move, so a note shown a second time would raise the number.
    const std::size_t shown = ui.ShownForms().size();
    // The grid has columns 0 to 3, so column 4 is past its right edge.
    grid.UserMouseMove(0, 0, 10, 10, 2, 4);  // onto the popup's side of the cell
    EXPECT_EQ(ui.ShownForms().size(), shown);
    // The text goes back to the cell when the note loses the focus, and the ASCII comma typed here
    // is stored as "、".
    note->txtNote.UserTyped("核对数量,再核");
    note->UserDeactivated();
    EXPECT_EQ(grid.CellData(2, 3), "核对数量、再核");

    // The pointer has to leave the cell and return for the note to come up again, so that it is
    // loaded when the window is unloaded.
    grid.UserMouseMove(0, 0, 10, 10, 3, 1);
    grid.UserMouseMove(0, 0, 10, 10, 2, 3);
    EXPECT_TRUE(note->Loaded());
    window->UnloadForm();
    EXPECT_FALSE(note->Loaded()) << "the note goes with the window";
}

}  // namespace
}  // namespace rtest

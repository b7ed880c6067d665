// The bracket grid of both cost windows (set-up, a saved table shown, the name choices, which cells
// may be edited) and the item grid's amounts, moves and reference insertion.
#include <gtest/gtest.h>

#include <string>

#include "core/mod_pub_var.h"
#include "fees/bracket_grid.h"
#include "fees/item_list.h"
#include "fees/other_cost_record.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace {

using fees::CostWindow;

// The base form is constructed before the grid member, so the grid can take *this as its owner.
// Each test builds its own GridForm, so no cell text passes from one test to the next.
class GridForm : public ui::Form {
public:
    GridForm() : ui::Form("test") {}
    ui::Grid grid{*this, "grid"};
};

TEST(BracketGrid, SetUpShowsTheNameAndASavedTable) {
    GridForm f;
    core::OtherCostSettings table;
    // A name made only of blanks counts as no name. The set-up takes the table by reference and
    // writes the default name back into it, as well as into the heading.
    table.BracketName = "  ";
    fees::SetUpBracketGrid(f.grid, table);
    EXPECT_EQ(table.BracketName, "定额建筑安装工程费");
    EXPECT_EQ(f.grid.Rows(), 13);
    EXPECT_EQ(f.grid.Cols(), 5);
    for (auto [col, head, width] : {std::tuple{0, "序号", 450}, {1, "小值(万元)", 1000}, {2, "定额建筑安装工程费", 2000},
                                    {3, "大值(万元)", 1000}, {4, "费率(%)", 700}}) {
        SCOPED_TRACE(head);
        EXPECT_EQ(f.grid.Text(0, col), head);
        EXPECT_EQ(f.grid.ColWidth(col), width);
    }
    // The 13 rows are the heading, row 0, and twelve brackets numbered in column 0.
    EXPECT_EQ(f.grid.Text(12, 0), "12");

    table.BracketName = "定额建安费国内";
    table.BracketLower(2) = 500;
    table.BracketUpper(2) = 1000;
    table.BracketRate(2) = 1.31;
    // The table holds no limits for row 3, so this text shows what happens to the cells of an
    // unused bracket: they are left alone, not blanked.
    f.grid.SetText(3, 1, "kept");
    fees::ShowBracketTable(f.grid, table);
    EXPECT_EQ(f.grid.Text(2, 1), "500");
    EXPECT_EQ(f.grid.Text(2, 2), "≤定额建安费国内<");
    EXPECT_EQ(f.grid.Text(2, 4), "1.31");
    EXPECT_EQ(f.grid.Text(3, 1), "kept");
    // The label of column 2 goes on every bracket row down to the last, whether or not the bracket
    // has limits.
    EXPECT_EQ(f.grid.Text(12, 2), "≤定额建安费国内<");
}

TEST(BracketGrid, ChoosingANameWritesItsPresetRowsOnTheManagementFeeRowOnly) {
    struct Case {
        const char* name;
        bool managementRow;
        int rows;
        const char* lastUpper;
    };
    // A known name fills its presets only with managementRow set; the last case repeats the first
    // name without it and expects none. An unknown name gives no presets either, but still becomes
    // the heading.
    for (const Case& c : {Case{"定额建安费国内", true, 10, "99999999"}, Case{"建筑安装工程费", true, 10, "99999999"},
                          Case{"定额建安费国际", true, 7, "99999999"}, Case{"第一二三部分合计", true, 7, "99999999"},
                          Case{"四川交函[2005]180号", true, 7, "99999999"}, Case{"交公路发[2005]230号", true, 11, "99999999"},
                          Case{"自己的表", true, 0, ""}, Case{"定额建安费国内", false, 0, ""}}) {
        SCOPED_TRACE(std::string(c.name) + (c.managementRow ? "" : " elsewhere"));
        GridForm f;
        core::OtherCostSettings table;
        fees::SetUpBracketGrid(f.grid, table);
        // Row 12 lies below even the longest preset of 11 rows, so this text can only vanish if
        // the whole table is cleared before the presets are written. That holds for the cases
        // without presets too.
        f.grid.SetText(12, 4, "typed");
        fees::ChooseBracketName(f.grid, c.name, c.managementRow);
        EXPECT_EQ(f.grid.Text(0, 2), c.name);
        EXPECT_EQ(f.grid.Text(5, 2), "≤" + std::string(c.name) + "<");
        EXPECT_EQ(f.grid.Text(12, 4), "");
        // The last bracket is closed by 99999999. With 0 rows the index would point at the
        // heading, so the check is skipped.
        if (c.rows > 0) { EXPECT_EQ(f.grid.Text(c.rows, 3), c.lastUpper); }
        // The row after the last preset must have no lower limit: 7 presets look at row 8, 11
        // presets at row 12, and 0 presets at row 1.
        EXPECT_EQ(f.grid.Text(c.rows + 1 < 13 ? c.rows + 1 : 12, 1), c.rows + 1 < 13 ? "" : f.grid.Text(12, 1));
    }
    GridForm f;
    core::OtherCostSettings table;
    fees::SetUpBracketGrid(f.grid, table);
    fees::ChooseBracketName(f.grid, "交公路发[2005]230号", true);
    EXPECT_EQ(f.grid.Text(1, 4), "3.48");
    EXPECT_EQ(f.grid.Text(11, 1), "300000");

    // The tool window: an unchanged name ending an edit of column 2 still writes the presets again.
    // The window remembers the cell's trimmed text when the edit begins.
    const std::string remembered = f.grid.Text(1, 2);
    // The rate is spoiled by hand while the name stays as remembered; getting 3.48 back shows that
    // the presets were written again.
    f.grid.SetText(1, 4, "9");
    fees::ToolBracketAfterEdit(f.grid, remembered, 2, true);
    EXPECT_EQ(f.grid.Text(1, 4), "3.48");
    // The blanks around the name must be trimmed before it is compared with the preset names and
    // put in the heading.
    f.grid.SetText(1, 2, " 定额建安费国际 ");
    fees::ToolBracketAfterEdit(f.grid, remembered, 2, true);
    EXPECT_EQ(f.grid.Text(0, 2), "定额建安费国际");
    EXPECT_EQ(f.grid.Text(2, 4), "0.55");
    // The earlier preset had 11 rows and this one has 7, so row 8 must not keep a limit of the
    // longer table.
    EXPECT_EQ(f.grid.Text(8, 1), "");
}

TEST(BracketGrid, EditableCells) {
    // In the tool window the user flag opens the cells, with column 2 open in row 1 but not in row
    // 2. The tree window lets a rate be edited without the flag and keeps the name closed even
    // with it.
    for (auto [window, user, row, col, want] :
         {std::tuple{CostWindow::Tool, false, 1, 1, false}, {CostWindow::Tool, true, 1, 1, true},
          {CostWindow::Tool, true, 1, 2, true}, {CostWindow::Tool, true, 2, 2, false},
          {CostWindow::Tree, false, 3, 4, true}, {CostWindow::Tree, true, 1, 2, false}}) {
        SCOPED_TRACE(std::to_string(row) + "," + std::to_string(col));
        EXPECT_EQ(fees::BracketCellEditable(window, user, row, col), want);
    }
}

TEST(ItemGrid, AmountsMovesAndReferences) {
    // The product 0.66666 is rounded to four decimals and written without its leading zero.
    EXPECT_EQ(fees::ToolItemAmount(2, 0.33333), ".6667");
    // The product 1.00005 lies halfway between two results and goes up.
    EXPECT_EQ(fees::ToolItemAmount(3, 0.33335), "1.0001");
    EXPECT_EQ(fees::ToolItemAmount(2, 0.333), ".666");
    EXPECT_EQ(fees::ToolItemAmount(0, 5), "");

    GridForm f;
    f.grid.SetRows(30);
    f.grid.SetCols(6);
    f.grid.SetText(1, 3, "2");
    f.grid.SetText(1, 4, "0.33333");
    // A zero amount in another row: working out row 1 also blanks this one.
    f.grid.SetText(2, 5, "0");
    // Unlike the tool window's amount, this one is not rounded to four decimals.
    fees::TreeItemAmount(f.grid, 1);
    EXPECT_EQ(f.grid.Text(1, 5), ".66666");
    EXPECT_EQ(f.grid.Text(2, 5), "");
    f.grid.SetText(1, 3, "");
    fees::TreeItemAmount(f.grid, 1);
    EXPECT_EQ(f.grid.Text(1, 5), ".66666");  // a product of 0 keeps the amount
    // The tool window treats the same zero product differently: it blanks the amount, and it
    // rewrites the price 0.33333 without its leading zero.
    fees::ToolItemAfterEdit(f.grid, 1);
    EXPECT_EQ(f.grid.Text(1, 3), "");
    EXPECT_EQ(f.grid.Text(1, 4), ".33333");
    EXPECT_EQ(f.grid.Text(1, 5), "");

    f.grid.SetText(1, 1, "A");
    f.grid.SetText(2, 1, "B");
    // Column 0 holds the row's number, which belongs to the position; a move swaps the other cells
    // and leaves it in place.
    f.grid.SetText(1, 0, "1");
    // Row 1 is already the top item, and the heading above it must not be swapped in.
    fees::MoveItemUp(f.grid, 1);
    EXPECT_EQ(f.grid.Text(1, 1), "A");
    fees::MoveItemUp(f.grid, 2);
    EXPECT_EQ(f.grid.Text(1, 1), "B");
    EXPECT_EQ(f.grid.Text(1, 0), "1");
    fees::MoveItemUp(f.grid, 2);
    EXPECT_EQ(f.grid.Text(1, 1), "A");
    // Row 29 is the last of 30, so there is no row below to swap with.
    fees::MoveItemDown(f.grid, 29);
    fees::MoveItemDown(f.grid, 1);
    EXPECT_EQ(f.grid.Text(2, 1), "A");

    // The number before the first comma, ASCII or full-width, decides. The limits are strict: 200
    // is refused for 13 and 300 for 14, where 301 is accepted. A code that does not start with a
    // digit is refused.
    for (auto [line, row, want] : {std::tuple{"205，水泥，t,", 13.0, true}, {"205，水泥，t,", 12.0, false},
                                   {"200,x,y", 13.0, false}, {"300,x,y", 14.0, false}, {"301,x,y", 14.0, true},
                                   {"1,普工,工日", 12.0, true}, {"x1,普工", 12.0, false}}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(fees::DayWorkLineFor(line, row), want);
    }
    GridForm g;
    g.grid.SetRows(30);
    g.grid.SetCols(6);
    // Row 1 is taken, so the first reference goes to row 2. The function returns the row it
    // filled, and each later call lands one row lower.
    g.grid.SetText(1, 1, "已有");
    EXPECT_EQ(fees::InsertReference(g.grid, CostWindow::Tool, 13, "205，水泥，t,"), 2);
    EXPECT_EQ(g.grid.Text(2, 1), "水泥");
    EXPECT_EQ(g.grid.Text(2, 2), "t");
    // For 14 the tool window puts the code 301 in column 2, where 13 put the unit; the tree window
    // below leaves that column empty.
    EXPECT_EQ(fees::InsertReference(g.grid, CostWindow::Tool, 14, "301,装载机,台班"), 3);
    EXPECT_EQ(g.grid.Text(3, 2), "301");
    EXPECT_EQ(fees::InsertReference(g.grid, CostWindow::Tree, 14, "301,装载机,台班"), 4);
    EXPECT_EQ(g.grid.Text(4, 2), "");
    // This line is split at bars instead of commas. The outer blanks go, both kinds of comma are
    // removed from the third field, and the fourth field goes to column 5, passing over column 4.
    EXPECT_EQ(fees::InsertReference(g.grid, CostWindow::Tool, 9, " 第100章|103-1|暂定，金额,|50000 "), 5);
    EXPECT_EQ(g.grid.Text(5, 1), "第100章");
    EXPECT_EQ(g.grid.Text(5, 2), "103-1");
    EXPECT_EQ(g.grid.Text(5, 3), "暂定金额");
    EXPECT_EQ(g.grid.Text(5, 5), "50000");
}

}  // namespace

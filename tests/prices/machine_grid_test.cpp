// The machine grid of the unit-price window: the listing of all machines with the tables'
// compositions, the grid's edits, marks, double-click and right button, the hand-over of a
// composition and its return, and the restore of a row from the machine-shift tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/number.h"
#include "core/commands.h"
#include "norms/frmphbzc.h"
#include "prices_fixture.h"
#include "ui/menu.h"
#include "ui/ui_services.h"

namespace pricestest {
namespace {

using namespace prices;
using ui::CellCheck;

// Drives the machine grid as a user would, by edits, clicks and menu items, and checks the cells
// along with the state shared with other windows. Prices and the factor must be in the state
// before the load, which is what LoadWithFuelPrices is for, and Restore acts on whichever row is
// current. A composition travels through two places: HandOverComposition writes MachineComposition
// at code minus 400 and the code into CurrentResource, and TakeBackComposition reads both to
// rebuild the current row. The supplementary table is replaced per test, so that the expected
// figures depend on known lines.
class MachineGrid : public UnitPrices {
protected:
    // Opening without append mode empties the table first, so afterwards it holds just these
    // lines. The temporary stream is closed at the end of the statement, before the window can
    // read the file.
    void WriteSupplementaryMachines(const std::string& lines) {
        std::ofstream(folder.Path() / "sjwjb" / "bchde" / "bcdejx.dpp", std::ios::binary) << lines;
    }
    // Labour 49.2, petrol 5.2, diesel 6.123 and firewood .49 in the heads; the factor 1.05.
    void LoadWithFuelPrices() {
        state.prices.BudgetPrice(3) = 49.2;
        state.prices.BudgetPrice(264) = 5.2;
        state.prices.BudgetPrice(265) = 6.123;
        state.prices.BudgetPrice(269) = 0.49;
        state.prices.FixedCostFactor = 1.05;
        Load();
    }
    void Restore(int row) {
        // The menu item takes no row of its own, so the current row has to be set before the
        // click.
        g2.SetRow(row);
        window.menuhyjxtb.UserClicked();
    }
};

TEST_F(MachineGrid, AllMachinesShowTheTablesCompositionsTheSupplementaryOneOverTheStandard) {
    WriteSupplementaryMachines("401,300,3,3\n402,0,3,1\n");
    // The project's own composition differs from both tables on purpose: Qdbg2 must neither show
    // it nor overwrite it, as the check on the unchanged text further down confirms.
    state.prices.MachineComposition(401 - 400) = "401,1,3,9";
    state.prices.VehicleTax(410 - 400) = 12.5;
    Load();
    g2.SetCellChecked({2, MachineName}, CellCheck::Checked);
    // Only the box is changed and bg2js has not run yet, so the 315 expected below (300 × 1.05)
    // shows that Qdbg2 takes the factor from the box.
    window.Text1.SetText("1.05");
    // Ten rows are far from what the full list needs; Qdbg2 has to set the row count itself,
    // ending with one empty row.
    g2.SetRows(10);
    window.Qdbg2();
    EXPECT_TRUE(ui.Messages().empty());
    int row = kFirstMachineRow;
    for (int code = 400; code <= 999; ++code) {
        // Codes that are not defined are skipped without leaving a gap, so the serial number
        // follows the row (row 2 is number 1) and not the code.
        if (state.catalogue.ResourceDefined(code) == 0) continue;
        SCOPED_TRACE(code);
        EXPECT_EQ(M(row, MachineSerial), std::to_string(row - 1));
        EXPECT_EQ(M(row, MachineCode), std::to_string(code));
        EXPECT_EQ(M(row, MachineName), state.catalogue.ResourceName(code));
        ++row;
    }
    EXPECT_EQ(g2.Rows(), row + 1);
    const int r401 = g2.FindRow("401", 2, MachineCode), r402 = g2.FindRow("402", 2, MachineCode);
    const int r410 = g2.FindRow("410", 2, MachineCode);
    EXPECT_EQ(M(r401, MachineBase), "657.9");
    EXPECT_EQ(M(r401, MachineBudget), "0");  // also when 0
    EXPECT_EQ(M(r401, MachineTax), "");
    EXPECT_EQ(M(r410, MachineTax), "12.5");
    // 401,263.15,3,2,265,60.48 under 401,300,3,3: cell by cell.
    EXPECT_EQ(M(r401, MachineFixedCost), "300");
    EXPECT_EQ(M(r401, MachineFixedAdjusted), "315");
    EXPECT_EQ(M(r401, MachineLabourQuantity), "3");
    // The supplementary line has no entry for 265, so the standard table's diesel quantity shows
    // through. Its labour quantity of 3 does replace the standard 2.
    EXPECT_EQ(M(r401, 13), "60.48");
    EXPECT_EQ(M(r402, MachineFixedCost), "0");
    EXPECT_EQ(M(r402, MachineFixedAdjusted), "0");
    // 410,470.2,3,2,265,63.9 × 1.05 = 493.71, not rounded
    EXPECT_EQ(M(r410, MachineFixedAdjusted), base::ShortNumber(470.2 * 1.05));
    EXPECT_EQ(state.prices.MachineComposition(401 - 400), "401,1,3,9");
    EXPECT_EQ(g2.CellChecked(2, MachineName), CellCheck::Checked);  // the boxes stay where they were

    window.bg2js();
    // A fixed cost of 0 is treated differently by the two: Qdbg2 writes the adjusted 0, while
    // bg2js leaves that cell empty.
    EXPECT_EQ(M(r402, MachineFixedCost), "0");
    EXPECT_EQ(M(r402, MachineFixedAdjusted), "");
}

TEST_F(MachineGrid, AllMachinesWithoutTheirTableStopWithTheMessage) {
    Load();
    // The table is deleted after the load, so the failure falls into Qdbg2. The codes are written
    // before the compositions are read, which is why row 2 has its code while row 3 has no fixed
    // cost.
    std::filesystem::remove(folder.Path() / "sjwjb" / "dhsjz" / "jxtb.dpp");
    ui.ExpectExactMessage("在表格2显示所有机械数据时出错，请再试试。");
    window.Qdbg2();
    EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.LastMessage()->title, "信息提示");
    EXPECT_EQ(M(2, MachineCode), "400");  // the rows listed stay
    EXPECT_EQ(M(3, MachineFixedCost), "");
}

// ---- 还原机械台班 ----

TEST_F(MachineGrid, RestoreTakesTheSupplementaryLineWithItsRoundings) {
    WriteSupplementaryMachines("401,10.1234,3,2,265,3\n");
    LoadWithFuelPrices();
    // The row starts with leftovers: the 8 in column 15 has no counterpart in the table line and
    // must be emptied, and the price of 5 must be replaced. The road fee of 1 is not part of a
    // composition, so it is kept and added.
    MachineRow(2, 401, {{MachineTax, "1"}, {15, "8"}, {MachineBudget, "5"}});
    state.prices.BudgetPrice(401) = 77;
    Restore(2);
    EXPECT_EQ(M(2, MachineFixedCost), "10.1234");
    EXPECT_EQ(M(2, MachineFixedAdjusted), "10.63");  // 10.62957 to 0.001
    EXPECT_EQ(M(2, MachineLabourQuantity), "2");
    EXPECT_EQ(M(2, MachineLabourAmount), "98.4");
    EXPECT_EQ(M(2, 13), "3");
    // The fuel amount is 3 × 6.123 = 18.369, and with the labour of 98.4 it gives 116.769.
    EXPECT_EQ(M(2, 14), "18.369");
    EXPECT_EQ(M(2, 15), "");
    EXPECT_EQ(M(2, MachineVariableTotal), "116.769");
    // 1 + 10.63 + 116.769 = 128.399 to 0.01
    EXPECT_EQ(M(2, MachineBudget), "128.4");
    EXPECT_EQ(M(2, MachineTax), "1");
    EXPECT_EQ(state.prices.BudgetPrice(401), 77);  // the grid only
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(MachineGrid, RestoreReadsNinePairsAndOnlyThoseWithAColumn) {
    // For 402 the codes 270 to 278 use up the nine pairs without filling a cell, so the old 4 in
    // column 23 goes and only the fixed cost counts: 5 × 1.05 = 5.25.
    WriteSupplementaryMachines(
        "402,5,270,1,271,1,272,1,273,1,274,1,275,1,276,1,277,1,278,1,269,2\n"
        "410,1,3,1,264,2,270,7,269,10\n");
    LoadWithFuelPrices();
    MachineRow(2, 402, {{23, "4"}});
    MachineRow(3, 410, {});
    Restore(2);
    EXPECT_EQ(M(2, 23), "");  // 269 is the tenth pair
    EXPECT_EQ(M(2, MachineVariableTotal), "");
    EXPECT_EQ(M(2, MachineBudget), "5.25");
    Restore(3);
    EXPECT_EQ(M(3, MachineLabourAmount), "49.2");
    EXPECT_EQ(M(3, 12), "10.4");
    EXPECT_EQ(M(3, 24), "4.9");
    // 270 has no column: 49.2 + 10.4 + 4.9, without 7 × BudgetPrice(270)
    EXPECT_EQ(M(3, MachineVariableTotal), "64.5");
    // The adjusted fixed cost comes on top: 64.5 + 1 × 1.05 = 65.55.
    EXPECT_EQ(M(3, MachineBudget), "65.55");
}

TEST_F(MachineGrid, RestoreOfAnUnknownCodeOnlyEmptiesItsZeroCells) {
    LoadWithFuelPrices();
    // Both "0" and "0.0" count as zero, so the test is on the value and not on the text. The
    // quantity of 2 stays, since there is no table line to replace it.
    MachineRow(2, 403, {{MachineLabourQuantity, "2"}, {MachineTax, "0"}, {MachineVariableTotal, "0.0"}});
    MachineRow(3, 0, {{MachineTax, "0"}});
    // MachineRow takes a numeric code, so the cell is blanked afterwards to obtain a row without
    // one.
    g2.SetText(3, MachineCode, "");
    Restore(2);
    EXPECT_EQ(M(2, MachineLabourQuantity), "2");
    EXPECT_EQ(M(2, MachineTax), "");
    EXPECT_EQ(M(2, MachineVariableTotal), "");
    // The empty code and the head rows: nothing at all.
    Restore(3);
    EXPECT_EQ(M(3, MachineTax), "0");
    const std::string head = g2.Text(1, MachineTax);
    Restore(1);
    EXPECT_EQ(g2.Text(1, MachineTax), head);
}

// ---- 机械台班组成 ----

TEST_F(MachineGrid, TheHandOverWritesTheRowsEntryForMachines400To998) {
    Load();
    struct Case {
        int code;
        std::vector<std::pair<int, std::string>> cells;
        const char* entry;  // nullptr: no hand-over
    };
    const Case cases[] = {
        {401, {{7, "123.4"}, {8, "999"}, {9, "2"}, {11, "0"}, {13, "38.5"}}, " 401,123.4,3,2,265,38.5"},
        {402, {{7, "0.5"}, {9, "0.25"}, {23, "3"}}, " 402,.5,3,.25,269,3"},
        {400, {}, " 400,0"},
        {998, {{19, "1"}}, " 998,0,267,1"},
        {999, {{7, "5"}}, nullptr},
        {1100, {{7, "5"}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The text "kept" and the resource 7 are markers: for 999 and 1100 both must survive,
        // which shows that a refused hand-over changes nothing.
        state.prices.MachineComposition(c.code - 400) = "kept";
        state.handOver.CurrentResource = 7;
        MachineRow(2, c.code, {});
        for (const auto& [col, text] : c.cells) g2.SetText(2, col, text);
        g2.SetRow(2);
        EXPECT_EQ(window.HandOverComposition(), c.entry != nullptr);
        EXPECT_EQ(state.prices.MachineComposition(c.code - 400), c.entry != nullptr ? c.entry : "kept");
        EXPECT_EQ(state.handOver.CurrentResource, c.entry != nullptr ? c.code : 7);
        // The cases share row 2, so its cells are emptied; otherwise the quantities of 401 would
        // turn up in the entry for 402.
        for (int col = MachineFixedCost; col < MachineGridColumnCount; ++col) g2.SetText(2, col, "");
    }
}

TEST_F(MachineGrid, TheTakeBackRebuildsTheRowFromTheReturnedComposition) {
    LoadWithFuelPrices();
    // The old name and the quantities in columns 7 and 20 must give way to the returned data. The
    // road fee of 3 belongs to the row and enters the new price.
    MachineRow(2, 401, {{MachineName, "旧名"}, {MachineBudget, "7"}, {MachineTax, "3"}, {7, "1"}, {20, "9"}});
    g2.SetRow(2);
    g2.SetCol(MachineBase);
    // This is the state a hand-over of 401 leaves behind; setting it by hand lets the way back be
    // tested without opening the composition window.
    state.handOver.CurrentResource = 401;
    state.catalogue.ResourceName(401) = "改名推土机";
    // Ten pairs: the tenth (264) is not looked at.
    state.prices.MachineComposition(401 - 400) =
        " 401,123.4,3,2,265,38.5,270,1,271,1,272,1,273,1,274,1,275,1,276,1,264,4";
    window.TakeBackComposition();
    EXPECT_EQ(M(2, MachineName), "改名推土机");
    EXPECT_EQ(M(2, MachineFixedCost), "123.4");
    EXPECT_EQ(M(2, MachineFixedAdjusted), "129.57");
    EXPECT_EQ(M(2, MachineLabourQuantity), "2");
    EXPECT_EQ(M(2, 11), "");
    EXPECT_EQ(M(2, 13), "38.5");
    EXPECT_EQ(M(2, 20), "");
    // The row's own rounding: 98.4 + 235.7355 = 334.1355 to 334.14; 3 + 129.57 + 334.14.
    EXPECT_EQ(M(2, MachineVariableTotal), "334.14");
    EXPECT_EQ(M(2, MachineBudget), "466.71");
    EXPECT_EQ(M(2, MachineTax), "3");

    // A composition of blanks alone means that nothing is left: the cells from the fixed cost on
    // are emptied and the price falls to the road fee of 3.
    state.prices.MachineComposition(401 - 400) = "  ";
    window.TakeBackComposition();
    for (int col = MachineFixedCost; col < MachineGridColumnCount; ++col) EXPECT_EQ(M(2, col), "") << col;
    EXPECT_EQ(M(2, MachineBudget), "3");
}

TEST_F(MachineGrid, ADoubleClickTakesTheCompositionWindowsResultBackIntoTheRow) {
    ASSERT_TRUE(core::CommandTable::Available(core::Command::frmphbzc));
    norms::BindMachineComposition(app);
    Use({401});
    Load();
    // The handler has to be in place before the double click, because the modal window runs inside
    // that click. Row 4 of its grid is the diesel line, whose quantity is changed from 60.48 to
    // 50.
    ui.OnModal("frmphbzc", [&](ui::Form& form) {
        auto& w = static_cast<norms::frmphbzc&>(form);
        EXPECT_EQ(w.Text4.Text(), state.catalogue.ResourceName(401));
        EXPECT_EQ(w.VSFlexGrid2.Text(4, 0), "265");
        w.VSFlexGrid2.Select(4, 3);
        ASSERT_TRUE(w.VSFlexGrid2.UserStartEdit("50"));
        w.VSFlexGrid2.UserCommitEdit();
        w.Text4.SetText("推土机,改");
        w.Command1.UserClicked();
    });
    g2.UserDblClickCell(2, MachineName);
    // A double click may also have opened the cell for editing; that edit is dropped so that it
    // cannot write over the name taken back.
    if (g2.Editing()) g2.UserCancelEdit();
    EXPECT_EQ(ui.ModalForms(), (std::vector<std::string>{"frmphbzc"}));
    // The composition window returns its text without the leading blank that HandOverComposition
    // writes, so readers of the entry have to accept both forms. The comma typed into the name is
    // gone from the result below.
    EXPECT_EQ(state.prices.MachineComposition(401 - 400), "401,263.15,3,2,265,50");
    EXPECT_EQ(M(2, MachineName), "推土机改");
    EXPECT_EQ(M(2, MachineFixedCost), "263.15");
    EXPECT_EQ(M(2, 13), "50");  // diesel
    EXPECT_TRUE(ui.Messages().empty());
}

// ---- The grid's events ----

TEST_F(MachineGrid, OnlyTheCompositionCellsAreEditableAndOfALumpSumOnlyItsPrice) {
    Use({400, 401});
    Load();
    ASSERT_EQ(M(2, MachineCode), "400");  // unit 元
    for (int col = 1; col < MachineGridColumnCount; ++col) {
        SCOPED_TRACE(col);
        // From column 9 on the odd columns hold quantities and the even ones calculated amounts,
        // so only the odd ones may be typed into.
        const bool composition = col == 1 || col == 6 || col == 7 || (col >= 9 && col <= 23 && col % 2 == 1);
        // Whether typing is allowed is decided on each move to a cell, so Editable is read right
        // after the Select it belongs to.
        g2.Select(3, col);
        EXPECT_EQ(g2.Editable() == ui::GridEditable::KeyboardMouse, composition);
        g2.Select(2, col);
        EXPECT_EQ(g2.Editable() == ui::GridEditable::KeyboardMouse, col == MachineBudget);
    }
}

TEST_F(MachineGrid, TheMarksCoverTheRowAndBothHeadRows) {
    Use({401, 402});
    Load();
    g2.Select(3, 13);
    EXPECT_EQ(g2.CellBackColor(3, MachineName), kCurrentRowMark);
    EXPECT_EQ(g2.CellBackColor(3, MachineVariableTotal), kCurrentRowMark);
    EXPECT_EQ(g2.CellBackColor(3, MachineSerial), kCurrentHeadMark);
    EXPECT_EQ(g2.CellBackColor(0, 13), kCurrentHeadMark);
    EXPECT_EQ(g2.CellBackColor(1, 13), kCurrentHeadMark);
    // Moving in both directions at once checks that the old row, its serial cell and both old head
    // cells are cleared. The serial cell loses its own colour altogether, while the head cells are
    // set back to the button colour.
    g2.Select(2, 9);
    EXPECT_EQ(g2.CellBackColor(3, MachineName), ui::colour::WindowBackground);
    EXPECT_FALSE(g2.CellHasOwn(ui::CellProperty::BackColor, 3, MachineSerial));
    EXPECT_EQ(g2.CellBackColor(0, 13), ui::colour::ButtonFace);
    EXPECT_EQ(g2.CellBackColor(1, 13), ui::colour::ButtonFace);
    EXPECT_EQ(g2.CellBackColor(1, 9), kCurrentHeadMark);
}

TEST_F(MachineGrid, AnEditedQuantityRecomputesItsRow) {
    Use({401});
    LoadWithFuelPrices();
    g2.Select(2, 13);
    ASSERT_TRUE(g2.UserStartEdit("40"));
    ASSERT_TRUE(g2.UserCommitEdit());
    // 40 × 6.123 = 244.92; 98.4 + 244.92; 263.15 × 1.05 = 276.3075 to 276.308.
    EXPECT_EQ(M(2, 14), "244.92");
    EXPECT_EQ(M(2, MachineVariableTotal), "343.32");
    EXPECT_EQ(M(2, MachineFixedAdjusted), "276.308");
    // The edited row adds 276.308 + 343.32 = 619.628 and keeps the third decimal, unlike the
    // restore, which rounds the price to 0.01.
    EXPECT_EQ(M(2, MachineBudget), "619.628");
    // A name edit recomputes nothing.
    g2.SetText(2, MachineVariableTotal, "1");
    g2.Select(2, MachineName);
    ASSERT_TRUE(g2.UserStartEdit("新名"));
    ASSERT_TRUE(g2.UserCommitEdit());
    EXPECT_EQ(M(2, MachineVariableTotal), "1");
    EXPECT_TRUE(ui.Messages().empty());
}

// The empty row hands over 0, so a code from an earlier double click does not linger in
// CurrentResource.
TEST_F(MachineGrid, ADoubleClickOnTheCodeHandsTheMachineToTheWhereUsedWindow) {
    Use({401});
    Load();
    g2.UserDblClickCell(2, MachineCode);
    EXPECT_EQ(state.handOver.CurrentResource, 401);
    g2.UserDblClickCell(3, MachineCode);  // the empty row
    EXPECT_EQ(state.handOver.CurrentResource, 0);
    EXPECT_TRUE(ui.ModalForms().empty());  // the window is not there yet
}

TEST_F(MachineGrid, TheRightButtonMovesToTheCellAndPopsTheRowMenu) {
    WriteSupplementaryMachines("401,10,3,1\n");
    Use({401});
    LoadWithFuelPrices();
    MachineRow(4, -5, {});
    struct Case {
        int row, col, button;
        bool menu;
    };
    // The order of the cases matters: the third one starts from row 3, column 1, so that both its
    // row and its column change. The left button still moves to the cell but opens no menu.
    const Case cases[] = {
        {2, 4, ui::RightButton, true},  {3, 1, ui::RightButton, true},  // the empty row too
        {4, 5, ui::RightButton, false}, {2, 7, ui::LeftButton, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.col << " button " << c.button);
        // The count is taken anew for each case, so a menu from an earlier case cannot pass for
        // this one's.
        const std::size_t before = ui.PopupMenus().size();
        // A code that is no resource has no unit to look at: the move's own message, once for
        // the row and once for the column.
        if (c.row == 4)
            for (int move = 0; move < 2; ++move) ui.ExpectExactMessage("在移动表格2时出错，请再试试。");
        g2.UserMouseUp(c.button, 0, 0, 0, c.row, c.col);
        EXPECT_EQ(g2.Row(), c.row);
        EXPECT_EQ(g2.Col(), c.col);
        EXPECT_EQ(ui.PopupMenus().size(), before + (c.menu ? 1 : 0));
    }
    EXPECT_EQ(ui.PopupMenus().front(), "menujxtb");

    // The menu's 还原机械台班 on the row under the mouse.
    ui.OnPopup("menujxtb", [&](ui::MenuItem&) { window.menuhyjxtb.UserClicked(); });
    // The menu handler runs inside this click, after the move, so the restore acts on row 2
    // although the last case ended in column 7.
    g2.UserMouseUp(ui::RightButton, 0, 0, 0, 2, 3);
    EXPECT_EQ(M(2, MachineFixedCost), "10");
    EXPECT_EQ(M(2, 13), "");
    EXPECT_EQ(M(2, MachineBudget), "59.7");  // 10.5 + 49.2
    // 反查机械台班 hands the code over; 机械台班组成 opens the composition window.
    state.handOver.CurrentResource = 0;
    window.menufcjxtb.UserClicked();
    EXPECT_EQ(state.handOver.CurrentResource, 401);
    norms::BindMachineComposition(app);
    ui.OnModal("frmphbzc", [](ui::Form& form) { form.UnloadForm(); });
    window.menujxtbzc.UserClicked();
    EXPECT_EQ(ui.ModalForms(), (std::vector<std::string>{"frmphbzc"}));
    // The two messages are those announced for row 4; the restore and both menu items add none.
    EXPECT_EQ(ui.Messages().size(), 2u);
}

}  // namespace
}  // namespace pricestest

// Row drag: the worked order of a block move, single rows moved by the grid, and the reserved
// rows that no drag may move or split, in budgets and bills of quantities; the three drag modes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/sheet_columns.h"
#include "events_fixture.h"
#include "sheet/row_drag.h"

namespace {

using namespace core;

std::string Joined(const std::vector<int>& order, int first) {
    std::string text;
    for (std::size_t i = static_cast<std::size_t>(first); i < order.size(); ++i)
        text += (text.empty() ? "" : ",") + std::to_string(order[i]);
    return text;
}

TEST(BlockMoveOrder, SelectedRowsLandAtTheTargetInTheirFormerOrder) {
    struct Case {
        std::vector<int> selected;
        int row, position;
        const char* want;
    };
    const Case cases[] = {
        {{3, 5}, 5, 8, "1,2,4,6,7,8,3,5,9,10"},   // the worked example
        {{3, 5}, 5, 10, "1,2,4,6,7,8,9,10,3,5"},  // to the last row
        {{6, 8}, 6, 2, "1,6,8,2,3,4,5,7,9,10"},   // upwards
        {{2, 9, 10}, 9, 4, "1,3,2,9,10,4,5,6,7,8"},  // three rows above the target less one
        {{4}, 4, 7, "1,2,3,5,6,7,4,8,9,10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " to " + std::to_string(c.position));
        EXPECT_EQ(Joined(sheet::BlockMoveOrder(11, c.selected, c.row, c.position), 1), c.want);
    }
}

class RowDrag : public eventstest::EventsApp {
protected:
    // Rows at positions first..last named by the positions they held before: "1,2,4,...".
    std::map<std::string, int> former;
    void RememberPositions() {
        former.clear();
        for (int row = 1; row < sheet.Rows(); ++row) former[Id(row)] = row;
    }
    std::string Positions(int first, int last) {
        std::string text;
        for (int row = first; row <= last; ++row) text += (row > first ? "," : "") + std::to_string(former[Id(row)]);
        return text;
    }
    void Drag(int row, int position) { sheet.UserMoveRow(row, position); }
    void SelectRows(int current, std::initializer_list<int> others) {
        sheet.Select(current, 0);
        for (int row : others) sheet.SetIsSelected(row, true);
    }
};

TEST_F(RowDrag, BlockOfAFreeTableMovesByTheWorkedOrder) {
    NewProject(FreeTableStyle);
    while (sheet.Rows() < 11) AddRowBelow(sheet.Rows() - 1);
    app.Commands().Run(Command::cdtddoh_Click);
    RememberPositions();
    SelectRows(5, {3});
    Drag(5, 8);
    EXPECT_EQ(Positions(1, 10), "1,2,4,6,7,8,3,5,9,10");
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_TRUE(sheet.IsSelected(7));
    EXPECT_TRUE(sheet.IsSelected(8));
}

TEST_F(RowDrag, DragModesSetTheFixedColumnAndSelectionMode) {
    NewProject(Budget);
    struct Case {
        Command command;
        int fixedCols;
        ui::SelectionMode mode;
    };
    const Case cases[] = {
        {Command::cdtddoh_Click, 1, ui::SelectionMode::ListBox},
        {Command::cdtddh_Click, 1, ui::SelectionMode::Free},
        {Command::cdqxtd_Click, 0, ui::SelectionMode::Free},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(InfoOf(c.command).name));
        EXPECT_TRUE(CommandTable::Available(c.command));
        app.Commands().Run(c.command);
        EXPECT_EQ(sheet.FixedCols(), c.fixedCols);
        EXPECT_EQ(static_cast<int>(sheet.Selecting()), static_cast<int>(c.mode));
    }
}

// The handle cell of the current row carries the mark, and only it: after a row drag, after a
// move of the current row, and none after 取消拖动 takes the handle column away.
TEST_F(RowDrag, OnlyTheCurrentRowsHandleIsMarked) {
    NewProject(FreeTableStyle);
    while (sheet.Rows() < 11) AddRowBelow(sheet.Rows() - 1);
    const auto marked = [&] {
        std::string rows;
        for (int row = 1; row < sheet.Rows(); ++row)
            if (sheet.CellMarked(row, 0)) rows += (rows.empty() ? "" : ",") + std::to_string(row);
        return rows;
    };
    for (const Command mode : {Command::cdtddh_Click, Command::cdtddoh_Click}) {
        SCOPED_TRACE(std::string(InfoOf(mode).name));
        app.Commands().Run(mode);
        sheet.Select(3, 1);
        EXPECT_EQ(marked(), "3");
        Drag(3, 7);
        EXPECT_EQ(marked(), std::to_string(sheet.Row()));
        sheet.Select(5, 1);
        EXPECT_EQ(marked(), "5");
        app.Commands().Run(Command::cdqxtd_Click);
        EXPECT_EQ(marked(), "");
        sheet.Select(6, 1);
        EXPECT_EQ(marked(), "");
    }
}

// A budget with three user rows between the 第一部分 row and the reserved block: user rows move
// among themselves; nothing moves a reserved row or lands before, inside or after the block.
TEST_F(RowDrag, BudgetDragsKeepTheReservedRowsInPlace) {
    struct Case {
        bool block;
        int current;  // by position; the dragged row unless given
        std::vector<int> others;
        int row, position;
        bool moves;
    };
    // Positions: 1 the 第一部分 row, 2..4 user rows, 5 the row with RowId 2, ..., 35 RowId 32.
    const Case cases[] = {
        {false, 3, {}, 3, 2, true},
        {false, 2, {}, 2, 4, true},
        {false, 2, {}, 2, 1, false},   // before the 第一部分 row
        {false, 2, {}, 2, 5, false},   // onto the first reserved row
        {false, 2, {}, 2, 20, false},  // into the block
        {false, 2, {}, 2, 35, false},  // after it
        {false, 20, {}, 20, 3, false}, // a reserved row
        {false, 1, {}, 1, 3, false},   // the 第一部分 row
        {true, 4, {2}, 4, 3, true},
        {true, 2, {3}, 2, 5, false},   // dropped on the first reserved row: the block would land inside
        {true, 2, {20}, 2, 3, false},  // a reserved row in the block
        {true, 3, {2}, 3, 6, false},   // the block into the reserved rows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.block ? "block " : "row ") + std::to_string(c.row) + " to " + std::to_string(c.position));
        NewProject(Budget);
        AddRowBelow(AddRowBelow(AddRowBelow(1)));
        ASSERT_EQ(Id(5), "2");
        ASSERT_EQ(sheet.Rows(), 36);
        app.Commands().Run(c.block ? Command::cdtddoh_Click : Command::cdtddh_Click);
        RememberPositions();
        SelectRows(c.current, {});
        for (int row : c.others) sheet.SetIsSelected(row, true);
        const std::string before = Ids(1, sheet.Rows() - 1);
        state.identity.ProjectModified = 0;
        Drag(c.row, c.position);
        if (!c.moves) {
            EXPECT_EQ(Ids(1, sheet.Rows() - 1), before);
            EXPECT_EQ(state.identity.ProjectModified, 0);
            continue;
        }
        EXPECT_NE(Ids(1, sheet.Rows() - 1), before);
        EXPECT_EQ(Ids(5, sheet.Rows() - 1), before.substr(before.find(",2,") + 1));
        EXPECT_EQ(Id(1), "1");
        // The new order must be saved like any other change.
        EXPECT_EQ(state.identity.ProjectModified, 1);
    }
}

TEST_F(RowDrag, ReservedCurrentRowMakesABlockDragASingleRowMove) {
    NewProject(Budget);
    AddRowBelow(AddRowBelow(AddRowBelow(1)));
    app.Commands().Run(Command::cdtddoh_Click);
    RememberPositions();
    SelectRows(RowOf(20), {2});
    Drag(4, 2);
    EXPECT_EQ(Positions(1, 5), "1,4,2,3,5");
}

// In a bill the chapter rows move with a block; the summary rows 8 to 16 stay where they are.
TEST_F(RowDrag, BillChaptersMoveSummaryRowsStay) {
    NewProject(BillOfQuantities);
    const int item = AddRowBelow(1, {{Level2No, "101-1"}, {RowName, "保险费"}});
    ASSERT_EQ(Id(item), "51");
    const int summary = RowOf(8);
    ASSERT_EQ(summary, 9);
    app.Commands().Run(Command::cdtddoh_Click);

    RememberPositions();
    SelectRows(RowOf(33), {RowOf(32)});  // 第200章 and 第300章
    Drag(RowOf(33), 1);
    EXPECT_EQ(Ids(1, 4), "32,33,31,51");
    EXPECT_EQ(state.identity.ProjectModified, 1);

    struct Refused {
        int current;
        int row, position;
    };
    const Refused refused[] = {
        {RowOf(51), RowOf(51), RowOf(12)},  // a user row into the summary rows
        {RowOf(51), RowOf(51), sheet.Rows() - 1},
        {RowOf(10), RowOf(10), 2},          // a summary row current: single move, refused
    };
    for (const Refused& c : refused) {
        SCOPED_TRACE(std::to_string(c.row) + " to " + std::to_string(c.position));
        SelectRows(c.current, {});
        const std::string before = Ids(1, sheet.Rows() - 1);
        Drag(c.row, c.position);
        EXPECT_EQ(Ids(1, sheet.Rows() - 1), before);
    }

    // A summary row current with a chapter dragged: the chapter alone moves.
    SelectRows(RowOf(10), {RowOf(31)});
    Drag(RowOf(35), 1);
    EXPECT_EQ(Id(1), "35");
    EXPECT_EQ(Ids(summary, sheet.Rows() - 1), "8,9,10,11,12,13,14,15,16");
}

}  // namespace

namespace {

// The mouse: a press on a row's handle cell and the release on another row drag it; a press on a
// selected row of a block keeps the block.
TEST_F(RowDrag, MouseDragsARowOrABlockByItsHandleCell) {
    NewProject(FreeTableStyle);
    while (sheet.Rows() < 11) AddRowBelow(sheet.Rows() - 1);
    const auto press = [&](int row, int shift = 0) { sheet.UserMouseDown(ui::LeftButton, shift, 0, 0, row, 0); };
    const auto release = [&](int row) { sheet.UserMouseUp(ui::LeftButton, 0, 0, 0, row, 0); };

    app.Commands().Run(Command::cdtddh_Click);
    RememberPositions();
    press(2);
    EXPECT_EQ(sheet.Row(), 2);
    release(4);
    EXPECT_EQ(Positions(1, 5), "1,3,4,2,5");

    app.Commands().Run(Command::cdtddoh_Click);
    RememberPositions();
    sheet.UserClickCell(3, 1);
    sheet.UserClickCell(5, 1, ui::LeftButton, ui::CtrlMask);
    press(5);
    EXPECT_TRUE(sheet.IsSelected(3));
    release(8);
    EXPECT_EQ(Positions(1, 10), "1,2,4,6,7,8,3,5,9,10");

    // Without a fixed column nothing is dragged.
    app.Commands().Run(Command::cdqxtd_Click);
    RememberPositions();
    press(2);
    release(4);
    EXPECT_EQ(Positions(1, 5), "1,2,3,4,5");
}

}  // namespace

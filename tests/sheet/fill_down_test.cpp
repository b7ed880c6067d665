/*
 * Checks the downward fill of a sheet column, first as a plain text step and then through the menu
 * command on a project with inserted rows. FillDownText turns a start text and a step count into
 * the next text, or into nothing when there is none. On the sheet, UserRows makes the rows,
 * FillFrom selects the start cell and runs the command, and Column reads back the result. Level
 * columns stop at rows that other columns fill, and failures show in a message and the modified
 * mark. Tests that loop over sheet cases begin each round with a new project, because a fill
 * changes both the rows and that mark.
 */
#include <optional>
#include <string>
#include <vector>

#include "core/commands.h"
#include "rows_fixture.h"
#include "sheet/bind_row_editing.h"
#include "sheet/fill_down.h"
#include "sheet/row_insert_delete.h"

namespace rowstest {
namespace {

using core::Command;
using namespace core;

// A trailing run of digits counts up as a number, otherwise the last character moves on by its
// code. So "007" gives "8" without its zeros, and "1.5" by 5 gives "1.10" because only the digits
// after the point count. Numbers end at 32767, and a larger start fails as well.
TEST(FillDownText, StepsOfNumbersAndCharacters) {
    struct Case {
        const char* s;
        int k;
        std::optional<std::string> want;
    };
    const Case cases[] = {
        {"101-3", 1, "101-4"}, {"101-3", 2, "101-5"}, {"007", 1, "8"},       {"007", 3, "10"},
        {"1.5", 4, "1.9"},     {"1.5", 5, "1.10"},    {"桥1", 2, "桥3"},     {"K0+101", 1, "K0+102"},
        {"A", 1, "B"},         {"A", 25, "Z"},        {"甲", 1, "钾"},       {"１", 1, "２"},
        {"32766", 1, "32767"}, {"32767", 1, std::nullopt}, {"99999", 1, std::nullopt},
        // "|" would split the project file's fields; DEL and codes beyond a trail byte are no text.
        {"{", 1, std::nullopt}, {"~", 1, std::nullopt}, {"剥", 1, std::nullopt},
        {"x\xF0\x9F\x98\x80", 1, std::nullopt},  // a character code page 936 cannot hold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.s) + " step " + std::to_string(c.k));
        EXPECT_EQ(sheet::FillDownText(c.s, c.k), c.want);
    }
}

class FillDown : public RowsApp {
protected:
    void SetUp() override {
        sheet::BindRowEditing(app);
        NewProject(Budget);
        // A colour and an alignment that can be recognised on the filled rows; alignment 4 reads
        // back as AlignCenterCenter.
        state.display.Level2Color = 0x123456;
        state.display.Level2Align = 4;
    }
    // count user rows below row 1, returning the first.
    int UserRows(int count) {
        for (int i = 0; i < count; ++i) {
            // Going back to row 1 before each insertion puts every new row directly below it, so
            // the first user row is row 2 whatever the count.
            sheet.SetRow(1);
            EXPECT_TRUE(sheet::Chrh(app));
        }
        return 2;
    }
    // The command takes its start text and column from the current cell, so the selection has to
    // come first.
    void FillFrom(int row, int col) {
        sheet.Select(row, col);
        app.Commands().Run(Command::menuxxdctc_Click);
    }
    std::vector<std::string> Column(int first, int last, int col) const {
        std::vector<std::string> texts;
        for (int row = first; row <= last; ++row) texts.push_back(sheet.Text(row, col));
        return texts;
    }
};

// The user rows are 2 to 6 and the norm stands on row 6, so rows 3 to 5 receive 2, 3 and 4. The
// start cell counts as 1 but keeps its spaces.
TEST_F(FillDown, LevelNumbersStopAtANormRow) {
    const int top = UserRows(5);
    sheet.SetText(top, Level2No, " 1 ");
    sheet.SetText(top + 4, NormNo, "1001001");
    FillFrom(top, Level2No);
    EXPECT_EQ(Column(top, top + 4, Level2No), (std::vector<std::string>{" 1 ", "2", "3", "4", ""}));
    // A level fill also formats the row: the level's colour reaches from the first level column to
    // the remark, and the name takes the level's alignment.
    for (int row = top + 1; row <= top + 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(sheet.CellForeColor(row, Level1No), 0x123456u);
        EXPECT_EQ(sheet.CellForeColor(row, Remark), 0x123456u);
        EXPECT_EQ(sheet.CellAlignment(row, RowName), ui::AlignCenterCenter);
    }
    // The row that stops the fill must stay unformatted as well as unnumbered.
    EXPECT_FALSE(sheet.CellHasOwn(ui::CellProperty::ForeColor, top + 4, Level1No));
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(FillDown, LevelNumbersNeverEnterReservedOrNumberedRows) {
    struct Case {
        int stopColumn;
        const char* text;
    };
    // The row after the two filled ones stops the fill by its own level, its norm or its RowId.
    const Case cases[] = {{Level1No, "一"}, {Level3No, " x"}, {NormNo, "5"}, {RowId, "50"}, {RowId, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stopColumn) + " [" + c.text + "]");
        NewProject(Budget);
        const int top = UserRows(4);
        sheet.SetText(top, Level3No, "101-3");
        sheet.SetText(top + 3, c.stopColumn, c.text);
        FillFrom(top, Level3No);
        // Only the " x" case has text in the filled column of the stopping row, and that text must
        // survive. In the other cases the cell stays empty.
        EXPECT_EQ(Column(top + 1, top + 3, Level3No),
                  (std::vector<std::string>{"101-4", "101-5", c.stopColumn == Level3No ? " x" : ""}));
    }
    // The reserved row below the last user row stops it too, even without a level number.
    NewProject(Budget);
    const int top = UserRows(1);
    // Makes sure that the row below the single user row really is the reserved one; otherwise the
    // check would prove nothing.
    ASSERT_EQ(Id(top + 1), "2");
    sheet.SetText(top + 1, Level1No, "");
    sheet.SetText(top, Level1No, "1");
    FillFrom(top, Level1No);
    EXPECT_EQ(sheet.Text(top + 1, Level1No), "");
    // The project counts as modified even though the fill wrote no row.
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

TEST_F(FillDown, OtherColumnsFillOnlyEmptyCells) {
    struct Case {
        int col;
        const char* start;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {RowName, "桥1", {"桥2", "桥3", "已命名"}},
        {RowUnit, "A", {"B", "C", "已命名"}},
        {Quantity, "1.8", {"1.9", "1.10", "已命名"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col);
        NewProject(Budget);
        const int top = UserRows(4);
        sheet.SetText(top, c.col, c.start);
        // A cell holding only spaces counts as empty and is overwritten, while the named cell two
        // rows further down keeps its text.
        sheet.SetText(top + 1, c.col, "  ");
        sheet.SetText(top + 3, c.col, "已命名");
        // A norm or a level number does not matter outside the level columns.
        sheet.SetText(top + 2, NormNo, "1001001");
        FillFrom(top, c.col);
        EXPECT_EQ(Column(top + 1, top + 3, c.col), c.want);
        EXPECT_EQ(sheet.Text(top + 2, NormNo), "1001001");
        EXPECT_EQ(sheet.Text(top + 2, RowName), c.col == RowName ? "桥3" : "");
    }
}

TEST_F(FillDown, TheLastRowAndTheColumnsWithoutAFill) {
    NewProject(88);
    // No row follows this one, so a valid start text writes nothing and still sets the modified
    // mark.
    const int last = sheet.Rows() - 1;
    sheet.SetText(last, RowName, "桥1");
    FillFrom(last, RowName);
    EXPECT_EQ(state.identity.ProjectModified, 1);
    // The number is read before the first row, so it fails there too.
    state.identity.ProjectModified = 0;
    sheet.SetText(last, RowName, "桥40000");
    ui.ExpectExactMessage("在向下等差填充时出错，请再试试。");
    FillFrom(last, RowName);
    EXPECT_EQ(state.identity.ProjectModified, 0);
    // Removes the expected error, so that the check after the loop sees only messages from the
    // columns without a fill.
    ui.ClearMessages();

    for (int col : {int(NormNo), int(FeeClassText), int(Remark)}) {
        SCOPED_TRACE(col);
        NewProject(Budget);
        const int top = UserRows(2);
        sheet.SetText(top, col, "1");
        FillFrom(top, col);
        EXPECT_EQ(sheet.Text(top + 1, col), "");
        EXPECT_EQ(state.identity.ProjectModified, 0);
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(FillDown, FailuresEndTheFillWithItsMessage) {
    struct Case {
        const char* start;
        std::vector<std::string> kept;
        int modified;
    };
    // Steps written before a failure stay. From 32765 the first two rows get 32766 and 32767, the
    // third step would pass the limit, and the project is marked modified. The other starts fail
    // at the first step and leave the mark at 0.
    const Case cases[] = {
        {"", {"", "", ""}, 0},
        {"32767", {"", "", ""}, 0},
        {"32765", {"32766", "32767", ""}, 1},
        {"40000", {"", "", ""}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        NewProject(Budget);
        const int top = UserRows(4);
        sheet.SetText(top, Level2No, c.start);
        ui.ExpectExactMessage("在向下等差填充时出错，请再试试。");
        FillFrom(top, Level2No);
        EXPECT_EQ(Column(top + 1, top + 3, Level2No), c.kept);
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
        EXPECT_EQ(ui.Messages()[0].title, "信息提示");
        EXPECT_EQ(state.identity.ProjectModified, c.modified);
    }
}

}  // namespace
}  // namespace rowstest

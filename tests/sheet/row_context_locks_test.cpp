// The row context's cell locks: which cells of a row can be typed into, by project kind, row kind,
// level number, column and the option LockedRows, as the sheet's edit mode after a move shows them;
// and the edit mode a new project leaves for its first current cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "core/project_file_commands.h"
#include "row_context_fixture.h"

namespace {

using namespace core;

// Builds a project for each table entry, writes cells into a reserved or user row, moves to one
// cell and compares the edit mode the move leaves with the expected one. Check does this for both
// case tables, whose entries vary project kind, row content, column and option value. The other
// tests drive the grid directly: they follow the mode from move to move, through new and opened
// projects and into real typing, and look at the marks and positions a move leaves. Content and
// option must be in place before the move, because the result is read right after it.
struct LockCase {
    const char* what;
    std::int16_t kind;  // 88: free table
    int id;             // the reserved row with this id, 0: a user row
    std::vector<std::pair<int, std::string>> cells;
    int lockedRows;
    int col;
    bool editable;
};

class RowContextLocks : public rowcontexttest::RowContextApp {
protected:
    void Check(const LockCase& c) {
        SCOPED_TRACE(c.what);
        NewProject(c.kind);
        // Written in every case, 0 included, so a value from the case before cannot reach this
        // one; it has to stand before the move below, which decides the lock.
        state.options.LockedRows = static_cast<std::int16_t>(c.lockedRows);
        int row = c.id > 0 ? RowOf(c.id) : AddRow();
        // RowOf gives -1 for an id the sheet lacks. The assertion then leaves only Check, so the
        // loop in the calling test goes on with its next case.
        ASSERT_GT(row, 0);
        // These texts make the row a heading or a norm row, so they must be in the sheet before
        // the move.
        for (const auto& [col, text] : c.cells) sheet.SetText(row, col, text);
        At(row, c.col);
        EXPECT_EQ(Editable(), c.editable) << "row " << row << " id " << sheet.Text(row, RowId) << " col " << c.col;
    }
};

// Each of the three headings fills a different level column and has no norm number; kNorm is the
// reverse, a norm number without a level.
const std::vector<std::pair<int, std::string>> kHeading1 = {{Level1No, "1"}, {RowName, "路基工程"}};
const std::vector<std::pair<int, std::string>> kHeading2 = {{Level2No, "2"}, {RowName, "挖方"}};
const std::vector<std::pair<int, std::string>> kHeading3 = {{Level3No, "3"}, {RowName, "挖土方"}};
const std::vector<std::pair<int, std::string>> kNorm = {
    {RowName, "  人工挖运土方"}, {NormNo, "1001001"}, {NormLibrary, "预算"}, {Quantity, "10"}};

TEST_F(RowContextLocks, FixedRulesByRowKindAndColumn) {
    // Reserved rows are not closed as a whole: budget id 12 refuses its name but takes a quantity.
    // A heading takes a number in its own level column: with 2 in Level2No, that column is open
    // and Level1No is closed. The fee class is open on the norm row and closed on the heading.
    const std::vector<LockCase> cases = {
        {"budget id 12 name", Budget, 12, {}, 0, RowName, false},
        {"budget id 12 quantity", Budget, 12, {}, 0, Quantity, true},
        {"budget id 1 level", Budget, 1, {}, 0, Level1No, false},
        {"budget id 32 name", Budget, 32, {}, 0, RowName, false},
        {"user heading name", Budget, 0, kHeading1, 0, RowName, true},
        {"user heading own level", Budget, 0, kHeading1, 0, Level1No, true},
        {"level 1 row, column 1", Budget, 0, kHeading1, 0, Level2No, false},
        {"level 1 row, column 2", Budget, 0, kHeading1, 0, Level3No, false},
        {"level 2 row, column 0", Budget, 0, kHeading2, 0, Level1No, false},
        {"level 2 row, own column", Budget, 0, kHeading2, 0, Level2No, true},
        {"level 3 row, column 1", Budget, 0, kHeading3, 0, Level2No, false},
        {"heading fee class", Budget, 0, kHeading1, 0, FeeClassText, false},
        {"norm fee class", Budget, 0, kNorm, 0, FeeClassText, true},
        {"norm column 0", Budget, 0, kNorm, 0, Level1No, false},
        {"norm column 2", Budget, 0, kNorm, 0, Level3No, false},
        {"norm number", Budget, 0, kNorm, 0, NormNo, true},
        {"norm library", Budget, 0, kNorm, 0, NormLibrary, false},
        {"norm unit size", Budget, 0, kNorm, 0, NormUnitSize, false},
        {"adjust note", Budget, 0, kNorm, 0, AdjustNote, false},
        {"quantity formula", Budget, 0, kNorm, 0, QuantityFormula, false},
        {"remark", Budget, 0, kNorm, 0, Remark, true},
        {"estimate id 32 name", Estimate, 32, {}, 0, RowName, false},
        {"feasibility id 31 name", FeasibilityEstimate, 31, {}, 0, RowName, false},
        {"proposal id 27 name", ProjectProposal, 27, {}, 0, RowName, false},
        {"bill id 9 name", BillOfQuantities, 9, {}, 0, RowName, false},
        {"bill id 16 name", BillOfQuantities, 16, {}, 0, RowName, false},
        {"bill id 16 quantity", BillOfQuantities, 16, {}, 0, Quantity, true},
        {"free table row 1 name", FreeTableStyle, 0, {}, 0, RowName, true},
    };
    for (const LockCase& c : cases) Check(c);
}

TEST_F(RowContextLocks, OptionLockedRows) {
    // Values 1 to 3 are tried on headings of the same level and of another: 1 closes the name of
    // kHeading1 and leaves that of kHeading2 open. 5 closes the quantity of a norm row but not its
    // fee class, and a row whose norm number is 9999 stays open. 6 goes by the name: the unit is
    // closed on a named row and open on an unnamed one.
    const std::vector<LockCase> cases = {
        {"0 locks nothing", Budget, 0, kHeading1, 0, RowName, true},
        {"1 on a level 1 row", Budget, 0, kHeading1, 1, RowName, false},
        {"1 on a level 1 row, column 6", Budget, 0, kHeading1, 1, Quantity, false},
        {"1 on a level 1 row, column 8", Budget, 0, kHeading1, 1, SerialNo, true},
        {"1 on a level 2 row", Budget, 0, kHeading2, 1, RowName, true},
        {"2 on a level 2 row", Budget, 0, kHeading2, 2, RowUnit, false},
        {"3 on a level 3 row", Budget, 0, kHeading3, 3, Level3No, false},
        {"3 on a level 1 row", Budget, 0, kHeading1, 3, RowName, true},
        {"4 on a level 3 row", Budget, 0, kHeading3, 4, NormNo, false},
        {"4 on a norm row", Budget, 0, kNorm, 4, NormNo, true},
        {"5 on a norm row", Budget, 0, kNorm, 5, Quantity, false},
        {"5 on a norm row, fee class", Budget, 0, kNorm, 5, FeeClassText, true},
        {"5 on a number 9999", Budget, 0, {{NormNo, "9999"}}, 5, RowUnit, true},
        {"6 on a named row", Budget, 0, kNorm, 6, RowUnit, false},
        {"6 on an unnamed row", Budget, 0, {}, 6, RowUnit, true},
        {"6 in a bill", BillOfQuantities, 0, {{RowName, "清单"}}, 6, Level1No, false},
    };
    for (const LockCase& c : cases) Check(c);
}

// The edit mode belongs to the whole grid, not to a cell, so a move to an open cell has to lift
// the lock that the last one set.
TEST_F(RowContextLocks, ALockLastsOnlyUntilTheNextMove) {
    NewProject(Budget);
    const int user = AddRow(kHeading1);
    At(RowOf(12), RowName);
    EXPECT_FALSE(Editable());
    At(user, RowName);
    EXPECT_EQ(sheet.Editable(), ui::GridEditable::Keyboard);
}

TEST_F(RowContextLocks, NewProjectFitsItsFirstCurrentCell) {
    // The first current cell of a budget is the level column of the reserved row 1, which no one
    // types into; a free table's first cell takes typing.
    sheet.SetEditable(ui::GridEditable::KeyboardMouse);
    // The mode set above is neither of the two expected below, so a new project that left the mode
    // alone would fail here.
    NewProject(Budget);
    ASSERT_EQ(sheet.Row(), 1);
    ASSERT_EQ(sheet.Col(), 1);
    EXPECT_EQ(sheet.Editable(), ui::GridEditable::None);
    EXPECT_EQ(state.identity.CurrentRow, 1);
    NewProject(FreeTableStyle);
    // The budget left the mode at None, so the free table has to set Keyboard itself.
    EXPECT_EQ(sheet.Editable(), ui::GridEditable::Keyboard);
}

TEST_F(RowContextLocks, OpenedProjectFitsItsFirstCurrentCell) {
    NewProject(Budget);
    sheet.SetEditable(ui::GridEditable::KeyboardMouse);  // a mode the row context never sets
    // Emptied so that the name found there after opening must have been filled in by the opening.
    w.VSFlexGrid2.SetText(1, 1, "");
    ui.QueueOpenFile(folder.Path() / "示例文件夹" / "示例预算.ggy");
    core::Subdkwj(app);
    const int row = sheet.Row();
    ASSERT_EQ(sheet.Col(), RowName);
    ASSERT_GT(sheet.Rows(), 33);
    // The test does not fix the row on which the file opens, so the expected mode is worked out
    // from the row, kind, style and option then in force.
    const bool locked = sheet::RowCellLocked(sheet, row, RowName, state.identity.ProjectKind, state.identity.SheetStyle,
                                             state.options.LockedRows);
    EXPECT_EQ(sheet.Editable(), locked ? ui::GridEditable::None : ui::GridEditable::Keyboard) << "row " << row;
    EXPECT_EQ(w.VSFlexGrid2.Text(1, 1), base::text::Trim(sheet.Text(row, RowName)));
    // Row 0 is the header, so the last row's position is one less than Rows.
    EXPECT_EQ(w.StatusBar1.Panel("stazt4").Text(), std::to_string(row) + "/" + std::to_string(sheet.Rows() - 1));
}

TEST_F(RowContextLocks, TypingIntoAnOpenCellReachesTheCell) {
    NewProject(Budget);
    const int user = AddRow(kHeading1);
    At(user, RowName);
    // The other tests read the mode; this one shows its effect, as an edit starts in the open cell
    // and is refused in the locked one below.
    ASSERT_TRUE(sheet.UserStartEdit(std::string("边沟")));
    ASSERT_TRUE(sheet.UserCommitEdit());
    EXPECT_EQ(sheet.Text(user, RowName), "边沟");
    At(RowOf(12), RowName);
    EXPECT_FALSE(sheet.UserStartEdit(std::string("x")));
}

TEST_F(RowContextLocks, MoveMarksTheRowAndColumnAndRemembersThePosition) {
    NewProject(Budget);
    const int user = AddRow(kHeading1);
    At(user, Quantity);
    // The second move must take the marks of the first away again: the handle in column 0 of the
    // user row and the header in row 0 of Quantity.
    At(3, RowUnit);
    const ui::Colour mark = ui::Rgb(255, 192, 128);
    EXPECT_EQ(sheet.CellBackColor(3, 0), mark);
    EXPECT_EQ(sheet.CellBackColor(0, RowUnit), mark);
    EXPECT_NE(sheet.CellBackColor(user, 0), mark);
    EXPECT_NE(sheet.CellBackColor(0, Quantity), mark);
    // The position is kept twice, in the window's editing state and in the project's identity, and
    // both must follow the move.
    EXPECT_EQ(w.Editing.CursorRow, 3);
    EXPECT_EQ(w.Editing.CursorCol, RowUnit);
    EXPECT_EQ(state.identity.CurrentRow, 3);
}

}  // namespace

/*
 * Checks row insertion and deletion on a new project, on the grid and while the tree form shows.
 * The tests set the sheet's current row, call Chrh, gljcrqh, Shchh or cdshdh, and read back the
 * row count, the RowIds, the serial numbers and the modified flag. These calls take their place
 * from the current row, so it has to be set first; deletion in tree form goes by the selected node
 * instead. Messages and dialog answers are announced to the test interface before the call that
 * brings them up.
 */
#include <string>

#include "core/frmsrkl.h"
#include "rows_fixture.h"
#include "sheet/row_insert_delete.h"
#include "sheet/undo_ring.h"
#include "ui/menu.h"
#include "ui/tree_view.h"

namespace rowstest {
namespace {

using core::RowId;
using core::SerialNo;

enum class Op { InsertAfter, InsertBefore, Delete };

struct BoundaryCase {
    std::int16_t kind;
    int row;  // of the new sheet
    Op op;
    // Serves both as the expected return value and as the sign that the row count moves by one.
    bool changes;
};

std::string Describe(const BoundaryCase& c) {
    const char* op = c.op == Op::InsertAfter ? "Chrh" : c.op == Op::InsertBefore ? "gljcrqh" : "Shchh";
    return std::string(op) + " kind " + std::to_string(c.kind) + " row " + std::to_string(c.row);
}

// In kinds 1, 2, 5 and 6 the gap between rows 1 and 2 takes new rows, so inserting after row 1 and
// before row 2 both succeed, while the places tried further down refuse. In kind 3 the chapters
// themselves may go: after row 7 and before row 8 name the same open gap, after row 8 and before
// row 9 the same closed one.
TEST_F(RowsApp, ReservedRowBoundariesOfEveryKind) {
    // Rows of a new sheet: kinds 1, 2 ids 1..32, kind 5 1..31, kind 6 1..27 in sheet order; kind 3
    // ids 31..37 (rows 1..7) then 8..16 (rows 8..16); a free table has user rows only.
    const BoundaryCase cases[] = {
        {1, 1, Op::InsertAfter, true},   {1, 2, Op::InsertAfter, false},  {1, 32, Op::InsertAfter, false},
        {1, 1, Op::InsertBefore, false}, {1, 2, Op::InsertBefore, true},  {1, 3, Op::InsertBefore, false},
        {1, 32, Op::InsertBefore, false}, {1, 1, Op::Delete, false},      {1, 32, Op::Delete, false},
        {2, 1, Op::InsertAfter, true},   {2, 2, Op::InsertAfter, false},  {2, 2, Op::InsertBefore, true},
        {5, 1, Op::InsertAfter, true},   {5, 31, Op::InsertAfter, false}, {5, 2, Op::InsertBefore, true},
        {5, 31, Op::InsertBefore, false}, {5, 31, Op::Delete, false},
        {6, 1, Op::InsertAfter, true},   {6, 27, Op::InsertAfter, false}, {6, 2, Op::InsertBefore, true},
        {6, 27, Op::InsertBefore, false}, {6, 27, Op::Delete, false},
        {3, 1, Op::InsertAfter, true},   {3, 7, Op::InsertAfter, true},   {3, 8, Op::InsertAfter, false},
        {3, 16, Op::InsertAfter, false}, {3, 1, Op::InsertBefore, true},  {3, 8, Op::InsertBefore, true},
        {3, 9, Op::InsertBefore, false}, {3, 16, Op::InsertBefore, false}, {3, 1, Op::Delete, true},
        {3, 7, Op::Delete, true},        {3, 8, Op::Delete, false},       {3, 16, Op::Delete, false},
        {88, 1, Op::InsertAfter, true},  {88, 1, Op::InsertBefore, true}, {88, 1, Op::Delete, true},
    };
    for (const BoundaryCase& c : cases) {
        SCOPED_TRACE(Describe(c));
        NewProject(c.kind);
        const int rows = sheet.Rows();
        // Row 0 is the heading, so the last row of the sheet is Rows() - 1.
        ASSERT_LT(c.row, rows);
        const std::string currentId = Id(c.row);
        sheet.SetRow(c.row);
        bool result = false;
        switch (c.op) {
            case Op::InsertAfter: result = sheet::Chrh(app); break;
            case Op::InsertBefore: result = sheet::gljcrqh(app); break;
            case Op::Delete: result = sheet::Shchh(app); break;
        }
        EXPECT_EQ(result, c.changes);
        EXPECT_EQ(sheet.Rows(), rows + (c.changes ? (c.op == Op::Delete ? -1 : 1) : 0));
        // A refused boundary is silent: the caller learns of it from the return value alone.
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(state.identity.CurrentRow, c.row);
        if (!c.changes) continue;
        if (c.op == Op::Delete) {
            // The row below has moved up into the freed place, so the same row number must now
            // show another RowId.
            EXPECT_NE(Id(c.row), currentId);
            EXPECT_EQ(state.identity.ProjectModified, 1);
            continue;
        }
        // Inserting after row 1 puts the new row at 2 and leaves the old one at 1; inserting
        // before row 2 also puts the new row at 2 but pushes the old one to 3.
        const int newRow = c.op == Op::InsertAfter ? c.row + 1 : c.row;
        const int oldRow = c.op == Op::InsertAfter ? c.row : c.row + 1;
        EXPECT_EQ(Id(oldRow), currentId);
        EXPECT_EQ(sheet.Text(newRow, core::RowName), "");
        EXPECT_EQ(sheet.Text(newRow, SerialNo), std::to_string(newRow));
        // With one row more, the old row count is the index of the last row; its serial number
        // shows that the numbering holds down to the end of the sheet.
        EXPECT_EQ(sheet.Text(rows, SerialNo), std::to_string(rows));
        // A free table's rows start at 51 already.
        if (c.kind != 88) {
            EXPECT_EQ(Id(newRow), "51");
        }
        // The current row keeps its number, not its content: after an insertion before it, the new
        // empty row is the current one.
        EXPECT_EQ(sheet.Row(), c.row);
        EXPECT_EQ(state.identity.ProjectModified, c.op == Op::InsertBefore ? 1 : 0);
    }
}

TEST_F(RowsApp, FreeTableKeepsItsLastRow) {
    NewProject(88);
    // Two rows means the heading and one user row. The assertion inside also ends the loop should
    // a deletion be refused, which would otherwise repeat without end.
    while (sheet.Rows() > 2) {
        sheet.SetRow(1);
        ASSERT_TRUE(sheet::Shchh(app));
    }
    sheet.SetRow(1);
    EXPECT_FALSE(sheet::Shchh(app));
    EXPECT_EQ(sheet.Rows(), 2);
}

TEST_F(RowsApp, RepeatedInsertsStackInReverseAndIdsOfDeletedRowsComeBack) {
    NewProject(1);
    sheet.SetRow(1);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(sheet::Chrh(app));
    // Row 1 stays current, so each new row lands at row 2 and pushes the earlier ones down: 51,
    // then 52,51, then 53,52,51.
    EXPECT_EQ(Ids(2, 4), "53,52,51");
    sheet.SetRow(2);  // id 53, the largest
    ASSERT_TRUE(sheet::Shchh(app));
    EXPECT_EQ(sheet.Text(2, SerialNo), "3");  // no renumbering on deletion
    sheet.SetRow(1);
    ASSERT_TRUE(sheet::Chrh(app));
    // With 53 gone the largest identifier left is 52, and the next one counts on from there.
    EXPECT_EQ(Id(2), "53");
    EXPECT_EQ(sheet.Text(3, SerialNo), "3");
}

TEST_F(RowsApp, IdentifierOverflowRefusesBeforeAddingARow) {
    NewProject(1);
    sheet.SetRow(1);
    ASSERT_TRUE(sheet::Chrh(app));
    // The largest signed 16-bit value; the identifier after it, 32768, no longer fits.
    sheet.SetText(2, RowId, "32767");
    const int rows = sheet.Rows();
    ui.ExpectExactMessage("在插入后一行时出错，请再试试。");
    EXPECT_FALSE(sheet::Chrh(app));
    EXPECT_EQ(sheet.Rows(), rows);
    ui.VerifyAndClear();
}

TEST_F(RowsApp, TreeFormRefusals) {
    NewProject(1);
    w.TreeView4.SetVisible(true);
    // An insertion after row 1 is allowed on the grid, so it is the visible tree that makes Chrh
    // refuse here. The refusals in tree form come with a message, unlike those at a reserved row.
    sheet.SetRow(1);
    const int rows = sheet.Rows();
    ui.ExpectExactMessage("请转换到表格状态下插入行。");
    EXPECT_FALSE(sheet::Chrh(app));
    ui.ExpectExactMessage("请转换到表格状态下插入前行。");
    EXPECT_FALSE(sheet::gljcrqh(app));
    ui.ExpectExactMessage("请转换到表格状态下删除多行。");
    sheet::cdshdh(app);
    EXPECT_EQ(sheet.Rows(), rows);
    ui.VerifyAndClear();
    // A dialog working through the tree form may insert.
    state.handOver.TreeBatchActive = 1;
    EXPECT_TRUE(sheet::Chrh(app));
}

TEST_F(RowsApp, DeletionInTreeFormTakesTheRowOfTheSelectedLeaf) {
    NewProject(1);
    sheet.SetRow(1);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(sheet::Chrh(app));  // ids 53, 52, 51 at rows 2..4
    ui::TreeView& tree = w.TreeView4;
    tree.SetVisible(true);
    ui::TreeNode& parent = tree.AddRoot("1", "第一部分");
    ui::TreeNode& leaf = tree.AddChild(parent, "52", "路基");
    // Row 4 carries 51 while the leaf stands for 52 at row 3, so a deletion that went by the
    // current row would leave 53,52 and be noticed.
    sheet.SetRow(4);

    parent.SetSelected(true);
    const int rows = sheet.Rows();
    ui.ExpectExactMessage("请选定本节点下的子节点后再细目。");
    EXPECT_FALSE(sheet::Shchh(app));
    ui.VerifyAndClear();
    EXPECT_EQ(sheet.Rows(), rows);

    leaf.SetSelected(true);
    EXPECT_TRUE(sheet::Shchh(app));
    EXPECT_EQ(Ids(2, 3), "53,51");
    EXPECT_EQ(tree.FindNode("52"), nullptr);
    EXPECT_NE(tree.FindNode("1"), nullptr);
    // The batch mark must be down again after the deletion, since while it is up an insertion
    // passes the tree form's refusal.
    EXPECT_EQ(state.handOver.TreeBatchActive, 0);
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

TEST_F(RowsApp, DeleteSeveralReadsTheCount) {
    struct Case {
        std::string answer;
        int deleted;
    };
    // Empty, zero, negative and non-numeric answers delete nothing. Halves round to the even
    // neighbour, so 2.5 gives 2 and 3.5 gives 4.
    const Case cases[] = {{"", 0}, {"0", 0}, {"-3", 0}, {"abc", 0}, {"2.5", 2}, {"3.5", 4}, {"12", 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE("answer \"" + c.answer + "\"");
        NewProject(1);
        sheet.SetRow(1);
        // Fourteen user rows fill rows 2 to 15, so even the answer 12, counted from row 2, stays
        // clear of the reserved rows.
        for (int i = 0; i < 14; ++i) ASSERT_TRUE(sheet::Chrh(app));
        const int rows = sheet.Rows();
        sheet.SetRow(2);
        // Plays the user in the modal prompt: the answer goes into the shared buffer before the
        // form hides, because cdshdh reads it once the form has returned.
        ui.OnModal("frmsrkl", [&](ui::Form& form) {
            state.buffers.PromptAnswer = c.answer;
            form.Hide();
        });
        sheet::cdshdh(app);
        EXPECT_EQ(state.buffers.PromptMode, core::kPromptRowsToDelete);
        EXPECT_EQ(sheet.Rows(), rows - c.deleted);
    }
}

}  // namespace
}  // namespace rowstest

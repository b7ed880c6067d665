/*
 * Drives the handling that follows an edit of a sheet cell and checks the text, the colours, the
 * alignment and the changed flag it leaves behind. What a text becomes depends on the row: a
 * number in NormNo makes it a norm row, a filled level column makes it a heading, and the tests
 * build both kinds before typing. Type goes through an edit that can still be taken back, while
 * Enter stands for a cell already overwritten when the handler runs. Tests that check
 * ProjectModified after a preparing entry first set it back to 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "cell_entry_fixture.h"
#include "core/sheet_columns.h"
#include "sheet/cell_entry.h"

namespace {

using celltest::CellEntryApp;
using namespace core;

// Shown in both directions: for a level number typed into a norm row and for a norm number typed
// into a heading.
constexpr const char* kHeadingRefusal = "本栏为项目节号或章节小节号，不能改为细目";

TEST_F(CellEntryApp, ThePickListGuardLeavesTheCellItServesAndHidesOnAnyOther) {
    const int row = InsertRowAfter();
    w.List5.SetVisible(true);
    w.Editing.PickListRow = static_cast<std::int16_t>(row);
    // The list is open for this very cell, so the handler stops at once: the printed form is not
    // turned into 1001001, no name is looked up and the project stays unchanged.
    Enter(row, NormNo, "1-1-1");
    EXPECT_TRUE(w.List5.Visible());
    EXPECT_EQ(sheet.Text(row, NormNo), "1-1-1");
    EXPECT_EQ(sheet.Text(row, RowName), "");
    EXPECT_EQ(state.identity.ProjectModified, 0);

    // The same row but another column: the guard hides the list and the edit then runs to its end.
    Enter(row, Remark, "备注");
    EXPECT_FALSE(w.List5.Visible());
    EXPECT_EQ(state.identity.ProjectModified, 1);

    // Open for another row, the list is hidden and the number is looked up.
    const int other = InsertRowAfter(row);
    w.List5.SetVisible(true);
    Enter(other, NormNo, "1-1-1");
    EXPECT_FALSE(w.List5.Visible());
    EXPECT_EQ(sheet.Text(other, NormNo), "1001001");
}

TEST_F(CellEntryApp, PickingANumberFillsTheRowExactlyAsTypingIt) {
    // Class 1, third rate: the value has to arrive in IndirectRate by way of the item's fee class
    // text. With the panel reading 相关, both rows also take the item's quantity of 800.
    state.rates.CompositeRates(1, 3) = 6.5;
    w.StatusBar1.Panel(6).SetText("相关");
    const int item = InsertRowAfter();
    sheet.SetText(item, Level2No, "1");
    sheet.SetText(item, RowUnit, "m3");
    sheet.SetText(item, Quantity, "800");
    sheet.SetText(item, FeeClassText, "1  人工土方");
    const int typed = InsertRowAfter(item);
    const int picked = InsertRowAfter(typed);
    Type(typed, NormNo, "1-1-2");

    // What the pick list does: the number into NormNo of its row, the list hidden, the cell current.
    w.Editing.PickListRow = static_cast<std::int16_t>(picked);
    // The picked row held no number before, just as the typed row did not, so both entries start
    // from the same state.
    w.Editing.NormBeforeEdit = 0;
    sheet.SetText(picked, NormNo, "1001002");
    w.List5.SetVisible(false);
    sheet.Select(picked, NormNo);
    sheet::VSFlexGrid1_AfterEdit(app);

    celltest::RowTexts a = Texts(typed);
    celltest::RowTexts b = Texts(picked);
    // RowId has to differ between the rows. It and SerialNo belong to the single row, so they are
    // blanked before the two rows are compared as a whole.
    EXPECT_NE(a[RowId], b[RowId]);
    a[RowId] = b[RowId] = "";
    a[SerialNo] = b[SerialNo] = "";
    EXPECT_EQ(a, b);
    EXPECT_EQ(b[Quantity], "800");
    EXPECT_EQ(b[IndirectRate], "6.5");
    for (int col = 0; col < SheetColumnCount; ++col) {
        SCOPED_TRACE(col);
        EXPECT_EQ(sheet.CellForeColor(typed, col), sheet.CellForeColor(picked, col));
        EXPECT_EQ(sheet.CellAlignment(typed, col), sheet.CellAlignment(picked, col));
    }
}

TEST_F(CellEntryApp, TheEditedTextLosesEveryBarAndItsBlanks) {
    const int heading = InsertRowAfter();
    sheet.SetText(heading, Level1No, "一");
    const int norm = InsertRowAfter(heading);
    Type(norm, NormNo, "1001001");
    struct Case {
        int row;
        int col;
        const char* typed;
        const char* want;
    };
    // Bars go wherever they stand and the outer blanks go with them: "|a||b| " becomes "ab". The
    // name of a norm row then gets its indent of two blanks, so the same words end as "路基土方" in
    // the heading and "  路基土方" in the norm row.
    const Case cases[] = {
        {heading, RowName, " 路基|土方 ", "路基土方"},
        {norm, RowName, "路基|土方", "  路基土方"},
        {norm, Remark, "|a||b| ", "ab"},
        {heading, Level2No, "1|", "1"},
        {norm, RowUnit, " m|3", "m3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(c.row, c.col, c.typed);
        EXPECT_EQ(sheet.Text(c.row, c.col), c.want);
    }
}

TEST_F(CellEntryApp, ALevelNumberTypedIntoANormRowIsRefusedAndTheRowKeepsItsNormLook) {
    state.display.Level2Color = 100;
    state.display.Level2Align = 4;
    state.display.Level4Color = 200;
    state.display.Level4Align = 7;
    const int row = InsertRowAfter();
    Type(row, NormNo, "1001001");
    ui.ClearMessages();
    // Entering the norm has already set the flag, so without this reset the last check would hold
    // whatever the second entry did.
    state.identity.ProjectModified = 0;
    ui.ExpectExactMessage(kHeadingRefusal);
    Type(row, Level2No, "1");
    ExpectOneProblem(kHeadingRefusal);
    // The refusal takes away the norm number, not the level number just typed: Level2No keeps its
    // "1".
    EXPECT_EQ(sheet.Text(row, NormNo), "");
    EXPECT_EQ(sheet.Text(row, Level2No), "1");
    EXPECT_EQ(sheet.Text(row, RowName), "  人工挖运普通土 第一个20m");
    EXPECT_EQ(sheet.CellAlignment(row, RowName), static_cast<ui::Alignment>(7));
    for (int col = 0; col < SheetColumnCount; ++col) {
        SCOPED_TRACE(col);
        // The colours end up split: the columns left of RowName have the level 2 colour, and those
        // from RowName on have the colour of a norm row.
        EXPECT_EQ(sheet.CellForeColor(row, col), static_cast<ui::Colour>(col < RowName ? 100 : 200));
    }
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

TEST_F(CellEntryApp, HeadingsRefuseNumbersTypedIntoNormNo) {
    struct Case {
        const char* level;  // text of Level1No
        const char* typed;
        bool refused;
        bool indented;
    };
    // A Level1No holding just a blank still makes the row a heading, so "12" is refused there.
    // "-5" and an empty text are no attempt to enter a norm: they stay as typed and bring no
    // message.
    const Case cases[] = {
        {"一", "1001001", true, true}, {"一", "1-1-1", true, false}, {"一", "abc", true, false},
        {" ", "12", true, false},      {"一", "-5", false, false},   {"一", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("[") + c.level + "] " + c.typed);
        const int row = InsertRowAfter();
        sheet.SetText(row, Level1No, c.level);
        sheet.SetText(row, RowName, "路基工程");
        ui.ClearMessages();
        if (c.refused) ui.ExpectExactMessage(kHeadingRefusal);
        Type(row, NormNo, c.typed);
        if (c.refused) {
            ExpectOneProblem(kHeadingRefusal);
            EXPECT_EQ(sheet.Text(row, NormNo), "");
        } else {
            EXPECT_TRUE(ui.Messages().empty());
            EXPECT_EQ(sheet.Text(row, NormNo), c.typed);
        }
        // A number still in NormNo when the row's look is made gives the name the norm row's indent.
        EXPECT_EQ(sheet.Text(row, RowName), std::string(c.indented ? "  " : "") + "路基工程");
        EXPECT_EQ(sheet.Text(row, NormLibrary), "");
        EXPECT_EQ(state.identity.ProjectModified, 1);
    }
}

TEST_F(CellEntryApp, TheDeepestFilledLevelGivesTheRowItsLook) {
    state.display.Level1Color = 11;
    state.display.Level2Color = 22;
    state.display.Level3Color = 33;
    state.display.Level1Align = 1;
    state.display.Level2Align = 4;
    state.display.Level3Align = 7;
    struct Case {
        const char* l1;
        const char* l2;
        const char* l3;
        int colour;
        int align;
    };
    // The deepest filled level wins even when one between is empty: "一" with a Level3No of "1"
    // gives colour 33 and alignment 7. A single blank counts as filled here too, so " " in
    // Level2No gives the look of level 2.
    const Case cases[] = {
        {"一", "", "", 11, 1}, {"", "1", "", 22, 4}, {"一", "", "1", 33, 7}, {"", " ", "", 22, 4}, {"一", "1", "", 22, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("[") + c.l1 + "][" + c.l2 + "][" + c.l3 + "]");
        const int row = InsertRowAfter();
        sheet.SetText(row, Level1No, c.l1);
        sheet.SetText(row, Level2No, c.l2);
        sheet.SetText(row, Level3No, c.l3);
        Type(row, RowName, "土方");
        EXPECT_EQ(sheet.CellAlignment(row, RowName), static_cast<ui::Alignment>(c.align));
        for (int col : {int{Level1No}, int{RowName}, int{Quantity}, int{Remark}}) {
            SCOPED_TRACE(col);
            EXPECT_EQ(sheet.CellForeColor(row, col), static_cast<ui::Colour>(c.colour));
        }
    }
}

TEST_F(CellEntryApp, AnyEditOfANormRowRestoresItsLookAndMarksTheProjectChanged) {
    state.display.Level4Color = 200;
    const int row = InsertRowAfter();
    Type(row, NormNo, "1001001");
    // The indent and the colour are taken off by writing to the grid directly, so that only the
    // edit of Remark, a column that has nothing to do with either, can bring them back.
    sheet.SetText(row, RowName, "人工挖运普通土");
    sheet.SetCellForeColor(ui::CellRange(row, 0, row, SheetColumnCount - 1), ui::colour::Black);
    state.identity.ProjectModified = 0;
    Type(row, Remark, "复核");
    EXPECT_EQ(sheet.Text(row, RowName), "  人工挖运普通土");
    EXPECT_EQ(sheet.CellForeColor(row, RowName), static_cast<ui::Colour>(200));
    EXPECT_EQ(sheet.CellForeColor(row, Remark), static_cast<ui::Colour>(200));
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

TEST_F(CellEntryApp, QuantitiesAreNormalisedByTheRowKind) {
    const int norm = InsertRowAfter();
    Type(norm, NormNo, "1001001");
    const int heading = InsertRowAfter(norm);
    sheet.SetText(heading, Level1No, "一");
    struct Case {
        int row;
        const char* typed;
        const char* want;
    };
    // A norm row keeps just the leading number, so "12米" becomes "12", while a heading keeps the
    // unit text behind it. A zero or a text without a number empties the cell in both. Bars are
    // dropped before the number is read, so "1|2" is 12 and not 1.
    const Case cases[] = {
        {norm, " 12 ", "12"},    {norm, "12米", "12"},    {norm, ".5", "0.5"},  {norm, "0", ""},
        {norm, "abc", ""},       {norm, "0.0", ""},       {heading, "12米", "12米"}, {heading, " 12 ", "12"},
        {heading, "0", ""},      {heading, "abc", ""},    {norm, "1|2", "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row == norm ? "norm " : "heading ") + c.typed);
        Type(c.row, Quantity, c.typed);
        EXPECT_EQ(sheet.Text(c.row, Quantity), c.want);
    }
}

TEST_F(CellEntryApp, ATypedFormulaIsEvaluatedAndARejectedOneLeavesTheEarlierQuantity) {
    const int row = InsertRowAfter();
    Type(row, NormNo, "1001001");
    // Full-width signs are turned into plain ones before evaluation: 2*(3+4) gives 14, and the
    // formula is stored in the plain form.
    Type(row, Quantity, "=2×（3＋4）");
    EXPECT_EQ(sheet.Text(row, Quantity), "14");
    EXPECT_EQ(sheet.Text(row, QuantityFormula), "2*(3+4): 2位");

    ui.ClearMessages();
    state.identity.ProjectModified = 0;
    ui.QueueAnswer(ui::MsgAnswer::OK);  // the evaluator's own message
    // The bracket is left open, so evaluation fails. The quantity, the stored formula and the
    // changed flag must all stay as the valid formula left them.
    Type(row, Quantity, "=2*(3");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(sheet.Text(row, Quantity), "14");
    EXPECT_EQ(sheet.Text(row, QuantityFormula), "2*(3+4): 2位");
    EXPECT_EQ(state.identity.ProjectModified, 0);

    // A plain number replaces the formula.
    Type(row, Quantity, "7");
    EXPECT_EQ(sheet.Text(row, Quantity), "7");
    EXPECT_EQ(sheet.Text(row, QuantityFormula), "");
}

TEST_F(CellEntryApp, ARejectedFormulaWrittenByAnotherCommandLeavesTheQuantityEmpty) {
    // Paste or fill down wrote the cell before the handler ran: the earlier quantity is gone.
    const int row = InsertRowAfter();
    Type(row, NormNo, "1001001");
    Type(row, Quantity, "=5");
    state.identity.ProjectModified = 0;
    ui.QueueAnswer(ui::MsgAnswer::OK);
    // The stored formula outlives the quantity it gave, and because the cell did lose its 5 the
    // project counts as changed, unlike after the same text given through Type.
    Enter(row, Quantity, "=2*(3");
    EXPECT_EQ(sheet.Text(row, Quantity), "");
    EXPECT_EQ(sheet.Text(row, QuantityFormula), "5: 2位");
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

TEST_F(CellEntryApp, AFeeClassNumberIsTakenOnNormRowsOnly) {
    state.rates.CompositeRates(8, 1) = 1.5;
    const int norm = InsertRowAfter();
    Type(norm, NormNo, "1001001");
    const int heading = InsertRowAfter(norm);
    sheet.SetText(heading, Level1No, "一");
    Type(norm, FeeClassText, "8");
    EXPECT_EQ(sheet.Text(norm, FeeClassText), "8  构造物Ⅰ");
    EXPECT_EQ(sheet.Text(norm, OtherDirectRate), "1.5");
    // On a heading the number is not turned into a class: the bar and the blanks go, "8" stays as
    // text and no rate is written.
    Type(heading, FeeClassText, " 8| ");
    EXPECT_EQ(sheet.Text(heading, FeeClassText), "8");
    EXPECT_EQ(sheet.Text(heading, OtherDirectRate), "");
}

TEST_F(CellEntryApp, AnUnnamedUserFeeClassClearsTheRowButStillShowsTheRateColumns) {
    state.display.FeeRateDisplay = 0;
    const int row = InsertRowAfter();
    Type(row, NormNo, "1001001");
    sheet.SetText(row, OtherDirectRate, "1.5");
    // Class 13 has been given no name here, so both the class text and the old rate of 1.5 are
    // cleared. The rate columns are opened all the same, to a width of 800, while ConstructionCost
    // stays hidden.
    Type(row, FeeClassText, "13");
    EXPECT_EQ(sheet.Text(row, FeeClassText), "");
    EXPECT_EQ(sheet.Text(row, OtherDirectRate), "");
    EXPECT_EQ(sheet.ColWidth(OtherDirectRate), 800);
    EXPECT_EQ(sheet.ColWidth(ConstructionCost), 0);
}

}  // namespace

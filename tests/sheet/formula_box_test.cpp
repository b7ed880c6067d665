// The formula box Text5: the three ways of opening, the reference marks while a formula is typed,
// commit through the after-edit handler, the empty commit, cancel and the close from the grid.
#include <gtest/gtest.h>

#include <string>

#include "core/formula_references.h"
#include "editing_fixture.h"
#include "sheet/formula_box.h"
#include "ui/controls.h"

namespace {

using editingtest::EditingApp;

constexpr ui::Colour kOrange = ui::Rgb(255, 128, 0);

// Two rows play fixed parts: source is what formulas refer to, and row is the one being edited. In
// "[52,6]" the 52 is the RowId of source, not its position on the sheet, and 6 is the quantity
// column.
class FormulaBox : public EditingApp {
protected:
    ui::TextBox& box = w.Text5;
    int source = 0;  // RowId 52, quantity 5
    int row = 0;     // the row whose quantity is edited

    void SetUp() override {
        EditingApp::SetUp();
        source = AddRow({{core::NormNo, "1001001"}, {core::RowUnit, "m3"}, {core::Quantity, "5"}, {core::RowId, "52"}});
        row = AddRow({{core::NormNo, "1001002"}, {core::RowUnit, "m3"}, {core::RowId, "53"}});
        // The opening functions work on the current cell, so each test starts with the quantity of
        // the edited row selected.
        MakeCurrent(row, core::Quantity);
    }
    // Sends a key to the box itself, not to the grid. The tests use 13 for Enter, which commits,
    // and 27 for Esc, which cancels.
    void Key(int code) {
        int key = code;
        box.UserKeyDown(key, 0);
    }
    // The orange frame shows the quantity being edited, and the background colour checked by
    // Marked shows a quantity the formula refers to. The whole border is compared, so a frame
    // missing one side counts as no frame.
    bool Framed(int r) const { return sheet.CellBorder(r, core::Quantity) == ui::CellBorderLines{kOrange, 1, 1, 1, 1}; }
    bool Marked(int r) const { return sheet.CellBackColor(r, core::Quantity) == core::kReferenceMarkColour; }
    // Looks for leftovers only on row and source; a test that refers to a further row has to check
    // that row's mark itself.
    void ExpectClosed() {
        EXPECT_EQ(w.Editing.FormulaEditMode, 0);
        EXPECT_EQ(w.Editing.FormulaDecimalsText, "");
        EXPECT_EQ(box.Text(), "");
        EXPECT_FALSE(box.Visible());
        EXPECT_FALSE(Framed(row));
        EXPECT_FALSE(Marked(source));
    }
};

TEST_F(FormulaBox, TypingEqualsOpensTheBoxAndAClickedReferenceIsMarkedUntilEsc) {
    ASSERT_TRUE(sheet.EditCell());
    sheet.UserChangeEdit("=");
    EXPECT_EQ(w.Editing.FormulaEditMode, 8);
    EXPECT_EQ(w.Editing.FormulaEditRow, row);
    EXPECT_TRUE(box.Visible());
    EXPECT_EQ(box.Text(), "");
    EXPECT_TRUE(Framed(row));
    EXPECT_FALSE(sheet.Editing()) << "the box takes the typing over from the in-cell editor";

    // What the sheet's click puts at the caret.
    box.SetSelText("[52,6]");
    // Marks follow each change of the box's text, whether it is inserted at the caret or replaced
    // as a whole.
    EXPECT_TRUE(Marked(source));
    EXPECT_EQ(state.buffers.MarkedFormulaText, "[52,6]");
    box.SetSelText("*2");
    EXPECT_TRUE(Marked(source));
    box.SetText("3");
    EXPECT_FALSE(Marked(source)) << "a reference taken out of the text loses its mark";
    // Puts the mark back, so that Esc has one to remove.
    box.SetText("[52,6]+1");
    ASSERT_TRUE(Marked(source));

    Key(27);
    ExpectClosed();
    EXPECT_EQ(sheet.Row(), row);
    EXPECT_EQ(sheet.Col(), core::Quantity);
    EXPECT_EQ(sheet.Text(row, core::Quantity), "");
    EXPECT_EQ(sheet.Text(row, core::QuantityFormula), "");
}

TEST_F(FormulaBox, LaterEditChangesCopyTheFormulaIntoTheBox) {
    sheet.SetText(row, core::Quantity, "4");
    ASSERT_TRUE(sheet.EditCell());
    // The text after the equals sign moves into the box while the cell keeps its 4.
    sheet.UserChangeEdit("=2");
    EXPECT_EQ(box.Text(), "2");
    EXPECT_EQ(sheet.Text(row, core::Quantity), "4");
    // An edit in another cell while the box is open.
    MakeCurrent(source, core::RowName);
    ASSERT_TRUE(sheet.EditCell());
    // The full-width equals sign works like the plain one. The new text replaces the "2" in the
    // box and the caret goes to its end, position 3.
    sheet.UserChangeEdit("＝2*3");
    EXPECT_EQ(box.Text(), "2*3");
    EXPECT_EQ(box.SelStart(), 3);
    ASSERT_TRUE(sheet.EditCell());
    sheet.UserChangeEdit("名称");
    EXPECT_EQ(box.Text(), "2*3") << "a text without a leading = leaves the box as it is";
    EXPECT_EQ(box.SelStart(), 3);
}

// Both ways in, typing in the cell editor and the key, must look at the current column before
// opening.
TEST_F(FormulaBox, EqualsInAnotherColumnOpensNothing) {
    MakeCurrent(row, core::RowName);
    ASSERT_TRUE(sheet.EditCell());
    sheet.UserChangeEdit("=1");
    sheet::OpenFormulaBoxByKey(app);
    EXPECT_EQ(w.Editing.FormulaEditMode, 0);
    EXPECT_FALSE(box.Visible());
}

TEST_F(FormulaBox, SpaceOnAFormulaOpensItsExpressionAndEnterCommitsWithItsDecimals) {
    sheet.SetText(row, core::Quantity, "36");
    sheet.SetText(row, core::QuantityFormula, "12*3: 2位");
    sheet::OpenFormulaBoxWithRowFormula(app);
    EXPECT_EQ(box.Text(), "12*3");
    EXPECT_TRUE(box.Visible());
    // While the box is open the cell shows the expression in place of its 36. The stored "12*3:
    // 2位" is split at the colon into the box's text and the decimals kept for the commit.
    EXPECT_EQ(sheet.Text(row, core::Quantity), "=12*3");
    EXPECT_EQ(w.Editing.FormulaDecimalsText, "2位");
    EXPECT_EQ(w.Editing.FormulaEditMode, 8);
    EXPECT_TRUE(Framed(row));

    box.SetText("[52,6]/3");
    MakeCurrent(source, core::Quantity);  // a click that picked the reference moved the cell
    Key(13);
    ExpectClosed();
    EXPECT_EQ(sheet.Row(), row);
    // The result goes to the row the box was opened for, although source is current when Enter
    // comes. 5 / 3 = 1.666…, which two decimals make 1.67.
    EXPECT_EQ(sheet.Text(row, core::Quantity), "1.67");
    EXPECT_EQ(sheet.Text(row, core::QuantityFormula), "[52,6]/3: 2位");
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

TEST_F(FormulaBox, SpaceOnARowWithoutFormulaOpensNothing) {
    // A leftover value, set to show that it is cleared even when no box opens.
    w.Editing.FormulaDecimalsText = "3位";
    sheet::OpenFormulaBoxWithRowFormula(app);
    EXPECT_EQ(w.Editing.FormulaEditMode, 0);
    EXPECT_EQ(w.Editing.FormulaDecimalsText, "");
    EXPECT_FALSE(box.Visible());
}

// The quantity and formula are what the row must hold after Enter. For a refused formula they are
// the values it held before.
struct CommitCase {
    const char* unit;
    const char* typed;
    const char* quantity;
    const char* formula;
};

TEST_F(FormulaBox, EnterCommitsTheTypedFormulaOnce) {
    // The unit decides the decimals when none are stored: m3 keeps two, while t keeps three, so
    // 1/3 becomes 0.333. A leading equals sign of either width is left out of the stored formula.
    const CommitCase cases[] = {
        {"m3", "=5*2", "10", "5*2: 2位"},
        {"m3", "＝[52,6]*2", "10", "[52,6]*2: 2位"},
        {"t", "1/3", "0.333", "1/3: 3位"},
        // The evaluator refuses it: the quantity and formula from before the box opened stay.
        {"m3", "2*(3", "7", "5+2: 2位"},
        {"吨", "2*(3", "7", "5+2: 2位"},
    };
    for (const CommitCase& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " " + c.typed);
        sheet.SetText(row, core::RowUnit, c.unit);
        sheet.SetText(row, core::QuantityFormula, "");
        // An opening bracket is what tells a refused case here, so a valid formula with brackets
        // would need another way to tell them apart.
        const bool rejected = std::string(c.typed).find('(') != std::string::npos;
        if (rejected) {
            sheet.SetText(row, core::Quantity, "7");
            sheet.SetText(row, core::QuantityFormula, "5+2: 2位");
            // The refusal asks for an answer, which must be waiting before Enter is pressed.
            ui.QueueAnswer(ui::MsgAnswer::OK);
        }
        MakeCurrent(row, core::Quantity);
        sheet::OpenFormulaBoxByKey(app);
        ASSERT_TRUE(box.Visible());
        box.SetText(c.typed);
        Key(13);
        EXPECT_EQ(sheet.Text(row, core::Quantity), c.quantity);
        EXPECT_EQ(sheet.Text(row, core::QuantityFormula), c.formula);
        ExpectClosed();
    }
}

// Opening by key leaves the 7 in the cell, so the empty Enter only has to remove the stored
// formula.
TEST_F(FormulaBox, EmptyEnterDropsTheFormulaAndKeepsTheQuantity) {
    sheet.SetText(row, core::Quantity, "7");
    sheet.SetText(row, core::QuantityFormula, "[52,6]+2: 2位");
    sheet::OpenFormulaBoxByKey(app);
    Key(13);
    EXPECT_EQ(sheet.Text(row, core::Quantity), "7");
    EXPECT_EQ(sheet.Text(row, core::QuantityFormula), "");
    ExpectClosed();
}

// Opening with the row's formula overwrites the quantity with "=12*3", so both ways out must bring
// back 36. They differ in the formula: Esc keeps it and the empty Enter deletes it.
TEST_F(FormulaBox, EscAndEmptyEnterPutBackTheQuantityTheFormulaReplaced) {
    for (int key : {27, 13}) {
        SCOPED_TRACE(key);
        sheet.SetText(row, core::Quantity, "36");
        sheet.SetText(row, core::QuantityFormula, "12*3: 2位");
        MakeCurrent(row, core::Quantity);
        sheet::OpenFormulaBoxWithRowFormula(app);
        ASSERT_EQ(sheet.Text(row, core::Quantity), "=12*3");
        // Only the Enter round empties the box; with its text left in, Enter would commit 12*3
        // again.
        if (key == 13) box.SetText("");
        Key(key);
        EXPECT_EQ(sheet.Text(row, core::Quantity), "36");
        EXPECT_EQ(sheet.Text(row, core::QuantityFormula), key == 27 ? "12*3: 2位" : "");
        ExpectClosed();
    }
}

// Closing from the grid discards the typed formula without evaluating it. The mark is required
// beforehand so that its removal can be seen, and the untouched modified mark shows that nothing
// was committed.
TEST_F(FormulaBox, AClosingKeyInTheGridClosesWithoutCommitting) {
    sheet::OpenFormulaBoxByKey(app);
    box.SetText("[52,6]*4");
    ASSERT_TRUE(Marked(source));
    sheet::CloseFormulaBoxFromGrid(app);
    EXPECT_EQ(w.Editing.FormulaEditMode, 0);
    EXPECT_FALSE(box.Visible());
    EXPECT_EQ(box.Text(), "");
    EXPECT_FALSE(Marked(source));
    EXPECT_EQ(sheet.Text(row, core::Quantity), "");
    EXPECT_EQ(sheet.Text(row, core::QuantityFormula), "");
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

}  // namespace

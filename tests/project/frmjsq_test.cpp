// The expression calculator: opening on a row, cell picks with their marks, live evaluation with
// full-width operators, the write-back with its validity rule, and the closing ways.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "calc/formula_refresh.h"
#include "core/commands.h"
#include "project/frmjsq.h"
#include "sheet/bind_sheet_editing.h"
#include "support/app_fixture.h"

namespace {

using project::frmjsq;

// Background expected on a cell whose reference was picked into the formula; only the first test
// compares the colour, the others ask CellMarked.
constexpr ui::Colour kMark = ui::Rgb(224, 243, 248);

// Each test gets its own six-row sheet with a possible source row, two target rows and a row to
// wander off to. The tests drive the form through its simulated user events and then read the
// sheet cells and the hand-over state, so a case covers both the box texts and the write-back.
class CalculatorTest : public qftest::AppFixture {
protected:
    static constexpr int kSource = 1;  // RowId 52, quantity 4, m3
    static constexpr int kTarget = 2;  // RowId 60, m2, no quantity
    static constexpr int kTonnes = 3;  // RowId 61, 吨

    // ProjectModified is cleared after the rows are filled, so a 1 read later in a test stems from
    // that test's own steps and not from this preparation.
    void SetUp() override {
        sheet::BindSheetEditing(app);
        project::BindCalculator(app);
        sheet.SetCols(core::SheetColumnCount);
        sheet.SetRows(6);
        Row(kSource, "52", "挖土方", "m3", "4");
        Row(kTarget, "60", "铺草皮", "m2", "");
        Row(kTonnes, "61", "钢筋", "吨", "");
        Row(4, "62", "其他", "m", "");
        state.identity.ProjectModified = 0;
    }
    void Row(int r, const char* id, const char* name, const char* unit, const char* quantity) {
        sheet.SetText(r, core::RowId, id);
        sheet.SetText(r, core::RowName, name);
        sheet.SetText(r, core::RowUnit, unit);
        sheet.SetText(r, core::Quantity, quantity);
    }
    // The calculator opened as the menu 工具 > 计算器 opens it, on the row.
    frmjsq& Open(int row) {
        // The row has to be selected before the command runs, because the calculator takes its row
        // from the sheet's current row at opening.
        sheet.Select(row, core::Quantity);
        app.Commands().Run(core::Command::cdjsq_Click);
        auto* form = dynamic_cast<frmjsq*>(ui.LastShownForm());
        EXPECT_NE(form, nullptr);
        return *form;
    }
    static void Press(frmjsq& form, int key) { form.Text1.UserKeyPress(key); }
};

// Follows one formula through its whole life. The source quantity is 4, so the typed text gives
// 4*2.5+(1+2) = 13; Enter writes result and formula, and a later recalculation reads the reference
// again.
TEST_F(CalculatorTest, PickTypeAndEnterWriteTheRoundedResult) {
    frmjsq& form = Open(kTarget);
    EXPECT_EQ(form.Caption(), "表达式计算器  铺草皮");
    EXPECT_EQ(form.Combo1.Text(), "2位");
    EXPECT_EQ(form.Text1.Text(), "");
    // Pick mode is 8 while the calculator is open and must be back at 0 after every way of
    // closing.
    EXPECT_EQ(state.handOver.CalcPickMode, 8);
    EXPECT_EQ(state.identity.CurrentRow, kTarget);

    // The reference names the source by its RowId 52, not by its sheet row 1, followed by the
    // column number of the clicked cell.
    sheet.UserClickCell(kSource, core::Quantity);
    EXPECT_EQ(form.Text1.Text(), "[52,6]");
    EXPECT_TRUE(sheet.CellMarked(kSource, core::Quantity));
    EXPECT_EQ(sheet.CellBackColor(kSource, core::Quantity), kMark);

    // The full-width signs are replaced in the box itself, so the stored formula later holds only
    // the plain operators.
    form.Text1.UserTyped(form.Text1.Text() + "×2.5＋（1＋2）");
    EXPECT_EQ(form.Text1.Text(), "[52,6]*2.5+(1+2)");
    EXPECT_EQ(form.Text2.Text(), "13");

    sheet.Select(4, core::RowName);  // the sheet moving on does not move the calculator's row
    Press(form, 13);
    EXPECT_EQ(sheet.Text(kTarget, core::Quantity), "13");
    // The stored form is the expression, a colon with a space, and the rounding choice; opening
    // splits it again at that point.
    EXPECT_EQ(sheet.Text(kTarget, core::QuantityFormula), "[52,6]*2.5+(1+2): 2位");
    EXPECT_EQ(sheet.Text(4, core::Quantity), "");
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_EQ(state.handOver.CalcPickMode, 0);
    EXPECT_FALSE(sheet.CellMarked(kSource, core::Quantity));
    EXPECT_EQ(sheet.CellBorder(kTarget, core::Quantity).left, 0);
    EXPECT_EQ(sheet.Row(), kTarget);
    EXPECT_EQ(sheet.Col(), core::Quantity);
    EXPECT_FALSE(form.Loaded());
    // The pick target refers to a box of the form, so it has to be null once the form is unloaded.
    EXPECT_EQ(w.PickTargets.Calculator.box, nullptr);

    // Now 4.1234*2.5+3 = 13.3085, which the stored 2位 turns into 13.31. This shows that the
    // rounding is read back from the formula cell.
    sheet.SetText(kSource, core::Quantity, "4.1234");
    calc::Subsxjss(app);
    EXPECT_EQ(sheet.Text(kTarget, core::Quantity), "13.31");
}

// Halves go upwards, not away from zero: 0.125 gives 0.13 but -1.235 gives -1.23. With 7位 the text
// still ends at six significant digits, 1.23457. A negative or fractional number of places gives
// an empty text.
TEST_F(CalculatorTest, ResultTextRoundsHalfUpWithALeadingZero) {
    const struct {
        double v;
        const char* rounding;
        const char* want;
    } cases[] = {
        {0.125, "2位", "0.13"}, {-1.235, "2位", "-1.23"}, {0.5, "任意", "0.5"}, {12.3456, "2位", "12.35"},
        {2.5, "0位", "3"},      {1.234567, "7位", "1.23457"}, {1.5, "-1位", ""},  {1.5, "2.5位", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.v) + " " + c.rounding);
        EXPECT_EQ(project::CalculatorResultText(c.v, c.rounding), c.want);
    }
}

// The rounding stored behind the formula wins. Without a formula a quantity such as .25 gives 任意
// and is shown as 0.25, while an empty one or 0 leaves the default, 3位 for 吨 and 2位 for m2. In the
// last case nothing follows the colon, so the text counts wholly as formula.
TEST_F(CalculatorTest, OpeningChoosesTheRoundingFromTheRow) {
    const struct {
        int row;
        const char* formula;
        const char* quantity;
        const char* rounding;
        const char* text1;
    } cases[] = {
        {kTarget, "[52,6]*2: 3位", "", "3位", "[52,6]*2"},
        {kTarget, "", ".25", "任意", "0.25"},
        {kTonnes, "", "", "3位", ""},
        {kTarget, "", "0", "2位", "0"},
        {kTarget, "1+2:", "", "2位", "1+2:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.formula) + "|" + c.quantity);
        // Both cells are set for each case, since the cases share one sheet and the kTarget row
        // comes up several times.
        sheet.SetText(c.row, core::QuantityFormula, c.formula);
        sheet.SetText(c.row, core::Quantity, c.quantity);
        frmjsq& form = Open(c.row);
        EXPECT_EQ(form.Combo1.Text(), c.rounding);
        EXPECT_EQ(form.Text1.Text(), c.text1);
        // A stored reference is marked again at opening, so the source cell is expected to be
        // marked just for the case that begins with [52,6].
        EXPECT_EQ(sheet.CellMarked(kSource, core::Quantity), std::string(c.formula).find("[52,6]") == 0);
        // Key 27 is Esc: it closes the form, takes the marks away and leaves formula and quantity
        // as they were.
        Press(form, 27);
        EXPECT_FALSE(form.Loaded());
        EXPECT_FALSE(sheet.CellMarked(kSource, core::Quantity));
        EXPECT_EQ(sheet.Text(c.row, core::QuantityFormula), c.formula);
        EXPECT_EQ(sheet.Text(c.row, core::Quantity), c.quantity);
    }
}

// Covers a syntax error, a division by zero and a reference to a RowId that is not on the sheet.
// The earlier quantity 7 and its formula must both survive, and the form closes all the same.
TEST_F(CalculatorTest, InvalidFormulasWriteNothing) {
    const struct {
        const char* formula;
        const char* shown;
    } cases[] = {{"1+*", "错误的表达式"}, {"1/0", ""}, {"[999,6]+5", "无效的单元格引用"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        sheet.SetText(kTarget, core::Quantity, "7");
        sheet.SetText(kTarget, core::QuantityFormula, "3+4: 2位");
        frmjsq& form = Open(kTarget);
        form.Text1.UserTyped(c.formula);
        // For 1+* any non-empty text will do; the other two must match exactly, and 1/0 leaves the
        // result box empty.
        if (std::string(c.formula) != "1+*") EXPECT_EQ(form.Text2.Text(), c.shown);
        else EXPECT_NE(form.Text2.Text(), "");
        form.Command1.UserClicked();
        EXPECT_FALSE(form.Loaded());
        EXPECT_EQ(sheet.Text(kTarget, core::Quantity), "7");
        EXPECT_EQ(sheet.Text(kTarget, core::QuantityFormula), "3+4: 2位");
        EXPECT_EQ(state.handOver.CalcPickMode, 0);
    }
}

TEST_F(CalculatorTest, ClearedFormulaDropsTheStoredOneAndKeepsTheQuantity) {
    sheet.SetText(kTarget, core::Quantity, "7");
    sheet.SetText(kTarget, core::QuantityFormula, "3+4: 2位");
    frmjsq& form = Open(kTarget);
    EXPECT_EQ(form.Text2.Text(), "7");
    form.Command2.UserClicked();
    EXPECT_EQ(form.Text1.Text(), "");
    EXPECT_EQ(form.Text2.Text(), "");
    // Confirming an empty box is not an invalid formula: the formula cell is emptied, while the 7
    // stays as a plain quantity.
    form.Command1.UserClicked();
    EXPECT_EQ(sheet.Text(kTarget, core::QuantityFormula), "");
    EXPECT_EQ(sheet.Text(kTarget, core::Quantity), "7");
}

TEST_F(CalculatorTest, ZeroResultIsStoredWithAnEmptyQuantity) {
    sheet.SetText(kTarget, core::Quantity, "7");
    frmjsq& form = Open(kTarget);
    form.Combo1.UserTyped("1位");
    form.Text1.UserTyped("2-2");
    EXPECT_EQ(form.Text2.Text(), "0");
    Press(form, 13);
    // The box shows 0, yet the quantity cell becomes empty instead of taking a 0; the formula is
    // still stored with its rounding.
    EXPECT_EQ(sheet.Text(kTarget, core::Quantity), "");
    EXPECT_EQ(sheet.Text(kTarget, core::QuantityFormula), "2-2: 1位");
}

TEST_F(CalculatorTest, ShowingItAgainKeepsItsRowAndThePickReplacesTheSelection) {
    frmjsq& form = Open(kTarget);
    form.Text1.UserTyped("1+2*3");
    // Selects one character from offset 2, the 2 in 1+2*3, which the next pick has to replace.
    form.Text1.UserSelected(2, 1);
    sheet.Select(kTonnes, core::Quantity);
    // This command shows the open calculator again. The selection is on another row by now, and
    // CalculatorRow must not follow it.
    app.Commands().Run(core::Command::frmjsq);
    EXPECT_EQ(form.CalculatorRow(), kTarget);
    sheet.UserClickCell(kSource, core::Quantity);
    EXPECT_EQ(form.Text1.Text(), "1+[52,6]*3");
    // The caret goes to the end of the whole text, which is 10 characters long, not to position 8
    // right behind the inserted reference. The result is 1+4*3 = 13.
    EXPECT_EQ(form.Text1.SelStart(), 10);
    EXPECT_EQ(form.Text2.Text(), "13");
    // Closing by the window's control menu acts like Esc: the pending 13 is not written to the
    // quantity.
    form.UnloadForm(ui::UnloadMode::FormControlMenu);
    EXPECT_EQ(state.handOver.CalcPickMode, 0);
    EXPECT_FALSE(sheet.CellMarked(kSource, core::Quantity));
    EXPECT_EQ(sheet.Text(kTarget, core::Quantity), "");
}

}  // namespace

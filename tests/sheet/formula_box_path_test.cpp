// The formula box as the estimator meets it, driven only through what the user does: keys on the
// grid and in its in-cell editor, clicks on cells, typing and keys in Text5. The keys of the sheet,
// its click and the box were built apart; this follows one quantity through every way in and out.
#include <gtest/gtest.h>

#include <string>

#include "core/formula_references.h"
#include "core/sheet_columns.h"
#include "events_fixture.h"
#include "ui/controls.h"

namespace {

using namespace core;

constexpr ui::Colour kOrange = ui::Rgb(255, 128, 0);

class FormulaBoxPath : public eventstest::EventsApp {
protected:
    ui::TextBox& box = w.Text5;
    int source = 0;  // quantity 5
    int target = 0;  // the quantity the formulas are typed for

    void SetUp() override {
        EventsApp::SetUp();
        NewProject(Budget);
        sheet.SetEditable(ui::GridEditable::KeyboardMouse);
        sheet.SetFixedCols(0);
        source = AddRowBelow(1, {{RowName, "挖土方"}, {RowUnit, "m3"}, {Quantity, "5"}});
        target = AddRowBelow(source, {{RowName, "填土方"}, {RowUnit, "m3"}});
    }
    // A key on the grid outside the in-cell editor: key down, then its character unless something
    // took the key.
    void PressOnGrid(int keyCode, int character) {
        int code = keyCode;
        if (!sheet.UserKeyDown(code, 0) || character == 0) return;
        int typed = character;
        sheet.UserKeyPress(typed);
    }
    void PressInBox(int keyCode) {
        int code = keyCode;
        box.UserKeyDown(code, 0);
    }
    // "=" typed in the open in-cell editor: its key, its character, the editor's new text.
    void TypeEqualsInEditor() {
        int code = 187;
        sheet.UserKeyDownEdit(code, 0);
        int typed = '=';
        sheet.UserKeyPressEdit(typed);
        sheet.UserChangeEdit("=");
    }
    // What the box's text gains by typing at its caret.
    void TypeInBox(const std::string& text) { box.UserTyped(box.Text() + text); }
    std::string Reference(int row, int col) const { return "[" + Id(row) + "," + std::to_string(col) + "]"; }
    bool Framed(int row) const {
        return sheet.CellBorder(row, Quantity) == ui::CellBorderLines{kOrange, 1, 1, 1, 1};
    }
    bool Marked(int row) const { return sheet.CellBackColor(row, Quantity) == kReferenceMarkColour; }
    void ExpectOpenFor(int row) {
        EXPECT_EQ(w.Editing.FormulaEditMode, 8);
        EXPECT_EQ(w.Editing.FormulaEditRow, row);
        EXPECT_TRUE(box.Visible());
        EXPECT_TRUE(box.HasFocus());
        EXPECT_TRUE(Framed(row));
        EXPECT_FALSE(sheet.Editing()) << "the box takes the typing, not the in-cell editor";
    }
    void ExpectClosedOn(int row) {
        EXPECT_EQ(w.Editing.FormulaEditMode, 0);
        EXPECT_EQ(w.Editing.FormulaDecimalsText, "");
        EXPECT_EQ(box.Text(), "");
        EXPECT_FALSE(box.Visible());
        EXPECT_FALSE(Framed(row));
        EXPECT_FALSE(Marked(source)) << "no reference mark outlives the box";
        EXPECT_EQ(sheet.Row(), row);
        EXPECT_EQ(sheet.Col(), Quantity);
    }
};

TEST_F(FormulaBoxPath, EqualsKeyClickedReferenceAndEnterCommitThroughCellEntry) {
    sheet.UserClickCell(target, Quantity);
    PressOnGrid(187, '=');
    ExpectOpenFor(target);
    EXPECT_EQ(box.Text(), "");

    TypeInBox("2*");
    sheet.UserClickCell(source, Quantity);
    EXPECT_EQ(box.Text(), "2*" + Reference(source, Quantity));
    EXPECT_EQ(box.SelStart(), static_cast<int>(box.Text().size()));
    EXPECT_TRUE(box.HasFocus()) << "the click gives the focus back to the box";
    EXPECT_TRUE(Marked(source));
    EXPECT_TRUE(Framed(target));
    EXPECT_EQ(sheet.Row(), source);

    PressInBox(ui::key::Return);
    ExpectClosedOn(target);
    // 2 × 5 with a plain unit keeps two decimals.
    EXPECT_EQ(sheet.Text(target, Quantity), "10");
    EXPECT_EQ(sheet.Text(target, QuantityFormula), "2*" + Reference(source, Quantity) + ": 2位");
    EXPECT_EQ(sheet.Text(source, Quantity), "5");
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_TRUE(sheet.HasFocus());
}

TEST_F(FormulaBoxPath, SpaceAndEnterReopenTheFormulaEscKeepsItEnterRecommitsWithItsDecimals) {
    sheet.SetText(target, Quantity, "36");
    sheet.SetText(target, QuantityFormula, "12*3: 3位");
    sheet.UserClickCell(target, Quantity);

    PressOnGrid(ui::key::Space, ' ');
    ExpectOpenFor(target);
    EXPECT_EQ(box.Text(), "12*3");
    EXPECT_EQ(sheet.Text(target, Quantity), "=12*3");
    EXPECT_EQ(w.Editing.FormulaDecimalsText, "3位");
    PressInBox(ui::key::Escape);
    ExpectClosedOn(target);
    EXPECT_EQ(sheet.Text(target, Quantity), "36");
    EXPECT_EQ(sheet.Text(target, QuantityFormula), "12*3: 3位");

    PressOnGrid(ui::key::Return, 13);
    ExpectOpenFor(target);
    EXPECT_EQ(box.Text(), "12*3");
    box.UserTyped("");
    TypeInBox("1/3+");
    sheet.UserClickCell(source, Quantity);
    ASSERT_TRUE(Marked(source));
    PressInBox(ui::key::Return);
    ExpectClosedOn(target);
    // 1/3 + 5 = 5.3333…, to the three decimals the reopened formula carried.
    EXPECT_EQ(sheet.Text(target, Quantity), "5.333");
    EXPECT_EQ(sheet.Text(target, QuantityFormula), "1/3+" + Reference(source, Quantity) + ": 3位");
}

TEST_F(FormulaBoxPath, EqualsTypedInTheCellEditorMovesTheTypingIntoTheBox) {
    sheet.SetText(target, Quantity, "6");
    sheet.UserClickCell(target, Quantity);
    PressOnGrid(ui::key::F2, 0);
    ASSERT_TRUE(sheet.Editing());
    TypeEqualsInEditor();
    ExpectOpenFor(target);
    EXPECT_EQ(box.Text(), "");
    EXPECT_EQ(sheet.Text(target, Quantity), "6") << "the cell keeps its value until the box commits";

    TypeInBox("3+");
    sheet.UserClickCell(source, Quantity);
    PressInBox(ui::key::Return);
    ExpectClosedOn(target);
    EXPECT_EQ(sheet.Text(target, Quantity), "8");
    EXPECT_EQ(sheet.Text(target, QuantityFormula), "3+" + Reference(source, Quantity) + ": 2位");
}

TEST_F(FormulaBoxPath, EscInTheBoxAfterAPickPutsTheCursorBackAndChangesNothing) {
    sheet.UserClickCell(target, Quantity);
    PressOnGrid(187, '=');
    sheet.UserClickCell(source, Quantity);
    ASSERT_TRUE(Marked(source));
    PressInBox(ui::key::Escape);
    ExpectClosedOn(target);
    EXPECT_EQ(sheet.Text(target, Quantity), "");
    EXPECT_EQ(sheet.Text(target, QuantityFormula), "");
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(FormulaBoxPath, EmptyEnterDropsTheFormulaAndKeepsTheQuantity) {
    sheet.SetText(target, Quantity, "7");
    sheet.SetText(target, QuantityFormula, "[99,6]+2: 2位");
    sheet.UserClickCell(target, Quantity);
    PressOnGrid(187, '=');
    PressInBox(ui::key::Return);
    ExpectClosedOn(target);
    EXPECT_EQ(sheet.Text(target, Quantity), "7");
    EXPECT_EQ(sheet.Text(target, QuantityFormula), "");
}

TEST_F(FormulaBoxPath, AClosingKeyInTheQuantityEditorClosesTheBoxWithoutCommitting) {
    sheet.SetText(target, Quantity, "4");
    sheet.UserClickCell(target, Quantity);
    PressOnGrid(187, '=');
    TypeInBox("9*9");
    // The in-cell editor of the current quantity opens (the sheet is edited by keyboard) while
    // the box waits.
    sheet.UserStartEdit();
    ASSERT_TRUE(sheet.Editing());
    ASSERT_EQ(w.Editing.FormulaEditMode, 8);
    int code = ui::key::Escape;
    sheet.UserKeyDownEdit(code, 0);
    EXPECT_FALSE(sheet.Editing());
    EXPECT_EQ(w.Editing.FormulaEditMode, 0);
    EXPECT_FALSE(box.Visible());
    EXPECT_EQ(box.Text(), "");
    EXPECT_FALSE(Marked(target));
    EXPECT_EQ(sheet.Text(target, Quantity), "4");
    EXPECT_EQ(sheet.Text(target, QuantityFormula), "");
}

}  // namespace

// The fee program's expression calculator, opened by 计算器 on a cell of the sheet: the cell's
// number as the first expression, the value shown as the expression is typed and rounded by the
// decimals box, and 确定 writing the value into the cell and recomputing the row.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "apps/qffee/fee_rows.h"
#include "apps/qffee/frmjsq.h"
#include "fee_app_fixture.h"
#include "ui/menu.h"

namespace frmjsq_test {

using qffee::frmjsq;

// Row 3 is the one SetUp inserts below row 2. Column 9 holds the first period's quantity, with its
// amount beside it in column 10.
constexpr int kRow = 3;
constexpr int kPeriodOne = 9;

class FeeCalculator : public qffee_test::FeeAppFixture {
protected:
    void SetUp() override {
        FeeAppFixture::SetUp();
        sheet.Select(2, 4);
        qffee::subchrh(app);
        Type(kRow, 2, "101-1");
        Type(kRow, 4, "保险费");
        Type(kRow, 6, "10");
        Type(kRow, kPeriodOne, "12.50");
        // Cleared so that a 1 found later comes from the calculator and not from filling in the
        // row.
        state.FeeSheetModified = 0;
    }

    // The calculator opens on the current cell, so the cell is selected before the menu click. One
    // the script leaves open is closed by its close box, without confirming.
    bool WithCalculator(int row, int col, const std::function<void(frmjsq&)>& script) {
        sheet.Select(row, col);
        bool shown = false;
        ui.OnModal("frmjsq", [&](ui::Form& form) {
            shown = true;
            script(static_cast<frmjsq&>(form));
            if (form.Loaded()) form.UserClose();
        });
        main.munjsq.UserClicked();
        return shown;
    }
    // The index of a decimals choice in the box.
    static int Choice(const frmjsq& c, const std::string& text) {
        // Looking the choice up by its text keeps the cases independent of the order in the box.
        for (int i = 0; i < c.Combo1.ListCount(); ++i)
            if (c.Combo1.List(i) == text) return i;
        ADD_FAILURE() << text;
        return 0;
    }
};

// 12.50 opens as 12.5, since the cell is taken as a number and not as its text. A cell without a
// number leaves both boxes empty and does not show 0.
TEST_F(FeeCalculator, OpensOnTheCellsNumber) {
    ASSERT_TRUE(WithCalculator(kRow, kPeriodOne, [&](frmjsq& c) {
        EXPECT_EQ(c.Caption(), "表达式计算器  保险费");
        EXPECT_EQ(c.Text1.Text(), "12.5");
        EXPECT_EQ(c.Text2.Text(), "12.5");
        EXPECT_EQ(c.Combo1.Text(), "2位");
        EXPECT_EQ(c.Combo1.ListCount(), 6);
    }));
    ASSERT_TRUE(WithCalculator(kRow, 4, [&](frmjsq& c) {  // the name holds no number
        EXPECT_EQ(c.Text1.Text(), "");
        EXPECT_EQ(c.Text2.Text(), "");
    }));
}

// Halves go towards the larger number, so 2.5 gives 3 and -2.5 gives -2. A fraction below one
// loses its leading zero, though 1/3 at 0位 still shows 0. A broken expression gives the error
// text, but 1/0 gives an empty value.
TEST_F(FeeCalculator, TheResultRoundsByTheDecimalsChoice) {
    struct Case {
        const char* expression;
        const char* choice;
        const char* shown;
    };
    const Case cases[] = {
        {"1/3", "2位", ".33"},          {"1/3", "任意", ".333333333333333"}, {"1/3", "0位", "0"},
        {"10/3", "2位", "3.33"},        {"2.5", "0位", "3"},                 {"-2.5", "0位", "-2"},
        {"1/3", "4位", ".3333"},        {"sqr( 16 ) * 2", "1位", "8"},        {"2+", "2位", "错误的表达式"},
        {"2+", "任意", "错误的表达式"}, {"1/0", "2位", ""},
    };
    ASSERT_TRUE(WithCalculator(kRow, kPeriodOne, [&](frmjsq& c) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.expression) + " " + k.choice);
            // Typing under 2位 first means that the switch to the tested choice has to work from
            // the full value: 1/3 goes from .33 to .3333 at 4位, which rounding the shown text
            // could not give.
            c.Combo1.UserSelected(Choice(c, "2位"));
            c.Text1.UserTyped(k.expression);
            c.Combo1.UserSelected(Choice(c, k.choice));
            EXPECT_EQ(c.Text2.Text(), k.shown);
        }
        // A choice typed by hand that is none of the entries leaves the value unrounded.
        c.Combo1.UserTyped("7位");
        c.Text1.UserTyped("1/8");
        EXPECT_EQ(c.Text2.Text(), ".125");
    }));
}

TEST_F(FeeCalculator, ConfirmWritesTheValueAndRecomputesTheRow) {
    ASSERT_TRUE(WithCalculator(kRow, kPeriodOne, [&](frmjsq& c) {
        c.Text1.UserTyped("3*1.5");
        int enter = ui::key::Return;
        c.Text1.UserKeyPress(enter);  // Enter in the expression box confirms
        EXPECT_FALSE(c.Loaded());
    }));
    EXPECT_EQ(sheet.Text(kRow, kPeriodOne), "4.5");
    // The quantity 4.5 times the price 10 gives 45.00. The total in the last column is the same
    // because no other period has a quantity.
    EXPECT_EQ(sheet.Text(kRow, kPeriodOne + 1), "45.00");
    EXPECT_EQ(sheet.Text(kRow, sheet.Cols() - 1), "45.00");
    EXPECT_EQ(state.FeeSheetModified, 1);
}

// The first three cases yield no value to write. The last two yield 7 but point at a head row and
// at the 序号 column, which must keep their text.
TEST_F(FeeCalculator, NothingIsWrittenForARejectedExpressionOrOutsideTheBody) {
    struct Case {
        const char* name;
        int row, col;
        const char* expression;
    };
    for (const Case& k : {Case{"1/0", kRow, kPeriodOne, "1/0"}, Case{"2+", kRow, kPeriodOne, "2+"},
                          Case{"empty", kRow, kPeriodOne, ""}, Case{"head row", 1, kPeriodOne, "7"},
                          Case{"序号", kRow, 0, "7"}}) {
        SCOPED_TRACE(k.name);
        state.FeeSheetModified = 0;
        const std::string before = sheet.Text(k.row, k.col);
        ASSERT_TRUE(WithCalculator(k.row, k.col, [&](frmjsq& c) {
            c.Text1.UserTyped(k.expression);
            c.Command1.UserClicked();
        }));
        EXPECT_EQ(sheet.Text(k.row, k.col), before);
        EXPECT_EQ(state.FeeSheetModified, 1);  // recomputed and marked all the same
    }
    EXPECT_EQ(sheet.Text(kRow, kPeriodOne), "12.50");
}

// The second pass reuses the sheet of the first, so the checks after the loop cover both ways out.
TEST_F(FeeCalculator, CancelAndEscWriteNothing) {
    for (bool esc : {true, false}) {
        ASSERT_TRUE(WithCalculator(kRow, kPeriodOne, [&](frmjsq& c) {
            c.Text1.UserTyped("99");
            if (esc) {
                int key = ui::key::Escape;
                c.Text1.UserKeyPress(key);
            } else {
                c.Command3.UserClicked();
            }
            EXPECT_FALSE(c.Loaded());
        }));
    }
    EXPECT_EQ(sheet.Text(kRow, kPeriodOne), "12.50");
    EXPECT_EQ(state.FeeSheetModified, 0);
}

}  // namespace frmjsq_test

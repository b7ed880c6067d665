// The numbers of the fee sheet as the user meets them: typing quantities and prices, the refresh
// (F5) and the recomputation after the file properties, with the amount formats and the grand total
// row.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "apps/qffee/fee_calc.h"
#include "apps/qffee/fee_state.h"
#include "fee_app_fixture.h"
#include "ui/toolbar.h"

namespace fee_calc_test {

// A new sheet whose row 3 (第200章) is a section row "202-1" and row 4 a detail row under it.
class FeeSheetNumbers : public qffee_test::FeeAppFixture {
protected:
    // Section rows count towards the grand total row and detail rows do not, so the tests need one
    // of each.
    static constexpr int kSection = 3;
    static constexpr int kDetail = 4;
    static constexpr int kTotal = 9;
    void SetUp() override {
        // The base set-up comes first because loading the main window prepares the sheet whose
        // cells are changed here.
        FeeAppFixture::SetUp();
        // SetText puts text straight into a cell, without the computation that follows a typed
        // edit. The tests use it to prepare prices and names, and Type where the program has to
        // react.
        sheet.SetText(kSection, 1, "");
        sheet.SetText(kSection, 2, "202-1");
        sheet.SetText(kDetail, 1, "");
        sheet.SetText(kDetail, 4, "人工清理");
    }
};

TEST_F(FeeSheetNumbers, ContractAmountInEachAmountFormat) {
    struct Case {
        double decimals;
        const char* price;
        const char* quantity;
        const char* amount;
    };
    // The first number is the format code: 0, 10, 100, 1000 and 10000 give none to four decimals,
    // and 8 writes the digits the amount has, without a leading zero. So 12.5 × 3 = 37.5 shows as
    // 38 under code 0 and as 37.50 under 100. A zero, empty or non-numeric factor leaves the
    // amount empty.
    const Case cases[] = {
        {100, "12.5", "3", "37.50"},  {0, "12.5", "3", "38"},        {10, "12.5", "3", "37.5"},
        {1000, "12.5", "3", "37.500"}, {10000, "12.5", "3", "37.5000"}, {8, "12.5", "3", "37.5"},
        {100, "2.675", "1", "2.68"},  {100, "12.5", "0", ""},         {100, "12.5", "", ""},
        {100, "12.5", "abc", ""},     {100, "", "3", ""},            {100, "-1.5", "3", "-4.50"},
        {8, "0.25", "3", ".75"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.price) + " × " + c.quantity + " at " + std::to_string(c.decimals));
        state.AmountDecimals = c.decimals;
        sheet.SetText(kSection, 6, c.price);
        // The old text shows that an empty result is really written: a computation that skipped
        // the cell would leave "stale" there.
        sheet.SetText(kSection, 8, "stale");
        Type(kSection, 7, c.quantity);
        EXPECT_EQ(sheet.Text(kSection, 8), c.amount);
        EXPECT_EQ(sheet.Text(kTotal, 8), c.amount);  // the only numbered row with an amount
    }
}

TEST_F(FeeSheetNumbers, PeriodQuantityFillsItsAmountTheRowTotalsAndTwoGrandTotals) {
    sheet.SetText(kSection, 6, "12.5");
    // Column 14 belongs to a period this test does not type into, so its text reveals whether an
    // edit rewrites more of the grand total row than the columns it touched.
    sheet.SetText(kTotal, 14, "keep");
    Type(kSection, 9, "1.5");
    Type(kSection, 11, "2.25");
    EXPECT_EQ(sheet.Text(kSection, 10), "18.75");
    // 12.5 × 2.25 = 28.125, shown as 28.13. The row total then adds the shown texts, 18.75 + 28.13
    // = 46.88.
    EXPECT_EQ(sheet.Text(kSection, 12), "28.13");
    EXPECT_EQ(sheet.Text(kSection, 39), "3.750");
    EXPECT_EQ(sheet.Text(kSection, 40), "46.88");  // the shown amounts added
    EXPECT_EQ(sheet.Text(kTotal, 10), "18.75");
    EXPECT_EQ(sheet.Text(kTotal, 12), "28.13");
    EXPECT_EQ(sheet.Text(kTotal, 40), "46.88");
    EXPECT_EQ(sheet.Text(kTotal, 8), "");
    EXPECT_EQ(sheet.Text(kTotal, 14), "keep");  // the other cells of the grand total row stay
    EXPECT_EQ(sheet.Text(kTotal, 39), "");      // quantities are never summed there
    EXPECT_EQ(state.FeeSheetModified, 1);
    EXPECT_EQ(main.sbStatusBar.Panel(1).Text(), "修改");

    Type(kSection, 11, "0.3333");
    Type(kSection, 9, "1");
    // Total quantities have at least three decimals but keep a fourth when there is one: 1 +
    // 0.3333 gives 1.3333, where 1.5 + 2.25 gave 3.750.
    EXPECT_EQ(sheet.Text(kSection, 39), "1.3333");
}

TEST_F(FeeSheetNumbers, ContractQuantityStaysOutOfTheRowTotals) {
    sheet.SetText(kSection, 6, "10");
    Type(kSection, 9, "2");
    // The contract quantity is typed last, with a period already filled, so a contract amount
    // counted by mistake would turn the total of 20.00 into 70.00.
    Type(kSection, 7, "5");
    EXPECT_EQ(sheet.Text(kSection, 8), "50.00");
    EXPECT_EQ(sheet.Text(kSection, 39), "2.000");
    EXPECT_EQ(sheet.Text(kSection, 40), "20.00");
    EXPECT_EQ(sheet.Text(kTotal, 8), "50.00");
    EXPECT_EQ(sheet.Text(kTotal, 40), "20.00");
}

// Column 39 is derived from the period quantities. Committing a number there computes it again,
// and with no period filled the sum is zero, which is written as empty text.
TEST_F(FeeSheetNumbers, QuantityTypedIntoTheTotalColumnEndsEmptyWithoutPeriods) {
    sheet.SetText(kSection, 6, "10");
    Type(kSection, 39, "4");
    EXPECT_EQ(sheet.Text(kSection, 39), "");
    EXPECT_EQ(sheet.Text(kSection, 40), "");
}

TEST_F(FeeSheetNumbers, DetailRowAmountsNeverReachTheGrandTotalRow) {
    sheet.SetText(kDetail, 6, "12.5");
    Type(kDetail, 9, "3");
    EXPECT_EQ(sheet.Text(kDetail, 10), "37.50");
    EXPECT_EQ(sheet.Text(kDetail, 39), "");  // an edit in a detail row computes only its amount
    EXPECT_EQ(sheet.Text(kTotal, 10), "");
    EXPECT_EQ(sheet.Text(kDetail, 4), "  人工清理");
    EXPECT_EQ(sheet.CellForeColor(kDetail, 1), ui::Rgb(0, 128, 128));
    // The refresh gives the detail row its own totals, yet the grand total row still leaves them
    // out because the row has no number.
    qffee::RefreshFeeSheet(app);
    EXPECT_EQ(sheet.Text(kDetail, 39), "3.000");  // the refresh computes every row's totals
    EXPECT_EQ(sheet.Text(kDetail, 40), "37.50");
    EXPECT_EQ(sheet.Text(kTotal, 10), "");
    EXPECT_EQ(sheet.Text(kTotal, 40), "");
}

// Amounts follow a typed quantity, not a typed price: 12.5 × 2 = 25.00 stays after the price
// becomes 20, and the refresh then makes it 20 × 2 = 40.00.
TEST_F(FeeSheetNumbers, EditingTheUnitPriceChangesNoAmountUntilTheRefresh) {
    sheet.SetText(kSection, 6, "12.5");
    Type(kSection, 9, "2");
    Type(kSection, 6, "20");
    EXPECT_EQ(sheet.Text(kSection, 10), "25.00");
    EXPECT_EQ(sheet.Text(kTotal, 10), "25.00");
    main.menusxbg.UserClicked();
    EXPECT_EQ(sheet.Text(kSection, 10), "40.00");
    EXPECT_EQ(sheet.Text(kSection, 40), "40.00");
    EXPECT_EQ(sheet.Text(kTotal, 10), "40.00");
    EXPECT_EQ(sheet.Text(kTotal, 40), "40.00");
}

// Two ways of totalling a row are kept apart here. Edits and the refresh add the shown amounts,
// 0.33 + 0.33 = 0.66, while sunbghjjs adds the unrounded products, 0.333 + 0.333 = 0.666, and
// shows 0.67. Sharing one sum between them would break one of the two expectations.
TEST_F(FeeSheetNumbers, ShownAmountsAgainstUnroundedSums) {
    sheet.SetText(kSection, 6, "0.333");
    Type(kSection, 9, "1");
    Type(kSection, 11, "1");
    EXPECT_EQ(sheet.Text(kSection, 10), "0.33");
    EXPECT_EQ(sheet.Text(kSection, 12), "0.33");
    EXPECT_EQ(sheet.Text(kSection, 40), "0.66");
    qffee::RefreshFeeSheet(app);
    EXPECT_EQ(sheet.Text(kSection, 40), "0.66");
    EXPECT_EQ(sheet.Text(kTotal, 40), "0.66");
    qffee::sunbghjjs(app);
    EXPECT_EQ(sheet.Text(kSection, 40), "0.67");
    // The grand totals follow at once: the sum of what the rows now show.
    EXPECT_EQ(sheet.Text(kTotal, 10), "0.33");
    // The total of column 40 is taken from the rows' own column 40. Adding the period totals of
    // the grand total row, 0.33 + 0.33, would give 0.66.
    EXPECT_EQ(sheet.Text(kTotal, 40), "0.67");
}

// One amount in several cells, and a refresh in another format after it: each refresh writes
// every cell, the repeated ones too, in its own format.
TEST_F(FeeSheetNumbers, RefreshWritesRepeatedAmountsInTheFormatOfThatRefresh) {
    sheet.SetText(kSection, 6, "12.5");
    sheet.SetText(kSection, 7, "3");
    sheet.SetText(kSection, 9, "3");
    sheet.SetText(kSection, 11, "3");
    sheet.SetText(kSection, 13, "0.5");
    struct Case {
        double decimals;
        const char* repeated;  // 12.5 × 3
        const char* other;     // 12.5 × 0.5
        const char* total;     // the shown amounts of the periods added
    };
    // The totals show that rounding comes before adding: under code 0 the row gives 38 + 38 + 6 =
    // 82, although the exact sum is 81.25. Under code 10, 6.25 becomes 6.3 and the sum is 37.5 +
    // 37.5 + 6.3 = 81.3. The contract amount in column 8 is not part of it.
    const Case cases[] = {{100, "37.50", "6.25", "81.25"}, {0, "38", "6", "82"}, {10, "37.5", "6.3", "81.3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decimals);
        state.AmountDecimals = c.decimals;
        qffee::RefreshFeeSheet(app);
        for (const int col : {8, 10, 12}) {
            EXPECT_EQ(sheet.Text(kSection, col), c.repeated) << col;
            EXPECT_EQ(sheet.Text(kTotal, col), c.repeated) << col;
        }
        EXPECT_EQ(sheet.Text(kSection, 14), c.other);
        // The quantity total, 3 + 3 + 0.5, stays the same in each pass because the amount format
        // does not apply to quantities.
        EXPECT_EQ(sheet.Text(kSection, 39), "6.500");
        EXPECT_EQ(sheet.Text(kSection, 40), c.total);
        EXPECT_EQ(sheet.Text(kTotal, 40), c.total);
    }
}

// sunbghjjs rewrites the period amounts and the row totals in the current format, so 37.50 becomes
// 38 in columns 10 and 40. Column 8 keeps the text written when its quantity was typed, in the
// section row and in the grand total row alike.
TEST_F(FeeSheetNumbers, AllRowsRecomputationTakesANewFormatButLeavesTheContractPair) {
    sheet.SetText(kSection, 6, "12.5");
    Type(kSection, 7, "3");
    Type(kSection, 9, "3");
    sheet.SetText(kTotal, 6, "100");  // no price of the grand total row reaches its sums
    state.AmountDecimals = 0;
    qffee::sunbghjjs(app);
    EXPECT_EQ(sheet.Text(kSection, 10), "38");
    EXPECT_EQ(sheet.Text(kSection, 40), "38");
    EXPECT_EQ(sheet.Text(kSection, 8), "37.50");
    EXPECT_EQ(sheet.Text(kTotal, 8), "37.50");
    EXPECT_EQ(sheet.Text(kTotal, 10), "38");
    EXPECT_EQ(sheet.Text(kTotal, 40), "38");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(FeeSheetNumbers, ClearingTheSectionNumberMakesADetailRowAtOnce) {
    sheet.SetText(kSection, 6, "12.5");
    sheet.SetText(kSection, 4, "  清理与掘除 ");
    // Committing a quantity also restyles the row: a section row has its name trimmed and its text
    // coloured green.
    Type(kSection, 9, "2");
    EXPECT_EQ(sheet.Text(kSection, 4), "清理与掘除");
    EXPECT_EQ(sheet.CellForeColor(kSection, 1), ui::Rgb(0, 128, 0));
    // With both number cells empty the row counts as a detail row, so its name gets a two-space
    // indent and the colour changes. An edit in column 2 does not sum column 10, which is why the
    // grand total stays until the refresh.
    Type(kSection, 2, "");
    EXPECT_EQ(sheet.Text(kSection, 4), "  清理与掘除");
    EXPECT_EQ(sheet.CellForeColor(kSection, 40), ui::Rgb(0, 128, 128));
    EXPECT_EQ(sheet.Text(kTotal, 10), "25.00");  // until its column is summed again
    main.menusxbg.UserClicked();
    EXPECT_EQ(sheet.Text(kTotal, 10), "");
}

TEST_F(FeeSheetNumbers, RefreshOfANewSheetLeavesEveryNumberCellEmpty) {
    main.menusxbg.UserClicked();
    for (int r = 2; r < sheet.Rows(); ++r)
        for (int c = 6; c < sheet.Cols(); ++c) EXPECT_EQ(sheet.Text(r, c), "") << r << "," << c;
    // A refresh alone does not mark the sheet as modified, and the status panel keeps its first
    // text.
    EXPECT_EQ(state.FeeSheetModified, 0);
    EXPECT_EQ(main.sbStatusBar.Panel(1).Text(), "状态");
}

TEST_F(FeeSheetNumbers, GrandTotalRowKeepsItsLooksUnlessANumberIsTypedThere) {
    const ui::Colour before = sheet.CellForeColor(kTotal, 4);
    Type(kTotal, 4, "  合计 ");
    EXPECT_EQ(sheet.Text(kTotal, 4), "  合计 ");
    EXPECT_EQ(sheet.CellForeColor(kTotal, 4), before);
    // Column 3 makes the row go through the styling that the name edit above left out: the name is
    // trimmed and the row recoloured.
    Type(kTotal, 3, "x");
    EXPECT_EQ(sheet.Text(kTotal, 4), "合计");
    EXPECT_EQ(sheet.CellForeColor(kTotal, 1), ui::Rgb(128, 64, 0));
}

TEST_F(FeeSheetNumbers, ABarTypedIntoACellBecomesAFullWidthBar) {
    Type(kSection, 4, "甲|乙");
    EXPECT_EQ(sheet.Text(kSection, 4), "甲｜乙");
}

// 1E300 × 1E300 is beyond the range of a double. The edit itself is still accepted, as Type
// requires, but the computation ends in the message before an amount is written or the modified
// mark is set.
TEST_F(FeeSheetNumbers, AnOverflowShowsTheEditMessageAndLeavesTheSheetUnmarked) {
    sheet.SetText(kSection, 6, "1E300");
    ui.ExpectExactMessage("在编辑单元格数据时出错，请再试试。");
    Type(kSection, 9, "1E300");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "在编辑单元格数据时出错，请再试试。");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.Messages()[0].title, "信息提示");
    EXPECT_EQ(state.FeeSheetModified, 0);
    EXPECT_EQ(sheet.Text(kSection, 10), "");
}

TEST(AmountFormat, ZeroIsEmptyAndOtherCodesWriteTwoDecimals) {
    EXPECT_EQ(qffee::AmountFormat(0, 100), "");
    EXPECT_EQ(qffee::AmountFormat(-0.0, 8), "");
    // Emptiness is decided on the value before rounding, so a small non-zero amount shows as 0.00
    // and not as an empty cell.
    EXPECT_EQ(qffee::AmountFormat(0.001, 100), "0.00");
    EXPECT_EQ(qffee::AmountFormat(1234567.125, 100), "1234567.13");
    EXPECT_EQ(qffee::AmountFormat(2.5, 7), "2.50");
    EXPECT_EQ(qffee::TotalQuantityText(3.75), "3.750");
    EXPECT_EQ(qffee::TotalQuantityText(0), "");
    // Spaces around the choice are ignored, and an empty or unknown text falls back to two
    // decimals.
    for (auto [text, code] : {std::pair{"0位", 0.0}, {"1位", 10.0}, {"2位", 100.0}, {"3位", 1000.0}, {"4位", 10000.0},
                              {"任意位", 8.0}, {" 0位 ", 0.0}, {"", 100.0}, {"5位", 100.0}}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(qffee::AmountDecimalsOf(text), code);
    }
}

}  // namespace fee_calc_test

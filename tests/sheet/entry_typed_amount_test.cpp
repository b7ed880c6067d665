/*
 * Checks what happens when an amount with a leading = is typed into a money column. On a user
 * heading it turns the row into a quantity times unit price row, marked DJ, and on a settable fee
 * row it becomes that row's other cost. The remaining tests hold the limits: rows, columns and
 * project kinds where the text must stay as typed, and the ban on a norm directly below a unit
 * price row. Input goes through the fixture's Type, and the results are read from the sheet's
 * cells.
 */
#include <gtest/gtest.h>

#include <string>

#include "cell_entry_fixture.h"
#include "core/sheet_columns.h"
#include "ui/toolbar.h"

namespace {

using namespace core;
using celltest::CellEntryApp;

// One typed amount with the row's state before it and the cells wanted after it.
struct UnitPriceCase {
    const char* quantity;
    const char* fees;  // SubstitutionRecord before
    int col;
    const char* typed;
    const char* wantQuantity;
    const char* wantUnitPrice;
    const char* wantCost;
    const char* wantFees;
};

// An empty quantity becomes 1. An amount in UnitPrice is multiplied, 0.5 by 3 giving a cost of
// 1.5, and one in ConstructionCost is divided, 100 by 3 giving 33.3333333333333. Text that is no
// number, as in =abc, counts as 0.
TEST_F(CellEntryApp, AnAmountTypedIntoAUserHeadingMakesItAUnitPriceRow) {
    const UnitPriceCase cases[] = {
        {"", "", UnitPrice, "=1200", "1", "1200", "1200", ""},
        {"3", "", ConstructionCost, "=100", "3", "33.3333333333333", "100", ""},
        {"3", "", UnitPrice, "＝0.5", "3", "0.5", "1.5", ""},
        {"2", "1,1,0,1,80", UnitPrice, "=90", "2", "90", "180", "1,1,0,1,90"},
        {"4", "1,0,1,1,25", ConstructionCost, " =100 ", "4", "25", "100", "1,0,1,1,25"},
        {"2", "7,1,0", UnitPrice, "=90", "2", "90", "180", "7,1,0"},
        {"", "", UnitPrice, "=abc", "1", "0", "0", ""},
    };
    for (const UnitPriceCase& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in column " + std::to_string(c.col) + ", quantity " + c.quantity);
        const int row = InsertRowAfter();
        sheet.SetText(row, Level2No, "1");
        sheet.SetText(row, RowName, "拆除旧桥");
        sheet.SetText(row, Quantity, c.quantity);
        // Of a five-field record starting with 1 only the last field follows the unit price:
        // 1,1,0,1,80 becomes 1,1,0,1,90. The record 7,1,0 is left as it is.
        sheet.SetText(row, SubstitutionRecord, c.fees);
        Type(row, c.col, c.typed);
        EXPECT_EQ(sheet.Text(row, Quantity), c.wantQuantity);
        EXPECT_EQ(sheet.Text(row, UnitPrice), c.wantUnitPrice);
        EXPECT_EQ(sheet.Text(row, ConstructionCost), c.wantCost);
        EXPECT_EQ(sheet.Text(row, AdjustState), "DJ");
        EXPECT_EQ(sheet.Text(row, AdjustNote), "数×单");
        // The unit price is also kept in NormLibrary, so both cells must agree.
        EXPECT_EQ(sheet.Text(row, NormLibrary), c.wantUnitPrice);
        EXPECT_EQ(sheet.Text(row, SubstitutionRecord), c.wantFees);
        EXPECT_EQ(state.identity.ProjectModified, 1);
    }
}

TEST_F(CellEntryApp, AUnitPriceRowRefusesANormInTheRowBelowIt) {
    const int heading = InsertRowAfter();
    sheet.SetText(heading, Level1No, "一");
    Type(heading, UnitPrice, "=1200");
    const int row = InsertRowAfter(heading);
    // The expected message is set up before the typing that brings it up.
    ui.ExpectExactMessage("上一栏的项目设置为单价乘数量\r\n\r\n因此本栏不能为工程细目！");
    Type(row, NormNo, "1001001");
    ExpectOneProblem("上一栏的项目设置为单价乘数量\r\n\r\n因此本栏不能为工程细目！");
    EXPECT_EQ(sheet.Text(row, NormNo), "");
}

// Each case breaks one condition of the change to a unit price row, so the text must stay with its
// = sign and the adjust cells must stay empty.
TEST_F(CellEntryApp, AmountsThatMakeNoUnitPriceRowStayAsTyped) {
    struct Case {
        const char* what;
        const char* level;
        const char* rowId;
        int col;
        const char* typed;
    };
    const Case cases[] = {
        {"a user norm row", "", "51", ConstructionCost, "=50"},
        {"a heading in EstimateAmount", "一", "51", EstimateAmount, "=50"},
        {"a heading with RowId 50", "一", "50", UnitPrice, "=50"},
        {"a reserved row's unit price", "一", "13", UnitPrice, "=50"},
        {"the 第一部分 row", "一", "1", EstimateAmount, "=50"},
        {"no leading =", "一", "51", UnitPrice, "50="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int row = InsertRowAfter();
        sheet.SetText(row, RowId, c.rowId);
        sheet.SetText(row, Level1No, c.level);
        // A case without a heading level is made a norm row first, by typing a norm number.
        if (!*c.level) Type(row, NormNo, "1001001");
        Type(row, c.col, c.typed);
        EXPECT_EQ(sheet.Text(row, c.col), c.typed);
        EXPECT_EQ(sheet.Text(row, AdjustState), "");
        EXPECT_EQ(sheet.Text(row, AdjustNote), "");
    }
}

TEST_F(CellEntryApp, AnAmountTypedIntoASettableFeeRowBecomesItsOtherCost) {
    // Row 13 of a budget is 二 建设单位管理费.
    ASSERT_EQ(sheet.Text(13, RowId), "13");
    // The amount is accepted only while this panel shows the hint; the blanks around it do not
    // matter.
    w.StatusBar1.Panel(2).SetText(" 双击设置其他费 ");
    Type(13, EstimateAmount, "＝25000");
    EXPECT_EQ(sheet.Text(13, EstimateAmount), "25000");
    EXPECT_EQ(sheet.Text(13, NormDataRecord), "2,25000");
    EXPECT_EQ(sheet.Text(13, AdjustState), "8");
    EXPECT_EQ(sheet.Text(13, AdjustNote), "已设置");
    EXPECT_EQ(sheet.Text(13, Quantity), "");

    // A second entry replaces the first. Text that is no number is taken as 0, so the record goes
    // from 2,25000 to 2,0.
    Type(13, EstimateAmount, "=x");
    EXPECT_EQ(sheet.Text(13, EstimateAmount), "0");
    EXPECT_EQ(sheet.Text(13, NormDataRecord), "2,0");
}

TEST_F(CellEntryApp, AFeeRowAmountIsTakenOnlyWithTheHintAndNeverInABill) {
    w.StatusBar1.Panel(2).SetText("编辑按空格键");
    Type(13, EstimateAmount, "=25000");
    EXPECT_EQ(sheet.Text(13, EstimateAmount), "=25000");
    EXPECT_EQ(sheet.Text(13, NormDataRecord), "");

    // In a bill even the right hint does not help: the text stays and no record is written.
    NewProject(BillOfQuantities);
    ASSERT_EQ(sheet.Text(15, RowId), "15");
    w.StatusBar1.Panel(2).SetText("双击设置其他费");
    Type(15, EstimateAmount, "=25000");
    EXPECT_EQ(sheet.Text(15, EstimateAmount), "=25000");
    EXPECT_EQ(sheet.Text(15, NormDataRecord), "");
}

}  // namespace

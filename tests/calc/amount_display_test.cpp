// The finishing steps of the calculation: display masks for every decimals setting, unit prices
// from the amounts (per estimate amount from the reserved row 2 down), empty zero cells, the item
// total of a bill at the displayed unit prices, and the free table's finish.
#include <gtest/gtest.h>

#include <string>

#include "calc/amount_display.h"
#include "calc_fixture.h"
#include "laid_rows.h"

namespace {

using calctest::CalcApp;
using calctest::LayRows;

class AmountDisplay : public CalcApp {
protected:
    // The display options as the state reset leaves them.
    void SetUp() override { state.options.InstallDecimals = state.options.PriceDecimals = state.options.TotalDecimals = 2; }
};

TEST_F(AmountDisplay, EveryDecimalsSettingFormatsItsColumn) {
    struct Case {
        std::int16_t decimals;
        const char* cost;    // 2.5 by InstallDecimals, 0 to 5
        const char* price;   // -2.5 by PriceDecimals, 0 to 7
        const char* amount;  // 1234.56789 by TotalDecimals, 0 to 5
    };
    for (const Case& c : {Case{0, "3", "-3", "1235"},
                          Case{1, "2.5", "-2.5", "1234.6"},
                          Case{2, "2.50", "-2.50", "1234.57"},
                          Case{3, "2.500", "-2.500", "1234.568"},
                          Case{4, "2.5000", "-2.5000", "1234.5679"},
                          Case{5, "2.50000", "-2.50000", "1234.56789"},
                          Case{6, "2.5", "-2.500000", "1234.56789"},
                          Case{7, "2.5", "-2.5000000", "1234.56789"},
                          Case{8, "2.5", "-2.5", "1234.56789"},
                          Case{-1, "2.5", "-2.5", "1234.56789"}}) {
        SCOPED_TRACE("decimals " + std::to_string(c.decimals));
        state.identity.ProjectKind = core::Budget;
        state.options.InstallDecimals = state.options.PriceDecimals = state.options.TotalDecimals = c.decimals;
        // No quantity: the unit price stays as laid.
        LayRows(sheet, {{.name = "行", .cost = "2.5", .amount = "1234.56789", .price = "-2.5"},
                        {.name = "负", .cost = "-2.5", .amount = "0.001"}});
        calc::FinishAmountDisplay(app);
        EXPECT_EQ(sheet.Text(1, core::ConstructionCost), c.cost);
        EXPECT_EQ(sheet.Text(1, core::UnitPrice), c.price);
        EXPECT_EQ(sheet.Text(1, core::EstimateAmount), c.amount);
        EXPECT_EQ(sheet.Text(2, core::ConstructionCost), std::string(c.cost) == "2.5" ? "-2.5" : "-" + std::string(c.cost));
    }
}

TEST_F(AmountDisplay, UnitPricesFromAmountsAndZeroCellsEmpty) {
    state.identity.ProjectKind = core::Budget;
    LayRows(sheet, {
                       {.name = "定额行", .quantity = "4", .cost = "10", .amount = "8"},                // 1
                       {.name = "无数量", .quantity = "0", .cost = "0", .price = "7.125"},             // 2
                       {.name = "一切险", .quantity = "3", .adjust = "8001", .cost = "28.068", .price = "12"},  // 3
                       {.name = "施工技术装备费", .quantity = "2", .cost = "100", .amount = "300", .rowId = "2"},  // 4
                       {.name = "计划利润", .quantity = "5", .cost = "0", .amount = "50", .rowId = "3"},        // 5
                       {.name = "税金", .quantity = "5", .rowId = "4"},                                          // 6
                   });
    calc::FinishAmountDisplay(app);
    ExpectAmounts({{1, "10.00", "2.50", "8.00"},      // 10 / 4
                   {2, "", "7.13", ""},               // no division; 7.125 away from zero
                   {3, "28.07", "12.00", ""},         // insurance keeps its price
                   {4, "100.00", "150.00", "300.00"},  // from RowId 2: 300 / 2
                   {5, "", "10.00", "50.00"},         // 50 / 5
                   {6, "", "", ""}});
    EXPECT_EQ(state.totals.TotalBillItems, 0);
}

TEST_F(AmountDisplay, BillItemTotalCountsQuantityTimesTheDisplayedUnitPrice) {
    state.identity.ProjectKind = core::BillOfQuantities;
    state.totals.TotalBillItems = 5;  // the last calculation's
    LayRows(sheet, {
                       {.level1 = "第100章", .name = "总则", .cost = "1326.555"},              // 1
                       {.level2 = "101-1", .name = "挖方", .quantity = "3", .cost = "1000"},   // 2
                       {.name = "挖土方", .normNo = "1010001", .quantity = "1", .cost = "1000"},  // 3
                       {.level3 = "a", .name = "单价", .quantity = "2", .adjust = "DJ", .cost = "301"},  // 4
                       {.level2 = "102", .name = "无定额", .quantity = "4", .cost = "80"},     // 5
                       {.level3 = "b", .name = "无数量", .cost = "25.555"},                     // 6
                       {.name = "填方", .normNo = "1010002", .cost = "25.555"},                 // 7
                       {.level2 = "999", .name = "末行", .quantity = "1", .adjust = "DJ", .cost = "7"},  // 8
                   });
    calc::FinishAmountDisplay(app);
    EXPECT_EQ(sheet.Text(2, core::ConstructionCost), "1000.00");
    EXPECT_EQ(sheet.Text(2, core::UnitPrice), "333.33");
    // 3 x 333.33, the unit-price row 2 x 150.50, the item without quantity at its 25.56; not the
    // heading without a norm row below it, not the last row.
    EXPECT_NEAR(state.totals.TotalBillItems, 999.99 + 301 + 25.56, 1e-9);
}

TEST_F(AmountDisplay, FreeTableEndsWithOneEmptyRowAfterWhatItHolds) {
    struct Case {
        const char* name;
        int rows;        // rows of the table before, head row included
        int lastNamed;   // 0: none
        int extraRow;    // a row below the names holding something else, 0: none
        int extraCol;
        bool asNote;     // the extra row holds a note (cell data) instead of text
        int wantRows;
        const char* note = "说明";  // an empty text is a note just inserted, still a note
    };
    for (const Case& c : {Case{"named up to row 5", 21, 5, 0, 0, false, 7},
                          Case{"last row named", 8, 7, 0, 0, false, 9},
                          Case{"no name", 21, 0, 0, 0, false, 2},
                          Case{"quantity without a name kept", 21, 5, 8, core::Quantity, false, 10},
                          Case{"remark without a name kept", 21, 5, 9, core::Remark, false, 11},
                          Case{"note without a name kept", 21, 5, 7, core::Remark, true, 9},
                          Case{"empty note without a name kept", 21, 5, 8, core::Quantity, true, 10, ""}}) {
        SCOPED_TRACE(c.name);
        state.identity.ProjectKind = core::BillOfQuantities;
        state.identity.SheetStyle = core::FreeTableStyle;
        state.identity.DataRowHeight = 345;
        sheet.SetCols(core::SheetColumnCount);
        sheet.SetRows(1);
        sheet.SetRows(c.rows);
        for (int r = 1; r < c.rows; ++r) sheet.SetText(r, core::RowId, std::to_string(50 + r));
        for (int r = 1; r <= c.lastNamed; ++r) sheet.SetText(r, core::RowName, "项" + std::to_string(r));
        if (c.extraRow) {
            if (c.asNote)
                sheet.SetCellDataText({c.extraRow, c.extraCol, c.extraRow, c.extraCol}, c.note);
            else
                sheet.SetText(c.extraRow, c.extraCol, "3");
        }
        calc::FinishFreeTable(app);
        EXPECT_EQ(sheet.Rows(), c.wantRows);
        const int last = sheet.Rows() - 1;
        for (int col = 0; col < core::SheetColumnCount; ++col)
            if (col != core::RowId) {
                EXPECT_EQ(sheet.Text(last, col), "") << "column " << col;
            }
        if (c.lastNamed == c.rows - 1) {
            EXPECT_EQ(sheet.RowHeight(last), 345);
            EXPECT_EQ(sheet.Text(last, core::RowId), "");
        }
    }
    for (int col : {core::OtherDirectRate, core::SiteRate, core::IndirectRate}) EXPECT_EQ(sheet.ColWidth(col), 0);
    EXPECT_EQ(sheet.ColWidth(core::ConstructionCost), 1200);
    EXPECT_EQ(sheet.ColWidth(core::UnitPrice), 1000);
}

TEST_F(AmountDisplay, FreeTableUnitPricesAndZeroCells) {
    state.identity.ProjectKind = core::BillOfQuantities;
    state.identity.SheetStyle = core::FreeTableStyle;
    LayRows(sheet, {{.name = "甲", .quantity = "4", .cost = "10", .amount = "0"},
                    {.name = "乙", .quantity = "0", .cost = "0", .price = "3"}});
    calc::FinishFreeTable(app);
    EXPECT_EQ(sheet.Text(1, core::UnitPrice), "2.5");
    EXPECT_EQ(sheet.Text(1, core::EstimateAmount), "");
    EXPECT_EQ(sheet.Text(2, core::ConstructionCost), "");
    EXPECT_EQ(sheet.Text(2, core::UnitPrice), "3");

    // Not a free table: nothing happens.
    state.identity.SheetStyle = 0;
    LayRows(sheet, {{.name = "甲", .quantity = "4", .cost = "10"}});
    calc::FinishFreeTable(app);
    EXPECT_EQ(sheet.Text(1, core::UnitPrice), "");
    EXPECT_EQ(sheet.Rows(), 2);
}

}  // namespace

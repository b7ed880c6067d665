// Heading roll-ups: unit-price headings priced by quantity x price with their spans emptied, the
// level-3, level-2 and level-1 totals of a budget, and the insurance items of a bill counted in the
// upper levels. Every expected amount is summed by hand from the laid cells; the steps give the
// same texts on the calculation's tables of the rows as on the sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/heading_rollups.h"
#include "calc/project_calculation.h"
#include "calc/row_facts.h"
#include "calc/sheet_amounts.h"
#include "calc_fixture.h"
#include "laid_rows.h"

namespace {

using calctest::CalcApp;
using calctest::LayRows;

class HeadingRollups : public CalcApp {
protected:
    // The two steps as the calculation runs them, on one table of the rows' facts and amounts, and
    // then again on the laid rows, each step reading the sheet itself: both give the same texts.
    void Run() {
        std::vector<std::string> laid;
        for (int r = 0; r < sheet.Rows(); ++r)
            for (int c = 0; c < sheet.Cols(); ++c) laid.push_back(sheet.Text(r, c));
        calc::SheetRowFacts facts(sheet);
        calc::SheetAmounts amounts(sheet);
        calc::ApplyUnitPriceHeadings(app, facts, amounts);
        calc::RollUpLevels(app, facts, amounts);
        const std::string throughTables = AllTexts();

        std::size_t k = 0;
        for (int r = 0; r < sheet.Rows(); ++r)
            for (int c = 0; c < sheet.Cols(); ++c) sheet.SetText(r, c, laid[k++]);
        calc::ApplyUnitPriceHeadings(app);
        calc::RollUpLevels(app);
        EXPECT_EQ(AllTexts(), throughTables);
    }
};

TEST_F(HeadingRollups, BudgetLevelsSumTheirOwnRowsAndUnitPriceHeadingsBlankTheirSpans) {
    state.identity.ProjectKind = core::Budget;
    LayRows(sheet, {
                       {.level1 = "一", .name = "临时工程"},                                              // 1
                       {.level2 = "1", .name = "临时道路"},                                               // 2
                       {.level3 = "a", .name = "便道"},                                                   // 3
                       {.name = "挖土方", .normNo = "1010001", .cost = "100", .amount = "90"},            // 4
                       {.name = "填土方", .normNo = "1010002", .cost = "50", .amount = "45"},             // 5
                       {.name = "其他", .cost = "7", .amount = "7"},                                      // 6
                       {.level3 = "b", .name = "便桥"},                                                   // 7
                       {.level3 = "c", .name = "便涵", .quantity = "2", .adjust = " DJ ", .library = "150.5"},  // 8
                       {.name = "涵身", .normNo = "1010003", .cost = "500", .amount = "400", .price = "5"},    // 9
                       {.level2 = "2", .name = "临时电力"},                                               // 10
                       {.name = "架线", .normNo = "1010004", .cost = "30", .amount = "25"},               // 11
                       {.level1 = "二", .name = "路基", .quantity = "1", .adjust = "DJ", .library = "1000"},  // 12
                       {.name = "压实", .normNo = "1010005", .cost = "70", .amount = "60"},               // 13
                       {.level1 = "三", .name = "路面", .cost = "5", .amount = "5"},                      // 14
                   });
    Run();
    ExpectAmounts({
        // 2 x 150.5 and 1 x 1000; the rows under them lose their amounts.
        {8, "301", "150.5", "301"},
        {9, "", "", ""},
        {12, "1000", "1000", "1000"},
        {13, "", "", ""},
        // Level 3 counts every row without a level number: 100 + 50 + 7, 90 + 45 + 7.
        {3, "157", "", "142"},
        // Directly followed by another heading.
        {7, "0", "", "0"},
        // Level 2 counts norm rows and unit-price headings only: 100 + 50 + 0 + 301, 90 + 45 + 301.
        {2, "451", "", "436"},
        {10, "30", "", "25"},
        // Level 1: 100 + 50 + 301 + 30 and 90 + 45 + 301 + 25; the unit-price heading of level 1 keeps
        // its own amount.
        {1, "481", "", "461"},
        // A heading on the last row keeps its cells.
        {14, "5", "", "5"},
    });
}

TEST_F(HeadingRollups, UnitPriceHeadingWithoutPriceCostsZero) {
    state.identity.ProjectKind = core::Estimate;
    LayRows(sheet, {
                       {.level2 = "1", .name = "单价项", .quantity = "3", .adjust = "DJ"},
                       {.name = "定额", .normNo = "1010001", .cost = "40", .amount = "30"},
                   });
    Run();
    ExpectAmounts({{1, "0", "", "0"}, {2, "", "", ""}});
}

TEST_F(HeadingRollups, BillInsuranceItemsArePricedAndCountedAboveLevelThree) {
    state.identity.ProjectKind = core::BillOfQuantities;
    LayRows(sheet, {
                       {.level1 = "第100章", .name = "总则"},                                        // 1
                       {.level2 = "101-1", .name = "保险费"},                                        // 2
                       {.level3 = "a", .name = "建筑工程一切险", .quantity = "3", .adjust = "8001"},  // 3
                       {.level3 = "b", .name = "第三方责任险", .quantity = "5000000×2", .adjust = "8002"},  // 4
                       {.level3 = "c", .name = "责任险二", .quantity = "200×3×2", .adjust = "8002"},        // 5
                       {.level3 = "d", .name = "责任险三", .quantity = "1500", .adjust = "8002", .cost = "77"},  // 6
                       {.level2 = "102-1", .name = "临时道路"},                                      // 7
                       {.name = "便道", .normNo = "1010001", .cost = "1000000", .amount = "9"},      // 8
                       {.level1 = "第200章", .name = "路基"},                                        // 9
                   });
    Run();
    ExpectAmounts({
        // Item sum 1000000 x 3 / 1000; 5000000 x 2 / 1000; split at the first sign: 200 x 3 / 1000;
        // no sign: unchanged. Level 3 does not overwrite them.
        {3, "3000", "", ""},
        {4, "10000", "", ""},
        {5, "0.6", "", ""},
        {6, "77", "", ""},
        // 3000 + 10000 + 0.6 + 77; the norm row; both together. No estimate amounts in a bill.
        {2, "13077.6", "", ""},
        {7, "1000000", "", ""},
        {1, "1013077.6", "", ""},
        {8, "1000000", "", "9"},
    });
}

TEST_F(HeadingRollups, InsuranceRowsOutsideABillAreNotPriced) {
    state.identity.ProjectKind = core::Budget;
    LayRows(sheet, {
                       {.level2 = "1", .name = "保险"},
                       {.name = "一切险", .quantity = "3", .adjust = "8001", .cost = "12", .amount = "12"},
                       {.name = "定额", .normNo = "1010001", .cost = "1000", .amount = "900"},
                   });
    Run();
    ExpectAmounts({{2, "12", "", "12"}, {1, "1012", "", "912"}});
}

TEST_F(HeadingRollups, SheetWithOnlyTheHeadRowIsLeftAlone) {
    state.identity.ProjectKind = core::BillOfQuantities;
    LayRows(sheet, {});
    Run();
    EXPECT_EQ(sheet.Rows(), 1);
}

TEST_F(HeadingRollups, OverflowingAmountEndsTheCalculation) {
    NewProject(core::Budget);
    sheet.InsertRows(2, 1);
    sheet.SetText(2, core::RowId, "51");
    sheet.SetText(2, core::Level2No, "1");
    sheet.SetText(2, core::RowName, "单价项");
    sheet.SetText(2, core::AdjustState, "DJ");
    sheet.SetText(2, core::Quantity, "1E+300");
    sheet.SetText(2, core::NormLibrary, "1E+300");
    ui.ExpectMessage("本次计算未完成");
    calc::Gcxmjs(app);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "在单价乘数量时出错，本次计算未完成。\r\n请检查后再计算一次。");
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_EQ(state.totals.ResourcesCollected, 0);
}

}  // namespace

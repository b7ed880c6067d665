// The part totals of parts 2 and 3 and 费用合计 in each kind, from leaf amounts that tell every row
// apart, and a sheet whose reserved rows are cut short.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/failure.h"
#include "calc/part_totals.h"
#include "calc/project_calculation.h"
#include "estimate_fixture.h"

namespace {

using calctest::EstimateSheet;

class PartTotals : public EstimateSheet {};

TEST_F(PartTotals, HeadingsSumTheirRowsAndTheTotalAddsPartOne) {
    struct Case {
        std::int16_t kind;
        std::map<int, const char*> leaves;  // RowId, amount
        std::map<int, double> want;
    };
    const std::map<int, const char*> budgetLeaves = {
        {7, "1000"}, {8, "500"}, {9, "200"}, {10, ""},  // part 2
        {12, "10"}, {14, "1"}, {15, "2"}, {16, "3"}, {17, "4"}, {18, "5"},
        {19, "100"}, {20, "200"}, {21, "300"}, {22, "400"}, {23, "500"}, {24, "600"}, {25, "700"},
        {5, "999"}, {13, "999"},  // typed into headings: overwritten
    };
    for (const Case& c : {
             // 设备购置 1500, 第二部分 1700; 建设单位管理费 15, 第三部分 10 + 15 + 2800;
             // 费用合计 10000 + 1700 + 2825
             Case{core::Budget, budgetLeaves, {{6, 1500}, {5, 1700}, {13, 15}, {11, 2825}, {26, 14525}}},
             Case{core::Estimate, budgetLeaves, {{6, 1500}, {5, 1700}, {13, 15}, {11, 2825}, {26, 14525}}},
             // 第二部分 1 + 2 + 3; 土地… 10 + 20 first, then 第三部分 30 + 15 + 2800; 费用合计 10000 + 6 + 2845
             Case{core::FeasibilityEstimate,
                  {{6, "1"}, {7, "2"}, {8, "3"}, {11, "10"}, {12, "20"}, {10, "999"},
                   {14, "1"}, {15, "2"}, {16, "3"}, {17, "4"}, {18, "5"},
                   {19, "100"}, {20, "200"}, {21, "300"}, {22, "400"}, {23, "500"}, {24, "600"}, {25, "700"}},
                  {{5, 6}, {10, 30}, {13, 15}, {9, 2845}, {26, 12851}}},
             // 第二部分 = its one item; 第三部分 100 + 200 + 15 + (10 + .. + 70); 费用合计 10000 + 7 + 595
             Case{core::ProjectProposal,
                  {{4, "7"}, {6, "100"}, {7, "200"}, {9, "1"}, {10, "2"}, {11, "3"}, {12, "4"}, {13, "5"},
                   {14, "10"}, {15, "20"}, {16, "30"}, {17, "40"}, {18, "50"}, {19, "60"}, {20, "70"}},
                  {{3, 7}, {8, 15}, {5, 595}, {21, 10602}}},
         }) {
        SCOPED_TRACE(c.kind);
        NewEstimate(c.kind);
        state.totals.TotalPartOne = 10000;
        sheet.SetText(1, core::EstimateAmount, "77777");  // the part-1 row is not read
        for (const auto& [rowId, amount] : c.leaves) SetAmount(rowId, amount);
        calc::RollUpPartTotals(app);
        for (const auto& [rowId, amount] : c.want) {
            SCOPED_TRACE(rowId);
            EXPECT_EQ(Amount(rowId), amount);
        }
        for (const auto& [rowId, amount] : c.leaves)
            if (!c.want.count(rowId)) {
                EXPECT_EQ(AmountText(rowId), amount);
            }
    }
}

TEST_F(PartTotals, HeadingsWithoutAmountsGetZero) {
    NewEstimate(core::Budget);
    calc::RollUpPartTotals(app);
    for (int rowId : {5, 6, 11, 13, 26}) {
        SCOPED_TRACE(rowId);
        EXPECT_EQ(AmountText(rowId), "0");
    }
}

TEST_F(PartTotals, ReservedRowsCutShortEndTheCalculation) {
    NewEstimate(core::Budget);
    sheet.SetRows(RowOf(20) + 1);  // part 3 reaches to 25, 14 rows below its heading
    EXPECT_THROW(calc::RollUpPartTotals(app), base::Failure);

    ui.ExpectExactMessage("在各部分合计时出错，本次计算未完成。\r\n请检查后再计算一次。");
    calc::Gcxmjs(app);
    EXPECT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(state.totals.ResourcesCollected, 0);
}

}  // namespace

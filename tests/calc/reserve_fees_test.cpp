// The reserve fees and the final sums: the price-rise reserve by its years, the basic reserve by its
// base option and the rows it leaves out in each kind, formulas evaluated again with this run's
// 费用合计, and the total, 公路基本造价 and the cost per kilometre of each kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/evaluator/evaluator.h"
#include "calc/project_calculation.h"
#include "calc/reserve_fees.h"
#include "estimate_fixture.h"

namespace {

using calctest::EstimateSheet;

class ReserveFees : public EstimateSheet {
protected:
    void ReserveFeePass() {
        calc::Evaluator evaluator = calc::SheetEvaluator(state);
        calc::ReserveFeePass(app, evaluator, run);
    }
};

TEST_F(ReserveFees, PriceRiseReserveCompoundsOverTheYearsAfterTheFirst) {
    struct Case {
        const char* record;
        const char* adjust;
        double want;
        const char* wantText;  // when the text itself matters
    };
    // [08] = 1 000 000; the fee-row pass left "500" in the cell.
    for (const Case& c : {
             Case{"1,5,3", "8", 102500, nullptr},  // 1.05^2 - 1 = 0.1025
             Case{"1,5,1", "8", 0, "0"},
             Case{"1,5,0", "8", 0, "0"},
             Case{"1,5,", "8", 0, "0"},
             Case{"1,5,-2", "8", 0, "0"},
             Case{"1，10，2.5", "8", 153689.7329871667, nullptr},  // 1.1^1.5 = 1.1536897329871667
             Case{"1,-5,4", "8", -142625, nullptr},                 // 0.95^3 - 1 = -0.142625
             Case{"6,[08]*0.01", "8", 10000, nullptr},
             Case{"2,500", "8", 500, "500"},
             Case{"", "8", 500, "500"},
             Case{"1,5,3", "9", 500, "500"},
         }) {
        SCOPED_TRACE(c.record);
        NewEstimate(core::Budget);
        state.totals.TotalPartOne = 1000000;
        SetFee(28, c.record, c.adjust);
        SetAmount(28, "500");
        ReserveFeePass();
        if (c.wantText) {
            EXPECT_EQ(AmountText(28), c.wantText);
        }
        EXPECT_NEAR(Amount(28), c.want, 1e-6);
    }
}

TEST_F(ReserveFees, PriceRiseWithoutARealValueEndsTheCalculation) {
    NewEstimate(core::Budget);
    state.totals.TotalPartOne = 1000000;
    SetFee(28, "1,-150,2.5");  // (-0.5)^1.5
    ui.ExpectExactMessage("在预留费用及总金额时出错，本次计算未完成。\r\n请检查后再计算一次。");
    calc::Gcxmjs(app);
    EXPECT_EQ(ui.Messages().size(), 1u);
    // As before the run: the fee-row pass had written the rate -150 % of [06] = 0, which goes back.
    EXPECT_EQ(AmountText(28), "");
}

TEST_F(ReserveFees, BasicReserveLeavesOutTheThreeRowsThatAreNoBaseOfIt) {
    struct Case {
        std::int16_t kind;
        const char* record;
        const char* want;
    };
    // 费用合计 10000; 大型专用机械设备购置费 100, 固定资产投资方向调节税 200, 建设期贷款利息 300;
    // part 1 without its fee items 5000; a proposal's 新增加费用 rows 1000 (作预备费基数, inside
    // 费用合计) and 50 (不作预备费基数) are not subtracted.
    for (const Case& c : {
             Case{core::Budget, "1,3,1", "282"},  // (10000 - 600) x 3 %
             Case{core::Estimate, "1,3,1", "282"},
             Case{core::FeasibilityEstimate, "1,3,1", "282"},
             Case{core::ProjectProposal, "1,3,1", "282"},
             Case{core::Budget, "1,3,3", "150"},  // 5000 x 3 %
             Case{core::ProjectProposal, "1,3,3", "150"},
             Case{core::Budget, "1,3,2", "kept"},
             Case{core::Budget, "1,3", "kept"},
             Case{core::Budget, "6,[26,17]*0.1", "1000"},
             Case{core::ProjectProposal, "6,[21,17]*0.1", "1000"},
         }) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.record);
        NewEstimate(c.kind);
        const bool proposal = c.kind == core::ProjectProposal;
        state.totals.PartOneAmountTotal = 5000;
        state.totals.SelectedAmountTotal = 99999;  // replaced by 费用合计 on the way
        SetAmount(proposal ? 21 : 26, "10000");
        SetAmount(proposal ? 17 : 23, "100");
        SetAmount(proposal ? 18 : 24, "200");
        SetAmount(proposal ? 19 : 25, "300");
        if (proposal) {
            SetAmount(20, "1000");
            SetAmount(25, "50");
        }
        const int reserve = proposal ? 24 : 29;
        SetFee(reserve, c.record);
        SetAmount(reserve, "kept");
        ReserveFeePass();
        EXPECT_EQ(AmountText(reserve), c.want);
        EXPECT_EQ(state.totals.SelectedAmountTotal, 10000);
    }
}

TEST_F(ReserveFees, FinalSumsOfEachKind) {
    struct Case {
        std::int16_t kind;
        double routeLength;
        std::vector<std::pair<int, const char*>> amounts;  // RowId, amount
        std::vector<std::pair<int, const char*>> want;
    };
    for (const Case& c : {
             // 预留费用 = 20 + 30; total = 1000 + 50; 公路基本造价 = total - 回收金额
             Case{core::Budget, 10, {{26, "1000"}, {28, "30"}, {29, "20"}, {31, "100"}}, {{27, "50"}, {30, "1050"}, {32, "950"}}},
             Case{core::Estimate, 0, {{26, "1000"}, {28, "30"}, {29, "20"}}, {{27, "50"}, {30, "1050"}, {32, "1050"}}},
             Case{core::Budget, 0, {{26, "1000"}, {28, "30"}, {29, "20"}, {31, "2000"}}, {{30, "1050"}, {32, "-950"}}},
             // the cost per kilometre: the total over the route length, empty for a length of 0
             Case{core::FeasibilityEstimate, 10, {{26, "1000"}, {28, "30"}, {29, "20"}}, {{27, "50"}, {30, "1050"}, {31, "105"}}},
             Case{core::FeasibilityEstimate, 0, {{26, "1000"}, {28, "30"}, {29, "20"}, {31, "x"}}, {{31, ""}}},
             Case{core::FeasibilityEstimate, -2, {{26, "1000"}, {28, "30"}, {29, "20"}}, {{31, "-525"}}},
             // a proposal adds 新增加费用 (不作预备费基数): 50 + 1000 + 7
             Case{core::ProjectProposal, 4, {{21, "1000"}, {23, "30"}, {24, "20"}, {25, "7"}}, {{22, "50"}, {26, "1057"}, {27, "264.25"}}},
             Case{core::ProjectProposal, 0, {{21, "1000"}, {27, "x"}}, {{22, "0"}, {26, "1000"}, {27, ""}}},
         }) {
        SCOPED_TRACE(std::to_string(c.kind) + " / " + std::to_string(c.routeLength));
        NewEstimate(c.kind);
        state.properties.RouteLength = c.routeLength;
        for (const auto& [rowId, amount] : c.amounts) SetAmount(rowId, amount);
        calc::FinalSumPass(app);
        for (const auto& [rowId, amount] : c.want) {
            SCOPED_TRACE(rowId);
            EXPECT_EQ(AmountText(rowId), amount);
        }
    }
}

// A reserve formula is evaluated twice: while the fee rows are priced (费用合计 still empty) and in
// the reserve pass, whose result stays and decides whether the formula is named at the end.
class ReserveFormulas : public EstimateSheet {
protected:
    // A budget whose part 1 is one unit-price row of 1000.
    void Budget() {
        NewEstimate(core::Budget);
        state.totals.ResourcesCollected = 1;
        const int r = AddPartOneRow("", "", "");
        sheet.SetText(r, core::Level2No, "1");
        sheet.SetText(r, core::RowName, "临时便道");
        sheet.SetText(r, core::AdjustState, "DJ");
        sheet.SetText(r, core::Quantity, "2");
        sheet.SetText(r, core::NormLibrary, "500");
    }
};

TEST_F(ReserveFormulas, TheSecondEvaluationStays) {
    struct Case {
        const char* record;
        const char* want;
    };
    // 费用合计 = [08] = 1000.
    for (const Case& c : {Case{"6,[26,17]*0.1", "100"}, Case{"6,100/[26,17]", "0.1"}, Case{"6,[29,17]+1", "2"}}) {
        SCOPED_TRACE(c.record);
        Budget();
        SetFee(29, c.record);
        calc::Gcxmjs(app);
        EXPECT_NEAR(Amount(26), 1000, 1e-9);
        EXPECT_NEAR(Amount(29), base::LenientNumber(c.want), 1e-9);
        EXPECT_NEAR(Amount(30), 1000 + base::LenientNumber(c.want), 1e-9);
        EXPECT_TRUE(ui.Messages().empty());
    }
}

TEST_F(ReserveFormulas, AFormulaRejectedBothTimesIsNamedOnce) {
    Budget();
    SetFee(28, "6,[26,17]*(1+");
    ui.ExpectExactMessage("下列各行的计算式无法计算或引用了不存在的行，其金额为空或不完整：\r\n  第" +
                          std::to_string(RowOf(28)) + "行  工程造价增涨预留费  [26,17]*(1+\r\n\r\n请检查公式后再计算一次。");
    calc::Gcxmjs(app);
    EXPECT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(AmountText(28), "");
}

}  // namespace

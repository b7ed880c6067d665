// The management-fee scales: the tier edges of the two fixed scales and the user brackets, each
// worked out slice by slice; the base each key and bracket name chooses while the fee rows are
// priced; and the step that prices the fee on the sum of parts 1 to 3.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/evaluator/evaluator.h"
#include "calc/fee_rows.h"
#include "calc/management_fee.h"
#include "estimate_fixture.h"

namespace {

using calctest::EstimateSheet;

struct TierCase {
    double x;  // 万元
    double amount;
    double rate;
};

void ExpectScale(calc::ScaleCharge (*scale)(double), const std::vector<TierCase>& cases) {
    for (const TierCase& c : cases) {
        SCOPED_TRACE("x = " + std::to_string(c.x));
        const calc::ScaleCharge got = scale(c.x);
        EXPECT_NEAR(got.amount, c.amount, 1e-6);
        EXPECT_EQ(got.rate, c.rate);
    }
}

TEST(ManagementFeeScales, DomesticTenderAtEveryTierEdge) {
    // The amount at a tier's lower bound is the sum of the full slices below it:
    // 500 x 167 = 83500, + 500 x 131 = 149000, + 4000 x 95 = 529000, + 5000 x 80 = 929000,
    // + 20000 x 66 = 2249000, + 20000 x 55 = 3349000, + 50000 x 41 = 5399000, + 50000 x 33 = 7049000,
    // + 50000 x 26 = 8349000.
    ExpectScale(calc::DomesticTenderScale, {
                                               {-10, -1670, 1.67},
                                               {0, 0, 1.67},
                                               {500, 83500, 1.67},
                                               {500.5, 83500 + 131 * 0.5, 1.31},
                                               {1000, 149000, 1.31},
                                               {1000.1, 149000 + 9.5, 0.95},
                                               {5000, 529000, 0.95},
                                               {5001, 529080, 0.8},
                                               {10000, 929000, 0.8},
                                               {30000, 2249000, 0.66},
                                               {50000, 3349000, 0.55},
                                               {100000, 5399000, 0.41},
                                               {150000, 7049000, 0.33},
                                               {200000, 8349000, 0.26},
                                               {250000, 8349000 + 14 * 50000, 0.14},
                                           });
}

TEST(ManagementFeeScales, InternationalTenderAtEveryTierEdge) {
    // 30000 x 55 = 1650000, + 20000 x 41 = 2470000, + 50000 x 33 = 4120000, + 50000 x 26 = 5420000,
    // + 50000 x 14 = 6120000.
    ExpectScale(calc::InternationalTenderScale, {
                                                    {20000, 1100000, 0.55},
                                                    {30000, 1650000, 0.55},
                                                    {30001, 1650041, 0.41},
                                                    {50000, 2470000, 0.41},
                                                    {60000, 2800000, 0.33},
                                                    {100000, 4120000, 0.33},
                                                    {150000, 5420000, 0.26},
                                                    {200000, 6120000, 0.14},
                                                    {300000, 6720000, 0.06},
                                                });
}

class UserBrackets : public EstimateSheet {
protected:
    void Bracket(int k, double lower, double upper, double rate) {
        state.otherCosts.BracketLower(k) = lower;
        state.otherCosts.BracketUpper(k) = upper;
        state.otherCosts.BracketRate(k) = rate;
    }
};

TEST_F(UserBrackets, EachBracketAddsItsSliceAndTheOneHoldingTheBaseEndsTheScale) {
    NewEstimate(core::Budget);
    // 0 to 1000 万元 at 2 %: 200000 yuan whole; 1000 to 5000 at 1 %: 400000 whole.
    Bracket(1, 0, 1000, 2);
    Bracket(2, 1000, 5000, 1);
    for (const TierCase& c : {
             TierCase{3000, 200000 + 2000 * 100, 1},
             TierCase{1000, 200000, 1},  // the upper bound belongs to the next bracket
             TierCase{999.5, 199900, 2},
             TierCase{0, 0, 2},
             TierCase{6000, 600000, 0},  // past every bracket: all of them, the twelfth's rate
             TierCase{-5, 0, 0},         // below the first one: nothing
         }) {
        SCOPED_TRACE("x = " + std::to_string(c.x));
        const calc::ScaleCharge got = calc::UserBracketScale(state.otherCosts, c.x);
        EXPECT_NEAR(got.amount, c.amount, 1e-6);
        EXPECT_EQ(got.rate, c.rate);
    }
}

TEST_F(UserBrackets, ABaseBelowTheTableOrInAGapPaysNoBracketAboveIt) {
    NewEstimate(core::Budget);
    // 100 to 1000 at 2 %, then a gap to 2000, 2000 to 5000 at 1 %.
    Bracket(1, 100, 1000, 2);
    Bracket(2, 2000, 5000, 1);
    for (const TierCase& c : {
             TierCase{50, 0, 0},
             TierCase{500, 400 * 200, 2},
             TierCase{1500, 900 * 200, 0},
             TierCase{3000, 900 * 200 + 1000 * 100, 1},
         }) {
        SCOPED_TRACE("x = " + std::to_string(c.x));
        const calc::ScaleCharge got = calc::UserBracketScale(state.otherCosts, c.x);
        EXPECT_NEAR(got.amount, c.amount, 1e-6);
        EXPECT_EQ(got.rate, c.rate);
    }
}

TEST_F(UserBrackets, OnlyTheFirstTwelveBracketsCount) {
    NewEstimate(core::Budget);
    for (int k = 1; k <= 12; ++k) Bracket(k, (k - 1) * 10, k * 10, k);  // 10 万元 each at k %
    Bracket(13, 120, 1000, 50);
    const calc::ScaleCharge got = calc::UserBracketScale(state.otherCosts, 500);
    // sum of 10 x k x 100 for k = 1..12 = 1000 x 78; no bracket holds 500
    EXPECT_NEAR(got.amount, 78000, 1e-6);
    EXPECT_EQ(got.rate, 0);

    const calc::ScaleCharge none = calc::UserBracketScale(core::OtherCostSettings{}, 500);
    EXPECT_EQ(none.amount, 0);
    EXPECT_EQ(none.rate, 0);
}

// The management-fee row priced inside the fee-row pass, and again in the step after it.
class ManagementFeeRow : public UserBrackets {
protected:
    // A budget whose part 1 costs [08] = 8 000 000 (one norm row), with [06] = 6 000 000, one
    // bracket 0 to 1000 万元 at 2 % and a rate of 1 % on 工程监理费 (60000 on [06]).
    void Budget() {
        NewEstimate(core::Budget);
        AddPartOneRow("1010001", "8000000", "7000000");
        state.totals.TotalNormInstallation = 6000000;
        Bracket(1, 0, 1000, 2);
        SetFee(16, "1,1");
    }
    void PriceFeeRows() {
        calc::Evaluator evaluator = calc::SheetEvaluator(state);
        calc::PriceFeeRows(app, evaluator, run);
    }
};

TEST_F(ManagementFeeRow, KeyAndBracketNameChooseScaleAndBase) {
    struct Case {
        const char* record;
        const char* bracketName;
        const char* want;
        double rate;  // 99: left as it was
    };
    for (const Case& c : {
             // x = 600 on [06]: 83500 + 100 x 131
             Case{"1,1.67    0.14", "", "96600", 1.31},
             Case{"1，1.67    0.14", "定额建安费国内", "96600", 1.31},
             Case{"1,0.55    0.06", "", "33000", 0.55},
             Case{"1,888", "定额建安费国内", "120000", 2},
             Case{"1,888", " 定额建安费国际 ", "120000", 2},
             // x = 800 on [08]
             Case{"1,888", "建筑安装工程费", "160000", 2},
             Case{"1,888", "交公路发[2005]230号", "160000", 2},
             // priced in the step after
             Case{"1,888", "第一二三部分合计", "", 99},
             Case{"1,888", "四川交函[2005]180号", "", 99},
             Case{"1,888", "", "", 99},
             Case{"1,888", "定额建筑安装工程费", "120000", 2},
             // a plain rate, and a key that is not exactly one of the two
             Case{"1,1.67", "", "", 99},
             Case{"1,1.67    0.14 ", "", "", 99},
             Case{"1, 1.67    0.14", "", "", 99},
         }) {
        SCOPED_TRACE(std::string(c.record) + " / " + c.bracketName);
        Budget();
        state.totals.OtherCostRate = 99;
        state.otherCosts.BracketName = c.bracketName;
        SetFee(14, c.record);
        SetAmount(14, "stale");
        PriceFeeRows();
        EXPECT_EQ(AmountText(14), c.want);
        EXPECT_EQ(state.totals.OtherCostRate, c.rate);
        // The fee enters the sum of the fee rows as it stands after this pass.
        EXPECT_NEAR(state.totals.SelectedAmountTotal, 60000 + base::LenientNumber(c.want), 1e-6);
    }
}

TEST_F(ManagementFeeRow, OnThePartsTotalTheStepAfterPricesIt) {
    struct Case {
        const char* bracketName;
        const char* afterFeeRows;
        const char* afterStep;
    };
    // The sum of parts 1 to 3: 60000 + 8000000 = 8060000, x = 806.
    for (const Case& c : {Case{"第一二三部分合计", "", "161200"}, Case{"四川交函[2005]180号", "", "161200"},
                          Case{"交公路发[2005]230号", "160000", "160000"}, Case{"定额建安费国内", "120000", "120000"}}) {
        SCOPED_TRACE(c.bracketName);
        Budget();
        state.otherCosts.BracketName = c.bracketName;
        SetFee(14, "1,888");
        PriceFeeRows();
        EXPECT_EQ(AmountText(14), c.afterFeeRows);
        const double feeRows = state.totals.SelectedAmountTotal;
        calc::PriceManagementFeeOnPartsTotal(app);
        EXPECT_EQ(AmountText(14), c.afterStep);
        EXPECT_EQ(state.totals.SelectedAmountTotal, feeRows + 8000000);
    }
}

TEST_F(ManagementFeeRow, TheStepAfterLooksOnlyAtTheFirstRowOfMethodOne) {
    struct Case {
        const char* first;   // the reserved management-fee row
        const char* wantFirst;
        const char* wantSecond;  // a second row with RowId 14 at the end of the sheet
    };
    // The second row's brackets on the parts total, 8060000 (+ 500 when the first row is priced
    // by amount, since that amount is a fee row): x = 806 or 806.05.
    for (const Case& c : {Case{"2,500", "500", "161210"}, Case{"1,1.67    0.14", "96600", ""},
                          Case{"1,888", "161200", ""}}) {
        SCOPED_TRACE(c.first);
        Budget();
        state.otherCosts.BracketName = "第一二三部分合计";
        SetFee(14, c.first);
        const int second = sheet.Rows();
        sheet.SetRows(second + 1);
        sheet.SetText(second, core::RowId, "14");
        sheet.SetText(second, core::AdjustState, "8");
        sheet.SetText(second, core::NormDataRecord, "1,888");
        PriceFeeRows();
        calc::PriceManagementFeeOnPartsTotal(app);
        EXPECT_EQ(AmountText(14), c.wantFirst);
        EXPECT_EQ(sheet.Text(second, core::EstimateAmount), c.wantSecond);
    }
}

TEST_F(ManagementFeeRow, AProposalPricesRowNineAndTreatsRowFourteenAsAnyFee) {
    NewEstimate(core::ProjectProposal);
    AddPartOneRow("1010001", "8000000", "7000000");
    state.totals.TotalNormInstallation = 6000000;
    state.totals.TotalInstallation = 7000000;
    SetFee(9, "1,1.67    0.14");
    SetFee(14, "1,1.67    0.14");  // 研究试验费 there: 1.67 % of [07]
    PriceFeeRows();
    EXPECT_EQ(AmountText(9), "96600");
    EXPECT_EQ(AmountText(14), "116900");
}

}  // namespace

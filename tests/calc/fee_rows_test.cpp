// The fee-row pass on its own: the part 1 sums and what counts into them, the fee items of part 1
// and the part-1 row, the fee rows by rate, amount, formula and item list in each kind, and which
// priced rows make up the sum of the fee rows.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/evaluator/evaluator.h"
#include "calc/fee_rows.h"
#include "calc/project_calculation.h"
#include "estimate_fixture.h"

namespace {

using calctest::EstimateSheet;

class FeeRows : public EstimateSheet {
protected:
    // Runs the pass on the sheet and totals exactly as the test left them. The qualified name
    // below is needed, since the plain one would find this member first.
    void PriceFeeRows() {
        calc::Evaluator evaluator = calc::SheetEvaluator(state);
        calc::PriceFeeRows(app, evaluator, run);
    }
};

TEST_F(FeeRows, PartOneSumsItsCostRowsAndFillsItsFeeItems) {
    for (std::int16_t kind : {std::int16_t(core::Budget), std::int16_t(core::Estimate),
                              std::int16_t(core::FeasibilityEstimate), std::int16_t(core::ProjectProposal)}) {
        SCOPED_TRACE(kind);
        // Starts each kind from a new sheet and zero totals, so nothing from the previous kind
        // enters the sums.
        NewEstimate(kind);
        AddPartOneRow("1010001", "100", "80");  // a norm row
        // The returned row number stays valid while further rows are added, because each goes in
        // directly above the fee item with RowId 2 and so below the earlier ones.
        const int unitPrice = AddPartOneRow("", "50", "50");
        sheet.SetText(unitPrice, core::Level2No, "1");
        // The blanks around the mark are deliberate: the row must still count as a unit-price row.
        sheet.SetText(unitPrice, core::AdjustState, " DJ ");
        AddPartOneRow("268", "4", "4");  // a resource row
        const int heading = AddPartOneRow("", "1000", "1000");
        sheet.SetText(heading, core::Level1No, "一");
        AddPartOneRow("", "7", "7");  // a free row
        // A cost row below the fee items enters [08] but not the part-1 row above it.
        const int below = sheet.Rows();
        // Rows are numbered from 0, so the old row count is the number of the new last row.
        sheet.SetRows(below + 1);
        sheet.SetText(below, core::NormNo, "1010002");
        sheet.SetText(below, core::ConstructionCost, "1000");
        sheet.SetText(below, core::EstimateAmount, "900");
        state.totals.TotalEquipment = 10;
        state.totals.TotalProfit = 20;
        state.totals.TotalTax = 30;
        // A text the pass would not write itself, so a row left alone can be told from one that
        // was filled.
        SetAmount(3, "kept");
        SetAmount(4, "kept");

        PriceFeeRows();
        // The sum is 1154. The heading's 1000 and the free row's 7 stay out; with them it would be
        // 2161.
        EXPECT_EQ(state.totals.TotalPartOne, 100 + 50 + 4 + 1000);
        EXPECT_EQ(state.totals.PartOneAmountTotal, 80 + 50 + 4 + 900);
        EXPECT_EQ(sheet.Text(1, core::ConstructionCost), "154");
        EXPECT_EQ(sheet.Text(1, core::EstimateAmount), "194");  // 134 + 10 + 20 + 30
        if (kind == core::ProjectProposal) {
            EXPECT_EQ(AmountText(2), "30");  // 综合利税费 = the tax alone
            EXPECT_EQ(AmountText(3), "kept");
            EXPECT_EQ(AmountText(4), "kept");
        } else {
            EXPECT_EQ(AmountText(2), "10");
            EXPECT_EQ(AmountText(3), "20");
            EXPECT_EQ(AmountText(4), "30");
        }
    }
}

TEST_F(FeeRows, ARateIsAPercentOfTheInstallationTotalOfItsKind) {
    // The record "1,2" means method 1 with 2 percent, giving 20 on the base of 1000 and 40 on the
    // base of 2000. In a proposal rows 14 and 15 use the larger base and rows 10, 11 and 13 the
    // smaller. The kind decides as well as the RowId: row 14 gives 40 in a proposal and nothing in
    // a budget.
    struct Case {
        std::int16_t kind;
        int rowId;
        const char* want;
    };
    // [06] = 1000, [07] = 2000, the rate 2 %.
    for (const Case& c : {
             Case{core::Budget, 16, "20"},
             Case{core::Estimate, 19, "20"},
             Case{core::FeasibilityEstimate, 16, "20"},
             Case{core::Budget, 14, ""},  // the management-fee row takes no plain rate
             Case{core::ProjectProposal, 15, "40"},
             Case{core::ProjectProposal, 14, "40"},
             Case{core::ProjectProposal, 10, "20"},
             Case{core::ProjectProposal, 11, "20"},
             Case{core::ProjectProposal, 13, "20"},
             Case{core::ProjectProposal, 9, ""},
         }) {
        SCOPED_TRACE(std::to_string(c.kind) + " / " + std::to_string(c.rowId));
        // Must come before the totals are set, because it resets them to zero.
        NewEstimate(c.kind);
        state.totals.TotalNormInstallation = 1000;
        state.totals.TotalInstallation = 2000;
        SetFee(c.rowId, "1,2");
        PriceFeeRows();
        EXPECT_EQ(AmountText(c.rowId), c.want);
    }
}

TEST_F(FeeRows, AmountsFormulasAndItemListsOfTheFeeRows) {
    std::string longList = "3";  // 191 fields, no "合计": the amount stands in field 192
    // Adds fields 2 to 191 behind the leading "3", so the 77 appended next is field 192.
    for (int k = 2; k <= 191; ++k) longList += ",x";
    longList += ",77";
    struct Case {
        const char* adjust;
        std::string record;
        const char* want;
    };
    // [06] = 1000; the row with RowId 52 holds 250.
    for (const Case& c : {
             // An empty fixed amount writes "0", while a formula worth 0 empties the cell. In an
             // item list the amount is the second field after "合计", whatever stands between them.
             // Without that word field 192 is read, and a list too short for it gives "0". With
             // AdjustState "9" the leading number chooses no method, so "1,2" is not taken as a
             // rate.
             Case{"8", "2,1234.5", "1234.5"},
             Case{"8", "2,", "0"},
             Case{"8", "1，3", "30"},
             Case{" 8 ", "6,[06]*0.5", "500"},
             Case{"8", "6,[52,17]*2", "500"},
             Case{"8", "6,0*[06]", ""},
             Case{"8", "6,(1+", ""},
             Case{"8", "4,100", "before"},  // a method this pass does not know writes nothing
             Case{"8", "", "before"},
             Case{"9", "3,钢模板,套,2,100,200,合计,,200", "200"},
             Case{"9", "3,钢模板,套,2,100,200,合计,x,300", "300"},
             Case{"9", longList, "77"},
             Case{"9", "3,钢模板,套,2,100,200, 合计,,200", "0"},  // not exactly "合计": field 192
             Case{"9", "1,2", "0"},
             Case{"7", "2,100", "before"},
         }) {
        SCOPED_TRACE(std::string(c.adjust) + " " + c.record.substr(0, 40));
        NewEstimate(core::Budget);
        state.totals.TotalNormInstallation = 1000;
        const int source = sheet.Rows();
        sheet.SetRows(source + 1);
        sheet.SetText(source, core::RowId, "52");
        sheet.SetText(source, core::EstimateAmount, "250");
        SetFee(20, c.record, c.adjust);
        // Tells a cell the pass leaves alone, which keeps "before", from one it empties.
        SetAmount(20, "before");
        PriceFeeRows();
        EXPECT_EQ(AmountText(20), c.want);
    }
}

TEST_F(FeeRows, TheSumOfFeeRowsTakesPartsTwoAndThreeAndUserRowsOnly) {
    struct Case {
        std::int16_t kind;
        std::vector<std::pair<int, const char*>> fees;  // RowId, amount
        double want;
    };
    // The amounts are chosen so that a wrongly counted row shows in the sum: in the budget 100 + 1
    // = 101 is right, and row 26 would make it 1101.
    for (const Case& c : {
             Case{core::Budget, {{7, "100"}, {25, "1"}, {26, "1000"}, {28, "2000"}, {29, "4000"}, {31, "8000"}}, 101},
             Case{core::FeasibilityEstimate, {{6, "100"}, {25, "1"}, {28, "2000"}, {29, "4000"}}, 101},
             Case{core::ProjectProposal, {{4, "100"}, {20, "1"}, {23, "2000"}, {24, "4000"}, {25, "8000"}}, 101},
         }) {
        SCOPED_TRACE(c.kind);
        NewEstimate(c.kind);
        // Method 2 takes the amount straight from the record, so no rate or total influences the
        // sum.
        for (const auto& [rowId, amount] : c.fees) SetFee(rowId, std::string("2,") + amount);
        // User rows: 40 and above count, 39 does not; an item list counts like a record.
        for (const auto& [rowId, record, adjust] : {std::tuple{"39", "2,16", "8"}, std::tuple{"40", "2,32", "8"},
                                                    std::tuple{"55", "3,a,b,1,64,64,合计,,64", "9"}}) {
            const int r = sheet.Rows();
            sheet.SetRows(r + 1);
            sheet.SetText(r, core::RowId, rowId);
            sheet.SetText(r, core::AdjustState, adjust);
            sheet.SetText(r, core::NormDataRecord, record);
        }
        PriceFeeRows();
        // For each kind this is 101 + 32 + 64 = 197. Counting the row with RowId 39 as well would
        // give 213.
        EXPECT_EQ(state.totals.SelectedAmountTotal, c.want + 32 + 64);
    }
}

TEST_F(FeeRows, AFreeTableKeepsTheTotalsOfTheEstimateKinds) {
    NewEstimate(core::FreeTableStyle);
    // Arbitrary marks that would be overwritten if the sums were formed for a free table too.
    state.totals.TotalPartOne = 123;
    state.totals.SelectedAmountTotal = 456;
    sheet.SetText(1, core::RowId, "2");
    sheet.SetText(1, core::AdjustState, "8");
    sheet.SetText(1, core::NormDataRecord, "2,100");
    // Runs the whole calculation rather than the pass alone, as it has to leave the totals and the
    // row's record of 100 unused for this kind.
    calc::Gcxmjs(app);
    EXPECT_EQ(state.totals.TotalPartOne, 123);
    EXPECT_EQ(state.totals.SelectedAmountTotal, 456);
    EXPECT_EQ(sheet.Text(1, core::EstimateAmount), "");
}

}  // namespace

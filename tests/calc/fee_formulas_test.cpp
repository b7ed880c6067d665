// Fee formulas: the formula cut from its record, its value into the amount column (empty for 0 and
// for every failure), which formulas are noted as rejected and how a later evaluation of the same
// row replaces that note, and the one message at the end of the calculation.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/evaluator/evaluator.h"
#include "calc/fee_formulas.h"
#include "calc/project_calculation.h"
#include "base/text.h"
#include "calc/row_costing.h"
#include "estimate_fixture.h"

namespace {

using calctest::EstimateSheet;

TEST(FeeFormulaOf, DropsTheMethodAndItsSeparator) {
    for (auto [record, want] : {std::pair{" 6,[06]*2 ", "[06]*2"}, {"6，[06]*2", "[06]*2"}, {"6, 1+2 ", "1+2"},
                                {"6,", ""}, {"6", ""}, {"", ""}}) {
        SCOPED_TRACE(record);
        EXPECT_EQ(calc::FeeFormulaOf(record), want);
    }
}

class FeeFormulas : public EstimateSheet {
protected:
    // A budget with [06] = 1000 and a user row with RowId 52 holding the amount 250.
    void SetUp() override {
        NewEstimate(core::Budget);
        state.options.InstallDecimals = 2;
        state.totals.TotalNormInstallation = 1000;
        source = sheet.Rows();
        sheet.SetRows(source + 1);
        sheet.SetText(source, core::RowId, "52");
        sheet.SetText(source, core::EstimateAmount, "250");
        fee = RowOf(20);
        sheet.SetText(fee, core::RowName, " 勘察设计费 ");
    }
    void Evaluate(const std::string& record, int column = core::EstimateAmount) {
        sheet.SetText(fee, core::NormDataRecord, record);
        calc::FeeFormulaEvaluation(app, evaluator, fee, column, run.rejectedFormulas);
    }
    calc::Evaluator evaluator = calc::SheetEvaluator(state);
    int source = 0;
    int fee = 0;
};

TEST_F(FeeFormulas, ValueIntoTheAmountColumnAndTheRejectedOnesNoted) {
    struct Case {
        const char* record;
        const char* want;
        bool rejected;
    };
    for (const Case& c : {
             Case{"6,[06]*0.5", "500", false},
             Case{"6，[06]/4", "250", false},
             Case{" 6, (1+[52,17]) ", "251", false},
             Case{"6,[06]-2000", "-1000", false},
             Case{"6,（[06]+[52,17]）*2", "2500", false},  // full-width brackets as typed in the tree window
             Case{"6,0*[06]", "", false},  // a value of 0 is an empty cell, no failure
             Case{"6,", "", false},
             Case{"6,(1+", "", true},
             Case{"6,1/0", "", true},
             Case{"6,[99,17]*2", "", true},      // the missing row is dropped: "*2"
             Case{"6,[99,17]+100", "100", true},  // the rest still gives an amount, but not the one meant
             Case{"6,[52,99]", "", true},         // a column outside the sheet: the resolution fails
         }) {
        SCOPED_TRACE(c.record);
        run.rejectedFormulas.clear();
        sheet.SetText(fee, core::EstimateAmount, "999");
        if (std::string(c.record) == "6,[52,99]") ui.ExpectMessage("在分解  [勘察设计费]  编码时出错");
        Evaluate(c.record);
        EXPECT_EQ(sheet.Text(fee, core::EstimateAmount), c.want);
        ASSERT_EQ(run.rejectedFormulas.size(), c.rejected ? 1u : 0u);
        if (c.rejected) {
            EXPECT_EQ(run.rejectedFormulas[0].row, fee);
            EXPECT_EQ(run.rejectedFormulas[0].rowName, "勘察设计费");
            EXPECT_EQ(run.rejectedFormulas[0].formula, calc::FeeFormulaOf(c.record));
        }
    }
}

TEST_F(FeeFormulas, ABillWritesTheConstructionCost) {
    Evaluate("6,[52,17]*4", core::ConstructionCost);
    EXPECT_EQ(sheet.Text(fee, core::ConstructionCost), "1000");
}

TEST_F(FeeFormulas, TheLastEvaluationOfARowDecides) {
    Evaluate("6,(1+");
    Evaluate("6,(1+");
    EXPECT_EQ(run.rejectedFormulas.size(), 1u);
    Evaluate("6,[06]");
    EXPECT_TRUE(run.rejectedFormulas.empty());
}

TEST_F(FeeFormulas, OnlyReferencesTheResolutionReplacesCanNameAMissingRow) {
    std::string thirtyCodes;
    for (int k = 0; k < 30; ++k) thirtyCodes += "[06]+";
    for (auto [formula, missing] : {std::pair{"[52,17]+[06]", false},
                                    {"[99,17]", true},
                                    {"[ 99 ,17]", true},
                                    {"[1,]", false},   // four characters: a code
                                    {"[52,17", false},  // no "]"
                                    {"[99999,17]", false},  // beyond 16 bits: the resolution fails instead
                                    {"1+2", false}}) {
        SCOPED_TRACE(formula);
        EXPECT_EQ(calc::NamesMissingRow(app, formula), missing);
    }
    // The 31st reference is left as it stands (and the evaluator rejects it), not looked up.
    EXPECT_FALSE(calc::NamesMissingRow(app, thirtyCodes + "[99,17]"));
    EXPECT_TRUE(calc::NamesMissingRow(app, thirtyCodes.substr(5) + "[99,17]"));
}

TEST_F(FeeFormulas, OneMessageNamesTheRowsInSheetOrder) {
    calc::ReportRejectedFormulas(app, {});
    EXPECT_TRUE(ui.Messages().empty());

    ui.ExpectExactMessage(
        "下列各行的计算式无法计算或引用了不存在的行，其金额为空或不完整：\r\n"
        "  第12行  建设单位管理费  [99,17]*2\r\n"
        "  第30行  预备费  (1+\r\n"
        "\r\n"
        "请检查公式后再计算一次。");
    calc::ReportRejectedFormulas(app, {{30, "预备费", "(1+"}, {12, "建设单位管理费", "[99,17]*2"}});
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Exclamation);
    EXPECT_EQ(ui.Messages()[0].title, "信息提示");
}

TEST_F(FeeFormulas, UnitPriceFormulasThatGiveNoPriceAreNotedToo) {
    const int r = InsertRow(RowOf(2));
    sheet.SetText(r, core::Level2No, "1");
    sheet.SetText(r, core::RowName, "临时便道");
    sheet.SetText(r, core::AdjustState, "DJ");
    sheet.SetText(r, core::Quantity, "2");
    for (auto [formula, rejected, price] : {std::tuple{" [06]*(1+ ", true, ""}, {"[99,17]+10", true, "5"},
                                            {"[06]*0", false, ""}, {"[06]", false, "500"}}) {
        SCOPED_TRACE(formula);
        run.rejectedFormulas.clear();
        sheet.SetText(r, core::CombinationRecord, formula);
        calc::PriceUnitPriceFormulas(app, evaluator, run.rejectedFormulas);
        EXPECT_EQ(sheet.Text(r, core::NormLibrary), price);
        ASSERT_EQ(run.rejectedFormulas.size(), rejected ? 1u : 0u);
        if (rejected) {
            EXPECT_EQ(run.rejectedFormulas[0].row, r);
            EXPECT_EQ(run.rejectedFormulas[0].rowName, "临时便道");
            EXPECT_EQ(run.rejectedFormulas[0].formula, base::text::Trim(formula));
        }
    }
}

TEST_F(FeeFormulas, TheCalculationEndsWithTheMessage) {
    state.totals.ResourcesCollected = 1;
    sheet.SetText(source, core::Level3No, "1");  // no empty row to report
    const int unitPrice = InsertRow(RowOf(2));
    sheet.SetText(unitPrice, core::Level2No, "1");
    sheet.SetText(unitPrice, core::RowName, "临时便道");
    sheet.SetText(unitPrice, core::AdjustState, "DJ");
    sheet.SetText(unitPrice, core::Quantity, "1");
    sheet.SetText(unitPrice, core::CombinationRecord, "[07]/");
    SetFee(16, "6,[88,17]*0.02");
    SetFee(19, "6,[26,17]*0.01");  // a reference to a row that is there, read as 0 now: no failure
    ui.ExpectExactMessage("下列各行的计算式无法计算或引用了不存在的行，其金额为空或不完整：\r\n  第" +
                          std::to_string(unitPrice) + "行  临时便道  [07]/\r\n  第" + std::to_string(RowOf(16)) +
                          "行  工程监理费  [88,17]*0.02\r\n\r\n请检查公式后再计算一次。");
    calc::Gcxmjs(app);
    EXPECT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(AmountText(16), "");
}

}  // namespace

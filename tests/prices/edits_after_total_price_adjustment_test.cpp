// No value typed after a total-price adjustment is lost: on the sample bill adjusted by 1.1 (prices)
// and 1.05 (rates), a material price and a labour price typed in 单价 and a rate typed in 费率 are
// kept by the next 计算 of 总价调整, also after the project was saved and opened again, and 恢复
// brings them back unadjusted (the typed value divided by the factor in force); the other prices and
// rates are scaled from their stored values as before.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "base/number.h"
#include "calc/project_calculation.h"
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "fees/fee_windows.h"
#include "fees/frmfljs.h"
#include "fees/frmzjtz.h"
#include "fees/rate_model.h"
#include "prices/bind_unit_prices.h"
#include "prices/frmysdj.h"
#include "prices/price_cells.h"
#include "support/app_fixture.h"

namespace edits_after_total_price_adjustment_test {

// Int(f x v x 1000 + 0.5) / 1000, the adjustment's rule.
double Scaled(double factor, double value) { return std::floor(factor * value * 1000 + 0.5) / 1000; }

class EditsAfterAdjustment : public qftest::AppFixture {
protected:
    static constexpr int kCement = 242, kSteel = 183, kLabour = 1;
    // 其他路面 (fee class 7): column 2 typed, column 6 left alone.
    static constexpr int kRateClass = 7;

    prices::frmysdj& unitPrices = prices::BindUnitPrices(app);
    fees::FeeWindows feeWindows{app};

    void SetUp() override {
        core::Drglj(state, app.ProgramFolder(), ui);
        NewProject(core::BillOfQuantities);
        ASSERT_EQ(qftest::OpenProjectFile(app, qftest::SampleProject(folder, "示例清单.gqf")), core::ReadOutcome::Completed);
        calc::Gcxmjs(app);
    }
    // 总价调整 opened as its menu item opens it (the project computed first), the factors typed,
    // then 计算 or 恢复, and the window closed by Esc.
    void Adjust(const char* priceFactor, const char* rateFactor) {
        calc::Gcxmjs(app);
        fees::frmzjtz window(app);
        window.LoadForm();
        window.Text1.SetText(priceFactor);
        window.Text2.SetText(rateFactor);
        ASSERT_TRUE(window.Command1_Click());
    }
    void Restore() {
        calc::Gcxmjs(app);
        fees::frmzjtz window(app);
        window.LoadForm();
        EXPECT_TRUE(window.Command2.Enabled());
        window.Command2_Click();
    }
    // 单价: the price typed into the labour and material grid, then 确定.
    void TypePrice(int code, const std::string& price) {
        unitPrices.LoadForm();
        ui::Grid& g1 = unitPrices.VSFlexGrid1;
        const int row = g1.FindRow(std::to_string(code), 1, prices::PriceCode);
        ASSERT_GT(row, 0) << code;
        g1.Select(row, prices::PriceBudget);
        ASSERT_TRUE(g1.UserStartEdit(price));
        ASSERT_TRUE(g1.UserCommitEdit());
        unitPrices.Command3.UserClicked();
        ASSERT_FALSE(unitPrices.Loaded()) << "确定 closed the window";
    }
    // 费率: the rate typed into the rate grid (fee class row, fee column), then 确定.
    void TypeRate(int feeClass, int column, const std::string& rate) {
        fees::frmfljs window(app, feeWindows);
        window.LoadForm();
        window.VSFlexGrid1.SetText(feeClass, column, rate);
        window.Command1.UserClicked();
        ASSERT_FALSE(window.Loaded());
    }
    double Rate(int feeClass, int column) const { return fees::RateOf(state.rates, feeClass, column); }
    void SaveAndOpen() {
        const std::filesystem::path file = folder.Path() / "调整后.gqf";
        ASSERT_EQ(SaveAndReopen(file), core::ReadOutcome::Completed);
    }
};

TEST_F(EditsAfterAdjustment, TypedPricesAndRatesAreKeptByTheNextCalculationAndUnadjustedByRestore) {
    const double cement = state.prices.BudgetPrice(kCement), steel = state.prices.BudgetPrice(kSteel);
    const double typedRate = Rate(kRateClass, 2), otherRate = Rate(kRateClass, 6);
    ASSERT_NE(cement, 0);
    ASSERT_NE(steel, 0);
    ASSERT_NE(typedRate, 0);
    ASSERT_NE(otherRate, 0);
    ASSERT_NO_FATAL_FAILURE(Adjust("1.1", "1.05"));
    EXPECT_EQ(state.prices.BudgetPrice(kCement), Scaled(1.1, cement));
    EXPECT_EQ(Rate(kRateClass, 2), Scaled(1.05, typedRate));

    ASSERT_NO_FATAL_FAILURE(TypePrice(kCement, "350"));
    ASSERT_NO_FATAL_FAILURE(TypePrice(kLabour, "88.5"));
    ASSERT_NO_FATAL_FAILURE(TypeRate(kRateClass, 2, "0.3"));
    EXPECT_EQ(state.prices.BudgetPrice(kCement), 350);
    EXPECT_EQ(Rate(kRateClass, 2), 0.3);
    ASSERT_NO_FATAL_FAILURE(SaveAndOpen());
    calc::Gcxmjs(app);
    EXPECT_EQ(state.prices.BudgetPrice(kCement), 350);
    EXPECT_EQ(state.otherCosts.PriceAdjustFactor, 1.1);
    EXPECT_EQ(state.otherCosts.PriceAdjustState, 66);

    // 计算 again with the factors in force: what was typed stays, the rest is as adjusted.
    ASSERT_NO_FATAL_FAILURE(Adjust("1.1", "1.05"));
    EXPECT_EQ(state.prices.BudgetPrice(kCement), 350);
    EXPECT_EQ(state.prices.BudgetPrice(kLabour), 88.5);
    EXPECT_EQ(state.prices.BudgetPrice(kSteel), Scaled(1.1, steel));
    EXPECT_EQ(Rate(kRateClass, 2), 0.3);
    EXPECT_EQ(Rate(kRateClass, 6), Scaled(1.05, otherRate));
    EXPECT_EQ(state.otherCosts.SavedPrices(kCement), 350 / 1.1);
    EXPECT_EQ(state.otherCosts.SavedPrices(kLabour), 88.5);
    EXPECT_EQ(state.otherCosts.SavedRates((kRateClass - 1) * 18 + 2), 0.3 / 1.05);

    // Another factor scales the typed price as the price it stands for.
    ASSERT_NO_FATAL_FAILURE(Adjust("1.2", "1.05"));
    EXPECT_EQ(state.prices.BudgetPrice(kCement), Scaled(1.2, 350 / 1.1));
    EXPECT_EQ(state.prices.BudgetPrice(kSteel), Scaled(1.2, steel));

    // 恢复: the typed values unadjusted, the others as they were before the first adjustment.
    ASSERT_NO_FATAL_FAILURE(Restore());
    EXPECT_EQ(state.prices.BudgetPrice(kCement), 350 / 1.1);
    EXPECT_EQ(state.prices.BudgetPrice(kLabour), 88.5);
    EXPECT_EQ(state.prices.BudgetPrice(kSteel), steel);
    EXPECT_EQ(Rate(kRateClass, 2), 0.3 / 1.05);
    EXPECT_EQ(Rate(kRateClass, 6), otherRate);
    EXPECT_EQ(state.otherCosts.PriceAdjustState, 1);
    EXPECT_EQ(state.otherCosts.SavedPrices(kCement), 0);
}

// Factors of 1 while an adjustment is in force are applied like any other, so that the recorded
// factor is the one in force and the next factor scales the unadjusted prices, not the adjusted ones.
TEST_F(EditsAfterAdjustment, FactorsOfOneUnderAnAdjustmentBringTheUnadjustedValues) {
    const double steel = state.prices.BudgetPrice(kSteel);
    ASSERT_NO_FATAL_FAILURE(Adjust("1.1", "1"));
    ASSERT_NO_FATAL_FAILURE(Adjust("1", "1"));
    EXPECT_EQ(state.prices.BudgetPrice(kSteel), Scaled(1, steel));
    EXPECT_EQ(state.otherCosts.PriceAdjustFactor, 1);
    EXPECT_EQ(state.otherCosts.PriceAdjustState, 66);
    ASSERT_NO_FATAL_FAILURE(Adjust("1.2", "1"));
    EXPECT_EQ(state.prices.BudgetPrice(kSteel), Scaled(1.2, steel));
}

}  // namespace edits_after_total_price_adjustment_test

// The whole-project calculation: a small budget computed by hand from the fee chain's formulas,
// a second run giving the same cells, the missing-price question, the checks of empty rows and
// large coefficients and the status texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/project_calculation.h"
#include "calc/row_costing.h"
#include "calc_fixture.h"
#include "core/commands.h"

namespace {

using calctest::CalcApp;
using calctest::NormRowCells;

NormRowCells Norm(const char* name, const char* normNo, const char* quantity, const char* feeClass) {
    NormRowCells cells;
    cells.name = name;
    cells.normNo = normNo;
    cells.quantity = quantity;
    cells.feeClass = feeClass;
    return cells;
}

class ProjectCalculation : public CalcApp {
protected:
    // A budget with the rates of the hand computation: classes 1 and 2, equipment 1 %, profit 4 %,
    // tax 3.41 %, other works 2 %; labour 50, water 0.6, gravel 60 per unit.
    void HandBudget() {
        NewProject(core::Budget);
        auto& rates = state.rates;
        rates.CompositeRates(1, 1) = 2;
        rates.CompositeRates(1, 2) = 5;
        rates.CompositeRates(1, 3) = 10;
        rates.CompositeRates(2, 1) = 1.5;
        rates.CompositeRates(2, 2) = 4;
        rates.CompositeRates(2, 3) = 8;
        rates.EquipmentRate = 1;
        rates.PlannedProfitRate = 4;
        rates.CompositeTaxRate = 3.41;
        rates.OtherWorksRate = 2;
        state.prices.BudgetPrice(1) = 50;
        state.prices.BudgetPrice(268) = 0.6;
        state.prices.BudgetPrice(322) = 60;
        // 1001001: labour 181.1, base price 8910; 2001002: labour 1.2, water 1.3, gravel 12.75, 723.
        earthRow = AddNormRow(Norm("挖土方", "1001001", "1000", "1"));
        gravelRow = AddNormRow(Norm("碎石垫层", "2001002", "500", "2"));
        // The amounts are checked to the last digit the calculation computes: decimals beyond the
        // display masks leave them unformatted.
        state.options.InstallDecimals = 8;
        state.options.PriceDecimals = 8;
        state.options.TotalDecimals = 8;
    }
    int earthRow = 0;
    int gravelRow = 0;
};

TEST_F(ProjectCalculation, SmallBudgetComputesToTheHandCheckedTotals) {
    HandBudget();
    calc::Gcxmjs(app);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(state.totals.ResourcesCollected, 1);

    // Row 1001001 x 1000 / 1000: D 9055, base 8910, other direct 1.02*8910*2 % = 181.764, site
    // 454.41, other works 181.1, norm direct works 9727.274, direct works 9872.274, indirect
    // 972.7274, equipment 107.000014, profit 428.000056, tax (972.7274+9872.274+428.000056)*3.41 %.
    struct Cell {
        int row;
        int col;
        const char* want;
    };
    for (const Cell& c : {Cell{earthRow, core::ConstructionCost, "11764.4108196496"},
                          Cell{earthRow, core::EstimateAmount, "10845.0014"},
                          // Below the reserved row 2: the estimate amount per unit.
                          Cell{earthRow, core::UnitPrice, "10.8450014"},
                          Cell{gravelRow, core::ConstructionCost, "510.384324627504"},
                          Cell{gravelRow, core::EstimateAmount, "472.630986"},
                          Cell{earthRow, core::OtherDirectRate, "2"},
                          Cell{gravelRow, core::IndirectRate, "8"}}) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        EXPECT_EQ(sheet.Text(c.row, c.col), c.want);
    }

    const core::ProjectTotals& t = state.totals;
    struct Total {
        const char* code;
        double got;
        double want;
    };
    for (const Total& total : {Total{"[01]", t.TotalNormBase, 9271.5},
                               Total{"[02]", t.TotalResources, 9467.89},
                               Total{"[03]", t.TotalNormDirectWorks, 10117.31195},
                               Total{"[04]", t.TotalDirectWorks, 10313.70195},
                               Total{"[05]", t.TotalIndirect, 1003.930436},
                               Total{"[06]", t.TotalNormInstallation, 12078.4051442771},
                               Total{"[07]", t.TotalInstallation, 12274.7951442771},
                               Total{"labour", t.TotalLabourCost, 9085},
                               Total{"[10]", t.TotalEquipment, 111.21242386},
                               Total{"[11]", t.TotalProfit, 444.84969544},
                               Total{"[12]", t.TotalTax, 401.100638977104},
                               Total{"site", t.TotalSiteCost, 469.1592},
                               // [03] less [01], the site cost and other works of 2 % on [02]
                               Total{"other direct", t.TotalOtherDirect, 187.29495},
                               Total{"[06] for tables 05 and 06", t.NormInstallationCopy, 12078.4051442771}}) {
        SCOPED_TRACE(total.code);
        EXPECT_NEAR(total.got, total.want, 1e-9);
    }

    EXPECT_EQ(w.Text1.Text(), state.totals.CalcLog);
    EXPECT_EQ(w.StatusBar1.Panel(1).Text(), "状态");
    EXPECT_EQ(w.StatusBar1.Panel(2).Text(), "计算完成");
    EXPECT_EQ(state.rowCost.RowFeeCursor, sheet.Rows());
}

TEST_F(ProjectCalculation, SecondRunGivesIdenticalCellsWithoutAsking) {
    HandBudget();
    state.prices.BudgetPrice(322) = 0;  // a material without a price: asked once
    ui.QueueAnswer(ui::MsgAnswer::Yes);
    calc::Gcxmjs(app);
    ASSERT_EQ(ui.MessageCount("共有1种材料未输入预算单价"), 1);
    const std::string first = AllTexts();
    const double firstTotal = state.totals.TotalInstallation;

    calc::Gcxmjs(app);
    EXPECT_EQ(AllTexts(), first);
    EXPECT_EQ(state.totals.TotalInstallation, firstTotal);
    EXPECT_EQ(ui.MessageCount("共有"), 1);
}

TEST_F(ProjectCalculation, MissingPriceQuestionNamesWhatLacksAPrice) {
    struct Case {
        const char* name;
        std::vector<int> unpriced;
        const char* want;
    };
    const std::string tail = "未输入预算单价，将按零值计算。\r\n\r\n按是继续计算、否则输入单价后计算。";
    for (const Case& c : {Case{"labour counts as material", {1}, "共有1种材料"},
                          Case{"both", {1, 268}, "共有2种材料"}}) {
        SCOPED_TRACE(c.name);
        HandBudget();
        for (int code : c.unpriced) state.prices.BudgetPrice(code) = 0;
        ui.ExpectExactMessage(c.want + tail, ui::MsgAnswer::Yes);
        calc::Gcxmjs(app);
        EXPECT_EQ(w.StatusBar1.Panel(2).Text(), "计算完成");
    }
}

TEST_F(ProjectCalculation, AnswerNoEntersPricesAndThenFinishes) {
    HandBudget();
    state.prices.BudgetPrice(1) = 0;
    int priceWindows = 0;
    app.Commands().Bind(core::Command::ysdjh_Click, [&] {
        ++priceWindows;
        state.prices.BudgetPrice(1) = 50;  // the user enters the labour price
    });
    ui.QueueAnswer(ui::MsgAnswer::No);
    calc::Gcxmjs(app);
    EXPECT_EQ(priceWindows, 1);
    EXPECT_EQ(ui.MessageCount("共有"), 1);
    EXPECT_EQ(sheet.Text(earthRow, core::ConstructionCost), "11764.4108196496");
    EXPECT_EQ(w.StatusBar1.Panel(2).Text(), "计算完成");
}

TEST_F(ProjectCalculation, EmptyUserRowsAreListedAndTheFirstFiveShown) {
    for (std::int16_t kind : {std::int16_t(core::Budget), std::int16_t(core::FreeTableStyle)}) {
        SCOPED_TRACE(kind);
        NewProject(kind);
        std::vector<int> rows;
        for (int k = 0; k < 7; ++k) {
            const int r = sheet.Rows();
            sheet.SetRows(r + 1);
            sheet.SetText(r, core::RowId, std::to_string(60 + k));
            rows.push_back(r);
        }
        if (kind != core::FreeTableStyle) ui.ExpectMessage("请删除下列空行后再计算一次，空行有：");
        calc::Gcxmjs(app);

        std::string all, preview;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const std::string entry = "  第" + std::to_string(rows[k]) + "行";
            all += (k ? "\r\n" : "") + entry;
            if (k < 5) preview = all;
        }
        preview += "\r\n  ......";
        if (kind == core::FreeTableStyle) {
            // The free table's finish keeps one empty row below the last row that holds anything,
            // here row 1, which is listed without a message box.
            EXPECT_EQ(sheet.Rows(), 2);
            EXPECT_NE(w.Text1.Text().find("\r\n\r\n 五、请删除下列空行后再计算：\r\n  第1行"), std::string::npos);
            EXPECT_EQ(ui.MessageCount("空行有"), 0);
        } else {
            EXPECT_NE(w.Text1.Text().find("\r\n\r\n 五、请删除下列空行后再计算：\r\n" + all), std::string::npos);
            ASSERT_NE(ui.LastMessage(), nullptr);
            EXPECT_EQ(ui.LastMessage()->text, "请删除下列空行后再计算一次，空行有：\r\n" + preview);
            EXPECT_EQ(ui.LastMessage()->title, "信息提示");
        }
        ui.ClearMessages();
    }
}

TEST_F(ProjectCalculation, LargeBillCoefficientIsListedButTheAdjustmentMarkerIsNot) {
    NewProject(core::BillOfQuantities);
    const int plain = sheet.Rows();
    sheet.SetRows(plain + 2);
    sheet.SetText(plain, core::Level2No, "1");
    sheet.SetText(plain, core::RowName, " 路基土方 ");
    sheet.SetText(plain, core::NormUnitSize, "12");
    sheet.SetText(plain + 1, core::Level2No, "2");
    sheet.SetText(plain + 1, core::NormUnitSize, "3322,1.05,0,1.2");
    calc::Gcxmjs(app);
    EXPECT_NE(w.Text1.Text().find("\r\n\r\n 六、下列这些行的定额调整系数≥10：\r\n 第" + std::to_string(plain) + "行  路基土方"),
              std::string::npos);
    EXPECT_EQ(w.Text1.Text().find("第" + std::to_string(plain + 1) + "行"), std::string::npos);
    EXPECT_EQ(w.StatusBar1.Panel(3).Text(), "注意：有项目定额调整系数很大！");
}

}  // namespace

namespace {

TEST_F(ProjectCalculation, CommandsOfTheEngineAreBound) {
    calc::BindCalculationCommands(app);
    for (core::Command command :
         {core::Command::gcjs_Click, core::Command::yjgchjs_Click, core::Command::menusxjss_Click}) {
        SCOPED_TRACE(core::InfoOf(command).name);
        EXPECT_TRUE(app.Commands().Bound(command));
    }
    HandBudget();
    app.Commands().Run(core::Command::gcjs_Click);
    EXPECT_EQ(sheet.Text(earthRow, core::ConstructionCost), "11764.4108196496");
}

}  // namespace

namespace {

TEST_F(ProjectCalculation, FailureWhileCostingNamesTheRow) {
    // The last norm row's cost is past every number (1.0208 a unit): it cannot be written.
    HandBudget();
    sheet.SetText(gravelRow, core::RowName, "末行");
    sheet.SetText(gravelRow, core::Quantity, "1.79E+308");
    w.Text1.SetText("before");
    ui.ExpectMessage("在计算工程建安费及单价时出错");
    calc::Gcxmjs(app);
    ASSERT_EQ(ui.Messages().size(), 1u);
    const qftest::RecordedMessage& box = ui.Messages()[0];
    EXPECT_EQ(box.text, "在计算工程建安费及单价时出错,项目名称为\r\n\r\n末行\r\n\r\n请重新筛选预算单价试试");
    EXPECT_EQ(box.icon, ui::MsgIcon::Information);
    EXPECT_EQ(box.title, "问题提示");
    EXPECT_EQ(w.Text1.Text(), "before");
    EXPECT_EQ(state.totals.ResourcesCollected, 0);
    EXPECT_EQ(w.StatusBar1.Panel(2).Text(), "计算建安费");
}

// A run that fails half-way leaves the sheet and the totals as the last whole run left them: the
// rows costed before the failing one do not show the new run's unrounded amounts.
TEST_F(ProjectCalculation, AFailedRunLeavesTheSheetAsBefore) {
    HandBudget();
    // Amounts shown as the display masks show them, so that a half-done run's unrounded text differs.
    state.options.InstallDecimals = 0;
    state.options.PriceDecimals = 2;
    state.options.TotalDecimals = 0;
    calc::Gcxmjs(app);
    ASSERT_TRUE(ui.Messages().empty());
    const std::string whole = AllTexts();
    const double total = state.totals.TotalInstallation;
    const std::string earthCost = sheet.Text(earthRow, core::ConstructionCost);
    ASSERT_EQ(earthCost, "11764");

    // The earth row costs more now; the gravel row after it fails.
    sheet.SetText(earthRow, core::Quantity, "2000");
    sheet.SetText(gravelRow, core::Quantity, "1.79E+308");
    state.totals.ResourcesCollected = 0;
    ui.ExpectMessage("在计算工程建安费及单价时出错");
    calc::Gcxmjs(app);
    ASSERT_EQ(ui.Messages().size(), 1u);
    sheet.SetText(earthRow, core::Quantity, "1000");
    sheet.SetText(gravelRow, core::Quantity, "500");
    EXPECT_EQ(sheet.Text(earthRow, core::ConstructionCost), earthCost);
    EXPECT_EQ(AllTexts(), whole);
    EXPECT_EQ(state.totals.TotalInstallation, total);
    EXPECT_EQ(state.totals.ResourcesCollected, 0);
}

// A sheet of more rows than a 16-bit index holds is computed whole: each of 40,000 norm rows costs
// what the same row costs in the small budget of the hand computation above.
TEST_F(ProjectCalculation, FortyThousandRowsCostAsEachRowAlone) {
    HandBudget();
    constexpr int kPairs = 20000;
    const int first = sheet.Rows();
    {
        ui::GridBatch batch(sheet);
        sheet.SetRows(first + 2 * kPairs);
        for (int k = 0; k < kPairs; ++k) {
            SetNormRow(first + 2 * k, Norm("挖土方", "1001001", "1000", "1"));
            SetNormRow(first + 2 * k + 1, Norm("碎石垫层", "2001002", "500", "2"));
        }
    }
    ASSERT_GT(sheet.Rows(), 40000);
    calc::Gcxmjs(app);
    for (const qftest::RecordedMessage& box : ui.Messages()) ADD_FAILURE() << box.text;
    EXPECT_EQ(w.StatusBar1.Panel(2).Text(), "计算完成");
    EXPECT_EQ(state.rowCost.RowFeeCursor, sheet.Rows());
    struct Want {
        const char* cost;
        const char* amount;
        const char* price;
    };
    // The hand-checked amounts of the small budget's two rows.
    const Want earth{"11764.4108196496", "10845.0014", "10.8450014"};
    const Want gravel{"510.384324627504", "472.630986", ""};
    int wrong = 0;
    for (int r = first; r < sheet.Rows(); ++r) {
        const Want& want = (r - first) % 2 == 0 ? earth : gravel;
        const bool right = sheet.Text(r, core::ConstructionCost) == want.cost &&
                           sheet.Text(r, core::EstimateAmount) == want.amount &&
                           (*want.price == 0 || sheet.Text(r, core::UnitPrice) == want.price);
        if (!right && wrong++ < 5)
            ADD_FAILURE() << "row " << r << ": " << sheet.Text(r, core::ConstructionCost) << " / "
                          << sheet.Text(r, core::EstimateAmount) << " / " << sheet.Text(r, core::UnitPrice);
    }
    EXPECT_EQ(wrong, 0);
    // The small budget's [07] and the pairs' sum of the two rows' costs.
    EXPECT_NEAR(state.totals.TotalInstallation, 12274.7951442771 + kPairs * (11764.4108196496 + 510.384324627504), 1e-3);
}

TEST_F(ProjectCalculation, FailureOutsideTheCostingNamesTheStepAndLeavesTheRunUndone) {
    HandBudget();
    state.rowCost.RowFeeCursor = 0;
    state.totals.ResourcesCollected = 1;
    w.StatusBar1.ClearPanels();  // the status texts cannot be written
    ui.ExpectMessage("本次计算未完成");
    calc::Gcxmjs(app);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "在清除计算结果时出错，本次计算未完成。\r\n请检查后再计算一次。");
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_EQ(state.totals.ResourcesCollected, 0);
}

}  // namespace

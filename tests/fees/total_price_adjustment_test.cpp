// The total-price adjustment window on a small computed bill: the table built from the sheet, the
// price and rate factors with their stored values and the project file, the coefficients written
// on 确定 and costed by the next calculation, the unit-price analysis and the adjusted sums.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "calc/project_calculation.h"
#include "calc/unit_price_fees.h"
#include "core/commands.h"
#include "core/norm_tables_load.h"
#include "fees/frmzjtz.h"
#include "fees/price_rate_adjustment.h"
#include "sheet/window_commands.h"
#include "support/app_fixture.h"
#include "ui/menu.h"

namespace {

using fees::frmzjtz;

// The bill: 第100章 (row 1), the item 101-1 of 数量 3 over two norm rows costing 100.004 (labour
// 100.004 工日 at 1) and 200.006 (2.00006 kg of material 182 at 100), the insurance item 101-2
// ("8001", 数量 3), then the reserved rows from 第200章 on. Every fee rate is 0, so a norm row's
// installation cost is its labour, material and machine cost. Machine 450 has the project's own
// composition, fixed cost 100 and 1 kg of material 182, and is priced but not used.
class TotalPriceAdjustment : public qftest::AppFixture {
protected:
    static constexpr int kChapter = 1, kItem = 2, kNormA = 3, kNormB = 4, kInsurance = 5;
    std::unique_ptr<frmzjtz> form;

    void SetUp() override {
        core::Drglj(state, app.ProgramFolder(), ui);
        NewProject(core::BillOfQuantities);
        sheet.InsertRows(2, 4);
        Row(kItem, {{core::Level2No, "101-1"}, {core::RowName, "桥面铺装"}, {core::RowUnit, "m2"}, {core::Quantity, "3"},
                    {core::RowId, "40"}});
        Row(kNormA, {{core::RowName, "  铺装一"}, {core::NormNo, "1010001"}, {core::RowUnit, "m2"}, {core::Quantity, "1"},
                     {core::AdjustState, "0"}, {core::NormLibrary, "预算"}, {core::NormUnitSize, "1"},
                     {core::NormDataRecord, "1010001,1,100.004,999,100,-1"}, {core::RowId, "41"}});
        Row(kNormB, {{core::RowName, "  铺装二"}, {core::NormNo, "1010002"}, {core::RowUnit, "m2"}, {core::Quantity, "1"},
                     {core::AdjustState, "0"}, {core::NormLibrary, "预算"}, {core::NormUnitSize, "1"},
                     {core::NormDataRecord, "1010002,182,2.00006,999,200,-1"}, {core::RowId, "42"}});
        Row(kInsurance, {{core::Level2No, "101-2"}, {core::RowName, "保险费"}, {core::Quantity, "3"},
                         {core::AdjustState, "8001"}, {core::RowId, "43"}});
        state.prices.BudgetPrice(1) = 1;
        state.prices.BudgetPrice(182) = 100;
        state.prices.BudgetPrice(450) = 300;
        state.prices.MachineComposition(50) = "450,100,182,1";
        state.rates.EquipmentRate = state.rates.PlannedProfitRate = state.rates.CompositeTaxRate = 0;
        state.rates.OtherWorksRate = 0;
        state.identity.ProjectModified = 0;
    }
    void Row(int row, std::initializer_list<std::pair<int, const char*>> cells) {
        for (const auto& [col, text] : cells) sheet.SetText(row, col, text);
    }
    // The window as the menu item opens it: the project computed first.
    void Open() {
        calc::Gcxmjs(app);
        ui.ClearMessages();
        form = std::make_unique<frmzjtz>(app);
        form->LoadForm();
    }
    ui::Grid& Table() { return form->VSFlexGrid1; }
    const std::string& Cell(int row, int col) { return form->VSFlexGrid1.Text(row, col); }
    // The table row of a sheet RowId.
    int TableRow(const std::string& rowId) {
        for (int r = 1; r < Table().Rows(); ++r)
            if (Cell(r, fees::TableRowId) == rowId) return r;
        ADD_FAILURE() << "no table row for RowId " << rowId;
        return 1;
    }
    void Edit(int row, int col, const std::string& text) {
        Table().SetText(row, col, text);
        form->VSFlexGrid1_AfterEdit(row, col);
    }
    std::vector<std::string> RowTexts(const ui::Grid& grid, int row, int first, int last) {
        std::vector<std::string> texts;
        for (int c = first; c <= last; ++c) texts.push_back(grid.Text(row, c));
        return texts;
    }
};

TEST_F(TotalPriceAdjustment, TableListsTheBillRowsWithoutNormRows) {
    sheet.SetText(kItem, core::NormUnitSize, "3322,1.1,,0.9");
    sheet.SetText(kInsurance, core::NormUnitSize, "1.05");
    Open();
    EXPECT_EQ(form->Caption(), "总价调整");
    EXPECT_EQ(form->Text1.Text(), "1");
    EXPECT_EQ(form->Text2.Text(), "1");
    EXPECT_EQ(form->Text3.Text(), base::ShortNumber(base::LenientNumber(sheet.Text(sheet.Rows() - 1, core::ConstructionCost))));
    EXPECT_EQ(form->Text5.Text(), state.totals.CalcLog);
    EXPECT_FALSE(form->Command2.Enabled());
    EXPECT_FALSE(form->Label6.Visible());
    EXPECT_EQ(form->SSTab1.Tab(), 0);

    // 第100章 .. 第700章 with the item rows of 第100章; nothing from 第100章至700章清单合计 on.
    ASSERT_EQ(Table().Rows(), 1 + 9 + 1);
    EXPECT_EQ(Cell(1, fees::TableLevel1), "第100章");
    EXPECT_EQ(Cell(2, fees::TableLevel2), "101-1");
    EXPECT_EQ(Cell(3, fees::TableName), "保险费");
    EXPECT_EQ(Cell(4, fees::TableLevel1), "第200章");
    EXPECT_EQ(RowTexts(Table(), 2, fees::TableLabour, fees::TableMark), std::vector<std::string>({"1.1", "", ".9", "40", ""}));
    EXPECT_EQ(RowTexts(Table(), 3, fees::TableLabour, fees::TableMark),
              std::vector<std::string>({"1.05", "1.05", "1.05", "43", "8001"}));
    EXPECT_EQ(Cell(2, fees::TableQuantity), "3");
    const double itemPrice = base::LenientNumber(sheet.Text(kItem, core::UnitPrice));
    ASSERT_NE(itemPrice, 0);
    EXPECT_EQ(Cell(2, fees::TablePrice), base::ZeroPointNumber(itemPrice));
    EXPECT_EQ(Cell(2, fees::TableAmount), base::ShortNumber(base::RoundHalfUp(3 * itemPrice, 2, 0.5)));
    EXPECT_EQ(Table().CellForeColor(2, fees::TableNewAmount), sheet.CellForeColor(kItem, core::RowName));
    for (int c : {fees::TableNewPrice, fees::TableNewAmount}) EXPECT_EQ(Cell(2, c), "");

    const int total = form->ChapterTotalRow();
    EXPECT_EQ(RowTexts(Table(), total, fees::TableLevel1, fees::TableAmount),
              std::vector<std::string>({"", "", "", "第100章至700章合计", "元", "", "", Cell(1, fees::TableAmount)}));
    EXPECT_TRUE(ui.Messages().empty());
}

// Quantities and prices narrowed to single precision and shown with 7 digits, the amount from the
// narrowed values; an insurance item's own amount; the chapter's amount and the total.
TEST_F(TotalPriceAdjustment, AmountsOfRowsChaptersAndTotal) {
    sheet.InsertRows(6, 2);
    Row(6, {{core::Level2No, "102-1"}, {core::RowName, "竣工文件"}, {core::Quantity, "1234567.89"},
            {core::RowId, "44"}});
    Row(7, {{core::Level2No, "102-2"}, {core::RowName, "单价项"}, {core::Quantity, "2"}, {core::AdjustState, "DJ"},
            {core::RowId, "45"}});
    Open();
    // The calculation wrote the unit prices; the cells are the sheet's own.
    sheet.SetText(6, core::UnitPrice, "0.3333333333");
    sheet.SetText(7, core::UnitPrice, "12.5");
    sheet.SetText(kInsurance, core::ConstructionCost, "1000");
    sheet.SetText(kItem, core::UnitPrice, "100");
    sheet.SetText(kChapter, core::ConstructionCost, "412847.634");
    form = std::make_unique<frmzjtz>(app);
    form->LoadForm();
    const int item = TableRow("40"), insurance = TableRow("43"), archive = TableRow("44"), unit = TableRow("45");
    EXPECT_EQ(RowTexts(Table(), archive, fees::TableQuantity, fees::TableAmount),
              std::vector<std::string>({"1234568", "0.3333333", "411522.63"}));  // 1234568 x .3333333 = 411522.6255..
    EXPECT_EQ(Cell(insurance, fees::TableAmount), "1000");
    EXPECT_EQ(Cell(insurance, fees::TableMark), "8001");
    EXPECT_EQ(Cell(unit, fees::TableAmount), "25");
    EXPECT_EQ(Cell(unit, fees::TableMark), "DJ");
    EXPECT_EQ(Cell(item, fees::TableAmount), "300");
    // The chapter is its own amount in the sheet, to the fen, not the sum of the rows listed under it.
    EXPECT_EQ(Cell(1, fees::TableAmount), "412847.63");
    EXPECT_EQ(Cell(TableRow("32"), fees::TableAmount), "");  // 第200章 without rows keeps its own
    EXPECT_EQ(Cell(form->ChapterTotalRow(), fees::TableAmount), Cell(1, fees::TableAmount));
}

TEST_F(TotalPriceAdjustment, TabsShowTheirControls) {
    Open();
    // At its first size the window's resize rule keeps every button inside its tab and the window.
    form->Form_Resize();
    EXPECT_LE(form->Command1.Top() + form->Command1.Height(), form->SSTab1.Height());
    EXPECT_LE(form->Command6.Top() + form->Command6.Height(), form->SSTab1.Height());
    EXPECT_LE(form->Command3.Top() + form->Command3.Height(), form->ScaleHeight());
    struct Case {
        int tab;
        const char* caption;
        bool prices, table, analysis, sum;
    };
    for (const Case& c : {Case{1, "总价调整  系数不能为0或1", false, true, false, true},
                          Case{2, "总价调整", false, false, true, true}, Case{0, "总价调整", true, false, false, false}}) {
        SCOPED_TRACE(c.tab);
        form->SSTab1.UserSelectedTab(c.tab);
        EXPECT_EQ(form->Caption(), c.caption);
        for (ui::Control* p : std::initializer_list<ui::Control*>{&form->Command1, &form->Command2, &form->Frame1,
                                                                  &form->Frame2, &form->Frame3, &form->Label5})
            EXPECT_EQ(p->Visible(), c.prices) << p->Name();
        for (ui::Control* p : std::initializer_list<ui::Control*>{&form->Command4, &form->Command5, &form->Command7})
            EXPECT_EQ(p->Visible(), c.table) << p->Name();
        for (ui::Control* p : std::initializer_list<ui::Control*>{&form->Frame4, &form->Frame5, &form->Command6})
            EXPECT_EQ(p->Visible(), c.analysis) << p->Name();
        EXPECT_EQ(form->Label6.Visible(), c.sum);
        EXPECT_TRUE(form->Command3.Visible());
    }
}

// The panel follows the current row; only columns 8 on can be edited; 系数与章相同 only on a
// chapter; a right press on the head row makes row 1 current and opens the popup.
TEST_F(TotalPriceAdjustment, RowPanelMousePressAndSelectionSum) {
    sheet.SetText(kItem, core::NormUnitSize, "3322,1.1,0,0");
    Open();
    form->SSTab1.UserSelectedTab(1);
    Table().UserClickCell(2, fees::TableName);
    EXPECT_EQ(Table().Editable(), ui::GridEditable::None);
    EXPECT_EQ(form->Text6(0).Text(), "101-1");
    EXPECT_EQ(form->Text6(1).Text(), "桥面铺装");
    EXPECT_EQ(form->Text6(3).Text(), "3");
    EXPECT_EQ(form->Text6(6).Text(), "0");
    EXPECT_EQ(form->Label12.Caption(), "定额乘系数：[工=1.1] [料=1] [机=1]");
    EXPECT_FALSE(form->ztxstz.Enabled());
    Table().UserClickCell(2, fees::TableMaterial);
    EXPECT_EQ(Table().Editable(), ui::GridEditable::KeyboardMouse);

    ui.OnPopup("ztyjcd", [](ui::MenuItem&) {});
    Table().UserMouseDown(ui::RightButton, 0, 10, 10, 0, 3);
    EXPECT_EQ(Table().Row(), 1);
    EXPECT_EQ(Table().Col(), 3);
    EXPECT_EQ(ui.PopupMenus(), std::vector<std::string>({"ztyjcd"}));
    EXPECT_TRUE(form->ztxstz.Enabled());

    // The block from 数量 to 人工系数 of the item row: 3, its price, its amount, 1.1.
    Table().Select(2, fees::TableName, 2, fees::TableLabour);
    int r1 = 1, c1 = 1, r2 = 1, c2 = 1;
    form->GetSelection1(r1, c1, r2, c2);
    EXPECT_EQ(std::vector<int>({r1, c1, r2, c2}), std::vector<int>({2, 3, 2, 8}));
    const double sum = 3 + base::LenientNumber(Cell(2, 6)) + base::LenientNumber(Cell(2, 7)) + 1.1;
    EXPECT_EQ(form->Label6.Caption(), "求和=" + base::ShortNumber(sum));
}

// 计算 with 1.1 and then 1.2 scales the stored prices, not the scaled ones; the machine follows
// its composition; the file keeps the state; 恢复 brings the prices back.
TEST_F(TotalPriceAdjustment, PriceFactorsStoreRepriceAndRestore) {
    Open();
    form->Text1.SetText("1.1");
    ASSERT_TRUE(form->Command1_Click());
    form->Text1.SetText("1.2");
    ASSERT_TRUE(form->Command1_Click());
    const core::OtherCostSettings& adjust = state.otherCosts;
    EXPECT_EQ(state.prices.BudgetPrice(182), 120);
    EXPECT_EQ(adjust.SavedPrices(182), 100);
    EXPECT_EQ(state.prices.BudgetPrice(1), 1);  // labour keeps its price
    EXPECT_EQ(adjust.PriceAdjustState, 66);
    EXPECT_EQ(adjust.RateAdjustState, 1);
    EXPECT_EQ(adjust.PriceAdjustFactor, 1.2);
    EXPECT_EQ(state.prices.BudgetPrice(450), 100 + 120);  // fixed cost + 1 kg of 182
    EXPECT_TRUE(form->Command2.Enabled());
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_EQ(form->Text4.Text(), base::ZeroPointNumber(base::LenientNumber(sheet.Text(sheet.Rows() - 1, core::ConstructionCost))));

    const std::filesystem::path saved = folder.Path() / "adjusted.gqf";
    state.identity.ProjectFilePath = base::NativePath(saved);
    core::Subbcwjsj(app, saved);
    const std::vector<std::string> lines = base::ReadTextLines(saved);
    const auto has = [&lines](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("总价调整数据tz|1.2|1|66|1"));
    EXPECT_TRUE(has("工料机价格tz|182|100"));
    EXPECT_TRUE(has("工料机价格tz|1|1"));

    // Reopened, the project is still adjusted; 恢复 brings the prices back and, no rates being
    // stored, leaves the rate table as it is.
    for (int i = 1; i <= 252; ++i) state.rates.RateTable(i) = 0;
    state.rates.RateTable(8) = 2.4;
    core::Subbcwjsj(app, saved);
    ASSERT_EQ(qftest::OpenProjectFile(app, saved), core::ReadOutcome::Completed);
    EXPECT_EQ(adjust.PriceAdjustFactor, 1.2);
    EXPECT_EQ(adjust.PriceAdjustState, 66);
    EXPECT_EQ(adjust.SavedPrices(182), 100);
    EXPECT_EQ(state.prices.BudgetPrice(182), 120);
    form = std::make_unique<frmzjtz>(app);
    form->LoadForm();
    EXPECT_EQ(form->Text1.Text(), "1.2");
    EXPECT_TRUE(form->Command2.Enabled());
    form->Command2_Click();
    EXPECT_EQ(state.prices.BudgetPrice(182), 100);
    EXPECT_EQ(adjust.SavedPrices(182), 0);
    EXPECT_EQ(adjust.PriceAdjustState, 1);
    EXPECT_EQ(adjust.PriceAdjustFactor, 1);
    EXPECT_EQ(form->Text1.Text(), "1");
    EXPECT_EQ(state.rates.RateTable(8), 2.4);
    EXPECT_FALSE(form->Command2.Enabled());
}

// Under state 66 a material priced since the first adjustment was priced under the factor in force:
// its unadjusted price is that price divided by the factor, and it is scaled like the others; both
// factors 1 change nothing at all while no adjustment is in force.
TEST_F(TotalPriceAdjustment, LaterPricedMaterialAndFactorsOfOne) {
    Open();
    form->Text1.SetText("1.1");
    ASSERT_TRUE(form->Command1_Click());
    state.prices.BudgetPrice(183) = 11;
    form->Text1.SetText("1.2");
    ASSERT_TRUE(form->Command1_Click());
    EXPECT_EQ(state.otherCosts.SavedPrices(183), 11 / 1.1);
    EXPECT_EQ(state.prices.BudgetPrice(183), 12);
    EXPECT_EQ(state.prices.BudgetPrice(182), 120);

    form->Command2_Click();
    state.identity.ProjectModified = 0;
    state.prices.BudgetPrice(183) = 4.40049;
    form->Text1.SetText("1");
    form->Text2.SetText("1");
    ASSERT_TRUE(form->Command1_Click());
    EXPECT_EQ(state.prices.BudgetPrice(183), 4.40049);
    EXPECT_EQ(state.otherCosts.SavedPrices(183), 0);
    EXPECT_EQ(state.otherCosts.PriceAdjustState, 1);
    EXPECT_EQ(state.identity.ProjectModified, 0);
    EXPECT_FALSE(form->Command2.Enabled());
}

// Price factor 1 and rate factor 1.05: the prices are only brought to three decimals and their state
// stays 1; the rates are scaled, the composite rates and the norm rows' rate columns follow.
TEST_F(TotalPriceAdjustment, RateFactorScalesTheTableAndTheSheet) {
    state.prices.BudgetPrice(183) = 4.40049;
    for (int i = 1; i <= 252; ++i) state.rates.RateTable(i) = i % 18 == 8 ? 2.4 : 0;
    sheet.SetText(kNormA, core::FeeClassText, "1");
    Open();
    form->Text2.SetText("1.05");
    ASSERT_TRUE(form->Command1_Click());
    const core::OtherCostSettings& adjust = state.otherCosts;
    EXPECT_EQ(state.prices.BudgetPrice(183), 4.4);
    EXPECT_EQ(adjust.PriceAdjustState, 1);
    EXPECT_EQ(adjust.RateAdjustState, 66);
    EXPECT_EQ(state.rates.RateTable(8), 2.52);
    EXPECT_EQ(adjust.SavedRates(8), 2.4);
    EXPECT_EQ(state.rates.CompositeRates(1, 1), 2.52);
    EXPECT_EQ(sheet.Text(kNormA, core::OtherDirectRate), "2.52");
    EXPECT_EQ(sheet.Text(kNormA, core::SiteRate), "");

    form->Command2_Click();
    EXPECT_EQ(state.rates.RateTable(8), 2.4);
    EXPECT_EQ(adjust.SavedRates(8), 0);
    EXPECT_EQ(sheet.Text(kNormA, core::OtherDirectRate), "2.4");
    EXPECT_EQ(sheet.Text(kItem, core::OtherDirectRate), "");
}

// A factor of 0 is refused: nothing changes; 确定 stops with it and the window stays open.
TEST_F(TotalPriceAdjustment, FactorZeroIsRefused) {
    Open();
    Table().SetText(2, fees::TableLabour, ".95");
    form->Text1.SetText("0");
    ui.ExpectExactMessage("材料单价的调价系数不能为0，请输入后再试。");
    form->Command3_Click();
    ui.VerifyAndClear();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_TRUE(form->Loaded());
    EXPECT_EQ(sheet.Text(kItem, core::NormUnitSize), "");
    EXPECT_EQ(state.otherCosts.PriceAdjustFactor, 1);
    EXPECT_EQ(state.prices.BudgetPrice(182), 100);
    EXPECT_EQ(state.identity.ProjectModified, 0);

    form->Text1.SetText("1");
    form->Text2.SetText("");
    ui.ExpectExactMessage("综合费率的调价系数不能为0，请输入后再试。");
    EXPECT_FALSE(form->Command1_Click());
    ui.VerifyAndClear();
    EXPECT_EQ(state.otherCosts.RateAdjustState, 1);
}

// 确定 writes the coefficients of the table into the heading rows; the next calculation costs the
// heading's norm rows with them.
TEST_F(TotalPriceAdjustment, ConfirmWritesCoefficientsForTheNextCalculation) {
    sheet.SetText(kInsurance, core::NormUnitSize, "3322,1.2,1,1");
    Open();
    const double labourBefore = base::LenientNumber(sheet.Text(kNormA, core::ConstructionCost));
    const double materialBefore = base::LenientNumber(sheet.Text(kNormB, core::ConstructionCost));
    Table().SetText(TableRow("43"), fees::TableLabour, "");
    Edit(2, fees::TableLabour, ".95");
    int enter = 13;
    form->Text1.UserKeyPress(enter);
    EXPECT_FALSE(form->Loaded());
    EXPECT_EQ(sheet.Text(kItem, core::NormUnitSize), "3322,.95,0,0");
    EXPECT_EQ(sheet.Text(kInsurance, core::NormUnitSize), "3322,0,1,1");
    EXPECT_EQ(sheet.Text(kChapter, core::NormUnitSize), "");
    EXPECT_EQ(state.identity.ProjectModified, 1);

    calc::Gcxmjs(app);
    EXPECT_NEAR(base::LenientNumber(sheet.Text(kNormA, core::ConstructionCost)), labourBefore * 0.95, 0.01);
    EXPECT_NEAR(base::LenientNumber(sheet.Text(kNormB, core::ConstructionCost)), materialBefore, 0.01);
}

// 分析 costs the heading's norm rows again: 100.004 and 200.006 show as 100 and 200.01, whose sum
// 300.01 over 数量 3 gives 100.
TEST_F(TotalPriceAdjustment, AnalysisOfAHeading) {
    Open();
    Table().Select(2, fees::TableName);
    form->SSTab1.UserSelectedTab(2);
    form->Command6_Click();
    EXPECT_EQ(form->AnalysedUnitPrice, 100);
    EXPECT_EQ(form->Text6(6).Text(), "100");
    const ui::Grid& breakdown = form->VSFlexGrid2;
    ASSERT_EQ(breakdown.Rows(), 4);
    EXPECT_EQ(RowTexts(breakdown, 1, 0, 4), std::vector<std::string>({"1", "铺装一", "1010001", "m2", "1"}));
    EXPECT_EQ(breakdown.Text(1, 6), "100");
    EXPECT_EQ(breakdown.Text(1, fees::BreakdownInstallation), "100");
    EXPECT_EQ(breakdown.Text(2, 7), "200.01");
    EXPECT_EQ(breakdown.Text(2, fees::BreakdownInstallation), "200.01");
    EXPECT_EQ(breakdown.Text(2, fees::BreakdownUnitPrice), "200.01");
    EXPECT_EQ(RowTexts(breakdown, 3, 0, 19), std::vector<std::string>(20, ""));

    // With a labour coefficient of 1.1: 110.0044 and 200.006, 310.01 / 3 = 103.34.
    Edit(2, fees::TableLabour, "1.1");
    EXPECT_EQ(breakdown.Text(1, 6), "110");
    EXPECT_EQ(Cell(2, fees::TableNewPrice), "103.34");
    EXPECT_EQ(Cell(2, fees::TableNewAmount), "310.02");

    // A row without norm rows under it analyses to 0 and leaves its cells empty.
    form->VSFlexGrid1.Select(1, fees::TableName);
    form->Command7_Click();
    EXPECT_EQ(form->AnalysedUnitPrice, 0);
    EXPECT_EQ(breakdown.Rows(), 2);
    EXPECT_EQ(Cell(1, fees::TableNewPrice), "");
    EXPECT_EQ(Cell(1, fees::TableNewAmount), "");
}

// The rules after an edit: 0 and 1 mean none; a target unit price or amount gives the ratio as all
// three coefficients, and the row is analysed again.
TEST_F(TotalPriceAdjustment, EditedTargetsGiveCoefficients) {
    Open();
    Table().SetText(2, fees::TablePrice, "100");
    Table().SetText(2, fees::TableAmount, "300");
    Edit(2, fees::TableMaterial, "1");
    EXPECT_EQ(Cell(2, fees::TableMaterial), "");
    Edit(2, fees::TableNewPrice, "110");
    EXPECT_EQ(RowTexts(Table(), 2, fees::TableLabour, fees::TableMachine), std::vector<std::string>(3, "1.1"));
    // Analysed again: (110.0044 + 220.0066) = 330.01 -> 110 per unit.
    EXPECT_EQ(Cell(2, fees::TableNewPrice), "110");
    EXPECT_EQ(Cell(2, fees::TableNewAmount), "330");
    Edit(2, fees::TableNewAmount, "370.368");  // 370.368 / 300 = 1.23456
    EXPECT_EQ(Cell(2, fees::TableLabour), "1.2346");
    Edit(2, fees::TableNewPrice, "0");
    EXPECT_EQ(Cell(2, fees::TableNewPrice), "");
    EXPECT_EQ(Cell(2, fees::TableLabour), "1.2346");
}

// 节同章 and 系数与章相同 give a chapter's coefficients other than 0 and 1 to its rows with an amount,
// never to insurance items; 恢复 on the table asks and then empties every coefficient.
TEST_F(TotalPriceAdjustment, ChapterCoefficientsAndClearing) {
    Open();
    Table().SetText(1, fees::TableLabour, "1.2");
    Table().SetText(1, fees::TableMaterial, "1");
    Table().SetText(2, fees::TableMaterial, "0.8");
    Table().SetText(3, fees::TableAmount, "50");
    form->Command5_Click();
    EXPECT_EQ(RowTexts(Table(), 2, fees::TableLabour, fees::TableMachine), std::vector<std::string>({"1.2", "0.8", ""}));
    EXPECT_EQ(RowTexts(Table(), 3, fees::TableLabour, fees::TableMachine), std::vector<std::string>(3, ""));

    Table().SetText(1, fees::TableMachine, "1.3");
    Table().Select(1, 0);
    form->ztxstz_Click();
    EXPECT_EQ(Cell(2, fees::TableMachine), "1.3");

    ui.QueueAnswer(ui::MsgAnswer::No);
    form->Command4_Click();
    EXPECT_EQ(Cell(2, fees::TableLabour), "1.2");
    ui.QueueAnswer(ui::MsgAnswer::Yes);
    form->Command4_Click();
    for (int r = 1; r < form->ChapterTotalRow(); ++r)
        EXPECT_EQ(RowTexts(Table(), r, fees::TableLabour, fees::TableMachine), std::vector<std::string>(3, "")) << r;
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[1].text, "删除所有的定额(工料机)乘系数,确定吗?");
    EXPECT_EQ(ui.Messages()[1].title, "信息提示");
    EXPECT_EQ(ui.Messages()[1].icon, ui::MsgIcon::Information);
}

// 分析全部单价 ends with the adjusted sums: the insurance item's rate per mille of the base, the
// chapter sums and the total.
TEST_F(TotalPriceAdjustment, AnalyseAllAndTheAdjustedSums) {
    Open();
    form->menuqbfx_Click();
    EXPECT_EQ(Cell(2, fees::TableNewAmount), "300");
    EXPECT_EQ(Cell(3, fees::TableNewAmount), "0.9");  // 3 per mille of 300
    EXPECT_EQ(Cell(1, fees::TableNewAmount), "300.9");
    EXPECT_EQ(Cell(form->ChapterTotalRow(), fees::TableNewAmount), "300.9");

    Table().SetText(2, fees::TableNewAmount, "1000000");
    form->Subjsje();
    EXPECT_EQ(Cell(3, fees::TableNewAmount), "3000");
    EXPECT_EQ(Cell(1, fees::TableNewAmount), "1003000");
}

// A unit-price row keeps the price with its fees that the calculation gave it: not analysed, its
// adjusted price and amount are its own and count in the sums.
TEST_F(TotalPriceAdjustment, UnitPriceRowKeepsItsPriceWithFees) {
    state.rates.EquipmentRate = 2;
    state.rates.PlannedProfitRate = 4;
    state.rates.CompositeTaxRate = 3.41;
    sheet.InsertRows(6, 1);
    Row(6, {{core::Level2No, "102-2"}, {core::RowName, "单价项"}, {core::RowUnit, "项"}, {core::Quantity, "2"},
            {core::AdjustState, "DJ"}, {core::SubstitutionRecord, "1,1,1,1,50"}, {core::RowId, "45"}});
    Open();
    const double price = calc::FeeInclusivePrice(state.rates, 50, true, true, true);
    const int unit = TableRow("45");
    EXPECT_NEAR(base::LenientNumber(Cell(unit, fees::TablePrice)), price, 0.005);
    EXPECT_EQ(Cell(unit, fees::TableMark), "DJ");
    form->menuqbfx_Click();
    EXPECT_EQ(Cell(unit, fees::TableNewPrice), Cell(unit, fees::TablePrice));
    EXPECT_EQ(Cell(unit, fees::TableNewAmount), Cell(unit, fees::TableAmount));
    const double base = base::LenientNumber(Cell(2, fees::TableNewAmount)) + base::LenientNumber(Cell(unit, fees::TableAmount));
    EXPECT_EQ(Cell(3, fees::TableNewAmount), base::ZeroPointNumber(std::floor(3 * base / 10 + 0.5) / 100));
}

// 恢复全部单价: each priced row's 单价 and 金额 from its analysis, and the same as its adjusted values.
TEST_F(TotalPriceAdjustment, RebaseAllUnitPrices) {
    Open();
    // 恢复本项单价: the coefficients go, 单价 and 金额 follow the analysis, 现单价 stays.
    Table().SetText(2, fees::TableLabour, "1.1");
    Table().SetText(2, fees::TablePrice, "90");
    Table().SetText(2, fees::TableNewPrice, "95");
    Table().Select(2, fees::TableName);
    form->zthfbx_Click();
    EXPECT_EQ(RowTexts(Table(), 2, fees::TablePrice, fees::TableNewPrice),
              std::vector<std::string>({"100", "300", "", "", "", "40", "", "95"}));

    Table().SetText(2, fees::TableLabour, "1.1");
    form->menuhfqbdj_Click();
    EXPECT_EQ(RowTexts(Table(), 2, fees::TablePrice, fees::TableMachine),
              std::vector<std::string>({"100", "300", "", "", ""}));
    EXPECT_EQ(Cell(2, fees::TableNewPrice), "100");
    EXPECT_EQ(Cell(2, fees::TableNewAmount), "300");
}

// The machine-shift costs: vessels price their crew at the ship labour rate, machine 985 at the
// diver rate, a machine without any composition line gets 0; 998 and 999 are never touched.
TEST_F(TotalPriceAdjustment, MachineShiftCosts) {
    auto& price = state.prices.BudgetPrice;
    price(3) = 50;
    price(267) = 2;
    state.prices.ShipLabourRate = 60.5f;
    state.prices.DiverLabourRate = 80;
    for (int m : {960, 985, 401, 455, 998, 999}) price(m) = 7;
    state.catalogue.ResourceDefined(455) = 455;
    fees::subjxtbtz(app);
    EXPECT_EQ(price(960), 380.4 + 2 * 60.5);
    EXPECT_EQ(price(985), base::RoundHalfUp(150.2 + 80 + 12 * 2, 3, 0.5));
    EXPECT_EQ(price(401), base::RoundHalfUp(263.15 + 2 * 50 + 60.48 * price(265), 3, 0.5));
    EXPECT_EQ(price(455), 0);
    EXPECT_EQ(price(998), 7);
    EXPECT_EQ(price(999), 7);
    EXPECT_EQ(price(450), 200);
    EXPECT_EQ(price(402), 0);  // no budget price: not looked at
}

TEST_F(TotalPriceAdjustment, MenuOpensTheWindowOnlyForABill) {
    fees::BindTotalPriceAdjustment(app);
    ui.OnModal("frmzjtz", [](ui::Form& f) {
        auto& w = static_cast<frmzjtz&>(f);
        EXPECT_EQ(w.ChapterTotalRow(), 10);
        w.UnloadForm();
    });
    sheet::menuzjtz_Click(app);
    EXPECT_EQ(ui.ModalForms(), std::vector<std::string>({"frmzjtz"}));
    NewProject(core::FreeTableStyle);
    ui.ExpectExactMessage("本文件不是工程量清单，只有工程量清单才能进行调价。");
    sheet::menuzjtz_Click(app);
    ui.VerifyAndClear();
    EXPECT_EQ(ui.ModalForms().size(), 1u);
}

}  // namespace

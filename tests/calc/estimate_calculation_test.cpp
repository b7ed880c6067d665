// Whole calculations of a budget (and an estimate, whose rules are the same), a feasibility
// estimate and a project proposal: a heading, norm rows with their own records and rates, a
// unit-price row, fee rows by rate, amount, item list, formula and the management-fee scales, the
// reserve fees and the final sums. Every reserved row's amount is worked out by hand below from the
// fee chain and the rules of the fee rows; amounts are compared as numbers, so the display decimals
// (five here) do not hide a difference.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "calc/project_calculation.h"
#include "estimate_fixture.h"

namespace {

using calctest::EstimateSheet;
using calctest::NormRowCells;

class EstimateCalculation : public EstimateSheet {
protected:
    // part 1 under the heading 一 路基工程:
    //   挖土方    10000 units of labour 20 at 50, base price 1000 per unit
    //   碎石垫层  20000 units of labour 40 at 50, base price 2000 per unit (kind 6: only 挖土方, base 900)
    //   临时便道  a unit-price row, 2 x 500
    // The rows carry their records and rates, so the resources in use need not be collected.
    void PartOne(std::int16_t kind) {
        NewEstimate(kind);
        state.totals.ResourcesCollected = 1;
        state.options.InstallDecimals = state.options.PriceDecimals = state.options.TotalDecimals = 5;
        state.prices.BudgetPrice(1) = 50;
        state.rates.EquipmentRate = 1;
        state.rates.PlannedProfitRate = 4;
        state.rates.CompositeTaxRate = 3;
        state.rates.ProposalRates(1) = 5;   // 综合利税率
        state.rates.ProposalRates(2) = 10;  // 综合费率

        int at = 2;
        sheet.InsertRows(at, 1);
        sheet.SetText(at, core::Level1No, "一");
        sheet.SetText(at, core::RowName, "路基工程");
        sheet.SetText(at, core::RowId, "51");
        const bool proposal = kind == core::ProjectProposal;
        AddNorm(++at, "52", "挖土方", "1001001", "10000", proposal ? "1001001,1,20,999,900,-1" : "1001001,1,20,999,1000,-1");
        if (!proposal) AddNorm(++at, "53", "碎石垫层", "2001001", "20000", "2001001,1,40,999,2000,-1");
        sheet.InsertRows(++at, 1);
        sheet.SetText(at, core::Level2No, "1");
        sheet.SetText(at, core::RowName, "临时便道");
        sheet.SetText(at, core::RowId, "54");
        sheet.SetText(at, core::AdjustState, "DJ");
        sheet.SetText(at, core::Quantity, "2");
        sheet.SetText(at, core::NormLibrary, "500");
    }
    void AddNorm(int at, const char* rowId, const char* name, const char* normNo, const char* quantity,
                 const char* record) {
        sheet.InsertRows(at, 1);
        NormRowCells cells;
        cells.name = name;
        cells.normNo = normNo;
        cells.quantity = quantity;
        cells.feeClass = "1";
        cells.normUnitSize = "1";
        cells.otherDirectRate = "2";
        cells.siteRate = "3";
        cells.indirectRate = "10";
        cells.record = record;
        SetNormRow(at, cells);
        sheet.SetText(at, core::RowId, rowId);
    }

    // Every reserved row from 1 to `last`: the amount of the table, or none (0 or empty).
    void ExpectAmounts(int last, const std::map<int, double>& want) {
        for (int rowId = 1; rowId <= last; ++rowId) {
            SCOPED_TRACE("RowId " + std::to_string(rowId));
            const auto it = want.find(rowId);
            EXPECT_NEAR(Amount(rowId), it != want.end() ? it->second : 0.0, 1e-5);
        }
    }
    double Cost(int rowId) const { return base::LenientNumber(sheet.Text(RowOf(rowId), core::ConstructionCost)); }
};

// part 1 of kinds 1, 2 and 5, row by row through the fee chain (other works 0 %):
//   挖土方    direct = base = 10 000 000; other direct 2 % 200 000; site 3 % 300 000; direct works
//             10 500 000; indirect 10 % 1 050 000; equipment 1 % of 11 550 000 = 115 500; profit 4 %
//             462 000; tax 3 % of 12 012 000 = 360 360; installation 12 487 860; amount 11 550 000
//   碎石垫层  the same on 40 000 000: installation 49 951 440; amount 46 200 000
//   [06] = [07] = 62 439 300; [10] 577 500; [11] 2 310 000; [12] 1 801 800
//   [08] = 62 439 300 + 1000 = 62 440 300; part 1 without its fee items 57 751 000
constexpr double kPartOne = 62440300;
constexpr double kPartOneItems = 57751000;
constexpr double kNormInstallation = 62439300;

TEST_F(EstimateCalculation, BudgetAndEstimate) {
    for (std::int16_t kind : {std::int16_t(core::Budget), std::int16_t(core::Estimate)}) {
        SCOPED_TRACE(kind);
        PartOne(kind);
        SetFee(7, "2,300000");
        SetFee(8, "3,钢模板,套,2,50000,100000,合计,,100000", "9");
        SetFee(9, "1,0.5");
        SetFee(12, "2,2000000");
        SetFee(14, "1,1.67    0.14");
        SetFee(15, "1,0.15");
        SetFee(16, "1,2");
        SetFee(18, "6,[14,17]*0.1");
        SetFee(19, "6,[08]*0.001");
        SetFee(20, "1,1.5");
        SetFee(23, "2,500000");
        SetFee(25, "2,1500000");
        SetFee(28, "1,5,3");
        SetFee(29, "1,3,1");
        SetFee(31, "2,100000");
        calc::Gcxmjs(app);
        EXPECT_TRUE(ui.Messages().empty());

        // The domestic scale on x = 6243.93 万元: 529000 + 80 x 1243.93 = 628514.4 at 0.8 %.
        const double management = 628514.4;
        const double part2 = 300000 + 100000 + kNormInstallation * 0.005;  // 712196.5
        const double managementHeading =
            management + kNormInstallation * 0.0015 + kNormInstallation * 0.02 + management * 0.1;  // 2033810.79
        const double part3 = 2000000 + managementHeading + kPartOne * 0.001 + kNormInstallation * 0.015 + 500000 +
                             1500000;  // 7032840.59
        const double partsTotal = kPartOne + part2 + part3;           // 70185337.09
        const double priceRise = kPartOne * (1.05 * 1.05 - 1);        // 6400130.75
        const double reserve = (partsTotal - 500000 - 1500000) * 0.03;  // 2045560.1127
        const double total = partsTotal + reserve + priceRise;        // 78631027.9527
        ExpectAmounts(32, {
                              {1, kPartOneItems + 577500 + 2310000 + 1801800},
                              {2, 577500},
                              {3, 2310000},
                              {4, 1801800},
                              {5, part2},
                              {6, 400000},
                              {7, 300000},
                              {8, 100000},
                              {9, 312196.5},
                              {11, part3},
                              {12, 2000000},
                              {13, managementHeading},
                              {14, management},
                              {15, 93658.95},
                              {16, 1248786},
                              {18, 62851.44},
                              {19, 62440.3},
                              {20, 936589.5},
                              {23, 500000},
                              {25, 1500000},
                              {26, partsTotal},
                              {27, reserve + priceRise},
                              {28, priceRise},
                              {29, reserve},
                              {30, total},
                              {31, 100000},
                              {32, total - 100000},
                          });
        EXPECT_NEAR(Cost(1), kPartOne, 1e-5);
        EXPECT_NEAR(total, 78631027.9527, 1e-5);  // the hand sums above, once more in digits
        EXPECT_NEAR(state.totals.TotalPartOne, kPartOne, 1e-6);
        EXPECT_NEAR(state.totals.PartOneAmountTotal, kPartOneItems, 1e-6);
        EXPECT_NEAR(state.totals.SelectedAmountTotal, 70185337.09, 1e-5);
        EXPECT_EQ(state.totals.OtherCostRate, 0.8);

        // The statistics read the reserved rows as the display left them (five decimals) and the
        // fee totals of part 1. No norm row's base price differs from its direct cost: no section 一.
        // 13: site 1 500 000 + other direct 1 000 000 + indirect 5 250 000 + 577 500 + 2 310 000;
        // 14: (50 000 000 + 1 801 800) / 62 439 300; 15: (10 637 500 + 1 801 800) / 50 000 000;
        // 16: 62 439 300 / 78 531 027.9527 (公路基本造价); 四: the six fee lines 12 439 300 of the
        // direct cost 50 000 000. The catalogue of the test has no base price of labour.
        const std::string log =
            "\r\n\r\n 二、各项（章）金额合计（元）："
            "\r\n      第一部分  建筑安装工程费＝62440300"
            "\r\n  一    路基工程＝57751000"
            "\r\n  九    施工技术装备费＝577500"
            "\r\n  十    计划利润＝2310000"
            "\r\n  十一    税金＝1801800"
            "\r\n      第二部分  设备及工具、器具购置费＝712196.5"
            "\r\n  一    设备购置＝400000"
            "\r\n  二    工具、器具购置＝312196.5"
            "\r\n  三    办公及生活用家具购置＝0"
            "\r\n      第三部分  工程建设其他费用＝7032840.59"
            "\r\n  一    土地、青苗等补偿费和安置补助费＝2000000"
            "\r\n  二    建设单位管理费＝2033810.79"
            "\r\n  三    研究试验费＝62440.3"
            "\r\n  四    勘察设计费＝936589.5"
            "\r\n  五    施工机构迁移费＝0"
            "\r\n  六    供电贴费＝0"
            "\r\n  七    大型专用机械设备购置费＝500000"
            "\r\n  八    固定资产投资方向调节税＝0"
            "\r\n  九    建设期贷款利息＝1500000"
            "\r\n      第一、二、三部分  费用合计＝70185337.09"
            "\r\n      预留费用＝8445690.8627"
            "\r\n      概（预）算总金额＝78631027.9527"
            "\r\n      其中：回收金额＝100000"
            "\r\n      公路基本造价＝78531027.9527"
            "\r\n\r\n 三、各种费用统计（元）："
            "\r\n  1 、定额直接费（定额基价）＝50000000"
            "\r\n  (1) 、定额人工费          ＝0"
            "\r\n  (2) 、定额材料费          ＝0"
            "\r\n  (3) 、定额机械费          ＝0"
            "\r\n  2 、直接费（工、料、机费）＝50000000"
            "\r\n  (1) 、预算人工费          ＝50000000"
            "\r\n  (2) 、预算材料费          ＝0"
            "\r\n  (3) 、预算机械费          ＝0"
            "\r\n  3 、其他直接费            ＝1000000"
            "\r\n  4 、现场经费              ＝1500000"
            "\r\n  5 、定额直接工程费        ＝52500000"
            "\r\n  6 、直接工程费            ＝52500000"
            "\r\n  7 、间接费                ＝5250000"
            "\r\n  8 、施工技术装备费        ＝577500"
            "\r\n  9 、计划利润              ＝2310000"
            "\r\n  10、综合税金              ＝1801800"
            "\r\n  11、定额建筑安装工程费    ＝62439300"
            "\r\n  12、建筑安装工程费        ＝62439300"
            "\r\n  13、所有费率（不包括税金）＝10637500"
            "\r\n  14、（直接费+税金）/建安费＝82.96%"
            "\r\n  15、所有费用/直接费       ＝24.88%"
            "\r\n  16、建安费/总金额         ＝79.51%"
            "\r\n\r\n 四、各章费用统计（元）：直接费/建安费/综合费率"
            "\r\n  一  路基工程＝50000000/62439300/24.88%";
        EXPECT_EQ(state.totals.CalcLog.substr(0, log.size()), log);
        EXPECT_EQ(w.Text1.Text(), state.totals.CalcLog);
    }
}

TEST_F(EstimateCalculation, FeasibilityEstimate) {
    PartOne(core::FeasibilityEstimate);
    // The management fee on the sum of parts 1 to 3 by the project's brackets.
    state.otherCosts.BracketName = "第一二三部分合计";
    state.otherCosts.BracketLower(1) = 0;
    state.otherCosts.BracketUpper(1) = 1000;
    state.otherCosts.BracketRate(1) = 2;
    state.otherCosts.BracketLower(2) = 1000;
    state.otherCosts.BracketUpper(2) = 5000;
    state.otherCosts.BracketRate(2) = 1;
    state.otherCosts.BracketLower(3) = 5000;
    state.otherCosts.BracketUpper(3) = 10000;
    state.otherCosts.BracketRate(3) = 0.5;
    state.properties.RouteLength = 10;
    SetFee(6, "2,100000");
    SetFee(7, "3,办公桌,张,10,5000,50000,合计,,50000", "9");
    SetFee(11, "2,400000");
    SetFee(12, "2,100000");
    SetFee(14, "1,888");
    SetFee(16, "1,1");
    SetFee(23, "2,200000");
    SetFee(28, "1,5,1");
    SetFee(29, "1,3,3");
    calc::Gcxmjs(app);
    EXPECT_TRUE(ui.Messages().empty());

    // The fee rows 1 474 393 and part 1 make 63 914 693 yuan: x = 6391.4693 万元 in the third
    // bracket, 200000 + 400000 + 1391.4693 x 0.5 x 100.
    const double management = 200000 + 400000 + 1391.4693 * 50;  // 669573.465
    const double managementHeading = management + 624393;
    const double part3 = 500000 + managementHeading + 200000;  // 1993966.465
    const double partsTotal = kPartOne + 150000 + part3;        // 64584266.465
    const double reserve = kPartOneItems * 0.03;                // 1732530
    ExpectAmounts(31, {
                          {1, kPartOneItems + 577500 + 2310000 + 1801800},
                          {2, 577500},
                          {3, 2310000},
                          {4, 1801800},
                          {5, 150000},
                          {6, 100000},
                          {7, 50000},
                          {9, part3},
                          {10, 500000},
                          {11, 400000},
                          {12, 100000},
                          {13, managementHeading},
                          {14, management},
                          {16, 624393},
                          {23, 200000},
                          {26, partsTotal},
                          {27, reserve},
                          {28, 0},
                          {29, reserve},
                          {30, partsTotal + reserve},
                          {31, (partsTotal + reserve) / 10},
                      });
    EXPECT_NEAR(partsTotal + reserve, 66316796.465, 1e-5);
    EXPECT_EQ(state.totals.OtherCostRate, 0.5);
}

TEST_F(EstimateCalculation, ProjectProposal) {
    PartOne(core::ProjectProposal);
    state.properties.RouteLength = 12.5;
    SetFee(4, "2,200000");
    SetFee(6, "1,2");
    SetFee(9, "1,0.55    0.06");
    SetFee(11, "1,2");
    SetFee(15, "1,2");
    SetFee(17, "2,100000");
    SetFee(19, "2,50000");
    SetFee(20, "2,30000");
    SetFee(23, "1,4,2");
    SetFee(24, "1,5,1");
    SetFee(25, "2,40000");
    calc::Gcxmjs(app);
    EXPECT_TRUE(ui.Messages().empty());

    // 挖土方 by the proposal's chain: direct 10 000 000, base 9 000 000; indirect 10 % of the base
    // 900 000; tax 5 % of 10 900 000 = 545 000; [06] = 10 445 000, [07] = 11 445 000, amount
    // 10 900 000. [08] = 11 446 000 with the unit-price row, part 1 without its fee item 10 901 000.
    const double partOne = 11446000;
    const double management = 55 * 1044.5;  // the international scale on [06]: 57447.5 at 0.55 %
    const double managementHeading = management + 10445000 * 0.02;
    const double part3 = 11445000 * 0.02 + managementHeading + 11445000 * 0.02 + 100000 + 50000 + 30000;  // 904147.5
    const double partsTotal = partOne + 200000 + part3;   // 12550147.5
    const double priceRise = partOne * 0.04;              // 457840
    const double reserve = (partsTotal - 100000 - 50000) * 0.05;  // 620007.375, 新增加费用项目 stays in
    const double total = reserve + priceRise + partsTotal + 40000;  // 13667994.875
    ExpectAmounts(27, {
                          {1, 10901000 + 545000.0},
                          {2, 545000},
                          {3, 200000},
                          {4, 200000},
                          {5, part3},
                          {6, 228900},
                          {8, managementHeading},
                          {9, management},
                          {11, 208900},
                          {15, 228900},
                          {17, 100000},
                          {19, 50000},
                          {20, 30000},
                          {21, partsTotal},
                          {22, reserve + priceRise},
                          {23, priceRise},
                          {24, reserve},
                          {25, 40000},
                          {26, total},
                          {27, 1093439.59},
                      });
    EXPECT_NEAR(Cost(1), partOne, 1e-5);
    EXPECT_NEAR(total, 13667994.875, 1e-5);
    EXPECT_EQ(state.totals.OtherCostRate, 0.55);
}

}  // namespace

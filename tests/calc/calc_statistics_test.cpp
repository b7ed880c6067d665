// The statistics text written from a laid sheet and given totals: the line forms of section 二 for
// the estimate kinds and for a free table, the rounding of every line of section 三 with its
// ratios and their guards, the grand total of each kind, and the chapter lines of section 四; and a
// small budget computed end to end.
#include <gtest/gtest.h>

#include <string>

#include "calc/calc_statistics.h"
#include "calc/project_calculation.h"
#include "calc/row_costing.h"
#include "calc_fixture.h"
#include "laid_rows.h"

namespace {

using calctest::CalcApp;
using calctest::LayRows;

class CalcStatistics : public CalcApp {
protected:
    // A budget-like sheet; the closing rows carry the grand totals of kinds 5 and 6 (last but one)
    // and of kinds 1 and 2 (last).
    void LayEstimate(std::int16_t kind) {
        state.identity.ProjectKind = kind;
        LayRows(sheet, {{.name = "第一部分  建筑安装工程费", .amount = "0.25"},
                        {.level1 = "一", .name = "临时工程  ", .amount = "-12.5"},
                        {.name = "挖土方", .normNo = "1010001", .amount = "7"},
                        {.level2 = "1", .name = "子目", .amount = "3"},
                        {.level1 = "二", .name = "路基"},
                        {.name = "投资估算总金额", .amount = "2000"},
                        {.name = "公路基本造价", .amount = "1000"}});
    }
    void SetTotals() {
        core::ProjectTotals& t = state.totals;
        t.TotalNormBase = 100.125;
        t.TotalResources = 800;
        t.TotalSiteCost = 20;
        t.TotalOtherDirect = 10;
        t.TotalNormDirectWorks = 900;
        t.TotalDirectWorks = 830;
        t.TotalIndirect = 50;
        t.TotalEquipment = 5;
        t.TotalProfit = 15.5;
        t.TotalTax = 30;
        t.TotalNormInstallation = 1000;
        t.TotalInstallation = 930;
        run.baseLabourSum = 0.25;
        run.baseMaterialSum = -12.5;
        run.labourSum = 300;
        run.materialSum = 400;
        run.machineSum = 100;
        run.chapters[1] = {" 一  临时工程 ", 200, 25.001, 1500.99};
        run.chapters[2] = {"二  路基", 0, 0, 50.7};
        run.chapters[3] = {"  ", 5, 1, 5};
    }
    calc::CalculationRun run;
    void SetUp() override { run.ClearTables(); }
};

TEST_F(CalcStatistics, BudgetTextByteForByte) {
    LayEstimate(core::Budget);
    SetTotals();
    const std::string first = "  一、基价与直接费相差1.5倍以上，请检查以下各行定额：\r\n    1、挖土方  第3行";
    state.totals.CalcLog = first;
    calc::WriteCalculationStatistics(app, run);
    // 13: F = 20 + 10 + 50 + 5 + 15.5 = 100.5; 14: (800 + 30) / 930; 15: (100.5 + 30) / 800;
    // 16: 930 / 1000 of the last row. Chapter 1: 25.001 / 200 x 10000 = 1250.05 -> 12.5 %.
    const std::string want = first +
                             "\r\n\r\n 二、各项（章）金额合计（元）："
                             "\r\n      第一部分  建筑安装工程费＝.25"
                             "\r\n  一    临时工程  ＝-12.5"
                             "\r\n  二    路基＝0"
                             "\r\n      投资估算总金额＝2000"
                             "\r\n      公路基本造价＝1000"
                             "\r\n\r\n 三、各种费用统计（元）："
                             "\r\n  1 、定额直接费（定额基价）＝100.13"
                             "\r\n  (1) 、定额人工费          ＝.25"
                             "\r\n  (2) 、定额材料费          ＝-12.5"
                             "\r\n  (3) 、定额机械费          ＝0"
                             "\r\n  2 、直接费（工、料、机费）＝800"
                             "\r\n  (1) 、预算人工费          ＝300"
                             "\r\n  (2) 、预算材料费          ＝400"
                             "\r\n  (3) 、预算机械费          ＝100"
                             "\r\n  3 、其他直接费            ＝10"
                             "\r\n  4 、现场经费              ＝20"
                             "\r\n  5 、定额直接工程费        ＝900"
                             "\r\n  6 、直接工程费            ＝830"
                             "\r\n  7 、间接费                ＝50"
                             "\r\n  8 、施工技术装备费        ＝5"
                             "\r\n  9 、计划利润              ＝15.5"
                             "\r\n  10、综合税金              ＝30"
                             "\r\n  11、定额建筑安装工程费    ＝1000"
                             "\r\n  12、建筑安装工程费        ＝930"
                             "\r\n  13、所有费率（不包括税金）＝101"
                             "\r\n  14、（直接费+税金）/建安费＝89.25%"
                             "\r\n  15、所有费用/直接费       ＝16.31%"
                             "\r\n  16、建安费/总金额         ＝93%"
                             "\r\n\r\n 四、各章费用统计（元）：直接费/建安费/综合费率"
                             "\r\n  一  临时工程＝200/1500/12.5%"
                             "\r\n  二  路基＝0/50/0";
    EXPECT_EQ(state.totals.CalcLog, want);
    EXPECT_EQ(w.StatusBar1.Panel(2).Text(), "统计信息");
    struct Width {
        int col;
        int want;
    };
    for (const Width& width : {Width{core::OtherDirectRate, 0}, Width{core::SiteRate, 0}, Width{core::IndirectRate, 0},
                               Width{core::ConstructionCost, 1200}, Width{core::UnitPrice, 1100},
                               Width{core::EstimateAmount, 1200}}) {
        SCOPED_TRACE(width.col);
        EXPECT_EQ(sheet.ColWidth(width.col), width.want);
    }
}

TEST_F(CalcStatistics, GrandTotalIsTheClosingRowOfEachKind) {
    struct Case {
        std::int16_t kind;
        const char* want;  // 930 over the grand total
    };
    for (const Case& c : {Case{core::Budget, "93%"}, Case{core::Estimate, "93%"},
                          Case{core::FeasibilityEstimate, "46.5%"}, Case{core::ProjectProposal, "46.5%"}}) {
        SCOPED_TRACE(c.kind);
        LayEstimate(c.kind);
        SetTotals();
        state.totals.CalcLog.clear();
        calc::WriteCalculationStatistics(app, run);
        EXPECT_NE(state.totals.CalcLog.find(std::string("\r\n  16、建安费/总金额         ＝") + c.want + "\r\n"),
                  std::string::npos);
    }
}

TEST_F(CalcStatistics, RatiosWithoutADivisorAreLeftOut) {
    LayEstimate(core::Budget);
    sheet.SetText(sheet.Rows() - 1, core::EstimateAmount, "");
    calc::WriteCalculationStatistics(app, run);
    const std::string& log = state.totals.CalcLog;
    EXPECT_NE(log.find("\r\n  13、所有费率（不包括税金）＝0\r\n\r\n 四、"), std::string::npos);
    for (const char* item : {"14、", "15、", "16、"}) {
        SCOPED_TRACE(item);
        EXPECT_EQ(log.find(item), std::string::npos);
    }
    // No section 一: the text starts with the two line breaks of section 二.
    EXPECT_EQ(log.rfind("\r\n\r\n 二、", 0), 0u);
}

TEST_F(CalcStatistics, FreeTableListsItsAmountsWithoutBillCheckLines) {
    state.identity.ProjectKind = core::BillOfQuantities;
    state.identity.SheetStyle = core::FreeTableStyle;
    state.totals.TotalBillItems = 100;
    LayRows(sheet, {{.level1 = "1", .name = "甲", .cost = "12.5", .amount = "99"},
                    {.name = "乙", .quantity = "3", .adjust = "8001", .cost = "0.3"},
                    {.level3 = "a", .name = "丙", .cost = "4"}});
    calc::WriteCalculationStatistics(app, run);
    const std::string& log = state.totals.CalcLog;
    EXPECT_NE(log.find("\r\n\r\n 二、各项（章）金额合计（元）：\r\n  1  甲＝12.5\r\n    乙＝.3\r\n\r\n 三、"),
              std::string::npos);
    EXPECT_EQ(log.find("－"), std::string::npos);
    EXPECT_EQ(sheet.ColWidth(core::EstimateAmount), sheet.ColWidthDefault());
}

}  // namespace

namespace {

// A budget computed end to end: one item with a level-2 heading over the norm 1001001 x 1000 m3
// (181.1 labour days per 1000 m3 at 50, base price 49.2, norm base price 8910), every rate 0, so
// the direct cost 9055 is the installation cost and the estimate amount.
TEST_F(CalcStatistics, HandComputedBudgetRollsUpAndReportsItsCostLines) {
    NewProject(core::Budget);
    ReduceToDirectCost();
    sheet.InsertRows(2, 3);
    for (int r : {2, 3, 4}) sheet.SetText(r, core::RowId, std::to_string(49 + r));
    sheet.SetText(2, core::Level1No, "一");
    sheet.SetText(2, core::RowName, "临时工程");
    sheet.SetText(3, core::Level2No, "1");
    sheet.SetText(3, core::RowName, "临时道路");
    sheet.SetText(3, core::Quantity, "2");
    SetNormRow(4, calctest::Norm("人工挖运普通土", "1001001", "1000", "0"));
    calc::Gcxmjs(app);

    // The heading's unit price 9055 / 2 km; the norm's 9055 / 1000 = 9.055, away from zero.
    ExpectAmounts({{2, "9055.00", "", "9055.00"}, {3, "9055.00", "4527.50", "9055.00"}, {4, "9055.00", "9.06", "9055.00"}});
    const std::string& log = state.totals.CalcLog;
    EXPECT_NE(log.find("\r\n  一    临时工程＝9055\r\n"), std::string::npos);
    EXPECT_NE(log.find(calctest::kLabourNormCostLines), std::string::npos) << log;
    EXPECT_NE(log.find("\r\n\r\n 四、各章费用统计（元）：直接费/建安费/综合费率"
                       "\r\n  一  临时工程＝9055/9055/0%"
                       "\r\n  九  施工技术装备费＝0/0/0"),
              std::string::npos);
    EXPECT_EQ(w.Text1.Text(), log);
}

}  // namespace

// A bill of quantities computed end to end and checked against the hand computation: chapters,
// items, a norm, both insurance items, a unit-price item, provisional sums from an item list, day
// work by formula and item list, the contingency sum by each option and the bid price under both
// ProvisionalSumInBill texts, with the statistics text to the byte. The 1999 layout and the edges of
// the fee records are laid directly.
#include <gtest/gtest.h>

#include <string>

#include "calc/bill_summary.h"
#include "calc/evaluator/evaluator.h"
#include "calc/project_calculation.h"
#include "calc/row_costing.h"
#include "calc_fixture.h"
#include "laid_rows.h"

namespace {

using calctest::CalcApp;
using calctest::LayRows;

// The rows of the hand-computed bill (sheet row numbers).
enum BillRow : int {
    Chapter100 = 1,
    Insurance = 2,     // 101-1, level 2
    WorksCover = 3,    // 8001, 3 per mille
    Liability = 4,     // 8002, 500000 × 2 per mille
    TempRoad = 5,      // unit-price item, 2 x 150.5
    Chapter200 = 6,
    Excavation = 7,    // 202-1, level 2
    EarthItem = 8,     // level 3, quantity 3
    EarthNorm = 9,     // 1001001 x 1000
    Chapter700 = 14,
    ListTotal = 15,    // RowId 8
    Provisional = 16,  // RowId 9
    ListLessProvisional = 17,
    DayWork = 18,
    DayLabour = 19,
    DayMaterial = 20,
    DayMachine = 21,
    Contingency = 22,
    Bid = 23,
};

class BillSummary : public CalcApp {
protected:
    // Costs reduced to the direct cost: labour 50 a day, every rate 0. The norm 1001001 holds 181.1
    // labour days per 1000 m3 at the base price 49.2 (base price of the norm 8910), so 1000 m3 cost
    // 181.1 x 50 = 9055, at base prices 181.1 x 49.2 = 8910.12.
    void HandBill() {
        NewProject(core::BillOfQuantities);
        ASSERT_EQ(sheet.Rows(), 17);
        ReduceToDirectCost();
        state.rates.ChargeUnclassedNorms = 0;
        state.properties.ProvisionalSumInBill = "包括在清单中";

        sheet.InsertRows(2, 4);
        sheet.InsertRows(7, 3);
        int id = 51;
        for (int r : {2, 3, 4, 5, 7, 8, 9}) sheet.SetText(r, core::RowId, std::to_string(id++));
        Item(Insurance, core::Level2No, "101-1", "保险费");
        Item(WorksCover, core::Level3No, "a", "建筑工程一切险");
        sheet.SetText(WorksCover, core::AdjustState, "8001");
        sheet.SetText(WorksCover, core::Quantity, "3");
        Item(Liability, core::Level3No, "b", "第三方责任险");
        sheet.SetText(Liability, core::AdjustState, "8002");
        sheet.SetText(Liability, core::Quantity, "500000×2");
        Item(TempRoad, core::Level2No, "102-1", "临时道路");
        sheet.SetText(TempRoad, core::AdjustState, "DJ");
        sheet.SetText(TempRoad, core::Quantity, "2");
        sheet.SetText(TempRoad, core::NormLibrary, "150.5");
        Item(Excavation, core::Level2No, "202-1", "挖方");
        Item(EarthItem, core::Level3No, "-a", "挖土方");
        sheet.SetText(EarthItem, core::Quantity, "3");
        SetNormRow(EarthNorm, calctest::Norm("人工挖运普通土", "1001001", "1000", "0"));

        sheet.SetText(Provisional, core::AdjustState, "9");
        sheet.SetText(Provisional, core::NormDataRecord, "交通设施,5000,合计,,5000");
        sheet.SetText(DayLabour, core::AdjustState, "8");
        sheet.SetText(DayLabour, core::NormDataRecord, " 6,[08]*0.01 ");
        sheet.SetText(DayMaterial, core::AdjustState, "9");
        sheet.SetText(DayMaterial, core::NormDataRecord, "水泥,100,合计,,2000");
        sheet.SetText(DayMachine, core::AdjustState, "8");
        sheet.SetText(DayMachine, core::NormDataRecord, "1,5");
        sheet.SetText(Contingency, core::AdjustState, "2,10");
    }
    void Item(int row, int levelCol, const char* number, const char* name) {
        sheet.SetText(row, levelCol, number);
        sheet.SetText(row, core::RowName, name);
    }
    std::string Cost(int row) const { return sheet.Text(row, core::ConstructionCost); }
};

TEST_F(BillSummary, HandComputedBillGivesEveryRowAndTheStatisticsText) {
    HandBill();
    calc::Gcxmjs(app);
    ASSERT_TRUE(ui.Messages().empty()) << ui.Messages()[0].text;

    // Item sum 9055 + 301 = 9356: the 8001 item 9356 x 3 / 1000 = 28.068, the 8002 item 1000.
    // Chapter 100: 28.068 + 1000 + 301; T8 = 1329.068 + 9055 = 10384.068; TotalPartOne 9356, so
    // day labour 93.56; T9 5000, T10 = T8 - T9, T11 = 93.56 + 2000 + 0; contingency 10 % of T10;
    // bid price T15 + T11 + T8 = 538.4068 + 2093.56 + 10384.068.
    struct Want {
        int row;
        const char* cost;
        const char* price;
    };
    for (const Want& want : {Want{WorksCover, "28.07", ""}, Want{Liability, "1000.00", ""},
                             Want{Insurance, "1028.07", ""}, Want{TempRoad, "301.00", "150.50"},
                             Want{Chapter100, "1329.07", ""}, Want{EarthNorm, "9055.00", "9.06"},
                             Want{EarthItem, "9055.00", "3018.33"}, Want{Excavation, "9055.00", ""},
                             Want{Chapter200, "9055.00", ""}, Want{Chapter700, "", ""},
                             Want{ListTotal, "10384.07", ""}, Want{Provisional, "5000.00", ""},
                             Want{ListLessProvisional, "5384.07", ""}, Want{DayWork, "2093.56", ""},
                             Want{DayLabour, "93.56", ""}, Want{DayMaterial, "2000.00", ""},
                             Want{DayMachine, "", ""}, Want{Contingency, "538.41", ""}, Want{Bid, "13016.03", ""}}) {
        SCOPED_TRACE("row " + std::to_string(want.row));
        EXPECT_EQ(Cost(want.row), want.cost);
        EXPECT_EQ(sheet.Text(want.row, core::UnitPrice), want.price);
        EXPECT_EQ(sheet.Text(want.row, core::EstimateAmount), "");
    }
    EXPECT_NEAR(state.totals.TotalPartOne, 9356, 1e-9);
    EXPECT_NEAR(state.totals.BillListTotal, 10384.068, 1e-9);
    EXPECT_NEAR(state.totals.BidPrice, 13016.0348, 1e-9);
    // 2 x 150.50 + 3 x 3018.33.
    EXPECT_NEAR(state.totals.TotalBillItems, 9355.99, 1e-9);

    // T = 9355.99 + floor(9355.99 x 3 / 10 + 0.50001) / 100 + 1000 = 10384.06;
    // 投标价 floor(T + 13016.0348 - 10384.068 + 0.50001); difference floor(10384.068 - T + 0.50001).
    // 16: floor(9055 / 13016.03 x 10000 + 0.5) / 100.
    const std::string want =
        std::string("\r\n\r\n 二、各项（章）金额合计（元）："
        "\r\n  第100章  总则＝1329.07"
        "\r\n  第200章  路基＝9055"
        "\r\n  第300章  路面＝0"
        "\r\n  第400章  桥梁、涵洞＝0"
        "\r\n  第500章  隧道＝0"
        "\r\n  第600章  安全设施及预埋管线＝0"
        "\r\n  第700章  绿化及环境保护＝0"
        "\r\n    第100章至700章清单合计＝10384.07"
        "\r\n    已包含在清单合计中的专项暂定金额小计＝5000"
        "\r\n    清单合计减去专项暂定金额＝5384.07"
        "\r\n    计日工合计＝2093.56"
        "\r\n    不可预见费（暂定金额）＝538.41"
        "\r\n    投标价＝13016.03"
        "\r\n  －－－－－－－－－－－－－"
        "\r\n  [第100章至700章清单合计]＝10384"
        "\r\n  [投标价]                ＝13016"
        "\r\n  [工作表与报表相差]      ＝0") +
        calctest::kLabourNormCostLines +
        "\r\n  16、建安费/总金额         ＝69.57%"
        "\r\n\r\n 四、各章费用统计（元）：直接费/建安费/综合费率"
        "\r\n  第100章  总则＝0/0/0"
        "\r\n  第200章  路基＝9055/9055/0%"
        "\r\n  第300章  路面＝0/0/0"
        "\r\n  第400章  桥梁、涵洞＝0/0/0"
        "\r\n  第500章  隧道＝0/0/0"
        "\r\n  第600章  安全设施及预埋管线＝0/0/0"
        "\r\n  第700章  绿化及环境保护＝0/0/0";
    EXPECT_EQ(state.totals.CalcLog, want);
    EXPECT_EQ(w.Text1.Text(), want);
    EXPECT_EQ(sheet.ColWidth(core::UnitPrice), 1100);
    EXPECT_EQ(sheet.ColWidth(core::SiteRate), 0);
}

TEST_F(BillSummary, ContingencyByEachOptionAndTheBidPrice) {
    // T8 10384.068, T9 5000, T10 5384.068, T11 2093.56; options 2 to 6 take 10 % of their base.
    struct Case {
        const char* contingency;
        const char* cost;
        const char* bid;
    };
    for (const Case& c : {Case{"1,10000", "10000.00", "22477.63"},
                          Case{"2,10", "538.41", "13016.03"},      // 10 % of T10
                          Case{"3,10", "1038.41", "13516.03"},     // 10 % of T8
                          Case{"4，10", "1247.76", "13725.39"},    // (T11 + T8), full-width comma
                          Case{"5,10", "1747.76", "14225.39"},     // (T9 + T8 + T11)
                          Case{"6,10", "747.76", "13225.39"},      // (T8 - T9 + T11)
                          Case{"7,10", "", "12477.63"},            // no such option: no contingency
                          Case{"", "", "12477.63"}}) {
        SCOPED_TRACE(c.contingency);
        HandBill();
        sheet.SetText(Contingency, core::AdjustState, c.contingency);
        calc::Gcxmjs(app);
        EXPECT_EQ(Cost(Contingency), c.cost);
        EXPECT_EQ(Cost(Bid), c.bid);
        EXPECT_EQ(Cost(ListLessProvisional), "5384.07");
    }
}

TEST_F(BillSummary, ProvisionalSumsOutsideTheBillAreAddedNotSubtracted) {
    HandBill();
    state.properties.ProvisionalSumInBill = " 不包括在清单中 ";
    calc::Gcxmjs(app);
    // T10 = 10384.068 + 5000; contingency 1538.4068; bid 10384.068 + (1538.4068 + 2093.56 + 5000).
    EXPECT_EQ(Cost(ListLessProvisional), "15384.07");
    EXPECT_EQ(Cost(Contingency), "1538.41");
    EXPECT_EQ(Cost(Bid), "19016.03");
    EXPECT_NEAR(state.totals.BidPrice, 19016.0348, 1e-9);
    EXPECT_NE(state.totals.CalcLog.find("\r\n  [投标价]                ＝19016\r\n"), std::string::npos);
}

class BillRowsLaid : public CalcApp {
protected:
    void Run() {
        run.ClearTables();
        calc::Evaluator evaluator = calc::SheetEvaluator(state);
        calc::BillSummaryRows(app, evaluator, run);
    }
    calc::CalculationRun run;
};

TEST_F(BillRowsLaid, Layout1999SumsTheChaptersAndAddsItsPercentage) {
    state.identity.ProjectKind = core::BillOfQuantities;
    state.totals.BillListTotal = state.totals.BidPrice = 7;
    LayRows(sheet, {{.level1 = "第100章", .cost = "600", .rowId = "31"},
                    {.level1 = "第200章", .cost = "400", .rowId = "32"},
                    {.name = "合计", .rowId = "10"},
                    {.name = "不可预见费", .quantity = "10", .rowId = "11"},
                    {.name = "总计", .rowId = "12"}});
    Run();
    EXPECT_EQ(sheet.Text(3, core::ConstructionCost), "1000");
    EXPECT_EQ(sheet.Text(4, core::ConstructionCost), "100");
    EXPECT_EQ(sheet.Text(5, core::ConstructionCost), "1100");
    EXPECT_EQ(state.totals.BillListTotal, 0);
    EXPECT_EQ(state.totals.BidPrice, 0);
}

TEST_F(BillRowsLaid, FeeRecordsThatGiveNoAmountLeaveTheRowAsItWas) {
    state.identity.ProjectKind = core::BillOfQuantities;
    // "合计" as field 199: its total would be field 201, beyond the field table.
    std::string truncated;
    for (int k = 1; k <= 198; ++k) truncated += "x,";
    truncated += "合计,,99";
    LayRows(sheet, {{.level1 = "第100章", .cost = "100", .rowId = "31"},
                    {.name = "清单合计", .rowId = "8"},
                    {.name = "暂定金额", .adjust = "9", .cost = "4", .rowId = "9"},
                    {.name = "计日工", .adjust = "8", .cost = "6", .rowId = "12"},
                    {.name = "投标价", .rowId = "16"}});
    sheet.SetText(3, core::NormDataRecord, truncated);
    sheet.SetText(4, core::NormDataRecord, "3,5");
    Run();
    EXPECT_EQ(sheet.Text(2, core::ConstructionCost), "100");
    EXPECT_EQ(sheet.Text(3, core::ConstructionCost), "4");
    EXPECT_EQ(sheet.Text(4, core::ConstructionCost), "6");
    // T8 + T15 + T11 with nothing on rows 15 and 11 recomputed here.
    EXPECT_EQ(sheet.Text(5, core::ConstructionCost), "100");
    EXPECT_EQ(run.billTotals[9], 4);
    EXPECT_EQ(run.billTotals[12], 6);
}

TEST_F(BillRowsLaid, OtherLayoutsAndKindsAreLeftAlone) {
    for (std::int16_t style : {std::int16_t(0), std::int16_t(core::FreeTableStyle)}) {
        SCOPED_TRACE(style);
        state.identity.ProjectKind = core::BillOfQuantities;
        state.identity.SheetStyle = style;
        state.totals.BillListTotal = state.totals.BidPrice = 7;
        LayRows(sheet, {{.level1 = "第100章", .cost = "100", .rowId = "31"},
                        {.name = "清单合计", .rowId = "8"},
                        {.name = "末行", .rowId = style ? "16" : "15"}});
        Run();
        EXPECT_EQ(sheet.Text(2, core::ConstructionCost), "");
        EXPECT_EQ(state.totals.BillListTotal, 0);
        EXPECT_EQ(state.totals.BidPrice, 0);
    }
}

}  // namespace

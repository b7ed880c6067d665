// The per-item unit-price analyses 附07 and 附08 of the sample bill as the window computes it, the
// item picker with the list of items to print, the resource count of one norm row, and case tables
// over the items a scan lists, the factors of an item, rows not costed and the rate texts.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "base/number.h"
#include "calc/row_fee_chain.h"
#include "core/sheet_columns.h"
#include "reports/counted_quantities.h"
#include "reports/item_entries.h"
#include "report_fixture.h"

namespace rtest {
namespace {

using Texts = std::vector<std::string>;
using base::ShortNumber;

constexpr const char* kTitle07 = "附07  单价分析表（03表分项）";
constexpr const char* kTitle08 = "附08  单价分析表（08表合计）";
constexpr const char* kEntry207 = "207-1    M5浆砌片石边沟    /65";
constexpr const char* kEntry208 = "208-1    M7.5浆砌片石护坡    /67";
constexpr const char* kEntry203a = "-a    挖土方    /59";

double R0(double x) { return std::floor(x + 0.50001); }
double R2(double x) { return std::floor(x * 100 + 0.50001) / 100; }

class ItemAnalyses : public BuiltTableFixture {
protected:
    void OpenBill() { OpenSample("示例清单.gqf", core::BillOfQuantities); }
    // The sheet row of an entry, found by its text as the user reads it.
    int SheetRowOf(const std::string& entry) const {
        for (int row = 1; row < sheet.Rows(); ++row)
            if (reports::AnalysisItemEntry(sheet, row) == entry) return row;
        return -1;
    }
    // The installation cost of the norm row below an item as the calculation left it.
    double SheetCost(int row) const { return base::LenientNumber(sheet.TextMatrix(row, core::ConstructionCost)); }
    // The row's fee chain as the engine gives it without factors.
    core::RowCostResults CostOf(int row) {
        core::RowCostResults& rc = state.rowCost;
        rc.LabourFactor = rc.MaterialFactor = rc.MachineFactor = 1;
        rc.RowFeeCursor = static_cast<std::int16_t>(row);
        calc::Gcjafjs(app);
        return rc;
    }
    void Pick(ui::ComboBox& picker, const std::string& entry) {
        const int index = picker.FindItem(entry);
        ASSERT_GE(index, 0) << entry;
        picker.UserSelected(index);
    }
};

// ---- 附07 ----

TEST_F(ItemAnalyses, Annex07OfTheSampleBill) {
    OpenBill();
    Choose(kTitle07);
    EXPECT_TRUE(ui.Messages().empty());
    const Texts entries = ComboItems(window->Combo8);
    ASSERT_EQ(entries.size(), 13u);
    EXPECT_EQ(entries[0], "103-1    临时道路修建、养护与拆除    /55");
    EXPECT_EQ(entries[3], kEntry207);
    EXPECT_EQ(window->Combo8.Text(), entries[0]);
    EXPECT_EQ(window->Label2.Caption(), "单 价 分 析 表");
    EXPECT_EQ(window->Text7.Text(), "单  价  分  析  表");
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 13页", "共 13 页"}));

    Pick(window->Combo8, kEntry207);
    EXPECT_EQ(state.report.CurrentSheet, 4);
    EXPECT_EQ(Captions(), (Texts{"第 4页  共 13页", "共 13 页"}));
    ASSERT_EQ(Grid().Rows(), 3);
    EXPECT_EQ(Cells(0, 0, 11), (Texts{"清单编号", "项目名称", "单位", "工程量", "人工费", "材料费", "机械使用费",
                                      "工料机合计", "综合费率（%）", "综合费（元）", "合计（元）", "单价（元）"}));
    EXPECT_EQ(Grid().ColWidth(12), 0);
    const double I = SheetCost(SheetRowOf(kEntry207) + 1);
    ASSERT_GT(I, 154194.13);
    const double price = R2(I / 860);
    const double amount = R0(price * 860);
    const std::string fee = ShortNumber(amount - 154194);
    const std::string rate = ShortNumber(std::floor((amount - 154194) / 154194 * 100000 + 0.50001) / 1000);
    EXPECT_EQ(Cells(1, 0, 11), (Texts{"207-1", "M5浆砌片石边沟", "m3", "860", "63425", "90769", "", "154194", rate, fee,
                                      ShortNumber(amount), ShortNumber(price)}));
    EXPECT_EQ(Cells(2, 0, 11), (Texts{"1004001", "M5浆砌片石边沟", "m3", "860", "63425", "90769", "", "154194", rate,
                                      fee, ShortNumber(amount), ShortNumber(price)}));
    EXPECT_EQ(Grid().CellBackColor(1, 1), ui::Rgb(192, 255, 192));

    // The second layout, from the variant list: the table is listed again and shows its first sheet.
    window->Combo15.UserSelected(1);
    EXPECT_EQ(window->Combo8.Text(), entries[0]);
    Pick(window->Combo8, kEntry207);
    ASSERT_EQ(Grid().Rows(), 3);
    EXPECT_EQ(Cells(0, 0, 9), (Texts{"序号", "工程项目", "单位", "数量", "人工费\r\n(元)", "材料费\r\n(元)",
                                     "机械费\r\n(元)", "综合费用\r\n(元)", "合计\r\n(元)", "单价\r\n(元)"}));
    const Texts line = {"", "", "m3", "860", "63425", "90769", "", ShortNumber(R0(I - 154194.13)), ShortNumber(R0(I)),
                        ShortNumber(price)};
    Texts item = line;
    item[0] = "207-1";
    item[1] = "M5浆砌片石边沟";
    Texts norm = line;
    norm[0] = "1";
    norm[1] = "M5浆砌片石边沟";
    EXPECT_EQ(Cells(1, 0, 9), item);
    EXPECT_EQ(Cells(2, 0, 9), norm);
    EXPECT_TRUE(ui.Messages().empty());
}

// An item of quantity 0 takes its amount from the cost; a text that names no item, and a variant
// of no layout.
TEST_F(ItemAnalyses, Annex07ItemsWithoutQuantityOrRow) {
    OpenBill();
    const int item = SheetRowOf(kEntry207);
    sheet.SetText(item, core::Quantity, "0");
    Choose(kTitle07);
    Pick(window->Combo8, "207-1    M5浆砌片石边沟    /65");
    const double I = SheetCost(item + 1);
    EXPECT_EQ(Cells(1, 3, 11), (Texts{"", "63425", "90769", "", "154194",
                                      ShortNumber(std::floor((R0(I) - 154194) / 154194 * 100000 + 0.50001) / 1000),
                                      ShortNumber(R0(I) - 154194), ShortNumber(R0(I)), ""}));

    window->Combo8.UserTyped("207-1    M5浆砌片石边沟    /9999");
    ASSERT_EQ(Grid().Rows(), 2);
    EXPECT_EQ(Cells(1, 0, 11), Texts(12, ""));
    EXPECT_EQ(Grid().CellBackColor(1, 1), ui::Rgb(192, 255, 192));
    EXPECT_EQ(state.report.CurrentSheet, 1);

    window->Combo15.SetText("5   其他");
    window->Combo15.Click.Fire();
    EXPECT_EQ(Grid().TextMatrix(0, 0), "");
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 13页", "共 13 页"}));
    EXPECT_TRUE(ui.Messages().empty());
}

// A row of norm number 1000000 inside a run gives no line and the rows below it stay in the run.
TEST_F(ItemAnalyses, Annex07RunThroughAChapterNorm) {
    OpenBill();
    const int item = SheetRowOf(kEntry203a);
    Choose(kTitle07);
    Pick(window->Combo8, kEntry203a);
    ASSERT_EQ(Grid().Rows(), 4);
    EXPECT_EQ(Column(0, 1, 3), (Texts{"-a", "1002001", "1002010"}));
    sheet.SetText(item + 1, core::NormNo, "1000000");
    Pick(window->Combo8, kEntry203a);
    ASSERT_EQ(Grid().Rows(), 3);
    EXPECT_EQ(Column(0, 1, 2), (Texts{"-a", "1002010"}));
    EXPECT_EQ(Cells(1, 4, 7), Cells(2, 4, 7));
    EXPECT_EQ(state.rowCost.RowFeeCursor, sheet.Rows());
}

// The view of the grid is told once that a sheet was built, after its last line: a sheet begins as
// tall as the bill, and a view told of each step would follow every row of it. The rows it then
// reads are the sheet's own: the item line and the one norm row of 207-1.
TEST_F(ItemAnalyses, Annex07TellsTheViewOncePerSheet) {
    struct Heard : ui::GridObserver {
        int resets = 0, others = 0, rowsAtReset = -1;
        const ui::Grid* grid = nullptr;
        void CellsChanged(const ui::CellRange&) override { ++others; }
        void RowsInserted(int, int) override { ++others; }
        void RowsRemoved(int, int) override { ++others; }
        void LayoutChanged() override { ++others; }
        void CurrentChanged() override { ++others; }
        void EditStateChanged() override { ++others; }
        void Reset() override {
            ++resets;
            rowsAtReset = grid->Rows();
        }
    };
    OpenBill();
    Choose(kTitle07);
    for (const int layout : {0, 1}) {
        SCOPED_TRACE(layout);
        window->Combo15.UserSelected(layout);
        Heard heard;
        heard.grid = &Grid();
        window->VSFlexGrid1.SetObserver(&heard);
        Pick(window->Combo8, kEntry207);
        window->VSFlexGrid1.SetObserver(nullptr);
        EXPECT_EQ(heard.resets, 1);
        EXPECT_EQ(heard.others, 0);
        EXPECT_EQ(heard.rowsAtReset, 3);
        EXPECT_TRUE(window->VSFlexGrid1.Redraw());
    }
}

// A run of more norm rows than the sheet begins with room for: twelve lines in the first layout,
// each in its row and order, the item line over all of them.
TEST_F(ItemAnalyses, Annex07RunLongerThanTheSheetsFirstRows) {
    OpenBill();
    const int item = SheetRowOf(kEntry203a);
    ASSERT_EQ(sheet.TextMatrix(item + 1, core::NormNo), "1002001");
    ASSERT_EQ(sheet.TextMatrix(item + 2, core::NormNo), "1002010");
    // Ten more rows of the second norm below the run's two.
    sheet.InsertRows(item + 3, 10);
    for (int row = item + 3; row < item + 13; ++row)
        for (int col = 0; col < sheet.Cols(); ++col) sheet.SetText(row, col, sheet.TextMatrix(item + 2, col));
    Choose(kTitle07);
    Pick(window->Combo8, kEntry203a);
    ASSERT_EQ(Grid().Rows(), 14);
    Texts numbers = {"-a", "1002001"};
    numbers.resize(13, "1002010");
    EXPECT_EQ(Column(0, 1, 13), numbers);
    EXPECT_EQ(Cells(13, 2, 7), Cells(3, 2, 7));
    EXPECT_EQ(Grid().CellBackColor(1, 1), ui::Rgb(192, 255, 192));
}

// ---- 附08 ----

TEST_F(ItemAnalyses, Annex08OfTheSampleBill) {
    OpenBill();
    state.rates.EquipmentRate = 3;
    state.rates.PlannedProfitRate = 4;
    state.rates.CompositeTaxRate = 3.41;
    Choose(kTitle08);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(ComboItems(window->Combo9).size(), 13u);
    EXPECT_EQ(window->Combo6.Text(), "9");
    Pick(window->Combo9, kEntry207);
    EXPECT_EQ(Captions(), (Texts{"第 4页  共 13页", "共 13 页"}));
    const int norm = SheetRowOf(kEntry207) + 1;
    const double I = SheetCost(norm);
    ASSERT_EQ(Grid().Rows(), 18);
    EXPECT_EQ(Cells(0, 0, 6), (Texts{"代号", "工料机名称", "单位", "数量", "单价", "合计（元）", "备注"}));
    EXPECT_EQ(Cells(1, 0, 5), (Texts{"207-1", "M5浆砌片石边沟", "m3", "860", ShortNumber(R2(I / 860)), ShortNumber(R2(I))}));
    const double base999 = state.prices.BudgetPrice(999);
    const std::vector<Texts> resources = {
        {"1", "人工", "工日", "1014.8", "62.5", "63425"},
        {"242", "32.5级水泥", "t", "65.618", "385", "25262.93"},
        {"268", "水", "m3", "602", "0.8", "481.6"},
        {"285", "中(粗)砂", "m3", "337.12", "75", "25284"},
        {"305", "片石", "m3", "989", "40", "39560"},
        {"391", "其他材料费", "元", "180.6", "1", "180.6"},
        {"999", "定额基价", "元", "123324", ShortNumber(base999), ShortNumber(R2(base999 * 123324))},
    };
    for (std::size_t i = 0; i < resources.size(); ++i) {
        SCOPED_TRACE(resources[i][0]);
        EXPECT_EQ(Cells(static_cast<int>(i) + 2, 0, 5), resources[i]);
    }
    EXPECT_EQ(Cells(9, 0, 6), Texts(7, ""));
    const core::RowCostResults rc = CostOf(norm);
    const std::vector<Texts> fees = {
        {"工料机合计", "元", "", "", "154194.13"},
        {"其他直接费", "元", "", "", ShortNumber(R2(rc.OtherDirectCost))},
        {"现场经费", "元", "", "", ShortNumber(R2(rc.SiteCost))},
        {"间接费", "元", "", "", ShortNumber(R2(rc.IndirectCost))},
        {"施工技术装备费", "元", "3 %", "", ShortNumber(R2(rc.EquipmentCost))},
        {"计划利润", "元", "4 %", "", ShortNumber(R2(rc.PlannedProfit))},
        {"综合税金", "元", "3.41 %", "", ShortNumber(R2(rc.TaxAmount))},
        {"建筑安装工程费", "元", "", "", ShortNumber(R2(I))},
    };
    for (std::size_t i = 0; i < fees.size(); ++i) {
        SCOPED_TRACE(fees[i][0]);
        EXPECT_EQ(Cells(static_cast<int>(i) + 10, 1, 5), fees[i]);
    }

    // The item's own rates, then the masks of 格式化数据.
    window->Check11.UserClicked();
    const auto rate = [](double part, double base) {
        return ShortNumber(std::floor(part / base * 100 * 1000 + 0.50001) / 1000) + " %";
    };
    EXPECT_EQ(Column(3, 11, 13), (Texts{rate(rc.OtherDirectCost, rc.NormDirectCost), rate(rc.SiteCost, rc.NormDirectCost),
                                        rate(rc.IndirectCost, rc.NormDirectWorksCost)}));
    EXPECT_EQ(Grid().TextMatrix(1, 0), "207-1");
    Tick(window->Check19, true);
    window->Check11.UserClicked();
    EXPECT_EQ(Cells(2, 3, 5), (Texts{"1014.800", "62.50", "63425.00"}));
    EXPECT_EQ(Cells(4, 3, 4), (Texts{"602.000", "0.80"}));
    EXPECT_EQ(Column(3, 11, 13), Texts(3, ""));
    EXPECT_EQ(Grid().TextMatrix(14, 3), "3 %");
    EXPECT_TRUE(ui.Messages().empty());
}

// The factors of an item and a norm row without a cost, on the sheet of "-a 挖土方" (203-1): its two
// norms cost 42000 m3 per 1000.
TEST_F(ItemAnalyses, Annex08FactorsAndRowsNotCosted) {
    struct Case {
        const char* unitSize;
        bool secondCosted;
        std::map<std::string, std::string> quantities;  // code -> column 3
    };
    const std::vector<Case> cases = {
        {"", true, {{"1", "189"}, {"402", "14.7"}, {"410", "101.22"}, {"650", "441.84"}, {"999", "289464"}}},
        {"3322,1.1,0,1.05", true,
         {{"1", "207.9"}, {"402", "15.435"}, {"410", "106.281"}, {"650", "463.932"}, {"999", "304386.11"}}},
        {"1.2", true, {{"1", "226.8"}, {"402", "17.64"}, {"410", "121.464"}, {"650", "530.208"}, {"999", "347338.47"}}},
        {"1", false, {{"1", "189"}, {"402", "14.7"}, {"410", "101.22"}, {"999", "115752"}}},
    };
    OpenBill();
    const int item = SheetRowOf(kEntry203a);
    ASSERT_GT(item, 0);
    const std::string cost = sheet.TextMatrix(item + 2, core::ConstructionCost);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitSize);
        sheet.SetText(item, core::NormUnitSize, c.unitSize);
        sheet.SetText(item + 2, core::ConstructionCost, c.secondCosted ? cost : "0");
        Choose(kTitle08);
        Pick(window->Combo9, kEntry203a);
        std::map<std::string, std::string> listed;
        for (int row = 2; row < Grid().Rows() && !Grid().TextMatrix(row, 0).empty(); ++row)
            listed[Grid().TextMatrix(row, 0)] = Grid().TextMatrix(row, 3);
        EXPECT_EQ(listed, c.quantities);
        EXPECT_EQ(Grid().Rows(), static_cast<int>(c.quantities.size()) + 11);
    }
    EXPECT_TRUE(ui.Messages().empty());
}

// Project rates as the fee lines write them, and a text that names no item after an item was shown.
TEST_F(ItemAnalyses, Annex08RateTextsAndNoItem) {
    OpenBill();
    state.rates.EquipmentRate = 0.5;
    state.rates.PlannedProfitRate = 12.3456;
    state.rates.CompositeTaxRate = 0;
    Choose(kTitle08);
    Pick(window->Combo9, kEntry207);
    EXPECT_EQ(Column(3, 14, 16), (Texts{".5 %", "12.3456 %", "0 %"}));
    window->Combo9.UserTyped("207-1    M5浆砌片石边沟    /1");
    ASSERT_EQ(Grid().Rows(), 10);
    EXPECT_EQ(Cells(1, 0, 6), Texts(7, ""));
    EXPECT_EQ(Column(1, 2, 9), (Texts{"工料机合计", "其他直接费", "现场经费", "间接费", "施工技术装备费", "计划利润",
                                      "综合税金", "建筑安装工程费"}));
    EXPECT_EQ(Column(5, 2, 9), Texts(8, ""));
    EXPECT_EQ(Column(3, 6, 8), (Texts{".5 %", "12.3456 %", "0 %"}));
    EXPECT_EQ(state.report.CurrentSheet, 1);
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 13页", "共 13 页"}));
    EXPECT_TRUE(ui.Messages().empty());
}

// ---- the items a scan lists ----

TEST_F(ItemAnalyses, EntriesOfTheScans) {
    OpenWithRows(core::BillOfQuantities, std::vector<std::map<int, std::string>>{});
    LaySheet({
        {"第200章", "", "", "路基", "", "51", ""},
        {"", "203-1", "", "挖方", "", "52", ""},
        {"", "", "-a", "挖土方", "", "53", ""},
        {"", "", "", "挖土方", "1002001", "54", ""},
        {"", "", "", "", "1000000", "55", ""},
        {"", "", "", "运土", "1002010", "56", ""},
        {"", "204-1", "", "填方", "", "57", ""},
        {"", "205-1 ", "", "填筑", "", "58", ""},
        {"", "", "", "填筑", "1003001", "59", ""},
        {"", "206-1", "", "单价", "", "60", "DJ"},
        {"", "", "", "", "1003002", "61", ""},
        {"", "207-1", "", "无定额", "", "62", ""},
        {"", "", "", "备注", "", "63", ""},
        {"", "", "", "", "1004001", "64", ""},
    });
    using reports::UnitPriceItems;
    EXPECT_EQ(reports::ScanAnalysisItems(sheet, UnitPriceItems::Listed),
              (Texts{"-a    挖土方    /53", "205-1     填筑    /58", "206-1    单价    /60"}));
    EXPECT_EQ(reports::ScanAnalysisItems(sheet, UnitPriceItems::Skipped),
              (Texts{"-a    挖土方    /53", "205-1     填筑    /58"}));
    EXPECT_EQ(reports::FindItemRow(*window, "205-1     填筑    /58"), 8);
    EXPECT_EQ(reports::FindItemRow(*window, "205-1    填筑    /58"), 0);
    EXPECT_EQ(reports::FindItemRow(*window, "挖土方    /54"), 0);

    // A norm in row 1: the head row above it gives no entry.
    LaySheet({{"", "", "", "", "1002001", "51", ""}, {"", "", "", "", "1002010", "52", ""}});
    EXPECT_TRUE(reports::ScanAnalysisItems(sheet, UnitPriceItems::Listed).empty());
    Choose(kTitle08);
    EXPECT_TRUE(ComboItems(window->Combo9).empty());
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 1页", "共 1 页"}));
    EXPECT_EQ(Grid().Rows(), 10);
}

// ---- the picker and the items to print ----

TEST_F(ItemAnalyses, PrintingTheTickedItems) {
    OpenBill();
    ASSERT_EQ(window->List1.ListCount(), 13);
    Choose(kTitle08);
    window->Command15.UserClicked();
    EXPECT_EQ(window->List1.SelCount(), 0);
    // Nothing ticked: the table keeps its sheets and says what to do.
    ui.ExpectExactMessage("请先在列表中勾选需打印的单价分析表。");
    window->Command10.UserClicked();
    ExpectOneMessage("请先在列表中勾选需打印的单价分析表。", "信息提示");
    EXPECT_EQ(ComboItems(window->Combo9).size(), 13u);
    EXPECT_EQ(state.report.SheetCount, 13);
    EXPECT_EQ(window->Label35.Caption(), "");

    window->List1.UserClickItem(window->List1.FindItem(kEntry208), 0, true);
    window->List1.UserClickItem(window->List1.FindItem(kEntry207), 0, true);
    window->Command10.UserClicked();
    EXPECT_EQ(ComboItems(window->Combo9), (Texts{kEntry207, kEntry208}));
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 2页", "共 2 页"}));
    EXPECT_EQ(window->Label35.Caption(), "完成");
    EXPECT_EQ(Grid().TextMatrix(1, 0), "207-1");
    window->Combo9.UserSelected(1);
    EXPECT_EQ(Captions(), (Texts{"第 2页  共 2页", "共 2 页"}));
    EXPECT_EQ(Grid().TextMatrix(1, 0), "208-1");

    // 附07 takes them into its own picker.
    Choose(kTitle07);
    EXPECT_EQ(window->Label35.Caption(), "");
    window->Command10.UserClicked();
    EXPECT_EQ(ComboItems(window->Combo8), (Texts{kEntry207, kEntry208}));
    EXPECT_EQ(Grid().TextMatrix(1, 0), "207-1");
    EXPECT_EQ(state.report.SheetCount, 2);
    EXPECT_EQ(window->Label35.Caption(), "完成");
    EXPECT_TRUE(ui.Messages().empty());
}

// ---- the count of one norm row ----

TEST_F(ItemAnalyses, CountOfOneNormRow) {
    struct Case {
        const char* name;
        const char* record;
        const char* unitSize;
        const char* adjust;
        double labourFactor;
        std::map<int, double> expected;
    };
    const char* kRecord = "1001001,1,2.5,182,0.3,999,120.5,1,3.5,-1";
    const std::vector<Case> cases = {
        {"unchanged", kRecord, "100", "0", 1, {{1, 12.5}, {182, 1.5}, {999, 602.5}}},
        {"unit size with factors after it", kRecord, "100,1.2", "", 1, {{1, 12.5}, {182, 1.5}, {999, 602.5}}},
        {"labour factor", kRecord, "100", "0", 1.2, {{1, 15}, {182, 1.5}, {999, 746.25}}},
        {"adjusted", "1,2.5,999,50", "100", "2", 1, {{1, 12.5}, {999, 250}}},
        {"unit size 0", kRecord, "0", "0", 1, {}},
        {"no 999", "1001001,1,2.5,182,0.3", "100", "0", 1, {{1, 12.5}, {182, 1.5}}},
        {"codes outside", "1001001,0,5,-3,2,1050,4,182,-0.3,999,10", "100", "0", 1, {{182, -1.5}, {999, 50}}},
        {"bracketed quantity", "1001001,1,(2.5),182,0.3,999,120.5", "100", "0", 1, {{182, 1.5}, {999, 602.5}}},
    };
    NewUnpricedProject(core::BillOfQuantities);
    sheet.SetRows(2);
    state.catalogue.BasePrice(1) = 49.2;
    state.catalogue.BasePrice(182) = 5.5;
    reports::CountedQuantities counted;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sheet.SetText(1, core::Quantity, "500");
        sheet.SetText(1, core::NormUnitSize, c.unitSize);
        sheet.SetText(1, core::AdjustState, c.adjust);
        sheet.SetText(1, core::NormDataRecord, c.record);
        core::RowCostResults& rc = state.rowCost;
        rc.LabourFactor = c.labourFactor;
        rc.MaterialFactor = rc.MachineFactor = 1;
        reports::Subgljtj(app, 1, counted);  // each call starts from zeros
        for (int code = 0; code <= 1100; ++code) {
            const auto found = c.expected.find(code);
            EXPECT_NEAR(counted[code], found == c.expected.end() ? 0 : found->second, 1e-9) << code;
        }
    }
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
}  // namespace rtest

// The provincial forms of the per-item unit-price analyses, 附14, 附15 in its four variants and 附17,
// on the sample bill as the window computes it, and case tables over the blocks a sheet lists, the
// crews and fuels of the machines, negative machines, the padding of the numbered body and the
// sheets of no item.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/number.h"
#include "calc/row_fee_chain.h"
#include "core/sheet_columns.h"
#include "reports/item_entries.h"
#include "report_fixture.h"

namespace rtest {
namespace {

using Texts = std::vector<std::string>;
using base::ShortNumber;

constexpr const char* kTitle14 = "附14  工程单价分析表（河北）";
constexpr const char* kTitle15 = "附15  单价分析表（江西）";
constexpr const char* kTitle17 = "附17  单价分析表（北京）";
constexpr const char* kEntry207 = "207-1    M5浆砌片石边沟    /65";
constexpr const char* kEntry203a = "-a    挖土方    /59";

// Rounding half up with c = 0.5, as these forms write their numbers.
double R2(double x) { return std::floor(x * 100 + 0.5) / 100; }

class ItemAnalysisForms : public BuiltTableFixture {
protected:
    void OpenBill() {
        OpenSample("示例清单.gqf", core::BillOfQuantities);
        state.rates.EquipmentRate = 3;
        state.rates.PlannedProfitRate = 4;
        state.rates.CompositeTaxRate = 3.41;
    }
    int SheetRowOf(const std::string& entry) const {
        for (int row = 1; row < sheet.Rows(); ++row)
            if (reports::AnalysisItemEntry(sheet, row) == entry) return row;
        return -1;
    }
    double SheetCost(int row) const { return base::LenientNumber(sheet.TextMatrix(row, core::ConstructionCost)); }
    void Pick(const std::string& entry) {
        const int index = window->Combo9.FindItem(entry);
        ASSERT_GE(index, 0) << entry;
        window->Combo9.UserSelected(index);
    }
    void ChooseVariant(int k) { window->Combo15.UserSelected(k); }
    void ExpectRows(int first, const std::vector<Texts>& rows) const {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(first + static_cast<int>(i));
            EXPECT_EQ(Cells(first + static_cast<int>(i), 0, static_cast<int>(rows[i].size()) - 1), rows[i]);
        }
    }
};

// ---- 附14 ----

TEST_F(ItemAnalysisForms, Annex14OfTheSampleBill) {
    OpenBill();
    Choose(kTitle14);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(ComboItems(window->Combo9).size(), 13u);
    EXPECT_EQ(window->Label2.Caption(), "单 价 分 析 表");
    EXPECT_EQ(window->Text7.Text(), "单  价  分  析  表");
    Pick(kEntry207);
    EXPECT_EQ(Captions(), (Texts{"第 4页  共 13页", "共 13 页"}));
    const double I = SheetCost(SheetRowOf(kEntry207) + 1);
    ASSERT_EQ(Grid().Rows(), 24);
    EXPECT_EQ(Cells(0, 0, 6), (Texts{"代号", "项目名称", "数量", "单位", "单价", "合计（元）", "备注"}));
    ExpectRows(1, {
        {"207-1", "M5浆砌片石边沟", "860", "m3", ShortNumber(R2(I / 860)), ShortNumber(R2(I)), ""},
        {"1", "定额基价", "", "元", "", "143.4"},
        {"2", "工料机费用", "", "元", "", "179.3"},
        {"⑴", "人工", "", "元", "", "73.75"},
        {"[1] ", "人工", "1.18", "工日", "62.5", "73.75"},
        {"⑵", "材料费", "", "元", "", "105.55"},
        {"[242] ", "32.5级水泥", "0.076", "t", "385", "29.38"},
        {"[268] ", "水", "0.7", "m3", "0.8", "0.56"},
        {"[285] ", "中(粗)砂", "0.392", "m3", "75", "29.4"},
        {"[305] ", "片石", "1.15", "m3", "40", "46"},
        {"[391] ", "其他材料费", "0.21", "元", "1", "0.21"},
        {"(3)", "机械使用费", "", "元", "", ""},
        {"", "", "", "", "", ""},
        {"", "", "", "", "", ""},
    });
    EXPECT_EQ(Column(0, 15, 23), (Texts{"3", "4", "5", "6", "7", "8", "9", "10", "11"}));
    EXPECT_EQ(Column(1, 15, 23), (Texts{"其他直接费", "现场经费", "定额直接工程费", "直接工程费", "间接费合计",
                                        "技术装备费", "计划利润", "税金", "建筑安装工程费"}));
    EXPECT_EQ(Column(4, 15, 23), (Texts{"", "", "", "", "", "3 %", "4 %", "3.41 %", ""}));
    EXPECT_EQ(Grid().TextMatrix(23, 5), ShortNumber(R2(I / 860)));
    EXPECT_EQ(Grid().CellBackColor(1, 6), ui::Rgb(192, 255, 192));

    // The item's own rates, on the undivided sums.
    window->Check11.UserClicked();
    const std::string rate = Grid().TextMatrix(15, 4);
    ASSERT_GT(rate.size(), 2u);
    EXPECT_EQ(rate.substr(rate.size() - 2), " %");
    EXPECT_NE(Grid().TextMatrix(19, 4), "");
    EXPECT_EQ(Grid().TextMatrix(17, 4), "");
    EXPECT_TRUE(ui.Messages().empty());
}

// ---- 附15 ----

TEST_F(ItemAnalysisForms, Annex15VariantsOfTheSampleBill) {
    OpenBill();
    Choose(kTitle15);
    EXPECT_TRUE(ui.Messages().empty());
    Pick(kEntry207);
    const double I = SheetCost(SheetRowOf(kEntry207) + 1);
    ASSERT_EQ(Grid().Rows(), 27);
    EXPECT_EQ(Cells(0, 0, 6), (Texts{"代号", "项目名称", "单位", "单价", "数量", "合计", "备注"}));
    ExpectRows(1, {
        {"207-1", "M5浆砌片石边沟", "m3", ShortNumber(R2(I / 860)), "860", ShortNumber(R2(I)), ""},
        {"一", "人工", "元", "", "", "63425"},
        {"1", "(1) 人工", "工日", "62.5", "1014.8", "63425"},
        {"", "", "", "", "", ""},
        {"二", "材料费", "元", "", "", "90769.13"},
        {"1", "(242) 32.5级水泥", "t", "385", "65.62", "25262.93"},
    });
    EXPECT_EQ(Cells(12, 0, 5), (Texts{"三", "机械使用费", "元", "", "", ""}));
    EXPECT_EQ(Cells(14, 0, 1), (Texts{"四", "费用"}));
    EXPECT_EQ(Cells(15, 0, 5), (Texts{"1", "定额直接费(基价)", "元", "", "", "123324"}));
    EXPECT_EQ(Cells(16, 0, 5), (Texts{"2", "直接费(工料机合计)", "元", "", "", "154194.13"}));
    EXPECT_EQ(Column(4, 22, 24), (Texts{"3 %", "4 %", "3.41 %"}));
    EXPECT_EQ(Cells(26, 0, 5), (Texts{"五", "建筑安装工程费", "元", "", "", ShortNumber(R2(I))}));

    // 黑中: numbered, padded to 34 rows, the closing block at the foot.
    ChooseVariant(1);
    EXPECT_EQ(window->Label2.Caption(), "单 价 分 析 表");
    ASSERT_EQ(Grid().Rows(), 34);
    EXPECT_EQ(Cells(0, 0, 6), (Texts{"序号", "条目和规格", "单位", "单价\r\n（元）", "数量", "单项小计\r\n（元）", "备注"}));
    EXPECT_EQ(Cells(2, 0, 2), (Texts{"1", "直接工程费用", "元"}));
    EXPECT_EQ(Cells(5, 0, 5), (Texts{"1.1.1.1", "(1) 人工", "工日", "62.5", "1014.8", "63425"}));
    EXPECT_EQ(Cells(7, 0, 5), (Texts{"1.1.2", "材料费用", "元", "", "", "90769.13"}));
    EXPECT_EQ(Grid().TextMatrix(8, 0), "1.1.2.1");
    EXPECT_EQ(Cells(14, 0, 1), (Texts{"1.1.3", "机械费用"}));
    EXPECT_EQ(Column(0, 25, 30), (Texts{"1.2", "1.3", "2", "3", "4", "5"}));
    EXPECT_EQ(Column(2, 25, 27), (Texts{"__%", "__%", "__%"}));
    EXPECT_EQ(Column(3, 28, 30), (Texts{"3", "4", "3.41"}));
    EXPECT_EQ(Cells(31, 1, 5), (Texts{"建安费总金额", "", "", "", ShortNumber(R2(I))}));
    EXPECT_EQ(Cells(32, 1, 5), (Texts{"工程量", "", "", "", "860"}));
    EXPECT_EQ(Cells(33, 1, 5), (Texts{"单价", "＝建安费总金额/工程量", "", "", ShortNumber(R2(I / 860))}));
    EXPECT_EQ(Column(0, 16, 24), Texts(9, ""));
    const std::vector<std::string> chinese = {Cells(25, 0, 5)[3], Cells(27, 0, 5)[4]};

    // 黑英: the same cells in English, the block right below the lines.
    ChooseVariant(2);
    EXPECT_EQ(window->Label2.Caption(), "Unit Price Analysis");
    EXPECT_EQ(window->Text7.Text(), "Unit Price Analysis");
    ASSERT_EQ(Grid().Rows(), 25);
    EXPECT_EQ(Cells(0, 0, 6), (Texts{"No.", "Item & Speri", "Unit", "Rates\r\n（Yuan）", "Quantity",
                                     "Total Price\r\n（Yuan）", "Note"}));
    EXPECT_EQ(Cells(4, 0, 2), (Texts{"1.1.1", "Labor cost", "Yuan"}));
    EXPECT_EQ(Cells(15, 0, 5), Texts(6, ""));
    EXPECT_EQ(Column(1, 16, 24), (Texts{"Other direct cost", "Spot cost", "Indirect cost",
                                        "Construction technical equipment cost", "Revenue", "Tax",
                                        "Total Construction Security Cost (TCSC)", "Construction Quantity (CQ)",
                                        "Unit price"}));
    EXPECT_EQ(Grid().TextMatrix(24, 2), "＝Total Construction Security Cost/Construction Quantity  TCSC/CQ");
    EXPECT_EQ((std::vector<std::string>{Grid().TextMatrix(16, 3), Grid().TextMatrix(18, 4)}), chinese);

    // 黑中2 is 黑中's grid.
    ChooseVariant(3);
    ASSERT_EQ(Grid().Rows(), 34);
    EXPECT_EQ(Grid().TextMatrix(8, 0), "1.1.2.1");
    EXPECT_EQ(Grid().TextMatrix(25, 1), "其他直接费用");
    EXPECT_TRUE(ui.Messages().empty());
}

// The crews and the fuel of the machines of 挖土方, carried into labour and materials.
TEST_F(ItemAnalysisForms, Annex15MachineShiftsOfTheSampleBill) {
    OpenBill();
    Choose(kTitle15);
    Pick(kEntry203a);
    ASSERT_EQ(Grid().Rows(), 27);
    const auto price = [&](int code) { return ShortNumber(state.prices.BudgetPrice(code)); };
    ExpectRows(3, {
        {"1", "(1) 人工", "工日", price(1), "189", ShortNumber(R2(189 * state.prices.BudgetPrice(1)))},
        {"2", "(3) 机械工", "工日", price(3), "673.68", ""},
        {"", "", "", "", "", ""},
        {"二", "材料费", "元", "", "", ""},
        {"1", "(265) 柴油", "kg", price(265), "28269.61", ""},
        {"", "", "", "", "", ""},
        {"三", "机械使用费", "元"},
    });
    EXPECT_EQ(Column(4, 10, 12), (Texts{"14.7", "101.22", "441.84"}));
    EXPECT_EQ(Column(1, 10, 12), (Texts{"(402) 135kW以内履带式推土机", "(410) 1.0m3以内履带式单斗挖掘机",
                                        "(650) 8t以内自卸汽车"}));
    EXPECT_TRUE(ui.Messages().empty());
}

// ---- 附17 ----

TEST_F(ItemAnalysisForms, Annex17OfTheSampleBill) {
    OpenBill();
    Choose(kTitle17);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(ComboItems(window->Combo9).size(), 13u);
    Pick(kEntry207);
    const double I = SheetCost(SheetRowOf(kEntry207) + 1);
    const double base999 = state.prices.BudgetPrice(999);
    ASSERT_EQ(Grid().Rows(), 13);
    EXPECT_EQ(Cells(0, 0, 6), (Texts{"代号", "工料机名称", "单位", "数量", "单价", "合计（元）", "备注"}));
    const std::string share =
        "直接费（工料机合计）×" + ShortNumber(R2((I / 154194.13 - 1) * 100)) + "%";
    ExpectRows(1, {
        {"207-1", "M5浆砌片石边沟", "m3", "860", ShortNumber(R2(I / 860)), ShortNumber(R2(I))},
        {"1", "人工", "工日", "1.18", "62.5", "73.75"},
        {"2", "32.5级水泥", "t", "0.076", "385", "29.38"},
        {"3", "水", "m3", "0.7", "0.8", "0.56"},
        {"4", "中(粗)砂", "m3", "0.392", "75", "29.4"},
        {"5", "片石", "m3", "1.15", "40", "46"},
        {"6", "其他材料费", "元", "0.21", "1", "0.21"},
        {"7", "定额基价", "元", "143.4", ShortNumber(base999), ShortNumber(R2(base999 * 123324 / 860))},
        {"8", "", "", "", "", ""},
        {"9", "直接费（工料机合计）", "元", "", "", "179.3"},
        {"10", "综合费率", "元", share, share, ShortNumber(R2((I - 154194.13) / 860))},
        {"11", "合  计", "元", "", "", ShortNumber(R2(I / 860))},
    });
    EXPECT_TRUE(Grid().MergeRow(11));
    EXPECT_EQ(share.find("×"), std::string("直接费（工料机合计）").size());
    EXPECT_EQ(state.rowCost.RowFeeCursor, sheet.Rows());
    EXPECT_TRUE(ui.Messages().empty());
}

// An item of quantity 0 is analysed per its whole amount; a project rate below one per cent keeps
// its written form where the rate texts are spared, and gets its zero where they are not.
TEST_F(ItemAnalysisForms, QuantityZeroAndRatesBelowOnePerCent) {
    OpenBill();
    state.rates.EquipmentRate = 0.5;
    const int item = SheetRowOf(kEntry207);
    sheet.SetText(item, core::Quantity, "0");
    // The sheet's amounts are of the rates it was computed with: the engine costs the row anew.
    core::RowCostResults& rc = state.rowCost;
    rc.LabourFactor = rc.MaterialFactor = rc.MachineFactor = 1;
    rc.RowFeeCursor = static_cast<std::int16_t>(item + 1);
    calc::Gcjafjs(app);
    const double I = rc.InstallationCost;
    ASSERT_NE(I, SheetCost(item + 1));

    Choose(kTitle14);
    Pick(kEntry207);
    EXPECT_EQ(Cells(1, 2, 5), (Texts{"", "m3", "", ShortNumber(R2(I))}));
    EXPECT_EQ(Cells(2, 5, 5), Texts{"123324"});
    EXPECT_EQ(Cells(5, 2, 5), (Texts{"1014.8", "工日", "62.5", "63425"}));
    EXPECT_EQ(Grid().TextMatrix(20, 4), ".5 %");
    EXPECT_EQ(Grid().TextMatrix(23, 5), ShortNumber(R2(I)));

    Choose(kTitle15);
    Pick(kEntry207);
    EXPECT_EQ(Cells(1, 3, 5), (Texts{"", "", ShortNumber(R2(I))}));
    EXPECT_EQ(Grid().TextMatrix(22, 4), ".5 %");
    ChooseVariant(1);
    Pick(kEntry207);
    EXPECT_EQ(Grid().TextMatrix(28, 3), "0.5");
    EXPECT_EQ(Cells(32, 1, 5), (Texts{"工程量", "", "", "", ""}));
    EXPECT_EQ(Cells(33, 1, 5), (Texts{"单价", "＝建安费总金额/工程量", "", "", ""}));

    Choose(kTitle17);
    Pick(kEntry207);
    EXPECT_EQ(Cells(1, 3, 5), (Texts{"", "", ShortNumber(R2(I))}));
    EXPECT_EQ(Cells(2, 3, 5), (Texts{"1014.8", "62.5", "63425"}));
    EXPECT_EQ(Grid().TextMatrix(10, 5), "154194.13");
    EXPECT_EQ(Grid().TextMatrix(12, 5), ShortNumber(R2(I)));
    EXPECT_TRUE(ui.Messages().empty());
}

// The messages of a failed build: the entry builders ask for a calculation, some naming the row the
// costing had reached; the item builders say the writing failed. A sheet of too few columns for
// the scans to read fails them.
TEST_F(ItemAnalysisForms, TheMessagesOfAFailedBuild) {
    struct Case {
        const char* title;
        std::int16_t code;
        std::string entryMessage;
        bool itemMessage;
    };
    const std::vector<Case> cases = {
        {"附07  单价分析表（03表分项）", 27, "单价分析表，请点击计算按钮后再预览或打印 17", false},
        {"附08  单价分析表（08表合计）", 28, "单价分析表08，请点击计算按钮后再预览或打印 17", true},
        {kTitle14, 41, "附表14发生错误，请点击计算按钮后再预览或打印", true},
        {kTitle15, 42, "附表15发生错误，请点击计算按钮后再预览或打印", true},
        {kTitle17, 47, "附17  单价分析表出错，请点击计算按钮后再预览或打印 17", true},
    };
    OpenBill();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        sheet.SetCols(core::SheetColumnCount);
        Choose(c.title);
        ASSERT_TRUE(ui.Messages().empty());
        sheet.SetCols(4);
        state.rowCost.RowFeeCursor = 17;
        ui.ExpectExactMessage(c.entryMessage);
        window->Combo11_Click();
        ExpectOneMessage(c.entryMessage, "问题提示");
        state.report.CurrentReportTable = c.code;
        if (c.itemMessage) ui.ExpectExactMessage("在写入数据时出错，请再试试。");
        (c.code == 27 ? window->Combo8 : window->Combo9).UserTyped("x");
        if (c.itemMessage) {
            ExpectOneMessage("在写入数据时出错，请再试试。", "信息提示");
        } else {
            EXPECT_TRUE(ui.Messages().empty());  // 附07's item builders end silently
        }
    }
}

// ---- case tables on a small bill ----

class ItemAnalysisCases : public ItemAnalysisForms {
protected:
    // One item "101-1" of quantity 2 over one norm row of the record, at the prices given.
    void OpenItem(const std::string& record, const std::string& itemQuantity = "2") {
        NewUnpricedProject(core::BillOfQuantities);
        ClearCompositions();
        OpenWindow();
        sheet.SetRows(3);
        sheet.ClearRange(ui::CellRange(1, 0, 2, sheet.Cols() - 1));
        sheet.SetText(1, core::Level2No, "101-1");
        sheet.SetText(1, core::RowName, "细目");
        sheet.SetText(1, core::RowUnit, "m");
        sheet.SetText(1, core::Quantity, itemQuantity);
        sheet.SetText(1, core::RowId, "51");
        sheet.SetText(2, core::NormNo, "1001001");
        sheet.SetText(2, core::Quantity, "1");
        sheet.SetText(2, core::NormUnitSize, "1");
        sheet.SetText(2, core::AdjustState, "2");
        sheet.SetText(2, core::ConstructionCost, "1");
        sheet.SetText(2, core::NormDataRecord, record);
        sheet.SetText(2, core::RowId, "52");
        ui.ClearMessages();
    }
    static constexpr const char* kEntry = "101-1    细目    /51";
};

// Labour without code 1, code 394, a machine of two shifts whose crew and fuel are carried in, a
// negative machine, water from a shift priced.
TEST_F(ItemAnalysisCases, ShiftsNegativeMachinesAndSkippedCodes) {
    OpenItem("3,1,394,3,402,2,410,-1,999,10");
    for (auto [code, price] : std::map<int, double>{{3, 50}, {264, 5}, {268, 0.5}, {402, 100}, {410, 80}})
        state.prices.BudgetPrice(code) = price;
    Own(402, "402,100,3,1.5,264,30,268,2");
    Own(410, "410,100,3,7");
    const std::string name264 = state.catalogue.ResourceName(264);
    const std::string name394 = state.catalogue.ResourceName(394);
    Choose(kTitle15);
    ASSERT_EQ(Grid().Rows(), 26);
    ExpectRows(2, {
        {"一", "人工", "元", "", "", "50"},
        {"1", "(3) 机械工", "工日", "50", "4", ""},
        {"", "", "", "", "", ""},
        {"二", "材料费", "元", "", "", ""},
        {"1", "(264) " + name264, state.catalogue.ResourceUnit(264), "5", "60", ""},
        {"2", "(268) 水", "m3", "0.5", "4", "2"},
        {"", "", "", "", "", ""},
        {"三", "机械使用费", "元", "", "", "120"},
        {"1", "(402) 135kW以内履带式推土机", "台班", "100", "2", "200"},
        {"2", "(410) 1.0m3以内履带式单斗挖掘机", "台班", "", "-1", ""},
        {"", "", "", "", "", ""},
        {"四", "费用"},
    });

    // 附14: the labour head has no amount without code 1; the negative machine keeps its price.
    Choose(kTitle14);
    ASSERT_EQ(Grid().Rows(), 22);
    ExpectRows(4, {
        {"⑴", "人工", "", "元", "", ""},
        {"[3] ", "机械工", "0.5", "工日", "50", "25"},
        {"⑵", "材料费", "", "元", "", ""},
        {"[394] ", name394, "1.5", state.catalogue.ResourceUnit(394), "", ""},
        {"(3)", "机械使用费", "", "元", "", "60"},
        {"[402] ", "135kW以内履带式推土机", "1", "台班", "100", "100"},
        {"[410] ", "1.0m3以内履带式单斗挖掘机", "-.5", "台班", "80", "-40"},
        {"", "", "", "", "", ""},
    });

    // 附17: per unit of 2, codes in order, 999 last, every row numbered.
    Choose(kTitle17);
    ASSERT_EQ(Grid().Rows(), 11);
    EXPECT_EQ(Column(1, 2, 7), (Texts{"机械工", name394, "135kW以内履带式推土机", "1.0m3以内履带式单斗挖掘机",
                                      "定额基价", ""}));
    EXPECT_EQ(Column(3, 2, 6), (Texts{"0.5", "1.5", "1", "-.5", "5"}));
    EXPECT_EQ(Column(0, 2, 10), (Texts{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(Grid().TextMatrix(8, 1), "直接费（工料机合计）");
    EXPECT_EQ(Grid().TextMatrix(9, 3).rfind("直接费（工料机合计）×", 0), 0u);
    EXPECT_TRUE(ui.Messages().empty());
}

// The numbered body pads to 34 + 32k rows; the English one follows its lines.
TEST_F(ItemAnalysisCases, NumberedBodyPadding) {
    struct Case {
        int materials;  // v = 9 + materials
        int rows1;
        int block1;
        int rows2;
    };
    const std::vector<Case> cases = {{0, 34, 25, 19}, {16, 34, 25, 35}, {17, 66, 57, 36}, {49, 98, 89, 68}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.materials);
        std::string record;
        for (int k = 0; k < c.materials; ++k) record += std::to_string(20 + k) + ",1,";
        OpenItem(record + "999,1");
        Choose(kTitle15);
        ChooseVariant(1);
        EXPECT_EQ(Grid().Rows(), c.rows1);
        EXPECT_EQ(Grid().TextMatrix(c.block1, 0), "1.2");
        EXPECT_EQ(Grid().TextMatrix(c.rows1 - 1, 1), "单价");
        ChooseVariant(2);
        EXPECT_EQ(Grid().Rows(), c.rows2);
        EXPECT_EQ(Grid().TextMatrix(c.rows2 - 9, 1), "Other direct cost");
        EXPECT_TRUE(ui.Messages().empty());
    }
}

// A variant of no body, a shift table that cannot be read, a composition of no machine.
TEST_F(ItemAnalysisCases, VariantsTablesAndCompositions) {
    OpenItem("1,1,402,2,999,1");
    Choose(kTitle15);
    window->Combo15.SetText("7   其他");
    window->Combo15.Click.Fire();
    ASSERT_EQ(Grid().Rows(), 20);
    EXPECT_EQ(Grid().TextMatrix(1, 0), "101-1");
    EXPECT_EQ(Cells(2, 0, 5), Texts(6, ""));

    // Machine 402 without a composition of its own: the standard table is read, and when it is
    // gone the program says so once and finishes the sheet.
    std::filesystem::remove(folder.Path() / "sjwjb" / "dhsjz" / "jxtb.dpp");
    std::filesystem::remove(folder.Path() / "sjwjb" / "bchde" / "bcdejx.dpp");
    ui.ExpectMessage("不存在，请重新安装本软件。");
    ui.ExpectMessage("不存在，请重新安装本软件。");
    ChooseVariant(0);
    EXPECT_EQ(ui.MessageCount("jxtb.dpp"), 1);
    EXPECT_EQ(ui.MessageCount("bcdejx.dpp"), 1);
    EXPECT_EQ(Grid().Rows(), 23);
    EXPECT_EQ(Grid().TextMatrix(22, 1), "建筑安装工程费");
    ui.ClearMessages();

    Own(402, "12,100,3,1");
    ui.ExpectExactMessage("请检查原始资料1！");
    ChooseVariant(0);
    ExpectOneMessage("请检查原始资料1！", "信息提示");
    EXPECT_EQ(Cells(4, 1, 4), (Texts{"(3) 机械工", "工日", "", "2"}));  // 2 shifts × 1 of code 3 carried in
}

// Sheets of no item: the figures of the item before are not shown.
TEST_F(ItemAnalysisCases, TextsThatNameNoItem) {
    OpenItem("1,1,999,10");
    state.prices.BudgetPrice(1) = 50;
    Choose(kTitle17);
    EXPECT_EQ(Grid().TextMatrix(2, 5), "25");
    window->Combo9.UserTyped("101-1    细目    /9");
    ASSERT_EQ(Grid().Rows(), 5);
    EXPECT_EQ(Column(0, 2, 4), (Texts{"1", "2", "3"}));
    EXPECT_EQ(Column(1, 2, 4), (Texts{"直接费（工料机合计）", "综合费率", "合  计"}));
    EXPECT_EQ(Column(5, 2, 4), Texts(3, ""));
    EXPECT_EQ(Grid().TextMatrix(3, 4), "直接费（工料机合计）×0%");
    EXPECT_EQ(state.report.CurrentSheet, 1);

    Choose(kTitle14);
    window->Combo9.UserTyped("");
    ASSERT_EQ(Grid().Rows(), 11);
    EXPECT_EQ(Column(1, 2, 10).front(), "其他直接费");
    EXPECT_EQ(Column(5, 2, 10), Texts(9, ""));

    Choose(kTitle15);
    window->Combo9.UserTyped("x");
    EXPECT_EQ(Grid().Rows(), 20);
    EXPECT_EQ(Cells(1, 0, 6), Texts(7, ""));
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 1页", "共 1 页"}));
    EXPECT_TRUE(ui.Messages().empty());
}

// No base price: the item's own rates on it are left out, the rest is written. No direct cost but a
// cost after the fees: 附17 states no share of the direct cost, 0 %, and completes the sheet.
TEST_F(ItemAnalysisCases, ZeroBasesOfTheRates) {
    OpenItem("1,1,999,0");
    state.catalogue.BasePrice(1) = 0;
    state.prices.BudgetPrice(1) = 50;
    Tick(window->Check11, true);
    Choose(kTitle14);
    ASSERT_EQ(Grid().Rows(), 19);
    EXPECT_EQ(Cells(2, 5, 5), Texts{""});
    EXPECT_EQ(Cells(3, 5, 5), Texts{"25"});
    EXPECT_EQ(Grid().TextMatrix(10, 1), "其他直接费");
    EXPECT_EQ(Grid().TextMatrix(10, 4), "");
    EXPECT_EQ(Grid().TextMatrix(11, 4), "");
    Choose(kTitle15);
    ChooseVariant(1);
    EXPECT_EQ(Column(3, 25, 26), (Texts{"", ""}));
    EXPECT_EQ(Grid().TextMatrix(31, 1), "建安费总金额");
    EXPECT_TRUE(ui.Messages().empty());

    OpenItem("1,1,999,10");
    state.catalogue.BasePrice(1) = 10;
    state.rates.EquipmentRate = 10;
    state.rates.ChargeUnclassedNorms = 1;
    Choose(kTitle17);
    const std::string total = Grid().TextMatrix(Grid().Rows() - 1, 5);
    ASSERT_EQ(Grid().Rows(), 8);  // labour and 999, a blank row, the three closing lines
    EXPECT_EQ(Cells(5, 1, 5), (Texts{"直接费（工料机合计）", "元", "", "", ""}));
    EXPECT_NE(total, "");
    EXPECT_EQ(Grid().TextMatrix(6, 3), "直接费（工料机合计）×0%");
    EXPECT_EQ(Grid().TextMatrix(7, 1), "合  计");
    EXPECT_TRUE(ui.Messages().empty());
}

// A unit-price row is no item of these forms.
TEST_F(ItemAnalysisCases, UnitPriceRowsAreNoItems) {
    OpenItem("1,1,999,10");
    sheet.SetText(1, core::AdjustState, "DJ");
    for (const char* title : {kTitle14, kTitle15, kTitle17}) {
        SCOPED_TRACE(title);
        Choose(title);
        EXPECT_TRUE(ComboItems(window->Combo9).empty());
        EXPECT_EQ(Captions(), (Texts{"第 1页  共 1页", "共 1 页"}));
    }
    Choose("附08  单价分析表（08表合计）");
    EXPECT_EQ(ComboItems(window->Combo9), (Texts{kEntry}));
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
}  // namespace rtest

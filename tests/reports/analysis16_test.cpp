// 附16 项目单价分析表 in its eight layouts on the sample bill as the window computes it (207-1, 860 m3
// of norm 1004001; rates 3, 4 and 3.41; 下浮比例 3), and case tables on a small bill: the page fill
// of each body, quantity 0, a norm without cost, the item's factors, no resource at all, the item's
// own rates, rate texts below one per cent, the discount, the management share and the messages.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "base/number.h"
#include "calc/row_fee_chain.h"
#include "core/sheet_columns.h"
#include "reports/item_analyses.h"
#include "reports/item_entries.h"
#include "report_fixture.h"
#include "support/scripted_ui.h"

namespace rtest {
namespace {

using Texts = std::vector<std::string>;
using base::FormatMask;
using base::ZeroPointNumber;

constexpr const char* kTitle16 = "附16  项目单价分析表";
// Entries are compared as whole texts, so the blanks between number, name and the part after the
// slash count.
constexpr const char* kEntry207 = "207-1    M5浆砌片石边沟    /65";
constexpr const char* kEntry203a = "-a    挖土方    /59";
constexpr const char* kEntryFailed = "附表16发生错误，请点击计算按钮后再预览或打印";
constexpr const char* kWriteFailed = "在写入数据时出错，请再试试。";

// The variant list of 附16, by position.
enum Variant : int { V0, V1Form2, V1Form3, V1Form4, V2, V3, V4, V5, V6, V7 };

// Rounds halves upwards: 1.125 becomes 112.5 + 0.5 = 113 and so 1.13, while -1.125 becomes -1.12.
// R3 does the same to three places, 1.0625 giving 1.063.
double R2(double x) { return std::floor(x * 100 + 0.5) / 100; }
double R3(double x) { return std::floor(x * 1000 + 0.5) / 1000; }
// Column 5 as the number pass leaves it: a zero empty, any other number to two places.
std::string M2(double v) { return v == 0 ? std::string() : FormatMask(v, "##0.00"); }

// Compares the sheets with figures taken from the fee engine itself: CostOf runs the engine on the
// item's norm row, and the tests repeat the division and rounding of the sheet on its results. The
// bill is opened first, then the sheet chosen, then an entry and a variant.
class Analysis16 : public BuiltTableFixture {
protected:
    void OpenBill() {
        OpenSample("示例清单.gqf", core::BillOfQuantities);
        // The rates must be in place before the sheet is chosen, because they appear both in the
        // amounts and in texts such as "3.41 %".
        state.rates.EquipmentRate = 3;
        state.rates.PlannedProfitRate = 4;
        state.rates.CompositeTaxRate = 3.41;
    }
    // Returns the item's own row; for an item of one norm the norm stands in the row below, hence
    // the + 1 at the callers. The result is -1 when no row gives the entry.
    int SheetRowOf(const std::string& entry) const {
        for (int row = 1; row < sheet.Rows(); ++row)
            if (reports::AnalysisItemEntry(sheet, row) == entry) return row;
        return -1;
    }
    // The engine's results of one norm row, costed without factors: what the item of one norm sums.
    core::RowCostResults CostOf(int row) {
        // Works on the shared cost results but returns a copy, so the expected figures stay as
        // they are when the window costs other rows later.
        core::RowCostResults& rc = state.rowCost;
        rc.LabourFactor = rc.MaterialFactor = rc.MachineFactor = 1;
        // The cursor names the row to be costed and has to be set before the engine is called. It
        // holds 16 bits, so rows up to 32767 fit.
        rc.RowFeeCursor = static_cast<std::int16_t>(row);
        calc::Gcjafjs(app);
        return rc;
    }
    void Pick(const std::string& entry) {
        const int index = window->Combo9.FindItem(entry);
        // A failed ASSERT leaves this helper only; the test that called it goes on with the entry
        // selected before.
        ASSERT_GE(index, 0) << entry;
        window->Combo9.UserSelected(index);
    }
    // Takes the position in the list, which is not the number the text begins with: V2 is position
    // 4 and V7 position 9, because number 1 has three forms.
    void ChooseVariant(int k) { window->Combo15.UserSelected(k); }
    // The length of each expected row sets how many columns are compared. A row of six texts
    // checks columns 0 to 5 and says nothing about the remark.
    void ExpectRows(int first, const std::vector<Texts>& rows) const {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(first + static_cast<int>(i));
            EXPECT_EQ(Cells(first + static_cast<int>(i), 0, static_cast<int>(rows[i].size()) - 1), rows[i]);
        }
    }
};

// ---- The sample bill ----

TEST_F(Analysis16, DefaultLayoutOfTheSampleBill) {
    OpenBill();
    Choose(kTitle16);
    EXPECT_TRUE(ui.Messages().empty());
    // One entry for each item, which matches the 13 pages in the captions.
    EXPECT_EQ(ComboItems(window->Combo9).size(), 13u);
    EXPECT_EQ(window->Combo6.Text(), "9");
    EXPECT_EQ(window->Label2.Caption(), "项 目 单 价 分 析 表");
    EXPECT_EQ(window->Text7.Text(), "工 程 项 目 单 价 分 析 表");
    EXPECT_EQ(ComboItems(window->Combo15).size(), 10u);
    Pick(kEntry207);
    EXPECT_EQ(Captions(), (Texts{"第 4页  共 13页", "共 13 页"}));
    EXPECT_EQ(window->Combo15.ToolTipText(), "");
    const core::RowCostResults c = CostOf(SheetRowOf(kEntry207) + 1);
    const double I = c.InstallationCost;
    // Engine results are totals for 860 m3, while the sheet shows values per m3. The division
    // comes before the rounding, and a value that rounds to zero gives an empty cell.
    const auto pu = [](double x) { return M2(R2(x / 860)); };
    const std::string price = ZeroPointNumber(R2(I / 860));
    // Row 0 has the headings, row 1 the item, rows 2 to 24 the resources with blank fill, and rows
    // 25 to 33 the nine fee lines.
    ASSERT_EQ(Grid().Rows(), 34);
    // Labour is 1.18 × 62.5 = 73.75, and the five materials add up to 105.55, together 179.30. The
    // quantities are rounded for display but the amounts are not built from them: 0.076 × 385
    // would be 29.26, yet the cement line shows 29.38.
    ExpectRows(0, {
        {"序号", "项目名称", "数量", "单位", "单价", "合价", "备注"},
        {"207-1", "M5浆砌片石边沟", "860", "m3", price, M2(R2(I)), "1004001"},
        {"1", "定额基价", "", "元", "", "143.40"},
        {"2", "直接费", "", "元", "", "179.30"},
        {"⑴", "人工费", "", "元", "", "73.75"},
        {"", "人工", "1.18", "工日", "62.5", "73.75"},
        {"⑵", "材料费", "", "元", "", "105.55"},
        {"", "32.5级水泥", "0.076", "t", "385", "29.38"},
        {"", "水", "0.7", "m3", "0.8", "0.56"},
        {"", "中(粗)砂", "0.392", "m3", "75", "29.40"},
        {"", "片石", "1.15", "m3", "40", "46.00"},
        {"", "其他材料费", "0.21", "元", "1", "0.21"},
        {"⑶", "机械使用费", "", "元", "", ""},
        {"", "", "", "", "", "", ""},
    });
    EXPECT_EQ(Column(0, 13, 24), Texts(12, ""));
    const double d = c.IndirectCost - I + R2(I);
    ExpectRows(25, {
        {"3", "其他直接费", "", "元", "", pu(c.OtherDirectCost)},
        {"4", "现场经费", "", "元", "", pu(c.SiteCost)},
        {"5", "定额直接工程费", "", "元", "", pu(c.NormDirectWorksCost)},
        {"6", "直接工程费", "", "元", "", pu(c.DirectWorksCost)},
        {"7", "间接费", "", "元", "", pu(d)},
        {"8", "技术装备费", "", "元", "3 %", pu(c.EquipmentCost)},
        {"9", "计划利润", "", "元", "4 %", pu(c.PlannedProfit)},
        {"10", "税金", "", "元", "3.41 %", pu(c.TaxAmount)},
        {"11", "合计", "", "元", "", M2(R2(I / 860))},
    });
    EXPECT_EQ(Grid().CellBackColor(1, 6), ui::Rgb(192, 255, 192));
    EXPECT_EQ(Grid().ColAlignment(1), ui::AlignLeftCenter);
    EXPECT_EQ(Grid().ColAlignment(5), ui::AlignCenterCenter);

    // The item's own rates, of the sums and of the indirect line as shown.
    window->Check11.UserClicked();
    const auto rate = [](double p) { return base::ShortNumber(R3(p)) + " %"; };
    // The other direct cost and the site cost are shown as shares of the norm direct cost, the
    // indirect cost as a share of the norm direct works cost.
    EXPECT_EQ(Grid().TextMatrix(25, 4), rate(c.OtherDirectCost / c.NormDirectCost * 100));
    EXPECT_EQ(Grid().TextMatrix(26, 4), rate(c.SiteCost / c.NormDirectCost * 100));
    // This rate starts from the indirect value already rounded to two places, as the sheet shows
    // it. Using the exact value could change the third decimal.
    EXPECT_EQ(Grid().TextMatrix(29, 4), rate(R2(d / 860) / (c.NormDirectWorksCost / 860) * 100));
    // These three are the project's rates and do not depend on the check box; the second click
    // clears just the five rows above them.
    EXPECT_EQ(Column(4, 30, 32), (Texts{"3 %", "4 %", "3.41 %"}));
    window->Check11.UserClicked();
    EXPECT_EQ(Column(4, 25, 29), Texts(5, ""));

    // An item of two norms lists both.
    Pick(kEntry203a);
    EXPECT_EQ(Grid().TextMatrix(1, 6), "1002001+1002010");
    EXPECT_TRUE(ui.Messages().empty());
}

// Walks one item through the 湖北 layout and the three 江西 forms. They share the resource lines and
// differ in captions, in column 0, in where the fee block starts and in how the rates are shown.
TEST_F(Analysis16, HubeiAndJiangxiFormsOfTheSampleBill) {
    OpenBill();
    Choose(kTitle16);
    Pick(kEntry207);
    const core::RowCostResults c = CostOf(SheetRowOf(kEntry207) + 1);
    const double I = c.InstallationCost;
    const double price = R2(I / 860);
    // Quantity times the rounded unit price, unlike the default layout, which rounds the exact
    // cost. Half a cent of rounding in the price can move this amount by up to 860 × 0.005 = 4.30.
    const double amount = R2(860 * price);

    // 湖北: the codes in column 0, the amount as quantity × rounded price.
    ChooseVariant(V2);
    EXPECT_EQ(window->Label2.Caption(), "项 目 单 价 分 析 表");
    ASSERT_EQ(Grid().Rows(), 34);
    EXPECT_EQ(Cells(1, 4, 6), (Texts{ZeroPointNumber(price), M2(amount), "1004001"}));
    // Resource lines carry their codes in column 0, while the lines of the groups keep their own
    // numerals.
    EXPECT_EQ(Column(0, 5, 12), (Texts{"1", "⑵", "242", "268", "285", "305", "391", "⑶"}));
    // The indirect line again closes the gap, this time to the amount made from the rounded price,
    // so the expected figure uses `amount` and not R2(I).
    EXPECT_EQ(Grid().TextMatrix(29, 5), M2(R2((c.IndirectCost - I + amount) / 860)));
    EXPECT_EQ(Grid().TextMatrix(33, 5), M2(price));
    Pick(kEntry203a);
    // Several norms stand on lines of their own here, where the default layout joins them with a
    // plus sign.
    EXPECT_EQ(Grid().TextMatrix(1, 6), "1002001\r\n1002010");
    Pick(kEntry207);

    // 格式2.
    ChooseVariant(V1Form2);
    EXPECT_EQ(window->Label2.Caption(), "项 目 单 价 分 析 表");
    EXPECT_EQ(window->Text7.Text(), "工 程 项 目 单 价 分 析 表");
    ASSERT_EQ(Grid().Rows(), 34);
    EXPECT_EQ(Cells(0, 0, 6), (Texts{"代号", "项目名称", "数量", "单位", "单价", "合价(元)", "备注"}));
    EXPECT_EQ(Grid().TextMatrix(1, 5), M2(amount));
    ExpectRows(2, {
        {"一", "定额基价", "", "", "", "143.40"},
        {"二", "工料机费", "", "", "", "179.30"},
        {"", "1.  人工费", "", "", "", "73.75"},
        {"1", "人工", "1.18", "工日", "62.5", "73.75"},
        {"", "2.  材料费", "", "元", "", "105.55"},
        {"242", "32.5级水泥", "0.076", "t", "385", "29.38"},
    });
    EXPECT_EQ(Cells(12, 0, 5), (Texts{"", "3.  机械使用费", "", "元", "", ""}));
    // Seven blank rows push the fee block down so that its last line falls on row 33, the end of
    // the page.
    EXPECT_EQ(Column(0, 13, 19), Texts(7, ""));
    const auto pu = [](double x) { return M2(R2(x / 860)); };
    ExpectRows(20, {
        {"三", "费用", "", "", "", ""},
        {"1", "定额直接费(基价)", "", "元", "", "143.40"},
        {"2", "直接费(工料机合计)", "", "元", "", "179.30"},
        {"3", "其他直接费", "", "元", "", pu(c.OtherDirectCost)},
        {"4", "现场管理费", "", "元", "", pu(c.SiteCost)},
        {"5", "定额直接工程费", "", "元", "", pu(c.NormDirectWorksCost)},
        {"6", "直接工程费", "", "元", "", pu(c.DirectWorksCost)},
        {"7", "间接费合计", "", "元", "", pu(c.IndirectCost - I + amount)},
        {"8", "技术装备费(5+7)×_%", "", "元", "3 %", pu(c.EquipmentCost)},
        {"9", "计划利润(5+7)×_%", "", "元", "4 %", pu(c.PlannedProfit)},
        {"10", "税金(6+7+9)×_%", "", "元", "3.41 %", pu(c.TaxAmount)},
        {"11", "建安工程费用(6+7+8+9+10)", "", "元", "", M2(price)},
        {"12", "调整费用", "", "元", "", "0.00"},
        {"13", "调整后建安工程费用(11+12)", "", "元", "", M2(price)},
    });

    // 格式3: line 10 worded apart, titled 单 价 分 析 表.
    ChooseVariant(V1Form3);
    EXPECT_EQ(window->Label2.Caption(), "单 价 分 析 表");
    EXPECT_EQ(window->Text7.Text(), "单 价 分 析 表");
    EXPECT_EQ(Grid().TextMatrix(30, 1), "税金(6+7+8+...)×_%");
    EXPECT_EQ(Grid().TextMatrix(28, 1), "技术装备费(5+7)×_%");

    // 格式4: its captions, the rates in the labels, the block ends after line 11.
    ChooseVariant(V1Form4);
    EXPECT_EQ(window->Label2.Caption(), "单 价 分 析 表");
    ASSERT_EQ(Grid().Rows(), 34);
    EXPECT_EQ(Column(1, 4, 4), Texts{"1、人工费"});
    EXPECT_EQ(Grid().TextMatrix(6, 1), "2、材料费");
    EXPECT_EQ(Grid().TextMatrix(12, 1), "3、机械费");
    EXPECT_EQ(Column(0, 13, 21), Texts(9, ""));
    EXPECT_EQ(Cells(22, 0, 1), (Texts{"三", "费用"}));
    // The rates move from column 4 into the labels, so that column has to be empty in the same
    // three rows.
    EXPECT_EQ(Column(1, 30, 32), (Texts{"技术装备费(5+7)×3 %", "计划利润(5+7)×4 %", "税金(6+7+9)×3.41 %"}));
    EXPECT_EQ(Column(4, 30, 32), Texts(3, ""));
    EXPECT_EQ(Cells(33, 0, 5), (Texts{"11", "建安工程费用(6+7+8+9+10)", "", "元", "", M2(price)}));
    EXPECT_TRUE(ui.Messages().empty());
}

// Adds the bid's discount to the fee block and shows in column 2 the base each fee is taken from,
// which makes the chain of bases visible.
TEST_F(Analysis16, DiscountedLayoutOfTheSampleBill) {
    OpenBill();
    Choose(kTitle16);
    Pick(kEntry207);
    const core::RowCostResults c = CostOf(SheetRowOf(kEntry207) + 1);
    const double I = c.InstallationCost;
    const double price = R2(I / 860);
    const double amount = R2(860 * price);
    ChooseVariant(V3);
    EXPECT_EQ(window->Combo15.ToolTipText(), "下浮比例（第100章至700章清单合计行，备注列中输入）：3%");
    EXPECT_EQ(window->Label2.Caption(), "单 价 分 析 表");
    ASSERT_EQ(Grid().Rows(), 34);
    EXPECT_EQ(Cells(0, 0, 5), (Texts{"代号", "项目名称", "数量", "单位", "单价", "合价(元)"}));
    EXPECT_EQ(Grid().TextMatrix(1, 5), M2(amount));
    ExpectRows(2, {
        {"一", "工料机费", "", "", "", "179.30"},
        {"", "1.  人工费", "", "", "", "73.75"},
        {"1", "人工", "1.18", "工日", "62.5", "73.75"},
        {"", "2.  材料费", "", "", "", "105.55"},
        {"242", "32.5级水泥", "0.076", "t", "385", "29.38"},
    });
    EXPECT_EQ(Cells(11, 0, 5), (Texts{"", "3.  机械费", "", "元", "", ""}));
    EXPECT_EQ(Column(1, 12, 18), Texts(7, ""));
    const auto pu = [](double x) { return R2(x / 860); };
    const double indirect = pu(c.IndirectCost - I + amount);
    // Rounds price × 3 % to two places by way of whole cents: 123.45 × 3 is 370.35, which floors
    // to 370 after adding a half and gives 3.70.
    const double discount = std::floor(price * 3 + 0.5) / 100;
    const auto g = [](double v) { return ZeroPointNumber(v); };
    ExpectRows(19, {
        {"二", "定额基价", "", "元", "", "143.40"},
        {"三", "费用", "基数", "单位", "费率", "合计"},
        {"1", "定额直接费", "", "元", "", "143.40"},
        {"2", "直接费(工料机合计)", "", "元", "", "179.30"},
        {"3", "其他直接费", "143.4", "元", "", M2(pu(c.OtherDirectCost))},
        {"4", "现场管理费", "143.4", "元", "", M2(pu(c.SiteCost))},
        {"5", "定额直接工程费", "", "元", "", M2(pu(c.NormDirectWorksCost))},
        {"6", "直接工程费", "", "元", "", M2(pu(c.DirectWorksCost))},
        {"7", "间接费合计", g(pu(c.NormDirectWorksCost)), "元", "", M2(indirect)},
        {"8", "技术装备费", g(pu(c.NormDirectWorksCost) + indirect), "元", "3 %", M2(pu(c.EquipmentCost))},
        {"9", "计划利润", g(pu(c.NormDirectWorksCost) + indirect), "元", "4 %", M2(pu(c.PlannedProfit))},
        {"10", "税金", g(pu(c.DirectWorksCost) + indirect + pu(c.PlannedProfit)), "元", "3.41 %", M2(pu(c.TaxAmount))},
        {"11", "建安工程费用", "", "元", "", M2(price)},
        {"12", "下浮比例", g(price), "元", "3 %", M2(discount)},
        {"13", "调整后建安费合计", "", "元", "", M2(price - discount)},
    });
    // Going back to a layout without a discount must also remove the tooltip that states it.
    ChooseVariant(V0);
    EXPECT_EQ(window->Combo15.ToolTipText(), "");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(Analysis16, MunicipalLayoutsOfTheSampleBill) {
    OpenBill();
    Choose(kTitle16);
    Pick(kEntry207);
    const core::RowCostResults c = CostOf(SheetRowOf(kEntry207) + 1);
    // The municipal layouts merge four costs into one management line. Its rate is their sum as a
    // percentage of the direct cost, rounded to two places.
    const double M = c.SiteCost + c.OtherDirectCost + c.IndirectCost + c.EquipmentCost;
    const std::string p = base::ShortNumber(std::floor(M / c.DirectCost * 10000 + 0.5) / 100);
    const double price = R2(c.InstallationCost / 860);

    // The answer has to be waiting before the variant is chosen, since choosing it asks for the
    // number of decimals straight away.
    ui.QueueInput(std::string("3"));
    ChooseVariant(V4);
    EXPECT_EQ(ui.Prompts().back(), "请输入数量列小数保留位数（1位、2位或3位）\r\n\r\n小数位数（1、2或3）＝");
    EXPECT_EQ(window->Label2.Caption(), "综 合 单 价 分 析 表");
    // These layouts have no blank fill: the five closing lines follow the machine line directly,
    // at rows 13 to 17.
    ASSERT_EQ(Grid().Rows(), 18);
    EXPECT_EQ(Cells(0, 4, 5), (Texts{"单价（元）", "合价（元）"}));
    EXPECT_EQ(Cells(1, 2, 6), (Texts{"860.000", "m3", M2(price), M2(R2(c.InstallationCost)),
                                     "1、M5浆砌片石边沟"}));
    ExpectRows(2, {
        {"一、", "直接费", "", "", "", "", "(1～3)"},
        {"", "其中", "", "", "", ""},
        {"1", "人工费", "", "", "", "73.75"},
        {"", "人工", "1.180", "工日", "62.50", "73.75"},
        {"2", "材料费", "", "", "", "105.55"},
        {"", "32.5级水泥", "0.076", "t", "385.00", "29.38"},
    });
    EXPECT_EQ(Cells(12, 0, 5), (Texts{"3", "机械费", "", "元", "", ""}));
    const auto pu = [](double x) { return M2(R2(x / 860)); };
    ExpectRows(13, {
        {"二、", "综合管理费", "(一)*" + p + "%", "(一)*" + p + "%", "(一)*" + p + "%", pu(M)},
        {"三、", "利润", "(一+二)*4%", "(一+二)*4%", "(一+二)*4%", pu(c.PlannedProfit)},
        {"四、", "其他费用", "", "", "", ""},
        {"五、", "税金", "(一+二+三+四)*3.41%", "(一+二+三+四)*3.41%", "(一+二+三+四)*3.41%", pu(c.TaxAmount)},
        {"六、", "合计", "一+二+三+四+五", "一+二+三+四+五", "一+二+三+四+五", M2(price)},
    });
    // The same formula stands in columns 2, 3 and 4 of each closing row, and row merging turns the
    // three cells into one. The machine line just above is not merged.
    for (int row = 13; row <= 17; ++row) EXPECT_TRUE(Grid().MergeRow(row)) << row;
    EXPECT_FALSE(Grid().MergeRow(12));
    EXPECT_EQ(Grid().MergedRange(13, 3), ui::CellRange(13, 2, 13, 4));

    // Two decimals asked for; with the item's own rates 六、合计 is the amount.
    ui.QueueInput(std::string("2"));
    window->Check11.SetValue(ui::CheckBox::Checked);
    ChooseVariant(V5);
    EXPECT_EQ(window->Label2.Caption(), "综 合 合 价 分 析 表");
    EXPECT_EQ(Grid().TextMatrix(5, 2), "1.18");
    EXPECT_EQ(Grid().TextMatrix(1, 2), "860.00");
    // The resource numbering is what tells the municipal layouts apart: none in the first, 1.1 and
    // 2.1 in the second, letters starting again in each group in the third, codes in brackets in
    // the fourth.
    EXPECT_EQ(Column(0, 5, 11), (Texts{"1.1", "2", "2.1", "2.2", "2.3", "2.4", "2.5"}));
    EXPECT_EQ(Grid().TextMatrix(2, 6), "");
    // With the check box on, the total is the whole installation cost and not the cost per unit.
    // The box is cleared right afterwards so that the next layouts start without it.
    EXPECT_EQ(Grid().TextMatrix(17, 5), M2(R2(c.InstallationCost)));
    window->Check11.SetValue(ui::CheckBox::Unchecked);

    ui.QueueInput(std::string("3"));
    ChooseVariant(V6);
    EXPECT_EQ(Grid().TextMatrix(2, 6), "(1+2+3)");
    EXPECT_EQ(Column(0, 5, 11), (Texts{"a", "2", "a", "b", "c", "d", "e"}));
    EXPECT_EQ(Grid().TextMatrix(13, 3), "[一]×(" + p + "%)");
    EXPECT_EQ(Grid().TextMatrix(14, 2), "[一+二]×(4%)");
    EXPECT_EQ(Grid().TextMatrix(16, 4), "[一+二+三+四]×(3.41%)");
    EXPECT_EQ(Grid().TextMatrix(17, 2), "[一+二+三+四+五]");

    ui.QueueInput(std::string("3"));
    ChooseVariant(V7);
    EXPECT_EQ(Column(0, 5, 11), (Texts{"(1)", "2", "(242)", "(268)", "(285)", "(305)", "(391)"}));
    EXPECT_EQ(Grid().TextMatrix(2, 6), "");
    Pick(kEntry203a);
    EXPECT_EQ(Grid().TextMatrix(1, 6), "1、挖掘机挖装普通土  2、8t以内自卸汽车运土 第一个1km");
    EXPECT_TRUE(ui.Messages().empty());
}

// ---- Case tables on a small bill ----

class Analysis16Cases : public Analysis16 {
protected:
    // The record is a run of code and quantity pairs closed by a 999 pair, which gives no resource
    // line. A cost of "0" makes the item pass over the norm, hence the default of "1".
    struct Norm {
        std::string record;
        std::string cost = "1";
        std::string normNo = "1001001";
    };
    // One item "101-1" of the quantity and factors over the norm rows (one norm unit each, pairs
    // from field 1), then nine rows whose first holds the bid's discount as a bill's totals do; no
    // price, no composition, no project rate.
    void OpenItem(const std::vector<Norm>& norms, const std::string& quantity = "2", const std::string& factors = "",
                  const std::string& discount = "") {
        NewUnpricedProject(core::BillOfQuantities);
        ClearCompositions();
        // With the rates at 0, and prices and compositions cleared, an item costs exactly what a
        // test sets as price times quantity. Tests that need rates must set them after this call.
        state.rates.EquipmentRate = 0;
        state.rates.PlannedProfitRate = 0;
        state.rates.CompositeTaxRate = 0;
        OpenWindow();
        const int n = static_cast<int>(norms.size());
        // One heading row, one item row, n norm rows and nine closing rows: a single norm gives 12
        // rows, with the discount in row 3.
        sheet.SetRows(2 + n + 9);
        sheet.ClearRange(ui::CellRange(1, 0, sheet.Rows() - 1, sheet.Cols() - 1));
        sheet.SetText(1, core::Level2No, "101-1");
        sheet.SetText(1, core::RowName, "细目");
        sheet.SetText(1, core::RowUnit, "m");
        sheet.SetText(1, core::Quantity, quantity);
        sheet.SetText(1, core::NormUnitSize, factors);
        sheet.SetText(1, core::RowId, "51");
        for (int i = 0; i < n; ++i) {
            const int row = 2 + i;
            const Norm& norm = norms[static_cast<std::size_t>(i)];
            sheet.SetText(row, core::NormNo, norm.normNo);
            sheet.SetText(row, core::RowName, " 定额" + std::to_string(i + 1) + " ");
            sheet.SetText(row, core::Quantity, "1");
            sheet.SetText(row, core::NormUnitSize, "1");
            sheet.SetText(row, core::AdjustState, "2");
            sheet.SetText(row, core::ConstructionCost, norm.cost);
            sheet.SetText(row, core::NormDataRecord, norm.record);
            sheet.SetText(row, core::RowId, std::to_string(52 + i));
        }
        sheet.SetText(sheet.Rows() - 9, core::Remark, discount);
        // Setting up may leave messages behind; clearing them lets a test demand that there are
        // none.
        ui.ClearMessages();
    }
    // A record of `materials` materials from code 20 on, one unit each.
    static std::string Materials(int materials) {
        std::string record;
        // Materials(2) gives "20,1,21,1,999,1", and Materials(0) gives "999,1", a norm without
        // resources.
        for (int k = 0; k < materials; ++k) record += std::to_string(20 + k) + ",1,";
        return record + "999,1";
    }
    // The variant picked; the municipal ones ask for the decimals first.
    void Variant(int k, const char* decimals = "3") {
        // The positions from V4 on are the ones that ask; for the others an answer queued here
        // would still be waiting for a later question.
        if (k >= V4) ui.QueueInput(std::string(decimals));
        ChooseVariant(k);
    }
};

// Each body fills whole pages: its fee block on the last rows of 34 + 32k; 4 to 7 follow the lines.
TEST_F(Analysis16Cases, PageFillOfEachBody) {
    struct Case {
        int variant;
        int materials;  // 0: no resource at all
        int rows;
        int feeRow;
        const char* feeHead;
    };
    // The default layout holds 18 materials on one page: they fill rows 6 to 23, the machine line
    // takes row 24 and the fees start at 25. The nineteenth adds 32 rows, which gives 66 rows and
    // fees at 57, and that page lasts up to 50 materials. The other paged layouts turn over in the
    // same way at their own counts, such as 13 and 14 for 格式2.
    const std::vector<Case> cases = {
        {V0, 0, 34, 25, "3"},        {V0, 18, 34, 25, "3"},       {V0, 19, 66, 57, "3"},
        {V0, 50, 66, 57, "3"},       {V0, 51, 98, 89, "3"},       {V2, 19, 66, 57, "3"},
        {V1Form2, 0, 34, 20, "三"},  {V1Form2, 13, 34, 20, "三"}, {V1Form2, 14, 66, 52, "三"},
        {V1Form2, 45, 66, 52, "三"}, {V1Form2, 46, 98, 84, "三"}, {V1Form4, 0, 34, 22, "三"},
        {V1Form4, 15, 34, 22, "三"}, {V1Form4, 16, 66, 54, "三"}, {V3, 0, 34, 19, "二"},
        {V3, 13, 34, 19, "二"},      {V3, 14, 66, 51, "二"},      {V3, 46, 98, 83, "二"},
        {V4, 0, 12, 7, "二、"},      {V7, 3, 15, 10, "二、"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.variant) + " / " + std::to_string(c.materials));
        OpenItem({{Materials(c.materials)}});
        Choose(kTitle16);
        Variant(c.variant);
        // The row count is asserted first, because the fee row read next may lie beyond a shorter
        // grid.
        ASSERT_EQ(Grid().Rows(), c.rows);
        EXPECT_EQ(Grid().TextMatrix(c.feeRow, 0), c.feeHead);
        EXPECT_TRUE(ui.Messages().empty());
    }
    // Without any resource the three group lines follow one another.
    OpenItem({{"999,1"}});
    Choose(kTitle16);
    EXPECT_EQ(Column(0, 4, 6), (Texts{"⑴", "⑵", "⑶"}));
    Variant(V3);
    EXPECT_EQ(Column(1, 3, 5), (Texts{"1.  人工费", "2.  材料费", "3.  机械费"}));
    Variant(V5);
    EXPECT_EQ(Column(1, 4, 6), (Texts{"人工费", "材料费", "机械费"}));
    EXPECT_EQ(Column(0, 7, 11), (Texts{"二、", "三、", "四、", "五、", "六、"}));
}

// The labour, material and machine factors of the item, and a plain factor.
TEST_F(Analysis16Cases, FactorsOfTheItem) {
    struct Case {
        const char* factors;
        Texts quantities;  // labour, material, machine per unit of 2
    };
    // The record holds 2, 3 and 4 units, which over a quantity of 2 gives 1, 1.5 and 2. In the
    // list form, 1.1 applies to labour and 1.2 to machines, while the 0 leaves the material at
    // 1.5. The plain 1.05 applies to all three, so 1.5 becomes 1.575.
    const std::vector<Case> cases = {
        {"", {"1", "1.5", "2"}},
        {"3322,1.1,0,1.2", {"1.1", "1.5", "2.4"}},
        {"1.05", {"1.05", "1.575", "2.1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factors);
        OpenItem({{"1,2,10,3,402,4,999,10"}}, "2", c.factors);
        Choose(kTitle16);
        // One resource in each group puts labour in row 5, the material in row 7 and the machine
        // in row 9, with group lines between them.
        EXPECT_EQ((Texts{Grid().TextMatrix(5, 2), Grid().TextMatrix(7, 2), Grid().TextMatrix(9, 2)}), c.quantities);
        EXPECT_EQ(Column(0, 6, 8), (Texts{"⑵", "", "⑶"}));
    }
}

// Quantity 0: per-unit values are the item's totals and the closing lines show its amount; a norm
// without cost inside the run is passed over, the norms after it still belong to the item.
TEST_F(Analysis16Cases, QuantityZeroAndANormWithoutCost) {
    // The first norm has no cost, so its 5 units do not count. The second gives 3 units at 10,
    // that is 30.00, and is the only one named in the remark.
    OpenItem({{"1,5,999,1", "0", "1001001"}, {"1,3,999,1", "1", "1001002"}}, "0");
    state.prices.BudgetPrice(1) = 10;
    Choose(kTitle16);
    EXPECT_EQ(Cells(1, 2, 6), (Texts{"", "m", "", "30.00", "1001002"}));
    EXPECT_EQ(Cells(5, 1, 5), (Texts{state.catalogue.ResourceName(1), "3", "工日", "10", "30.00"}));
    EXPECT_EQ(Cells(33, 0, 5), (Texts{"11", "合计", "", "元", "", "30.00"}));
    Variant(V1Form2);
    EXPECT_EQ(Cells(31, 0, 5), (Texts{"11", "建安工程费用(6+7+8+9+10)", "", "元", "", "30.00"}));
    EXPECT_EQ(Grid().TextMatrix(33, 5), "30.00");
    Variant(V3);
    // With no discount entered, the line shows "0 %" and an empty amount, and the adjusted total
    // stays at 30.00.
    EXPECT_EQ(Cells(32, 1, 5), (Texts{"下浮比例", "30", "元", "0 %", ""}));
    EXPECT_EQ(Grid().TextMatrix(33, 5), "30.00");
    Variant(V4);
    // Names are trimmed and numbered by the norms that count, so the second norm of the sheet
    // becomes number 1.
    EXPECT_EQ(Grid().TextMatrix(1, 6), "1、定额2");
    EXPECT_EQ(Grid().TextMatrix(1, 2), "");
    EXPECT_EQ(Grid().TextMatrix(Grid().Rows() - 1, 5), "30.00");
    EXPECT_TRUE(ui.Messages().empty());
}

// The bid's discount off a unit price of 123.45, its rate below one per cent, and a free table,
// which has no bill totals to read it from.
TEST_F(Analysis16Cases, DiscountOfTheBid) {
    OpenItem({{"1,1,999,0"}}, "1", "", "3");
    state.prices.BudgetPrice(1) = 123.45;
    Choose(kTitle16);
    ASSERT_EQ(Grid().TextMatrix(1, 4), "123.45");
    Variant(V3);
    EXPECT_EQ(window->Combo15.ToolTipText(), "下浮比例（第100章至700章清单合计行，备注列中输入）：3%");
    EXPECT_EQ(Cells(31, 0, 5), (Texts{"11", "建安工程费用", "", "元", "", "123.45"}));
    // 3 % of 123.45 is 3.7035 and is shown as 3.70, which leaves 119.75 for the last line.
    EXPECT_EQ(Cells(32, 0, 5), (Texts{"12", "下浮比例", "123.45", "元", "3 %", "3.70"}));
    EXPECT_EQ(Cells(33, 0, 5), (Texts{"13", "调整后建安费合计", "", "元", "", "119.75"}));

    // The remark is read again when the variant is chosen again. Half a per cent of 123.45 is
    // 0.61725, rounded to 0.62.
    sheet.SetText(sheet.Rows() - 9, core::Remark, ".5");
    Variant(V3);
    EXPECT_EQ(window->Combo15.ToolTipText(), "下浮比例（第100章至700章清单合计行，备注列中输入）：.5%");
    EXPECT_EQ(Cells(32, 4, 5), (Texts{".5 %", "0.62"}));

    // With this sheet style the 9 in the remark is not read, and the .5 from the previous choice
    // stays in force in both the tooltip and the line.
    state.identity.SheetStyle = 88;
    sheet.SetText(sheet.Rows() - 9, core::Remark, "9");
    Variant(V3);
    EXPECT_EQ(window->Combo15.ToolTipText(), "下浮比例（第100章至700章清单合计行，备注列中输入）：.5%");
    EXPECT_EQ(Grid().TextMatrix(32, 4), ".5 %");
    EXPECT_TRUE(ui.Messages().empty());
}

// Rates below one per cent keep their short form in the fee tails and in the labels and formulas.
TEST_F(Analysis16Cases, RatesBelowOnePerCent) {
    OpenItem({{"999,1"}});
    state.rates.EquipmentRate = 0.5;
    state.rates.PlannedProfitRate = 0.5;
    state.rates.CompositeTaxRate = 7;
    Choose(kTitle16);
    EXPECT_EQ(Column(4, 30, 32), (Texts{".5 %", ".5 %", "7 %"}));
    Variant(V1Form2);
    EXPECT_EQ(Column(4, 28, 30), (Texts{".5 %", ".5 %", "7 %"}));
    Variant(V1Form4);
    EXPECT_EQ(Column(1, 30, 32), (Texts{"技术装备费(5+7)×.5 %", "计划利润(5+7)×.5 %", "税金(6+7+9)×7 %"}));
    Variant(V3);
    EXPECT_EQ(Column(4, 28, 30), (Texts{".5 %", ".5 %", "7 %"}));
    Variant(V4);
    // Without resources the closing lines start at row 7, so profit is in row 8 and tax in row 10.
    // The same formula text stands in all three columns.
    EXPECT_EQ(Cells(8, 2, 4), Texts(3, "(一+二)*.5%"));
    EXPECT_EQ(Grid().TextMatrix(10, 2), "(一+二+三+四)*7%");
    Variant(V6);
    EXPECT_EQ(Grid().TextMatrix(8, 2), "[一+二]×(.5%)");
    // The item has no costs here, so its management share is 0 and the formula still gets a
    // number.
    EXPECT_EQ(Grid().TextMatrix(7, 2), "[一]×(0%)");
}

// The management share of the municipal bodies: (10 + 20 + 30 + 5) / 1000 = 6.5 %, 0 without a
// direct cost.
TEST_F(Analysis16Cases, ManagementShare) {
    OpenItem({{"999,1"}});
    Choose(kTitle16);
    // Lays out the grid and answers the question about decimals once; the cases below then write
    // into that grid.
    Variant(V4);
    struct Case {
        int variant;
        const char* text;
        double direct;
        const char* formula;
    };
    const std::vector<Case> cases = {
        {4, "4   变体单价分析表市政1", 1000, "(一)*6.5%"}, {5, "5   变体单价分析表市政2", 1000, "(一)*6.5%"},
        {6, "6   变体单价分析表市政3", 1000, "[一]×(6.5%)"}, {7, "7   变体单价分析表市政4", 1000, "[一]×(6.5%)"},
        {4, "4   变体单价分析表市政1", 0, "(一)*0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        window->Combo15.SetText(c.text);
        reports::ItemCosts& sums = window->ItemCostSums;
        // The sums are filled by hand and the writer is called directly, so no costing run can
        // replace them. Clearing first removes what the previous case left.
        sums.Clear();
        sums.ItemOtherDirectCost = 10;
        sums.ItemSiteCost = 20;
        sums.ItemIndirectCost = 30;
        sums.ItemEquipmentCost = 5;
        sums.ItemDirectCost = c.direct;
        reports::Xd43bgbt4(*window);
        EXPECT_EQ(Cells(7, 2, 4), Texts(3, c.formula));
        // 65 over the quantity of 2 is 32.5. It reads "32.5" and not "32.50", as the pass that
        // sets two places does not belong to this writer.
        EXPECT_EQ(Grid().TextMatrix(7, 5), "32.5");  // 65 per unit of 2
    }
}

// The whole text tells the 江西 forms apart: 格式4 trimmed, 格式3 as it stands; any other text of
// leading number 1 is 格式2.
TEST_F(Analysis16Cases, JiangxiFormsByTheirText) {
    OpenItem({{"999,1"}});
    Choose(kTitle16);
    struct Case {
        const char* text;
        int feeRow;
        const char* line10;
    };
    // One blank before or after the 格式3 text is enough to get the 格式2 wording, whereas 格式4 is
    // recognised with blanks on both sides. The fee block starts at row 20, or at 22 for 格式4.
    const std::vector<Case> cases = {
        {"1   江西单价分析表格式3", 20, "税金(6+7+8+...)×_%"},
        {" 1   江西单价分析表格式3", 20, "税金(6+7+9)×_%"},
        {"1   江西单价分析表格式3 ", 20, "税金(6+7+9)×_%"},
        {" 1   江西单价分析表格式4 ", 22, "税金(6+7+9)×0 %"},
        {"1   其他", 20, "税金(6+7+9)×_%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        window->Combo15.SetText(c.text);
        window->Combo15_Click();
        EXPECT_EQ(Grid().TextMatrix(c.feeRow, 0), "三");
        EXPECT_EQ(Grid().TextMatrix(c.feeRow + 10, 1), c.line10);
    }
}

// 市政3 letters past z stay letters: aa, ab, …
TEST_F(Analysis16Cases, LettersPastZ) {
    // The 28 materials take rows 6 to 33: a is in row 6 and z in row 31, so the last two rows need
    // two letters.
    OpenItem({{Materials(28)}});
    Choose(kTitle16);
    Variant(V6);
    EXPECT_EQ(Column(0, 5, 7), (Texts{"2", "a", "b"}));
    EXPECT_EQ(Column(0, 30, 33), (Texts{"y", "z", "aa", "ab"}));
}

// A failure while writing the sheet says so in its message and leaves the grid as written, with no
// number pass; a failure of the entry builder has its own.
TEST_F(Analysis16Cases, Messages) {
    OpenItem({{"1,1,999,1"}});
    // The costing of a row past the 16-bit row numbers fails.
    sheet.SetRows(32800);
    // Moves the item, its norm and the row with the discount to rows 32771 to 32773 and empties
    // the old cells, so the only norm left to cost lies past row 32767.
    for (int row = 1; row <= 3; ++row)
        for (int col = 0; col < sheet.Cols(); ++col) {
            sheet.SetText(32770 + row, col, sheet.Text(row, col));
            sheet.SetText(row, col, "");
        }
    ui.ExpectExactMessage(kWriteFailed);
    ui.ExpectExactMessage(kWriteFailed);
    Choose(kTitle16);
    // The picker's text set, then its click: the sheet is built twice.
    ASSERT_EQ(ui.Messages().size(), 2u);
    for (const auto& message : ui.Messages()) {
        EXPECT_EQ(message.text, kWriteFailed);
        EXPECT_EQ(message.title, "信息提示");
        EXPECT_EQ(message.icon, ui::MsgIcon::Information);
    }
    EXPECT_EQ(Grid().Rows(), 20);
    // The headings were written before the failure and stay, while the item row below them is
    // still blank.
    EXPECT_EQ(Cells(0, 0, 6), (Texts{"序号", "项目名称", "数量", "单位", "单价", "合价", "备注"}));
    EXPECT_EQ(Cells(1, 0, 6), Texts(7, ""));
    ui.ClearMessages();

    // More items than the sheet count holds: the entry builder fails after the first sheet.
    OpenItem({{"1,1,999,1"}});
    // One more than the 32767 that a signed 16-bit count can hold. Each item takes two rows, its
    // own and one norm row.
    constexpr int kItems = 32768;
    sheet.SetRows(1 + 2 * kItems);
    for (int k = 0; k < kItems; ++k) {
        const int row = 1 + 2 * k;
        sheet.SetText(row, core::Level2No, "1");
        sheet.SetText(row, core::RowName, "细目");
        // Item and norm ids run on without repeating: 52 and 53 for the first pair, 54 and 55 for
        // the next.
        sheet.SetText(row, core::RowId, std::to_string(51 + row));
        sheet.SetText(row + 1, core::NormNo, "1001001");
        sheet.SetText(row + 1, core::RowId, std::to_string(52 + row));
    }
    ui.ExpectExactMessage(kEntryFailed);
    Choose(kTitle16);
    ExpectOneMessage(kEntryFailed, "问题提示");
    // The picker has all its entries in spite of the failure, and the first sheet is already in
    // the grid.
    EXPECT_EQ(window->Combo9.ListCount(), kItems);
    EXPECT_EQ(Grid().TextMatrix(1, 0), "1");
}

}  // namespace
}  // namespace rtest

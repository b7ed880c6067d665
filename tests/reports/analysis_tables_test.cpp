// The whole-bill analyses 附06, 附20 and 附25: the computed sample bill as the report window shows
// them (labour at 62.5, the sample's budget prices), then small bills for the layouts, the rounding,
// the tax rule of "税率为定值", the plain items of 附25, the sheets and the exact messages.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/number.h"
#include "core/mod_pub_var.h"
#include "core/norm_tables_load.h"
#include "core/sheet_columns.h"
#include "report_fixture.h"
#include "support/scripted_ui.h"

namespace analysis_tables_test {

using Texts = std::vector<std::string>;

constexpr const char* k06 = "附06  单价分析表（03表格式）";
constexpr const char* k20 = "附20  工程细目单价组成表（内蒙）";
constexpr const char* k25 = "附25  工程细目单价组成表（内蒙2）";

class Analyses : public rtest::BuiltTableFixture {
protected:
    // The first body row whose column 0 (and column 1, when given) reads the texts, -1 when none.
    int LineOf(const std::string& number, const std::string& name = "") const {
        for (int row = 1; row < Grid().Rows(); ++row)
            if (Grid().TextMatrix(row, 0) == number && (name.empty() || Grid().TextMatrix(row, 1) == name)) return row;
        return -1;
    }
    void Variant(const std::string& entry) {
        window->Combo15.SetText(entry);
        window->Combo15_Click();
    }
};

// ---- The sample bill ----

class SampleAnalyses : public Analyses {
protected:
    void SetUp() override { OpenSample("示例清单.gqf", core::BillOfQuantities); }
};

TEST_F(SampleAnalyses, Analysis06InItsLayouts) {
    Choose(k06);
    ASSERT_EQ(Grid().Rows(), 30);
    EXPECT_EQ(state.report.SheetCount, 1);
    EXPECT_EQ(window->Text7.Text(), "单  价  分  析  表");
    EXPECT_EQ(window->Label2.Caption(), "单 价 分 析 表");
    const int item = LineOf("207-1");
    ASSERT_GT(item, 0);
    EXPECT_EQ(Cells(item, 1, 7), (Texts{"M5浆砌片石边沟", "m3", "860", "63425", "90769", "", "154194"}));
    EXPECT_EQ(Cells(item + 1, 0, 7),
              (Texts{"1004001", "M5浆砌片石边沟", "m3", "860", "63425", "90769", "", "154194"}));
    EXPECT_EQ(Grid().TextMatrix(item, 13), "");
    EXPECT_EQ(Grid().TextMatrix(item + 1, 13), "18");
    // 203-1-a: the item sums its two norms; the transport norm has no labour.
    const int dig = LineOf("-a", "挖土方");
    ASSERT_GT(dig, 0);
    EXPECT_EQ(Grid().TextMatrix(dig, 4), "11813");
    EXPECT_EQ(Grid().TextMatrix(dig + 2, 0), "1002010");
    EXPECT_EQ(Grid().TextMatrix(dig + 2, 4), "");
    // The total line: the norm lines only, its rate from its own columns 9 and 7.
    EXPECT_EQ(Cells(29, 0, 3), (Texts{"", "合计", "元", ""}));
    double labour = 0;
    for (int row = 1; row < 29; ++row)
        if (Grid().TextMatrix(row, 13) == "18") labour += base::LenientNumber(Grid().TextMatrix(row, 4));
    EXPECT_EQ(base::LenientNumber(Grid().TextMatrix(29, 4)), labour);
    const double c7 = base::LenientNumber(Grid().TextMatrix(29, 7));
    const double c9 = base::LenientNumber(Grid().TextMatrix(29, 9));
    EXPECT_EQ(base::LenientNumber(Grid().TextMatrix(29, 8)), std::floor(c9 / c7 * 100000 + 0.50001) / 1000);

    Variant("2   变体单价分析表");
    ASSERT_EQ(Grid().Rows(), 29);
    EXPECT_EQ(window->Text7.Text(), "单 价 构 成 分 析 表");
    EXPECT_EQ(Cells(0, 0, 12), (Texts{"清单编号", "清  单  内  容", "单位", "数量", "材料费", "运输费用", "施工费用",
                                      "管理费用", "税金", "", "", "", "综合单价"}));
    const int rotated = LineOf("207-1");
    EXPECT_EQ(Cells(rotated, 4, 6), (Texts{"105.55", "", "73.75"}));
    for (int col : {9, 10, 11}) EXPECT_EQ(Grid().ColWidth(col), 0) << col;

    // "不列出工程细目" drops the lines marked as norm lines and keeps the items.
    Variant("0   默认单价分析表");
    Tick(window->Check5, true);
    EXPECT_EQ(RowOf(13, "18"), -1);
    const int kept = LineOf("207-1");
    ASSERT_GT(kept, 0);
    EXPECT_EQ(Grid().TextMatrix(kept, 4), "63425");
    EXPECT_EQ(LineOf("1004001"), -1);
}

TEST_F(SampleAnalyses, CompositionTables20And25) {
    Choose(k20);
    ASSERT_EQ(Grid().Rows(), 21);
    EXPECT_EQ(state.report.SheetCount, 7);
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 7页", "共 7 页"}));
    EXPECT_EQ(window->Combo6.Text(), "8");
    EXPECT_EQ(Cells(1, 0, 1), (Texts{"第100章", "总则"}));
    EXPECT_EQ(Grid().TextMatrix(1, 10), "1000");
    EXPECT_EQ(Grid().TextMatrix(3, 10), "2000");
    const int item = LineOf("207-1");
    ASSERT_GT(item, 0);
    EXPECT_EQ(Cells(item, 3, 5), (Texts{"73.75", "105.55", ""}));
    EXPECT_EQ(Grid().TextMatrix(item, 8), "0.0341");
    EXPECT_EQ(Grid().TextMatrix(item, 10), "2");

    Choose(k25);
    ASSERT_EQ(Grid().Rows(), 38);
    EXPECT_EQ(state.report.SheetCount, 7);
    EXPECT_EQ(window->Text7.Text(), "E、工程细目单价组成表");
    const int priced = LineOf("207-1");
    EXPECT_EQ(Cells(priced, 3, 6), (Texts{"73.75", "105.55", "", "179.3"}));
    EXPECT_EQ(Grid().TextMatrix(LineOf("-b"), 11), "5000");
    EXPECT_EQ(Grid().TextMatrix(LineOf("604-1"), 11), "8500");
    EXPECT_EQ(Grid().TextMatrix(LineOf("706-1"), 11), "118.35");
    EXPECT_EQ(Cells(LineOf("203-1"), 0, 11), (Texts{"203-1", "路基挖方", "m3", "", "", "", "", "", "", "", "", ""}));
    // No reserved summary row gets a line.
    EXPECT_EQ(LineOf("", "投标价"), -1);
    EXPECT_EQ(LineOf("", "第100章至700章清单合计"), -1);

    Variant("1   变体单价分析表");
    EXPECT_EQ(window->Text7.Text(), "G、工程细目单价组成表");
    EXPECT_EQ(Grid().ColWidth(10), 0);
    EXPECT_EQ(Grid().TextMatrix(0, 11), "综合单价\r\n=(4)+(6)+(7)");
    EXPECT_EQ(Cells(LineOf("207-1"), 3, 6), (Texts{"73.75", "105.55", "", "179.3"}));
}

// ---- Small bills ----

using RowCells = std::map<int, std::string>;
using namespace core;  // the sheet columns

RowCells Item(const char* number, const char* name, const char* quantity, const char* rowId, const char* factors = "") {
    return {{Level2No, number}, {RowName, name}, {RowUnit, "m3"}, {Quantity, quantity}, {RowId, rowId},
            {NormUnitSize, factors}};
}
// A norm of the budget book costing `quantity` norm units of size 1 (10 for a quantity of 10): the
// record's pairs, the base price after 999, the indirect rate; "1" in ConstructionCost.
RowCells Norm(const char* normNo, const char* rowId, const char* record, const char* quantity = "10",
              const char* indirect = "0", const char* feeClass = "") {
    return {{NormNo, normNo},         {RowName, "定额"},      {RowUnit, "m3"},        {Quantity, quantity},
            {RowId, rowId},           {NormLibrary, "预算"},  {NormUnitSize, quantity}, {NormDataRecord, record},
            {IndirectRate, indirect}, {ConstructionCost, "1"}, {FeeClassText, feeClass}};
}
RowCells With(RowCells cells, const RowCells& more) {
    for (const auto& [col, text] : more) cells[col] = text;
    return cells;
}

class AnalysisCases : public Analyses {
protected:
    AnalysisCases() { registry.SetRoutine("xd22bg", [](reports::frmdywj&) {}); }
    // A bill of the rows, the norm tables loaded, labour at 1234.5, material 10 at 0.4, machine 402 at
    // 265.1 and 403 at 100, no fee rates but the tax of `taxRate` %; the window loaded.
    void Bill(const std::vector<RowCells>& rows, double taxRate = 0) {
        NewProject(BillOfQuantities);
        Drglj(state, app.ProgramFolder(), ui);
        sheet.SetRows(static_cast<int>(rows.size()) + 1);
        sheet.ClearRange(ui::CellRange(1, 0, sheet.Rows() - 1, sheet.Cols() - 1));
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (const auto& [col, text] : rows[i]) sheet.SetText(static_cast<int>(i) + 1, col, text);
        for (int code = 0; code <= 1101; ++code) state.prices.BudgetPrice(code) = 0;
        state.prices.BudgetPrice(1) = 1234.5;
        state.prices.BudgetPrice(10) = 0.4;
        state.prices.BudgetPrice(402) = 265.1;
        state.prices.BudgetPrice(403) = 100;
        state.rates.EquipmentRate = 0;
        state.rates.PlannedProfitRate = 0;
        state.rates.CompositeTaxRate = taxRate;
        state.rates.OtherWorksRate = 0;
        state.rates.ChargeUnclassedNorms = 0;
        OpenWindow();
        ui.ClearMessages();
    }
};

// Labour 1234.5, material 0.4, machine 265.1: direct 1500; a base price of 1500 under 15 % indirect
// cost gives 1725, and 60 of tax where the row is charged.
constexpr const char* kRecord = "1001001,1,1,10,1,402,1,999,1500";

TEST_F(AnalysisCases, Analysis06LinesByLayout) {
    struct Case {
        const char* variant;
        const char* quantity;
        Texts cols4to12;
    };
    const Case cases[] = {
        {"0   默认单价分析表", "10", {"1235", "", "265", "1500", "15", "225", "", "1725", "172.5"}},
        {"1   浙江单价分析表", "10", {"1235", "", "265", "1500", "15", "225", "", "1725", "172.5"}},
        // Per unit, then labour moved behind the machines: 0.04 材料费, 26.51 运输费用, 123.45 施工费用.
        {"2   变体单价分析表", "10", {"0.04", "26.51", "123.45", "22.5", "", "", "", "", "172.5"}},
        // An item without a quantity: nothing is divided and there is no unit price.
        {"2   变体单价分析表", "0", {"0.4", "265.1", "1234.5", "225", "", "", "", "", ""}},
    };
    const Texts perUnit2 = {"0.04", "26.51", "123.45", "22.5", "", "", "", "", "172.5"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variant) + " q " + c.quantity);
        Bill({Item("1", "土方", c.quantity, "51"), Norm("1001001", "52", kRecord, "10", "15")});
        Choose(k06);
        Variant(c.variant);
        EXPECT_EQ(Cells(1, 4, 12), c.cols4to12);  // the item line of a one-norm run
        EXPECT_EQ(Cells(2, 4, 12), std::string(c.quantity) == "0" ? perUnit2 : c.cols4to12);
    }
}

TEST_F(AnalysisCases, Analysis06TaxAndRates) {
    // A charged row: 10 % tax on indirect cost and direct works, 1600, gives 160 and 1760.
    Bill({Item("1", "土方", "10", "51"),
          Norm("1001001", "52", "1001001,1,1,10,1,402,1,999,1000", "10", "10", "1")}, 10);
    Choose(k06);
    Variant("2   变体单价分析表");
    EXPECT_EQ(Cells(2, 7, 8), (Texts{"10", "16"}));
    Variant("0   默认单价分析表");
    // (1760 - 1500) / 1500 = 17.333 %; the total line's rate from its own columns.
    EXPECT_EQ(Cells(2, 7, 9), (Texts{"1500", "17.333", "260"}));
    EXPECT_EQ(Cells(3, 0, 3), (Texts{"", "合计", "元", ""}));
    EXPECT_EQ(Cells(3, 7, 9), (Texts{"1500", "17.333", "260"}));
}

TEST_F(AnalysisCases, Analysis06Runs) {
    // Two items with runs of 2 and 3 norm rows; a NormNo of exactly 1000000 inside a run gets no line.
    const char* rec = "1001001,10,20,999,0";
    Bill({Item("1", "甲", "1", "51"), Norm("1001001", "52", rec), Norm("1001002", "53", rec),
          Item("2", "乙", "1", "54", "1.05"), Norm("1001003", "55", rec), With(Norm("1000000", "56", rec), {}),
          Norm("1001004", "57", rec), Norm("1001005", "58", rec)});
    Choose(k06);
    ASSERT_EQ(Grid().Rows(), 9);
    EXPECT_EQ(Column(0, 1, 8), (Texts{"1", "1001001", "1001002", "2", "1001003", "1001004", "1001005", ""}));
    // Material 8 a norm, by the item's factor 1.05 for the second run (8.4 each, 25.2 the item); the
    // total line adds the norm lines as written.
    EXPECT_EQ(Column(5, 1, 8), (Texts{"16", "8", "8", "25", "8", "8", "8", "40"}));
    EXPECT_EQ(state.report.SheetCount, 1);

    // No norm rows: the head row and the total line reading only 合计 and 元; layout 2 the head alone.
    Bill({Item("1", "甲", "1", "51")});
    Choose(k06);
    ASSERT_EQ(Grid().Rows(), 2);
    EXPECT_EQ(Cells(1, 0, 13), (Texts{"", "合计", "元", "", "", "", "", "", "", "", "", "", "", ""}));
    Variant("2   变体单价分析表");
    EXPECT_EQ(Grid().Rows(), 1);
    EXPECT_EQ(state.report.SheetCount, 1);
}

TEST_F(AnalysisCases, Analysis06AtTheTopOfTheSheet) {
    // A run in sheet row 1 has only the column heads above it: its item line has no number or name.
    Bill({Norm("1001001", "52", kRecord, "10", "15")});
    Choose(k06);
    EXPECT_EQ(Cells(1, 0, 3), (Texts{"", "", "", ""}));
    EXPECT_EQ(Grid().TextMatrix(1, 11), "1725");
    EXPECT_EQ(Grid().TextMatrix(2, 0), "1001001");
}

TEST_F(AnalysisCases, Composition20TaxRule) {
    // Fees 0 and no tax: Inst = Lab + Mat + Mac, so by the fixed rate of 3.41 % the fee is negative.
    const double inst = 1500;
    const double fee = std::floor((inst / 1.0341 - inst) / 10 * 100 + 0.5) / 100;  // per unit
    struct Case {
        bool fixed;
        const char* quantity;
        Texts cols3to9;
    };
    const Case cases[] = {
        {true, "10", {"123.45", "0.04", "26.51", base::ZeroPointNumber(fee),
                      base::ZeroPointNumber(std::floor((123.45 + 0.04 + 26.51 + fee) * 100 + 0.5) / 100), "0.0341",
                      "150"}},
        {false, "10", {"123.45", "0.04", "26.51", "", "150", "", "150"}},
        // Quantity 0: whole-item values, the unit price in whole yuan.
        {false, "0", {"1234.5", "0.4", "265.1", "", "1500", "", "1500"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fixed ? "fixed" : "from the norms") + " q " + c.quantity);
        Bill({{{Level1No, "第100章"}, {RowName, "总则"}, {RowId, "31"}}, Item("1", "土方", c.quantity, "51"),
              Norm("1001001", "52", kRecord)},
             3.41);
        Choose(k20);
        Tick(window->Check13, c.fixed);
        Choose(k20);
        ASSERT_EQ(Grid().Rows(), 3);
        EXPECT_EQ(Cells(2, 0, 2), (Texts{"1", "土方", "m3"}));
        EXPECT_EQ(Cells(2, 3, 9), c.cols3to9);
    }
}

TEST_F(AnalysisCases, Composition20FeesAndTax) {
    // A charged row under 15 % indirect cost and 10 % tax: Inst 1897.5, tax 172.5. By the fixed
    // rate the fee is 1897.5 / 1.1 - 1500 = 225 (positive), whatever 税率为定值 says.
    for (bool fixed : {true, false}) {
        SCOPED_TRACE(fixed);
        Bill({Item("1", "土方", "10", "51"), Norm("1001001", "52", kRecord, "10", "15", "1")}, 10);
        Tick(window->Check13, fixed);
        Choose(k20);
        EXPECT_EQ(Cells(1, 3, 9), (Texts{"123.45", "0.04", "26.51", "22.5", "172.5", "0.1", "189.75"}));
    }
    // A norm row without construction cost is passed over; a run of such rows gives no line.
    Bill({Item("1", "甲", "10", "51"), With(Norm("1001001", "52", kRecord), {{ConstructionCost, "0"}}),
          Norm("1001002", "53", kRecord), Item("2", "乙", "10", "54"),
          With(Norm("1001003", "55", kRecord), {{ConstructionCost, ""}})});
    Choose(k20);
    ASSERT_EQ(Grid().Rows(), 2);
    EXPECT_EQ(Cells(1, 0, 3), (Texts{"1", "甲", "m3", "123.45"}));
}

TEST_F(AnalysisCases, Composition25Lines) {
    // Labour 600, material 300, machine 100; a base price of 1000 under 15 % indirect cost: 1150.
    const char* rec = "1001001,1,1,10,1,403,1,999,1000";
    struct Case {
        const char* quantity;
        Texts cols3to11;
    };
    const Case cases[] = {
        {"10", {"60", "30", "10", "100", "15", "15", "", "", "115"}},
        {"0", {"600", "300", "100", "1000", "15", "150", "", "", "1150"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        Bill({Item("1", "土方", c.quantity, "51"), Norm("1001001", "52", rec, "10", "15")});
        state.prices.BudgetPrice(1) = 600;
        state.prices.BudgetPrice(10) = 300;
        Choose(k25);
        ASSERT_EQ(Grid().Rows(), 2);
        EXPECT_EQ(Cells(1, 3, 11), c.cols3to11);
    }
}

TEST_F(AnalysisCases, Composition25PlainItems) {
    Bill({{{Level1No, "第100章"}, {RowName, "总则"}, {RowId, "31"}},
          With(Item("101-1", " 保险费 ", "1", "51"), {{AdjustState, "8001"}, {ConstructionCost, "12345.6"}}),
          With(Item("102-1", "单价", "1", "52"), {{AdjustState, "DJ"}, {UnitPrice, "25.5"}}),
          With(Item("102-2", "无价", "1", "53"), {{AdjustState, "DJ"}, {UnitPrice, "0"}}),
          Item("103-1", "节", "1", "54"), Item("-a", "细目", "1", "55"),
          // All norm quantities 0: still listed, its values empty.
          With(Norm("1001001", "56", kRecord), {{Quantity, "0"}}),
          {{RowName, "第100章至700章清单合计"}, {RowId, "8"}}, Item("9", "最后", "1", "57")});
    Choose(k25);
    ASSERT_EQ(Grid().Rows(), 7);
    EXPECT_EQ(Cells(2, 0, 2), (Texts{"101-1", "保险费", "m3"}));
    EXPECT_EQ(Grid().TextMatrix(2, 11), "12345.6");
    EXPECT_EQ(Grid().TextMatrix(3, 11), "25.5");
    EXPECT_EQ(Cells(4, 0, 11), (Texts{"102-2", "无价", "m3", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(Cells(5, 0, 1), (Texts{"103-1", "节"}));
    EXPECT_EQ(Cells(6, 0, 11), (Texts{"-a", "细目", "m3", "", "", "", "", "", "", "", "", ""}));
}

TEST_F(AnalysisCases, CompositionSheets) {
    // A chapter of 40 priced items: 32 and 8 lines for 附20, 25 and 15 for 附25; the next chapter
    // opens a sheet of its own.
    std::vector<RowCells> rows{{{Level1No, "第100章"}, {RowName, "总则"}, {RowId, "31"}}};
    int id = 51;
    for (int k = 0; k < 40; ++k) {
        rows.push_back(Item("1", "甲", "1", "0"));
        rows.back()[RowId] = std::to_string(id++);
        rows.push_back(Norm("1001001", "0", kRecord));
        rows.back()[RowId] = std::to_string(id++);
    }
    rows.push_back({{Level1No, "第200章"}, {RowName, "路基"}, {RowId, "32"}});
    Bill(rows);
    Choose(k20);
    ASSERT_EQ(Grid().Rows(), 43);
    EXPECT_EQ(Column(10, 1, 1), (Texts{"1000"}));
    EXPECT_EQ(Grid().TextMatrix(33, 10), "1");
    EXPECT_EQ(Grid().TextMatrix(34, 10), "2");
    EXPECT_EQ(Grid().TextMatrix(41, 10), "2");
    EXPECT_EQ(Grid().TextMatrix(42, 10), "3000");
    EXPECT_EQ(state.report.SheetCount, 3);
    Choose(k25);
    EXPECT_EQ(Grid().TextMatrix(26, 12), "1");
    EXPECT_EQ(Grid().TextMatrix(27, 12), "2");
    EXPECT_EQ(Grid().TextMatrix(42, 12), "3000");
    EXPECT_EQ(state.report.SheetCount, 3);
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 3页", "共 3 页"}));

    // A chapter of exactly 32 items for 附20 fills its sheet; the chapter after it opens sheet 2,
    // not a sheet of its own after an empty one.
    rows.resize(1 + 2 * 32);
    rows.push_back({{Level1No, "第200章"}, {RowName, "路基"}, {RowId, "32"}});
    Bill(rows);
    Choose(k20);
    ASSERT_EQ(Grid().Rows(), 35);
    EXPECT_EQ(Grid().TextMatrix(33, 10), "1");
    EXPECT_EQ(Grid().TextMatrix(34, 10), "2000");
    EXPECT_EQ(state.report.SheetCount, 2);

    // A free table whose items stand before any chapter: they lie on sheet 1.
    Bill({Item("1", "甲", "1", "51"), Norm("1001001", "52", kRecord)});
    state.identity.SheetStyle = FreeTableStyle;
    Choose(k20);
    EXPECT_EQ(Grid().TextMatrix(1, 10), "1");
    EXPECT_EQ(state.report.SheetCount, 1);
}

TEST_F(AnalysisCases, TheMessagesOfAFailedBuild) {
    // A norm row beyond the 16-bit rows of the row cursor cannot be costed.
    std::vector<RowCells> rows(32800);
    rows[32798] = Item("1", "甲", "1", "51");
    rows[32799] = Norm("1001001", "52", kRecord);
    struct Case {
        const char* title;
        const char* message;
    };
    const Case cases[] = {
        {k06, "单价分析表，请点击计算按钮后再预览或打印 7"},
        {k20, "附表20发生错误，请点击计算按钮后再预览或打印"},
        {k25, "附表25发生错误，请点击计算按钮后再预览或打印"},
    };
    Bill(rows);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        state.rowCost.RowFeeCursor = 7;
        ui.ExpectExactMessage(c.message);
        Choose(c.title);
        EXPECT_EQ(ui.Messages().back().title, "问题提示");
    }
}

}  // namespace analysis_tables_test

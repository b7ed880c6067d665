// 附18 and 附32, the unit-price analyses on the matrix of table 08: the sample bill's sheets in every
// form, as the chooser, the 项 and 细目 pickers and the variant list build them; then case tables on
// small bills for the sheet numbering, the sizes of the fee block, the composite rate, the item
// totals over every norm and the builders' messages.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "base/number.h"
#include "core/norm_tables_load.h"
#include "reports/matrix_analyses.h"
#include "reports/price_table_frame.h"
#include "report_fixture.h"
#include "support/scripted_ui.h"

namespace rtest {
namespace {

using Texts = std::vector<std::string>;

constexpr const char* kAnnex18 = "附18  单价分析表（云南）";
constexpr const char* kAnnex32 = "附32  单价分析表（云南2）";
constexpr const char* kDitch = "M5浆砌片石边沟  /65";  // 207-1, one norm 1004001 of 860 m3

class MatrixAnalyses : public BuiltTableFixture {
protected:
    MatrixAnalyses() {
        // The window opens a bill on 附02, which the small bills below would refuse.
        registry.SetRoutine("xd22bg", [](reports::frmdywj&) {});
    }
    // The user picks an entry of the variant list.
    void PickVariant(const std::string& entry) {
        window->Combo15.SetText(entry);
        window->Combo15_Click();
    }
    double V(int row, int col) const { return base::LenientNumber(Grid().TextMatrix(row, col)); }
    int N() const { return Grid().Rows(); }
    // The resource codes of column 0 from row 6, up to the first cell that holds none.
    Texts Codes() const {
        Texts codes;
        for (int row = 6; row < N() && V(row, 0) > 0; ++row) codes.push_back(Grid().TextMatrix(row, 0));
        return codes;
    }
};

// ---- The sample bill ----

class MatrixOfTheSample : public MatrixAnalyses {
protected:
    void SetUp() override { OpenSample("示例清单.gqf", core::BillOfQuantities); }
};

// 207-1's lines, the same in every form but the base-price line; form 3 drops it.
TEST_F(MatrixOfTheSample, Annex18InEveryForm) {
    Choose(kAnnex18);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(state.report.ItemSheetNo, 13);
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 13页", "共 13 页"}));
    EXPECT_EQ(window->Text7.Text(), "分项工程单价分析表");
    EXPECT_EQ(window->Label2.Caption(), "分项工程单价分析表");
    EXPECT_EQ(ComboItems(window->Combo15),
              (Texts{"0   默认单价分析表", "1   变体单价分析表", "2   变体单价分析表", "3   变体单价分析表（安徽1）",
                     "3   变体单价分析表（安徽2）", "4   变体单价分析表(4-3)"}));
    window->Combo2.SetText(kDitch);
    EXPECT_EQ(state.report.CurrentSheet, 4);

    struct Case {
        int entry;  // of the variant list
        int rows;
        Texts codes;
    };
    const Texts all = {"1", "242", "268", "285", "305", "391", "999"};
    const Texts withoutBase = {"1", "242", "268", "285", "305", "391"};
    std::map<int, std::vector<std::string>> grids;
    for (const Case& c : {Case{0, 21, all}, Case{1, 18, all}, Case{2, 37, all}, Case{3, 37, withoutBase},
                          Case{4, 37, withoutBase}, Case{5, 37, all}}) {
        SCOPED_TRACE(c.entry);
        PickVariant(window->Combo15.List(c.entry));
        EXPECT_TRUE(ui.Messages().empty());
        // A new form rebuilds the item's first sheet, and the captions name it.
        EXPECT_EQ(Captions(), (Texts{"第 4页  共 13页", "共 13 页"}));
        EXPECT_EQ(state.report.CurrentSheet, 4);
        ASSERT_EQ(N(), c.rows);
        EXPECT_EQ(Codes(), c.codes);
        EXPECT_EQ(Cells(6, 1, 6), (Texts{"人工", "工日", "62.5", "11.8", "1014.8", "63425"}));
        EXPECT_EQ(Cells(6, 16, 17), (Texts{"1014.8", "63425"}));
        EXPECT_EQ(Cells(7, 4, 6), (Texts{"0.763", "65.618", "25262.93"}));
        std::vector<std::string> cells;
        for (int row = 0; row < N(); ++row)
            for (int col = 0; col < Grid().Cols(); ++col) cells.push_back(Grid().TextMatrix(row, col));
        grids[c.entry] = cells;
    }
    // Both 安徽 entries build form 3.
    EXPECT_EQ(grids[3], grids[4]);
}

TEST_F(MatrixOfTheSample, Annex18FeeBlocksOf207_1) {
    Choose(kAnnex18);
    window->Combo2.SetText(kDitch);

    // Form 0: rows 13 to 19 under the base-price line in row 12; the project's equipment and profit
    // rates 3 and 4.
    PickVariant("0   默认单价分析表");
    ASSERT_EQ(N(), 21);
    EXPECT_EQ(Cells(12, 4, 6), (Texts{"1434", "123324", "123324"}));
    EXPECT_EQ(Cells(13, 1, 6), (Texts{"直    接    费", "元", "", "", "", "154194.13"}));
    EXPECT_EQ(Grid().TextMatrix(13, 17), "154194.13");
    EXPECT_EQ(Cells(17, 1, 4), (Texts{"技 术 装 备 费", "元", "", "3"}));
    EXPECT_EQ(Cells(18, 1, 4), (Texts{"计  划  利  润", "元", "", "4"}));
    EXPECT_EQ(Grid().TextMatrix(19, 1), "合          计");
    EXPECT_EQ(Grid().TextMatrix(19, 17), Grid().TextMatrix(19, 6));
    EXPECT_EQ(Cells(20, 0, 5), (Texts{"本 分 项 费 用(元)", "本 分 项 费 用(元)", "本 分 项 费 用(元)", "人工费： 63425元",
                                      "人工费： 63425元", "人工费： 63425元"}));
    EXPECT_EQ(Grid().TextMatrix(20, 6), "材料费： 90769.13元");
    EXPECT_EQ(Grid().TextMatrix(20, 9), "机械使用费： 0元");
    EXPECT_TRUE(Grid().MergeRow(20));

    // Form 1: 定额基价, 直接费, the composite rate (I ÷ D − 1) × 100 and its fee, the item's totals.
    PickVariant("1   变体单价分析表");
    ASSERT_EQ(N(), 18);
    EXPECT_EQ(Grid().TextMatrix(0, 0), "编\r\n\r\n\r\n号");
    EXPECT_EQ(Cells(13, 0, 6), (Texts{"Ⅰ", "定额基价", "元", "", "", "", "123324"}));
    EXPECT_EQ(Cells(14, 0, 6), (Texts{"Ⅱ", "直接费", "元", "", "", "", "154194.13"}));
    const double d = V(14, 6);
    const double i = V(16, 6);
    const double rate = (i / d - 1) * 100;
    EXPECT_EQ(Cells(15, 0, 2), (Texts{"Ⅲ", "综合费", "元"}));
    EXPECT_EQ(Grid().TextMatrix(15, 4), base::ZeroPointNumber(std::floor(100 * rate + 0.5) / 100));
    EXPECT_EQ(Grid().TextMatrix(15, 6), base::ZeroPointNumber(std::floor(d * rate + 0.5) / 100));
    EXPECT_EQ(Cells(16, 0, 2), (Texts{"Ⅳ", "直接费与综合费合计", "元"}));
    EXPECT_EQ(Cells(17, 0, 0), Texts{"人工费： 63425元"});
    EXPECT_EQ(Grid().TextMatrix(17, 9), "直接费： 154194.13元");
    EXPECT_EQ(Grid().TextMatrix(17, 12), "定额直接费： 123324元");

    // Form 2: the fee rows end the page, the rate in the 数量 column.
    PickVariant("2   变体单价分析表");
    ASSERT_EQ(N(), 37);
    EXPECT_EQ(Cells(32, 0, 17), Texts(18, ""));
    EXPECT_EQ(Cells(33, 0, 2), (Texts{"", "直      接      费", "元"}));
    EXPECT_EQ(Cells(34, 1, 6), (Texts{"综      合      费", "元", "", "", Grid().TextMatrix(34, 5), Grid().TextMatrix(34, 6)}));
    EXPECT_EQ(Grid().TextMatrix(34, 5), base::ZeroPointNumber(std::floor(100 * rate + 0.5) / 100));
    EXPECT_EQ(Grid().TextMatrix(34, 16), "");
    EXPECT_EQ(Cells(35, 1, 1), Texts{"直接费与综合费合计"});
    EXPECT_EQ(Grid().TextMatrix(36, 13), "综合费： " + base::ZeroPointNumber(std::floor(100 * (i - d) + 0.5) / 100) + "元");

    // Form 3: no base-price line, the bidder's heads and the item's unit price.
    PickVariant("3   变体单价分析表（安徽1）");
    ASSERT_EQ(N(), 37);
    EXPECT_EQ(Grid().TextMatrix(0, 0), "序\r\n\r\n\r\n号");
    EXPECT_EQ(Cells(0, 1, 6), (Texts{"清  单  项  目", "清  单  项  目", "清  单  项  目", "207-1  M5浆砌片石边沟",
                                     "207-1  M5浆砌片石边沟", "207-1  M5浆砌片石边沟"}));
    EXPECT_EQ(Grid().TextMatrix(0, 7), "  ");
    EXPECT_EQ(Cells(33, 1, 1), Texts{"（工、料、机）合计"});
    EXPECT_EQ(Cells(34, 1, 1), Texts{"综合管理费（    %）"});
    EXPECT_EQ(Cells(35, 1, 1), Texts{"合              计"});
    const int item = RowOf(1, "人工") > 0 ? window->SheetRows().RowOfItemText(sheet, kDitch) : 0;
    ASSERT_GT(item, 0);
    const std::string unitPrice = base::ZeroPointNumber(base::LenientNumber(sheet.Text(item, core::UnitPrice)));
    EXPECT_NE(unitPrice, "0");
    EXPECT_EQ(Cells(36, 0, 3), (Texts{"综合单价", "综合单价", "综合单价", unitPrice}));
    EXPECT_EQ(Grid().TextMatrix(36, 17), unitPrice);

    // Form 4: the eleven rows, the cost per m3 of the item.
    PickVariant("4   变体单价分析表(4-3)");
    ASSERT_EQ(N(), 37);
    EXPECT_EQ(Grid().TextMatrix(0, 0), "代\r\n\r\n\r\n号");
    EXPECT_EQ(Cells(26, 1, 2), (Texts{"其他材料费", "元"}));
    EXPECT_EQ(Cells(26, 6, 6), Texts{""});
    EXPECT_EQ(Cells(29, 1, 1), Texts{"现场经费"});
    EXPECT_EQ(Cells(33, 1, 1), Texts{"税金"});
    EXPECT_EQ(Cells(34, 1, 1), Texts{"合计"});
    EXPECT_EQ(Cells(35, 1, 6), (Texts{"单位单价", "元", "", "", "",
                                      base::ZeroPointNumber(std::floor(V(34, 6) / 860 * 100 + 0.50001) / 100)}));
    EXPECT_EQ(Cells(36, 1, 2), (Texts{"每m3单价", "元"}));
    EXPECT_EQ(Grid().TextMatrix(36, 6), base::ZeroPointNumber(std::floor(V(34, 6) / 860 * 100 + 0.50001) / 100));
    EXPECT_EQ(window->Annex18ItemRow, item);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(MatrixOfTheSample, Annex32SheetsAndForms) {
    Choose(kAnnex32);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(state.report.Annex32SheetNo, 13);
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 13页", "共 13 页"}));
    EXPECT_EQ(window->Text7.Text(), "分 项 工 程 单 价 分 析 表");
    EXPECT_EQ(window->Label2.Caption(), "分项工程单价分析表");
    EXPECT_EQ(window->Annex32Sheets().at(82), 10);
    EXPECT_EQ(window->Annex32Sheets().at(83), 10);
    EXPECT_EQ(window->Annex32Sheets().at(81), 0);  // the item itself has none

    window->Combo2.SetText("桩径1.5m  /81");
    ASSERT_EQ(window->Combo1.ListCount(), 2);
    window->Combo1.SetText(window->Combo1.List(1));
    EXPECT_EQ(window->Combo1.Text().substr(0, 7), "4037005");
    EXPECT_EQ(state.report.CurrentSheet, 10);
    EXPECT_EQ(Captions(), (Texts{"第 10页  共 13页", "共 13 页"}));
    EXPECT_EQ(Grid().Cols(), 15);
    EXPECT_NE(Grid().TextMatrix(1, 4), " ");
    EXPECT_NE(Grid().TextMatrix(1, 7), "  ");
    EXPECT_EQ(Grid().TextMatrix(1, 10), "   ");

    // Form 0 of 207-1.
    window->Combo2.SetText(kDitch);
    ASSERT_EQ(N(), 21);
    EXPECT_EQ(Grid().TextMatrix(0, 0), "代\r\n\r\n\r\n号");
    EXPECT_EQ(Cells(5, 1, 3), (Texts{"工、料、机名称", "单位", "单价(元)"}));
    EXPECT_EQ(Cells(0, 13, 14), (Texts{"合  计", "合  计"}));
    EXPECT_EQ(Cells(5, 13, 14), (Texts{"数量", "金额(元)"}));
    EXPECT_EQ(Cells(6, 13, 14), (Texts{"1014.8", "63425"}));
    EXPECT_EQ(Cells(13, 1, 6), (Texts{"直    接    费", "元", "", "", "", "154194.13"}));
    EXPECT_EQ(Grid().TextMatrix(13, 14), "154194.13");
    EXPECT_EQ(Cells(17, 4, 4), Texts{"3"});
    EXPECT_EQ(Cells(20, 0, 4), (Texts{"本 分 项 费 用(元)", "本 分 项 费 用(元)", "本 分 项 费 用(元)", "人工费： 63425元",
                                      "人工费： 63425元"}));
    EXPECT_EQ(Cells(20, 5, 6), Texts(2, "材料费： 90769.13元"));
    // 203-1-a: 189 工日 of labour at 62.5.
    window->Combo2.SetText("挖土方  /59");
    EXPECT_EQ(Grid().TextMatrix(N() - 1, 3), "人工费： 11812.5元");

    // Forms 2 and 3: the fee rows 33 to 35, the summary in row 36.
    window->Combo2.SetText(kDitch);
    EXPECT_EQ(ComboItems(window->Combo15),
              (Texts{"0   默认单价分析表", "1   变体单价分析表", "2   变体单价分析表", "3   变体单价分析表"}));
    PickVariant("2   变体单价分析表");
    ASSERT_EQ(N(), 37);
    EXPECT_EQ(Grid().TextMatrix(0, 0), "编\r\n\r\n\r\n号");
    EXPECT_EQ(Cells(33, 1, 2), (Texts{"直      接      费", "元"}));
    EXPECT_EQ(Cells(34, 1, 1), Texts{"综      合      费"});
    EXPECT_NE(Grid().TextMatrix(34, 5), "");
    EXPECT_EQ(Grid().TextMatrix(34, 13), "");
    EXPECT_EQ(Cells(35, 1, 1), Texts{"直接费与综合费合计"});
    EXPECT_EQ(Grid().TextMatrix(36, 0), "人工费： 63425元");
    EXPECT_EQ(Grid().TextMatrix(36, 10), "直接费： 154194.13元");
    PickVariant("3   变体单价分析表");
    ASSERT_EQ(N(), 37);
    EXPECT_EQ(Grid().TextMatrix(0, 0), "序号");
    EXPECT_EQ(Grid().TextMatrix(0, 1), "清  单  项  目");
    EXPECT_EQ(Grid().TextMatrix(0, 4), "207-1  M5浆砌片石边沟");
    EXPECT_EQ(Grid().TextMatrix(5, 1), "工 料 机 名 称");
    EXPECT_EQ(Codes(), (Texts{"1", "242", "268", "285", "305", "391"}));
    EXPECT_EQ(Cells(33, 1, 1), Texts{"（工、料、机）合计"});
    EXPECT_EQ(Cells(36, 0, 2), Texts(3, "综合单价"));
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 13页", "共 13 页"}));
    EXPECT_TRUE(ui.Messages().empty());
}

// ---- Case tables on small bills ----

using RowCells = std::map<int, std::string>;
using namespace core;

RowCells Item(const char* name, const char* rowId, const char* quantity = "10", const char* factors = "") {
    return {{Level2No, "101-1"}, {RowName, name}, {RowId, rowId}, {RowUnit, "m3"}, {Quantity, quantity},
            {NormUnitSize, factors}, {UnitPrice, "12.5"}};
}
// A norm of the budget book: labour 2, material 10 3, machine 402 .5 a unit, base price 100.
constexpr const char* kRecord = "1001001,1,2,10,3,402,.5,999,100,-1";
RowCells Norm(const std::string& name, int rowId, const std::string& record = kRecord, const char* quantity = "2") {
    return {{NormNo, "1001001"}, {RowName, name},          {RowId, std::to_string(rowId)}, {RowUnit, "m3"},
            {Quantity, quantity}, {NormLibrary, "预算"},    {NormUnitSize, "1"},           {NormDataRecord, record},
            {OtherDirectRate, "1"}, {SiteRate, "2"},        {IndirectRate, "3"}};
}
RowCells With(RowCells cells, const RowCells& more) {
    for (const auto& [col, text] : more) cells[col] = text;
    return cells;
}
// A record of `lines` resource lines: materials from code 10, then the base price.
std::string LongRecord(int lines) {
    std::string record = "1001001";
    for (int code = 10; code < 10 + lines - 1; ++code) record += "," + std::to_string(code) + ",1";
    return record + ",999,100,-1";
}

class MatrixCases : public MatrixAnalyses {
protected:
    // A bill of the rows and a closing row, the norm tables loaded, labour at 50, material 10 at 2,
    // machine 402 at 100; the window loaded.
    void Bill(const std::vector<RowCells>& rows) {
        NewProject(BillOfQuantities);
        Drglj(state, app.ProgramFolder(), ui);
        sheet.SetRows(static_cast<int>(rows.size()) + 2);
        sheet.ClearRange(ui::CellRange(1, 0, sheet.Rows() - 1, sheet.Cols() - 1));
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (const auto& [col, text] : rows[i]) sheet.SetText(static_cast<int>(i) + 1, col, text);
        sheet.SetText(sheet.Rows() - 1, RowName, "合计");
        sheet.SetText(sheet.Rows() - 1, RowId, "9999");
        state.prices.BudgetPrice(1) = 50;
        state.prices.BudgetPrice(10) = 2;
        state.prices.BudgetPrice(402) = 100;
        state.prices.BudgetPrice(999) = 1;
        OpenWindow();
        ui.ClearMessages();
    }
    // One item of n norms "1".."n" (RowIds 61 on).
    static std::vector<RowCells> ItemOf(int n) {
        std::vector<RowCells> rows = {Item("桥梁", "57")};
        for (int k = 1; k <= n; ++k) rows.push_back(Norm(std::to_string(k), 60 + k));
        return rows;
    }
    Texts GroupNames(int groups) const {
        Texts names;
        for (int group = 1; group <= groups; ++group) names.push_back(Grid().TextMatrix(1, 3 * group + 1));
        return names;
    }
};

// Six and seven 细目 on 附18: four a sheet, the rest by a pick; the totals cover every norm (each
// norm: labour 4 工日 × 50, material 6 × 2, machine 1 × 100; 定额直接工程费 the base price 200 with
// its other direct and site fees of 1 % and 2 %, 206).
TEST_F(MatrixCases, Annex18GroupsAndItemTotals) {
    for (int n : {1, 6, 7}) {
        SCOPED_TRACE(n);
        Bill(ItemOf(n));
        Choose(kAnnex18);
        EXPECT_EQ(state.report.ItemSheetNo, n > 4 ? 2 : 1);
        const Texts first = n == 1 ? Texts{"1", "  ", "   ", "    "} : Texts{"1", "2", "3", "4"};
        EXPECT_EQ(GroupNames(4), first);
        EXPECT_EQ(state.report.ItemNormRowIds(2), n == 1 ? 0 : 62);
        const int last = N() - 1;
        EXPECT_EQ(Grid().TextMatrix(last, 3), "人工费： " + std::to_string(200 * n) + "元");
        EXPECT_EQ(Grid().TextMatrix(last, 6), "材料费： " + std::to_string(12 * n) + "元");
        EXPECT_EQ(Grid().TextMatrix(last, 9), "机械使用费： " + std::to_string(100 * n) + "元");
        EXPECT_EQ(Grid().TextMatrix(last, 15), "定额直接工程费： " + std::to_string(206 * n) + "元");
        // The lines' totals over the sheet's groups: labour of min(n, 4) norms.
        const int shown = std::min(n, 4);
        EXPECT_EQ(Cells(6, 16, 17), (Texts{std::to_string(4 * shown), std::to_string(200 * shown)}));
        if (n > 4) {
            window->Combo1.SetText(window->Combo1.List(4));
            EXPECT_EQ(state.report.CurrentSheet, 2);
            EXPECT_EQ(window->Label1.Caption(), "第 2页  共 2页");
            EXPECT_EQ(GroupNames(4), n == 6 ? (Texts{"5", "6", "   ", "    "}) : (Texts{"5", "6", "7", "    "}));
            EXPECT_EQ(Grid().TextMatrix(N() - 1, 3), "人工费： " + std::to_string(200 * n) + "元");
        }
        EXPECT_TRUE(ui.Messages().empty());
    }
}

// The fee block's row count by form and by where the body ends (the base-price line's row).
TEST_F(MatrixCases, FeeBlockSizesByForm) {
    struct Case {
        const char* table;
        const char* variant;
        int lines;  // with the base-price line, which stands in row 5 + lines
        int rows;
    };
    const Case cases[] = {
        {kAnnex18, "0   默认单价分析表", 4, 18},          {kAnnex18, "1   变体单价分析表", 4, 15},
        {kAnnex18, "2   变体单价分析表", 27, 37},         {kAnnex18, "2   变体单价分析表", 28, 68},
        {kAnnex18, "2   变体单价分析表", 59, 99},         {kAnnex18, "3   变体单价分析表（安徽2）", 28, 37},
        {kAnnex18, "3   变体单价分析表（安徽2）", 29, 68}, {kAnnex18, "4   变体单价分析表(4-3)", 20, 37},
        {kAnnex18, "4   变体单价分析表(4-3)", 21, 68},     {kAnnex32, "0   默认单价分析表", 4, 18},
        {kAnnex32, "1   变体单价分析表", 4, 15},          {kAnnex32, "2   变体单价分析表", 27, 37},
        {kAnnex32, "2   变体单价分析表", 28, 68},         {kAnnex32, "2   变体单价分析表", 59, 99},
        {kAnnex32, "3   变体单价分析表", 1, 37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.variant + " " + std::to_string(c.lines));
        Bill({Item("桥梁", "57"), Norm("一", 61, LongRecord(c.lines))});
        Choose(c.table);
        PickVariant(c.variant);
        EXPECT_EQ(N(), c.rows);
        const bool form3 = std::string(c.variant).substr(0, 1) == "3";
        EXPECT_EQ(static_cast<int>(Codes().size()), c.lines - (form3 ? 1 : 0));
        const std::string feeLabel = Grid().TextMatrix(N() - 4, 1);
        if (std::string(c.variant).substr(0, 1) == "2") { EXPECT_EQ(feeLabel, "直      接      费"); }
        if (form3) { EXPECT_EQ(feeLabel, "（工、料、机）合计"); }
        EXPECT_TRUE(ui.Messages().empty());
    }
}

// Without a base-price line (its pair of quantity 0 gives none) one empty row stands between the lines and 直接费; a rate 4.5678 reads
// 4.568; a quantity between 0 and 1 gets its "0"; the head's 工程数量 of 0 is empty.
TEST_F(MatrixCases, Form0TextsAndCleanUp) {
    for (const char* table : {kAnnex18, kAnnex32}) {
        SCOPED_TRACE(table);
        Bill({Item("桥梁", "57"),
              With(Norm("一", 61, "1001001,1,2,10,.3,999,0,-1", ".5"), {{OtherDirectRate, "4.5678"}, {SiteRate, "0"}})});
        Choose(table);
        ASSERT_EQ(Codes(), (Texts{"1", "10"}));
        ASSERT_EQ(N(), 8 + 9);
        EXPECT_EQ(Cells(8, 0, 6), Texts(7, ""));
        EXPECT_EQ(Grid().TextMatrix(9, 1), "直    接    费");
        EXPECT_EQ(Cells(10, 4, 6), (Texts{"4.568", "", Grid().TextMatrix(10, 6)}));
        EXPECT_EQ(Cells(11, 4, 4), Texts{""});  // a rate of 0 is not written
        EXPECT_EQ(Cells(7, 4, 6), (Texts{"0.3", "0.15", "0.3"}));
        EXPECT_EQ(Grid().TextMatrix(3, 4), "0.5");
        EXPECT_TRUE(ui.Messages().empty());
    }
}

// The composite rate: 0 for a norm without direct cost, 0 (not negative) when the installation cost
// is below the direct cost, whose total row still shows it.
TEST_F(MatrixCases, CompositeRateEdges) {
    struct Case {
        const char* name;
        RowCells norm;
    };
    const Case cases[] = {
        {"direct cost 0", Norm("一", 61, "1001001,999,100,-1")},
        {"below the direct cost", With(Norm("一", 61), {{OtherDirectRate, "-80"}, {SiteRate, "0"}, {IndirectRate, "0"}})},
    };
    for (const char* table : {kAnnex18, kAnnex32}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(table) + " " + c.name);
            Bill({Item("桥梁", "57"), c.norm});
            Choose(table);
            PickVariant("1   变体单价分析表");
            const int r = N();
            EXPECT_EQ(Grid().TextMatrix(r - 3, 1), "综合费");
            EXPECT_EQ(Cells(r - 3, 4, 6), (Texts{"", "", ""}));
            if (std::string(c.name) == "below the direct cost") {
                EXPECT_EQ(Grid().TextMatrix(r - 4, 6), "312");
                EXPECT_LT(V(r - 2, 6), 312);
                EXPECT_GT(V(r - 2, 6), 0);
            }
            EXPECT_TRUE(ui.Messages().empty());
        }
    }
}

// Form 4: the 每…单价 cells stay empty for an item of quantity 0, the 单位单价 cell for a 细目 of
// quantity 0.
TEST_F(MatrixCases, Form4WithZeroQuantities) {
    Bill({Item("桥梁", "57", "0"), Norm("一", 61), Norm("二", 62, kRecord, "0")});
    Choose(kAnnex18);
    PickVariant("4   变体单价分析表(4-3)");
    ASSERT_EQ(N(), 37);
    EXPECT_EQ(Grid().TextMatrix(36, 1), "每m3单价");
    EXPECT_EQ(Cells(36, 6, 9), (Texts{"", "", "", ""}));
    EXPECT_NE(Grid().TextMatrix(35, 6), "");
    EXPECT_EQ(Grid().TextMatrix(35, 9), "");
    // Quantity 10: the group's 合计 per unit of the item.
    Bill({Item("桥梁", "57", "10"), Norm("一", 61)});
    Choose(kAnnex18);
    PickVariant("4   变体单价分析表(4-3)");
    EXPECT_EQ(Grid().TextMatrix(36, 6), base::ZeroPointNumber(std::floor(V(34, 6) / 10 * 100 + 0.50001) / 100));
    EXPECT_EQ(Grid().TextMatrix(35, 6), base::ZeroPointNumber(std::floor(V(34, 6) / 2 * 100 + 0.50001) / 100));
}

// 附32's numbering: three norms a sheet; a unit-price heading hides its subtree; an item row that is
// itself "DJ" is none; a norm in the last row belongs to no item.
TEST_F(MatrixCases, Annex32Numbering) {
    const RowCells chapter = {{Level1No, "第200章"}, {RowName, "路基"}, {RowId, "52"}};
    Bill({Item("甲", "57"), Norm("1", 61), Norm("2", 62), Norm("3", 63), Norm("4", 64), Norm("5", 65),
          {{Level1No, "第300章"}, {RowName, "单价章"}, {RowId, "70"}, {AdjustState, "DJ"}}, Item("藏", "71"),
          Norm("6", 72), chapter, With(Item("单价项", "73"), {{AdjustState, "DJ"}}), Norm("7", 74),
          Item("乙", "75"), Norm("8", 76), Item("丙", "77"), Norm("9", 78)});
    // The closing row: make the last norm the sheet's last row.
    sheet.SetRows(sheet.Rows() - 1);
    OpenWindow();
    Choose(kAnnex32);
    EXPECT_EQ(state.report.Annex32SheetNo, 3);
    const std::map<int, int> want = {{61, 1}, {62, 1}, {63, 1}, {64, 2}, {65, 2}, {72, 0}, {74, 0}, {76, 3}, {78, 0}};
    for (const auto& [rowId, sheetNo] : want) EXPECT_EQ(window->Annex32Sheets().at(static_cast<std::size_t>(rowId)), sheetNo) << rowId;
    EXPECT_EQ(GroupNames(3), (Texts{"1", "2", "3"}));
    window->Combo1.SetText(window->Combo1.List(3));
    EXPECT_EQ(GroupNames(3), (Texts{"4", "5", "   "}));
    EXPECT_EQ(window->Annex32NormRowIds(3), 0);
    EXPECT_EQ(Captions(), (Texts{"第 2页  共 3页", "共 3 页"}));
    // The totals of the summary line cover all five norms.
    EXPECT_EQ(Grid().TextMatrix(N() - 1, 3), "人工费： 1000元");
    EXPECT_TRUE(ui.Messages().empty());
}

// A "/" in a norm's name leaves its RowId to the last "/"; a bill without items builds a sheet
// without norms on one sheet.
TEST_F(MatrixCases, PickerTextsAndEmptyBills) {
    Bill({Item("桥梁", "57"), Norm("M5/M7.5砂浆", 61)});
    Choose(kAnnex18);
    EXPECT_EQ(state.report.ItemNormRowIds(1), 61);
    EXPECT_EQ(GroupNames(1), Texts{"M5/M7.5砂浆"});

    for (const char* table : {kAnnex18, kAnnex32}) {
        SCOPED_TRACE(table);
        Bill({{{RowName, "说明"}, {RowId, "51"}}});
        EXPECT_EQ(state.report.ItemSheetNo, 0);
        Choose(table);
        EXPECT_EQ(Captions(), (Texts{"第 1页  共 1页", "共 1 页"}));
        EXPECT_EQ(std::string(table) == kAnnex18 ? state.report.ItemSheetNo : state.report.Annex32SheetNo, 1);
        EXPECT_EQ(Codes(), Texts{});
        EXPECT_EQ(Grid().TextMatrix(N() - 1, 3), "人工费： 0元");
        // A typed item that names no row: form 3 writes no item texts of another row.
        window->Combo2.SetText("没有的项  /1");
        PickVariant(std::string(table) == kAnnex18 ? "3   变体单价分析表（安徽1）" : "3   变体单价分析表");
        EXPECT_EQ(Cells(N() - 1, 0, 3), (Texts{"综合单价", "综合单价", "综合单价", ""}));
        EXPECT_TRUE(ui.Messages().empty());
    }
}

// The builders' messages: a RowId that does not fit 16 bits fails the entry builder.
TEST_F(MatrixCases, TheBuildersMessages) {
    Bill({Item("桥梁", "57"), Norm("一", 61)});
    Choose(kAnnex18);
    window->Combo1.AddItem("1001001 坏  /40000");
    window->Combo1.RemoveItem(0);
    ui.ExpectExactMessage("附表18时发生错误，请点击计算按钮后再预览或打印");
    reports::xd48bg(*window);
    ExpectOneMessage("附表18时发生错误，请点击计算按钮后再预览或打印", "问题提示");
    ui.ExpectExactMessage("在显示表格附32  单价分析表（云南2）时出错，请再试试。");
    reports::Xd62bg(*window);
    ExpectOneMessage("在显示表格附32  单价分析表（云南2）时出错，请再试试。", "信息提示");
}

}  // namespace
}  // namespace rtest

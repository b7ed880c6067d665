// 附03 分项工程预算表（分项）: the computed sample bill sheet by sheet through the picker, then small
// projects for the lines of a norm (quantities, factors, negative and bracketed pairs, the join), the
// fee block's place by the number of lines, the norm number texts and the sheets of the picker.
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

namespace item_budget_sheet_test {

using Texts = std::vector<std::string>;

constexpr const char* k03 = "附03  分项工程预算表（分项）";

class ItemBudget : public rtest::BuiltTableFixture {
protected:
    // Rows 0 to 4 of a group's first column.
    Texts Head(int group) const { return Column(group == 1 ? 4 : 7, 0, 4); }
    // Name, unit price and the group's 定额 | 数量 | 金额 of a line.
    Texts Line(int row, int group) const {
        const int g = group == 1 ? 4 : 7;
        return {Grid().TextMatrix(row, 1), Grid().TextMatrix(row, 3), Grid().TextMatrix(row, g),
                Grid().TextMatrix(row, g + 1), Grid().TextMatrix(row, g + 2)};
    }
    // The fee block's amounts of a group, 直接费 to 单价.
    Texts Fees(int group) const { return Column(group == 1 ? 6 : 9, Grid().Rows() - 10, Grid().Rows() - 1); }
    // The user picks an entry from the picker's list.
    void Pick(int entry) { window->Combo3.UserSelected(entry); }
};

// ---- The sample bill ----

class SampleItemBudget : public ItemBudget {
protected:
    void SetUp() override { OpenSample("示例清单.gqf", core::BillOfQuantities); }
};

TEST_F(SampleItemBudget, SheetsOfTwoNorms) {
    Choose(k03);
    ASSERT_EQ(window->Combo3.ListCount(), 15);
    EXPECT_EQ(window->Combo3.List(0), "7001001 汽车便道 路基宽7m  /56");
    EXPECT_EQ(state.report.SheetCount, 8);
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 8页", "共 8 页"}));
    EXPECT_EQ(window->Text7.Text(), "分 项 工 程 预 算 表");
    EXPECT_EQ(window->Combo6.Text(), "8");
    EXPECT_EQ(state.report.CurrentSheet, 1);
    EXPECT_EQ(Head(1), (Texts{"临时道路修建、养护与拆除", "汽车便道 路基宽7m", "1km", "1.5", "预7001001"}));
    EXPECT_EQ(Head(2), (Texts{"挖土方", "挖掘机挖装普通土", "1000m3", "42", "预1002001"}));
    EXPECT_EQ(Grid().TextMatrix(5, 4), "定 额");
    // Six lines: labour, four machines and the base price; one labour line for both norms.
    ASSERT_EQ(Grid().Rows(), 40);
    EXPECT_EQ(Column(0, 6, 12), (Texts{"1", "2", "3", "4", "5", "6", ""}));
    EXPECT_EQ(Cells(6, 1, 9), (Texts{"人工", "工日", "62.5", "185", "277.5", "17343.75", "4.5", "189", "11812.5"}));
    EXPECT_EQ(Grid().TextMatrix(11, 1), "定额基价");
    EXPECT_EQ(Column(1, 30, 39),
              (Texts{"直      接      费", "其  他  直  接  费(%)", "现   场    经   费(%)", "间      接      费(%)",
                     "直接费与间接费合计", "施工  技术  装备费(%)", "计   划   利   润 (%)", "综   合   税   金 (%)",
                     "建 筑 安 装 工 程 费", "单      价"}));
    EXPECT_EQ(Grid().TextMatrix(30, 2), "元");
    EXPECT_EQ(Grid().CellAlignment(30, 1), ui::AlignLeftCenter);
    EXPECT_EQ(Grid().CellAlignment(30, 2), ui::AlignCenterCenter);
    // The unit price of the second norm per m3: its installation cost over 42 × 1000.
    const double inst = base::LenientNumber(Grid().TextMatrix(38, 9));
    EXPECT_EQ(Grid().TextMatrix(39, 9), base::ZeroPointNumber(std::floor(inst / 42 / 1000 * 100 + 0.50001) / 100));
    // 直接费与间接费合计 lies between 直接费 and 建筑安装工程费.
    EXPECT_LT(base::LenientNumber(Grid().TextMatrix(34, 6)), base::LenientNumber(Grid().TextMatrix(38, 6)));

    state.display.NormNumberStyle = 1;
    Pick(0);
    EXPECT_EQ(Grid().TextMatrix(4, 4), "预7-1-1");
    EXPECT_EQ(Grid().TextMatrix(4, 7), "预1-2-1");
}

TEST_F(SampleItemBudget, ThePickerBuildsTheSheetOfAnEntry) {
    Choose(k03);
    Pick(4);
    EXPECT_EQ(window->Combo3.Text(), "1004001 M5浆砌片石边沟  /66");
    EXPECT_EQ(state.report.CurrentSheet, 3);
    EXPECT_EQ(Captions(), (Texts{"第 3页  共 8页", "共 8 页"}));
    EXPECT_EQ(Grid().TextMatrix(4, 7), "预5001001");
    EXPECT_EQ(Column(0, 6, 13), (Texts{"1", "2", "3", "4", "5", "6", "7", ""}));
    EXPECT_EQ(Cells(6, 4, 9), (Texts{"11.8", "1014.8", "63425", "10.1", "1262.5", "78906.25"}));
    EXPECT_EQ(Grid().TextMatrix(30, 6), "154194.13");
    EXPECT_EQ(Grid().TextMatrix(30, 9), "218010.63");
    EXPECT_EQ(state.report.ItemNormRowIds(1), 66);
    EXPECT_EQ(state.report.ItemNormRowIds(2), 68);
    // The last sheet of the odd count holds one norm.
    Pick(14);
    EXPECT_EQ(state.report.CurrentSheet, 8);
    EXPECT_EQ(Head(2), (Texts{"  ", "  ", "  ", "  ", "  "}));
    EXPECT_EQ(state.report.ItemNormRowIds(2), 0);
    EXPECT_EQ(Fees(2), Texts(10, ""));
    // A typed text that names no entry builds sheet 1.
    window->Combo3.SetText("1004001");
    EXPECT_EQ(state.report.CurrentSheet, 1);
    EXPECT_EQ(Grid().TextMatrix(4, 4), "预7001001");
    EXPECT_TRUE(ui.Messages().empty());
}

// ---- Small projects ----

using RowCells = std::map<int, std::string>;
using namespace core;  // the sheet columns

RowCells Item(const char* name, const char* rowId, const char* factors = "") {
    return {{Level2No, "1"}, {RowName, name}, {RowId, rowId}, {NormUnitSize, factors}};
}
RowCells Norm(const char* normNo, const char* rowId, const char* record, const char* quantity = "2",
              const char* unitSize = "1") {
    return {{NormNo, normNo},     {RowName, " 定额 "}, {RowId, rowId},           {RowUnit, "m3"},
            {Quantity, quantity}, {NormLibrary, "预算"}, {NormUnitSize, unitSize}, {NormDataRecord, record}};
}
RowCells With(RowCells cells, const RowCells& more) {
    for (const auto& [col, text] : more) cells[col] = text;
    return cells;
}

class ItemBudgetCases : public ItemBudget {
protected:
    ItemBudgetCases() { registry.SetRoutine("xd03bg", [](reports::frmdywj&) {}); }
    // A budget of the rows and a closing row, the norm tables loaded; labour at 50, material 10 at 2
    // and 11 at 100, machine 402 at 100; base prices 40, 5 and 200; the window loaded.
    void Project(const std::vector<RowCells>& rows) {
        NewProject(Budget);
        Drglj(state, app.ProgramFolder(), ui);
        sheet.SetRows(static_cast<int>(rows.size()) + 2);
        sheet.ClearRange(ui::CellRange(1, 0, sheet.Rows() - 1, sheet.Cols() - 1));
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (const auto& [col, text] : rows[i]) sheet.SetText(static_cast<int>(i) + 1, col, text);
        sheet.SetText(sheet.Rows() - 1, RowName, "合计");
        sheet.SetText(sheet.Rows() - 1, RowId, "9999");
        state.prices.BudgetPrice(1) = 50;
        state.prices.BudgetPrice(10) = 2;
        state.prices.BudgetPrice(11) = 100;
        state.prices.BudgetPrice(402) = 100;
        state.prices.BudgetPrice(999) = 1;
        state.catalogue.BasePrice(1) = 40;
        state.catalogue.BasePrice(10) = 5;
        state.catalogue.BasePrice(402) = 200;
        OpenWindow();
        ui.ClearMessages();
    }
    // The lines of a group: name | 定额 | 数量 | 金额, from row 6 while column 0 holds a number.
    std::vector<Texts> Lines(int group) const {
        std::vector<Texts> lines;
        for (int row = 6; row < Grid().Rows() && !Grid().TextMatrix(row, 0).empty(); ++row) {
            const Texts line = Line(row, group);
            lines.push_back({line[0], line[2], line[3], line[4]});
        }
        return lines;
    }
};

constexpr const char* kRecord = "1001001,1,2,10,3,402,.5,999,100";

TEST_F(ItemBudgetCases, QuantitiesOfALine) {
    // 1.2345 × 2500 / 1000 = 3.08625: 数量 3.086, 金额 308.63 from the unrounded quantity.
    Project({Item("土方", "51"), Norm("1001001", "52", "1001001,11,1.2345,999,0", "2500", "1000")});
    Choose(k03);
    EXPECT_EQ(Head(1), (Texts{"土方", "定额", "1000m3", "2.5", "预1001001"}));
    ASSERT_EQ(Lines(1).size(), 1u);  // a base price of 0 gives no line
    EXPECT_EQ(Line(6, 1), (Texts{state.catalogue.ResourceName(11), "100", "1.235", "3.086", "308.63"}));
    EXPECT_EQ(Head(2), (Texts{"  ", "  ", "  ", "  ", "  "}));
}

TEST_F(ItemBudgetCases, PairsThatGiveNoLineOrAnEmptyOne) {
    // A quantity in parentheses reads 0 and gives no line; a negative one a line without values.
    Project({Item("土方", "51"), Norm("1001001", "52", "1001001,1,2,10,-3,402,(5),999,100")});
    Choose(k03);
    const std::vector<Texts> lines = Lines(1);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (Texts{"人工", "2", "4", "200"}));
    EXPECT_EQ(lines[1], (Texts{state.catalogue.ResourceName(10), "", "", ""}));
    EXPECT_EQ(lines[2][1], "100");
    // An adjusted norm takes its pairs from field 1.
    Project({Item("土方", "51"), With(Norm("1001001", "52", "1,2,999,80"), {{AdjustState, "2"}})});
    Choose(k03);
    EXPECT_EQ(Lines(1), (std::vector<Texts>{{"人工", "2", "4", "200"}, {"定额基价", "80", "160", "160"}}));
}

TEST_F(ItemBudgetCases, FactorsInForce) {
    struct Case {
        const char* factors;
        std::vector<Texts> lines;  // labour, material, machine, base price
        const char* direct;
    };
    const Case cases[] = {
        // 2 × 40 × 1.1 + 3 × 5 + .5 × 200 × 1.2 = 223 for the base price.
        {"3322,1.1,0,1.2", {{"人工", "2.2", "4.4", "220"}, {"", "3", "6", "12"}, {"", "0.6", "1.2", "120"},
                            {"定额基价", "223", "446", "446"}}, "352"},
        {"1.05", {{"人工", "2.1", "4.2", "210"}, {"", "3.15", "6.3", "12.6"}, {"", "0.525", "1.05", "105"},
                  {"定额基价", "204.75", "409.5", "409.5"}}, "327.6"},
        {"1", {{"人工", "2", "4", "200"}, {"", "3", "6", "12"}, {"", "0.5", "1", "100"},
               {"定额基价", "100", "200", "200"}}, "312"},
        {"", {{"人工", "2", "4", "200"}, {"", "3", "6", "12"}, {"", "0.5", "1", "100"},
              {"定额基价", "100", "200", "200"}}, "312"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factors);
        Project({Item("土方", "51", c.factors), Norm("1001001", "52", kRecord)});
        Choose(k03);
        std::vector<Texts> lines = Lines(1);
        ASSERT_EQ(lines.size(), 4u);
        lines[1][0] = lines[2][0] = "";
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(Fees(1)[0], c.direct);
    }
    // Two norms under headings of their own factors: each group's lines and fees by its own; a
    // unit-price row between a heading and its norm resets the factors.
    Project({Item("甲", "51", "3322,1.1,0,1.2"), Norm("1001001", "52", kRecord), Item("乙", "53", "1.05"),
             {{RowName, "单价"}, {RowId, "54"}, {AdjustState, "DJ"}}, Norm("1001002", "55", kRecord)});
    Choose(k03);
    EXPECT_EQ(Fees(1)[0], "352");
    EXPECT_EQ(Fees(2)[0], "312");
    EXPECT_EQ(Head(2)[0], "乙");
}

TEST_F(ItemBudgetCases, TheFeeBlockByTheNumberOfLines) {
    // L lines: L − 1 materials from code 10 on and the base price.
    const auto recordOf = [](int lines) {
        std::string record = "1001001";
        for (int k = 0; k < lines - 1; ++k) record += "," + std::to_string(10 + k) + ",1";
        return record + ",999,100";
    };
    struct Case {
        int lines;
        int rows;
    };
    for (const Case c : {Case{24, 40}, Case{25, 74}, Case{58, 74}, Case{59, 75}}) {
        SCOPED_TRACE(c.lines);
        Project({Item("土方", "51"), Norm("1001001", "52", recordOf(c.lines).c_str())});
        Choose(k03);
        ASSERT_EQ(Grid().Rows(), c.rows);
        EXPECT_EQ(Grid().TextMatrix(5 + c.lines, 0), std::to_string(c.lines));
        EXPECT_EQ(Grid().TextMatrix(c.rows - 10, 1), "直      接      费");
        for (int row = 6 + c.lines; row < c.rows - 10; ++row) EXPECT_EQ(Cells(row, 0, 9), Texts(10, "")) << row;
        EXPECT_EQ(Grid().TextMatrix(5 + c.lines, 1), "定额基价");
    }
    // No line at all: rows 6 to 29 stay empty, the labels stand, nothing is numbered.
    Project({Item("土方", "51"), Norm("1001001", "52", "1001001,1,0,999,0")});
    Choose(k03);
    ASSERT_EQ(Grid().Rows(), 40);
    EXPECT_EQ(Column(0, 6, 39), Texts(34, ""));
    EXPECT_EQ(Grid().TextMatrix(39, 1), "单      价");
}

TEST_F(ItemBudgetCases, TheFeeBlockOfANorm) {
    // Labour 200, material 12, machine 100 at 1 %, 2 % and 3 % on the base price 200.
    Project({Item("土方", "51"), With(Norm("1001001", "52", kRecord),
                                      {{OtherDirectRate, "1"}, {SiteRate, "2"}, {IndirectRate, "0.3125"}})});
    state.rates.ChargeUnclassedNorms = 0;
    Choose(k03);
    // 其他直接费 2, 现场经费 4, 间接费 .3125 % of 206 = 0.64375; no equipment, profit or tax.
    EXPECT_EQ(Fees(1), (Texts{"312", "2", "4", "0.64", "318.64", "", "", "", "318.64", "159.32"}));
    EXPECT_EQ(Column(4, 31, 33), (Texts{"1", "2", "0.313"}));
    // A norm whose work quantity reads 0 has no unit price.
    Project({Item("土方", "51"), Norm("1001001", "52", kRecord, "0")});
    Choose(k03);
    EXPECT_EQ(Fees(1)[9], "");
    EXPECT_EQ(Head(1)[3], "0");
}

TEST_F(ItemBudgetCases, LinesOfTwoNorms) {
    // A resource both norms use: one line with both groups; the base price after the machines and
    // before a code above 999.
    Project({Item("甲", "51"), Norm("1001001", "52", "1001001,402,1,10,3,1050,1,999,100"),
             Norm("1001002", "53", "1001002,10,2,1,1,999,50")});
    state.catalogue.ResourceName(1050) = "其他";
    Choose(k03);
    ASSERT_EQ(Grid().Rows(), 40);
    EXPECT_EQ(Column(1, 6, 11), (Texts{"人工", state.catalogue.ResourceName(10), state.catalogue.ResourceName(402),
                                       "定额基价", "其他", ""}));
    EXPECT_EQ(Cells(7, 4, 9), (Texts{"3", "6", "12", "2", "4", "8"}));
    EXPECT_EQ(Cells(8, 7, 9), (Texts{"", "", ""}));
    EXPECT_EQ(Cells(9, 4, 9), (Texts{"100", "200", "200", "50", "100", "100"}));

    // A norm listing one code twice: one line with both quantities added.
    Project({Item("甲", "51"), Norm("1001001", "52", "1001001,10,2,10,1,999,100")});
    Choose(k03);
    EXPECT_EQ(Line(6, 1), (Texts{state.catalogue.ResourceName(10), "2", "3", "6", "12"}));

    // A resource the catalogue does not name keeps its line; the next norm's lines follow it.
    Project({Item("甲", "51"), Norm("1001001", "52", "1001001,11,1,999,100"),
             Norm("1001002", "53", "1001002,1,1,999,100")});
    state.catalogue.ResourceName(11) = "";
    Choose(k03);
    EXPECT_EQ(Column(0, 6, 10), (Texts{"1", "2", "3", "", ""}));
    EXPECT_EQ(Grid().TextMatrix(7, 1), "");
    EXPECT_EQ(Cells(7, 3, 6), (Texts{"100", "1", "2", "200"}));
    EXPECT_EQ(Line(6, 2), (Texts{"人工", "50", "1", "2", "100"}));
}

TEST_F(ItemBudgetCases, NormNumberTexts) {
    struct Case {
        RowCells norm;
        std::int16_t style;
        const char* text;
    };
    const Case cases[] = {
        {With(Norm("2015003", "52", kRecord), {{NormLibrary, "各省"}}), 1, "北京2-15-3"},
        {With(Norm("2015003", "52", kRecord), {{NormLibrary, "各省"}}), 0, "北京2015003"},
        {With(Norm("1001005", "52", kRecord),
              {{AdjustState, "4"}, {CombinationRecord, "1001006,2,1001007,1.5,,"}, {NormDataRecord, "1,2,999,100"}}),
         1, "预1-1-5+预1-1-6×2+预1-1-7×1.5[抽]"},
        {With(Norm("1001005", "52", "1,2,999,100"),
              {{AdjustState, "1"}, {CombinationRecord, "1001006,2,,,1001007,1"}}),
         0,
         "预1001005+预1001006×2+预1001007×1"},
        {With(Norm("1001005", "52", "1,2,999,100"), {{AdjustState, "2"}}), 1, "预1-1-5[抽]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Project({Item("土方", "51"), c.norm});
        state.display.NormNumberStyle = c.style;
        Choose(k03);
        EXPECT_EQ(Head(1)[4], c.text);
    }
    // Province 24 has no name of its own, also right after a norm of another book.
    Project({Item("土方", "51"), Norm("1001001", "52", kRecord),
             With(Norm("2024001", "53", kRecord), {{NormLibrary, " 各省 "}})});
    state.display.NormNumberStyle = 1;
    Choose(k03);
    EXPECT_EQ(Head(1)[4], "预1-1-1");
    EXPECT_EQ(Head(2)[4], "各省2-24-1");
}

TEST_F(ItemBudgetCases, SheetsOfThePicker) {
    Project({Item("甲", "51"), Norm("1001001", "52", kRecord), Norm("1001002", "53", kRecord),
             Norm("1001003", "54", kRecord), Norm("1001004", "55", kRecord), Norm("1001005", "56", kRecord)});
    Choose(k03);
    EXPECT_EQ(state.report.SheetCount, 3);
    Pick(3);
    EXPECT_EQ(state.report.CurrentSheet, 2);
    EXPECT_EQ(Head(1)[4], "预1001003");
    EXPECT_EQ(Head(2)[4], "预1001004");
    Pick(4);
    EXPECT_EQ(state.report.CurrentSheet, 3);
    EXPECT_EQ(state.report.ItemNormRowIds(1), 56);
    EXPECT_EQ(state.report.ItemNormRowIds(2), 0);
    EXPECT_EQ(Captions(), (Texts{"第 3页  共 3页", "共 3 页"}));

    // No norm rows: both groups free, the fee labels without values, one sheet.
    Project({Item("甲", "51")});
    Choose(k03);
    EXPECT_EQ(window->Combo3.ListCount(), 0);
    EXPECT_EQ(Grid().Rows(), 40);
    EXPECT_EQ(Grid().TextMatrix(30, 1), "直      接      费");
    EXPECT_EQ(Fees(1), Texts(10, ""));
    EXPECT_EQ(Head(1), (Texts{" ", " ", " ", " ", " "}));
    EXPECT_EQ(state.report.SheetCount, 1);
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 1页", "共 1 页"}));
    EXPECT_EQ(state.report.ItemNormRowIds(1), 0);
    EXPECT_EQ(state.report.ItemNormRowIds(2), 0);
}

TEST_F(ItemBudgetCases, TheMessagesOfAFailedBuild) {
    // 65,536 norm rows make 32,768 sheets, one more than the 16-bit sheet count holds.
    Project({});
    const int norms = 65536;
    sheet.SetRows(norms + 1);
    for (int row = 1; row <= norms; ++row) {
        sheet.SetText(row, NormNo, "1001001");
        sheet.SetText(row, RowId, std::to_string(row + 50));
        sheet.SetText(row, NormUnitSize, "1");
        sheet.SetText(row, NormDataRecord, "1001001,1,1,999,1");
    }
    state.report.SheetCount = 5;
    ui.ExpectExactMessage("分项工程预算表（分项）有问题，请点击计算按钮后再预览或打印 2");
    Choose(k03);
    EXPECT_EQ(ui.Messages().back().title, "问题提示");
    // The sheet was built; the count and its caption keep what they held.
    EXPECT_EQ(Head(2)[4], "1001001");  // no book: no prefix
    EXPECT_EQ(state.report.SheetCount, 5);
    // The last entry lies on sheet 32,768, which no 16-bit sheet number reaches.
    ui.ExpectExactMessage("改变工程细目时发生错误（表23），请重新试试。");
    Pick(norms - 1);
    EXPECT_EQ(ui.Messages().back().title, "问题提示");
}

}  // namespace item_budget_sheet_test

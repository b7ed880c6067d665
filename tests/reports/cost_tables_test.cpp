// Table 03, its current-item form, the detail-row and norm-number options and annex 附11, on small
// sheets whose norms, prices and rates make every part a round number, worked out by hand: a norm
// of labour 2 工日 at 50 and base price 100 per unit on 10 units costs 1000, other direct 10 %
// 100, site 5 % 50, indirect 20 % of 1150 230, in all 1380 (fee class 0: no equipment, profit, tax).
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <string>
#include <vector>

#include "base/number.h"
#include "calc/project_calculation.h"
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "reports/bind_reports.h"
#include "reports/cost_table_rows.h"
#include "reports/detail_row_options.h"
#include "reports/summary_table_frame.h"
#include "report_fixture.h"

namespace rtest {
namespace {

using Cells = std::map<int, std::string>;
using Texts = std::vector<std::string>;

constexpr const char* kFailure03 = "表03发生错误，请点击计算按钮后再预览或打印";

class CostTables : public ReportFixture {
protected:
    CostTables() { reports::RegisterReportWindowRoutines(registry); }

    void Project(std::int16_t kind, const std::vector<Cells>& rows) {
        OpenWithRows(kind, rows);
        state.prices.BudgetPrice(1) = 50;
        state.rates.EquipmentRate = state.rates.PlannedProfitRate = state.rates.CompositeTaxRate = 0;
        state.rates.OtherWorksRate = 0;
        state.report.CurrentReportTable = 3;
        ui.ClearMessages();
    }
    void Tick(ui::CheckBox& box, bool on) { box.SetValue(on ? ui::CheckBox::Checked : ui::CheckBox::Unchecked); }
    Texts Row(int row, int from, int to) const {
        Texts texts;
        for (int col = from; col <= to; ++col) texts.push_back(window->VSFlexGrid1.TextMatrix(row, col));
        return texts;
    }
    Texts Column(int col) const {
        Texts texts;
        for (int row = 1; row < window->VSFlexGrid1.Rows(); ++row) texts.push_back(window->VSFlexGrid1.TextMatrix(row, col));
        return texts;
    }
    const ui::Grid& Grid() const { return window->VSFlexGrid1; }
    Texts Captions() const { return {window->Label1.Caption(), window->Label3.Caption()}; }
};

// A norm row of labour `labour` 工日 and base price `base` per unit, on `qty` units.
Cells Norm(const std::string& normNo, const std::string& name, const std::string& qty, const std::string& labour,
           const std::string& base, const std::string& cost) {
    return {{core::NormNo, normNo},
            {core::RowName, name},
            {core::RowUnit, "m3"},
            {core::Quantity, qty},
            {core::FeeClassText, "0"},
            {core::RowId, "60"},
            {core::AdjustState, "0"},
            {core::NormLibrary, "预算"},
            {core::OtherDirectRate, "10"},
            {core::SiteRate, "5"},
            {core::IndirectRate, "20"},
            {core::NormUnitSize, "1"},
            {core::NormDataRecord, normNo + ",1," + labour + ",999," + base + ",-1"},
            {core::ConstructionCost, cost}};
}
Cells Heading(int level, const std::string& number, const std::string& name, const std::string& cost,
              const std::string& factors = "") {
    return {{core::Level1No + level - 1, number}, {core::RowName, name}, {core::RowId, "55"},
            {core::ConstructionCost, cost}, {core::NormUnitSize, factors}};
}
Cells Reserved(const std::string& id, const std::string& l1, const std::string& name, const std::string& cost = "") {
    return {{core::RowId, id}, {core::Level1No, l1}, {core::RowName, name}, {core::ConstructionCost, cost}};
}

// Part one of a budget: 项一 with 目1 (two norm rows, 1380 and 690) and a unit-price 目2 of 500.
std::vector<Cells> BudgetPartOne() {
    Cells unitPrice = Heading(2, "2", "单价项", "500");
    unitPrice[core::AdjustState] = "DJ";
    unitPrice[core::Quantity] = ".5";
    Cells normB = Norm("1010001", "挖土方", "10", "1", "50", "690");
    normB[core::UnitPrice] = "1234.5";
    return {
        Reserved("1", "", "第一部分  建筑安装工程费", "2570"),
        Heading(1, "一", "路基工程", "2570"),
        Heading(2, "1", "土方", "2070"),
        Norm("2028006", "填方", "10", "2", "100", "1380"),
        normB,
        unitPrice,
        Reserved("2", "九", "施工技术装备费"),
        Reserved("3", "十", "计划利润"),
    };
}

// An amount to the cent as the cost tables write it, with the value its text reads back as.
TEST(CentAmounts, TheTextOfTheRoundedAmountAndTheValueItReads) {
    struct Case {
        double x, c;
        const char* text;
        double value;
    };
    const Case cases[] = {
        {1234.5678, 0.50001, "1234.57", 1234.57}, {12.3, 0.50001, "12.3", 12.3},
        {100, 0.50001, "100", 100},               {0.05, 0.5, ".05", 0.05},
        {0.5, 0.5, ".5", 0.5},                    {-0.054, 0.50001, "-.05", -0.05},
        {-1234.5, 0.5, "-1234.5", -1234.5},       {0.004, 0.50001, "0", 0},
        {-0.004, 0.5, "0", 0},                    {2.675, 0.5, "2.68", 2.68},
        {999999999999.99, 0.5, "999999999999.99", 999999999999.99},
        {1e13 + 0.375, 0.5, "10000000000000.4", 10000000000000.4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        const reports::CentAmount amount = reports::CentAmountOf(k.x, k.c);
        EXPECT_EQ(amount.text, k.text);
        EXPECT_EQ(amount.value, k.value);
        EXPECT_EQ(amount.value, base::LenientNumber(amount.text));
    }
    // Below 10^12 the text is the general number form of the value, whatever the amount.
    double x = -2e11;
    for (int k = 0; k < 20000; ++k, x = x * -0.61 + 0.013 * k) {
        const reports::CentAmount amount = reports::CentAmountOf(x, 0.50001);
        ASSERT_TRUE(amount.exact) << x;
        ASSERT_EQ(amount.text, base::ShortNumber(amount.value)) << x;
        ASSERT_EQ(amount.value, base::LenientNumber(amount.text)) << x;
    }
}

TEST_F(CostTables, Table03OfASmallBudget) {
    Project(core::Budget, BudgetPartOne());
    state.display.NormNumberStyle = 1;
    Tick(window->Check7, false);
    reports::xd03bg(*window);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(window->Text7.Text(), "建 筑 安 装 工 程 费 计 算 表");
    ASSERT_EQ(Grid().Rows(), 9);
    EXPECT_EQ(Grid().Cols(), 20);
    EXPECT_EQ(Grid().TextMatrix(0, 4), "定  额\r\n基  价\r\n\r\n（元）");
    EXPECT_EQ(Grid().TextMatrix(0, 13), "间接费\r\n\r\n\r\n（元）");
    EXPECT_EQ(Grid().TextMatrix(0, 14), "施工技\r\n术装备\r\n费(元)\r\n费  率\r\n0%");
    EXPECT_EQ(Grid().ColWidth(19), 0);
    const std::map<int, Texts> rows = {
        {1, {"", "第一部分  建筑安装工程费", "", "", "1500", "1500", "", "", "1500", "150", "75", "1725", "1725", "345",
             "", "", "", "2570", "", ""}},
        {2, {"项一", "路基工程", "", "", "1500", "1500", "", "", "1500", "150", "75", "2225", "1725", "345", "", "", "",
             "2570", "", ""}},
        {3, {"目1", "土方", "", "", "1500", "1500", "", "", "1500", "150", "75", "1725", "1725", "345", "", "", "",
             "2070", "", ""}},
        {4, {"2-28-6", "填方", "m3", "10", "1000", "1000", "", "", "1000", "100", "50", "1150", "1150", "230", "", "",
             "", "1380", "", "18"}},
        {5, {"1-10-1", "挖土方", "m3", "10", "500", "500", "", "", "500", "50", "25", "575", "575", "115", "", "", "",
             "690", "1234.5", "18"}},
        {6, {"目2", "单价项", "", "0.5", "", "", "", "", "", "", "", "500", "", "", "", "", "", "500", "", ""}},
        {7, Texts(20, "")},
    };
    for (const auto& [row, want] : rows) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Row(row, 0, 19), want);
    }
    EXPECT_EQ(Row(8, 0, 19), Row(1, 0, 19));
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 1页", "共 1 页"}));
    EXPECT_EQ(state.rowCost.RowFeeCursor, sheet.Rows());

    // The rates in the heads without the number's blank.
    state.rates.EquipmentRate = 0.5;
    state.rates.CompositeTaxRate = 3.41;
    reports::xd03bg(*window);
    EXPECT_EQ(Grid().TextMatrix(0, 14), "施工技\r\n术装备\r\n费(元)\r\n费  率\r\n.5%");
    EXPECT_EQ(Grid().TextMatrix(0, 16), "综合\r\n税金\r\n(元)\r\n费率\r\n3.41%");
    state.rates.EquipmentRate = state.rates.CompositeTaxRate = 0;

    // Formatted: two decimals in the cost columns, the quantity keeps its own digits.
    Tick(window->Check19, true);
    reports::xd03bg(*window);
    EXPECT_EQ(Row(5, 3, 5), (Texts{"10", "500.00", "500.00"}));
    EXPECT_EQ(Grid().TextMatrix(5, 18), "1234.50");
    EXPECT_EQ(Grid().TextMatrix(6, 3), "0.5");
    Tick(window->Check19, false);

    // Norm numbers as stored with the style off (0); any other value turns it on, then hidden (the
    // window opens with them hidden).
    const std::pair<std::int16_t, const char*> styles[] = {{2, "2-28-6"}, {-1, "2-28-6"}, {0, "2028006"}};
    for (const auto& [style, shown] : styles) {
        SCOPED_TRACE(style);
        state.display.NormNumberStyle = style;
        reports::xd03bg(*window);
        EXPECT_EQ(Grid().TextMatrix(4, 0), shown);
    }
    Tick(window->Check7, true);
    reports::xd03bg(*window);
    EXPECT_EQ(Grid().TextMatrix(4, 0), "");
}

TEST_F(CostTables, HeadingFactorsAndTheEndsOfTheWalk) {
    // A bill: the heading's factors hold for the norm rows directly below it; the walk ends before
    // the row of RowId 9 and the list total (RowId 8) takes the totals.
    Cells machine = Norm("1010001", "挖方", "10", "2", "100", "1380");
    machine[core::NormDataRecord] = "1010001,1,2,401,1,999,100,-1";
    state.prices.BudgetPrice(401) = 100;
    Project(core::BillOfQuantities, {
                                        Reserved("31", "第200章", "路基", "3000"),
                                        Heading(2, "202", "挖方", "1500", "3322,1.05,0,1.1"),
                                        machine,
                                        Heading(2, "203", "填方", "1500"),
                                        machine,
                                        Reserved("8", "", "第100章至700章清单合计", "3000"),
                                        Reserved("9", "", "已包含在清单中的专项暂定金额小计"),
                                    });
    state.prices.BudgetPrice(401) = 100;
    reports::xd03bg(*window);
    EXPECT_TRUE(ui.Messages().empty());
    ASSERT_EQ(Grid().Rows(), 7);
    EXPECT_EQ(Grid().TextMatrix(2, 0), "202");
    // Labour 1000 and machine 1000 plain, 1050 and 1100 under the factors.
    EXPECT_EQ(Row(3, 5, 8), (Texts{"1050", "", "1100", "2150"}));
    EXPECT_EQ(Row(5, 5, 8), (Texts{"1000", "", "1000", "2000"}));
    EXPECT_EQ(Row(6, 1, 1), (Texts{"第100章至700章清单合计"}));
    EXPECT_EQ(Row(6, 5, 8), (Texts{"2050", "", "2100", "4150"}));

    // A free table walks every row and closes with "合  计" over the norm and unit-price rows.
    const Cells unitPrice = {{core::RowName, "单价"}, {core::AdjustState, " DJ "}, {core::ConstructionCost, "500"}};
    Project(core::BillOfQuantities, {Heading(1, "1", "清单", "1380"), Norm("1010001", "挖方", "10", "2", "100", "1380"),
                                     unitPrice, Reserved("", "", "末行", "7")});
    state.identity.SheetStyle = core::FreeTableStyle;
    reports::xd03bg(*window);
    EXPECT_TRUE(ui.Messages().empty());
    ASSERT_EQ(Grid().Rows(), 5);
    EXPECT_EQ(Row(4, 0, 17), (Texts{"", "合  计", "", "", "1000", "1000", "", "", "1000", "100", "50", "1650", "1150",
                                     "230", "", "", "", "1880"}));
    state.identity.SheetStyle = 0;

    // A budget without RowId 2 fails at its last row and keeps the previous sheet count.
    Project(core::Budget, {Reserved("1", "", "第一部分  建筑安装工程费", "1380"), Norm("1010001", "挖方", "10", "2", "100", "1380")});
    reports::SetSheetCount(*window, 4);
    ui.ExpectExactMessage(std::string(kFailure03) + " 2");
    reports::xd03bg(*window);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, std::string(kFailure03) + " 2");
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_EQ(state.report.SheetCount, 4);
}

TEST_F(CostTables, ProposalHeadsEmptyPartOneAndSheetCounts) {
    // Kind 6 heads; a part one without items leaves the head row and one empty row.
    Project(core::ProjectProposal, {Reserved("1", "", "第一部分  建筑安装工程费"), Reserved("2", "六", "综合利税费"),
                                    Reserved("3", "", "第二部分")});
    state.rates.ProposalRates(1) = 10;
    reports::xd03bg(*window);
    EXPECT_EQ(Grid().TextMatrix(0, 13), "综  合\r\n费  用\r\n\r\n（元）");
    EXPECT_EQ(Grid().TextMatrix(0, 16), "综  合\r\n利  税\r\n（元）\r\n费  率\r\n10%");
    EXPECT_EQ(Grid().Rows(), 2);
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 1页", "共 1 页"}));

    // n body rows after the removal: 32 make one sheet, 33 two.
    for (const int body : {32, 33}) {
        SCOPED_TRACE(body);
        std::vector<Cells> rows{Reserved("1", "", "第一部分  建筑安装工程费", "100")};
        for (int k = 0; k < body - 3; ++k) rows.push_back(Heading(1, std::to_string(k + 1), "项", "100"));
        rows.push_back(Reserved("2", "九", "施工技术装备费"));
        rows.push_back(Reserved("3", "十", "计划利润"));
        Project(core::Budget, rows);
        reports::xd03bg(*window);
        EXPECT_EQ(Grid().Rows(), body + 1);  // the head row, part one, its items, the empty row and the copy
        EXPECT_EQ(state.report.SheetCount, body == 32 ? 1 : 2);
    }
}

}  // namespace
}  // namespace rtest

namespace rtest {
namespace {

// ---- The current item ----

TEST_F(CostTables, TheCurrentItemByTheFocusRowOfTheSheet) {
    struct Case {
        const char* what;
        int focus;
        std::vector<Texts> rows;  // columns 0, 1, 4, 5, 11, 17, 19
        std::string message;
    };
    const Texts headRow = {"", "第一部分  建筑安装工程费"};
    const std::vector<Case> cases = {
        {"目1 lists its norm rows up to 目2",
         3,
         {{"目1", "土方", "1500", "1500", "1725", "2070", "79"},
          {"", "填方", "1000", "1000", "1150", "1380", "18"},
          {"", "挖土方", "500", "500", "575", "690", "18"}},
         ""},
        {"项一 sums the norm rows, not 目1's sum; 目2 on the last row gets nothing",
         2,
         {{"项一", "路基工程", "1500", "1500", "1725", "2570", "80"},
          {"目1", "土方", "1500", "1500", "1725", "2070", "79"},
          {"", "填方", "1000", "1000", "1150", "1380", "18"},
          {"", "挖土方", "500", "500", "575", "690", "18"},
          {"目2", "单价项", "", "", "", "500", "79"}},
         ""},
        // 1.05 on labour only: the norm's base price is worked out again from its pairs at base
        // prices, 2 × 50 × 1.05 a unit.
        {"a norm row alone, with the factors of the heading above it", 4, {{"", "填方", "1050", "1050", "1207.5", "1449", "18"}}, ""},
        {"the head row of the sheet: row 1, which has no level", 0, {}, ""},
        {"a reserved row is refused", 7, {}, "本分项下没有可显示的项目,请检查相关设置."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Cells> rows = BudgetPartOne();
        if (c.focus == 4) rows[2][core::NormUnitSize] = "3322,1.05,0,1";
        Project(core::Budget, rows);
        state.catalogue.BasePrice(1) = 50;
        reports::xd03bg(*window);
        sheet.SetRow(c.focus);
        if (!c.message.empty()) ui.ExpectExactMessage(c.message);
        Tick(window->Check27, true);
        if (!c.message.empty()) {
            EXPECT_EQ(ui.Messages().back().title, "信息提示");
        }
        ASSERT_EQ(Grid().Rows(), static_cast<int>(c.rows.size()) + 1);
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            SCOPED_TRACE(i + 1);
            const int g = static_cast<int>(i) + 1;
            EXPECT_EQ((Texts{Grid().TextMatrix(g, 0), Grid().TextMatrix(g, 1), Grid().TextMatrix(g, 4),
                             Grid().TextMatrix(g, 5), Grid().TextMatrix(g, 11), Grid().TextMatrix(g, 17),
                             Grid().TextMatrix(g, 19)}),
                      c.rows[i]);
        }
        EXPECT_EQ(Grid().TextMatrix(0, 1), "工 程 名 称");  // the head row of table 03 stays
        EXPECT_EQ(Captions(), (Texts{"第 1页  共 1页", "共 1 页"}));
    }

    // With "不列出工程细目" the headings close up, numbered, with no empty row before the last.
    Project(core::Budget, BudgetPartOne());
    reports::xd03bg(*window);
    sheet.SetRow(2);
    Tick(window->Check27, true);
    Tick(window->Check5, true);
    ASSERT_EQ(Grid().Rows(), 4);
    EXPECT_EQ(Column(1), (Texts{"路基工程", "土方", "单价项"}));
    EXPECT_EQ(Column(19), (Texts{"1", "2", "3"}));
    EXPECT_EQ(Grid().TextMatrix(1, 4), "1500");
    EXPECT_FALSE(window->Check7.Enabled());

    // Unticked, the whole table again.
    Tick(window->Check5, false);
    Tick(window->Check27, false);
    EXPECT_EQ(Grid().Rows(), 9);
    EXPECT_TRUE(window->Check7.Enabled());
}

// ---- The detail-row option ----

TEST_F(CostTables, Table03WithoutItsDetailRows) {
    Project(core::Budget, BudgetPartOne());
    reports::xd03bg(*window);
    Tick(window->Check5, true);
    ASSERT_EQ(Grid().Rows(), 7);
    EXPECT_EQ(Column(1), (Texts{"第一部分  建筑安装工程费", "路基工程", "土方", "单价项", "", "第一部分  建筑安装工程费"}));
    EXPECT_EQ(Row(6, 4, 5), (Texts{"1500", "1500"}));
    EXPECT_EQ(Row(5, 0, 19), Texts(20, ""));
    EXPECT_FALSE(window->Check7.Enabled());
    Tick(window->Check5, false);
    EXPECT_EQ(Grid().Rows(), 9);
    EXPECT_EQ(Grid().TextMatrix(4, 19), "18");
    EXPECT_TRUE(window->Check7.Enabled());
}

TEST_F(CostTables, TheCloseUpOfEachTableOnGridsOfItsShape) {
    struct Case {
        const char* what;
        std::int16_t code;
        int cols;
        int staying;   // body rows that stay
        int details;   // detail rows among them, before the last
        int rows;      // rows after closing up
        int sheets;
    };
    const Case cases[] = {
        {"03: 64 rows stay and the last moves down: 66 rows", 3, 20, 64, 1, 66, 3},
        {"03: no row stays: the head row and one empty row", 3, 20, 0, 3, 2, 1},
        {"附11 moves its last row too", 31, 21, 3, 2, 5, 1},
        {"附05 with 62 body rows", 25, 9, 62, 2, 63, 2},
        {"附05 with 63 body rows", 25, 9, 63, 2, 64, 3},
        {"附06 with 33 body rows", 26, 14, 33, 1, 34, 2},
    };
    Open(core::Budget);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const reports::CloseUpRule* rule = reports::CloseUpRuleOf(c.code);
        ASSERT_NE(rule, nullptr);
        ui::Grid& grid = window->VSFlexGrid1;
        grid.Clear();
        grid.SetRows(c.staying + c.details + 1);
        grid.SetCols(c.cols);
        grid.SetFixedRows(1);
        // The detail rows stand between the staying ones; a table of details alone has no other row.
        std::vector<bool> details;
        for (int s = 0, d = 0; s < c.staying || d < c.details;) {
            if (s < c.staying) details.push_back(false), ++s;
            if (d < c.details) details.push_back(true), ++d;
        }
        int row = 1;
        for (int k = 0; k < c.staying + c.details; ++k, ++row) {
            const bool detail = details[static_cast<std::size_t>(k)];
            if (c.code == 25) {
                grid.SetTextMatrix(row, 3, detail ? "1" : "");
                grid.SetTextMatrix(row, 4, "项" + std::to_string(row));
            } else {
                grid.SetTextMatrix(row, rule->detailCol, detail ? "18" : "");
                grid.SetTextMatrix(row, 1, "项" + std::to_string(row));
            }
        }
        reports::CloseUpDetailRows(*window, *rule);
        EXPECT_EQ(grid.Rows(), c.rows);
        EXPECT_EQ(grid.Cols(), c.cols);
        EXPECT_EQ(state.report.SheetCount, c.sheets);
        const int nameCol = c.code == 25 ? 4 : 1;
        // The rows that stay keep their order.
        std::string previous;
        for (int r = 1; r < grid.Rows(); ++r) {
            const std::string& name = grid.TextMatrix(r, nameCol);
            if (name.empty()) continue;
            EXPECT_LT(std::stoi(previous.empty() ? "0" : previous.substr(3)), std::stoi(name.substr(3)));
            previous = name;
        }
        if (c.code == 25) {
            for (int r = 1; r < grid.Rows(); ++r) EXPECT_EQ(grid.TextMatrix(r, 3), "");
        }
    }
}

TEST_F(CostTables, TheOptionsCallTheBuildersOfTheRegistry) {
    // 附05's builder stands in the registry; the option builds it again and closes it up.
    int builds = 0;
    registry.SetRoutine("xd25bg", [&](reports::frmdywj& w) {
        ++builds;
        ui::Grid& grid = w.VSFlexGrid1;
        grid.Clear();
        grid.SetRows(4);
        grid.SetCols(9);
        const char* names[3] = {"第100章", "清理现场", "第200章"};
        for (int r = 1; r <= 3; ++r) grid.SetTextMatrix(r, 4, names[r - 1]);
        grid.SetTextMatrix(2, 3, "1");
    });
    Open(core::BillOfQuantities);
    Choose("附05  工程量清单（01表格式）");
    EXPECT_EQ(builds, 1);
    Tick(window->Check5, true);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(Column(4), (Texts{"第100章", "第200章"}));
    // Choosing another table unticks the option quietly.
    Choose("附05  工程量清单（01表格式）");
    EXPECT_EQ(window->Check5.Value(), ui::CheckBox::Unchecked);
    EXPECT_EQ(builds, 3);
}

// ---- 附11 ----

TEST_F(CostTables, Annex11OfASmallBudget) {
    std::vector<Cells> rows = BudgetPartOne();
    rows[3][core::FeeClassText] = "1";
    Project(core::Budget, rows);
    state.report.CurrentReportTable = 31;
    const auto rate = [&](int k, double p) { state.rates.RateTable(k) = p; };  // class 1
    rate(1, 2);
    rate(7, 1);
    rate(9, 3);
    rate(16, 4);
    rate(17, 0.5);
    Tick(window->Check7, false);
    reports::xd31bg(*window);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(window->Text7.Text(), "综  合  费  率  计  算  表");
    ASSERT_EQ(Grid().Rows(), 9);
    EXPECT_EQ(Grid().Cols(), 21);
    EXPECT_EQ(Grid().TextMatrix(0, 9), "Σ其他直接费合计");
    EXPECT_EQ(Grid().CellBackColor(3, 16), 0x00C0FFC0u);
    // B1 1000: 冬季 2 % 20, 施工辅助 1 % 10, 临时设施 3 % 30; B2 1150: 企业管理费 4 % 46, 财务费用 .5 % 5.75.
    const Texts normA = {"2028006", "填方", "20", "", "", "", "", "", "10", "100", "30", "", "", "", "", "",
                         "50", "46", "5.75", "230", "18"};
    const Texts normB = {"1010001", "挖土方", "", "", "", "", "", "", "", "50", "", "", "", "", "", "", "25", "", "",
                         "115", "18"};
    const Texts sums = {"20", "", "", "", "", "", "10", "150", "30", "", "", "", "", "", "75", "46", "5.75", "345"};
    EXPECT_EQ(Row(4, 0, 20), normA);
    EXPECT_EQ(Row(5, 0, 20), normB);
    EXPECT_EQ(Row(1, 2, 19), sums);
    EXPECT_EQ(Row(2, 2, 19), sums);
    EXPECT_EQ(Row(3, 2, 19), sums);
    EXPECT_EQ(Row(2, 0, 1), (Texts{"项一", "路基工程"}));
    EXPECT_EQ(Row(6, 0, 19), (Texts{"目2", "单价项", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(Row(7, 0, 20), Texts(21, ""));
    EXPECT_EQ(Row(8, 0, 20), Row(1, 0, 20));

    // Formatted, every amount shows two decimals.
    Tick(window->Check19, true);
    reports::xd31bg(*window);
    EXPECT_EQ(Row(4, 2, 3), (Texts{"20.00", ""}));
    Tick(window->Check19, false);

    // A fee class outside 0 to 15 fails with the table's message.
    rows[3][core::FeeClassText] = "16";
    Project(core::Budget, rows);
    ui.ExpectExactMessage("附11发生错误，请点击计算按钮后再预览或打印");
    reports::xd31bg(*window);
}

TEST_F(CostTables, Annex11OfABillAndOfAFreeTable) {
    const std::vector<Cells> bill = {
        Reserved("31", "第200章", "路基", "1380"),
        Norm("1010001", "挖方", "10", "2", "100", "1380"),
        Reserved("8", "", "第100章至700章清单合计", "1380"),
        Reserved("9", "", "已包含在清单中的专项暂定金额小计"),
    };
    Project(core::BillOfQuantities, bill);
    reports::xd31bg(*window);
    ASSERT_EQ(Grid().Rows(), 5);
    EXPECT_EQ(Row(1, 0, 1), (Texts{"第200章", "路基"}));
    EXPECT_EQ(Row(4, 1, 1), (Texts{"已包含在清单中的专项暂定金额小计"}));
    EXPECT_EQ(Row(4, 9, 9), (Texts{"100"}));
    state.identity.SheetStyle = core::FreeTableStyle;
    reports::xd31bg(*window);
    EXPECT_EQ(Row(4, 1, 1), (Texts{"合  计"}));
    EXPECT_EQ(Row(4, 19, 19), (Texts{"230"}));
    state.identity.SheetStyle = 0;

    // 33 grid rows make one sheet, 34 two.
    for (const int gridRows : {33, 34}) {
        SCOPED_TRACE(gridRows);
        std::vector<Cells> rows{Reserved("1", "", "第一部分  建筑安装工程费")};
        for (int k = 0; k < gridRows - 4; ++k) rows.push_back(Heading(1, std::to_string(k + 1), "项", "1"));
        rows.push_back(Reserved("2", "九", "施工技术装备费"));
        rows.push_back(Reserved("3", "十", "计划利润"));
        Project(core::Budget, rows);
        reports::xd31bg(*window);
        EXPECT_EQ(Grid().Rows(), gridRows);
        EXPECT_EQ(state.report.SheetCount, gridRows == 33 ? 1 : 2);
    }
}

}  // namespace
}  // namespace rtest


namespace rtest {
namespace {

// The sample budget computed as F5 computes it, its norm rows costed again by table 03. Worked out
// from the rows' records, quantities and rate columns at the sample's prices (labour 62.5, machines
// 402 1342.8, 410 991.38, 446 488.54, 670 458.48, 650 465.72) and rates (equipment 3 %, profit 4 %,
// tax 3.41 %): e.g. 7001001 on 1.5 km: base 1.5 × 11004 = 16506, labour 1.5 × 185 × 62.5 = 17343.75,
// other direct 1.43 % and site 5.62 % of the base, indirect 3.58 % of the three, equipment and
// profit on indirect plus 定额直接工程费, tax 3.41 % of indirect, 直接工程费 and profit.
TEST_F(CostTables, Table03OfTheSampleBudget) {
    sheet.SetCols(core::SheetColumnCount);
    core::Drglj(state, app.ProgramFolder(), ui);
    state.identity.ProjectKind = core::Budget;
    ASSERT_EQ(qftest::OpenProjectFile(app, qftest::SampleProject(folder, "示例预算.ggy")), core::ReadOutcome::Completed);
    calc::Gcxmjs(app);
    OpenWindow();
    ui.ClearMessages();
    Tick(window->Check7, false);
    reports::xd03bg(*window);
    EXPECT_TRUE(ui.Messages().empty());
    const Texts road = {"16506",    "17343.75", "", "3293.03", "20636.78", "236.04", "927.64",
                        "21800.46", "17669.67", "632.57", "549.07", "732.09", "789.93", "24504.12"};
    const Texts excavator = {"115752",    "11812.5",   "", "120086.64", "131899.14", "1585.8",  "5938.08",
                             "139423.02", "123275.88", "4277.67", "3826.61",  "5102.14", "5074.18", "157703.62"};
    // 节1 adds its three norm rows (the two haulage rows 173712 and 20622 in base price ...).
    const Texts excavation = {"310086",    "11812.5",  "", "350310.66", "362123.16", "3509.71", "11826.4",
                              "377459.27", "325422.1", "7613.08", "9991.06",  "13321.41", "13585.24"};
    struct Line {
        int row;
        Texts head;  // columns 0 to 3
        Texts costs;  // from column 4
    };
    const Line lines[] = {
        {2, {"项一", "临时工程", "公路公里", "3.2"}, road},
        {3, {"目1", "临时道路", "km", "1.5"}, road},
        {4, {"7001001", "汽车便道 路基宽7m", "km", "1.5"}, road},
        {6, {"目1", "路基挖方", "m3", "42000"}, excavation},
        {7, {"节1", "挖土方", "m3", "42000"}, excavation},
        {8, {"1002001", "挖掘机挖装普通土", "m3", "42000"}, excavator},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(line.row);
        EXPECT_EQ(Row(line.row, 0, 3), line.head);
        EXPECT_EQ(Row(line.row, 4, 3 + static_cast<int>(line.costs.size())), line.costs);
    }
    // Headings keep their own amount in column 17.
    EXPECT_EQ(Row(2, 17, 18), (Texts{"24504.12", "7657.54"}));
}

}  // namespace
}  // namespace rtest

// Table 03, its current-item form, the detail-row and norm-number options and annex 附11, on small
// sheets whose norms, prices and rates make every part a round number, worked out by hand: a norm
// of labour 2 工日 at 50 and base price 100 per unit on 10 units costs 1000, other direct 10 %
// 100, site 5 % 50, indirect 20 % of 1150 230, in all 1380 (fee class 0: no equipment, profit, tax).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "reports/bind_reports.h"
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
        Open(kind);
        sheet.SetRows(static_cast<int>(rows.size()) + 1);
        sheet.ClearRange(ui::CellRange(1, 0, sheet.Rows() - 1, sheet.Cols() - 1));
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (const auto& [col, text] : rows[i]) sheet.SetText(static_cast<int>(i) + 1, col, text);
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

    // Norm numbers as stored, then hidden (the window opens with them hidden).
    state.display.NormNumberStyle = 0;
    reports::xd03bg(*window);
    EXPECT_EQ(Grid().TextMatrix(4, 0), "2028006");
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

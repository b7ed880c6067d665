// Table 02 and the resource totals it shares with 02-1: the quantities of a norm row by its record,
// the machine shifts broken down by the project's composition or the machine-shift tables (each
// read only when a machine needs it), 其他增工, the off-site loss and the part columns in groups.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "core/norm_db/norm_books.h"
#include "reports/bind_reports.h"
#include "reports/resource_totals.h"
#include "reports/summary_table_frame.h"
#include "report_fixture.h"

namespace rtest {
namespace {

using Cells = std::map<int, std::string>;
using Texts = std::vector<std::string>;

constexpr const char* kRecord = "1001001,1,10.5,290,2,401,0.5,999,1000,-1";

class ResourceTables : public ReportFixture {
protected:
    ResourceTables() { reports::RegisterReportWindowRoutines(registry); }

    // A budget: row 1, the part rows, then the 31 reserved rows of its end.
    void Budget(const std::vector<Cells>& partRows) {
        Open(core::Budget);
        std::vector<Cells> rows{{{core::RowId, "1"}, {core::RowName, "第一部分  建筑安装工程费"}}};
        rows.insert(rows.end(), partRows.begin(), partRows.end());
        for (int id = 2; id <= 32; ++id)
            rows.push_back({{core::RowId, std::to_string(id)}, {core::Level1No, id == 2 ? "九" : ""}, {core::RowName, "保留行"}});
        sheet.SetRows(static_cast<int>(rows.size()) + 1);
        sheet.ClearRange(ui::CellRange(1, 0, sheet.Rows() - 1, sheet.Cols() - 1));
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (const auto& [col, text] : rows[i]) sheet.SetText(static_cast<int>(i) + 1, col, text);
        for (int code = 0; code <= 1100; ++code) {
            state.catalogue.ResourceDefined(code) = 0;
            state.prices.BudgetPrice(code) = 0;
            state.catalogue.BasePrice(code) = 0;
        }
        for (int code = 0; code <= 700; ++code) state.prices.MachineComposition(code) = "";
        Resource(1, "人工", "工日");
        Resource(3, "机械工", "工日");
        Resource(264, "柴油", "kg");
        Resource(290, "砂", "m3");
        Resource(395, "", "t");
        Resource(401, "推土机", "台班");
        state.report.CurrentReportTable = 2;
    }
    void Resource(int code, const char* name, const char* unit) {
        state.catalogue.ResourceDefined(code) = static_cast<std::int16_t>(code);
        state.catalogue.ResourceName(code) = name;
        state.catalogue.ResourceUnit(code) = unit;
        state.prices.BudgetPrice(code) = 1;
    }
    static Cells NormRow(const std::string& record = kRecord) {
        return {{core::NormNo, "1001001"}, {core::RowName, "定额"}, {core::Quantity, "200"},
                {core::NormUnitSize, "100"}, {core::AdjustState, "0"}, {core::RowId, "60"},
                {core::NormDataRecord, record}};
    }
    static Cells Part(const std::string& number, const std::string& name) {
        return {{core::Level1No, number}, {core::RowName, name}, {core::RowId, "55"}};
    }
    std::filesystem::path MachineFile(core::normdb::SharedFile file) const {
        return core::normdb::SharedFilePath(app.ProgramFolder(), file);
    }
    void WriteMachines(core::normdb::SharedFile file, const std::vector<std::string>& lines) {
        std::filesystem::create_directories(MachineFile(file).parent_path());
        base::TextWriter writer(MachineFile(file));
        for (const std::string& line : lines) writer.WriteLine(line);
        writer.Close();
    }
    Texts Row(int row, int from, int to) const {
        Texts texts;
        for (int col = from; col <= to; ++col) texts.push_back(window->VSFlexGrid1.TextMatrix(row, col));
        return texts;
    }
    // The row of a resource code, -1 when not listed.
    int RowOf(int code) const {
        const ui::Grid& grid = window->VSFlexGrid1;
        for (int row = 1; row < grid.Rows(); ++row)
            if (grid.TextMatrix(row, 0) == std::to_string(code)) return row;
        return -1;
    }
};

TEST_F(ResourceTables, Table02OfOneNormRow) {
    Budget({Part("一", "临时工程"), NormRow()});
    WriteMachines(core::normdb::SharedFile::SupplementaryMachines, {"402,100,3,1"});
    WriteMachines(core::normdb::SharedFile::MachineShifts, {"401,150,3,2,264,30"});
    reports::xd02bg(*window);
    EXPECT_TRUE(ui.Messages().empty());
    const ui::Grid& grid = window->VSFlexGrid1;
    EXPECT_EQ(window->Text7.Text(), "人工、主要材料、机械台班数量汇总表");
    ASSERT_EQ(grid.Rows(), 7);
    ASSERT_EQ(grid.Cols(), 15);
    EXPECT_EQ(Row(0, 0, 5), (Texts{"代号", "规 格 名 称", " 单位", " 总数量", "临时工程", ""}));
    EXPECT_EQ(Row(0, 13, 14), (Texts{"%", "数量"}));
    // 200 / 100 of each pair; one shift of 401 brings 2 工日 of code 3 and 30 kg of 264; 290 loses 3 %.
    const std::map<int, Texts> want = {
        {1, {"1", "人工", "工日", "21", "21"}},   {3, {"3", "机械工", "工日", "2", "2"}},
        {264, {"264", "柴油", "kg", "30", "30"}}, {290, {"290", "砂", "m3", "4.12", "4"}},
        {395, {"395", "补充材料395", "t", "", ""}}, {401, {"401", "推土机", "台班", "1", "1"}},
    };
    for (const auto& [code, texts] : want) {
        SCOPED_TRACE(code);
        ASSERT_GT(RowOf(code), 0);
        EXPECT_EQ(Row(RowOf(code), 0, 4), texts);
    }
    EXPECT_EQ(Row(RowOf(290), 13, 14), (Texts{"3", "0.12"}));
    EXPECT_EQ(Row(RowOf(1), 13, 14), (Texts{"", ""}));
    EXPECT_EQ(grid.CellForeColor(RowOf(395), 1), 0x00C00000u);
    EXPECT_EQ(state.report.SheetCount, 1);

    // Formatted, every number shows two decimals.
    window->Check19.SetValue(ui::CheckBox::Checked);
    reports::xd02bg(*window);
    EXPECT_EQ(Row(RowOf(290), 3, 4), (Texts{"4.12", "4.00"}));
    window->Check19.SetValue(ui::CheckBox::Unchecked);

    // bcdejx.dpp comes first; jxtb.dpp is not opened when it has the machine, so it may be missing.
    WriteMachines(core::normdb::SharedFile::SupplementaryMachines, {"401,150,3,1"});
    std::filesystem::remove(MachineFile(core::normdb::SharedFile::MachineShifts));
    reports::xd02bg(*window);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(Row(RowOf(3), 3, 4), (Texts{"1", "1"}));
    EXPECT_EQ(Row(RowOf(264), 3, 4), (Texts{"", ""}));

    // The project's own composition comes before both files.
    state.prices.MachineComposition(1) = " 401,150,3,4";
    reports::xd02bg(*window);
    EXPECT_EQ(Row(RowOf(3), 3, 4), (Texts{"4", "4"}));
    state.prices.MachineComposition(1) = "";

    // A machine the tables lack breaks down into nothing; a missing table fails where it is opened,
    // with the table's text alone.
    WriteMachines(core::normdb::SharedFile::SupplementaryMachines, {"402,100,3,1"});
    reports::SetSheetCount(*window, 5);
    ui.ExpectExactMessage("表02发生错误，请点击计算按钮后再预览或打印  ");
    reports::xd02bg(*window);
    EXPECT_EQ(state.report.SheetCount, 5);

    // A failure while a part's rows are totalled names the row and its name.
    Budget({Part("一", "临时工程"), NormRow("1001001,1,1e400,999,1000,-1")});
    ui.ExpectExactMessage("表02发生错误，请点击计算按钮后再预览或打印   3定额");
    reports::xd02bg(*window);
}

TEST_F(ResourceTables, PartColumnsOtherLabourAndSheets) {
    // Ten items and "汇总": n = 11, 24 columns, 其他增工 in column 21, two column groups of sheets.
    std::vector<Cells> rows;
    for (int k = 1; k <= 10; ++k) {
        rows.push_back(Part(std::to_string(k), "项" + std::to_string(k)));
        rows.push_back(NormRow("1001001,1,10.5,999,1000,-1"));
    }
    Budget(rows);
    state.properties.SummaryToTable02 = " 汇总 ";
    state.properties.RoadClass = "三级公路";
    state.properties.MaintenanceMonths = 6;
    state.properties.RouteLength = 10;
    reports::xd02bg(*window);
    EXPECT_TRUE(ui.Messages().empty());
    const ui::Grid& grid = window->VSFlexGrid1;
    ASSERT_EQ(grid.Cols(), 24);
    EXPECT_EQ(Row(0, 12, 14), (Texts{"项9", "项10", ""}));
    EXPECT_EQ(Row(0, 21, 23), (Texts{"其他增工", "%", "数量"}));
    // 21 工日 a part; 6 months × 60 × 10 km.
    EXPECT_EQ(Row(RowOf(1), 3, 4), (Texts{"3810", "21"}));
    EXPECT_EQ(grid.TextMatrix(RowOf(1), 21), "3600");
    EXPECT_EQ(state.report.SheetCount, 2);
    EXPECT_EQ(window->Label3.Caption(), "共 2 页");

    // A bill of quantities never gets 其他增工.
    Open(core::BillOfQuantities);
    state.properties.SummaryToTable02 = "汇总";
    reports::xd02bg(*window);
    EXPECT_EQ(window->VSFlexGrid1.Cols(), 15);
    EXPECT_NE(window->VSFlexGrid1.TextMatrix(0, 12), "其他增工");
}

TEST_F(ResourceTables, MorePartsThanPartColumnsWidenTheGrid) {
    // The reserved row 2 stands before the items: no part is counted, but the walk meets eleven.
    std::vector<Cells> rows{{{core::RowId, "2"}, {core::Level1No, "九"}, {core::RowName, "施工技术装备费"}}};
    for (int k = 1; k <= 10; ++k) {
        rows.push_back(Part(std::to_string(k), "项" + std::to_string(k)));
        rows.push_back(NormRow("1001001,1,10.5,999,1000,-1"));
    }
    Budget(rows);
    reports::xd02bg(*window);
    EXPECT_TRUE(ui.Messages().empty());
    const ui::Grid& grid = window->VSFlexGrid1;
    ASSERT_EQ(grid.Cols(), 24);
    EXPECT_EQ(Row(0, 4, 4), (Texts{"施工技术装备费"}));
    EXPECT_EQ(Row(0, 12, 14), (Texts{"项8", "项9", "项10"}));
    EXPECT_EQ(Row(0, 22, 23), (Texts{"%", "数量"}));
    EXPECT_EQ(Row(RowOf(1), 3, 5), (Texts{"210", "", "21"}));
    EXPECT_EQ(grid.TextMatrix(RowOf(1), 14), "21");
}

TEST_F(ResourceTables, TheSharedTotals) {
    Budget({});
    reports::ResourceTotals totals(*window);
    // Fee class 9 labour goes to the night base without factors; a heading's 1.2 on labour prices
    // entry 999 from the pairs at base prices.
    state.catalogue.BasePrice(1) = 50;
    state.catalogue.BasePrice(290) = 10;
    sheet.SetRows(4);
    sheet.SetText(1, core::NormUnitSize, "3322,1.2,1,1");
    for (int row : {2, 3}) {
        for (const auto& [col, text] : NormRow()) sheet.SetText(row, col, text);
    }
    sheet.SetText(2, core::FeeClassText, "9  构造物Ⅱ");
    sheet.SetText(3, core::NormUnitSize, "0");
    state.report.NightLabourBase = 0;
    totals.TotalSheetRow(1);
    totals.TotalSheetRow(2);
    totals.TotalSheetRow(3);  // a unit size of 0 adds nothing
    EXPECT_DOUBLE_EQ(totals.Quantity(1), 25.2);
    EXPECT_DOUBLE_EQ(state.report.NightLabourBase, 21);
    EXPECT_DOUBLE_EQ(totals.Quantity(999), 10.5 * 50 * 2 * 1.2 + 2 * 10 * 2);
    sheet.SetText(1, core::NormUnitSize, "1");
    totals.ClearQuantities();
    totals.TotalSheetRow(1);
    totals.TotalSheetRow(2);
    EXPECT_DOUBLE_EQ(totals.Quantity(999), 2000);

    struct Loss {
        int code;
        double total, rate, quantity, withLoss;
    };
    for (const Loss& c : {Loss{285, 100, 2.5, 2.5, 102.5}, Loss{240, 100, 0, 0, 100}, Loss{370, 100, 0, 0, 100},
                          Loss{290, 1.2345, 3, 0.037, 1.272}}) {
        SCOPED_TRACE(c.code);
        const reports::ResourceTotals::Loss loss = totals.TransportLoss(c.code, c.total);
        EXPECT_DOUBLE_EQ(loss.rate, c.rate);
        EXPECT_DOUBLE_EQ(loss.quantity, c.quantity);
        EXPECT_DOUBLE_EQ(loss.totalWithLoss, c.withLoss);
    }
    state.properties.RoadClass = "高速公路";
    state.properties.MaintenanceMonths = 6;
    state.properties.RouteLength = 10;
    state.properties.WinterLabourRate = 1;
    state.properties.NightLabourRate = 10;
    state.properties.TemporaryLabour = 0.006;
    state.report.NightLabourBase = 21;
    // 1800 + 1 % of 100 + 10 % of the night base 21 + 0.006, to two decimals.
    EXPECT_DOUBLE_EQ(totals.OtherAdditionalLabour(100), 1803.11);
}

}  // namespace
}  // namespace rtest

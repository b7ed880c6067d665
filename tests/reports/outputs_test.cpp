// The report window's "到剪切板": the title caption, every grid row with its cells joined by "\",
// the columns each table leaves out, CR LF after every line; and "预览" without its binding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixture.h"
#include "reports/report_table_registry.h"

namespace rtest {
namespace {

// Fires the click events of the output buttons and checks what reaches the clipboard, the
// exporters or the message box. The clipboard tests use Show to put the same small grid under
// different tables, so that only the table's code decides the text. The Excel test puts recorders
// into the registry and looks at which one ran. Expected messages are announced before the click
// that raises them.
class ReportOutputs : public ReportFixture {
protected:
    // Chooses the table of the code and lays a grid of 2 rows and 4 columns.
    void Show(std::int16_t code) {
        // The table is chosen first and the cells and caption are written afterwards, so nothing
        // the choice does to them can end up in the copied text.
        Choose(std::string(reports::ReportTableRowOf(code)->titles.front().text));
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(state.report.CurrentReportTable, code);
        ui::Grid& grid = window->VSFlexGrid1;
        grid.SetRows(2);
        grid.SetCols(4);
        const char* cells[2][4] = {{"项", "名称", "金额", "备注"}, {"1", "路基", "12.50", "甲"}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 4; ++c) grid.SetTextMatrix(r, c, cells[r][c]);
        window->Label2.SetCaption("标题");
    }
};

TEST_F(ReportOutputs, ClipboardLeavesOutTheColumnsOfEachTable) {
    Open(core::Budget);
    // The columns left out are the last ones: table 03 drops one of four (备注), code 21 drops two
    // (金额 and 备注) and code 1 none.
    const struct {
        std::int16_t code;
        const char* text;
    } cases[] = {{3, "标题\r\n项\\名称\\金额\r\n1\\路基\\12.50\r\n"},
                 {21, "标题\r\n项\\名称\r\n1\\路基\r\n"},
                 {1, "标题\r\n项\\名称\\金额\\备注\r\n1\\路基\\12.50\\甲\r\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Show(c.code);
        ui.ExpectExactMessage("表格中数据已复制到剪切板，您可粘贴到其他程序中。");
        window->Command4.Click.Fire();
        EXPECT_EQ(ui.Clipboard(), c.text);
        EXPECT_EQ(ui.LastMessage()->title, "问题提示");
        EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Information);
    }
}

TEST_F(ReportOutputs, ClipboardCopiesEmptyAndHiddenRowsAndBackslashesAsTheyStand) {
    Open(core::Budget);
    Show(1);
    ui::Grid& grid = window->VSFlexGrid1;
    // Growing from 2 to 4 rows leaves row 2 blank, and its four empty cells come out as three bare
    // separators. Row 1 is hidden by height 0 but still copied. The backslash inside row 3 is not
    // escaped, so it looks like a separator in the text.
    grid.SetRows(4);
    grid.SetTextMatrix(3, 0, "a\\b");
    grid.SetRowHeight(1, 0);
    ui.ExpectMessage("已复制");
    window->Command4.Click.Fire();
    EXPECT_EQ(ui.Clipboard(), "标题\r\n项\\名称\\金额\\备注\r\n1\\路基\\12.50\\甲\r\n\\\\\\\r\na\\b\\\\\\\r\n");
}

TEST_F(ReportOutputs, PreviewWithoutItsBindingFails) {
    Open(core::Budget);
    ui.ExpectExactMessage("在打印预览时发生错误，请重新试试。");
    window->Command3.Click.Fire();
}

TEST_F(ReportOutputs, ExcelGoesToTheExporterOfTheCodeAndVariant) {
    std::vector<std::string> exported;
    // The recorders stand in for the exporters, so a click only notes the name it was routed to.
    for (const char* name : {"dexcel20", "dexcel43", "Dexcel431", "dexcel432", "dexcel50", "dexcel80"})
        registry.SetRoutine(name, [&exported, name](reports::frmdywj&) { exported.push_back(name); });
    Open(core::BillOfQuantities);
    const struct {
        std::int16_t code;
        const char* variant;
        const char* exporter;  // "" for none
    } cases[] = {{43, "3", "Dexcel431"}, {43, "4", "dexcel432"}, {43, "7", "dexcel432"}, {43, "8", ""},
                 {43, "0", "dexcel43"},  {55, "", "dexcel50"},   {59, "", "dexcel80"},  {44, "", "dexcel80"},
                 {5, "", "dexcel20"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " V" + c.variant);
        const reports::ReportTableRow* row = reports::ReportTableRowOf(c.code);
        // The last title is taken here, and the ASSERT below confirms that it led to the intended
        // code.
        Choose(std::string(row->titles.back().text));
        ASSERT_EQ(state.report.CurrentReportTable, c.code);
        // A bare digit is enough as picker text; an empty variant leaves the picker as the choice
        // set it.
        if (*c.variant != '\0') window->Combo15.SetText(c.variant);
        exported.clear();
        window->Command6.Click.Fire();
        // Comparing whole lists also catches a second exporter, or one that runs for variant 8,
        // where none may.
        EXPECT_EQ(exported, *c.exporter ? std::vector<std::string>{c.exporter} : std::vector<std::string>{});
    }
    EXPECT_TRUE(ui.Messages().empty()) << ui.Messages().front().text;
}

TEST_F(ReportOutputs, ExcelRefusesATableWithoutItsExporter) {
    Open(core::Budget);
    Show(3);
    ui.ExpectExactMessage("报表“03表  建筑安装工程费计算表”的电子表格输出尚未提供。");
    window->Command6.Click.Fire();
    EXPECT_EQ(ui.LastMessage()->title, "信息提示");
}

// Codes not named here must leave out 0 columns, so a new table that drops some has to be added to
// this list.
TEST(ReportTableRows, ClipboardColumnsLeftOut) {
    for (const reports::ReportTableRow& row : reports::ReportTableRows()) {
        SCOPED_TRACE(row.table);
        const int expected = (row.code == 21 || row.code == 50) ? 2
                             : (row.code == 3 || row.code == 26 || row.code == 31 || row.code == 35 ||
                                row.code == 51 || row.code == 52 || row.code == 53)
                                 ? 1
                                 : 0;
        EXPECT_EQ(row.clipboardColumnsLeftOut, expected);
    }
}

}  // namespace
}  // namespace rtest

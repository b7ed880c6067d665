// The worksheets of 附18, the matrix analysis of four 细目 a sheet: the 项 × 细目 walk of an
// all-sheets export read back from the file, the forms of the variant list (the closing line's
// blocks, the frame to row 39 or 69, the widths of form 4, the 安徽 entries' information rows and
// category column), the item line from the project sheet and a 项 the sheet does not hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/mod_pub_var.h"
#include "core/sheet_columns.h"
#include "export/page_loop.h"
#include "export_fixture.h"
#include "platform/xlsx/xlsx_workbook.h"
#include "support/temp_folder.h"
#include "support/xlsx_readback.h"

namespace xtest {
namespace {

using qftest::At;

std::string Row(const char* first, const char* last, int row) {
    return first + std::to_string(row) + ":" + last + std::to_string(row);
}

// The head merges every form shares: A4:A9 and five blocks of three in rows 4 to 8.
std::vector<std::string> HeadMerges() {
    std::vector<std::string> merges = {"A4:A9"};
    for (int row = 4; row <= 8; ++row)
        for (const auto& [first, last] : {std::pair{"B", "D"}, {"E", "G"}, {"H", "J"}, {"K", "M"}, {"N", "P"}})
            merges.push_back(Row(first, last, row));
    return merges;
}

const std::string kGap(8, ' ');

class Annex18Layouts : protected qftest::WithWorkbookWriter, public ExportFixture {
protected:
    Annex18Layouts() : ExportFixture(nullptr, &workbookWriter) {
        state.properties.CompilingUnit = "青枫路桥公司";
        window.title = "分项工程单价分析表";
        window.variant = "0   默认单价分析表";
        sheet.SetCols(core::SheetColumnCount);
        sheet.SetRows(1);
        // The 项 row and the rows around it: another 项 before it that only shares its name.
        AddSheetRow({"一", "", "", "挖方", "", "m3", "10", "", "", "50", "", "", "", "", "", "1.00", "0.10"});
        AddSheetRow({" 二 ", "1 ", "", "挖方 ", "", "m3", "1200", "", "", "51", "", "", "", "", "", "24,000.00", "20.00"});
        AddSheetRow({"三", "", "", "填方", "", "m3", "300", "", "", "60", "", "", "", "", "", "900.00", "3.00"});
        state.report.CurrentReportTable = 48;
    }

    // A sheet of n grid rows: head texts "Hr,c" in rows 0 to 5, resource codes in column 0 from row 6
    // (codes[i] for row 6 + i, else "行r", no number), other cells "r,c", the closing line last.
    void Sheet18(int n, const std::vector<std::string>& codes = {}) { MatrixGrid(48, n, 18, codes); }

    // The sheet on show with the 项 in Combo2, written as the loop writes it on Yes.
    const ui::Worksheet& Lay(const char* item = "挖方   /51", int sheetNo = 2) {
        window.Combo2.Clear();
        window.Combo2.AddItem(item);
        window.Combo2.SetText(item);
        state.report.ItemSheetNo = 3;
        return LayPage("dexcel48", sheetNo);
    }

    WorkbookFolder files;
};

// No on a 项 of six 细目 and one of three: the walk of four 细目 a sheet, each worksheet with its
// own page text and item line, as the written file holds them.
TEST_F(Annex18Layouts, AllSheetsWalkTheItemsFourDetailsASheet) {
    state.report.ItemSheetNo = 3;
    const std::vector<std::pair<std::string, int>> items = {{"挖方   /51", 6}, {"填方  /60", 3}};
    const auto detail = [](int p, int i) { return (p == 0 ? "A" : "B") + std::to_string(i); };
    ItemPickers(items, 4, detail, [&](const std::string& group) {
        Sheet18(30);
        window.ReportGrid1.SetTextMatrix(1, 4, group);
    });
    window.Combo2.SetText(items[1].first);
    window.setup.titleFont = " 宋体 ";
    window.setup.titleBold = true;
    ui.ExpectExactMessage(
        "本表格共有：3页；输出本页请按是，全部输出请按否（最大250页）。\r\n全部导出到Excel较慢，请等待。",
        ui::MsgAnswer::No);
    exports::ExcelPageLoop(*exports::PageTableOf("dexcel48"), app, window);
    ASSERT_EQ(ui.OpenedDocuments().size(), 1u);
    EXPECT_EQ(ui.Messages().size(), 1u);
    const qftest::XlsxDump d = qftest::ReadBackXlsx(ui.OpenedDocuments().back());
    EXPECT_EQ(At(d, "sheets"), "1|2|3");
    EXPECT_EQ(At(d, "1!E5.value"), "A0 A1 A2 A3");
    EXPECT_EQ(At(d, "2!E5.value"), "A4 A5");
    EXPECT_EQ(At(d, "3!E5.value"), "B0 B1 B2");
    EXPECT_EQ(At(d, "1!P2.value"), "第1页  共3页");
    EXPECT_EQ(At(d, "2!P2.value"), "第2页  共3页");
    EXPECT_EQ(At(d, "2!A2.value"), "编制范围：K0+000～K12+500");
    EXPECT_EQ(At(d, "2!A3.value"), "分项编号：二1");
    EXPECT_EQ(At(d, "2!E3.value"), "工程名称：挖方 " + kGap + "单位：m3" + kGap + "数量：1200" + kGap +
                                       "单价：20.00" + kGap + "金额：24,000.00元");
    EXPECT_EQ(At(d, "3!A3.value"), "分项编号：三");
    EXPECT_EQ(At(d, "3!E3.value"), "工程名称：填方" + kGap + "单位：m3" + kGap + "数量：300" + kGap + "单价：3.00" +
                                       kGap + "金额：900.00元");
    // n = 30: the closing line in row 33, six blocks; the frame to row 39, rows 34 to 39 one cell.
    std::vector<std::string> merges = HeadMerges();
    for (const char* m : {"A1:R1", "A2:D2", "P2:R2", "A3:D3", "E3:R3", "Q4:R8", "A34:R39"}) merges.push_back(m);
    for (const auto& [first, last] : {std::pair{"A", "C"}, {"D", "F"}, {"G", "I"}, {"J", "L"}, {"M", "O"}, {"P", "R"}})
        merges.push_back(Row(first, last, 33));
    EXPECT_EQ(At(d, "2!merges"), Sorted(merges));
    EXPECT_EQ(At(d, "2!A33.value"), "行29");
    EXPECT_EQ(At(d, "2!A33.align"), "center|center|0");
    for (const char* cell : {"2!A4.border", "2!B10.border", "2!R32.border", "2!A33.border", "2!A34.border"})
        EXPECT_EQ(At(d, cell), "thin|thin|thin|thin") << cell;
    for (const char* cell : {"2!A40.border", "2!S4.border", "2!S32.border"}) EXPECT_EQ(At(d, cell).find("thin"), std::string::npos) << cell;
    EXPECT_EQ(At(d, "2!height.2"), "12.0");
    EXPECT_EQ(At(d, "2!height.35"), "12.0");
    // The frame's joined rows 34 to 39 as high as the rows above, the row after it the default.
    EXPECT_EQ(At(d, "2!height.39"), "12.0");
    EXPECT_EQ(At(d, "2!height.40"), "");
    const std::string body = At(d, "2!B20.font");
    EXPECT_EQ(body.substr(body.find('|')), "|8.0|0|0");
    EXPECT_EQ(At(d, "2!A1.font"), "宋体|20.0|1|0");
    EXPECT_EQ(At(d, "2!A1.value"), "分项工程单价分析表");
    EXPECT_EQ(At(d, "2!orientation"), "landscape");
    EXPECT_EQ(At(d, "2!titles"), "$1:$9");
    EXPECT_EQ(At(d, "2!margin.top"), "31.5");  // 附18's own margins, the top giving back the 8.5 points the bottom grew by
    // The bottom margin of 20 points holds the 10-point footer's line of 13.5 over the footer
    // margin of 15 only grown to 28.5.
    EXPECT_EQ(At(d, "2!margin.bottom"), "28.5");
    EXPECT_EQ(At(d, "2!margin.footer"), "15.0");
    EXPECT_EQ(At(d, "2!centre"), "1");
    EXPECT_EQ(window.PickerText("Combo2"), items[1].first);
}

// The closing line, the frame and the empty block of forms 0 and 1 by the grid's row count n.
TEST_F(Annex18Layouts, FormsZeroAndOneFrameToRow39Or69) {
    struct Case {
        const char* variant;
        int n;
        int frameEnd;
        const char* emptyBlock;  // "" when nothing is joined below the table
    };
    const Case cases[] = {
        {"0   默认单价分析表", 30, 39, "A34:R39"}, {"1   变体单价分析表", 35, 39, "A39:R39"},
        {"1   变体单价分析表", 36, 39, ""},        {"0   默认单价分析表", 37, 69, "A41:R69"},
        {"0   默认单价分析表", 50, 69, "A54:R69"}, {"0   默认单价分析表", 65, 69, "A69:R69"},
        {"0   默认单价分析表", 66, 69, ""},        {"0   默认单价分析表", 70, 69, ""},
        {"9", 30, 39, "A34:R39"},  // a number typed into the list: the default form
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variant) + " n=" + std::to_string(c.n));
        window.variant = c.variant;
        Sheet18(c.n);
        const ui::Worksheet& ws = Lay();
        const int last = c.n + 3;
        std::vector<std::string> merges = HeadMerges();
        for (const char* m : {"A1:R1", "A2:D2", "P2:R2", "A3:D3", "E3:R3", "Q4:R8"}) merges.push_back(m);
        for (const auto& [first, last3] : {std::pair{"A", "C"}, {"D", "F"}, {"G", "I"}, {"J", "L"}, {"M", "O"}, {"P", "R"}})
            merges.push_back(Row(first, last3, last));
        if (*c.emptyBlock) merges.push_back(c.emptyBlock);
        EXPECT_EQ(Merges(ws), Sorted(merges));
        EXPECT_TRUE(Thin(ws, ("R" + std::to_string(c.frameEnd)).c_str()));
        EXPECT_FALSE(Thin(ws, ("A" + std::to_string(c.frameEnd + 1)).c_str()));
        EXPECT_FALSE(Thin(ws, "S4"));
        EXPECT_TRUE(Centred(ws, ("H" + std::to_string(last)).c_str()));
        EXPECT_EQ(Value(ws, ("R" + std::to_string(last)).c_str()), std::to_string(c.n - 1) + ",17");
        // 12-point rows two rows below the table, and down to the frame's end.
        const int small = std::max(c.n + 5, c.frameEnd);
        EXPECT_EQ(ws.RowHeight(c.n + 5), 12);
        EXPECT_EQ(ws.RowHeight(small), 12);
        EXPECT_FALSE(ws.RowHeight(small + 1).has_value());
        EXPECT_EQ(Style(ws, ("S" + std::to_string(c.n + 5)).c_str()).fontSize, 8);
        EXPECT_EQ(Style(ws, ("T" + std::to_string(c.n + 5)).c_str()).fontSize, 0);
        EXPECT_EQ(Value(ws, "E3").substr(0, 15), c.variant[0] == '1' ? "细目名称：" : "工程名称：");
        EXPECT_EQ(ws.PageSetup().topMargin, 40);
    }
}

TEST_F(Annex18Layouts, FormTwoClosesInFiveLeftAlignedBlocksInsideItsFrame) {
    window.variant = "2   变体单价分析表";
    Sheet18(40);
    const ui::Worksheet& ws = Lay();
    std::vector<std::string> merges = HeadMerges();
    for (const char* m : {"A1:R1", "A2:D2", "P2:R2", "A3:D3", "E3:R3", "Q4:R8", "A43:D43", "E43:G43", "H43:J43",
                          "K43:M43", "N43:R43"})
        merges.push_back(m);
    EXPECT_EQ(Merges(ws), Sorted(merges));
    EXPECT_EQ(Style(ws, "E43").horizontal, ui::HAlign::Left);
    EXPECT_EQ(Style(ws, "N43").vertical, ui::VAlign::Centre);
    EXPECT_TRUE(Centred(ws, "A43"));  // column A centred again after the body
    EXPECT_TRUE(Thin(ws, "R43"));
    EXPECT_FALSE(Thin(ws, "A44"));
    EXPECT_EQ(ws.PageSetup().topMargin, 30);
    EXPECT_EQ(ws.PageSetup().bottomMargin, 20);
    EXPECT_EQ(Value(ws, "E3").substr(0, 15), "细目名称：");
    ExpectWidths(ws, {4, 15, 4, 5, 5.25, 6, 6.25, 5.25, 6, 6.25, 5.25, 6, 6.25, 5.25, 6, 6.25, 6.25, 6.5});
    ExpectCells(ws, {{"Q4", "合 计"}, {"Q8", "合 计"}, {"E4", "H0,4"}, {"R9", "H5,17"}});
}

// The 安徽 entries: 投标单位 and 工程名称 rows with the page text in row 3, the closing line joined
// from D on; the second entry also joins column A by category and labels it.
TEST_F(Annex18Layouts, AnhuiEntriesAndTheCategoryColumn) {
    struct Case {
        const char* variant;
        std::vector<std::string> codes;
        std::vector<std::string> categoryMerges;
        std::vector<Cell> column;
    };
    const Case cases[] = {
        {"3   变体单价分析表（安徽1）", {"1", "2", "101", "102", "103"}, {},
         {{"A10", "#1|"}, {"A12", "#101|"}, {"A15", "行11"}}},
        {" 3   变体单价分析表（安徽2） ", {"1", "2", "101", "102", "103"}, {"A10:A11", "A12:A14"},
         {{"A10", "人工"}, {"A11", "人工"}, {"A12", "材料"}, {"A14", "材料"}, {"A15", "行11"}, {"B10", "6,1"}}},
        {"3   变体单价分析表（安徽2）", {"101", "102", "405", "999"}, {"A10:A11", "A12:A12"},
         {{"A10", "材料"}, {"A12", "机械"}, {"A13", "#999|"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        window.variant = c.variant;
        Sheet18(30, c.codes);
        const ui::Worksheet& ws = Lay();
        std::vector<std::string> merges = HeadMerges();
        for (const char* m : {"A1:R1", "A2:D2", "A3:D3", "E3:R3", "Q4:R8", "A33:C33", "D33:R33"}) merges.push_back(m);
        for (const std::string& m : c.categoryMerges)
            if (m != "A12:A12") merges.push_back(m);
        EXPECT_EQ(Merges(ws), Sorted(merges));
        ExpectCells(ws, {{"A2", "投标单位：青枫路桥公司"}, {"A3", "工程名称：青枫至白石公路"}, {"E3", "第2页  共3页"},
                         {"P2", ""}});
        for (const Cell& cell : c.column) {
            SCOPED_TRACE(cell.address);
            EXPECT_EQ(Value(ws, cell.address), cell.value);
        }
        EXPECT_TRUE(Thin(ws, "R33"));
        EXPECT_FALSE(Thin(ws, "A34"));
        EXPECT_EQ(Style(ws, "E3").horizontal, ui::HAlign::Right);
        EXPECT_EQ(ws.PageSetup().topMargin, 40);
    }
}

TEST_F(Annex18Layouts, FormFourHasSixteenWiderColumnsAndTheCornerTexts) {
    window.variant = "4   变体单价分析表(4-3)";
    window.corners = {"建设项目：", "青枫公路", "合同段：", "A3", "", ""};
    Sheet18(30);
    const ui::Worksheet& ws = Lay();
    std::vector<std::string> merges = HeadMerges();
    for (const char* m : {"A1:P1", "A2:D2", "N2:P2", "A3:D3", "E3:P3"}) merges.push_back(m);
    EXPECT_EQ(Merges(ws), Sorted(merges));
    ExpectCells(ws, {{"A2", "建设项目：青枫公路"}, {"N2", "第2页  共3页"}, {"A3", "合同段：A3"},
                     {"E3", ("单位：m3" + kGap + "数量：1200" + kGap + "单价：20.00" + kGap + "金额：24,000.00元").c_str()},
                     {"P10", "6,15"}, {"Q10", ""}, {"R10", ""}, {"Q4", ""}, {"Q9", ""}});
    ExpectWidths(ws, {4.5, 16.875, 4.5, 5.625, 5.90625, 6.75, 7.03125, 5.90625, 6.75, 7.03125, 5.90625, 6.75, 7.03125,
                      5.90625, 6.75, 7.03125});
    EXPECT_EQ(Width(ws, 17), -1);
    EXPECT_EQ(Width(ws, 18), -1);
    EXPECT_TRUE(Thin(ws, "P33"));
    EXPECT_FALSE(Thin(ws, "Q33"));
    EXPECT_FALSE(Thin(ws, "A34"));
    EXPECT_EQ(Style(ws, "R1").fontSize, 20);  // the title font reaches R also in this form
    EXPECT_EQ(Style(ws, "Q3").horizontal, ui::HAlign::Right);
    EXPECT_TRUE(Centred(ws, "H33"));
}

// A 项 text the project sheet does not hold (typed over): the labels with empty values, not the
// figures of another row; the footers with the margin of 15.
TEST_F(Annex18Layouts, AnUnknownItemKeepsTheLabelsWithEmptyValues) {
    Sheet18(30);
    window.signOff = {"编制：A&B", "复核：李四"};
    window.setup.dateLineOption = "打印编制日期";
    state.properties.CompileDate = " 2024-05-06 ";
    for (const char* typed : {"挖方  /51", "挖方   /52", "挖方   /51 "}) {
        SCOPED_TRACE(typed);
        const ui::Worksheet& ws = Lay(typed);
        ExpectCells(ws, {{"A3", "分项编号："},
                         {"E3", ("工程名称：" + kGap + "单位：" + kGap + "数量：" + kGap + "单价：" + kGap + "金额：元").c_str()}});
        const ui::WorksheetPageSetup& page = ws.PageSetup();
        EXPECT_EQ(page.footerMargin, 15);
        EXPECT_EQ(page.headerMargin, 0);
        EXPECT_EQ(page.leftFooter, "&10编制：A&&B");
        EXPECT_EQ(page.rightFooter, "&10日期：2024-05-06");
    }
}

}  // namespace
}  // namespace xtest

// The worksheets of 附32 (three 细目 of a 项 a sheet) and 附28 (one 节 with all its 细目) on the
// family frame: 附32's four variants and a typed one by the grid's row count R (the closing row's
// blocks, the fixed frame to row 39 or 69 with its empty block, the small type to row 40 or 71, the
// category column, the head lines); 附28's grid of any width (the head groups, the summary blocks
// to P only, the widths one group past the grid), its page text in Chinese and English, 300 节;
// both with a picker text the project sheet does not hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/mod_pub_var.h"
#include "core/sheet_columns.h"
#include "export/page_family.h"
#include "export/page_loop.h"
#include "export_fixture.h"
#include "platform/xlsx/xlsx_workbook.h"
#include "support/temp_folder.h"
#include "support/xlsx_readback.h"

namespace family_matrix_test {
namespace {

using qftest::At;
using xtest::Cell;
using xtest::ExpectCells;
using xtest::ExportFixture;

using xtest::Sorted;

std::string Span(const std::string& first, const std::string& last, int row) {
    return first + std::to_string(row) + ":" + last + std::to_string(row);
}

std::string A(const char* column, int row) { return column + std::to_string(row); }

const std::string kGap(8, ' ');

class MatrixFamily : protected qftest::WithWorkbookWriter, public ExportFixture {
protected:
    MatrixFamily() : ExportFixture(nullptr, &workbookWriter) {
        state.properties.CompilingUnit = "青枫路桥公司";
        window.title = "分 项 工 程 单 价 分 析 表";
        sheet.SetCols(core::SheetColumnCount);
        sheet.SetRows(1);
        AddSheetRow({"一", "", "", "路基", "", "km", "3", "", "", "50", "", "", "", "", "", "9.00", "3.00"});
        AddSheetRow({"二", "1", " ", "挖方 ", "", "m3", "1200", "", "", "51", "", "", "", "", "", "24,000.00", "20.00"});
        AddSheetRow({"三", "", "", "填方", "", "m3", "300", "", "", "60", "", "", "", "", "", "900.00", "3.00"});
    }

    // The sheet on show written as the frame writes it on Yes.
    const ui::Worksheet& Lay(std::int16_t code, int sheetNo) {
        state.report.CurrentReportTable = code;
        state.report.CurrentSheet = static_cast<std::int16_t>(sheetNo);
        book = std::make_unique<ui::Workbook>();
        exports::BuildFamilyWorkbook(*exports::FamilyTableOf(code == 62 ? "dexcel62" : "dexcel58", code), app, window,
                                     {{sheetNo, sheetNo, false}, 1}, *book);
        return book->Sheet(0);
    }
    const ui::Worksheet& Lay32(const char* item = "挖方   /51") {
        window.Combo2.Clear();
        window.Combo2.AddItem(item);
        window.Combo2.SetText(item);
        state.report.Annex32SheetNo = 5;
        return Lay(62, 2);
    }

    // The whole export through the frame; the file read back.
    qftest::XlsxDump Export(const char* exporter, std::int16_t code) {
        state.report.CurrentReportTable = code;
        exports::ExcelFamilyExport(*exports::FamilyTableOf(exporter, code), app, window);
        EXPECT_FALSE(ui.OpenedDocuments().empty());
        return ui.OpenedDocuments().empty() ? qftest::XlsxDump{} : qftest::ReadBackXlsx(ui.OpenedDocuments().back());
    }

    xtest::WorkbookFolder files;
};

// ---- 附32 ----

// No on a 项 of five 细目 and one of eight: five worksheets, each with its group, its page text and
// its 项's line, as the file holds them.
TEST_F(MatrixFamily, Annex32AllSheetsInGroupsOfThree) {
    state.report.Annex32SheetNo = 5;
    window.variant = "0   默认单价分析表";
    const std::vector<std::pair<std::string, int>> items = {{"挖方   /51", 5}, {"填方  /60", 8}};
    const auto detail = [](int p, int i) { return (p == 0 ? "A" : "B") + std::to_string(i); };
    ItemPickers(items, 3, detail, [&](const std::string& group) {
        MatrixGrid(62, 37, 15);
        window.ReportGrid1.SetTextMatrix(1, 4, group);
    });
    window.Combo2.SetText(items[1].first);
    ui.ExpectExactMessage(exports::PageQuestion(5), ui::MsgAnswer::No);
    const qftest::XlsxDump d = Export("dexcel62", 62);
    EXPECT_EQ(At(d, "sheets"), "1|2|3|4|5");
    const char* groups[] = {"A0 A1 A2", "A3 A4", "B0 B1 B2", "B3 B4 B5", "B6 B7"};
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const std::string p = std::to_string(k) + "!";
        EXPECT_EQ(At(d, p + "E5.value"), groups[k - 1]);
        EXPECT_EQ(At(d, p + "M2.value"), "第" + std::to_string(k) + "页  共5页");
        EXPECT_EQ(At(d, p + "A3.value"), k <= 2 ? "分项编号：二1" : "分项编号：三");
    }
    EXPECT_EQ(At(d, "2!E3.value"), "工程名称：挖方 " + kGap + "单位：m3" + kGap + "数量：1200" + kGap + "单价：20.00" +
                                       kGap + "金额：24,000.00元");
    EXPECT_EQ(At(d, "2!A1.font"), "黑体|16.0|1|0");
    EXPECT_EQ(At(d, "2!A1.value"), "分 项 工 程 单 价 分 析 表");
    EXPECT_EQ(At(d, "2!margin.footer"), "15.0");
    EXPECT_EQ(At(d, "2!margin.top"), "31.5");  // 附18's own margins, the top giving back the 8.5 points the bottom grew by
    EXPECT_EQ(At(d, "2!centre"), "1");
    EXPECT_EQ(At(d, "2!A40.align"), "center|center|0");
    EXPECT_EQ(At(d, "2!A41.border"), "thin|thin|thin|thin");
    EXPECT_EQ(At(d, "2!height.40"), "12.0");
    EXPECT_EQ(At(d, "2!height.41"), "");
    EXPECT_EQ(window.PickerText("Combo1"), "B6");
}

// The variants by the grid's row count R: closing row R + 3, the frame, the empty block, the type.
TEST_F(MatrixFamily, Annex32VariantsByRowCount) {
    struct Case {
        const char* variant;
        int rows;
        std::vector<std::string> closing;  // the merges of the closing row
        int frameEnd;
        const char* emptyBlock;
        int smallEnd;                      // the last row of 12 points and 8-point type
        ui::HAlign closingAlign;
        const char* e3;                    // the start of E3
    };
    const std::vector<std::string> wide = {"A:D", "E:G", "H:J", "K:M", "N:O"};
    const Case cases[] = {
        {"0   默认单价分析表", 37, {"A:D", "E:F", "G:H", "I:J", "K:M", "N:O"}, 69, "A41:O69", 40, ui::HAlign::Centre,
         "工程名称：挖方 "},
        {"0   默认单价分析表", 38, {"A:D", "E:F", "G:H", "I:J", "K:M", "N:O"}, 69, "A42:O69", 71, ui::HAlign::Centre,
         "工程名称：挖方 "},
        {"1   变体单价分析表", 36, wide, 39, "", 40, ui::HAlign::Centre, "细目名称：挖方 "},
        {"1   变体单价分析表", 35, wide, 39, "A39:O39", 40, ui::HAlign::Centre, "细目名称：挖方 "},
        {"2   变体单价分析表", 37, wide, 40, "", 40, ui::HAlign::Left, "细目名称：挖方 "},
        {"7", 30, wide, 39, "A34:O39", 40, ui::HAlign::Centre, ""},  // typed: as 1, framed as 0, E3 empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variant) + " R=" + std::to_string(c.rows));
        window.variant = c.variant;
        MatrixGrid(62, c.rows, 15);
        const ui::Worksheet& ws = Lay32();
        const int closing = c.rows + 3;
        std::vector<std::string> merges = {"A1:O1", "A2:D2", "M2:O2", "A3:D3", "E3:O3", "A4:A9"};
        for (int row = 4; row <= 8; ++row)
            for (const auto& [first, last] : {std::pair{"B", "D"}, {"E", "G"}, {"H", "J"}, {"K", "M"}})
                merges.push_back(Span(first, last, row));
        if (c.variant[0] == '2') {
            for (int row = 4; row <= 8; ++row) merges.push_back(Span("N", "O", row));
        } else {
            merges.push_back("N4:O8");  // N4:N8 joins the five N:O blocks
        }
        for (const std::string& block : c.closing)
            merges.push_back(Span(block.substr(0, block.find(':')), block.substr(block.find(':') + 1), closing));
        if (*c.emptyBlock) merges.push_back(c.emptyBlock);
        EXPECT_EQ(xtest::ExportFixture::Merges(ws), Sorted(merges));
        EXPECT_TRUE(Thin(ws, A("O", c.frameEnd).c_str()));
        EXPECT_FALSE(Thin(ws, A("A", c.frameEnd + 1).c_str()));
        EXPECT_FALSE(Thin(ws, "P4"));
        EXPECT_FALSE(Thin(ws, "A3"));
        EXPECT_EQ(ws.RowHeight(c.smallEnd), 12);
        EXPECT_FALSE(ws.RowHeight(c.smallEnd + 1).has_value());
        EXPECT_EQ(Style(ws, A("P", c.smallEnd).c_str()).fontSize, 8);
        EXPECT_EQ(Style(ws, A("Q", c.smallEnd).c_str()).fontSize, 0);
        EXPECT_EQ(Style(ws, A("A", c.smallEnd + 1).c_str()).fontSize, 0);
        EXPECT_EQ(Style(ws, A("H", closing).c_str()).horizontal, c.closingAlign);
        EXPECT_EQ(Style(ws, A("H", closing).c_str()).vertical, ui::VAlign::Centre);
        EXPECT_EQ(Value(ws, A("O", closing).c_str()), std::to_string(c.rows - 1) + ",14");
        EXPECT_EQ(Value(ws, "E3").substr(0, std::string(c.e3).size()), c.e3);
        if (!*c.e3) {
            EXPECT_EQ(Value(ws, "E3"), "");
        }
        ExpectCells(ws, {{"A2", "编制范围：K0+000～K12+500"}, {"M2", "第2页  共5页"}, {"A3", "分项编号：二1"},
                         {"N4", "H0,13"}, {"O9", "H5,14"}});
        EXPECT_TRUE(Centred(ws, "N5"));
        EXPECT_EQ(Style(ws, "A3").horizontal, ui::HAlign::Left);
        EXPECT_EQ(Style(ws, "E3").horizontal, ui::HAlign::Right);
        xtest::ExpectWidths(ws, {4, 22, 5, 5, 6, 6.5, 7, 6, 6.5, 7, 6, 6.5, 7, 8, 10});
    }
}

// Variant 3: 投标单位 and 工程名称, the page text in row 3, the closing row joined from E, the code
// column labelled and joined by category; codes of 999 and 0 outside every block.
TEST_F(MatrixFamily, Annex32VariantThreeCategoryColumn) {
    window.variant = "3   变体单价分析表";
    struct Case {
        std::vector<std::string> codes;
        std::vector<std::string> blocks;
        std::vector<Cell> column;
    };
    const Case cases[] = {
        {{"1", "101", "102", "401", "402", "999", "0"}, {"A11:A12", "A13:A14"},
         {{"A10", "人工"}, {"A11", "材料"}, {"A12", "材料"}, {"A13", "机械"}, {"A14", "机械"}, {"A15", "#999|"},
          {"A16", "#0|"}, {"A17", "行13"}}},
        {{"101", "102", "401"}, {"A10:A11"}, {{"A10", "材料"}, {"A12", "机械"}, {"A13", "行9"}}},
    };
    state.properties.CompilingUnit = "";
    for (const Case& c : cases) {
        MatrixGrid(62, 30, 15, c.codes);
        const ui::Worksheet& ws = Lay32();
        std::vector<std::string> merges = {"A1:O1", "A2:D2", "A3:D3", "E3:O3", "A4:A9", "N4:O8", "A33:D33", "E33:O33"};
        for (int row = 4; row <= 8; ++row)
            for (const auto& [first, last] : {std::pair{"B", "D"}, {"E", "G"}, {"H", "J"}, {"K", "M"}})
                merges.push_back(Span(first, last, row));
        for (const std::string& b : c.blocks) merges.push_back(b);
        EXPECT_EQ(xtest::ExportFixture::Merges(ws), Sorted(merges));
        for (const Cell& cell : c.column) {
            SCOPED_TRACE(cell.address);
            EXPECT_EQ(Value(ws, cell.address), cell.value);
        }
        ExpectCells(ws, {{"A2", "投标单位："}, {"M2", ""}, {"A3", "工程名称：青枫至白石公路"}, {"E3", "第2页  共5页"}});
        EXPECT_TRUE(Thin(ws, "O33"));
        EXPECT_FALSE(Thin(ws, "A34"));
        EXPECT_TRUE(Centred(ws, "H33"));
    }
}

// A 项 text the project sheet does not hold: the head lines keep their labels, with empty values.
TEST_F(MatrixFamily, Annex32UnknownItemKeepsTheLabels) {
    MatrixGrid(62, 30, 15);
    const std::string empty = "单位：" + kGap + "数量：" + kGap + "单价：" + kGap + "金额：元";
    for (const char* variant : {"0   默认单价分析表", "1   变体单价分析表"}) {
        SCOPED_TRACE(variant);
        window.variant = variant;
        const ui::Worksheet& ws = Lay32("挖方  /51");
        ExpectCells(ws, {{"A3", "分项编号："},
                         {"E3", ((variant[0] == '0' ? "工程名称：" : "细目名称：") + kGap + empty).c_str()}});
    }
}

// ---- 附28 ----

// Two 节 of five 细目: the question counts four pages, two worksheets are written; a grid of 28
// columns merged in groups to AB in the head but only B to P in the summary line, widths to AC.
TEST_F(MatrixFamily, Annex28TwoSectionsOfFiveDetails) {
    state.report.Annex28SheetNo = 4;
    window.corners = {"  合同段编号： ", " A1标 ", "", "", "", ""};
    window.Combo13.AddItem("挖方   /51");
    window.Combo13.AddItem("填方  /60");
    window.Combo13.SetText("填方  /60");
    window.Combo13.Change = [&] {
        MatrixGrid(58, 37, 28);
        window.ReportGrid1.SetTextMatrix(1, 4, window.PickerText("Combo13"));
    };
    ui.ExpectExactMessage(exports::PageQuestion(4), ui::MsgAnswer::No);
    const qftest::XlsxDump d = Export("dexcel58", 58);
    EXPECT_EQ(At(d, "sheets"), "1|2");
    EXPECT_EQ(At(d, "1!E5.value"), "挖方   /51");
    EXPECT_EQ(At(d, "2!E5.value"), "填方  /60");
    EXPECT_EQ(At(d, "1!N2.value"), "第1页  共4页    ");
    EXPECT_EQ(At(d, "2!N2.value"), "第2页  共4页    ");
    EXPECT_EQ(At(d, "2!A2.value"), "合同段编号：A1标");
    EXPECT_EQ(At(d, "1!A3.value"), "分项编号：二1");
    EXPECT_EQ(At(d, "1!C3.value"), "工程名称：挖方 " + kGap + "单位：m3" + kGap + "数量：1200" + kGap + "单价：20.00" +
                                       kGap + "金额：24,000.00元");
    EXPECT_EQ(At(d, "2!A3.value"), "分项编号：三");
    EXPECT_EQ(At(d, "2!AB40.value"), "36,27");
    std::vector<std::string> merges = {"A1:P1", "A2:D2", "N2:P2", "A3:B3", "C3:P3", "A4:A9"};
    const char* groups[][2] = {{"B", "D"}, {"E", "G"}, {"H", "J"}, {"K", "M"}, {"N", "P"},
                               {"Q", "S"}, {"T", "V"}, {"W", "Y"}, {"Z", "AB"}};
    for (int row = 4; row <= 8; ++row)
        for (const auto& g : groups) merges.push_back(Span(g[0], g[1], row));
    for (int g = 0; g < 5; ++g) merges.push_back(Span(groups[g][0], groups[g][1], 40));
    EXPECT_EQ(At(d, "1!merges"), Sorted(merges));
    // Widths: A 4, B 18, then 6, 7, 6 from C to AC, as the file stores them with the padding.
    EXPECT_EQ(At(d, "1!width.A"), "4.7109375");
    EXPECT_EQ(At(d, "1!width.B"), "18.7109375");
    for (const char* col : {"C", "E", "F", "H", "AA", "AC"}) EXPECT_EQ(At(d, std::string("1!width.") + col), "6.7109375") << col;
    for (const char* col : {"D", "G", "J", "P", "AB"}) EXPECT_EQ(At(d, std::string("1!width.") + col), "7.7109375") << col;
    EXPECT_EQ(At(d, "1!width.AD"), "");
    for (const char* cell : {"1!A3.border", "1!AB39.border", "1!A40.border", "1!Q40.border"})
        EXPECT_EQ(At(d, cell), "thin|thin|thin|thin") << cell;
    for (const char* cell : {"1!A2.border", "1!AC10.border", "1!A41.border"})
        EXPECT_EQ(At(d, cell).find("thin"), std::string::npos) << cell;
    EXPECT_EQ(At(d, "1!E20.align"), "right|center|0");
    EXPECT_EQ(At(d, "1!AB39.align"), "right|center|0");
    EXPECT_EQ(At(d, "1!B20.align"), "|center|0");
    EXPECT_EQ(At(d, "1!C20.align"), "center|center|0");
    EXPECT_EQ(At(d, "1!E40.align"), "|center|0");
    EXPECT_EQ(At(d, "1!titles"), "$1:$9");
    EXPECT_EQ(At(d, "1!titlecols"), "$A:$D");
    EXPECT_EQ(At(d, "1!margin.top"), "21.5");  // 附18's own margins, the top giving back the 8.5 points the bottom grew by
    // The bottom margin of 20 points holds the 10-point footer's line of 13.5 over the footer
    // margin of 15 only grown to 28.5.
    EXPECT_EQ(At(d, "1!margin.bottom"), "28.5");
    EXPECT_EQ(At(d, "1!margin.footer"), "15.0");
    EXPECT_EQ(At(d, "1!height.40"), "12.0");
    EXPECT_EQ(At(d, "1!height.41"), "");
    const std::string body = At(d, "1!AB40.font");
    EXPECT_EQ(body.substr(body.find('|')), "|8.0|0|0");
    EXPECT_EQ(window.PickerText("Combo13"), "填方  /60");
}

// The English page text; the labels of rows 3 stay Chinese; an unknown 节 keeps its labels empty.
TEST_F(MatrixFamily, Annex28EnglishPageTextAndAnUnknownSection) {
    state.report.Annex28SheetNo = 4;
    window.english = true;
    window.Combo13.AddItem("挖方  /51");  // one blank short of the sheet's "挖方 " and "  /"
    window.Combo13.SetText("挖方  /51");
    MatrixGrid(58, 37, 16);
    const ui::Worksheet& ws = Lay(58, 3);
    ExpectCells(ws, {{"N2", "3 Page of 4      "}, {"A3", "分项编号："},
                     {"C3", ("工程名称：" + kGap + "单位：" + kGap + "数量：" + kGap + "单价：" + kGap + "金额：元").c_str()}});
    EXPECT_EQ(Width(ws, 17), 6);  // one group past the 16 columns
    EXPECT_EQ(Width(ws, 18), -1);
    EXPECT_EQ(Style(ws, "P20").horizontal, ui::HAlign::Right);
    EXPECT_EQ(Style(ws, "C3").horizontal, ui::HAlign::Right);
    EXPECT_EQ(Style(ws, "A3").horizontal, ui::HAlign::Left);
    EXPECT_EQ(Style(ws, "A2").horizontal, ui::HAlign::Left);
    EXPECT_EQ(Style(ws, "N2").horizontal, ui::HAlign::Right);
}

// 300 节: 300 worksheets added, "1" to "250" filled, the rest empty under their own names; the
// report window shows the 250th.
TEST_F(MatrixFamily, Annex28ThreeHundredSections) {
    state.report.Annex28SheetNo = 300;
    state.report.CurrentReportTable = 58;
    for (int i = 0; i < 300; ++i) window.Combo13.AddItem("节" + std::to_string(i) + "  /" + std::to_string(100 + i));
    window.Combo13.Change = [&] {
        MatrixGrid(58, 37, 16);
        window.ReportGrid1.SetTextMatrix(1, 4, window.PickerText("Combo13"));
    };
    ui.ExpectExactMessage(exports::PageQuestion(300), ui::MsgAnswer::No);
    const std::optional<exports::FamilyRange> range =
        exports::AskFamilyRange(*exports::FamilyTableOf("dexcel58", 58), app, window);
    ASSERT_TRUE(range.has_value());
    ui::Workbook workbook;
    exports::BuildFamilyWorkbook(*exports::FamilyTableOf("dexcel58", 58), app, window, *range, workbook);
    ASSERT_EQ(workbook.SheetCount(), 301);
    EXPECT_EQ(workbook.Sheet(249).Name(), "250");
    EXPECT_EQ(Value(workbook.Sheet(249), "E5"), "节249  /349");
    EXPECT_EQ(Value(workbook.Sheet(249), "N2"), "第250页  共300页    ");
    EXPECT_EQ(workbook.Sheet(250).Name(), "Sheet51");
    EXPECT_FALSE(workbook.Sheet(250).HasCell(1, 1));
    EXPECT_EQ(workbook.Sheet(299).Name(), "Sheet2");
    EXPECT_EQ(workbook.Sheet(300).Name(), "Sheet1");
    EXPECT_EQ(window.PickerText("Combo13"), "节249  /349");
}

}  // namespace
}  // namespace family_matrix_test

// 附20 and 附25 to the workbook: the one grid cut into a worksheet per bill item, without a question;
// the item's title and rows, the ruled form of fixed height, the font and heights that follow the
// whole grid's rows, the widths (附25 by its variant), the contract line and the footers of 附25
// only; the written file read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "core/mod_pub_var.h"
#include "export/page_family.h"
#include "export_fixture.h"
#include "workbook_file_check.h"
#include "platform/xlsx/xlsx_workbook.h"
#include "support/temp_folder.h"
#include "support/xlsx_readback.h"

namespace family_items_test {
namespace {

using qftest::At;
using xtest::ExportFixture;

class ItemWorksheets : protected qftest::WithWorkbookWriter, public ExportFixture {
protected:
    ItemWorksheets() : ExportFixture(nullptr, &workbookWriter) {
        state.properties.ContractSection = "K标段";
        window.title = "工程细目单价组成表";
        window.setup.titleFont = " 宋体 ";
        window.setup.dateLineOption = "打印编制日期";
        window.setup.titleBold = false;
    }

    // The grid of 附20 (code 50, 12 columns) or 附25 (55, 14 columns): `before` rows that belong to
    // no item, then one item per entry of sizes with that many composition rows, padded with empty
    // rows to `rows` in all. Item i is "20i-1" "细目i" on page i + 1; its rows hold "行i.j" in column 0.
    void Items(std::int16_t code, const std::vector<int>& sizes, int before = 0, int rows = 0) {
        const int cols = code == 55 ? 14 : 12;
        const int pageCol = cols - 2;
        std::vector<std::vector<std::string>> cells;
        std::vector<std::string> head(static_cast<std::size_t>(cols));
        for (int c = 0; c < cols; ++c) head[static_cast<std::size_t>(c)] = "头" + std::to_string(c);
        head[static_cast<std::size_t>(pageCol)] = "页码";
        cells.push_back(head);
        auto line = [&](const std::string& first, const std::string& second, const std::string& page) {
            std::vector<std::string> row(static_cast<std::size_t>(cols));
            row[0] = first;
            row[1] = second;
            for (int c = 2; c < pageCol; ++c) row[static_cast<std::size_t>(c)] = first + "/" + std::to_string(c);
            row[static_cast<std::size_t>(pageCol)] = page;
            row[static_cast<std::size_t>(cols - 1)] = "其他" + first;
            cells.push_back(row);
        };
        for (int b = 0; b < before; ++b) line("前置" + std::to_string(b), "", "");
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const std::string page = std::to_string(i + 1);
            line("20" + std::to_string(i) + "-1", "细目" + std::to_string(i), std::to_string(1000 * (i + 1)));
            for (int j = 0; j < sizes[i]; ++j) line("行" + std::to_string(i) + "." + std::to_string(j), "组成", page);
        }
        while (static_cast<int>(cells.size()) < rows) cells.push_back(std::vector<std::string>(static_cast<std::size_t>(cols)));
        Grid(code, static_cast<int>(cells.size()), cols,
             [&](int r, int c) { return cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; });
    }

    const exports::FamilyTable& Table() const {
        return *exports::FamilyTableOf("dexcel50", state.report.CurrentReportTable);
    }

    // The whole export; the worksheets' names of the file ("" when nothing opened). Every worksheet
    // of the file is the model of the same item.
    std::string Export() {
        const std::size_t opened = ui.OpenedDocuments().size();
        exports::ExcelFamilyExport(Table(), app, window);
        EXPECT_TRUE(ui.Messages().empty());
        if (ui.OpenedDocuments().size() == opened) return "";
        dump = qftest::ReadBackXlsx(ui.OpenedDocuments().back());
        const std::optional<exports::FamilyRange> range = exports::AskFamilyRange(Table(), app, window);
        model = std::make_unique<ui::Workbook>();
        exports::BuildFamilyWorkbook(Table(), app, window, *range, *model);
        for (int i = 0; i < model->SheetCount(); ++i) xtest::ExpectFileIsTheModel(model->Sheet(i), dump);
        return At(dump, "sheets");
    }
    const ui::Worksheet& Sheet(int index) const { return model->Sheet(index); }
    // The file's values of the worksheet's cells.
    void ExpectCellsOf(const std::string& sheet, std::initializer_list<std::pair<const char*, const char*>> cells) {
        for (const auto& [address, value] : cells) EXPECT_EQ(At(dump, sheet + "!" + address + ".value"), value) << address;
    }
    static double FontAt(const ui::Worksheet& ws, int row, int col) {
        return ws.HasCell(row, col) ? ws.Cell(row, col).style->fontSize : 0;
    }

    qftest::XlsxDump dump;
    std::unique_ptr<ui::Workbook> model;
    xtest::WorkbookFolder files;
};

// Three items, one row above them: worksheets "1", "2", "3" in grid order, no question; each has
// its own title and rows, the head row above them, the hidden columns left out.
TEST_F(ItemWorksheets, ThreeItemsGiveThreeWorksheetsWithoutAQuestion) {
    for (const std::int16_t code : {50, 55}) {
        SCOPED_TRACE(code);
        Items(code, {2, 0, 3}, 1);
        EXPECT_EQ(Export(), "1|2|3");
        const char* last = code == 55 ? "L" : "J";
        const char* pageColumn = code == 55 ? "M" : "K";
        const std::string titleRow = std::string("A2:") + last + "2";
        EXPECT_EQ(At(dump, "1!merges"), std::string("A1:") + last + "1 " + titleRow + " A3:B3");
        ExpectCellsOf("1", {{"A1", "工程细目单价组成表"},
                            {"A2", "200-1  细目0"},
                            {"A3", code == 55 ? "合同段编号：K标段" : "合同段：K标段"},
                            {"A4", "头0"},
                            {"A5", "行0.0"},
                            {"C5", "行0.0/2"},
                            {"A6", "行0.1"},
                            {"A7", ""}});
        EXPECT_EQ(At(dump, std::string("1!") + last + "4.value"), std::string("头") + (code == 55 ? "11" : "9"));
        EXPECT_EQ(At(dump, std::string("1!") + pageColumn + "4.value"), "");
        EXPECT_EQ(At(dump, std::string("1!") + pageColumn + "5.value"), "");
        EXPECT_EQ(At(dump, "1!A2.font"), "Calibri|16.0|1|0");
        EXPECT_EQ(At(dump, "1!A2.align"), "center|center|0");
        EXPECT_EQ(At(dump, "1!A1.font"), "宋体|20.0|0|0");
        EXPECT_EQ(At(dump, "1!A3.align"), "left|center|0");
        EXPECT_EQ(At(dump, "1!A4.align"), "center|center|1");
        ExpectCellsOf("2", {{"A2", "201-1  细目1"}, {"A5", ""}});
        // The last item runs to the grid's last row.
        ExpectCellsOf("3", {{"A2", "202-1  细目2"}, {"A5", "行2.0"}, {"A7", "行2.2"}, {"A8", ""}});
        for (const char* sheet : {"1", "2", "3"})
            for (const auto& [key, value] : dump)
                if (key.rfind(std::string(sheet) + "!", 0) == 0 && key.find(".value") != std::string::npos) {
                    EXPECT_EQ(value.find("前置"), std::string::npos) << key;
                }
        EXPECT_EQ(At(dump, "1!titles"), "$1:$4");
        EXPECT_EQ(At(dump, "1!paper"), "9");
        EXPECT_EQ(At(dump, "1!orientation"), code == 55 ? "landscape" : "portrait");
        EXPECT_EQ(At(dump, "1!margin.top"), "60.0");
        EXPECT_EQ(At(dump, "1!margin.bottom"), "40.0");
        EXPECT_EQ(At(dump, "1!centre"), "1");
        // 附25 alone has footers, at a footer margin of 15; "有页脚" is ticked for both.
        EXPECT_EQ(At(dump, "1!footer"), code == 55 ? "&L&10编制：张三&C&10复核：李四&R&10日期：2024-05-06" : "");
        EXPECT_EQ(At(dump, "1!margin.footer"), code == 55 ? "15.0" : "0.0");
    }
}

// No item: only the workbook's own worksheet, and no message.
TEST_F(ItemWorksheets, NoItemGivesOnlySheet1) {
    Items(50, {}, 3);
    EXPECT_EQ(Export(), "Sheet1");
    EXPECT_EQ(At(dump, "Sheet1!A1.value"), "");
}

// The ruled form: an item without rows to row 36 (附20) or 30 (附25); an item of 40 rows on 附20
// fills rows 5 to 44 and is ruled to row 44.
TEST_F(ItemWorksheets, TheRuledFormAndALongItem) {
    struct Case {
        std::int16_t code;
        int size;
        int ruledTo;
    };
    for (const Case& c : {Case{50, 0, 36}, Case{55, 0, 30}, Case{50, 40, 44}, Case{55, 40, 44}, Case{55, 25, 30},
                          Case{55, 26, 30}, Case{55, 27, 31}}) {
        SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.size));
        Items(c.code, {c.size, 1});
        EXPECT_EQ(Export(), "1|2");
        const ui::Worksheet& ws = Sheet(0);
        const int lastCol = c.code == 55 ? 12 : 10;
        EXPECT_EQ(Value(ws, ("A" + std::to_string(4 + c.size)).c_str()), c.size == 0 ? "头0" : "行0." + std::to_string(c.size - 1));
        EXPECT_EQ(ws.Cell(5 + c.size, 1).kind, ui::CellKind::Empty);
        for (int row : {4, c.ruledTo}) {
            SCOPED_TRACE(row);
            EXPECT_TRUE(Thin(ws, (ui::ColumnLetters(lastCol) + std::to_string(row)).c_str()));
            EXPECT_TRUE(Thin(ws, ("A" + std::to_string(row)).c_str()));
        }
        EXPECT_FALSE(Thin(ws, ("A" + std::to_string(c.ruledTo + 1)).c_str()));
        EXPECT_FALSE(Thin(ws, (ui::ColumnLetters(lastCol + 1) + "4").c_str()));
        EXPECT_FALSE(Thin(ws, "A3"));
    }
}

// A grid of 100 rows: 附20's font size 9 reaches row 105 and its heights of 18.75 row 110 on every
// worksheet; 附25's 9 points reach row R + 5 and its 14 points row R + 10; row 4 is 33.75.
TEST_F(ItemWorksheets, FontAndHeightsFollowTheWholeGrid) {
    struct Case {
        std::int16_t code;
        int rows;
        int fontTo;
        int heightTo;
        double height;
    };
    for (const Case& c : {Case{50, 100, 105, 110, 18.75}, Case{50, 12, 35, 40, 18.75}, Case{55, 100, 105, 110, 14},
                          Case{55, 12, 17, 22, 14}}) {
        SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.rows));
        Items(c.code, {3, 2, 1}, 0, c.rows);
        EXPECT_EQ(Export(), "1|2|3");
        const std::string lastCol = c.code == 55 ? "L" : "J";
        for (int index : {0, 2}) {
            const ui::Worksheet& ws = Sheet(index);
            EXPECT_EQ(Style(ws, "A3").fontSize, 9);
            EXPECT_EQ(Style(ws, (lastCol + std::to_string(c.fontTo)).c_str()).fontSize, 9);
            EXPECT_EQ(FontAt(ws, c.fontTo + 1, 1), 0);
            EXPECT_EQ(ws.RowHeight(3), c.height);
            EXPECT_EQ(ws.RowHeight(4), 33.75);
            EXPECT_EQ(ws.RowHeight(5), c.height);
            EXPECT_EQ(ws.RowHeight(c.heightTo), c.height);
            EXPECT_FALSE(ws.RowHeight(c.heightTo + 1).has_value());
            EXPECT_FALSE(ws.RowHeight(2).has_value());
        }
        EXPECT_EQ(At(dump, "3!height." + std::to_string(c.heightTo)), c.code == 55 ? "14.0" : "18.75");
    }
}

// Widths: 附20 its own whatever the variant; 附25 by its variant, 1 widening B to 31 and hiding K.
TEST_F(ItemWorksheets, WidthsByTableAndVariant) {
    struct Case {
        std::int16_t code;
        const char* variant;
        std::vector<double> widths;
    };
    const Case cases[] = {
        {50, "1   变体单价分析表", {5.5, 15.5, 5, 6, 6, 6, 6, 9.5, 6, 9}},
        {55, "0   默认单价分析表", {6.5, 25, 5, 7, 7, 8, 12, 8.5, 8.5, 8, 6.5, 12.2}},
        {55, "1   变体单价分析表", {6.5, 31, 5, 7, 7, 8, 12, 8.5, 8.5, 8, 0, 12.2}},
        {55, "11", {6.5, 25, 5, 7, 7, 8, 12, 8.5, 8.5, 8, 6.5, 12.2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.variant);
        window.variant = c.variant;
        Items(c.code, {1});
        EXPECT_EQ(Export(), "1");
        xtest::ExpectWidths(Sheet(0), c.widths);
        EXPECT_FALSE(Sheet(0).ColumnWidth(static_cast<int>(c.widths.size()) + 1).has_value());
        const bool hidden = c.code == 55 && c.widths[10] == 0;
        EXPECT_EQ(At(dump, "1!hidden.K"), hidden ? "1" : "");
        if (hidden) {
            EXPECT_EQ(At(dump, "1!width.B"), "31.7109375");
        }
    }
}

// Alignments as each table sets them: 附20 columns A and C to J centred, B left; 附25 row 4 and
// columns A and C centred, the others the spreadsheet's default.
TEST_F(ItemWorksheets, ColumnAlignments) {
    Items(50, {2});
    Export();
    EXPECT_EQ(At(dump, "1!A5.align"), "center|center|0");
    EXPECT_EQ(At(dump, "1!B5.align"), "left|center|0");
    EXPECT_EQ(At(dump, "1!D5.align").substr(0, 14), "center|center|");  // its wrap the fit's
    EXPECT_EQ(At(dump, "1!J4.align"), "center|center|1");
    Items(55, {2});
    Export();
    EXPECT_EQ(At(dump, "1!A5.align"), "center|center|0");
    EXPECT_EQ(At(dump, "1!B5.align"), "||0");
    EXPECT_EQ(At(dump, "1!C5.align"), "center|center|0");
    EXPECT_EQ(At(dump, "1!D4.align"), "center|center|1");
}

}  // namespace
}  // namespace family_items_test

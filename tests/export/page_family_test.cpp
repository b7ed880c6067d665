// The frame of the unit-price analyses' workbooks (附20, 附22, 附25, 附28, 附32): each table's row
// of title, page set-up and footers; the question, the worksheets added up front (past 250 left
// empty under the spreadsheet's own names, all before "Sheet1"); Combo13's first entry before the
// walk; the 项 × 细目 walk three 细目 a sheet; 附32's own failure message. A recording layout stands
// in for the tables' own, so that only the frame is looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/mod_pub_var.h"
#include "export/page_family.h"
#include "export_fixture.h"
#include "platform/xlsx/xlsx_workbook.h"
#include "support/temp_folder.h"
#include "support/xlsx_readback.h"
#include "ui/ui_services.h"

namespace family_frame_test {
namespace {

using qftest::At;
using xtest::ExportFixture;

// What the recording layout saw of each worksheet: its name's number and the 细目 picker's text.
std::vector<std::string> seen;
// The sheet on which the recording layout fails; 0 never.
int failAt = 0;

// Every frame step in a layout's order.
void FrameSteps(exports::Frame& f, const exports::FamilySheet& page) {
    seen.push_back(std::to_string(page.sheet) + ":" + f.grid.TextMatrix(1, 0));
    if (page.sheet == failAt) throw base::Failure("the layout fails");
    exports::FamilyCopyGrid(f, page.table);
    exports::FamilyTitleText(f);
    exports::FamilyPageSetup(f, page.table);
    exports::FamilyTitle(f, page.table);
    exports::FamilyFooter(f, page);
}

class FamilyFrame : protected qftest::WithWorkbookWriter, public ExportFixture {
protected:
    FamilyFrame() : ExportFixture(nullptr, &workbookWriter) {
        seen.clear();
        failAt = 0;
        window.title = "单价分析表";
        window.setup.titleFont = "  黑体 ";
    }

    // The row of the table with the recording layout in place of its own.
    exports::FamilyTable Recording(const char* exporter, std::int16_t code) {
        const exports::FamilyTable* row = exports::FamilyTableOf(exporter, code);
        EXPECT_NE(row, nullptr);
        exports::FamilyTable table = *row;
        table.layout = &FrameSteps;
        state.report.CurrentReportTable = code;
        return table;
    }

    // Grid of the sheet: row 1 column 0 names it.
    void SheetGrid(std::int16_t code, const std::string& name, int cols = 4) {
        Grid(code, 3, cols, [&](int r, int c) { return r == 1 && c == 0 ? name : std::to_string(r) + "," + std::to_string(c); });
    }

    // The whole export; the names of the written file's worksheets ("" when nothing opened).
    std::string Export(const exports::FamilyTable& table) {
        const std::size_t opened = ui.OpenedDocuments().size();
        exports::ExcelFamilyExport(table, app, window);
        if (ui.OpenedDocuments().size() == opened) return "";
        dump = qftest::ReadBackXlsx(ui.OpenedDocuments().back());
        return At(dump, "sheets");
    }

    qftest::XlsxDump dump;
    xtest::WorkbookFolder files;
};

// Each table's title, page set-up, footer block and copied columns, as its row gives them.
TEST_F(FamilyFrame, EachTablesTitlePageSetUpAndFooters) {
    struct Row {
        const char* exporter;
        std::int16_t code;
        const char* merges;
        double titleSize;
        bool landscape;
        int titleRows;          // rows 1 to this repeat on every page
        bool titleColumns;      // and columns A to D
        double bottom, top, footerMargin;
        const char* footer;
        const char* lastCopied;  // the grid's last column reaches D unless left out
    };
    const char* footer = "&L&10编制：A&&B&C&10复核：李四&R&10日期：2024-05-06";
    const Row rows[] = {
        {"dexcel50", 50, "A1:J1", 20, false, 4, false, 40, 60, 0, "", "1,3"},
        {"dexcel50", 55, "A1:L1", 20, true, 4, false, 40, 60, 15, footer, "1,3"},
        {"dexcel52", 52, "A1:F1", 20, false, 4, false, 40, 60, 0, "", ""},
        {"dexcel58", 58, "A1:P1", 20, true, 9, true, 20, 30, 15, footer, "1,3"},
        {"dexcel62", 62, "A1:O1", 16, true, 9, false, 20, 40, 15, footer, "1,3"},
    };
    window.setup.titleBold = true;
    window.signOff = {"编制：A&B", "复核：李四"};
    window.setup.dateLineOption = "打印编制日期";
    state.properties.CompileDate = "2024-05-06";  // no time: the whole date
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        const exports::FamilyTable table = Recording(row.exporter, row.code);
        SheetGrid(row.code, "甲");
        state.report.CurrentSheet = 1;
        state.report.SheetCount = state.report.Annex28SheetNo = state.report.Annex32SheetNo = 1;
        ui::Workbook book;
        exports::BuildFamilyWorkbook(table, app, window, {{1, 1, false}, 1}, book);
        ASSERT_EQ(book.SheetCount(), 2);
        const ui::Worksheet& ws = book.Sheet(0);
        EXPECT_EQ(ws.Name(), "1");
        EXPECT_EQ(book.Sheet(1).Name(), "Sheet1");
        EXPECT_EQ(Merges(ws), row.merges);
        EXPECT_EQ(Value(ws, "A1"), "单价分析表");
        EXPECT_TRUE(Centred(ws, "A1"));
        const ui::CellStyle& title = Style(ws, "A1");
        EXPECT_EQ(title.fontName, "黑体");
        EXPECT_EQ(title.fontSize, row.titleSize);
        EXPECT_TRUE(title.bold);
        EXPECT_EQ(Value(ws, "A5"), "甲");
        EXPECT_EQ(Value(ws, "D5"), row.lastCopied);
        const ui::WorksheetPageSetup& page = ws.PageSetup();
        EXPECT_EQ(page.orientation, row.landscape ? ui::Orientation::Landscape : ui::Orientation::Portrait);
        EXPECT_EQ(page.paperSize, 9);
        EXPECT_EQ(page.headerMargin, 0.0);
        EXPECT_EQ(page.bottomMargin, row.bottom);
        EXPECT_EQ(page.topMargin, row.top);
        EXPECT_EQ(page.footerMargin, row.footerMargin);
        EXPECT_EQ(ui::HeaderFooterText(page.leftFooter, page.centerFooter, page.rightFooter), row.footer);
        EXPECT_TRUE(page.centerHorizontally);
        EXPECT_EQ(page.printTitleRows, (std::pair{1, row.titleRows}));
        EXPECT_EQ(page.printTitleColumns, row.titleColumns ? std::optional(std::pair{1, 4}) : std::nullopt);
    }
}

// The footer block of step 9 on 附25: "有页脚" off still sets the margin and clears the headers; the
// compile-date options print the date before the blank, the whole trimmed date without one, the
// whole text with the time option.
TEST_F(FamilyFrame, TheFooterBlockByTheDateOption) {
    const exports::FamilyTable table = Recording("dexcel50", 55);
    SheetGrid(55, "甲", 14);
    struct Case {
        bool footer;
        const char* option;
        const char* compileDate;
        const char* right;
    };
    const Case cases[] = {
        {true, "打印编制日期", "2024-05-06 10:00", "&10日期：2024-05-06"},
        {true, "打印编制日期", " 2024-05-06 ", "&10日期：2024-05-06"},
        {true, "打印编制日期", "", ""},
        {true, "打印编制日期时间", "2024-05-06 10:00", "&10日期：2024-05-06 10:00"},
        {true, "不打印日期时间", "2024-05-06", ""},
        {false, "打印编制日期", "2024-05-06", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + "|" + c.compileDate);
        window.setup.footer = c.footer;
        window.setup.dateLineOption = c.option;
        state.properties.CompileDate = c.compileDate;
        ui::Workbook book;
        exports::BuildFamilyWorkbook(table, app, window, {{1, 1, false}, 1}, book);
        const ui::WorksheetPageSetup& page = book.Sheet(0).PageSetup();
        EXPECT_EQ(page.rightFooter, c.right);
        EXPECT_EQ(page.leftFooter, c.footer ? "&10编制：张三" : "");
        EXPECT_EQ(page.footerMargin, 15.0);
        EXPECT_EQ(page.leftHeader + page.centerHeader + page.rightHeader, "");
    }
}

// 附28: the question counts pages, the worksheets are the 节 entries; Combo13's first entry is
// chosen before the first sheet. Cancel builds nothing; Yes names the worksheet by CurrentSheet.
TEST_F(FamilyFrame, Annex28AsksByPagesAndWritesOneWorksheetPerSection) {
    const exports::FamilyTable table = Recording("dexcel58", 58);
    state.report.Annex28SheetNo = 4;
    std::vector<int> chosen;
    window.Combo13.AddItem("路基  /5");
    window.Combo13.AddItem("路面  /9");
    window.Combo13.SetText("路面  /9");
    SheetGrid(58, "节1");
    state.report.CurrentSheet = 3;
    window.Combo13.Change = [&] {
        const int i = window.PickerPosition("Combo13");
        chosen.push_back(i);
        SheetGrid(58, "节" + std::to_string(i));
        state.report.CurrentSheet = static_cast<std::int16_t>(i == 0 ? 1 : 3);
    };
    ui.ExpectExactMessage(exports::PageQuestion(4), ui::MsgAnswer::Cancel);
    EXPECT_EQ(Export(table), "");
    EXPECT_TRUE(seen.empty());

    ui.ExpectExactMessage(exports::PageQuestion(4), ui::MsgAnswer::Yes);
    EXPECT_EQ(Export(table), "3");
    EXPECT_EQ(seen, (std::vector<std::string>{"3:节1"}));
    EXPECT_EQ(At(dump, "3!titlecols"), "$A:$D");
    EXPECT_TRUE(chosen.empty());

    seen.clear();
    ui.ExpectExactMessage(exports::PageQuestion(4), ui::MsgAnswer::No);
    EXPECT_EQ(Export(table), "1|2");
    EXPECT_EQ(chosen, (std::vector<int>{0, 1}));
    EXPECT_EQ(seen, (std::vector<std::string>{"1:节0", "2:节1"}));
    EXPECT_EQ(At(dump, "2!A5.value"), "节1");
    EXPECT_EQ(window.PickerText("Combo13"), "路面  /9");
}

// 附32: a 项 of five 细目 and one of eight give five sheets over 0–2, 3–4, 0–2, 3–5 and 6–7; a
// failure on sheet 3 shows 附32's own message, the sheets written before it kept and the rest
// under their own names.
TEST_F(FamilyFrame, Annex32WalksThreeDetailsASheet) {
    const exports::FamilyTable table = Recording("dexcel62", 62);
    state.report.Annex32SheetNo = 5;
    const std::vector<std::pair<std::string, int>> items = {{"路基  /3", 5}, {"路面  /20", 8}};
    const auto detail = [](int p, int i) { return std::to_string(p) + "-" + std::to_string(i); };
    ItemPickers(items, 3, detail, [&](const std::string& group) {
        SheetGrid(62, group, 15);
    });
    window.Combo2.SetText(items[1].first);
    ui.ExpectExactMessage(exports::PageQuestion(5), ui::MsgAnswer::No);
    EXPECT_EQ(Export(table), "1|2|3|4|5");
    EXPECT_EQ(seen, (std::vector<std::string>{"1:0-0 0-1 0-2", "2:0-3 0-4", "3:1-0 1-1 1-2", "4:1-3 1-4 1-5",
                                              "5:1-6 1-7"}));
    EXPECT_EQ(At(dump, "5!A5.value"), "1-6 1-7");
    EXPECT_EQ(window.PickerText("Combo1"), "1-6");

    seen.clear();
    failAt = 3;
    ui.ExpectExactMessage(exports::PageQuestion(5), ui::MsgAnswer::No);
    ui.ExpectExactMessage(std::string(exports::kExportFailed32));
    EXPECT_EQ(Export(table), "1|2");  // the worksheets left empty are not written
    EXPECT_EQ(At(dump, "2!A5.value"), "0-3 0-4");
    EXPECT_EQ(ui.Messages().back().title, "信息提示");
}

}  // namespace
}  // namespace family_frame_test

// The written workbooks read back by a spreadsheet reader (openpyxl): every cell that shows, with its
// kind, value, number format, font, alignment and borders, the merges, widths, heights and the page
// set-up are those of the model, for tables 01 to 07, 09 to 12, 01-1 and 02-1 of fixture grids and
// tables 01, 04, 05 and 06 of the computed sample budget through the report window's "到Excel".
// Covered cells of merges are checked on the model only (a reader does not see them).
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>
#include <string>
#include <vector>

#include "calc/project_calculation.h"
#include "core/mod_pub_var.h"
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/sheet_columns.h"
#include "export/page_loop.h"
#include "export_fixture.h"
#include "preview/page_furniture.h"
#include "base/text.h"
#include "platform/xlsx/xlsx_workbook.h"
#include "preview/report_window_adapter.h"
#include "reports/bind_reports.h"
#include "reports/frmdywj.h"
#include "reports/norm_sections.h"
#include "reports/report_table_registry.h"
#include "support/temp_folder.h"
#include "support/xlsx_readback.h"
#include "sample_export.h"
#include "workbook_file_check.h"

namespace xtest {
namespace {

using qftest::At;

// Compares two results from one grid: the file an exporter writes and a model built afresh from
// the same window. The grid and window settings must therefore stay as they are between the export
// and the rebuild.
class ReadBack : public SampleExport<ExportFixture> {
protected:
    // Exports the grid on show, then compares the file with the model of the same grid.
    qftest::XlsxDump ExportAndCompare(exports::TableExporter exporter) {
        // The list of opened documents grows over a whole test, which may export many times, so
        // success means one more than before, not one in all.
        const std::size_t opened = ui.OpenedDocuments().size();
        if (exporter == exports::TableExporter::Dexcel20) {
            exports::dexcel20(app, window);
        } else {
            exports::dexcel80(app, window);
        }
        EXPECT_TRUE(ui.Messages().empty());
        // Returning here keeps back() off an empty list and stops an older file being compared
        // with the new model. ADD_FAILURE is used because ASSERT macros do not compile in a
        // function with a result.
        if (ui.OpenedDocuments().size() != opened + 1) {
            ADD_FAILURE() << "no workbook opened";
            return {};
        }
        const qftest::XlsxDump d = qftest::ReadBackXlsx(ui.OpenedDocuments().back());
        EXPECT_EQ(At(d, "sheets"), "Sheet1");
        ExpectFileIsTheModel(Build(exporter), d);
        return d;
    }
};

// Body texts as the builders write them: amounts, rates, counts, grouped amounts, item numbers and
// texts that look like formulas.
std::string BodyText(int r, int c) {
    // The index moves on by 1 a column and by 3 a row, so neighbouring rows put different texts in
    // a column. Even a grid of five columns and four body rows meets all ten: its rows start at
    // index 3, 6, 9 and 2, the third running 9, 0, 1, 2, 3.
    static const char* texts[] = {"  临时工程", "4854609.62", " 100", ".15", "4,579,080", "=SUM(A1)", "1-2", "3/4", "0.70", "公路公里"};
    return texts[(r * 3 + c) % 10];
}

TEST_F(ReadBack, EveryTableOfBothExporters) {
    struct Case {
        std::int16_t code;
        int rows;
        int cols;
        int headRows;
        exports::TableExporter exporter;
    };
    using exports::TableExporter;
    // The fields are code, rows, columns, head rows and exporter. The row count includes the head
    // rows, so {9, 6, 16, 2} has four body rows. Only codes 35 and 36 go through Dexcel80.
    const Case cases[] = {
        {1, 8, 10, 1, TableExporter::Dexcel20}, {2, 6, 24, 1, TableExporter::Dexcel20},
        {3, 6, 20, 1, TableExporter::Dexcel20}, {4, 15, 20, 1, TableExporter::Dexcel20},
        {5, 5, 7, 1, TableExporter::Dexcel20},  {6, 5, 5, 1, TableExporter::Dexcel20},
        {7, 5, 12, 1, TableExporter::Dexcel20}, {9, 6, 16, 2, TableExporter::Dexcel20},
        {10, 6, 14, 2, TableExporter::Dexcel20}, {11, 6, 24, 2, TableExporter::Dexcel20},
        {12, 5, 6, 1, TableExporter::Dexcel20}, {35, 6, 13, 2, TableExporter::Dexcel80},
        {36, 6, 14, 2, TableExporter::Dexcel80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Head cells carry their own grid position, such as 头0-3, so a head text that lands in the
        // wrong place shows up by its name.
        Grid(c.code, c.rows, c.cols, [&](int r, int col) {
            return r < c.headRows ? "头" + std::to_string(r) + "-" + std::to_string(col) : BodyText(r, col);
        });
        ExportAndCompare(c.exporter);
    }
}

TEST_F(ReadBack, Table01AsAUserSeesIt) {
    Grid(1, 3, 10, [](int r, int c) { return r == 0 ? "头" + std::to_string(c) : BodyText(r, c); });
    // An ampersand starts a control code in a workbook footer, so the one in the first text has to
    // be doubled in the file; otherwise a spreadsheet program would take it and the next character
    // as a code.
    window.signOff = {"编制：张&李", "复核："};
    const qftest::XlsxDump d = ExportAndCompare(exports::TableExporter::Dexcel20);
    struct Cell {
        const char* key;
        const char* value;
    };
    // Grid row 1 lands in row 5: (1 * 3 + c) % 10 picks the texts from the fourth on.
    for (const Cell& c : {Cell{"A5.value", "0.15"}, Cell{"A5.type", "n"}, Cell{"A5.format", "#.00"}, Cell{"B5.value", "4579080"},
                          Cell{"B5.format", "#,##0"}, Cell{"C5.value", "=SUM(A1)"}, Cell{"C5.type", "s"},
                          Cell{"D5.value", "1-2"}, Cell{"E5.value", "3/4"}, Cell{"E5.type", "s"}, Cell{"F5.value", "0.7"},
                          Cell{"F5.format", "0.00"}, Cell{"J3.value", "01表"}, Cell{"A1.font", "黑体|20.0|1|0"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(At(d, std::string("Sheet1!") + c.key), c.value);
    }
    // &L, &C and &R open the left, centre and right parts and &10 sets the font size. The two
    // sign-off texts fill the first two parts and the date the third.
    EXPECT_EQ(At(d, "Sheet1!footer"), "&L&10编制：张&&李&C&10复核：&R&10日期：2024-5-6");
    EXPECT_EQ(At(d, "Sheet1!merges"), "A1:J1 A2:D2 A3:D3");
    EXPECT_EQ(At(d, "Sheet1!orientation"), "landscape");
    EXPECT_EQ(At(d, "Sheet1!titles"), "$1:$4");
}

TEST_F(ReadBack, AnnexesOfDexcel80) {
    struct Case {
        std::int16_t code;
        int rows;
        int cols;
        int headRows;
        const char* variant;
    };
    // Codes 26 and 32 come more than once because the variant changes the layout; for code 32 the
    // column count changes with it: 8, 13 and 11.
    const Case cases[] = {
        {22, 14, 4, 1, ""},  {24, 6, 10, 1, ""}, {25, 5, 9, 1, ""},  {26, 5, 14, 1, "0"}, {26, 5, 14, 1, "2"},
        {29, 5, 4, 1, ""},   {30, 5, 2, 1, ""},  {31, 5, 21, 1, ""}, {32, 6, 8, 2, "0"},  {32, 5, 13, 2, "3"},
        {32, 6, 11, 2, "4"}, {40, 5, 8, 2, ""},  {44, 5, 5, 1, ""},  {45, 5, 6, 1, ""},   {46, 5, 5, 1, ""},
        {49, 5, 10, 2, ""},  {51, 5, 5, 1, ""},  {53, 5, 7, 1, ""},  {54, 5, 8, 2, ""},   {56, 5, 6, 1, ""},
        {57, 5, 7, 1, ""},   {59, 4, 3, 1, ""},
    };
    window.corners = {"建设项目：", "青枫", "编制范围：", "K0+000", "第1页", "共2页"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.variant);
        // The variant is set before the grid is filled and stays until the comparison is over,
        // since both the export and the rebuilt model read this window.
        window.variant = c.variant;
        Grid(c.code, c.rows, c.cols, [&](int r, int col) {
            return r < c.headRows ? "头" + std::to_string(r) + "-" + std::to_string(col) : BodyText(r, col);
        });
        const qftest::XlsxDump d = ExportAndCompare(exports::TableExporter::Dexcel80);
        switch (c.code) {
            case 51:  // the double frame round the thin inner lines, the note below it
                // Five grid rows fill worksheet rows 4 to 8. A4 and D8 are opposite corners of the
                // frame, each with two double sides, B6 lies inside with none, and the note
                // follows in row 9.
                EXPECT_EQ(At(d, "Sheet1!A4.border"), "double|double|thin|thin");
                EXPECT_EQ(At(d, "Sheet1!D8.border"), "thin|thin|double|double");
                EXPECT_EQ(At(d, "Sheet1!B6.border"), "thin|thin|thin|thin");
                EXPECT_EQ(At(d, "Sheet1!A9.value"), "注：承包人在填写此表时请仔细阅读本合同专用条款70.1款有关部分。");
                break;
            case 32:
                if (std::string(c.variant) == "0") {
                    // The last three characters of a font entry are its two flags, so these checks
                    // do not depend on the font's name or size.
                    EXPECT_EQ(At(d, "Sheet1!B7.font").substr(At(d, "Sheet1!B7.font").size() - 3), "1|1");
                    EXPECT_EQ(At(d, "Sheet1!C9.font").substr(At(d, "Sheet1!C9.font").size() - 3), "1|0");
                    EXPECT_EQ(At(d, "Sheet1!C8.font").substr(At(d, "Sheet1!C8.font").size() - 3), "0|0");
                    EXPECT_EQ(At(d, "Sheet1!orientation"), "landscape");
                }
                break;
            // Here the head stands one row lower than in most tables: grid cell (0, 2) is C5, not
            // C4.
            case 31: EXPECT_EQ(At(d, "Sheet1!C5.value"), "头0-2"); break;
            // Code 59 has no rows repeated on each printed page, so its title entry is empty.
            case 59: EXPECT_EQ(At(d, "Sheet1!titles"), ""); break;
            default: break;
        }
        // BodyText puts "=SUM(A1)" into the grids, and none of it may become a formula. The scan
        // goes past the last grid row and to column 21, the width of the widest case, code 31;
        // blank cells pass as well.
        for (int r = 1; r <= c.rows + 10; ++r)
            for (int col = 1; col <= 21; ++col)
                EXPECT_NE(At(d, "Sheet1!" + ui::ColumnLetters(col) + std::to_string(r) + ".type"), "f");
    }
}

// The bill of quantities as a user opens it: the chapters' worksheets in tab order, and the bill on
// one worksheet with its totals as numbers.
TEST_F(ReadBack, BillOfQuantitiesByChaptersAndOnOnePage) {
    // 第100章 with 10 items, 第200章 with 40, 第300章 as the last grid row.
    std::vector<std::array<std::string, 8>> cells{{"细目号", "细目名称", "单位", "数量", "单价", "合价", "页号", "判断"}};
    // Adds a chapter row with its amount and then its items, whose last field is "1" while the
    // chapter's is empty. The page field is taken from the list's size before the row is added, so
    // it differs for each chapter: 1000, 12000 and 53000 in this test.
    const auto chapter = [&](const std::string& number, const std::string& amount, int items) {
        cells.push_back({number, "章名", "", "", "", amount, std::to_string(cells.size() * 1000), ""});
        for (int i = 1; i <= items; ++i) cells.push_back({"=1+" + std::to_string(i), "细目", "m", "1", "2.50", "2.50", "", "1"});
    };
    chapter("第100章", "12345.00", 10);
    chapter("第200章", "100.00", 40);
    chapter("第300章", "0", 0);
    // The list holds 54 rows: the head, 1 + 10 for the first chapter, 1 + 40 for the second and 1
    // for the third, which has no items and so tests an empty chapter at the end of the grid.
    Grid(21, static_cast<int>(cells.size()), 8, [&](int r, int c) { return cells[r][c]; });
    exports::dexcel80(app, window);
    EXPECT_TRUE(ui.Messages().empty());
    ASSERT_FALSE(ui.OpenedDocuments().empty());
    const qftest::XlsxDump d = qftest::ReadBackXlsx(ui.OpenedDocuments().back());
    // Each name is the chapter's number followed by the worksheet's position, so 第200章 on the
    // second worksheet becomes 第200章2.
    EXPECT_EQ(At(d, "sheets"), "第100章1|第200章2|第300章3");
    // Rebuilds the model into book while the window still has the settings of the export; the
    // one-page settings below would give another model.
    Build80();
    for (int i = 0; i < book->SheetCount(); ++i) ExpectFileIsTheModel(book->Sheet(i), d);
    // Ten items fill only rows 5 to 14, yet the total stands in row 33, as it does for the chapter
    // without items. Forty items run past that row and push the total down to row 46.
    EXPECT_EQ(At(d, "第100章1!A33.value"), "清单  第100章合计  人民币12345.00元");
    EXPECT_EQ(At(d, "第100章1!A5.type"), "s");  // an item number like a formula stays a text
    EXPECT_EQ(At(d, "第100章1!A5.value"), "=1+1");
    EXPECT_EQ(At(d, "第100章1!F5.type"), "n");
    EXPECT_EQ(At(d, "第100章1!merges"), "A1:F1 A33:F33 A3:F3");
    EXPECT_EQ(At(d, "第100章1!F33.border"), "");  // covered by the merge; its first cell carries the lines
    EXPECT_EQ(At(d, "第100章1!A33.border"), "thin|thin|thin|thin");
    EXPECT_EQ(At(d, "第100章1!height.33"), "22.0");
    // Centring differs between the worksheets of one file: off for the first chapter, on for the
    // last.
    EXPECT_EQ(At(d, "第100章1!centre"), "0");
    EXPECT_EQ(At(d, "第200章2!A46.value"), "清单  第200章合计  人民币100.00元");
    EXPECT_EQ(At(d, "第300章3!A33.value"), "清单  第300章合计  人民币0元");
    EXPECT_EQ(At(d, "第300章3!centre"), "1");
    EXPECT_EQ(At(d, "第300章3!orientation"), "portrait");

    // From here the same kind of bill goes onto one worksheet. The total 95 is handed in as a
    // window caption and is not added up from the rows.
    window.onePage = true;
    window.boqTotal = "95";
    // Twenty rows keep the head, the first chapter with its 10 items and the second chapter's row
    // with its first 7 items: 1 + 11 + 8.
    cells.resize(20);
    Grid(21, 20, 8, [&](int r, int c) { return cells[r][c]; });
    exports::dexcel80(app, window);
    const qftest::XlsxDump one = qftest::ReadBackXlsx(ui.OpenedDocuments().back());
    EXPECT_EQ(At(one, "sheets"), "Sheet1");
    ExpectFileIsTheModel(Build80(), one);
    // F31 is the caption's 95, and F33 is the sum of the two cells above it: 95 + 10 = 105. The
    // type is checked too, since a total stored as text would show the same digits.
    for (const auto& [cell, value] : {std::pair{"F31", "95"}, std::pair{"F32", "10"}, std::pair{"F33", "105"}}) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(At(one, std::string("Sheet1!") + cell + ".type"), "n");
        EXPECT_EQ(At(one, std::string("Sheet1!") + cell + ".value"), value);
    }
    EXPECT_EQ(At(one, "Sheet1!A5.font").substr(At(one, "Sheet1!A5.font").size() - 3), "1|1");
    EXPECT_EQ(At(one, "Sheet1!A1.value"), "工  程  量  清  单");
}

// The sample budget computed, its report window with the program's builders and exporters.
class SampleBudget : public ReadBack {
protected:
    // The defaults open the sample budget; the bill tests pass their own project kind and sample
    // name.
    void Open(std::int16_t kind = core::Budget, const char* sample = "示例预算.ggy") {
        ASSERT_NO_FATAL_FAILURE(OpenSample(kind, sample));
    }
    // The user picks the table of the code and presses "到Excel".
    qftest::XlsxDump Press(std::int16_t code) {
        // Chooses the table by its title, as the chooser does, and takes the title whose kinds
        // contain '1'. Were no title to match, the chooser would keep its old text, which the
        // check of CurrentReportTable after the click is there to notice.
        const reports::ReportTableRow* row = reports::ReportTableRowOf(code);
        for (const reports::ChooserTitle& title : row->titles)
            if (title.kinds.find('1') != std::string_view::npos) report->Combo11.SetText(std::string(title.text));
        report->Combo11_Click();
        EXPECT_EQ(state.report.CurrentReportTable, code);
        const qftest::XlsxDump d = PressToExcel(0);
        // An empty dump means there is nothing to compare; the caller's own cell checks then run
        // against the empty result.
        if (d.empty()) return d;
        preview::ReportWindowAdapter link(*report);
        ui::Workbook model;
        // Codes below 20 belong to Dexcel20 and the rest to Dexcel80, so 11 takes the first and 24
        // the second. A new table code pressed here has to fit this split. The model reads the
        // same report window that was just exported.
        exports::BuildTableWorkbook(code < 20 ? exports::TableExporter::Dexcel20 : exports::TableExporter::Dexcel80, app,
                                    link, model);
        ExpectFileIsTheModel(model.Sheet(0), d);
        return d;
    }
};

TEST_F(SampleBudget, Table01AndTheOtherSummaryTablesInTheWorkbook) {
    Open();
    const qftest::XlsxDump d = Press(1);
    struct Cell {
        const char* key;
        const char* value;
    };
    // Number formats follow the decimals shown: 4854609.62 gets 0.00, 3.2 gets 0.0 and a plain 100
    // stays General. The item number 一 remains a string.
    for (const Cell& c : {Cell{"D5.value", "公路基本造价"}, Cell{"G5.value", "4854609.62"}, Cell{"G5.format", "0.00"},
                          Cell{"I5.value", "100"}, Cell{"I5.format", "General"}, Cell{"D6.value", "第一部分  建筑安装工程费"},
                          Cell{"F6.value", "3.2"}, Cell{"F6.format", "0.0"}, Cell{"H6.value", "1430962.5"},
                          Cell{"H6.format", "0.0"}, Cell{"A7.value", "一"}, Cell{"A7.type", "s"}, Cell{"J3.value", "01表"},
                          Cell{"G5.border", "thin|thin|thin|thin"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(At(d, std::string("Sheet1!") + c.key), c.value);
    }
    // No single cells are named for these tables; Press itself compares the whole worksheet with
    // the model.
    for (const std::int16_t code : {4, 5, 6}) {
        SCOPED_TRACE(code);
        Press(code);
    }
}

TEST_F(SampleBudget, RawDataAndCoverOfTheSampleInTheWorkbook) {
    Open();
    const qftest::XlsxDump raw = Press(24);
    // The size is the part after the first bar of the font entry, so four characters from there
    // give 16.0 whatever the font's name is.
    EXPECT_EQ(At(raw, "Sheet1!A1.font").substr(At(raw, "Sheet1!A1.font").find('|') + 1, 4), "16.0");
    EXPECT_EQ(At(raw, "Sheet1!A2.align"), "left|center|0");
    EXPECT_EQ(At(raw, "Sheet1!orientation"), "landscape");
    const qftest::XlsxDump cover = Press(59);
    EXPECT_EQ(At(cover, "Sheet1!titles"), "");
    EXPECT_EQ(At(cover, "Sheet1!A2.value"), "建设项目名称：" + state.properties.ProjectName);
    // What the bill's export reads of the window: "导出一页" and the total beside "第100至700章合计".
    preview::ReportWindowAdapter link(*report);
    // The adapter is made before the box is ticked and still reports the change afterwards, so it
    // reads the window at each call and keeps no copy of the flag.
    EXPECT_FALSE(link.ExportOnePage());
    report->Check23.SetValue(1);
    report->Label16.SetCaption("4854609.62");
    EXPECT_TRUE(link.ExportOnePage());
    EXPECT_EQ(link.BoqTotalCaption(), "4854609.62");
}

// The price lists 07, 09, 10 and 12 as their builders leave them, one quarried material stored.
TEST_F(SampleBudget, ThePriceListsInTheWorkbook) {
    Open();
    // Both price rows are stored before any table is pressed, because the tables are to show them.
    // This one supplies 片石 and the .386 that tables 10 and 12 show as 0.386.
    state.prices.SelfMaterialRow(1) = "1,8001001,1,片石,305,m3,23.6,2.85,,, 1, .386, 65, .022";
    // The fields agree with each other: (.45 × 12 + 3 × 1) × 1.5 = 12.6 for transport, 60 + 12.6 =
    // 72.6, and with .726 and 1.833 added 75.16. Table 09 writes the first step out as text in I6,
    // where .45 keeps its missing zero. A change to one field needs the others worked out again.
    state.prices.MaterialPriceRow(285) =
        "1┊中(粗)砂┊285┊m3┊60┊河滩料场┊汽车┊1.5┊.45┊12┊3┊1┊┊12.6┊72.6┊1┊.726┊2.5┊1.833┊┊75.16┊";
    struct Cell {
        std::int16_t code;
        const char* key;
        const char* value;
    };
    const std::vector<Cell> cells = {
        {7, "B5.value", "人工"},  {7, "E5.value", "62.5"},  {9, "B6.value", "中(粗)砂"},
        {9, "I6.value", "(.45×12+3×1+0)×1.5"}, {10, "C6.value", "片石"}, {10, "F6.value", "0.386"},
        {12, "B5.value", "片石"}, {12, "D5.value", "0.386"},
    };
    // No case has code 0, so the first case always exports.
    std::int16_t pressed = 0;
    qftest::XlsxDump d;
    for (const Cell& c : cells) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.key);
        // A table is exported only when the code changes, which gives four exports for eight
        // checks. Cases of one table must stay next to each other, or it would be exported again.
        if (c.code != pressed) d = Press(pressed = c.code);
        EXPECT_EQ(At(d, std::string("Sheet1!") + c.key), c.value);
    }
}


}  // namespace
}  // namespace xtest

namespace xtest {
namespace {

// Table 11 as its builder leaves it, below the exporter's group head.
TEST_F(SampleBudget, Table11InTheWorkbook) {
    Open();
    // Press has already compared the worksheet with the model; the cells below pin down the
    // sample's own values, which a mistake shared by model and file would otherwise hide.
    const qftest::XlsxDump d = Press(11);
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"X3.value", "11表"},
             {"E5.value", "调整系数：1"},
             {"Q5.value", "电： .72"},
             {"B7.value", "402"},
             {"C7.value", "135kW以内履带式推土机"},
             {"D7.value", "1342.8"},
             {"K7.value", "112.5"},
             {"X7.value", "822.5"},
         }) {
        SCOPED_TRACE(key);
        EXPECT_EQ(At(d, "Sheet1!" + key), value);
    }
}


// The per-item tables of the sample budget as the user exports them: the table chosen, "到Excel",
// the question answered 否; every worksheet of the file is the model of the same sheet.
class SampleBudgetPages : public SampleBudget {
protected:
    qftest::XlsxDump PressAll(std::int16_t code, const char* exporter) {
        const reports::ReportTableRow* row = reports::ReportTableRowOf(code);
        // A title lists its project kinds as digits, so the open project's kind is turned into one
        // character to search for. This works for kinds 0 to 9 and lets the same helper serve
        // budgets and bills, where Press looks for '1' alone.
        const char kind = static_cast<char>('0' + state.identity.ProjectKind);
        for (const reports::ChooserTitle& title : row->titles)
            if (title.kinds.find(kind) != std::string_view::npos) report->Combo11.SetText(std::string(title.text));
        report->Combo11_Click();
        EXPECT_EQ(state.report.CurrentReportTable, code);
        // The result is dereferenced at once, so the exporter name has to be one PageTableOf
        // knows. The worksheet count is taken after the click, when the state already holds the
        // chosen table.
        const exports::PageTable& table = *exports::PageTableOf(exporter);
        return PressAllPages(table, exports::PageSheetCount(table, state));
    }
};

TEST_F(SampleBudgetPages, Table08AndAnnex03) {
    Open();
    // Table 08 gives eleven worksheets named by position, and the page text in P3 must agree with
    // that count. The empty Sheet1 entry in the list shows that no default worksheet is left
    // beside them.
    const qftest::XlsxDump d08 = PressAll(8, "dexcel08");
    EXPECT_EQ(At(d08, "sheets"), "1|2|3|4|5|6|7|8|9|10|11");
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"1!A1.value", "分 项 工 程 预 算 表"},
             {"1!A2.value", "编制范围：" + state.properties.CompileScope},
             {"1!A3.value", "工程名称：临时道路"},
             {"1!P3.value", "第1页  共11页  08表"},
             {"1!E4.value", "汽车便道"},
             {"1!Q4.value", "合 计"},
             {"2!A3.value", "工程名称：挖土方"},
             {"2!E4.value", "机械挖运土方"},
             {"11!A3.value", "工程名称：1-20m预应力混凝土空心板桥"},
             {"11!P3.value", "第11页  共11页  08表"},
             {"1!width.R", "7.28515625"},
             {"1!orientation", "landscape"},
             {"1!titles", "$1:$9"},
             {"1!margin.top", "50.0"},
             {"Sheet1!A1.value", ""},
         }) {
        SCOPED_TRACE(key);
        EXPECT_EQ(At(d08, key), value);
    }
    // The window is left on the last sheet's group.
    EXPECT_EQ(state.report.CurrentSheet, 11);
    // The picker's entry is reduced to its trimmed name and must be the item in A3 of worksheet
    // 11, so window and file end on the same group.
    EXPECT_EQ(base::text::Trim(reports::PickerEntryName(report->Combo2.Text())), "1-20m预应力混凝土空心板桥");

    // Clears what the first export left, so the second one starts with an empty message list.
    ui.ClearMessages();
    const qftest::XlsxDump d23 = PressAll(23, "dexcel23");
    EXPECT_EQ(At(d23, "sheets"), "1|2|3|4|5|6|7|8|9");
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"1!A2.value", "建设项目名称：青枫至石岭公路改建工程"},
             {"1!A3.value", "编 制  范 围：" + state.properties.CompileScope},
             {"1!E5.value", "汽车便道 路基宽7m"},
             {"1!H5.value", "挖掘机挖装普通土"},
             {"2!E5.value", "8t以内自卸汽车运土 第一个1km"},
             {"9!H5.value", "后张法预应力钢绞线"},
             {"1!orientation", "portrait"},
             {"1!height.2", "16.3"},
             {"1!A1.font", "黑体|20.0|0|0"},
         }) {
        SCOPED_TRACE(key);
        EXPECT_EQ(At(d23, key), value);
    }
    EXPECT_EQ(state.report.CurrentSheet, 9);
}

TEST_F(SampleBudgetPages, Annexes08_14And17OfTheSampleBill) {
    Open(core::BillOfQuantities, "示例清单.gqf");
    // The values are std::string here because some are put together at run time, from padding or
    // the footer text; the keys remain plain literals.
    struct Cell {
        const char* key;
        std::string value;
    };
    // The three tables share these names because each has one worksheet for each of the bill's 13
    // items.
    const std::string names = "1|2|3|4|5|6|7|8|9|10|11|12|13";
    const std::string footer = "&L&10编制：王工&C&10复核：李工&R&10日期：2024-5-6";
    // The first item, 103-1 临时道路修建、养护与拆除 (总额, quantity 1, 24504.12), its labour line
    // 人工 277.5 工日 at 62.5.
    const std::vector<std::pair<std::int16_t, std::vector<Cell>>> tables = {
        {28,
         {{"1!A2.value", "清单编号：103-1" + std::string(22, ' ') + "单位：总额" + std::string(22, ' ') + "数量：1"},
          {"1!A3.value", "分项名称：临时道路修建、养护与拆除" + std::string(29, ' ') + "单价：24504.12"},
          {"1!A4.value", "代号"},
          {"1!B5.value", "人工"},
          {"1!D5.value", "277.5"},
          {"1!D5.type", "n"},
          {"1!B18.value", "建筑安装工程费"},
          {"1!F18.value", "24504.12"},
          {"1!D15.value", "3 %"},
          {"1!footer", footer},
          {"1!merges", "A1:G1 A2:G2 A3:G3"},
          {"1!A36.border", "thin|thin|thin|thin"},
          {"1!A37.border", ""}}},
        {41,
         {{"1!A2.value", "建设项目名称：青枫至石岭公路改建工程"},
          {"1!G2.value", "合同段：A1"},
          {"1!C3.value", "103-1"},
          {"1!F3.value", "临时道路修建、养护与拆除"},
          {"1!C4.value", "总额"},
          {"1!E4.value", "1"},
          {"1!G4.value", "24504.12"},
          {"1!I4.value", "24504.12"},
          {"1!B5.value", "项目名称"},
          {"1!E5.value", "数量"},
          {"1!B9.value", "人工"},
          {"1!E9.value", "277.5"},
          {"1!F9.value", "工日"},
          {"1!footer", footer},
          {"1!A37.border", "thin|thin|thin|thin"}}},
        {47,
         {{"1!A2.value", "合同段：A1"},
          {"1!F2.value", "附表"},
          {"1!E3.value", "103-1"},
          {"1!E4.value", "临时道路修建、养护与拆除"},
          {"1!E5.value", "总额"},
          {"1!E6.value", "1"},
          {"1!B8.value", "人工"},
          {"1!D8.value", "62.5"},
          {"1!E8.value", "277.5"},
          {"1!F8.value", "17343.75"},
          {"1!footer", ""},
          {"1!margin.footer", "0.0"},
          {"1!A37.border", "thin|thin|thin|thin"}}},
    };
    // The tables show the same first item, so their figures can be checked against each other:
    // code 47 gives 277.5 × 62.5 = 17343.75 for labour. The frame ends in row 36 for code 28 but
    // includes row 37 for codes 41 and 47, and only code 47 has no footer.
    for (const auto& [code, cells] : tables) {
        SCOPED_TRACE(code);
        ui.ClearMessages();
        // Any code other than 28 and 41 falls through to dexcel47, so a table added to the list
        // needs its own branch here.
        const qftest::XlsxDump d = PressAll(code, code == 28 ? "dexcel28" : code == 41 ? "dexcel41" : "dexcel47");
        EXPECT_EQ(At(d, "sheets"), names);
        for (const Cell& c : cells) {
            SCOPED_TRACE(c.key);
            EXPECT_EQ(At(d, c.key), c.value);
        }
        EXPECT_EQ(state.report.CurrentSheet, 13);
        // List counts from 0, so entry 12 is the thirteenth item, the one the export finished on.
        EXPECT_EQ(report->Combo9.Text(), report->Combo9.List(12));
    }
}

}  // namespace
}  // namespace xtest

// The written workbooks read back by a spreadsheet reader (openpyxl): every cell that shows, with its
// kind, value, number format, font, alignment and borders, the merges, widths, heights and the page
// set-up are those of the model, for tables 01 to 07, 09 to 12, 01-1 and 02-1 of fixture grids and
// tables 01, 04, 05 and 06 of the computed sample budget through the report window's "到Excel".
// Covered cells of merges are checked on the model only (a reader does not see them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "calc/project_calculation.h"
#include "core/mod_pub_var.h"
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/sheet_columns.h"
#include "export_fixture.h"
#include "platform/xlsx/xlsx_workbook.h"
#include "preview/report_window_adapter.h"
#include "reports/bind_reports.h"
#include "reports/frmdywj.h"
#include "reports/report_table_registry.h"
#include "support/temp_folder.h"
#include "support/xlsx_readback.h"

namespace xtest {
namespace {

using qftest::At;

// The width the file holds for a width in characters: whole pixels of a 7-pixel digit with 5
// pixels of padding, in 1/256 of a character.
double FileWidth(double width) {
    const int pixels = width < 1 ? static_cast<int>(width * 12 + 0.5) : static_cast<int>(width * 7 + 0.5) + 5;
    return static_cast<int>(pixels / 7.0 * 256.0) / 256.0;
}

std::string Horizontal(ui::HAlign a) {
    switch (a) {
        case ui::HAlign::Left: return "left";
        case ui::HAlign::Centre: return "center";
        case ui::HAlign::Right: return "right";
        default: return "";
    }
}
std::string Vertical(ui::VAlign a) {
    switch (a) {
        case ui::VAlign::Top: return "top";
        case ui::VAlign::Centre: return "center";
        default: return "";
    }
}
std::string Line(ui::BorderLine l) { return l == ui::BorderLine::Thin ? "thin" : l == ui::BorderLine::Double ? "double" : ""; }

bool Covered(const ui::Worksheet& ws, int row, int col) {
    for (const ui::SheetRange& m : ws.Merges())
        if (row >= m.firstRow && row <= m.lastRow && col >= m.firstCol && col <= m.lastCol &&
            (row != m.firstRow || col != m.firstCol))
            return true;
    return false;
}

void ExpectFileIsTheModel(const ui::Worksheet& ws, const qftest::XlsxDump& d) {
    const std::string p = ws.Name() + "!";
    EXPECT_EQ(At(d, p + "merges"), ExportFixture::Merges(ws));
    for (int r = 1; r <= ws.LastRow(); ++r) {
        for (int c = 1; c <= ws.LastCol(); ++c) {
            if (!ws.HasCell(r, c) || Covered(ws, r, c)) continue;
            const std::string k = p + ui::ColumnLetters(c) + std::to_string(r);
            SCOPED_TRACE(k);
            const ui::CellView cell = ws.Cell(r, c);
            switch (cell.kind) {
                case ui::CellKind::Text:
                    EXPECT_EQ(At(d, k + ".type"), "s");
                    EXPECT_EQ(At(d, k + ".value"), cell.text);
                    break;
                case ui::CellKind::Number:
                    EXPECT_EQ(At(d, k + ".type"), "n");
                    EXPECT_EQ(std::stod(At(d, k + ".value")), cell.number);
                    EXPECT_EQ(At(d, k + ".format"), cell.numberFormat.empty() ? "General" : std::string(cell.numberFormat));
                    break;
                case ui::CellKind::Empty: EXPECT_EQ(d.count(k + ".value"), 0u); break;
            }
            const ui::CellStyle& s = *cell.style;
            if (s == ui::CellStyle{}) continue;
            const std::string font = At(d, k + ".font");
            const std::string name = s.fontName.empty() ? "Calibri" : s.fontName;
            EXPECT_EQ(font.substr(0, font.find('|')), name);
            EXPECT_EQ(std::stod(font.substr(font.find('|') + 1)), s.fontSize > 0 ? s.fontSize : 11);
            EXPECT_EQ(font.substr(font.size() - 3), std::string(s.bold ? "1" : "0") + "|" + (s.italic ? "1" : "0"));
            EXPECT_EQ(At(d, k + ".align"), Horizontal(s.horizontal) + "|" + Vertical(s.vertical) + "|" + (s.wrap ? "1" : "0"));
            EXPECT_EQ(At(d, k + ".border"), Line(s.borders[0]) + "|" + Line(s.borders[1]) + "|" + Line(s.borders[2]) + "|" +
                                                Line(s.borders[3]));
        }
    }
    for (const auto& [col, width] : ws.ColumnWidths()) {
        SCOPED_TRACE(ui::ColumnLetters(col));
        if (width == 0) {
            EXPECT_EQ(At(d, p + "hidden." + ui::ColumnLetters(col)), "1");
        } else {
            EXPECT_EQ(std::stod(At(d, p + "width." + ui::ColumnLetters(col))), FileWidth(width));
        }
    }
    for (const auto& [row, height] : ws.RowHeights()) EXPECT_EQ(std::stod(At(d, p + "height." + std::to_string(row))), height);
    const ui::WorksheetPageSetup& page = ws.PageSetup();
    EXPECT_EQ(At(d, p + "orientation"), page.orientation == ui::Orientation::Landscape ? "landscape" : "portrait");
    EXPECT_EQ(At(d, p + "paper"), "9");
    EXPECT_EQ(At(d, p + "titles"), "$" + std::to_string(page.printTitleRows->first) + ":$" +
                                        std::to_string(page.printTitleRows->second));
    EXPECT_EQ(std::stod(At(d, p + "margin.top")), *page.topMargin);
    EXPECT_EQ(std::stod(At(d, p + "margin.bottom")), *page.bottomMargin);
    EXPECT_EQ(std::stod(At(d, p + "margin.header")), *page.headerMargin);
    EXPECT_EQ(std::stod(At(d, p + "margin.footer")), *page.footerMargin);
    EXPECT_EQ(At(d, p + "header"), "");
    EXPECT_EQ(At(d, p + "footer"), ui::HeaderFooterText(page.leftFooter, page.centerFooter, page.rightFooter));
    EXPECT_EQ(At(d, p + "centre"), "1");
}

class ReadBack : public ExportFixture {
protected:
    ReadBack() {
        setenv("TMPDIR", tmp.Path().c_str(), 1);
        app.SetWorkbookSaver(&saver);
    }
    ~ReadBack() override { unsetenv("TMPDIR"); }

    // Exports the grid on show, then compares the file with the model of the same grid.
    qftest::XlsxDump ExportAndCompare(exports::TableExporter exporter) {
        const std::size_t opened = ui.OpenedDocuments().size();
        if (exporter == exports::TableExporter::Dexcel20) {
            exports::dexcel20(app, window);
        } else {
            exports::dexcel80(app, window);
        }
        EXPECT_TRUE(ui.Messages().empty());
        if (ui.OpenedDocuments().size() != opened + 1) {
            ADD_FAILURE() << "no workbook opened";
            return {};
        }
        const qftest::XlsxDump d = qftest::ReadBackXlsx(ui.OpenedDocuments().back());
        EXPECT_EQ(At(d, "sheets"), "Sheet1");
        ExpectFileIsTheModel(Build(exporter), d);
        return d;
    }

    qftest::TempFolder tmp;
    xlsx::XlsxWorkbookSaver saver;
};

// Body texts as the builders write them: amounts, rates, counts, grouped amounts, item numbers and
// texts that look like formulas.
std::string BodyText(int r, int c) {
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
        Grid(c.code, c.rows, c.cols, [&](int r, int col) {
            return r < c.headRows ? "头" + std::to_string(r) + "-" + std::to_string(col) : BodyText(r, col);
        });
        ExportAndCompare(c.exporter);
    }
}

TEST_F(ReadBack, Table01AsAUserSeesIt) {
    Grid(1, 3, 10, [](int r, int c) { return r == 0 ? "头" + std::to_string(c) : BodyText(r, c); });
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
    EXPECT_EQ(At(d, "Sheet1!footer"), "&L&10编制：张&&李&C&10复核：&R&10日期：2024-5-6");
    EXPECT_EQ(At(d, "Sheet1!merges"), "A1:J1 A2:D2 A3:D3");
    EXPECT_EQ(At(d, "Sheet1!orientation"), "landscape");
    EXPECT_EQ(At(d, "Sheet1!titles"), "$1:$4");
}

// The sample budget computed, its report window with the program's builders and exporters.
class SampleBudget : public ReadBack {
protected:
    SampleBudget() {
        reports::RegisterReportWindowRoutines(registry);
        exports::RegisterTableExporters(registry);
    }
    void Open() {
        sheet.SetCols(core::SheetColumnCount);
        core::Drglj(state, app.ProgramFolder(), ui);
        state.identity.ProjectKind = core::Budget;
        ASSERT_EQ(qftest::OpenProjectFile(app, qftest::SampleProject(folder, "示例预算.ggy")),
                  core::ReadOutcome::Completed);
        calc::Gcxmjs(app);
        report = std::make_unique<reports::frmdywj>(app, registry);
        report->Calculate = [](core::QfroadApp& a) { a.State().totals.ResourcesCollected = 1; };
        report->LoadForm();
        ui.ClearMessages();
    }
    // The user picks the table of the code and presses "到Excel".
    qftest::XlsxDump Press(std::int16_t code) {
        const reports::ReportTableRow* row = reports::ReportTableRowOf(code);
        for (const reports::ChooserTitle& title : row->titles)
            if (title.kinds.find('1') != std::string_view::npos) report->Combo11.SetText(std::string(title.text));
        report->Combo11_Click();
        EXPECT_EQ(state.report.CurrentReportTable, code);
        const std::size_t opened = ui.OpenedDocuments().size();
        report->Command6_Click();
        EXPECT_TRUE(ui.Messages().empty());
        if (ui.OpenedDocuments().size() != opened + 1) {
            ADD_FAILURE() << "no workbook opened";
            return {};
        }
        const qftest::XlsxDump d = qftest::ReadBackXlsx(ui.OpenedDocuments().back());
        preview::ReportWindowAdapter link(*report);
        ui::Workbook model;
        exports::BuildTableWorkbook(exports::TableExporter::Dexcel20, app, link, model);
        ExpectFileIsTheModel(model.Sheet(0), d);
        return d;
    }

    reports::ReportTableRegistry registry;
    std::unique_ptr<reports::frmdywj> report;
};

TEST_F(SampleBudget, Table01AndTheOtherSummaryTablesInTheWorkbook) {
    Open();
    const qftest::XlsxDump d = Press(1);
    struct Cell {
        const char* key;
        const char* value;
    };
    for (const Cell& c : {Cell{"D5.value", "公路基本造价"}, Cell{"G5.value", "4854609.62"}, Cell{"G5.format", "0.00"},
                          Cell{"I5.value", "100"}, Cell{"I5.format", "General"}, Cell{"D6.value", "第一部分  建筑安装工程费"},
                          Cell{"F6.value", "3.2"}, Cell{"F6.format", "0.0"}, Cell{"H6.value", "1430962.5"},
                          Cell{"H6.format", "0.0"}, Cell{"A7.value", "一"}, Cell{"A7.type", "s"}, Cell{"J3.value", "01表"},
                          Cell{"G5.border", "thin|thin|thin|thin"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(At(d, std::string("Sheet1!") + c.key), c.value);
    }
    for (const std::int16_t code : {4, 5, 6}) {
        SCOPED_TRACE(code);
        Press(code);
    }
}

// The price lists 07, 09, 10 and 12 as their builders leave them, one quarried material stored.
TEST_F(SampleBudget, ThePriceListsInTheWorkbook) {
    Open();
    state.prices.SelfMaterialRow(1) = "1,8001001,1,片石,305,m3,23.6,2.85,,, 1, .386, 65, .022";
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
    std::int16_t pressed = 0;
    qftest::XlsxDump d;
    for (const Cell& c : cells) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.key);
        if (c.code != pressed) d = Press(pressed = c.code);
        EXPECT_EQ(At(d, std::string("Sheet1!") + c.key), c.value);
    }
}

}  // namespace
}  // namespace xtest

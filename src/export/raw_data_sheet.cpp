/*
 * Copies the project sheet's grid into a single worksheet laid out for printing, then saves and
 * opens the workbook. The cell texts go in first; page set-up, widths, alignment and borders
 * follow, and the title and project lines are written into the merged rows above the table. The
 * bound command runs the build and the save inside one trap, so a failure while building means
 * that nothing is saved.
 */
#include "export/raw_data_sheet.h"

#include <string>

#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "export/cell_writer/cell_writer.h"
#include "export/table_exporters.h"
#include "sheet/raw_data.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"
#include "ui/workbook.h"
#include "ui/workbook_opening.h"

namespace exports {

namespace {

constexpr std::string_view kFailed = "打印到EXCE出错，因EXCEL版本问题或打印机未安装。";
constexpr int kFirstRow = 4;  // sheet row 0, the heads, stands on worksheet row 4
// One entry for each of the ten worksheet columns; the width loop reads index col - 1, so a
// further column needs a further entry here.
constexpr double kWidths[] = {4, 4, 4, 30.5, 5.5, 5.5, 4.5, 7.5, 5, 4.25};  // A..J

void Centre(ui::Worksheet& sheet, const ui::StyleArea& area) {
    sheet.SetHorizontal(area, ui::HAlign::Centre);
    sheet.SetVertical(area, ui::VAlign::Centre);
}

}  // namespace

void BuildRawDataCheckSheet(core::QfroadApp& app, ui::Workbook& book) {
    const ui::Grid& grid = app.Main().VSFlexGrid1;
    const core::ModPubVar& state = app.State();
    ui::Worksheet& sheet = book.AddSheet("Sheet1");
    const int rows = grid.Rows();  // N, the heads row included
    for (int r = 0; r < rows; ++r) {
        const int row = r + kFirstRow;
        for (int col = core::Level1No; col <= core::FeeClassText; ++col) WriteGridText(sheet, row, col + 1, grid.Text(r, col));
        // An empty state word leaves column 9 of that row unwritten.
        const std::string word = sheet::RawDataStateWord(app, r);
        if (!word.empty()) WriteGridText(sheet, row, 9, word);
        WriteGridText(sheet, row, 10, grid.Text(r, core::NormLibrary));
    }
    // Written after the loop so that it replaces whatever the heads row put in this cell.
    sheet.SetText(kFirstRow, 9, "定额调整");

    ui::WorksheetPageSetup& page = sheet.PageSetup();
    page.orientation = ui::Orientation::Portrait;
    page.paperSize = 9;
    page.printTitleRows = ui::RowSpanAt("$1:$4");
    page.headerMargin = 0;
    page.footerMargin = 0;
    page.topMargin = 60;
    page.bottomMargin = 40;

    for (int col = 1; col <= 10; ++col) sheet.SetColumnWidth(col, col, kWidths[col - 1]);
    Centre(sheet, ui::StyleArea::Rows(kFirstRow, kFirstRow));
    Centre(sheet, ui::StyleArea::Columns(1, 3));
    Centre(sheet, ui::StyleArea::Columns(5, 10));
    sheet.SetWrap(ui::StyleArea::Rows(3, 3), true);
    // A grid of 20 rows, heads included, fills worksheet rows 4 to 23.
    const int lastRow = rows + kFirstRow - 1;  // N + 3
    sheet.SetBorders(ui::StyleArea::Cells({kFirstRow, 1, lastRow, 10}), ui::BorderLine::Thin);

    sheet.Merge("A1:J1");
    Centre(sheet, ui::StyleArea::Cells("A1:J1"));
    sheet.SetFontName(ui::StyleArea::Cells("A1:J1"), "新宋体");
    sheet.SetBold(ui::StyleArea::Cells("A1:J1"), true);
    sheet.SetFontSize(ui::StyleArea::Cells("A1:J1"), 16);
    sheet.SetText(1, 1, "工 程 项 目 数 据 核 对 表");

    sheet.Merge("A2:D2");
    sheet.Merge("A3:D3");
    WriteGridText(sheet, 2, 1, "建设项目名称：" + state.properties.ProjectName);
    WriteGridText(sheet, 3, 1, "编 制  范 围：" + state.properties.CompileScope);
    for (const char* line : {"A2:D2", "A3:D3"}) {
        // Must follow the centring of columns 1 to 3 above, which covers these same cells.
        sheet.SetHorizontal(ui::StyleArea::Cells(line), ui::HAlign::Left);
        sheet.SetVertical(ui::StyleArea::Cells(line), ui::VAlign::Centre);
    }
    sheet.SetWrap(ui::StyleArea::Rows(kFirstRow, kFirstRow), true);
    // Starts at row 2 so that the title in row 1 keeps its size of 16. For 20 grid rows the area
    // ends at row 25, two rows below the table.
    sheet.SetFontSize(ui::StyleArea::Cells({2, 1, rows + kFirstRow + 1, 10}), 8);  // to row N + 5
}

void dyyssj_Click(core::QfroadApp& app) {
    ui::trap(app.Ui(), kFailed, [&] {
        ui::Workbook book;
        BuildRawDataCheckSheet(app, book);
        ui::SaveAndOpenWorkbook(app.Ui(), app.Workbooks(), book, FileStemAt("原始数据", app.Ui().Now()),
                                ui::kTitleProblem);
    });
}

void BindRawDataExport(core::QfroadApp& app) {
    // The bound command holds a reference to app, so app has to outlive the binding.
    app.Commands().Bind(core::Command::dyyssj_Click, [&app] { dyyssj_Click(app); });
}

}  // namespace exports

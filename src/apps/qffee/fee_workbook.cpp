#include "apps/qffee/fee_workbook.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/frmdywj.h"
#include "base/failure.h"
#include "base/paths.h"
#include "export/cell_writer/cell_writer.h"
#include "ui/grid.h"
#include "ui/ui_services.h"
#include "ui/workbook.h"
#include "ui/workbook_opening.h"

namespace qffee {

namespace {

using ui::StyleArea;

constexpr double kTables13Widths[] = {6, 33, 7, 9, 8, 10};

void Margins(ui::WorksheetPageSetup& page, double bottom, double top, double left, double right) {
    page.headerMargin = 0;
    page.footerMargin = 0;
    page.bottomMargin = bottom;
    page.topMargin = top;
    page.leftMargin = left;
    page.rightMargin = right;
}

void CentreBoth(ui::Worksheet& ws, const StyleArea& area) {
    ws.SetHorizontal(area, ui::HAlign::Centre);
    ws.SetVertical(area, ui::VAlign::Centre);
}

void Title(ui::Worksheet& ws, const ui::SheetRange& range) {
    ws.Merge(range);
    const StyleArea area = StyleArea::Cells(range);
    CentreBoth(ws, area);
    ws.SetFontName(area, "新宋体");
    ws.SetBold(area, true);
    ws.SetFontSize(area, 18);
}

void Tables1To3(const FeeApp& app, const frmdywj& report, ui::Worksheet& ws) {
    const ui::Grid& grid = report.FeeReportGrid();
    const int rows = grid.Rows();
    // 2-3. The heads and body without 备注; the title.
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i <= 5; ++i) exports::WriteGridText(ws, j + 4, i + 1, grid.Text(j, i));
    exports::WriteGridText(ws, 1, 1, report.Text5.Text());
    // The page: portrait A4, the heads repeated on every page, margins and column widths.
    ui::WorksheetPageSetup& page = ws.PageSetup();
    page.orientation = ui::Orientation::Portrait;
    page.paperSize = 9;
    page.printTitleRows = ui::RowSpanAt("$1:$4");
    Margins(page, 40, 70, 70, 45);
    for (int c = 1; c <= 6; ++c) ws.SetColumnWidth(c, c, kTables13Widths[c - 1]);
    // The title merged over the columns; each column aligned, the name column left; the heads centred.
    Title(ws, ui::RangeAt("A1:F1"));
    for (int c = 1; c <= 6; ++c) {
        ws.SetHorizontal(StyleArea::Columns(c, c), c == 2 ? ui::HAlign::Left : ui::HAlign::Centre);
        ws.SetVertical(StyleArea::Columns(c, c), ui::VAlign::Centre);
    }
    CentreBoth(ws, StyleArea::Rows(4, 4));
    // 4.6-4.7 The contract section and the table's label.
    ws.Merge("A3:C3");
    ws.SetHorizontal(StyleArea::Cells("A3:C3"), ui::HAlign::Left);
    ws.SetVertical(StyleArea::Cells("A3:C3"), ui::VAlign::Centre);
    exports::WriteGridText(ws, 3, 1, "合同段编号：" + app.State().FeeFileProperties[2]);
    CentreBoth(ws, StyleArea::Cells("F3:F3"));
    exports::WriteGridText(ws, 3, 6, "表" + std::to_string(app.State().FeeReportTable));
    // The body in 9 points, its rows 23 high, the table ruled.
    const ui::SheetRange body{2, 1, rows + 3, 6};
    ws.SetFontSize(StyleArea::Cells(body), 9);
    ws.SetRowHeight(2, rows + 3, 23);
    ws.SetBorders(StyleArea::Cells(ui::SheetRange{4, 1, rows + 3, 6}), ui::BorderLine::Thin);
}

void Table4(const frmdywj& report, ui::Worksheet& ws) {
    const ui::Grid& grid = report.FeeReportGrid();
    const int rows = grid.Rows();
    const int cols = grid.Cols();
    // 2-3. The body; the heads come by their own pass below.
    for (int j = 1; j < rows; ++j)
        for (int i = 0; i < cols; ++i) exports::WriteGridText(ws, j + 4, i + 1, grid.Text(j, i));
    exports::WriteGridText(ws, 1, 1, report.Text5.Text());
    // The page: landscape A3, the two head rows repeated, margins, the grid's widths, the title.
    ui::WorksheetPageSetup& page = ws.PageSetup();
    page.orientation = ui::Orientation::Landscape;
    page.paperSize = 8;
    page.printTitleRows = ui::RowSpanAt("$1:$5");
    Margins(page, 40, 57, 45, 45);
    for (int c = 0; c < cols; ++c) ws.SetColumnWidth(c + 1, c + 1, grid.ColWidth(c) / 140.0);
    Title(ws, ui::SheetRange{1, 1, 1, cols});
    // 5.4-5.5 The single titles over both head rows, the pair titles over their pairs.
    for (int c = 1; c <= 7 && c <= cols; ++c) ws.Merge(ui::SheetRange{4, c, 5, c});
    for (int k = 7; k + 2 <= cols; k += 2) ws.Merge(ui::SheetRange{4, k + 1, 4, k + 2});
    // The heads' texts; each column aligned, the name column left; the heads centred.
    for (int l = 0; l < cols; ++l) {
        exports::WriteGridText(ws, 4, l + 1, grid.Text(0, l));
        ws.SetHorizontal(StyleArea::Columns(l + 1, l + 1), l == 4 ? ui::HAlign::Left : ui::HAlign::Centre);
        ws.SetVertical(StyleArea::Columns(l + 1, l + 1), ui::VAlign::Centre);
    }
    CentreBoth(ws, StyleArea::Cells(ui::SheetRange{4, 1, 5, cols}));
    // The body in 8 points, the table ruled, its label at the right.
    ws.SetFontSize(StyleArea::Cells(ui::SheetRange{2, 1, rows + 10, cols}), 8);
    ws.SetBorders(StyleArea::Cells(ui::SheetRange{4, 1, rows + 3, cols}), ui::BorderLine::Thin);
    exports::WriteGridText(ws, 3, cols, "表4");
}

std::string FileStem(const FeeApp& app) {
    const ui::DateTime now = app.Ui().Now();
    char clock[32];
    std::snprintf(clock, sizeof clock, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour, now.minute,
                  now.second);
    return "表" + std::to_string(app.State().FeeReportTable) + "_" + clock;
}

}  // namespace

void BuildFeeWorkbook(const FeeApp& app, const frmdywj& report, ui::Workbook& book) {
    ui::Worksheet& ws = book.AddSheet("Sheet1");
    if (app.State().FeeReportTable == 4) Table4(report, ws);
    else Tables1To3(app, report, ws);
    // 6. The recorder's and the checker's names shown as written, not read as codes.
    ui::WorksheetPageSetup& page = ws.PageSetup();
    // The table's width on the paper's, and a page for each of the preview's sheets (grid row r
    // is worksheet row r + 4).
    page.fitToWidth = true;
    const int table = app.State().FeeReportTable;
    const int rows = report.FeeReportGrid().Rows();
    for (int r = table == 4 ? 3 : 2; r < rows; ++r)
        if (ReportSheetOfRow(table, r) != ReportSheetOfRow(table, r - 1)) page.rowBreaks.push_back(r + 4);
    page.footerMargin = 20;
    page.leftHeader.clear();
    page.centerHeader.clear();
    page.rightHeader.clear();
    page.leftFooter = "&10    记录人：" + ui::HeaderFooterLiteral(app.State().FeeFileProperties[11]);
    page.centerFooter = "&10复核人：" + ui::HeaderFooterLiteral(app.State().FeeFileProperties[12]);
    page.rightFooter = "&10&D";
}

void ExportFeeReport(FeeApp& app, const frmdywj& report) {
    try {
        ui::Workbook book;
        BuildFeeWorkbook(app, report, book);
        ui::SaveAndOpenWorkbook(app.Ui(), app.Workbooks(), book, FileStem(app), ui::kTitleInformation);
        return;
    } catch (const std::exception& failure) {
        app.Ui().LogFailure(kWorkbookFailed, failure.what());
    }
    app.Ui().MsgBox(kWorkbookFailed, ui::MsgIcon::Information, ui::MsgButtons::OK, ui::kTitleInformation);
}

}  // namespace qffee

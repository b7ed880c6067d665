// export/page_family.cpp — the rows of the family, its question, the worksheets added up front, the
// stepping of its pickers and the steps its layouts share.
#include "export/page_family.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "core/mod_pub_var.h"
#include "core/frmzhuct.h"
#include "core/qfroad_app.h"
#include "export/item_walk.h"
#include "export/table_exporters.h"
#include "preview/report_window_adapter.h"
#include "reports/frmdywj.h"
#include "reports/report_table_registry.h"
#include "ui/grid.h"
#include "ui/ui_services.h"
#include "ui/workbook.h"

namespace exports {

namespace {

using ui::Orientation;

// One row per exporter and table code. dexcel50 stands twice, because codes 50 and 55 share a
// layout but differ in 页码 column (10 and 12), title range, orientation and footer; a lookup
// therefore needs both the name and the code.
constexpr std::array kFamilyTables{
    FamilyTable{"dexcel50", 50, FamilyCount::ItemRows, FamilyStep::GridCut, 10, FamilyCopy::ItemRows, "A1:J1", 20,
                Orientation::Portrait, "$1:$4", "", 40, 60, false, kExportFailed, &Layout50},
    FamilyTable{"dexcel50", 55, FamilyCount::ItemRows, FamilyStep::GridCut, 12, FamilyCopy::ItemRows, "A1:L1", 20,
                Orientation::Landscape, "$1:$4", "", 40, 60, true, kExportFailed, &Layout50},
    FamilyTable{"dexcel52", 52, FamilyCount::SheetCount, FamilyStep::Combo9Entry, -1, FamilyCopy::AllButLastCol,
                "A1:F1", 20, Orientation::Portrait, "$1:$4", "", 40, 60, false, kExportFailed, &Layout52},
    FamilyTable{"dexcel58", 58, FamilyCount::Annex28SheetNo, FamilyStep::Combo13Entry, -1, FamilyCopy::All, "A1:P1",
                20, Orientation::Landscape, "$1:$9", "$A:$D", 20, 30, true, kExportFailed, &Layout58},
    FamilyTable{"dexcel62", 62, FamilyCount::Annex32SheetNo, FamilyStep::ItemWalk, -1, FamilyCopy::All, "A1:O1", 16,
                Orientation::Landscape, "$1:$9", "", 20, 40, true, kExportFailed32, &Layout62},
};

// The name the spreadsheet gives the worksheet at index k (from 1) after added additions to a new
// workbook of one worksheet: each goes before the earlier ones, the i-th addition is "Sheet" i + 1.
std::string DefaultSheetName(int k, int added) { return "Sheet" + std::to_string(added + 2 - k); }

// Makes the grid hold sheet k.
void ChooseSheet(const FamilyTable& table, preview::ReportWindowLink& window, ItemWalk& walk, int k) {
    // Sheets count from 1 and picker entries from 0, hence k - 1. The walk takes no k: it advances
    // by one group per call, so it must be called once for each sheet, in ascending order.
    switch (table.step) {
        case FamilyStep::GridCut: break;
        case FamilyStep::Combo9Entry: window.PickEntry("Combo9", k - 1); break;
        case FamilyStep::Combo13Entry: window.PickEntry("Combo13", k - 1); break;
        case FamilyStep::ItemWalk: walk.Step(window); break;
    }
}

// The steps before the first sheet of an all-sheets export.
void StartSteps(const FamilyTable& table, preview::ReportWindowLink& window, ItemWalk& walk) {
    // Start has to run before the first Step, which looks up the texts that Start remembers.
    if (table.step == FamilyStep::Combo13Entry) window.PickEntry("Combo13", 0);
    if (table.step == FamilyStep::ItemWalk) walk.Start(window);
}

// The worksheet's name with the answer Yes: the sheet on show; a number below 1 (nothing chosen
// yet) names it 1.
int ShownSheet(const core::ModPubVar& state) { return std::max<int>(state.report.CurrentSheet, 1); }

}  // namespace

const FamilyTable* FamilyTableOf(std::string_view exporter, std::int16_t code) {
    for (const FamilyTable& table : kFamilyTables)
        if (table.exporter == exporter && table.code == code) return &table;
    return nullptr;
}

// The column is checked against the grid before the cell is read, so a grid that is too narrow
// gives false for every row and ItemCount gives 0.
bool IsItemStartRow(const ui::Grid& grid, int r, int itemPageColumn) {
    // A grid without the 页码 column holds no item.
    if (itemPageColumn < 0 || itemPageColumn >= grid.Cols()) return false;
    return base::LenientNumber(grid.TextMatrix(r, itemPageColumn)) >= 1000;
}

int ItemCount(const ui::Grid& grid, int itemPageColumn) {
    int count = 0;
    for (int r = 1; r < grid.Rows(); ++r)
        if (IsItemStartRow(grid, r, itemPageColumn)) ++count;
    return count;
}

// The item tables count rows in the grid passed in; the others read a number kept in the report
// state and ignore the grid.
int FamilySheetCount(const FamilyTable& table, const core::ModPubVar& state, const ui::Grid& grid) {
    switch (table.count) {
        case FamilyCount::ItemRows: return ItemCount(grid, table.itemPageColumn);
        case FamilyCount::SheetCount: return state.report.SheetCount;
        case FamilyCount::Annex28SheetNo: return state.report.Annex28SheetNo;
        case FamilyCount::Annex32SheetNo: return state.report.Annex32SheetNo;
    }
    return 0;
}

std::optional<FamilyRange> AskFamilyRange(const FamilyTable& table, core::QfroadApp& app,
                                          preview::ReportWindowLink& window) {
    const core::ModPubVar& state = app.State();
    const int n = FamilySheetCount(table, state, window.ReportGrid());
    // An empty grid gives n = 0 and the range 1 to 0, so no sheet is written. The last sheet
    // written is capped at kMaxPageSheets, while the number of worksheets added stays n.
    if (table.count == FamilyCount::ItemRows) return FamilyRange{{1, std::min(n, kMaxPageSheets), true}, n};
    const std::optional<PageRange> pages = AskPageRange(app.Ui(), n, ShownSheet(state));
    if (!pages) return std::nullopt;
    // A single-sheet answer keeps the range AskPageRange gave, whose number becomes the
    // worksheet's name, and adds one worksheet.
    if (!pages->allSheets) return FamilyRange{*pages, 1};
    // 附28 counts pages in its question but writes one worksheet per 节.
    const int added = table.count == FamilyCount::Annex28SheetNo ? window.PickerCount("Combo13") : n;
    return FamilyRange{{1, std::min(added, kMaxPageSheets), true}, added};
}

void BuildFamilyWorkbook(const FamilyTable& table, const core::QfroadApp& app, preview::ReportWindowLink& window,
                         const FamilyRange& range, ui::Workbook& book) {
    if (table.layout == nullptr) throw base::Failure("no layout for " + std::string(table.exporter));
    const core::ModPubVar& state = app.State();
    // The count is taken once, before any picker moves, so every sheet receives the same total;
    // the clock is likewise read once, giving all footers the same time.
    const int sheetCount = FamilySheetCount(table, state, window.ReportGrid());
    const ui::DateTime now = app.Ui().Now();
    const int added = range.pages.allSheets ? range.added : 1;
    // With added = 3 the names run Sheet4, Sheet3, Sheet2 from left to right, and Sheet1 follows
    // last. The loop below renames those it writes; the ones beyond the cap keep these names.
    for (int k = 1; k <= added; ++k) book.AddSheet(DefaultSheetName(k, added));
    book.AddSheet("Sheet1");
    std::optional<WorkbookWalk> shown;
    if (range.pages.allSheets) shown.emplace(app, window);
    // 3 is the number of 细目 on one sheet of 附32; the other tables construct the walk but never
    // step it.
    ItemWalk walk(3);
    // The range check keeps the pickers untouched when there is no sheet to write.
    if (range.pages.allSheets && range.pages.first <= range.pages.last) StartSteps(table, window, walk);
    for (int k = range.pages.first; k <= range.pages.last; ++k) {
        if (shown) shown->Sheet(k);
        // The rebuild of a sheet reports its own failure; the grid is written as it then stands.
        if (range.pages.allSheets) ChooseSheet(table, window, walk, k);
        // k names the worksheet, but its position depends on the answer: sheet 5 of an all-sheets
        // export is at index 4, while sheet 5 exported alone is at index 0 under the name "5".
        const int index = range.pages.allSheets ? k - 1 : 0;
        book.RenameSheet(index, std::to_string(k));
        // The grid and its row and column counts are read after ChooseSheet, since choosing an
        // entry can rebuild the grid with another size. Reading them earlier would describe the
        // previous sheet.
        const ui::Grid& grid = window.ReportGrid();
        Frame f{state, window, grid, book.Sheet(index), state.report.CurrentReportTable,
                grid.Rows(), grid.Cols(), window.PageSetup()};
        table.layout(f, FamilySheet{k, sheetCount, now, table, app.Main().VSFlexGrid1});
        f.ws.PageSetup().centerHorizontally = true;
    }
}

// The question comes before ExportWorkbook, so a Cancel returns before any workbook is begun. The
// builder takes its arguments by reference and uses the range already answered.
void ExcelFamilyExport(const FamilyTable& table, core::QfroadApp& app, preview::ReportWindowLink& window) {
    const std::optional<FamilyRange> range = AskFamilyRange(table, app, window);
    if (!range) return;
    ExportWorkbook(
        app, [&](ui::Workbook& book) { BuildFamilyWorkbook(table, app, window, *range, book); }, table.failureText);
}

void FamilyCopyRow(Frame& f, const FamilyTable& table, int gridRow, int row) {
    // The omitted column is the last one of the grid as it stands, so the copy follows the grid's
    // width instead of a fixed number.
    const int cols = table.copy == FamilyCopy::AllButLastCol ? f.cols - 1 : f.cols;
    for (int c = 0; c < cols; ++c) f.GridText(row, c + 1, gridRow, c);
}

void FamilyCopyGrid(Frame& f, const FamilyTable& table) {
    // Grid row 0, the head, lands in worksheet row 4 and grid row 1 in row 5, which leaves rows 1
    // to 3 to the title and the information lines.
    for (int r = 0; r < f.rows; ++r) FamilyCopyRow(f, table, r, r + 4);
}

void FamilyTitleText(Frame& f) { f.Text("A1", f.window.ReportTitle()); }

void FamilyTitle(Frame& f, const FamilyTable& table) { f.Title(table.titleRange, table.titleSize); }

void FamilyPageSetup(Frame& f, const FamilyTable& table) {
    ui::WorksheetPageSetup& page = f.ws.PageSetup();
    page.orientation = table.orientation;
    page.paperSize = 9;
    page.printTitleRows = ui::RowSpanAt(table.printTitleRows);
    // An empty text means the table repeats no columns, so the setting is left as it was instead
    // of being parsed as a span.
    if (!table.printTitleColumns.empty()) page.printTitleColumns = ui::ColumnSpanAt(table.printTitleColumns);
    page.headerMargin = 0;
    page.footerMargin = 0;
    page.bottomMargin = table.bottomMargin;
    page.topMargin = table.topMargin;
    page.fitToWidth = true;  // the form's width on the paper's, as the preview draws it
}

void FamilyFooter(Frame& f, const FamilySheet& page) {
    if (!page.table.headerFooter) return;
    ExcelFooterBlock(f, page.now, FooterBlockOptions{kFamilyFooterMargin});
}

void RegisterFamilyExporters(reports::ReportTableRegistry& registry) {
    for (const FamilyTable& table : kFamilyTables) {
        if (table.layout == nullptr) continue;
        const std::string_view exporter = table.exporter;
        // The routine captures the name, not the table row, and looks the row up when it runs. The
        // two dexcel50 rows register under one name with equivalent routines, so whichever
        // registration stands serves both codes. The captured view stays valid because it refers
        // to a string literal.
        registry.SetRoutine(exporter, [exporter](reports::frmdywj& w) {
            const FamilyTable* row = FamilyTableOf(exporter, w.State().report.CurrentReportTable);
            if (row == nullptr) return;
            preview::ReportWindowAdapter link(w);
            ExcelFamilyExport(*row, w.App(), link);
        });
    }
}

}  // namespace exports

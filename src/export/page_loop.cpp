// export/page_loop.cpp — the question, the stepping of the item pickers, the worksheets of one
// export and the rows of the tables.
#include "export/page_loop.h"

#include <algorithm>
#include <array>
#include <exception>

#include "base/failure.h"
#include "core/mod_pub_var.h"
#include "core/frmzhuct.h"
#include "core/qfroad_app.h"
#include "export/item_walk.h"
#include "export/table_exporters.h"
#include "preview/report_window_adapter.h"
#include "reports/frmdywj.h"
#include "reports/report_table_registry.h"
#include "ui/grid.h"
#include "ui/toolbar.h"
#include "ui/ui_services.h"
#include "ui/workbook.h"

namespace exports {

namespace {

// The rows have static storage, so the pointers given out by PageTableOf and kept by the
// registered routines stay valid for the whole run. The name is the registry key, with its letter
// case: "Dexcel431" is spelled with a capital D.
constexpr std::array kPageTables{
    PageTable{"dexcel08", PageCount::ItemSheetNo, PageStep::ItemWalk, &dexcel08},
    PageTable{"dexcel23", PageCount::SheetCount, PageStep::Combo3Pairs, &dexcel23},
    PageTable{"dexcel27", PageCount::SheetCount, PageStep::Combo8Entry, &dexcel27},
    PageTable{"dexcel28", PageCount::SheetCount, PageStep::Combo9Entry, &dexcel28},
    PageTable{"dexcel41", PageCount::SheetCount, PageStep::Combo9Entry, &dexcel41},
    PageTable{"dexcel42", PageCount::SheetCount, PageStep::Combo9Entry, &dexcel42},
    PageTable{"dexcel47", PageCount::SheetCount, PageStep::Combo9Entry, &dexcel47},
    PageTable{"dexcel48", PageCount::ItemSheetNo, PageStep::ItemWalk, &dexcel48},
    PageTable{"dexcel43", PageCount::SheetCount, PageStep::Combo9Entry, &dexcel43},
    PageTable{"Dexcel431", PageCount::SheetCount, PageStep::Combo9Entry, &Dexcel431},
    PageTable{"dexcel432", PageCount::SheetCount, PageStep::Combo9Entry, &dexcel432},
};

// Makes the grid hold sheet k's item.
void ChooseSheet(const PageTable& table, preview::ReportWindowLink& window, ItemWalk& walk, int k) {
    // k counts from 1 and combo entries from 0. Two entries go on a Combo3 sheet, so sheets 1, 2
    // and 3 pick entries 0, 2 and 4; for Combo8 and Combo9 sheet 3 picks entry 2. The item walk
    // takes no k: it relies on Start having run and on one call per sheet in ascending order.
    switch (table.step) {
        case PageStep::ItemWalk: walk.Step(window); break;
        case PageStep::Combo3Pairs: window.PickEntry("Combo3", 2 * k - 2); break;
        case PageStep::Combo8Entry: window.PickEntry("Combo8", k - 1); break;
        case PageStep::Combo9Entry: window.PickEntry("Combo9", k - 1); break;
    }
}

}  // namespace

// The comparison is exact, so "dexcel431" finds nothing.
const PageTable* PageTableOf(std::string_view exporter) {
    for (const PageTable& table : kPageTables)
        if (table.exporter == exporter) return &table;
    return nullptr;
}

std::string PageQuestion(int sheetCount) {
    return "本表格共有：" + std::to_string(sheetCount) + "页；输出本页请按是，全部输出请按否（最大250页）。\r\n" +
           "全部导出到Excel较慢，请等待。";
}

std::optional<PageRange> AskPageRange(ui::UiServices& ui, int sheetCount, int currentSheet) {
    const PageRange shown{currentSheet, currentSheet, false};
    if (sheetCount < 2) return shown;
    switch (ui.MsgBox(PageQuestion(sheetCount), ui::MsgIcon::Information, ui::MsgButtons::YesNoCancel,
                      ui::kTitleProblem)) {
        case ui::MsgAnswer::Yes: return shown;
        // With 300 sheets this gives 1 to 250, with 12 sheets 1 to 12.
        case ui::MsgAnswer::No: return PageRange{1, std::min(sheetCount, kMaxPageSheets), true};
        // Any answer other than Yes or No counts as Cancel.
        default: return std::nullopt;
    }
}

int PageSheetCount(const PageTable& table, const core::ModPubVar& state) {
    return table.count == PageCount::ItemSheetNo ? state.report.ItemSheetNo : state.report.SheetCount;
}

namespace {

// Null when the status bar has fewer than two panels, so LongWork is handed a pointer that may be
// null.
ui::StatusPanel* ActivityPanel(const core::QfroadApp& app) {
    ui::StatusBar& bar = app.Main().StatusBar1;
    return bar.PanelCount() >= 2 ? &bar.Panel(2) : nullptr;
}

}  // namespace

// Members are built in declaration order and destroyed in reverse: the grid batch ends first,
// while the long-work display is still up.
WorkbookWalk::WorkbookWalk(const core::QfroadApp& app, preview::ReportWindowLink& window)
    : work_(app.Ui(), ActivityPanel(app), {&window.Window()}), batch_(window.ReportGrid()) {}

void BuildPageWorkbook(const PageTable& table, const core::QfroadApp& app, preview::ReportWindowLink& window,
                       const PageRange& range, ui::Workbook& book) {
    const core::ModPubVar& state = app.State();
    // Read once before any stepping, so every worksheet gets the same N even if a rebuild changes
    // the report state.
    const int sheetCount = PageSheetCount(table, state);
    const ui::DateTime now = app.Ui().Now();
    try {
        // Declared inside the try block so that a failure ends the walk during unwinding, before
        // the handler runs. It stays empty when only the sheet on show is written.
        std::optional<WorkbookWalk> shown;
        if (range.allSheets) shown.emplace(app, window);
        ItemWalk walk(4);
        if (range.allSheets && table.step == PageStep::ItemWalk) walk.Start(window);
        for (int k = range.first; k <= range.last; ++k) {
            if (shown) shown->Sheet(k);
            // The rebuild of an item reports its own failure; the grid is written as it then stands.
            if (range.allSheets) ChooseSheet(table, window, walk, k);
            // The grid, its size and the table code are fetched again for each sheet, after the
            // item was chosen, because the rebuild may change them. A Frame kept from the previous
            // pass would describe the old item.
            const ui::Grid& grid = window.ReportGrid();
            Frame f{state, window, grid, book.AddSheet(std::to_string(k)), state.report.CurrentReportTable,
                    grid.Rows(), grid.Cols(), window.PageSetup()};
            table.layout(f, PageSheet{k, sheetCount, now, app.Main().VSFlexGrid1});
        }
    } catch (const std::exception&) {
        book.AddSheet("Sheet1");
        throw;
    }
    // Placed after the try block, so a failure of this call cannot lead the handler to add the
    // sheet a second time.
    book.AddSheet("Sheet1");
}

void ExcelPageLoop(const PageTable& table, core::QfroadApp& app, preview::ReportWindowLink& window) {
    const std::optional<PageRange> range =
        AskPageRange(app.Ui(), PageSheetCount(table, app.State()), app.State().report.CurrentSheet);
    if (!range) return;
    ExportWorkbook(app, [&](ui::Workbook& book) { BuildPageWorkbook(table, app, window, *range, book); });
}

void RegisterPageExporters(reports::ReportTableRegistry& registry) {
    for (const PageTable& table : kPageTables) {
        // The routine runs long after this loop has ended, so it captures a pointer to the static
        // row and not the loop's own reference.
        const PageTable* row = &table;
        registry.SetRoutine(table.exporter, [row](reports::frmdywj& w) {
            preview::ReportWindowAdapter link(w);
            ExcelPageLoop(*row, w.App(), link);
        });
    }
}

}  // namespace exports

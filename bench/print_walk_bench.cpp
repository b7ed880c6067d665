// What the user waits for when pressing "打印" on a large table: a report grid of 20,000 rows sliced
// into 667 sheets of 30, printed through the hidden preview (start-up, then every sheet drawn by its
// renderer with the page furniture and handed to the printer) to a UI that only records the prints;
// beside its floor, the same 667 sheets' cell texts copied once into a page table each. Both report
// sheets per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench_support.h"
#include "core/mod_pub_var.h"
#include "preview/frmdyyl.h"
#include "preview/report_window_link.h"
#include "preview/sheet_renderers.h"
#include "support/reports/report_fixture.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/page_document.h"

namespace {

constexpr int kRows = 20000;
constexpr int kRowsPerSheet = 30;
constexpr int kSheets = (kRows + kRowsPerSheet - 1) / kRowsPerSheet;
constexpr int kCols = 10;

std::string CellText(int row, int col) {
    switch (col) {
        case 0: return std::to_string(row);
        case 1: return "路基土石方第" + std::to_string(row) + "项";
        case 2: return "m3";
        default: return std::to_string(row * 100 + col) + ".00";
    }
}

// Prints and messages are counted, nothing is drawn.
class RecordingUi : public bench::SilentUi {
public:
    ui::MsgAnswer MsgBox(std::string_view, ui::MsgIcon, ui::MsgButtons, std::string_view) override {
        ++messages;
        return ui::MsgAnswer::OK;
    }
    int messages = 0;
    std::string PrintDocument(const ui::PageDocument& document, const ui::PrintSettings&) override {
        ++prints;
        if (document.Blocks().size() < 2) ++messages;  // no table drawn
        benchmark::DoNotOptimize(document.Blocks().size());
        return {};
    }
    int prints = 0;
};

// The report window as the preview reads it: the tests' fake window with the sliced grid of 20,000
// rows and the chooser, title and sheet count of table 03.
class ReportWindow : public qftest::FakeReportWindow {
public:
    ReportWindow() {
        setup.topMargin = "1000";
        setup.rightMargin = "900";
        setup.titleBold = false;
        cutLongNames = false;
        sheetCountCaption = "共 " + std::to_string(kSheets) + " 页";
        chooser = "03表  建筑安装工程费计算表";
        ui::GridBatch batch(grid);
        grid.SetCols(kCols);
        grid.SetRows(kRows + 1);
        for (int r = 1; r <= kRows; ++r)
            for (int c = 0; c < kCols; ++c) grid.SetTextMatrix(r, c, CellText(r, c));
    }
    ui::Grid& grid = ReportGrid1;
};

// The head of the sheet's table and its widths, as a table's renderer writes them.
void WriteHead(ui::PageTable& t) {
    const ui::Twips widths[kCols] = {600, 3000, 900, 1200, 1300, 1300, 1300, 1300, 1500, 1200};
    for (int c = 1; c <= kCols; ++c) t.SetColWidth(c, c, widths[c - 1]);
    t.SetRowHeight(1, t.Rows(), 300);
    const char* head[kCols] = {"序号", "工程或费用名称", "单位", "数量", "人工费", "材料费", "机械费", "其他", "合计（元）", "备注"};
    for (int c = 1; c <= kCols; ++c) t.SetText(1, c, head[c - 1]);
    for (int c = 1; c <= 4; ++c) t.SetSpan(1, c, 2, 1);
    t.SetAlign(1, 1, 2, kCols, ui::AlignCenterCenter);
}

void RenderSheet(preview::frmdyyl& preview) {
    const int sheet = preview.App().State().report.CurrentSheet;
    const int first = kRowsPerSheet * (sheet - 1) + 1;
    const int last = std::min(kRowsPerSheet * sheet, kRows);
    ui::Grid& grid = preview.Report().ReportGrid();
    preview::SheetFrame frame;
    frame.rows = 2 + last - first + 1;
    frame.cols = kCols;
    frame.headRows = 2;
    frame.failureMessage = "预览表格03表时发生错误,请稍后试试";
    frame.cells = [&](ui::PageTable& t) {
        WriteHead(t);
        for (int r = first; r <= last; ++r)
            for (int c = 0; c < kCols; ++c) t.SetText(3 + r - first, c + 1, grid.TextMatrix(r, c));
    };
    preview::DrawSheetFrame(preview, frame);
}

struct LargeTable {
    LargeTable() : app{base::ProgramFolder(bench::ProgramDir()), settings, association, ui, crypto, workbooks} {
        app.State().report.CurrentReportTable = 3;
        renderers.Register(3, {RenderSheet, {}});
    }
    RecordingUi ui;
    bench::NoSettings settings;
    bench::NoFileAssociation association;
    bench::NoPasswordCrypto crypto;
    bench::NoWorkbookSaver workbooks;
    core::QfroadApp app;
    ReportWindow window;
    preview::SheetRendererTable renderers;
};

void BM_PrintAllSheets(benchmark::State& bench) {
    LargeTable table;
    for (auto _ : bench) {
        table.ui.prints = 0;
        // As the report window's "打印" does it: the hidden preview loaded, qbdy, the closing.
        preview::frmdyyl preview(table.app, table.window, table.renderers);
        preview.LoadForm();
        preview.qbdy();
        preview.cdbggbyl_Click();
        if (table.ui.prints != kSheets || table.ui.messages != 0) bench.SkipWithError("not every sheet was printed");
    }
    bench.SetItemsProcessed(bench.iterations() * kSheets);
}
BENCHMARK(BM_PrintAllSheets)->Unit(benchmark::kMillisecond);

void BM_PrintAllSheetsFloor(benchmark::State& bench) {
    LargeTable table;
    const ui::Grid& grid = table.window.grid;
    for (auto _ : bench) {
        for (int sheet = 1; sheet <= kSheets; ++sheet) {
            ui::PageDocument doc;
            doc.StartDoc();
            const int first = kRowsPerSheet * (sheet - 1) + 1;
            const int last = std::min(kRowsPerSheet * sheet, kRows);
            ui::PageTable& t = doc.StartTable();
            t.SetRows(2 + last - first + 1);
            t.SetCols(kCols);
            WriteHead(t);
            for (int r = first; r <= last; ++r)
                for (int c = 0; c < kCols; ++c) t.SetText(3 + r - first, c + 1, grid.TextMatrix(r, c));
            doc.EndTable();
            doc.EndDoc();
            benchmark::DoNotOptimize(doc.Blocks().size());
        }
    }
    bench.SetItemsProcessed(bench.iterations() * kSheets);
}
BENCHMARK(BM_PrintAllSheetsFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

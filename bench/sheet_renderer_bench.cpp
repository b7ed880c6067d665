// What the user waits for when stepping through the preview of table 03: one sheet drawn by ylb3,
// sheet 1 and the last sheet, of a table of 200 and of 20,000 rows. A step costs one page's work
// however large the table is, so the four times should be alike.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "core/mod_pub_var.h"
#include "preview/budget_table_renderers.h"
#include "preview/frmdyyl.h"
#include "preview/report_window_adapter.h"
#include "preview/sheet_renderers.h"
#include "reports/frmdywj.h"
#include "reports/report_table_registry.h"
#include "ui/grid.h"
#include "ui/page_document.h"

namespace {

// The report window holding a table 03 of `rows` body rows: amounts with two decimals, a long name
// every seventh row.
struct Table03 : bench::BenchApp {
    explicit Table03(int rows) : BenchApp(bench::ProgramDir()) {
        app.State().identity.ProjectKind = 1;
        app.State().report.CurrentReportTable = 3;
        window.Option14.SetValue(true);
        window.Combo6.SetText("9");
        window.Combo7.SetText("宋体");
        ui::Grid& grid = window.VSFlexGrid1;
        grid.SetCols(20);
        grid.SetRows(rows + 1);
        ui::GridBatch batch(grid);
        for (int c = 0; c < 19; ++c) grid.SetText(0, c, "表头" + std::to_string(c));
        for (int r = 1; r <= rows; ++r) {
            grid.SetText(r, 0, std::to_string(1000000 + r));
            grid.SetText(r, 1, r % 7 == 0 ? "挖掘机挖装土方自卸汽车运输第一个一公里" : "人工挖运土方");
            grid.SetText(r, 2, "1000m3");
            grid.SetText(r, 3, "12.345");
            for (int c = 4; c <= 18; ++c) grid.SetText(r, c, std::to_string(r * 3 + c) + ".49");
        }
        preview::RegisterBudgetTableRenderers(renderers);
        sheets = (rows - 1) / 32 + 1;
    }
    reports::ReportTableRegistry registry;
    reports::frmdywj window{app, registry};
    preview::ReportWindowAdapter link{window};
    preview::SheetRendererTable renderers;
    preview::frmdyyl preview{app, link, renderers};
    int sheets = 1;
};

void DrawSheet(benchmark::State& bench, bool last) {
    Table03 table(static_cast<int>(bench.range(0)));
    table.app.State().report.CurrentSheet = static_cast<std::int16_t>(last ? table.sheets : 1);
    for (auto _ : bench) {
        preview::ylb3(table.preview);
        benchmark::DoNotOptimize(table.preview.Document().Blocks().size());
    }
    // A sheet that failed to draw would measure nothing: its first body row must hold its grid row.
    const int first = 32 * (table.app.State().report.CurrentSheet - 1) + 1;
    const ui::PageTable* drawn = nullptr;
    for (const ui::PageBlock& block : table.preview.Document().Blocks())
        if (block.table) drawn = block.table.get();
    if (drawn == nullptr || drawn->Rows() != 37 || drawn->Text(6, 1) != table.window.VSFlexGrid1.Text(first, 0))
        bench.SkipWithError("the sheet was not drawn");
    bench.counters["sheet"] = table.app.State().report.CurrentSheet;
}

void BM_Table03FirstSheet(benchmark::State& bench) { DrawSheet(bench, false); }
void BM_Table03LastSheet(benchmark::State& bench) { DrawSheet(bench, true); }
BENCHMARK(BM_Table03FirstSheet)->Arg(200)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Table03LastSheet)->Arg(200)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

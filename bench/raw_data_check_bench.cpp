// What the user waits for when choosing "附04  原始数据核对表" on a large budget (20,000 sheet rows):
// the builder xd24bg, beside its floor, the same ten columns of every row copied into a grid of
// the same size in one batch. Both report rows per second.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "core/mod_pub_var.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
#include "reports/report_table_registry.h"
#include "ui/grid.h"

namespace {

constexpr int kRows = 20000;

// A budget of kRows rows: headings every 40 rows, norm rows between with quantities, some with a
// formula, some of them provincial norms.
struct LargeBudget : bench::BenchApp {
    LargeBudget() : BenchApp(bench::ProgramDir()) {
        core::ModPubVar& state = app.State();
        state.identity.ProjectKind = core::Budget;
        state.ResetProjectValues();
        sheet.SetCols(core::SheetColumnCount);
        sheet.SetRows(kRows + 1);
        ui::GridBatch batch(sheet);
        for (int r = 1; r <= kRows; ++r) {
            sheet.SetText(r, core::RowId, std::to_string(r + 40));
            if (bench::WriteGeneratedHeading(sheet, r)) continue;
            sheet.SetText(r, core::NormNo, std::to_string(r % 5 == 0 ? 2216001 : 1001001 + r % 7));
            sheet.SetText(r, core::NormLibrary, r % 5 == 0 ? "各省" : "部颁");
            sheet.SetText(r, core::RowName, "  人工挖运土方");
            sheet.SetText(r, core::RowUnit, "1000m3");
            sheet.SetText(r, core::Quantity, r % 3 == 0 ? ".5" : "12.345");
            if (r % 4 == 0) sheet.SetText(r, core::QuantityFormula, "2.5*4.938");
            sheet.SetText(r, core::FeeClassText, "土方");
            sheet.SetText(r, core::AdjustNote, "人工×1.2");
        }
    }
    reports::ReportTableRegistry registry;
    reports::frmdywj window{app, registry};
};

void BM_RawDataCheck(benchmark::State& bench) {
    LargeBudget project;
    for (auto _ : bench) {
        project.window.xd24bg();
        benchmark::DoNotOptimize(project.window.VSFlexGrid1.Text(kRows, 6));
    }
    bench.SetItemsProcessed(bench.iterations() * kRows);
}
BENCHMARK(BM_RawDataCheck)->Unit(benchmark::kMillisecond);

void BM_RawDataCheckFloor(benchmark::State& bench) {
    LargeBudget project;
    constexpr int kColumns[] = {core::Level1No, core::Level2No, core::Level3No, core::RowName, core::NormNo,
                                core::RowUnit,  core::Quantity, core::FeeClassText, core::AdjustState,
                                core::NormLibrary};
    ui::Grid& grid = project.window.VSFlexGrid1;
    for (auto _ : bench) {
        grid.Clear();
        grid.SetRows(0);
        grid.SetCols(10);
        grid.SetRows(kRows + 3);
        ui::GridBatch batch(grid);
        for (int r = 0; r <= kRows; ++r)
            for (int c = 0; c < 10; ++c) grid.SetText(r, c, project.sheet.Text(r, kColumns[c]));
        benchmark::DoNotOptimize(grid.Text(kRows, 6));
    }
    bench.SetItemsProcessed(bench.iterations() * kRows);
}
BENCHMARK(BM_RawDataCheckFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

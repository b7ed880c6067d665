// What the user waits for on a large project (20,000 sheet rows): the sheet layout Qdsbgsz that
// every new and opened project passes through, and a sweep that resolves the cell references of
// every row's quantity formula, as the whole-project calculation does. Both report rows per second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench_support.h"
#include "base/paths.h"
#include "core/formula_references.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/sheet_layout.h"
#include "ui/grid.h"

namespace {

constexpr int kRows = 20000;

// A running program with a budget of kRows rows: a heading every 40 rows (level 1, then level 2
// and 3 below it), norm rows between them, each with a quantity formula naming two other rows.
struct LargeProject : bench::BenchApp {

    LargeProject() : BenchApp(".") {
        core::ModPubVar& state = app.State();
        state.identity.ProjectKind = core::Budget;
        state.identity.DataRowHeight = 300;
        sheet.SetCols(core::SheetColumnCount);
        sheet.SetRows(kRows + 1);
        ui::GridBatch batch(sheet);
        for (int r = 1; r <= kRows; ++r) {
            const int id = r + 50;
            sheet.SetText(r, core::RowId, std::to_string(id));
            if (bench::WriteGeneratedHeading(sheet, r)) continue;
            sheet.SetText(r, core::NormNo, std::to_string(1010001 + r % 97));
            sheet.SetText(r, core::RowName, "  人工挖运土方");
            sheet.SetText(r, core::RowUnit, "1000m3");
            sheet.SetText(r, core::Quantity, std::to_string(r % 13) + ".25");
            sheet.SetText(r, core::ConstructionCost, std::to_string(r * 7) + ".5");
            // One row above and one far below, so that neither a short scan nor a cache of
            // the last row found would do.
            sheet.SetText(r, core::QuantityFormula,
                          "[" + std::to_string(id > 51 ? id - 1 : 51) + ",6]*2+[" +
                              std::to_string(50 + (r * 7919) % kRows + 1) + ",15]/1000");
        }
    }
};

void BM_Qdsbgsz(benchmark::State& bench) {
    LargeProject project;
    for (auto _ : bench) {
        core::Qdsbgsz(project.app);
        benchmark::DoNotOptimize(project.sheet.Text(kRows, core::SerialNo));
    }
    bench.SetItemsProcessed(bench.iterations() * kRows);
}
BENCHMARK(BM_Qdsbgsz)->Unit(benchmark::kMillisecond);

void BM_ResolveCellReferencesSweep(benchmark::State& bench) {
    LargeProject project;
    core::ModPubVar& state = project.app.State();
    for (auto _ : bench) {
        const core::SheetRowIndex rows(project.sheet);
        for (int r = 1; r <= kRows; ++r) {
            const std::string& formula = project.sheet.Text(r, core::QuantityFormula);
            if (formula.empty()) continue;
            state.split.SplitText[1] = formula;
            core::ResolveCellReferences(project.sheet, state, rows);
            benchmark::DoNotOptimize(state.split.SplitText[1]);
        }
    }
    bench.SetItemsProcessed(bench.iterations() * kRows);
}
BENCHMARK(BM_ResolveCellReferencesSweep)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

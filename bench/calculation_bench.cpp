// The whole-project calculation Gcxmjs on the generated 20,000-row budget of bench_support.h (its
// norm records copied in by the resource collection), reported per
// row beside a floor measured in the same run: splitting every row's norm record once and summing
// its pairs. Gcxmjs runs twice per project: with the resource collection (the first calculation
// after an edit) and without it (every calculation after that).
// Run with QF_PROGRAM_DIR naming the built program folder (default ./program).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_support.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "calc/project_calculation.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace {

using bench::ProgramDir;

constexpr int kRows = bench::kLargeBudgetRows;
using bench::LargeBudget;

// Time per sheet row (seconds, shown with its unit prefix) beside the rows per second.
void ReportPerRow(benchmark::State& bench) {
    bench.SetItemsProcessed(bench.iterations() * kRows);
    bench.counters["time_per_row"] =
        benchmark::Counter(kRows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The floor: every row's norm record split once and its pairs summed at budget prices.
void BM_SplitAndSumRecords(benchmark::State& bench) {
    LargeBudget project;
    calc::Gcxmjs(project.app);  // copies the records into the sheet
    core::ModPubVar& state = project.app.State();
    for (auto _ : bench) {
        double sum = 0;
        for (int r = 1; r <= kRows; ++r) {
            const std::string& record = project.sheet.Text(r, core::NormDataRecord);
            if (record.empty()) continue;
            state.split.SplitText[1] = record;
            core::SplitFields200(state.split);
            for (int k = 2; k < core::SplitBuffers::kSplitFieldsLast; k += 2) {
                const double code = base::LenientNumber(state.split.SplitFields[k]);
                if (code < 0 || code == 999) break;
                if (code >= 1 && code <= core::kLastResourceCode)
                    sum += base::LenientNumber(state.split.SplitFields[k + 1]) * state.prices.BudgetPrice(static_cast<int>(code));
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    ReportPerRow(bench);
}

// Every calculation after the first: the resources in use are current.
void BM_Gcxmjs(benchmark::State& bench) {
    LargeBudget project;
    calc::Gcxmjs(project.app);
    if (project.app.State().totals.TotalInstallation == 0 || project.app.State().totals.ResourcesCollected != 1) {
        bench.SkipWithError("the budget computed to nothing: is QF_PROGRAM_DIR the program folder?");
        return;
    }
    for (auto _ : bench) {
        calc::Gcxmjs(project.app);
        benchmark::DoNotOptimize(project.app.State().totals.TotalInstallation);
    }
    ReportPerRow(bench);
}

// The first calculation after an edit: the resource collection runs again (the records stay).
void BM_GcxmjsWithCollection(benchmark::State& bench) {
    LargeBudget project;
    calc::Gcxmjs(project.app);
    for (auto _ : bench) {
        project.app.State().totals.ResourcesCollected = 0;
        calc::Gcxmjs(project.app);
        benchmark::DoNotOptimize(project.app.State().totals.TotalInstallation);
    }
    ReportPerRow(bench);
}

BENCHMARK(BM_SplitAndSumRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gcxmjs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GcxmjsWithCollection)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

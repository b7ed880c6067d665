// The whole-project calculation Gcxmjs on the generated 20,000-row budget of bench_support.h (its
// norm records copied in by the resource collection), reported per
// row beside a floor measured in the same run: splitting every row's norm record once and summing
// its pairs. Gcxmjs runs twice per project: with the resource collection (the first calculation
// after an edit) and without it (every calculation after that).
// The floor varies from run to run as much as the calculation does (the machine, its caches), so
// BM_GcxmjsBesideFloor runs the two in turn, 20 times each, and reports the ratio of their medians;
// the floor's split buffers are grown before the first turn, so that it allocates nothing.
// Run with QF_PROGRAM_DIR naming the built program folder (default ./program).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_support.h"
#include "thread_clock.h"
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

// The floor: every row's norm record split once and its pairs summed at budget prices. After the
// first pass the split buffers hold room enough for every record, so that it allocates nothing.
double SplitAndSum(const ui::Grid& sheet, core::ModPubVar& state) {
    double sum = 0;
    for (int r = 1; r <= kRows; ++r) {
        const std::string& record = sheet.Text(r, core::NormDataRecord);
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
    return sum;
}

void BM_SplitAndSumRecords(benchmark::State& bench) {
    LargeBudget project;
    calc::Gcxmjs(project.app);  // copies the records into the sheet
    core::ModPubVar& state = project.app.State();
    for (auto _ : bench) benchmark::DoNotOptimize(SplitAndSum(project.sheet, state));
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

using bench::Median;
using bench::ThreadSeconds;

// The floor and the calculation in turn, each timed by the thread's CPU clock; the counters are the
// medians (ms) and their ratio.
void BM_GcxmjsBesideFloor(benchmark::State& bench) {
    constexpr int kTurns = 20;
    LargeBudget project;
    calc::Gcxmjs(project.app);
    core::ModPubVar& state = project.app.State();
    SplitAndSum(project.sheet, state);  // the split buffers grown once, before any timing
    std::vector<double> floors, calculations;
    floors.reserve(kTurns);
    calculations.reserve(kTurns);
    for (auto _ : bench) {
        for (int turn = 0; turn < kTurns; ++turn) {
            double start = ThreadSeconds();
            benchmark::DoNotOptimize(SplitAndSum(project.sheet, state));
            floors.push_back(ThreadSeconds() - start);
            start = ThreadSeconds();
            calc::Gcxmjs(project.app);
            benchmark::DoNotOptimize(state.totals.TotalInstallation);
            calculations.push_back(ThreadSeconds() - start);
        }
    }
    const double floor = Median(floors), calculation = Median(calculations);
    bench.counters["floor_ms"] = 1000 * floor;
    bench.counters["gcxmjs_ms"] = 1000 * calculation;
    bench.counters["ratio"] = calculation / floor;
}

BENCHMARK(BM_SplitAndSumRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GcxmjsBesideFloor)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Gcxmjs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GcxmjsWithCollection)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// 附01 on the generated bill of bench_support.h (20,000 rows before the closing rows, 10 chapters, some
// 13,300 bill rows on over 400 sheets): the builder xd21bg, and the recompute B1ydbh that every edit of
// a cell runs, beside their floor: one pass over columns 3 to 7 of the built grid reading each cell
// as a number, which is what any walk over the bill's amounts costs at the least.
// Run with QF_PROGRAM_DIR naming the built program folder (default ./program).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_support.h"
#include "base/number.h"
#include "reports/bill_edits.h"
#include "reports/bill_tables.h"
#include "reports/bind_reports.h"
#include "reports/frmdywj.h"
#include "reports/report_table_registry.h"
#include "ui/grid.h"

namespace {

struct ReportedBill : bench::LargeBill {
    reports::ReportTableRegistry registry;
    std::unique_ptr<reports::frmdywj> window;

    ReportedBill() {
        reports::RegisterReportWindowRoutines(registry);
        window = std::make_unique<reports::frmdywj>(app, registry);
        window->Calculate = [](core::QfroadApp& a) { a.State().totals.ResourcesCollected = 1; };
        window->LoadForm();
        app.State().report.CurrentReportTable = 21;
        reports::xd21bg(*window);
    }
    bool Ready(benchmark::State& bench) const {
        if (window->VSFlexGrid1.Rows() < 10000) {
            bench.SkipWithError("the bill was not built");
            return false;
        }
        return true;
    }
};

ReportedBill& Bill() {
    static ReportedBill bill;
    return bill;
}

void BM_xd21bg(benchmark::State& bench) {
    ReportedBill& bill = Bill();
    if (!bill.Ready(bench)) return;
    for (auto _ : bench) reports::xd21bg(*bill.window);
    bench.counters["rows"] = bill.window->VSFlexGrid1.Rows();
}
BENCHMARK(BM_xd21bg)->Unit(benchmark::kMillisecond);

void BM_B1ydbh(benchmark::State& bench) {
    ReportedBill& bill = Bill();
    if (!bill.Ready(bench)) return;
    reports::xd21bg(*bill.window);
    for (auto _ : bench) reports::B1ydbh(*bill.window);
    bench.counters["rows"] = bill.window->VSFlexGrid1.Rows();
}
BENCHMARK(BM_B1ydbh)->Unit(benchmark::kMillisecond);

void BM_FloorColumns3To7(benchmark::State& bench) {
    ReportedBill& bill = Bill();
    if (!bill.Ready(bench)) return;
    reports::xd21bg(*bill.window);
    const ui::Grid& grid = bill.window->VSFlexGrid1;
    for (auto _ : bench) {
        double sum = 0;
        for (int row = 1; row < grid.Rows(); ++row)
            for (int col = 3; col <= 7; ++col) sum += base::LenientNumber(grid.TextMatrix(row, col));
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FloorColumns3To7)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

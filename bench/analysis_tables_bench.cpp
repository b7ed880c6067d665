// 附06, 附20 and 附25 on the generated bill of bench_support.h (20,000 rows before the closing rows,
// some 6,700 norm rows under their items), each costing every norm row again under its item's
// factors; 附03 sheet by sheet as the preview steps it (the picker set to entry 2n − 2 for sheet n);
// beside them the floor: one Gcjafjs per norm row, which none of the tables can do without.
// BM_xd26bgBesideFloor and BM_xd55bgBesideFloor run a table and the floor in turn and report the
// ratio of their medians.
// Run with QF_PROGRAM_DIR naming the built program folder (default ./program).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <memory>
#include <vector>

#include "bench_support.h"
#include "thread_clock.h"
#include "report_window_bench.h"
#include "base/number.h"
#include "calc/heading_factors.h"
#include "calc/row_fee_chain.h"
#include "core/sheet_columns.h"
#include "reports/analysis_tables.h"
#include "reports/bind_reports.h"
#include "reports/frmdywj.h"
#include "reports/item_budget_sheet.h"
#include "reports/report_table_registry.h"
#include "ui/grid.h"

namespace {

struct AnalysedBill : bench::BillReportWindow {
    AnalysedBill() {
        bench::CostNormRows(sheet);  // 附20 passes over a norm row of cost 0
        LoadWindow();
    }
    bool Ready(benchmark::State& bench, int rows) const {
        if (window->VSFlexGrid1.Rows() < rows) {
            bench.SkipWithError("the table was not built");
            return false;
        }
        return true;
    }
    void Show(std::int16_t code) { app.State().report.CurrentReportTable = code; }
};

AnalysedBill& Bill() {
    static AnalysedBill bill;
    return bill;
}

void BM_xd26bg(benchmark::State& bench) {
    AnalysedBill& bill = Bill();
    bill.Show(26);
    reports::xd26bg(*bill.window);
    if (!bill.Ready(bench, 5000)) return;
    for (auto _ : bench) reports::xd26bg(*bill.window);
    bench.counters["rows"] = bill.window->VSFlexGrid1.Rows();
}
BENCHMARK(BM_xd26bg)->Unit(benchmark::kMillisecond);

void BM_xd50bg(benchmark::State& bench) {
    AnalysedBill& bill = Bill();
    bill.Show(50);
    reports::xd50bg(*bill.window);
    if (!bill.Ready(bench, 1000)) return;
    for (auto _ : bench) reports::xd50bg(*bill.window);
    bench.counters["rows"] = bill.window->VSFlexGrid1.Rows();
}
BENCHMARK(BM_xd50bg)->Unit(benchmark::kMillisecond);

void BM_xd55bg(benchmark::State& bench) {
    AnalysedBill& bill = Bill();
    bill.Show(55);
    reports::xd55bg(*bill.window);
    if (!bill.Ready(bench, 1000)) return;
    for (auto _ : bench) reports::xd55bg(*bill.window);
    bench.counters["rows"] = bill.window->VSFlexGrid1.Rows();
}
BENCHMARK(BM_xd55bg)->Unit(benchmark::kMillisecond);

// Every sheet of 附03 in turn, as the preview prints all sheets.
void BM_Annex03EverySheet(benchmark::State& bench) {
    AnalysedBill& bill = Bill();
    bill.Show(23);
    reports::xd23bg(*bill.window);
    ui::ComboBox& picker = bill.window->Combo3;
    if (picker.ListCount() < 1000) {
        bench.SkipWithError("附03 lists no norms");
        return;
    }
    const int sheets = bill.app.State().report.SheetCount;
    for (auto _ : bench) {
        for (int n = 1; n <= sheets; ++n) picker.SetText(picker.List(2 * n - 2));
    }
    bench.counters["sheets"] = sheets;
}
BENCHMARK(BM_Annex03EverySheet)->Unit(benchmark::kMillisecond);

void BM_FloorOneCostingPerNormRow(benchmark::State& bench) {
    AnalysedBill& bill = Bill();
    for (auto _ : bench) benchmark::DoNotOptimize(bench::CostEachNormRowOnce(bill.app, bill.sheet));
}
BENCHMARK(BM_FloorOneCostingPerNormRow)->Unit(benchmark::kMillisecond);

using bench::Median;
using bench::ThreadSeconds;

// The table and the floor in turn, 20 times each, each timed by the thread's CPU clock: on a
// loaded machine the two runs apart vary more than the ratio asked of them. The counters are the
// medians (ms) and their ratio.
void BesideFloor(benchmark::State& bench, std::int16_t code, void (*build)(reports::frmdywj&)) {
    constexpr int kTurns = 20;
    AnalysedBill& bill = Bill();
    bill.Show(code);
    build(*bill.window);
    if (!bill.Ready(bench, 1000)) return;
    std::vector<double> floors, tables;
    for (auto _ : bench) {
        for (int turn = 0; turn < kTurns; ++turn) {
            double start = ThreadSeconds();
            benchmark::DoNotOptimize(bench::CostEachNormRowOnce(bill.app, bill.sheet));
            floors.push_back(ThreadSeconds() - start);
            start = ThreadSeconds();
            build(*bill.window);
            tables.push_back(ThreadSeconds() - start);
        }
    }
    const double floor = Median(floors), table = Median(tables);
    bench.counters["floor_ms"] = 1000 * floor;
    bench.counters["table_ms"] = 1000 * table;
    bench.counters["ratio"] = table / floor;
}

void BM_xd26bgBesideFloor(benchmark::State& bench) { BesideFloor(bench, 26, reports::xd26bg); }
BENCHMARK(BM_xd26bgBesideFloor)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_xd55bgBesideFloor(benchmark::State& bench) { BesideFloor(bench, 55, reports::xd55bg); }
BENCHMARK(BM_xd55bgBesideFloor)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

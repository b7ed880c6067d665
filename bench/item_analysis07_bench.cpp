// 附07 on the generated bill of bench_support.h (20,000 rows before the closing rows, some 6,700
// items with one norm row each): the table chosen, which lists the items and builds the first
// item's sheet, and every sheet in turn through the item picker, as printing all sheets does;
// beside them the floor: one Gcjafjs per costed norm row, which the sheets cannot do without.
// Run with QF_PROGRAM_DIR naming the built program folder (default ./program).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench_support.h"
#include "report_window_bench.h"
#include "base/number.h"
#include "calc/heading_factors.h"
#include "calc/row_fee_chain.h"
#include "core/mod_pub_var.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
#include "reports/item_analyses.h"
#include "ui/grid.h"

namespace {

struct AnalysedBill : bench::BillReportWindow {
    AnalysedBill() {
        LoadWindowOverCostedNorms();
        app.State().report.CurrentReportTable = 27;
    }
    bool Built(benchmark::State& bench) const {
        if (window->Combo8.ListCount() < 5000 || window->VSFlexGrid1.Rows() < 3) {
            bench.SkipWithError("the table was not built");
            return false;
        }
        return true;
    }
};

AnalysedBill& Bill() {
    static AnalysedBill bill;
    return bill;
}

void BM_Xd27bg(benchmark::State& bench) {
    AnalysedBill& bill = Bill();
    reports::xd27bg(*bill.window);
    if (!bill.Built(bench)) return;
    for (auto _ : bench) reports::xd27bg(*bill.window);
    bench.counters["rows"] = bill.window->VSFlexGrid1.Rows();
}
BENCHMARK(BM_Xd27bg)->Unit(benchmark::kMillisecond);

void BM_EverySheetOf07(benchmark::State& bench) {
    AnalysedBill& bill = Bill();
    reports::xd27bg(*bill.window);
    if (!bill.Built(bench)) return;
    ui::ComboBox& picker = bill.window->Combo8;
    for (auto _ : bench)
        bench::ShowEveryEntry(picker);
    bench.counters["sheets"] = picker.ListCount();
}
BENCHMARK(BM_EverySheetOf07)->Unit(benchmark::kMillisecond);

void BM_FloorOneCostingPerNormRow(benchmark::State& bench) {
    AnalysedBill& bill = Bill();
    for (auto _ : bench) benchmark::DoNotOptimize(bench::CostEachNormRowOnce(bill.app, bill.sheet));
}
BENCHMARK(BM_FloorOneCostingPerNormRow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

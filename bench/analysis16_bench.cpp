// 附16 on the generated bill of bench_support.h (20,000 rows before the closing rows, some 6,700
// items with one norm row each): every item sheet in turn, as printing all sheets does by setting
// the picker's text to each entry, in the default layout 0 and in the discounted layout 3, beside
// their floor: one Gcjafjs per costed norm row, which a sheet cannot do without.
// Run with QF_PROGRAM_DIR naming the built program folder (default ./program).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "bench_support.h"
#include "report_window_bench.h"
#include "base/number.h"
#include "calc/heading_factors.h"
#include "calc/row_fee_chain.h"
#include "core/mod_pub_var.h"
#include "core/sheet_columns.h"
#include "reports/bind_reports.h"
#include "reports/frmdywj.h"
#include "reports/item_analyses.h"
#include "reports/report_table_registry.h"
#include "ui/grid.h"

namespace {

struct AnalysedBill : bench::BillReportWindow {
    AnalysedBill() {
        LoadWindowOverCostedNorms();
    }
};

AnalysedBill& Bill() {
    static AnalysedBill bill;
    return bill;
}

void EverySheet(benchmark::State& bench, const char* variant) {
    AnalysedBill& bill = Bill();
    bill.app.State().report.CurrentReportTable = 43;
    bill.window->Combo15.SetText(variant);
    reports::xd43bg(*bill.window);
    ui::ComboBox& picker = bill.window->Combo9;
    if (picker.ListCount() < 5000 || bill.window->VSFlexGrid1.Rows() < 34) {
        bench.SkipWithError("the table was not built");
        return;
    }
    for (auto _ : bench)
        bench::ShowEveryEntry(picker);
    bench.counters["sheets"] = picker.ListCount();
}

void BM_EverySheetOf16Layout0(benchmark::State& bench) { EverySheet(bench, "0   默认单价分析表"); }
BENCHMARK(BM_EverySheetOf16Layout0)->Unit(benchmark::kMillisecond);
void BM_EverySheetOf16Layout3(benchmark::State& bench) { EverySheet(bench, "3   变体单价分析表"); }
BENCHMARK(BM_EverySheetOf16Layout3)->Unit(benchmark::kMillisecond);

void BM_FloorOneCostingPerNormRow(benchmark::State& bench) {
    AnalysedBill& bill = Bill();
    for (auto _ : bench) benchmark::DoNotOptimize(bench::CostEachNormRowOnce(bill.app, bill.sheet, true));
}
BENCHMARK(BM_FloorOneCostingPerNormRow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// 附12 variant 3 on the generated bill of bench_support.h (20,000 rows before the closing rows, some
// 6,700 norm rows under their items): the builder xd32bg, which costs every norm row of chapter 200
// on again under its item's factors, beside its floor: one Gcjafjs per costed norm row, which the
// table cannot do without.
// Run with QF_PROGRAM_DIR naming the built program folder (default ./program).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench_support.h"
#include "report_window_bench.h"
#include "base/number.h"
#include "calc/heading_factors.h"
#include "calc/row_fee_chain.h"
#include "core/sheet_columns.h"
#include "reports/bind_reports.h"
#include "reports/frmdywj.h"
#include "reports/report_table_registry.h"
#include "reports/unit_price_composition.h"
#include "ui/grid.h"

namespace {

struct ComposedBill : bench::BillReportWindow {
    ComposedBill() {
        bench::CostNormRows(sheet);
        LoadWindow();
        app.State().report.CurrentReportTable = 32;
        window->Combo15.SetText("3   纵向单价构成分析表3");
        reports::xd32bg(*window);
    }
    bool Ready(benchmark::State& bench) const {
        if (window->VSFlexGrid1.Rows() < 5000) {
            bench.SkipWithError("附12 was not built");
            return false;
        }
        return true;
    }
};

ComposedBill& Bill() {
    static ComposedBill bill;
    return bill;
}

void BM_xd32bgVariant3(benchmark::State& bench) {
    ComposedBill& bill = Bill();
    if (!bill.Ready(bench)) return;
    for (auto _ : bench) reports::xd32bg(*bill.window);
    bench.counters["rows"] = bill.window->VSFlexGrid1.Rows();
}
BENCHMARK(BM_xd32bgVariant3)->Unit(benchmark::kMillisecond);

void BM_FloorOneCostingPerNormRow(benchmark::State& bench) {
    ComposedBill& bill = Bill();
    if (!bill.Ready(bench)) return;
    core::RowCostResults& rc = bill.app.State().rowCost;
    const ui::Grid& sheet = bill.sheet;
    for (auto _ : bench) {
        double sum = 0;
        calc::ResetRowFactors(bill.app);
        for (int row = 1; row < sheet.Rows(); ++row) {
            if (base::LenientNumber(sheet.TextMatrix(row, core::NormNo)) < 1 ||
                base::LenientNumber(sheet.TextMatrix(row, core::ConstructionCost)) == 0)
                continue;
            rc.RowFeeCursor = static_cast<std::int16_t>(row);
            calc::Gcjafjs(bill.app);
            sum += rc.LabourCost;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FloorOneCostingPerNormRow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// 附08, 附15 (its default body) and 附17 on the generated bill of bench_support.h (20,000 rows before
// the closing rows, some 6,700 items with one norm row each): every sheet in turn, as printing all
// sheets does by setting the picker's text to each entry, beside their floor: one Gcjafjs and one
// Subgljtj per costed norm row, which the sheets cannot do without. 附15 finds the shifts of the
// norm's machines in the project's own compositions.
// Run with QF_PROGRAM_DIR naming the built program folder (default ./program).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench_support.h"
#include "report_window_bench.h"
#include "base/number.h"
#include "calc/heading_factors.h"
#include "calc/row_fee_chain.h"
#include "core/mod_pub_var.h"
#include "core/sheet_columns.h"
#include "reports/bind_reports.h"
#include "reports/counted_quantities.h"
#include "reports/frmdywj.h"
#include "reports/item_analyses.h"
#include "reports/report_table_registry.h"
#include "ui/grid.h"

namespace {

struct AnalysedBill : bench::BillReportWindow {
    AnalysedBill() {
        LoadWindowOverCostedNorms();
        core::ModPubVar& state = app.State();
        state.prices.MachineComposition(2) = "402,520.3,3,2,265,112.5";
        state.prices.MachineComposition(10) = "410,470.2,3,2,265,63.9";
    }
    // The table chosen: its code set and its entry builder run.
    bool Choose(benchmark::State& bench, std::int16_t code, void (*entry)(reports::frmdywj&)) {
        app.State().report.CurrentReportTable = code;
        window->Combo15.SetText("0   默认单价分析表");
        entry(*window);
        if (window->Combo9.ListCount() < 5000 || window->VSFlexGrid1.Rows() < 5) {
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

void EverySheet(benchmark::State& bench, std::int16_t code, void (*entry)(reports::frmdywj&)) {
    AnalysedBill& bill = Bill();
    if (!bill.Choose(bench, code, entry)) return;
    ui::ComboBox& picker = bill.window->Combo9;
    for (auto _ : bench)
        bench::ShowEveryEntry(picker);
    bench.counters["sheets"] = picker.ListCount();
}

void BM_EverySheetOf08(benchmark::State& bench) { EverySheet(bench, 28, reports::xd28bg); }
BENCHMARK(BM_EverySheetOf08)->Unit(benchmark::kMillisecond);
void BM_EverySheetOf15(benchmark::State& bench) { EverySheet(bench, 42, reports::xd42bg); }
BENCHMARK(BM_EverySheetOf15)->Unit(benchmark::kMillisecond);
void BM_EverySheetOf17(benchmark::State& bench) { EverySheet(bench, 47, reports::xd47bg); }
BENCHMARK(BM_EverySheetOf17)->Unit(benchmark::kMillisecond);

void BM_FloorOneCostingAndCountPerNormRow(benchmark::State& bench) {
    AnalysedBill& bill = Bill();
    core::RowCostResults& rc = bill.app.State().rowCost;
    const ui::Grid& sheet = bill.sheet;
    reports::CountedQuantities counted;
    for (auto _ : bench) {
        double sum = 0;
        calc::ResetRowFactors(bill.app);
        for (int row = 1; row < sheet.Rows(); ++row) {
            if (base::LenientNumber(sheet.TextMatrix(row, core::NormNo)) <= 1000000 ||
                base::LenientNumber(sheet.TextMatrix(row, core::ConstructionCost)) == 0)
                continue;
            rc.RowFeeCursor = static_cast<std::int16_t>(row);
            calc::Gcjafjs(bill.app);
            reports::Subgljtj(bill.app, row, counted);
            sum += rc.InstallationCost + counted[1];
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FloorOneCostingAndCountPerNormRow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

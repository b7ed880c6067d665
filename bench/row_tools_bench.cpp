// What the user waits for when running 自动取费 (answer No: every norm row classed again) and
// 检查空行和错误行 on a large budget (20,000 sheet rows), each beside its floor: one pass reading
// columns 4, 7 and 11 of every row. All report rows per second.
#include <benchmark/benchmark.h>

#include <string>

#include "base/number.h"
#include "bench_support.h"
#include "core/mod_pub_var.h"
#include "core/sheet_columns.h"
#include "sheet/auto_fee_classes.h"
#include "sheet/row_checks.h"
#include "ui/grid.h"

namespace {

constexpr int kRows = 20000;

// A budget of kRows rows: headings every 40 rows, norm rows of the three books between.
struct LargeBudget : bench::BenchApp {
    LargeBudget() : BenchApp(bench::ProgramDir()) {
        core::ModPubVar& state = app.State();
        state.identity.ProjectKind = core::Budget;
        state.ResetProjectValues();
        for (int k = 0; k <= 15; ++k)
            for (int which = 1; which <= 3; ++which) state.rates.CompositeRates(k, which) = k * 0.25 + which;
        sheet.SetCols(core::SheetColumnCount);
        sheet.SetRows(kRows + 1);
        ui::GridBatch batch(sheet);
        static const char* const kBooks[] = {"预算", "概算", "分指", "补充"};
        for (int r = 1; r <= kRows; ++r) {
            sheet.SetText(r, core::RowId, std::to_string(r + 40));
            if (bench::WriteGeneratedHeading(sheet, r)) continue;
            sheet.SetText(r, core::NormNo, std::to_string(1001001 + (r * 7919) % 8000000));
            sheet.SetText(r, core::NormLibrary, kBooks[r % 4]);
            sheet.SetText(r, core::RowName, "  人工挖运土方");
            sheet.SetText(r, core::Quantity, "12.345");
        }
        ui.answer = ui::MsgAnswer::No;
    }
};

void BM_AutoFeeClassesAll(benchmark::State& bench) {
    LargeBudget project;
    for (auto _ : bench) {
        sheet::Subzdqf(project.app);
        benchmark::DoNotOptimize(project.sheet.Text(kRows, core::FeeClassText));
    }
    bench.SetItemsProcessed(bench.iterations() * kRows);
}
BENCHMARK(BM_AutoFeeClassesAll)->Unit(benchmark::kMillisecond);

void BM_EmptyAndWrongRowsCheck(benchmark::State& bench) {
    LargeBudget project;
    for (auto _ : bench) benchmark::DoNotOptimize(sheet::EmptyAndWrongRowsReport(project.app));
    bench.SetItemsProcessed(bench.iterations() * kRows);
}
BENCHMARK(BM_EmptyAndWrongRowsCheck)->Unit(benchmark::kMillisecond);

void BM_ReadNormColumnsFloor(benchmark::State& bench) {
    LargeBudget project;
    for (auto _ : bench) {
        double sum = 0;
        std::size_t length = 0;
        for (int r = 1; r <= kRows; ++r) {
            sum += base::LenientNumber(project.sheet.Text(r, core::NormNo));
            length += project.sheet.Text(r, core::FeeClassText).size() + project.sheet.Text(r, core::NormLibrary).size();
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(length);
    }
    bench.SetItemsProcessed(bench.iterations() * kRows);
}
BENCHMARK(BM_ReadNormColumnsFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

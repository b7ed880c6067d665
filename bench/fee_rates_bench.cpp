// What the user waits for after "确定" of the fee-rate window on a large budget (20,000 sheet rows):
// the commit, which rewrites the rate columns 12 to 14 of every classed row, beside its floor, the
// same three columns of every row written in one grid batch from texts ready at hand. Both report
// rows per second.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "bench_support.h"
#include "core/mod_pub_var.h"
#include "core/sheet_columns.h"
#include "fees/fee_windows.h"
#include "fees/frmfljs.h"
#include "ui/grid.h"

namespace {

constexpr int kRows = 20000;

// A budget of kRows rows: headings every 40 rows, norm rows of the fee classes 1 to 12 between.
struct LargeBudget : bench::BenchApp {
    LargeBudget() : BenchApp(bench::ProgramDir()) {
        core::ModPubVar& state = app.State();
        state.identity.ProjectKind = core::Budget;
        state.ResetProjectValues();
        sheet.SetCols(core::SheetColumnCount);
        sheet.SetRows(kRows + 1);
        ui::GridBatch batch(sheet);
        for (int r = 1; r <= kRows; ++r) {
            if (bench::WriteGeneratedHeading(sheet, r)) continue;
            sheet.SetText(r, core::NormNo, std::to_string(1001001 + r % 7));
            sheet.SetText(r, core::RowName, "  人工挖运土方");
            sheet.SetText(r, core::FeeClassText, std::string(core::kStandardFeeClassNames[r % 12 + 1]));
        }
    }
    fees::FeeWindows windows{app};
};

void BM_FeeRatesCommit(benchmark::State& bench) {
    LargeBudget project;
    for (auto _ : bench) {
        bench.PauseTiming();
        fees::frmfljs form(project.app, project.windows);
        form.LoadForm();
        for (int c = 1; c <= 12; ++c) {
            form.VSFlexGrid1.SetText(c, 1, "0.28");
            form.VSFlexGrid1.SetText(c, 9, std::to_string(c) + ".5");
            form.VSFlexGrid1.SetText(c, 16, "3.34");
        }
        bench.ResumeTiming();
        form.Command1_Click();
        benchmark::DoNotOptimize(project.sheet.Text(kRows, core::IndirectRate));
    }
    bench.SetItemsProcessed(bench.iterations() * kRows);
}
BENCHMARK(BM_FeeRatesCommit)->Unit(benchmark::kMillisecond);

void BM_RateColumnsFloor(benchmark::State& bench) {
    LargeBudget project;
    std::array<std::array<std::string, 3>, 13> texts;
    for (int c = 1; c <= 12; ++c) texts[c] = {"0.28", std::to_string(c) + ".5", "3.34"};
    for (auto _ : bench) {
        ui::GridBatch batch(project.sheet);
        for (int r = 1; r <= kRows; ++r) {
            const auto& row = texts[r % 12 + 1];
            project.sheet.SetText(r, core::OtherDirectRate, row[0]);
            project.sheet.SetText(r, core::SiteRate, row[1]);
            project.sheet.SetText(r, core::IndirectRate, row[2]);
        }
        benchmark::DoNotOptimize(project.sheet.Text(kRows, core::IndirectRate));
    }
    bench.SetItemsProcessed(bench.iterations() * kRows);
}
BENCHMARK(BM_RateColumnsFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

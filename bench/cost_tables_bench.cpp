// What the user waits for when choosing tables 03 and 02 on a large computed budget (20,000 sheet
// rows of the sample database's norms): the builders xd03bg and xd02bg, beside their floor measured
// in the same run, one row costing Gcjafjs over every norm row. All report rows per second.
// Run with QF_PROGRAM_DIR naming the built program folder (default ./program).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/number.h"
#include "base/text_file.h"
#include "bench_support.h"
#include "calc/heading_factors.h"
#include "calc/project_calculation.h"
#include "calc/row_fee_chain.h"
#include "core/mod_pub_var.h"
#include "core/norm_tables_load.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
#include "reports/report_table_registry.h"
#include "reports/summary_table_frame.h"
#include "ui/grid.h"

namespace {

using bench::ProgramDir;

constexpr int kRows = 20000;

// A budget: row 1, kRows rows of part one (headings every 40 rows, sample norms between them in fee
// classes 1 to 8), then the 31 reserved rows that close a budget; computed once.
struct LargeBudget : bench::BenchApp {
    LargeBudget() : BenchApp(ProgramDir()) {
        core::ModPubVar& state = app.State();
        core::Drglj(state, app.ProgramFolder(), ui);
        state.identity.ProjectKind = core::Budget;
        bench::PriceEverything(state);
        state.prices.FixedCostFactor = 1;
        const std::vector<std::string> codes = bench::SampleNormCodes(ProgramDir());
        sheet.SetCols(core::SheetColumnCount);
        sheet.SetRows(kRows + 33);
        ui::GridBatch batch(sheet);
        sheet.SetText(1, core::RowId, "1");
        sheet.SetText(1, core::RowName, "第一部分  建筑安装工程费");
        for (int r = 2; r <= kRows + 1; ++r) {
            sheet.SetText(r, core::RowId, std::to_string(r + 50));
            if (bench::WriteGeneratedHeading(sheet, r)) continue;
            bench::WriteGeneratedNormRow(sheet, r, codes);
        }
        for (int id = 2; id <= 32; ++id) {
            const int r = kRows + id;
            sheet.SetText(r, core::RowId, std::to_string(id));
            sheet.SetText(r, core::RowName, "保留行");
        }
        calc::Gcxmjs(app);
    }
    reports::ReportTableRegistry registry;
    reports::frmdywj window{app, registry};
};

void Report(benchmark::State& bench) { bench.SetItemsProcessed(bench.iterations() * kRows); }

// The floor: every norm row costed once.
void BM_CostEveryNormRow(benchmark::State& bench) {
    LargeBudget project;
    core::RowCostResults& rc = project.app.State().rowCost;
    for (auto _ : bench) {
        double sum = 0;
        calc::ResetRowFactors(project.app);
        for (int r = 1; r < project.sheet.Rows(); ++r) {
            if (base::LenientNumber(project.sheet.Text(r, core::NormNo)) <= 1000000) continue;
            rc.RowFeeCursor = static_cast<std::int16_t>(r);
            calc::Gcjafjs(project.app);
            sum += rc.InstallationCost;
        }
        benchmark::DoNotOptimize(sum);
    }
    Report(bench);
}

void BM_Table03(benchmark::State& bench) {
    LargeBudget project;
    for (auto _ : bench) {
        reports::xd03bg(project.window);
        benchmark::DoNotOptimize(project.window.VSFlexGrid1.Text(1, 17));
    }
    if (project.window.VSFlexGrid1.Rows() < 100) bench.SkipWithError("table 03 is empty: is QF_PROGRAM_DIR the program folder?");
    Report(bench);
}

void BM_Table02(benchmark::State& bench) {
    LargeBudget project;
    for (auto _ : bench) {
        reports::xd02bg(project.window);
        benchmark::DoNotOptimize(project.window.VSFlexGrid1.Text(1, 3));
    }
    Report(bench);
}

BENCHMARK(BM_CostEveryNormRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Table03)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Table02)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The whole-project calculation Gcxmjs on a generated 20,000-row budget whose norm rows use the
// norms of the sample database (their records copied in by the resource collection), reported per
// row beside a floor measured in the same run: splitting every row's norm record once and summing
// its pairs. Gcxmjs runs twice per project: with the resource collection (the first calculation
// after an edit) and without it (every calculation after that).
// Run with QF_PROGRAM_DIR naming the built program folder (default ./program).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_support.h"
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

constexpr int kRows = 20000;

// The norm codes of the sample database's budget book, in file order.
std::vector<std::string> SampleNormCodes(const std::filesystem::path& program) {
    std::vector<std::string> codes;
    for (const std::string& line : base::ReadTextLines(program / "sjwjb" / "dhsjz" / "desjwj.dpp"))
        if (line.size() > 7 && base::LenientNumber(line.substr(0, 7)) >= 1000000) codes.push_back(line.substr(0, 7));
    return codes;
}

// A budget of kRows rows: a level-1, level-2 and level-3 heading every 40 rows, norm rows of the
// sample norms between them in fee classes 1 to 8, every resource priced.
struct LargeBudget : bench::BenchApp {
    int normRows = 0;

    LargeBudget() : BenchApp(ProgramDir()) {
        const std::vector<std::string> codes = SampleNormCodes(ProgramDir());
        core::ModPubVar& state = app.State();
        state.identity.ProjectKind = core::Budget;
        for (int code = 1; code <= core::kLastResourceCode; ++code) {
            state.prices.BudgetPrice(code) = 1 + code % 17;
            state.catalogue.BasePrice(code) = 1 + code % 13;
        }
        for (int k = 1; k <= 8; ++k) {
            state.rates.CompositeRates(k, 1) = 1 + k * 0.25;
            state.rates.CompositeRates(k, 2) = 3 + k * 0.5;
            state.rates.CompositeRates(k, 3) = 6 + k;
        }
        state.rates.EquipmentRate = 1;
        state.rates.PlannedProfitRate = 4;
        state.rates.CompositeTaxRate = 3.41;
        state.rates.OtherWorksRate = 1.5;
        state.prices.FixedCostFactor = 1;
        sheet.SetCols(core::SheetColumnCount);
        sheet.SetRows(kRows + 1);
        ui::GridBatch batch(sheet);
        for (int r = 1; r <= kRows; ++r) {
            sheet.SetText(r, core::RowId, std::to_string(r + 50));
            if (bench::WriteGeneratedHeading(sheet, r)) continue;
            sheet.SetText(r, core::NormNo, codes[r % codes.size()]);
            sheet.SetText(r, core::RowName, "  定额");
            sheet.SetText(r, core::Quantity, std::to_string(r % 13 + 1) + ".25");
            sheet.SetText(r, core::FeeClassText, std::to_string(r % 8 + 1));
            sheet.SetText(r, core::AdjustState, "0");
            sheet.SetText(r, core::NormLibrary, "预算");
            sheet.SetText(r, core::NormUnitSize, "1000");
            ++normRows;
        }
    }
};

// Time per sheet row (seconds, shown with its unit prefix) beside the rows per second.
void ReportPerRow(benchmark::State& bench) {
    bench.SetItemsProcessed(bench.iterations() * kRows);
    bench.counters["time_per_row"] =
        benchmark::Counter(kRows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The floor: every row's norm record split once and its pairs summed at budget prices.
void BM_SplitAndSumRecords(benchmark::State& bench) {
    LargeBudget project;
    calc::Gcxmjs(project.app);  // copies the records into the sheet
    core::ModPubVar& state = project.app.State();
    for (auto _ : bench) {
        double sum = 0;
        for (int r = 1; r <= kRows; ++r) {
            const std::string& record = project.sheet.Text(r, core::NormDataRecord);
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
        benchmark::DoNotOptimize(sum);
    }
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

BENCHMARK(BM_SplitAndSumRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gcxmjs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GcxmjsWithCollection)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

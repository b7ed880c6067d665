// What the user waits for when 英文预算 and 英文清单 swap the names of a large project (20,000 sheet
// rows) over name tables of 5,000 lines, beside their floor: one pass over the sheet with one hash
// lookup per row and nothing written. All report rows per second.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>

#include "base/number.h"
#include "base/text.h"
#include "bench_support.h"
#include "core/sheet_columns.h"
#include "norms/bilingual_names.h"
#include "ui/grid.h"

namespace {

constexpr int kRows = 20000;
constexpr int kTableLines = 5000;

std::string NormCode(int i) { return std::to_string(1001001 + i * 7); }

// A project of kRows rows, every third a bill item, the others 预算 and 概算 norms; and the two name
// tables laid out as the editor's grid holds them.
struct LargeProject : bench::BenchApp {
    ui::Grid budgetTable{app.Main(), "BudgetTable"};
    ui::Grid billTable{app.Main(), "BillTable"};

    LargeProject() : BenchApp(bench::ProgramDir()) {
        sheet.SetCols(core::SheetColumnCount);
        sheet.SetRows(kRows + 1);
        {
            ui::GridBatch batch(sheet);
            for (int r = 1; r <= kRows; ++r) {
                const int i = (r * 7919) % (kTableLines + 500);  // some rows have no table line
                if (r % 3 == 0) {
                    sheet.SetText(r, core::RowName, "清单项目" + std::to_string(i));
                    sheet.SetText(r, core::RowUnit, r % 9 == 0 ? "总额" : "m3");
                    if (r % 300 == 0) sheet.SetText(r, core::Level1No, "第800章");
                } else {
                    sheet.SetText(r, core::NormNo, NormCode(i));
                    sheet.SetText(r, core::NormLibrary, r % 3 == 1 ? "预算" : "概算");
                    sheet.SetText(r, core::RowName, "  预算定额名称" + std::to_string(i));
                    sheet.SetText(r, core::RowUnit, "m3");
                }
            }
        }
        for (ui::Grid* table : {&budgetTable, &billTable}) {
            table->SetCols(5);
            table->SetRows(kTableLines + 2);
        }
        ui::GridBatch b1(budgetTable), b2(billTable);
        for (int i = 0; i < kTableLines; ++i) {
            budgetTable.SetText(i + 1, 1, NormCode(i));
            budgetTable.SetText(i + 1, 2, "Budget norm name " + std::to_string(i));
            budgetTable.SetText(i + 1, 4, "m3");
            billTable.SetText(i + 1, 2, "清单项目" + std::to_string(i));
            billTable.SetText(i + 1, 3, "Bill item " + std::to_string(i));
            billTable.SetText(i + 1, 4, "m3");
        }
    }
};

void BM_SwapBudgetNormNames(benchmark::State& bench) {
    LargeProject project;
    for (auto _ : bench) {
        norms::SwapBudgetNormNames(project.sheet, project.budgetTable);
        benchmark::DoNotOptimize(project.sheet.Text(kRows, core::RowName));
    }
    bench.SetItemsProcessed(bench.iterations() * kRows);
}
BENCHMARK(BM_SwapBudgetNormNames)->Unit(benchmark::kMillisecond);

void BM_SwapBillNames(benchmark::State& bench) {
    LargeProject project;
    bool toEnglish = true;
    for (auto _ : bench) {
        norms::SwapBillNames(project.sheet, project.billTable, toEnglish);
        toEnglish = !toEnglish;
        benchmark::DoNotOptimize(project.sheet.Text(kRows, core::RowName));
    }
    bench.SetItemsProcessed(bench.iterations() * kRows);
}
BENCHMARK(BM_SwapBillNames)->Unit(benchmark::kMillisecond);

void BM_SheetPassWithHashLookupFloor(benchmark::State& bench) {
    LargeProject project;
    for (auto _ : bench) {
        std::unordered_map<std::string, int> rows;
        for (int r = 1; r < project.billTable.Rows(); ++r) rows.emplace(project.billTable.Text(r, 2), r);
        std::size_t found = 0;
        for (int r = 1; r <= kRows; ++r) {
            found += rows.count(base::text::Trim(project.sheet.Text(r, core::RowName)));
            found += base::LenientNumber(project.sheet.Text(r, core::NormNo)) > 0;
        }
        benchmark::DoNotOptimize(found);
    }
    bench.SetItemsProcessed(bench.iterations() * kRows);
}
BENCHMARK(BM_SheetPassWithHashLookupFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

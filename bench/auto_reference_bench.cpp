// What the user waits for when running 精确自动引用 of the project module window: a 5,000-row sheet
// with 1,000 empty headings against a 5,000-row module, beside its floor, building every key of both
// grids once (trimmed numbers and name joined, letters made small). Two cases: no heading matches
// (the scan and its lookups alone), and one empty heading in ten matches a module heading with four
// norms under it (the copies through the row insertion on top).
#include <benchmark/benchmark.h>

#include <string>

#include "base/text.h"
#include "bench_support.h"
#include "core/mod_pub_var.h"
#include "core/sheet_columns.h"
#include "project/frmdkxmmk.h"
#include "ui/grid.h"

namespace {

constexpr int kRows = 5000;

// Sheet: per five rows an empty 节 heading (the candidate), a second heading and three norm rows.
// Module: per five rows a 节 heading and four norm rows; its heading k matches candidate k when
// `matchEvery` divides k.
struct ModuleProject : bench::BenchApp {
    project::frmdkxmmk window{app};

    explicit ModuleProject(int matchEvery) : BenchApp(bench::ProgramDir()) {
        core::ModPubVar& state = app.State();
        state.identity.NewProjectKind = core::Budget;
        state.identity.ProjectKind = core::Budget;
        state.ResetProjectValues();
        window.LoadForm();
        Fill(matchEvery);
    }
    void Fill(int matchEvery) {
        sheet.SetCols(core::SheetColumnCount);
        sheet.SetRows(kRows + 1);
        sheet.Clear();
        {
            ui::GridBatch batch(sheet);
            for (int r = 1; r <= kRows; ++r) {
                sheet.SetText(r, core::RowId, std::to_string(r + 50));
                const int k = (r - 1) / 5;
                switch ((r - 1) % 5) {
                    case 0:
                        sheet.SetText(r, core::Level3No, std::to_string(k % 90 + 1));
                        sheet.SetText(r, core::RowName, "便道" + std::to_string(k));
                        break;
                    case 1:
                        sheet.SetText(r, core::Level3No, std::to_string(k % 90 + 2));
                        sheet.SetText(r, core::RowName, "已有" + std::to_string(k));
                        break;
                    default:
                        sheet.SetText(r, core::NormNo, "1001001");
                        sheet.SetText(r, core::RowName, "  人工挖运土方");
                }
            }
        }
        ui::Grid& grid = window.VSFlexGrid1;
        grid.SetRows(kRows + 1);
        grid.ClearRange(ui::CellRange(1, 0, kRows, grid.Cols() - 1));
        ui::GridBatch batch(grid);
        for (int r = 1; r <= kRows; ++r) {
            const int k = (r - 1) / 5;
            if ((r - 1) % 5 == 0) {
                grid.SetText(r, project::MLevel3, std::to_string(k % 90 + 1));
                grid.SetText(r, project::MName, (k % matchEvery == 0 ? "便道" : "模块") + std::to_string(k));
            } else {
                grid.SetText(r, project::MNormNo, std::to_string(1001001 + r % 3));
                grid.SetText(r, project::MName, "    人工挖运土方");
                grid.SetText(r, project::MUnit, "m3");
                grid.SetText(r, project::MLibrary, "预算");
                grid.SetCellChecked(ui::CellRange(r, project::MName), ui::CellCheck::Checked);
            }
        }
    }
};

void BM_ExactAutoReferenceNoMatch(benchmark::State& bench) {
    ModuleProject project(kRows);  // only heading 0 matches
    for (auto _ : bench) {
        bench.PauseTiming();
        project.Fill(kRows * 10);  // none matches: every candidate is looked up in vain
        bench.ResumeTiming();
        project.window.menujqzdyy_Click();
    }
    bench.SetItemsProcessed(bench.iterations() * kRows * 2);
}
BENCHMARK(BM_ExactAutoReferenceNoMatch)->Unit(benchmark::kMillisecond);

void BM_ExactAutoReferenceTenthMatches(benchmark::State& bench) {
    ModuleProject project(10);
    for (auto _ : bench) {
        bench.PauseTiming();
        project.Fill(10);
        bench.ResumeTiming();
        project.window.menujqzdyy_Click();
        benchmark::DoNotOptimize(project.sheet.Rows());
    }
    bench.SetItemsProcessed(bench.iterations() * kRows * 2);
}
BENCHMARK(BM_ExactAutoReferenceTenthMatches)->Unit(benchmark::kMillisecond);

// The floor: every key of both grids built once.
void BM_KeysOfBothGridsFloor(benchmark::State& bench) {
    ModuleProject project(10);
    for (auto _ : bench) {
        std::size_t total = 0;
        for (const ui::Grid* grid : {&project.sheet, &project.window.VSFlexGrid1}) {
            for (int r = 1; r < grid->Rows(); ++r) {
                std::string key;
                for (int col = 0; col <= 3; ++col) key += base::text::Trim(grid->Text(r, col));
                for (char& c : key)
                    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
                total += key.size();
            }
        }
        benchmark::DoNotOptimize(total);
    }
    bench.SetItemsProcessed(bench.iterations() * kRows * 2);
}
BENCHMARK(BM_KeysOfBothGridsFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

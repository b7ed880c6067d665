// What the user waits for after 确定 of the display options window on a large project (20,000
// sheet rows): the colours, alignments, fonts and heights of every row. Beside it the floor of the
// same run: one pass that sets each row's colour, font and height and nothing else.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "project/frmcolor.h"
#include "ui/grid.h"

namespace {

constexpr int kRows = 20000;

struct LargeSheet : bench::BenchApp {
    LargeSheet() : BenchApp(".") {
        core::ModPubVar& state = app.State();
        state.identity.ProjectKind = core::Budget;
        state.identity.DataRowHeight = 300;
        state.display.WrapItemNames = 1;
        sheet.SetCols(core::SheetColumnCount);
        sheet.SetRows(kRows + 1);
        ui::GridBatch batch(sheet);
        for (int r = 1; r <= kRows; ++r) {
            sheet.SetText(r, core::RowId, std::to_string(r + 50));
            if (bench::WriteGeneratedHeading(sheet, r)) continue;
            sheet.SetText(r, core::NormNo, std::to_string(1010001 + r % 97));
            sheet.SetText(r, core::RowName, r % 5 == 0 ? "  人工挖运普通土方第一个二十米运距增运十米" : "  人工挖运土方");
        }
    }
};

void BM_DisplayOptionsApply(benchmark::State& bench) {
    LargeSheet project;
    for (auto _ : bench) {
        project::frmcolor window(project.app);
        window.LoadForm();
        window.Check1.SetValue(1);
        window.Command1_Click();
        benchmark::DoNotOptimize(project.sheet.RowHeight(kRows));
    }
    bench.SetItemsProcessed(bench.iterations() * kRows);
}
BENCHMARK(BM_DisplayOptionsApply)->Unit(benchmark::kMillisecond);

void BM_RowLooksFloor(benchmark::State& bench) {
    LargeSheet project;
    ui::Grid& sheet = project.sheet;
    const int lastCol = core::SheetColumnCount - 1;
    for (auto _ : bench) {
        ui::GridBatch batch(sheet);
        for (int r = 1; r <= kRows; ++r) {
            sheet.SetCellForeColor({r, 0, r, lastCol}, 8421376);
            sheet.SetCellFontName({r, 0, r, lastCol}, "宋体");
            sheet.SetRowHeight(r, 300);
        }
        benchmark::DoNotOptimize(sheet.RowHeight(kRows));
    }
    bench.SetItemsProcessed(bench.iterations() * kRows);
}
BENCHMARK(BM_RowLooksFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Row insertion, deletion and duplication near the top of a 20,000-row budget, per operation: what
// the estimator waits for after F8, F9 or 复制行 on a large project. Every insertion renumbers
// SerialNo of the whole sheet and finds the largest RowId, so the cost grows with the sheet, not
// with the row. The sheet is put back to its size between operations, outside the timing.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "base/number.h"
#include "base/paths.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/row_commands.h"
#include "sheet/row_insert_delete.h"
#include "ui/grid.h"

namespace {

constexpr int kRows = 20000;
constexpr int kNearTop = 5;  // a norm row a few rows below the first heading

// A budget of kRows user rows: headings every 40 rows, norm rows between them.
struct LargeSheet : bench::BenchApp {

    LargeSheet() : BenchApp(".") {
        core::ModPubVar& state = app.State();
        state.identity.ProjectKind = core::Budget;
        state.identity.NormNameIndent = "  ";
        state.identity.DataRowHeight = 300;
        sheet.SetCols(core::SheetColumnCount);
        sheet.SetRows(kRows + 1);
        ui::GridBatch batch(sheet);
        for (int r = 1; r <= kRows; ++r) WriteRow(r, r + 50);
    }
    void WriteRow(int r, int id) {
        sheet.SetText(r, core::SerialNo, std::to_string(r));
        sheet.SetText(r, core::RowId, std::to_string(id));
        if (bench::WriteGeneratedHeading(sheet, r)) return;
        sheet.SetText(r, core::NormNo, "1001001");
        sheet.SetText(r, core::RowName, "  人工挖运普通土 第一个20m");
        sheet.SetText(r, core::RowUnit, "1000m3");
        sheet.SetText(r, core::Quantity, "12.5");
        sheet.SetText(r, core::FeeClassText, "1  人工土方");
        sheet.SetText(r, core::NormLibrary, "预算");
        sheet.SetText(r, core::NormUnitSize, "1000");
    }
};

void BM_InsertRowNearTop(benchmark::State& bench) {
    LargeSheet project;
    for (auto _ : bench) {
        project.sheet.SetRow(kNearTop);
        if (!sheet::Chrh(project.app)) {
            bench.SkipWithError("the row was not inserted");
            return;
        }
        bench.PauseTiming();
        project.sheet.RemoveRows(kNearTop + 1, 1);
        bench.ResumeTiming();
    }
    bench.SetItemsProcessed(bench.iterations());
}

void BM_DeleteRowNearTop(benchmark::State& bench) {
    LargeSheet project;
    const int id = static_cast<int>(base::LenientNumber(project.sheet.Text(kNearTop, core::RowId)));
    for (auto _ : bench) {
        project.sheet.SetRow(kNearTop);
        if (!sheet::Shchh(project.app)) {
            bench.SkipWithError("the row was not deleted");
            return;
        }
        bench.PauseTiming();
        project.sheet.InsertRows(kNearTop, 1);
        project.WriteRow(kNearTop, id);
        bench.ResumeTiming();
    }
    bench.SetItemsProcessed(bench.iterations());
}

void BM_DuplicateRowNearTop(benchmark::State& bench) {
    LargeSheet project;
    for (auto _ : bench) {
        project.sheet.SetRow(kNearTop);
        sheet::fzhih_Click(project.app);
        if (project.sheet.Rows() != kRows + 2) {
            bench.SkipWithError("the row was not duplicated");
            return;
        }
        bench.PauseTiming();
        project.sheet.RemoveRows(kNearTop + 1, 1);
        bench.ResumeTiming();
    }
    bench.SetItemsProcessed(bench.iterations());
}

BENCHMARK(BM_InsertRowNearTop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteRowNearTop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DuplicateRowNearTop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

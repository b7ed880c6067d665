// What the user waits for when the unit-price window opens the reverse lookup of labour on a large
// budget (20,000 sheet rows, headings every 40 rows, every norm row holding its record in column
// 23), beside its floor: splitting every row's column 23 once. Both report rows per second.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "core/line_splitters.h"
#include "core/norm_tables_load.h"
#include "core/mod_pub_var.h"
#include "core/sheet_columns.h"
#include "prices/frmfcxm.h"
#include "ui/grid.h"

namespace {

// Data rows run from 1 to kRows, so the grid gets kRows + 1 rows and row 0 stays unfilled here.
// Both benchmarks also use this count for their rate, heading rows included.
constexpr int kRows = 20000;

struct LargeBudget : bench::BenchApp {
    LargeBudget() : BenchApp(bench::ProgramDir()) {
        core::ModPubVar& state = app.State();
        state.identity.ProjectKind = core::Budget;
        state.ResetProjectValues();
        core::Drglj(state, app.ProgramFolder(), ui);
        sheet.SetCols(core::SheetColumnCount);
        sheet.SetRows(kRows + 1);
        ui::GridBatch batch(sheet);
        static const char* const kRecords[] = {
            "1001001,1,181.1,999,8910,-1",
            "2001001,1,28.4,268,26,322,255,446,.88,450,.35,468,.41,670,.52,999,15913,-1",
        };
        // A row taken by a heading gets no norm. The others alternate by parity between the short
        // and the long record, and quantities cycle from 1.25 to 13.25: row 2 takes the short
        // record and 3.25, row 13 the long one and 1.25.
        for (int r = 1; r <= kRows; ++r) {
            if (bench::WriteGeneratedHeading(sheet, r)) continue;
            const bool earth = r % 2 == 0;
            sheet.SetText(r, core::NormNo, earth ? "1001001" : "2001001");
            sheet.SetText(r, core::RowName, "  定额");
            sheet.SetText(r, core::Quantity, std::to_string(r % 13 + 1) + ".25");
            sheet.SetText(r, core::AdjustState, "0");
            sheet.SetText(r, core::NormUnitSize, "1000");
            sheet.SetText(r, core::NormDataRecord, kRecords[earth ? 0 : 1]);
        }
        // Set before a window exists, since the window is handed only the app and no resource of
        // its own.
        state.handOver.CurrentResource = 1;
    }
};

void BM_ReverseLookupOfLabour(benchmark::State& bench) {
    LargeBudget project;
    for (auto _ : bench) {
        // A fresh window each pass, so construction, loading, unloading and destruction are all
        // timed, while the project is built once outside the loop.
        prices::frmfcxm window(project.app);
        window.LoadForm();
        benchmark::DoNotOptimize(window.Text1.Text());
        window.UnloadForm();
    }
    bench.SetItemsProcessed(bench.iterations() * kRows);
}
BENCHMARK(BM_ReverseLookupOfLabour)->Unit(benchmark::kMillisecond);

void BM_SplitEveryRecordFloor(benchmark::State& bench) {
    LargeBudget project;
    core::SplitBuffers& split = project.app.State().split;
    for (auto _ : bench) {
        std::size_t length = 0;
        for (int r = 1; r <= kRows; ++r) {
            // The splitter takes no text argument: input goes in through SplitText[1] and the
            // fields are read back from the same shared buffers, so each row must be consumed
            // before the next is split.
            split.SplitText[1] = project.sheet.Text(r, core::NormDataRecord);
            core::SplitFields200(split);
            length += split.SplitFields[2].size();
        }
        benchmark::DoNotOptimize(length);
    }
    bench.SetItemsProcessed(bench.iterations() * kRows);
}
BENCHMARK(BM_SplitEveryRecordFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

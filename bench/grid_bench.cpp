// The grid's storage under a project sheet's load: 20,000 rows by 26 columns filled with text,
// every row coloured as the project-file reader colours it (all 26 cells at once), 100 rows
// inserted in the middle, and a sheet grown one row at a time as the reader grows it.
#include <benchmark/benchmark.h>

#include <string>

#include "ui/form.h"
#include "ui/grid.h"

namespace {

constexpr int kRows = 20000;
constexpr int kCols = 26;

struct Sheet {
    ui::Form form{"frmbench"};
    ui::Grid grid{form, "VSFlexGrid1"};
};

void FillTexts(ui::Grid& grid) {
    grid.SetCols(kCols);
    grid.SetRows(kRows + 1);
    const ui::GridBatch batch(grid);
    for (int r = 1; r <= kRows; ++r) {
        grid.SetTextMatrix(r, 3, "  挖掘机挖装普通土 运距1km");
        grid.SetTextMatrix(r, 4, std::to_string(1010001 + r % 300));
        grid.SetTextMatrix(r, 5, "1000m3");
        grid.SetTextMatrix(r, 6, std::to_string(r % 97) + ".25");
        grid.SetTextMatrix(r, 9, std::to_string(50 + r));
        grid.SetTextMatrix(r, 15, "123456.78");
        grid.SetTextMatrix(r, 23, "1010001,1,12.5,1051,1.23,1052,.45,999,2345.67,-1");
    }
}

void ColourRows(ui::Grid& grid) {
    const ui::GridBatch batch(grid);
    for (int r = 1; r <= kRows; ++r) {
        grid.SetCellForeColor({r, 0, r, kCols - 1}, r % 20 == 1 ? 0x008000 : 0x808000);
        grid.SetCellAlignment({r, 3}, ui::AlignLeftCenter);
    }
}

// One sheet for all iterations, emptied between them as a project is replaced by the next.
void BM_FillTexts(benchmark::State& state) {
    Sheet sheet;
    for (auto _ : state) {
        state.PauseTiming();
        sheet.grid.SetRows(1);
        state.ResumeTiming();
        FillTexts(sheet.grid);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FillTexts)->Unit(benchmark::kMillisecond);

void BM_ColourEveryRow(benchmark::State& state) {
    Sheet sheet;
    for (auto _ : state) {
        state.PauseTiming();
        sheet.grid.SetRows(1);
        FillTexts(sheet.grid);
        state.ResumeTiming();
        ColourRows(sheet.grid);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ColourEveryRow)->Unit(benchmark::kMillisecond);

void BM_Insert100RowsInTheMiddle(benchmark::State& state) {
    Sheet sheet;
    FillTexts(sheet.grid);
    ColourRows(sheet.grid);
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) sheet.grid.InsertRows(kRows / 2, 1);
        state.PauseTiming();
        sheet.grid.RemoveRows(kRows / 2, 100);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_Insert100RowsInTheMiddle)->Unit(benchmark::kMillisecond);

// Rows added one by one at the end: each addition costs the same however long the sheet is.
void BM_GrowRowByRow(benchmark::State& state) {
    Sheet sheet;
    sheet.grid.SetCols(kCols);
    for (auto _ : state) {
        state.PauseTiming();
        sheet.grid.SetRows(1);
        state.ResumeTiming();
        const ui::GridBatch batch(sheet.grid);
        for (int r = 2; r <= kRows + 1; ++r) sheet.grid.SetRows(r);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_GrowRowByRow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Table 08 on the generated 20,000-row budget of bench_support.h (500 items of 37 norms, 5,000 item
// sheets), computed once and shown in the report window: the entry builder xd08bg, the item-sheet
// builder on the first sheet, on the last item's first sheet and on the last sheet of all, and a walk over every sheet as printing all sheets
// does (each item chosen in the 项 picker, each group of four in the 细目 picker). Beside them, the
// floor of the same run: one pass over the sheet composing each row's 项 text, which is what one
// scan of the sheet for an item head costs at the least. A sheet's build looks its rows up in the
// window's index and so costs the same wherever the item stands.
// Run with QF_PROGRAM_DIR naming the built program folder (default ./program).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_support.h"
#include "calc/project_calculation.h"
#include "core/mod_pub_var.h"
#include "reports/bind_reports.h"
#include "reports/frmdywj.h"
#include "reports/report_table_registry.h"
#include "reports/table08.h"

namespace {

// The large budget computed, the report window loaded on it with table 08's routines.
struct ReportedBudget : bench::LargeBudget {
    reports::ReportTableRegistry registry;
    std::unique_ptr<reports::frmdywj> window;

    ReportedBudget() {
        calc::Gcxmjs(app);
        reports::RegisterReportWindowRoutines(registry);
        window = std::make_unique<reports::frmdywj>(app, registry);
        window->Calculate = [](core::QfroadApp&) {};  // computed above
        window->LoadForm();
        app.State().report.CurrentReportTable = 8;
    }
    bool Ready(benchmark::State& bench) const {
        if (window->Combo2.ListCount() == 0 || app.State().report.ItemSheetNo < 2) {
            bench.SkipWithError("no item sheets: is QF_PROGRAM_DIR the program folder?");
            return false;
        }
        return true;
    }
    // The 项 picker on an item; its 细目 list follows and the item's first sheet is built.
    void ChooseItem(int entry) { window->Combo2.SetText(window->Combo2.List(entry)); }
};

void BM_ItemTextFloor(benchmark::State& bench) {
    ReportedBudget project;
    const ui::Grid& sheet = project.sheet;
    for (auto _ : bench) {
        std::size_t length = 0;
        for (int row = 1; row < sheet.Rows(); ++row)
            length += (sheet.Text(row, core::RowName) + "  /" + sheet.Text(row, core::RowId)).size();
        benchmark::DoNotOptimize(length);
    }
}

void BM_Xd08bg(benchmark::State& bench) {
    ReportedBudget project;
    if (!project.Ready(bench)) return;
    project.ChooseItem(0);
    for (auto _ : bench) reports::xd08bg(*project.window);
}

void BM_FirstItemSheet(benchmark::State& bench) {
    ReportedBudget project;
    if (!project.Ready(bench)) return;
    project.ChooseItem(0);
    for (auto _ : bench) reports::Sub08bg1(*project.window);
}

// The last item's first sheet: four norms, as on the first sheet, 5,000 rows further down.
void BM_LastItemsFirstSheet(benchmark::State& bench) {
    ReportedBudget project;
    if (!project.Ready(bench)) return;
    project.ChooseItem(project.window->Combo2.ListCount() - 1);
    for (auto _ : bench) reports::Sub08bg1(*project.window);
}

// The last sheet of all: the last item's 37th norm alone.
void BM_LastItemSheet(benchmark::State& bench) {
    ReportedBudget project;
    if (!project.Ready(bench)) return;
    project.ChooseItem(project.window->Combo2.ListCount() - 1);
    ui::ComboBox& norms = project.window->Combo1;
    norms.SetText(norms.List(norms.ListCount() - 1));
    for (auto _ : bench) reports::Sub08bg1(*project.window);
}

// Every sheet, item by item; reported per sheet.
void BM_WalkEverySheet(benchmark::State& bench) {
    ReportedBudget project;
    if (!project.Ready(bench)) return;
    reports::frmdywj& window = *project.window;
    int sheets = 0;
    for (auto _ : bench) {
        for (int item = 0; item < window.Combo2.ListCount(); ++item) {
            project.ChooseItem(item);
            ++sheets;
            for (int entry = 4; entry < window.Combo1.ListCount(); entry += 4) {
                window.Combo1.SetText(window.Combo1.List(entry));
                ++sheets;
            }
        }
    }
    bench.counters["time_per_sheet"] =
        benchmark::Counter(sheets, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_ItemTextFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Xd08bg)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstItemSheet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LastItemsFirstSheet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LastItemSheet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkEverySheet)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

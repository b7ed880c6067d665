// What the user waits for in the data-information window on a computed budget of 20,000 sheet rows:
// 项目费用比例 and 集中拌和砼数量, each beside its floor, one sweep over the sheet that reads the
// cost of every row and splits every norm record once. All sheet rows per second.
#include <benchmark/benchmark.h>

#include <string>

#include "base/number.h"
#include "bench_support.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/sheet_columns.h"
#include "project/data_statistics.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace {

constexpr int kRows = 20000;

// Headings every 40 rows, norm rows between with their costs and records as a calculation leaves
// them; every third norm row mixed at a station; the reserved row 2 and one more row at the end.
struct ComputedBudget : bench::BenchApp {
    ui::Form window{"frmcdjsxx"};
    ui::Grid list{window, "VSFlexGrid1"};

    ComputedBudget() : BenchApp(bench::ProgramDir()) {
        app.State().identity.ProjectKind = core::Budget;
        sheet.SetCols(core::SheetColumnCount);
        sheet.SetRows(kRows + 3);
        list.SetCols(7);
        ui::GridBatch batch(sheet);
        for (int r = 1; r <= kRows; ++r) {
            sheet.SetText(r, core::RowId, std::to_string(r + 50));
            if (bench::WriteGeneratedHeading(sheet, r)) continue;
            sheet.SetText(r, core::NormNo, r % 3 == 0 ? "2028003" : "4011001");
            sheet.SetText(r, core::RowName, "  定额");
            sheet.SetText(r, core::Quantity, std::to_string(r % 13 + 1) + ".25");
            sheet.SetText(r, core::NormUnitSize, "10");
            sheet.SetText(r, core::ConstructionCost, std::to_string(r % 977) + ".37");
            sheet.SetText(r, core::NormDataRecord,
                          "4011001,1,10.1,242,.931,268,7,285,3.82,305,11.5,391,2.3,999,1398,2,3.5,5,1.25,-1");
        }
        sheet.SetText(kRows + 1, core::RowId, "2");
        sheet.SetText(kRows + 2, core::RowId, "30");
    }
};

void BM_ItemCostShares(benchmark::State& bench) {
    ComputedBudget project;
    for (auto _ : bench) {
        project::FillProportionList(project.sheet, core::Budget, project::ProportionList::ItemCosts, project.list);
        benchmark::DoNotOptimize(project.list.Text(project.list.Rows() - 1, project::StatValue));
    }
    bench.SetItemsProcessed(bench.iterations() * kRows);
}
BENCHMARK(BM_ItemCostShares)->Unit(benchmark::kMillisecond);

void BM_MixingVolumes(benchmark::State& bench) {
    ComputedBudget project;
    for (auto _ : bench) {
        project::FillMixingStatistic(project.sheet, core::Budget, project::MixingStatistic::Quantity, project.list,
                                     project.app.State().split);
        benchmark::DoNotOptimize(project.list.Text(project.list.Rows() - 1, project::StatValue));
    }
    bench.SetItemsProcessed(bench.iterations() * kRows);
}
BENCHMARK(BM_MixingVolumes)->Unit(benchmark::kMillisecond);

// The floor: one sweep reading every row's cost and splitting every norm record once.
void BM_Floor_OneSweepSplittingEveryRecord(benchmark::State& bench) {
    ComputedBudget project;
    core::SplitBuffers& split = project.app.State().split;
    for (auto _ : bench) {
        double sum = 0;
        for (int r = 1; r <= kRows; ++r) {
            sum += base::LenientNumber(project.sheet.Text(r, core::ConstructionCost));
            const std::string& record = project.sheet.Text(r, core::NormDataRecord);
            if (record.empty()) continue;
            split.SplitText[1] = record;
            core::SplitFields200(split);
            sum += base::LenientNumber(split.SplitField(16));
        }
        benchmark::DoNotOptimize(sum);
    }
    bench.SetItemsProcessed(bench.iterations() * kRows);
}
BENCHMARK(BM_Floor_OneSweepSplittingEveryRecord)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

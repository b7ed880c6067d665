// 分析全部单价 of the total-price adjustment window on a generated bill of 2,000 item headings of
// 10 norm rows each (every heading's norm rows costed again through Gcjafjs, its breakdown written,
// its adjusted unit price and amount, then the adjusted sums), reported per heading beside a floor
// measured in the same run: every norm row of the bill through Gcjafjs once, nothing written.
// Run with QF_PROGRAM_DIR naming the built program folder (default ./program).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_support.h"
#include "calc/row_fee_chain.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "fees/frmzjtz.h"
#include "ui/grid.h"

namespace {

using bench::ProgramDir;

constexpr int kHeadings = 2000;
constexpr int kNormsPerHeading = 10;

// 第100章, then the headings with their norm rows (records of the sample budget book, every
// resource priced, fee classes 1 to 8), then 第100章至700章清单合计 and 投标价.
struct LargeBill : bench::BenchApp {
    std::vector<int> normRows;

    LargeBill() : BenchApp(ProgramDir()) {
        std::vector<std::string> records;
        for (const std::string& line : base::ReadTextLines(ProgramDir() / "sjwjb" / "dhsjz" / "desjwj.dpp"))
            if (line.size() > 7 && base::LenientNumber(line.substr(0, 7)) >= 1000000) records.push_back(line);
        core::ModPubVar& state = app.State();
        state.identity.ProjectKind = core::BillOfQuantities;
        bench::PriceEverything(state);
        const int rows = 1 + kHeadings * (kNormsPerHeading + 1) + 2;
        sheet.SetCols(core::SheetColumnCount);
        sheet.SetRows(rows + 1);
        ui::GridBatch batch(sheet);
        int r = 1;
        sheet.SetText(r, core::Level1No, "第100章");
        sheet.SetText(r, core::RowName, "总则");
        sheet.SetText(r, core::RowId, "31");
        int id = 50;
        for (int h = 0; h < kHeadings; ++h) {
            ++r;
            sheet.SetText(r, core::Level2No, std::to_string(101 + h) + "-1");
            sheet.SetText(r, core::RowName, "清单细目");
            sheet.SetText(r, core::Quantity, std::to_string(h % 7 + 2));
            sheet.SetText(r, core::UnitPrice, "1000");
            sheet.SetText(r, core::RowId, std::to_string(++id));
            for (int n = 0; n < kNormsPerHeading; ++n) {
                ++r;
                const std::string& record = records[(h * kNormsPerHeading + n) % records.size()];
                sheet.SetText(r, core::NormNo, record.substr(0, 7));
                sheet.SetText(r, core::RowName, "  定额");
                sheet.SetText(r, core::Quantity, std::to_string(r % 13 + 1) + ".25");
                sheet.SetText(r, core::FeeClassText, std::to_string(r % 8 + 1));
                sheet.SetText(r, core::AdjustState, "0");
                sheet.SetText(r, core::NormUnitSize, "1000");
                sheet.SetText(r, core::NormDataRecord, record);
                sheet.SetText(r, core::RowId, std::to_string(++id));
                normRows.push_back(r);
            }
        }
        sheet.SetText(++r, core::RowName, "第100章至700章清单合计");
        sheet.SetText(r, core::RowId, "8");
        sheet.SetText(++r, core::RowName, "投标价");
        sheet.SetText(r, core::RowId, "16");
    }
};

void ReportPerHeading(benchmark::State& bench) {
    bench.SetItemsProcessed(bench.iterations() * kHeadings);
    bench.counters["time_per_heading"] =
        benchmark::Counter(kHeadings, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The floor: every norm row through the row fee chain once.
void BM_CostEveryNormRow(benchmark::State& bench) {
    LargeBill bill;
    core::RowCostResults& rc = bill.app.State().rowCost;
    double sum = 0;
    for (auto _ : bench) {
        sum = 0;
        rc.LabourFactor = rc.MaterialFactor = rc.MachineFactor = 1;
        for (int r : bill.normRows) {
            rc.RowFeeCursor = static_cast<std::int16_t>(r);
            calc::Gcjafjs(bill.app);
            sum += rc.InstallationCost;
        }
        benchmark::DoNotOptimize(sum);
    }
    if (!(sum > 0)) bench.SkipWithError("the norm rows cost nothing: is QF_PROGRAM_DIR the program folder?");
    ReportPerHeading(bench);
}

void BM_AnalyseAllUnitPrices(benchmark::State& bench) {
    LargeBill bill;
    fees::frmzjtz window(bill.app);
    window.LoadForm();
    if (window.ChapterTotalRow() != kHeadings + 2) {
        bench.SkipWithError("the table does not list the bill's headings");
        return;
    }
    for (auto _ : bench) {
        window.menuqbfx_Click();
        benchmark::DoNotOptimize(window.VSFlexGrid1.Text(window.ChapterTotalRow(), fees::TableNewAmount));
    }
    if (window.VSFlexGrid1.Text(2, fees::TableNewPrice).empty()) bench.SkipWithError("nothing was analysed");
    ReportPerHeading(bench);
}

BENCHMARK(BM_CostEveryNormRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyseAllUnitPrices)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

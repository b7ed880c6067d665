// The fee program's refresh (F5, "刷新表格") on a fee sheet of 3,000 rows with 44 payment periods,
// what the estimator waits for after changing prices; beside it the floor of reading every cell of
// that sheet once as a number, which any refresh must at least do.
#include <benchmark/benchmark.h>

#include <string>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/fee_calc.h"
#include "apps/qffee/fee_sheet.h"
#include "apps/qffee/frmMain.h"
#include "base/number.h"
#include "bench_support.h"
#include "ui/grid.h"

namespace {

constexpr int kItemRows = 3000;
constexpr int kPeriods = 44;

// A sheet of kItemRows item rows (a section row every 20 rows, the others numbered items with a
// detail row now and then) and the grand total row, every period filled.
struct LargeFeeSheet {
    bench::SilentUi ui;
    bench::NoSettings settings;
    bench::NoPasswordCrypto crypto;
    bench::NoWorkbookSaver workbooks;
    qffee::FeeApp app{base::ProgramFolder("."), settings, ui, crypto, workbooks};
    ui::Grid& sheet = app.Sheet();

    LargeFeeSheet() {
        app.Main().LoadForm();
        sheet.SetCols(2 * kPeriods + 11);
        sheet.SetRows(kItemRows + 3);
        ui::GridBatch batch(sheet);
        for (int r = 2; r < sheet.Rows() - 1; ++r) {
            if (r % 20 == 2) {
                sheet.SetText(r, qffee::SectionNoColumn, std::to_string(200 + r / 20) + "-1");
                sheet.SetText(r, qffee::ItemNameColumn, "路基挖方");
            } else if (r % 7 != 0) {
                sheet.SetText(r, qffee::SubSectionNoColumn, "a");
                sheet.SetText(r, qffee::ItemNameColumn, "挖土方");
            } else {
                sheet.SetText(r, qffee::ItemNameColumn, "  其中人工");
            }
            sheet.SetText(r, qffee::ItemUnitColumn, "m3");
            sheet.SetText(r, qffee::UnitPriceColumn, base::ShortNumber(12.5 + r % 13 * 0.37));
            sheet.SetText(r, qffee::ContractQuantityColumn, std::to_string(100 + r % 50));
            for (int p = 0; p < kPeriods; ++p)
                sheet.SetText(r, qffee::FirstPeriodColumn + 2 * p, base::ShortNumber(1 + (r + p) % 9 * 0.25));
        }
        sheet.SetText(sheet.Rows() - 1, qffee::ItemNameColumn, qffee::kGrandTotalName);
    }
};

void BM_RefreshFeeSheet(benchmark::State& bench) {
    LargeFeeSheet fees;
    for (auto _ : bench) fees.app.Main().menusxbg_Click();
    bench.counters["cells"] = static_cast<double>(fees.sheet.Rows()) * fees.sheet.Cols();
    if (fees.sheet.Text(fees.sheet.Rows() - 1, fees.sheet.Cols() - 1).empty()) bench.SkipWithError("no grand total");
}
BENCHMARK(BM_RefreshFeeSheet)->Unit(benchmark::kMillisecond);

// The floor: one pass over the cells, each read as a number.
void BM_OnePassOverTheCells(benchmark::State& bench) {
    LargeFeeSheet fees;
    for (auto _ : bench) {
        double sum = 0;
        for (int r = 2; r < fees.sheet.Rows(); ++r)
            for (int c = qffee::UnitPriceColumn; c < fees.sheet.Cols(); ++c) sum += base::LenientNumber(fees.sheet.Text(r, c));
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_OnePassOverTheCells)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

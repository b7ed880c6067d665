// 附18 and 附32 on the generated bill of bench_support.h (20,000 rows, one norm of four resource
// lines under each priced item), computed once and shown in the report window: every sheet of each annex in turn in form 0,
// as printing all sheets does (each item chosen in the 项 picker, each group in the 细目 picker),
// reported per sheet; 附32 numbers its sheets first, as its entry builder does. Beside them the
// floor: one Gcjafjs per norm row of the bill, what any sheet walk that costs its norms and its
// items' norms pays at the least (each sheet costs its norms twice: for the groups and the item).
// 附28 on the same bill: its entry builder and every 节 in turn, and a 节 of 100 细目, beside the
// same floor.
// Run with QF_PROGRAM_DIR naming the built program folder (default ./program).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_support.h"
#include "base/number.h"
#include "calc/project_calculation.h"
#include "calc/row_fee_chain.h"
#include "core/mod_pub_var.h"
#include "core/sheet_columns.h"
#include "reports/bind_reports.h"
#include "reports/frmdywj.h"
#include "reports/matrix_analyses.h"
#include "reports/report_table_registry.h"
#include "ui/grid.h"

namespace {

struct ReportedBill : bench::LargeBill {
    reports::ReportTableRegistry registry;
    std::unique_ptr<reports::frmdywj> window;

    ReportedBill() {
        // Each norm with the record of the sample's 1002001 (labour, two machines, the base price).
        for (int row = 1; row < sheet.Rows(); ++row) {
            if (base::LenientNumber(sheet.Text(row, core::NormNo)) < 1000000) continue;
            sheet.SetText(row, core::NormLibrary, "预算");
            sheet.SetText(row, core::NormUnitSize, "1000");
            sheet.SetText(row, core::NormDataRecord, "1002001,1,4.5,402,14.7,410,101.22,999,2756,-1");
        }
        calc::Gcxmjs(app);
        reports::RegisterReportWindowRoutines(registry);
        window = std::make_unique<reports::frmdywj>(app, registry);
        window->Calculate = [](core::QfroadApp&) {};  // computed above
        window->LoadForm();
        window->Combo15.SetText("0   默认单价分析表");
    }
    bool Ready(benchmark::State& bench) const {
        if (window->Combo2.ListCount() < 1000) {
            bench.SkipWithError("no bill items: is QF_PROGRAM_DIR the program folder?");
            return false;
        }
        return true;
    }
    // Every sheet of the table on show: each item, then each later group of its 细目.
    int WalkEverySheet(int groupSize) {
        reports::frmdywj& w = *window;
        int sheets = 0;
        for (int item = 0; item < w.Combo2.ListCount(); ++item) {
            w.Combo2.SetText(w.Combo2.List(item));
            ++sheets;
            for (int entry = groupSize; entry < w.Combo1.ListCount(); entry += groupSize) {
                w.Combo1.SetText(w.Combo1.List(entry));
                ++sheets;
            }
        }
        return sheets;
    }
};

ReportedBill& Bill() {
    static ReportedBill bill;
    return bill;
}

void BM_GcjafjsPerNormRow(benchmark::State& bench) {
    ReportedBill& bill = Bill();
    if (!bill.Ready(bench)) return;
    core::RowCostResults& rc = bill.app.State().rowCost;
    int norms = 0;
    for (auto _ : bench) {
        for (int row = 1; row < bill.sheet.Rows(); ++row) {
            if (base::LenientNumber(bill.sheet.Text(row, core::NormNo)) < 1000000) continue;
            rc.RowFeeCursor = base::ToInt16(row);
            calc::Gcjafjs(bill.app);
            ++norms;
        }
    }
    bench.counters["time_per_norm"] = benchmark::Counter(norms, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GcjafjsPerNormRow)->Unit(benchmark::kMillisecond);

void BM_Annex18EverySheet(benchmark::State& bench) {
    ReportedBill& bill = Bill();
    if (!bill.Ready(bench)) return;
    bill.app.State().report.CurrentReportTable = 48;
    int sheets = 0;
    for (auto _ : bench) sheets += bill.WalkEverySheet(4);
    bench.counters["time_per_sheet"] = benchmark::Counter(sheets, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    bench.counters["rows"] = bill.window->VSFlexGrid1.Rows();
}
BENCHMARK(BM_Annex18EverySheet)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Annex32EverySheet(benchmark::State& bench) {
    ReportedBill& bill = Bill();
    if (!bill.Ready(bench)) return;
    bill.app.State().report.CurrentReportTable = 62;
    int sheets = 0;
    for (auto _ : bench) {
        reports::Xd62bg(*bill.window);
        sheets += bill.WalkEverySheet(3);
    }
    bench.counters["time_per_sheet"] = benchmark::Counter(sheets, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    bench.counters["sheets"] = bill.app.State().report.Annex32SheetNo;
}
BENCHMARK(BM_Annex32EverySheet)->Unit(benchmark::kMillisecond)->Iterations(1);

// 附28: the entry builder (the 节 list and count over the whole bill, then the first 节), and every
// 节 in turn, as printing does by the 节 picker.
void BM_Xd58bg(benchmark::State& bench) {
    ReportedBill& bill = Bill();
    if (!bill.Ready(bench)) return;
    bill.app.State().report.CurrentReportTable = 58;
    for (auto _ : bench) reports::xd58bg(*bill.window);
    bench.counters["sections"] = bill.window->Combo13.ListCount();
}
BENCHMARK(BM_Xd58bg)->Unit(benchmark::kMillisecond);

void BM_Annex28EverySection(benchmark::State& bench) {
    ReportedBill& bill = Bill();
    if (!bill.Ready(bench)) return;
    bill.app.State().report.CurrentReportTable = 58;
    reports::xd58bg(*bill.window);
    ui::ComboBox& sections = bill.window->Combo13;
    int built = 0;
    for (auto _ : bench) {
        for (int entry = 0; entry < sections.ListCount(); ++entry) {
            sections.SetText(sections.List(entry));
            ++built;
        }
    }
    bench.counters["time_per_section"] =
        benchmark::Counter(built, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Annex28EverySection)->Unit(benchmark::kMillisecond)->Iterations(1);

// A 节 of 100 细目 at the end of the bill: 400 columns, its lines joined across the groups.
struct HundredNormSection : bench::LargeBill {
    reports::ReportTableRegistry registry;
    std::unique_ptr<reports::frmdywj> window;

    HundredNormSection() {
        const int first = sheet.Rows() - 9;  // before the closing rows
        sheet.InsertRows(first, 101);
        sheet.SetText(first, core::RowName, "大节");
        sheet.SetText(first, core::RowId, "30000");
        for (int k = 1; k <= 100; ++k) {
            const int row = first + k;
            sheet.SetText(row, core::NormNo, "1002001");
            sheet.SetText(row, core::RowName, "定额" + std::to_string(k));
            sheet.SetText(row, core::RowId, std::to_string(30000 + k));
            sheet.SetText(row, core::Quantity, std::to_string(k));
            sheet.SetText(row, core::NormLibrary, "预算");
            sheet.SetText(row, core::NormUnitSize, "1000");
            sheet.SetText(row, core::NormDataRecord, "1002001,1,4.5,402,14.7,410,101.22,999,2756,-1");
        }
        calc::Gcxmjs(app);
        reports::RegisterReportWindowRoutines(registry);
        window = std::make_unique<reports::frmdywj>(app, registry);
        window->Calculate = [](core::QfroadApp&) {};
        window->LoadForm();
        app.State().report.CurrentReportTable = 58;
        reports::xd58bg(*window);
        window->Combo13.SetText("大节  /30000");
    }
};

void BM_HundredNormSection(benchmark::State& bench) {
    HundredNormSection project;
    if (project.window->Combo14.ListCount() != 100) {
        bench.SkipWithError("the 节 of 100 细目 was not built");
        return;
    }
    for (auto _ : bench) reports::Sub58bg(*project.window);
    bench.counters["cols"] = project.window->VSFlexGrid1.Cols();
}
BENCHMARK(BM_HundredNormSection)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

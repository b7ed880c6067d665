// The per-item walks on the generated bill of bench_support.h (20,000 rows before the closing rows,
// some 6,700 items with one norm row each, computed once): every sheet of 附08, 附14, 附15, 附16,
// 附17, 附18, 附28 and 附32 in turn, as printing all sheets does (the picker set to each entry),
// each beside its floor: every sheet's cells, as the walk leaves them, written once into a grid of
// the sheet's size. A walk is flat when a sheet costs the same from the first item to the last:
// first_us and last_us are the medians of the first and the last 200 sheets' times, and last/first
// their ratio.
// Run with QF_PROGRAM_DIR naming the built program folder (default ./program).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "base/number.h"
#include "calc/project_calculation.h"
#include "core/mod_pub_var.h"
#include "core/sheet_columns.h"
#include "reports/bind_reports.h"
#include "reports/frmdywj.h"
#include "reports/item_analyses.h"
#include "reports/matrix_analyses.h"
#include "reports/report_table_registry.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace {

// One step of a walk: a picker's text set to one of its entries.
struct Step {
    ui::ComboBox* picker;
    std::string entry;
};

// A sheet as the walk left it: its size and its texts row by row.
struct SheetTexts {
    int rows = 0;
    int cols = 0;
    std::vector<std::string> texts;
};

struct WalkedBill : bench::LargeBill {
    reports::ReportTableRegistry registry;
    std::unique_ptr<reports::frmdywj> window;

    WalkedBill() {
        bench::PriceEverything(app.State());
        // Each norm with the record of the sample's 1002001 (labour, two machines, the base price),
        // in fee classes 1 to 8.
        for (int row = 1; row < sheet.Rows(); ++row) {
            if (base::LenientNumber(sheet.Text(row, core::NormNo)) < 1000000) continue;
            sheet.SetText(row, core::NormLibrary, "预算");
            sheet.SetText(row, core::NormUnitSize, "1000");
            sheet.SetText(row, core::FeeClassText, std::to_string(row % 8 + 1));
            sheet.SetText(row, core::AdjustState, "0");
            sheet.SetText(row, core::NormDataRecord, "1002001,1,4.5,402,14.7,410,101.22,999,2756,-1");
        }
        calc::Gcxmjs(app);
        core::ModPubVar& state = app.State();
        state.prices.MachineComposition(2) = "402,520.3,3,2,265,112.5";
        state.prices.MachineComposition(10) = "410,470.2,3,2,265,63.9";
        reports::RegisterReportWindowRoutines(registry);
        window = std::make_unique<reports::frmdywj>(app, registry);
        window->Calculate = [](core::QfroadApp&) {};  // computed above
        window->LoadForm();
        window->Combo15.SetText("0   默认单价分析表");
    }

    // A table of the item picker Combo9: each entry a sheet.
    std::vector<Step> ItemSteps(std::int16_t code, void (*entry)(reports::frmdywj&)) {
        app.State().report.CurrentReportTable = code;
        entry(*window);
        std::vector<Step> steps;
        for (int k = 0; k < window->Combo9.ListCount(); ++k) steps.push_back({&window->Combo9, window->Combo9.List(k)});
        return steps;
    }

    // A table of the 项 and 细目 pickers: each item, then each later group of its 细目.
    std::vector<Step> GroupSteps(std::int16_t code, int groupSize, void (*entry)(reports::frmdywj&)) {
        reports::frmdywj& w = *window;
        app.State().report.CurrentReportTable = code;
        if (entry) entry(w);
        std::vector<Step> steps;
        for (int item = 0; item < w.Combo2.ListCount(); ++item) {
            w.Combo2.SetText(w.Combo2.List(item));
            steps.push_back({&w.Combo2, w.Combo2.List(item)});
            for (int k = groupSize; k < w.Combo1.ListCount(); k += groupSize) steps.push_back({&w.Combo1, w.Combo1.List(k)});
        }
        return steps;
    }

    // 附28: each 节 of its picker.
    std::vector<Step> SectionSteps() {
        app.State().report.CurrentReportTable = 58;
        reports::xd58bg(*window);
        std::vector<Step> steps;
        for (int k = 0; k < window->Combo13.ListCount(); ++k) steps.push_back({&window->Combo13, window->Combo13.List(k)});
        return steps;
    }
};

WalkedBill& Bill() {
    static WalkedBill bill;
    return bill;
}

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

constexpr std::size_t kEnds = 200;

// Every step in turn, each timed; a step of the 项 picker also rebuilds its 细目 list, as the user's
// choice does.
void Walk(benchmark::State& bench, const std::vector<Step>& steps) {
    if (steps.size() < 100) {
        bench.SkipWithError("the table lists no sheets: is QF_PROGRAM_DIR the program folder?");
        return;
    }
    std::vector<double> first, last;
    for (auto _ : bench) {
        for (std::size_t k = 0; k < steps.size(); ++k) {
            const double start = ThreadSeconds();
            steps[k].picker->SetText(steps[k].entry);
            const double took = ThreadSeconds() - start;
            if (k < kEnds) first.push_back(took);
            if (k + kEnds >= steps.size()) last.push_back(took);
        }
    }
    const double firstSheet = Median(first), lastSheet = Median(last);
    bench.counters["sheets"] = static_cast<double>(steps.size());
    bench.counters["time_per_sheet"] = benchmark::Counter(static_cast<double>(steps.size()),
                                                          benchmark::Counter::kIsIterationInvariantRate |
                                                              benchmark::Counter::kInvert);
    bench.counters["first_us"] = 1e6 * firstSheet;
    bench.counters["last_us"] = 1e6 * lastSheet;
    bench.counters["last/first"] = firstSheet > 0 ? lastSheet / firstSheet : 0;
}

// The floor: the texts of every sheet of the walk, taken once, written cell by cell into a grid of
// each sheet's size.
void WriteEverySheetOnce(benchmark::State& bench, const std::vector<Step>& steps) {
    WalkedBill& bill = Bill();
    const ui::Grid& built = bill.window->VSFlexGrid1;
    std::vector<SheetTexts> sheets;
    sheets.reserve(steps.size());
    for (const Step& step : steps) {
        step.picker->SetText(step.entry);
        SheetTexts& taken = sheets.emplace_back();
        taken.rows = built.Rows();
        taken.cols = built.Cols();
        taken.texts.reserve(static_cast<std::size_t>(taken.rows) * static_cast<std::size_t>(taken.cols));
        for (int row = 0; row < taken.rows; ++row)
            for (int col = 0; col < taken.cols; ++col) taken.texts.push_back(built.TextMatrix(row, col));
    }
    ui::Form form{"frmbench"};
    ui::Grid grid{form, "VSFlexGrid1"};
    for (auto _ : bench) {
        for (const SheetTexts& taken : sheets) {
            grid.SetRows(0);
            grid.SetRows(taken.rows);
            grid.SetCols(taken.cols);
            std::size_t i = 0;
            for (int row = 0; row < taken.rows; ++row)
                for (int col = 0; col < taken.cols; ++col) grid.SetTextMatrix(row, col, taken.texts[i++]);
        }
    }
    bench.counters["time_per_sheet"] = benchmark::Counter(static_cast<double>(sheets.size()),
                                                          benchmark::Counter::kIsIterationInvariantRate |
                                                              benchmark::Counter::kInvert);
}

// The table shown (its entry builder run) and its steps listed.
std::vector<Step> ShowTable(const std::string& table) {
    WalkedBill& bill = Bill();
    if (table == "08") return bill.ItemSteps(28, reports::xd28bg);
    if (table == "14") return bill.ItemSteps(41, reports::xd41bg);
    if (table == "15") return bill.ItemSteps(42, reports::xd42bg);
    if (table == "16") return bill.ItemSteps(43, reports::xd43bg);
    if (table == "17") return bill.ItemSteps(47, reports::xd47bg);
    if (table == "18") return bill.GroupSteps(48, 4, nullptr);
    if (table == "28") return bill.SectionSteps();
    return bill.GroupSteps(62, 3, reports::Xd62bg);
}

void BM_Walk(benchmark::State& bench, const std::string& table) {
    Walk(bench, ShowTable(table));
}

void BM_WalkFloor(benchmark::State& bench, const std::string& table) {
    WriteEverySheetOnce(bench, ShowTable(table));
}

#define QF_WALK(table)                                                                                   \
    BENCHMARK_CAPTURE(BM_Walk, Annex##table, std::string(#table))->Unit(benchmark::kMillisecond);        \
    BENCHMARK_CAPTURE(BM_WalkFloor, Annex##table, std::string(#table))->Unit(benchmark::kMillisecond)

QF_WALK(08);
QF_WALK(14);
QF_WALK(15);
QF_WALK(16);
QF_WALK(17);
QF_WALK(18);
QF_WALK(28);
QF_WALK(32);

}  // namespace

BENCHMARK_MAIN();

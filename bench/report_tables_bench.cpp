// Table 08 on the generated 20,000-row budget of bench_support.h (500 items of 37 norms, 5,000 item
// sheets), computed once and shown in the report window: the entry builder xd08bg, the item-sheet
// builder on the first sheet, on the last item's first sheet and on the last sheet of all, and a walk over every sheet as printing all sheets
// does (each item chosen in the 项 picker, each group of four in the 细目 picker). Beside them, the
// floor of the same run: one pass over the sheet composing each row's 项 text, which is what one
// scan of the sheet for an item head costs at the least. A sheet's build looks its rows up in the
// window's index and so costs the same wherever the item stands.
// The price lists 07, 09, 10, 12 and 附26 on the same budget with every code priced, 399 stored
// material price rows and 399 self-collected materials of 12 pairs each, each beside its floor: the
// texts the builder leaves written into a grid of the same size.
// The machine-shift tables 11, 附13, 附19 and 附21 on the same budget with every machine priced and
// the sample's compositions, beside their floor: every norm row's record split once and its pairs
// summed, which is what one pass over the sheet's records costs at the least.
// The resource annexes on the same machine-priced budget beside the same floor: 附22's item sheet for
// a material and for diesel (whose items add their machines' fuel), 附23, 附24 and 附27.
// Run with QF_PROGRAM_DIR naming the built program folder (default ./program).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "calc/project_calculation.h"
#include "base/number.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "core/norm_tables_load.h"
#include "reports/bind_reports.h"
#include "reports/frmdywj.h"
#include "reports/machine_tables.h"
#include "reports/resource_annexes.h"
#include "reports/price_lists.h"
#include "reports/report_table_registry.h"
#include "reports/table08.h"
#include "ui/form.h"
#include "ui/grid.h"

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

// The large budget with the price state the price lists read.
struct PricedBudget : ReportedBudget {
    PricedBudget() {
        core::ModPubVar& state = app.State();
        core::Drglj(state, app.ProgramFolder(), ui);  // the catalogue's names
        std::vector<int> named;
        for (int code = 2; code <= core::kLastResourceCode; ++code) {
            state.prices.BudgetPrice(code) = code % 3 == 0 ? 0.25 + code : 1 + code % 17;
            if (code >= 400) state.prices.VehicleTax(code - 400) = code % 5 == 0 ? 12.5 : 0;
            if (code != 999 && named.size() < 11 && !state.catalogue.ResourceName(code).empty()) named.push_back(code);
        }
        state.prices.BudgetPrice(1) = 62.5;
        state.prices.SelfMaterialSiteRate = 15;
        for (int code = 1; code <= 399; ++code) {
            const std::string n = std::to_string(code);
            state.prices.MaterialPriceRow(code) = n + "┊材料" + n + "┊" + n + "┊m3┊60┊料场┊汽车┊1.01┊.45┊12┊1.2┊2┊┊7.8┊67.8┊1┊.678┊2.5┊1.712┊┊70.19┊";
            std::string row = n + ",8001001,1,自采" + n + "," + n + ",m3,,,, 1, 1, .386";
            for (int code2 : named) row += ", " + std::to_string(code2) + ", ." + std::to_string(code % 90 + 10);
            state.prices.SelfMaterialRow(code) = row;
        }
    }
};

// The texts a builder leaves, written cell by cell into a grid of the same size.
void WriteTextsFloor(benchmark::State& bench, void (*builder)(reports::frmdywj&)) {
    PricedBudget project;
    builder(*project.window);
    const ui::Grid& built = project.window->VSFlexGrid1;
    std::vector<std::string> texts;
    for (int row = 0; row < built.Rows(); ++row)
        for (int col = 0; col < built.Cols(); ++col) texts.push_back(built.TextMatrix(row, col));
    ui::Form form{"frmbench"};
    ui::Grid grid{form, "VSFlexGrid1"};
    for (auto _ : bench) {
        grid.SetRows(0);
        grid.SetRows(built.Rows());
        grid.SetCols(built.Cols());
        std::size_t i = 0;
        for (int row = 0; row < built.Rows(); ++row)
            for (int col = 0; col < built.Cols(); ++col) grid.SetTextMatrix(row, col, texts[i++]);
    }
    bench.counters["rows"] = built.Rows();
    bench.counters["cols"] = built.Cols();
}

void RunPriceList(benchmark::State& bench, void (*builder)(reports::frmdywj&)) {
    PricedBudget project;
    for (auto _ : bench) builder(*project.window);
    if (!project.app.State().report.SheetCount) bench.SkipWithError("no sheet count");
}

// The large budget with a budget price on every machine code.
struct MachineBudget : ReportedBudget {
    MachineBudget() {
        core::ModPubVar& state = app.State();
        core::Drglj(state, app.ProgramFolder(), ui);
        for (int code = 400; code <= core::kLastResourceCode; ++code)
            if (state.prices.BudgetPrice(code) == 0) state.prices.BudgetPrice(code) = 100 + code % 7;
    }
};

void RunMachineTable(benchmark::State& bench, void (*builder)(reports::frmdywj&)) {
    MachineBudget project;
    for (auto _ : bench) builder(*project.window);
    if (project.app.State().report.SheetCount < 1) bench.SkipWithError("no sheet count");
    bench.counters["rows"] = project.window->VSFlexGrid1.Rows();
}

void BM_MachineTablesFloor(benchmark::State& bench) {
    MachineBudget project;
    const ui::Grid& sheet = project.sheet;
    core::SplitBuffers split;
    std::vector<double> sums(1101, 0.0);
    for (auto _ : bench) {
        for (int row = 1; row < sheet.Rows(); ++row) {
            split.SplitText[1] = sheet.TextMatrix(row, core::NormDataRecord);
            core::SplitFields200(split);
            for (int k = 2; k < 200; k += 2) {
                const double code = base::LenientNumber(split.SplitField(k));
                if (!(code > 0 && code < 999)) break;
                sums[static_cast<std::size_t>(code)] += base::LenientNumber(split.SplitField(k + 1));
            }
        }
        benchmark::DoNotOptimize(sums.data());
    }
}

void BM_Xd11bg(benchmark::State& bench) { RunMachineTable(bench, reports::xd11bg); }
void BM_Xd40bg(benchmark::State& bench) { RunMachineTable(bench, reports::xd40bg); }
void BM_Xd49bg(benchmark::State& bench) { RunMachineTable(bench, reports::xd49bg); }
void BM_Xd51bg(benchmark::State& bench) { RunMachineTable(bench, reports::xd51bg); }

// 附22's sheet of one resource, chosen in Combo9 as the user chooses it.
void RunAnnex22Sheet(benchmark::State& bench, const char* entry) {
    MachineBudget project;
    project.app.State().report.CurrentReportTable = 52;
    project.window->Combo9.Clear();
    project.window->Combo9.AddItem(entry);
    project.window->Combo9.SetText(entry);
    for (auto _ : bench) reports::xd52bg1(*project.window);
    bench.counters["rows"] = project.window->VSFlexGrid1.Rows();
}

void BM_Xd52bg1Cement(benchmark::State& bench) { RunAnnex22Sheet(bench, "242、  32.5级水泥"); }
void BM_Xd52bg1Diesel(benchmark::State& bench) { RunAnnex22Sheet(bench, "265、  柴油"); }
void BM_Xd53bg(benchmark::State& bench) { RunMachineTable(bench, reports::xd53bg); }
void BM_Xd54bg(benchmark::State& bench) { RunMachineTable(bench, reports::xd54bg); }
void BM_Xd57bg(benchmark::State& bench) { RunMachineTable(bench, reports::xd57bg); }

void BM_Xd07bg(benchmark::State& bench) { RunPriceList(bench, reports::xd07bg); }
void BM_Xd07bgFloor(benchmark::State& bench) { WriteTextsFloor(bench, reports::xd07bg); }
void BM_Xd09bg(benchmark::State& bench) { RunPriceList(bench, reports::xd09bg); }
void BM_Xd09bgFloor(benchmark::State& bench) { WriteTextsFloor(bench, reports::xd09bg); }
void BM_Xd10bg(benchmark::State& bench) { RunPriceList(bench, reports::xd10bg); }
void BM_Xd10bgFloor(benchmark::State& bench) { WriteTextsFloor(bench, reports::xd10bg); }
void BM_Xd12bg(benchmark::State& bench) { RunPriceList(bench, reports::xd12bg); }
void BM_Xd12bgFloor(benchmark::State& bench) { WriteTextsFloor(bench, reports::xd12bg); }
void BM_Xd56bg(benchmark::State& bench) { RunPriceList(bench, reports::xd56bg); }
void BM_Xd56bgFloor(benchmark::State& bench) { WriteTextsFloor(bench, reports::xd56bg); }

BENCHMARK(BM_Xd07bg)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Xd07bgFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Xd09bg)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Xd09bgFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Xd10bg)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Xd10bgFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Xd12bg)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Xd12bgFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Xd56bg)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Xd56bgFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Xd11bg)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Xd40bg)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Xd49bg)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Xd51bg)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MachineTablesFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Xd52bg1Cement)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Xd52bg1Diesel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Xd53bg)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Xd54bg)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Xd57bg)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ItemTextFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Xd08bg)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstItemSheet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LastItemsFirstSheet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LastItemSheet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkEverySheet)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

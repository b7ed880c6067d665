// Typing into a cell of a 20,000-row budget, per operation: the sheet's after-edit handler on a norm
// number (the catalogue read from its top, the row filled) and on a quantity (a plain number and a
// formula, each with the formula refresh over the whole sheet that every quantity edit runs; one
// norm row in 50 holds a formula that refers to the row above it). Beside them, the floor of a
// quantity edit: the refresh alone.
// Run with QF_PROGRAM_DIR naming the built program folder (default ./program).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_support.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "calc/formula_refresh.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/cell_entry.h"
#include "sheet/row_context.h"
#include "ui/grid.h"

namespace {

using bench::ProgramDir;

constexpr int kRows = 20000;

// The norms of the sample budget book (catalogue lines with a unit), in file order.
std::vector<std::string> SampleNormCodes(const std::filesystem::path& program) {
    std::vector<std::string> codes;
    // Run from elsewhere than the build folder, the catalogue is missing: the benchmarks say so.
    const std::filesystem::path catalogue = program / "sjwjb" / "dhsjz" / "debhmc.dpp";
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(catalogue, ignored)) return codes;
    for (const std::string& line : base::ReadTextLines(catalogue)) {
        const double code = base::LenientNumber(line);
        if (code >= 1000000 && static_cast<long>(code) % 1000 != 0) codes.push_back(line.substr(0, 7));
    }
    return codes;
}

// A budget of kRows rows: a level-1, level-2 and level-3 heading every 40 rows, norm rows of the
// sample norms between them; every 50th row's quantity is a formula on the row above.
struct LargeBudget : bench::BenchApp {
    std::vector<std::string> codes = SampleNormCodes(ProgramDir());
    std::vector<int> normRows;

    LargeBudget() : BenchApp(ProgramDir()) {
        core::ModPubVar& state = app.State();
        state.identity.ProjectKind = core::Budget;
        state.identity.NormNameIndent = "  ";
        sheet.SetCols(core::SheetColumnCount);
        sheet.SetRows(kRows + 1);
        ui::GridBatch batch(sheet);
        for (int r = 1; r <= kRows; ++r) {
            sheet.SetText(r, core::RowId, std::to_string(r + 50));
            if (bench::WriteGeneratedHeading(sheet, r) || codes.empty()) continue;
            sheet.SetText(r, core::NormNo, codes[r % codes.size()]);
            sheet.SetText(r, core::RowName, "  定额");
            sheet.SetText(r, core::RowUnit, "m3");
            sheet.SetText(r, core::Quantity, std::to_string(r % 13 + 1) + ".25");
            sheet.SetText(r, core::NormLibrary, "预算");
            sheet.SetText(r, core::NormUnitSize, "1000");
            if (r % 50 == 0) sheet.SetText(r, core::QuantityFormula, "[" + std::to_string(r + 49) + ",6]*2: 2位");
            normRows.push_back(r);
        }
    }

    // The user's edit as the handler sees it: the text in the cell, the cell current.
    void Type(int row, int col, const std::string& text) {
        if (col == core::NormNo) app.Main().Editing.NormBeforeEdit = base::LenientNumber(sheet.Text(row, col));
        sheet.SetText(row, col, text);
        sheet.Select(row, col);
        sheet::VSFlexGrid1_AfterEdit(app);
    }
};

// Norm numbers in the printed form, a different norm at each entry, on rows spread over the sheet.
void BM_TypeNormNumber(benchmark::State& bench) {
    LargeBudget project;
    if (project.codes.empty()) {
        bench.SkipWithError("no norms found: is QF_PROGRAM_DIR the program folder?");
        return;
    }
    std::vector<std::string> printed;
    for (const std::string& code : project.codes)
        printed.push_back(code.substr(0, 1) + "-" + code.substr(1, 3) + "-" + code.substr(4, 3));
    project.Type(project.normRows[0], core::NormNo, printed[0]);
    if (project.sheet.Text(project.normRows[0], core::RowName) == "  定额") {
        bench.SkipWithError("the typed norm was not found in the catalogue");
        return;
    }
    std::size_t i = 0;
    for (auto _ : bench) {
        const int row = project.normRows[(i * 7919) % project.normRows.size()];
        project.Type(row, core::NormNo, printed[i % printed.size()]);
        ++i;
    }
    bench.SetItemsProcessed(bench.iterations());
}

void BM_TypeQuantity(benchmark::State& bench) {
    LargeBudget project;
    if (project.normRows.empty()) {
        bench.SkipWithError("no norms found: is QF_PROGRAM_DIR the program folder?");
        return;
    }
    std::size_t i = 0;
    for (auto _ : bench) {
        const int row = project.normRows[(i * 7919) % project.normRows.size()];
        project.Type(row, core::Quantity, std::to_string(i % 97 + 1) + ".5");
        ++i;
    }
    bench.SetItemsProcessed(bench.iterations());
}

void BM_TypeQuantityFormula(benchmark::State& bench) {
    LargeBudget project;
    if (project.normRows.empty()) {
        bench.SkipWithError("no norms found: is QF_PROGRAM_DIR the program folder?");
        return;
    }
    std::size_t i = 0;
    for (auto _ : bench) {
        const int row = project.normRows[(i * 7919) % project.normRows.size()];
        project.Type(row, core::Quantity, "=2.5×（3＋" + std::to_string(i % 97) + "）");
        ++i;
    }
    bench.SetItemsProcessed(bench.iterations());
}

// The floor of every quantity edit: the formula refresh of the whole sheet.
void BM_FormulaRefresh(benchmark::State& bench) {
    LargeBudget project;
    for (auto _ : bench) calc::Subsxjss(project.app);
    bench.SetItemsProcessed(bench.iterations());
}

// Every move of the current cell refits the window to the row under it.
void BM_MoveCurrentCell(benchmark::State& bench) {
    LargeBudget project;
    sheet::BindRowContext(project.app);
    std::size_t i = 0;
    for (auto _ : bench) {
        const int row = static_cast<int>((i * 7919) % kRows) + 1;
        project.sheet.Select(row, static_cast<int>(i % 8));
        ++i;
    }
    bench.SetItemsProcessed(bench.iterations());
}

BENCHMARK(BM_TypeNormNumber)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveCurrentCell)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeQuantity)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeQuantityFormula)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FormulaRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// The fee program on a fee file imported from the generated bill of bench_support.h (20,000 rows
// before the closing rows; the fee sheet keeps its some 13,300 item rows): opening the .qfe (read,
// split and completed) and saving it, each beside its floor in the same run on the same file:
// reading and decoding its lines, and encoding and writing the same lines through the same atomic
// writer. The aim: each within twice its floor. The file's table head declares its rows, as every
// saved file's does: the open makes them at once, where a head without a count grows the sheet by
// halves.
// Run with QF_PROGRAM_DIR naming the built program folder (default ./program).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/fee_file.h"
#include "apps/qffee/fee_state.h"
#include "apps/qffee/frmMain.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "bench_folders.h"
#include "bench_support.h"
#include "core/project_file.h"
#include "ui/grid.h"

namespace {

namespace fs = std::filesystem;

// The large bill saved as a project, imported into the fee program and saved as its fee file.
struct ImportedFeeFile {
    bench::TempFolder folder{"qf-fee-file-bench"};
    bench::SilentUi ui;
    bench::NoSettings settings;
    bench::NoPasswordCrypto crypto;
    bench::NoWorkbookSaver workbooks;
    qffee::FeeApp app{base::ProgramFolder("."), settings, ui, crypto, workbooks};
    fs::path file = folder.Root() / "大清单.qfe";
    fs::path floorFile = folder.Root() / "floor.qfe";
    std::vector<std::string> lines;
    int rows = 0;
    int cols = 0;

    ImportedFeeFile() {
        const fs::path project = folder.Root() / "大清单.gqf";
        {
            bench::LargeBill bill;
            core::Subbcwjsj(bill.app, project);
        }
        app.Main().LoadForm();
        app.State().FeeFilePath = base::NativePath(project);
        qffee::subdkwj(app);
        Save();
        lines = base::ReadTextLines(file);
        rows = app.Sheet().Rows();
        cols = app.Sheet().Cols();
    }
    // Whether the table head declares the rows and columns the file holds ("R|C", the last row and
    // column).
    bool HeadDeclaresItsRows() const {
        return lines.size() > 1 && lines[1] == "[AA99010]|表格数据|" + std::to_string(rows - 1) + "|" + std::to_string(cols - 1);
    }
    void Open() {
        app.State().FeeFilePath = base::NativePath(file);
        qffee::subdkwj(app);
    }
    bool Save() {
        app.State().FeeFilePath = base::NativePath(file);
        return qffee::subbcwj(app);
    }
};

ImportedFeeFile& Fees() {
    static ImportedFeeFile fees;
    return fees;
}

void Report(benchmark::State& bench) {
    ImportedFeeFile& fees = Fees();
    bench.counters["rows"] = fees.rows;
    bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations()) *
                            static_cast<std::int64_t>(fs::file_size(fees.file)));
}

void BM_OpenFeeFile(benchmark::State& bench) {
    ImportedFeeFile& fees = Fees();
    if (fees.rows < 10000) {
        bench.SkipWithError("the bill was not imported: is QF_PROGRAM_DIR the program folder?");
        return;
    }
    if (!fees.HeadDeclaresItsRows()) {
        bench.SkipWithError("the file's table head declares no rows");
        return;
    }
    for (auto _ : bench) fees.Open();
    if (fees.app.Sheet().Rows() != fees.rows) bench.SkipWithError("the file read back to another sheet");
    Report(bench);
}
BENCHMARK(BM_OpenFeeFile)->Unit(benchmark::kMillisecond);

void BM_OpenFeeFileFloor(benchmark::State& bench) {
    ImportedFeeFile& fees = Fees();
    std::string line;
    for (auto _ : bench) {
        std::size_t length = 0;
        base::TextReader reader(fees.file);
        while (reader.ReadLine(line)) length += line.size();
        benchmark::DoNotOptimize(length);
    }
    Report(bench);
}
BENCHMARK(BM_OpenFeeFileFloor)->Unit(benchmark::kMillisecond);

void BM_SaveFeeFile(benchmark::State& bench) {
    ImportedFeeFile& fees = Fees();
    fees.Open();
    for (auto _ : bench)
        if (!fees.Save()) bench.SkipWithError("the file was not saved");
    if (base::ReadTextLines(fees.file) != fees.lines) bench.SkipWithError("the save wrote other lines");
    Report(bench);
}
BENCHMARK(BM_SaveFeeFile)->Unit(benchmark::kMillisecond);

void BM_SaveFeeFileFloor(benchmark::State& bench) {
    ImportedFeeFile& fees = Fees();
    for (auto _ : bench) {
        base::AtomicTextWriter writer(fees.floorFile);
        for (const std::string& line : fees.lines) writer.WriteLine(line);
        writer.Commit();
    }
    Report(bench);
}
BENCHMARK(BM_SaveFeeFileFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

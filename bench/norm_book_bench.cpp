// The editing tool on a generated budget norm book of 20,000 norms (the sample's largest set has 95
// rows): opening it ("预算名称数据", catalogue and data file merged into the grid) and writing it
// back ("保存", every row checked and composed, both files replaced). Beside each its floor in the
// same run on the same files: reading and decoding both files' lines, and encoding and writing the
// same lines through the same atomic writer. The aim: each within twice its floor.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "apps/qfedit/data_set_open.h"
#include "apps/qfedit/data_set_save.h"
#include "apps/qfedit/data_sets.h"
#include "apps/qfedit/edit_app.h"
#include "apps/qfedit/frmqfedit.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "bench_folders.h"
#include "bench_support.h"
#include "ui/grid.h"

namespace {

namespace fs = std::filesystem;

constexpr int kNorms = 20000;

// A program folder of its own under the system's temporary folder with the smallest database the
// tool starts on and the generated book; removed at the end.
class BookFolder {
public:
    BookFolder() {
        bench::WriteNormBook(Root(), kNorms);
        catalogueBytes = Bytes(Catalogue());
        dataBytes = Bytes(DataFile());
    }
    static std::string Bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The files as generated, which a save of the book as opened writes again byte for byte.
    std::string catalogueBytes, dataBytes;
    const fs::path& Root() const { return folder_.Root(); }
    fs::path Catalogue() const { return Root() / "sjwjb" / "dhsjz" / "debhmc.dpp"; }
    fs::path DataFile() const { return Root() / "sjwjb" / "dhsjz" / "desjwj.dpp"; }

private:
    bench::TempFolder folder_{"qf-norm-book-bench"};
};

struct OpenTool {
    BookFolder folder;
    bench::SilentUi ui;
    qfedit::EditApp app{base::ProgramFolder(folder.Root()), ui};

    OpenTool() { app.Main().LoadForm(); }
    void Open() { app.Main().cddkysmc.UserClicked(); }
    bool Opened() const { return app.DataGrid().Rows() == kNorms + 2; }
};

OpenTool& Tool() {
    static OpenTool tool;
    return tool;
}

void ReportNorms(benchmark::State& bench) {
    bench.counters["norms"] = kNorms;
    bench.SetItemsProcessed(bench.iterations() * kNorms);
}

void BM_OpenBook(benchmark::State& bench) {
    OpenTool& tool = Tool();
    for (auto _ : bench) tool.Open();
    if (!tool.Opened()) bench.SkipWithError("the book was not opened whole");
    ReportNorms(bench);
}
BENCHMARK(BM_OpenBook)->Unit(benchmark::kMillisecond);

// Both files read and decoded line by line.
void BM_OpenBookFloor(benchmark::State& bench) {
    OpenTool& tool = Tool();
    std::string line;
    for (auto _ : bench) {
        std::size_t length = 0;
        for (const fs::path& file : {tool.folder.Catalogue(), tool.folder.DataFile()}) {
            base::TextReader reader(file);
            while (reader.ReadLine(line)) length += line.size();
        }
        benchmark::DoNotOptimize(length);
    }
    ReportNorms(bench);
}
BENCHMARK(BM_OpenBookFloor)->Unit(benchmark::kMillisecond);

void BM_SaveBook(benchmark::State& bench) {
    OpenTool& tool = Tool();
    tool.Open();
    if (!tool.Opened()) {
        bench.SkipWithError("the book was not opened whole");
        return;
    }
    for (auto _ : bench)
        if (!qfedit::SaveOpenDataSet(tool.app, false)) bench.SkipWithError("the book was not saved");
    if (BookFolder::Bytes(tool.folder.Catalogue()) != tool.folder.catalogueBytes ||
        BookFolder::Bytes(tool.folder.DataFile()) != tool.folder.dataBytes)
        bench.SkipWithError("the save wrote other bytes than the book's files held");
    ReportNorms(bench);
}
BENCHMARK(BM_SaveBook)->Unit(benchmark::kMillisecond);

// The same lines encoded and written through the same atomic writer, beside the book's files.
void BM_SaveBookFloor(benchmark::State& bench) {
    OpenTool& tool = Tool();
    const std::vector<std::string> names = base::ReadTextLines(tool.folder.Catalogue());
    const std::vector<std::string> data = base::ReadTextLines(tool.folder.DataFile());
    const fs::path folder = tool.folder.Root();
    for (auto _ : bench) {
        base::AtomicTextWriter catalogue(folder / "floor-names.dpp");
        base::AtomicTextWriter records(folder / "floor-data.dpp");
        for (const std::string& line : names) catalogue.WriteLine(line);
        for (const std::string& line : data) records.WriteLine(line);
        catalogue.Commit();
        records.Commit();
    }
    ReportNorms(bench);
}
BENCHMARK(BM_SaveBookFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The norm picker on a generated budget book of 12,000 norms: the keyword search (one pass over the
// catalogue) and a click on the last norm (the data file read up to its last record), each beside the
// floor of reading the same file once line by line.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "base/text_file.h"
#include "bench_support.h"
#include "core/mod_pub_var.h"
#include "norms/frmgcxm.h"

namespace {

namespace fs = std::filesystem;

// The generator's loops could yield 9 × 40 × 34 = 12,240 norms, so this limit is what ends them;
// raised above that, it would no longer be reached.
constexpr int kNorms = 12000;

class GeneratedBook {
public:
    GeneratedBook() {
        // The process id in the name keeps runs going on at the same time out of each other's
        // folders.
        folder_ = fs::temp_directory_path() / ("qf-norm-picker-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder_ / "sjwjb" / "dhsjz");
        static const char* const kWorks[] = {"人工挖运普通土", "机械挖运硬土", "填方路基 机械碾压土方",
                                             "浆砌片石边沟", "碎石垫层 压实厚度", "水泥稳定土基层",
                                             "现浇混凝土衬砌", "钢筋 光圆及带肋", "预制空心板"};
        std::vector<std::string> catalogue;
        std::vector<std::string> records;
        int norms = 0;
        // Each loop tests the count, so no heading follows the last norm. Eight chapters give
        // 10,880 norms; the ninth stops at section 33, item 32, which makes 9033032 the last code.
        for (int chapter = 1; chapter <= 9 && norms < kNorms; ++chapter) {
            catalogue.push_back(std::to_string(chapter * 1000000) + ",第" + std::to_string(chapter) + "章工程");
            for (int section = 1; section <= 40 && norms < kNorms; ++section) {
                const int heading = chapter * 1000000 + section * 1000;
                catalogue.push_back(std::to_string(heading) + "," + kWorks[section % 9] + "节");
                for (int item = 1; item <= 34 && norms < kNorms; ++item, ++norms) {
                    const std::string code = std::to_string(heading + item);
                    // Section and item together pick the name, so neighbouring items differ:
                    // section 8, item 3 gives 11 % 9 = 2, the 填方路基 entry.
                    catalogue.push_back(code + "," + kWorks[(section + item) % 9] + " 第" + std::to_string(item) +
                                        "项,1000,m3");
                    // Only norms get a record, in catalogue order, so the catalogue's last norm is
                    // also the data file's last line.
                    records.push_back(code + ",1,12.5,101,.25,243,4.979,268,12,285,4.04,569,.61,700,.35,999,5271,"
                                             "109,10.1,-1");
                }
            }
        }
        catalogue_ = folder_ / "sjwjb" / "dhsjz" / "debhmc.dpp";
        records_ = folder_ / "sjwjb" / "dhsjz" / "desjwj.dpp";
        base::WriteTextLines(catalogue_, catalogue);
        base::WriteTextLines(records_, records);
        // This is the whole catalogue line, not just the code, and it is a norm because the loops
        // stop right after one.
        lastNorm_ = catalogue.back();
    }
    ~GeneratedBook() {
        std::error_code ignored;
        // The error_code overload reports a failed removal without throwing, which a destructor
        // must not do.
        fs::remove_all(folder_, ignored);
    }
    const fs::path& Folder() const { return folder_; }
    const fs::path& Catalogue() const { return catalogue_; }
    const fs::path& Records() const { return records_; }
    const std::string& LastNorm() const { return lastNorm_; }

private:
    fs::path folder_, catalogue_, records_;
    std::string lastNorm_;
};

const GeneratedBook& Book() {
    // Built on first use and destroyed at program exit, so the benchmarks share one set of files.
    static const GeneratedBook book;
    return book;
}

void ReadOnce(benchmark::State& state, const fs::path& file) {
    for (auto _ : state) {
        // A new reader for each pass starts again at the first line, so opening the file is part
        // of the floor.
        base::TextReader reader(file);
        std::string line;
        std::size_t count = 0;
        while (reader.ReadLine(line)) ++count;
        benchmark::DoNotOptimize(count);
    }
}

void BM_ReadCatalogueOnce(benchmark::State& state) { ReadOnce(state, Book().Catalogue()); }
void BM_ReadDataFileOnce(benchmark::State& state) { ReadOnce(state, Book().Records()); }

struct Picker {
    bench::BenchApp program{Book().Folder()};
    // Declared after program, whose app it is built on, and so destroyed before it.
    norms::frmgcxm window{program.app};
    Picker() {
        program.app.State().identity.ProjectKind = 1;
        window.LoadForm();
    }
};

void BM_KeywordSearch(benchmark::State& state) {
    Picker picker;
    // 35 generated lines contain all three words: item 3 in sections 8, 17, 26 and 35, the ninth
    // chapter ending before its 35.
    picker.window.Text3.SetText("路基 土方 第3项");
    for (auto _ : state) {
        picker.window.Command4_Click();
        benchmark::DoNotOptimize(picker.window.List2.ListCount());
    }
}

void BM_ContentClickOnTheLastNorm(benchmark::State& state) {
    Picker picker;
    picker.window.List2.Clear();
    // Put in directly as the sole entry, so the click doesn't depend on an earlier search.
    picker.window.List2.AddItem(Book().LastNorm());
    picker.window.List2.SetListIndex(0);
    for (auto _ : state) {
        picker.window.List2_Click();
        benchmark::DoNotOptimize(picker.window.VSFlexGrid1.Rows());
    }
}

}  // namespace

BENCHMARK(BM_ReadCatalogueOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeywordSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDataFileOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContentClickOnTheLastNorm)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

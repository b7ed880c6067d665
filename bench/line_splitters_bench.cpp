// Splitting the two line shapes every reader waits on: a norm record of the norm books (200 fields,
// cut at "," and "，") and a project-file row line (30 fields, cut at "|"). Each splitter runs beside
// a plain scan that only counts the separators of the same text: the floor no splitter can beat.
// Both report the time per field ("per_field", seconds) and fields per second (items).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

#include "core/line_splitters.h"
#include "core/split_buffers.h"

namespace {

// A norm record as the books hold it: the code, pairs of resource code and quantity, the pair 999 and
// the base price, mix pairs, -1; padded with quantities so that more than 200 values follow, written
// mostly with "," and now and then "，" as hand-edited files are.
std::string NormRecord() {
    std::string line = "2010001";
    int values = 1;
    for (int code = 1; values < 204; ++code) {
        line += (code % 17 == 0) ? "，" : ",";
        line += std::to_string(code * 3);
        line += ",";
        line += std::to_string(code) + "." + std::to_string(1000 + code * 37 % 997);
        values += 2;
    }
    line += ",999,4567.89,-1";
    return line;
}

// A project-file row line: the 26 sheet cells and the row's extra fields, texts and numbers mixed.
std::string ProjectRow() {
    std::string line;
    const char* cells[] = {" 1", "", "", "路基土石方工程", "1010001", "1000m3", " 12.5", "2 人工土方",
                           " 3", " 52", " 0", "预算", " 4.53", " 1.2", " 6.8", " 123456.78", " 9876.5",
                           " 123456.78", " 1000", "", "[52,6]*2", "", "", "1010001,1,12.5,999,345.67,-1",
                           "", "备注", " 0", " 0", "", "|"};
    for (std::size_t i = 0; i < std::size(cells); ++i) {
        if (i > 0) line += "|";
        line += cells[i];
    }
    return line;
}

constexpr int kNormFields = 200;
constexpr int kRowFields = 30;

void ReportPerField(benchmark::State& state, int fields) {
    const double total = static_cast<double>(state.iterations()) * fields;
    state.SetItemsProcessed(static_cast<std::int64_t>(total));
    state.counters["per_field"] = benchmark::Counter(total, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Counts "," and "，" byte by byte, as the splitter must look at every byte too.
int CountCommas(const std::string& text) {
    int count = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (p[i] == ',') ++count;
        else if (p[i] == 0xEF && i + 2 < n && p[i + 1] == 0xBC && p[i + 2] == 0x8C) ++count;
    }
    return count;
}

int CountBars(const std::string& text) {
    int count = 0;
    for (char c : text) count += (c == '|');
    return count;
}

void BM_SplitFields200_NormRecord(benchmark::State& state) {
    auto buffers = std::make_unique<core::SplitBuffers>();
    buffers->SplitText[1] = NormRecord();
    for (auto _ : state) {
        core::SplitFields200(*buffers);
        benchmark::DoNotOptimize(buffers->SplitFields[kNormFields].data());
    }
    ReportPerField(state, kNormFields);
}
BENCHMARK(BM_SplitFields200_NormRecord);

void BM_ScanFloor_NormRecord(benchmark::State& state) {
    const std::string line = NormRecord();
    for (auto _ : state) {
        benchmark::DoNotOptimize(line.data());
        benchmark::DoNotOptimize(CountCommas(line));
    }
    ReportPerField(state, kNormFields);
}
BENCHMARK(BM_ScanFloor_NormRecord);

void BM_SplitFileLine_ProjectRow(benchmark::State& state) {
    auto buffers = std::make_unique<core::SplitBuffers>();
    buffers->SplitText[1] = ProjectRow();
    for (auto _ : state) {
        core::SplitFileLine(*buffers);
        benchmark::DoNotOptimize(buffers->SplitFields[kRowFields].data());
    }
    ReportPerField(state, kRowFields);
}
BENCHMARK(BM_SplitFileLine_ProjectRow);

void BM_ScanFloor_ProjectRow(benchmark::State& state) {
    const std::string line = ProjectRow();
    for (auto _ : state) {
        benchmark::DoNotOptimize(line.data());
        benchmark::DoNotOptimize(CountBars(line));
    }
    ReportPerField(state, kRowFields);
}
BENCHMARK(BM_ScanFloor_ProjectRow);

}  // namespace

BENCHMARK_MAIN();

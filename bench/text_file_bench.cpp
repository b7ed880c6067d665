// Reading and writing the system's code page 936 files against a plain byte copy of the same data,
// so the cost of decoding and encoding stands beside the cost of the disk itself. The data looks
// like norm and project lines: Chinese names, units, "┊" and "|" separators, commas and numbers.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "base/number.h"
#include "base/text_file.h"

namespace {

namespace fs = std::filesystem;

// Owns a temporary folder for the whole run: the constructor generates the lines and writes the
// input file, and the destructor deletes the folder with both files.
class SampleFiles {
public:
    SampleFiles() {
        // The process id in the name keeps two runs at the same time out of each other's files.
        folder_ = fs::temp_directory_path() / ("qf-text-file-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        input_ = folder_ / "input.txt";
        output_ = folder_ / "output.txt";

        static const char* const kNames[] = {"人工",         "机械工",       "原木",     "锯材",
                                             "光圆钢筋",     "带肋钢筋",     "钢绞线",   "32.5级水泥",
                                             "碎石（4cm）",  "中（粗）砂",   "石油沥青", "柴油",
                                             "75kW以内履带式推土机", "1.0m3以内履带式单斗挖掘机",
                                             "人工挖运土方", "浆砌片石护坡", "沥青混凝土面层【中粒式】"};
        static const char* const kUnits[] = {"工日", "m3", "t", "kg", "台班", "1000m3", "10m3", "元"};
        // The fixed seed gives the same sequence of draws in every run, so timings of different
        // runs compare like data.
        std::mt19937 random(936);
        std::vector<std::string> lines;
        std::size_t bytes = 0;
        while (bytes < 10u * 1024 * 1024) {
            // Gives 1000000 to 1999999, so the code has seven digits in every line.
            const int code = static_cast<int>(random() % 1000000) + 1000000;
            std::string line = base::SpacedNumber(code) + "┊" + kNames[random() % std::size(kNames)] + "┊" +
                               kUnits[random() % std::size(kUnits)] + "┊" +
                               base::ShortNumber(static_cast<double>(random() % 100000) / 100);
            // Even fields start with the bar and odd ones with the full-width comma, so both
            // separators occur three times in a line.
            for (int field = 0; field < 6; ++field) {
                line += field % 2 ? "，" : "|";
                line += base::SpacedNumber(static_cast<double>(random() % 1000000) / 1000);
            }
            if (random() % 4 == 0) line += "|注：按设计图纸计算";
            // Counts the size in the file's encoding plus two bytes for the line end: "工日" adds 4
            // bytes here, where UTF-8 would take 6. It must come before the move below, which
            // gives the line's text away.
            bytes += base::EncodeCp936(line).size() + 2;
            lines.push_back(std::move(line));
        }
        base::WriteTextLines(input_, lines);
        // The size on disk, not the running estimate, is what the benchmarks base their rates on.
        size_ = fs::file_size(input_);
        lines_ = std::move(lines);
    }
    ~SampleFiles() {
        // With an error code the removal reports failure without throwing; an exception leaving a
        // destructor would end the program.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    const fs::path& Input() const { return input_; }
    const fs::path& Output() const { return output_; }
    const std::vector<std::string>& Lines() const { return lines_; }
    std::int64_t Size() const { return static_cast<std::int64_t>(size_); }

private:
    fs::path folder_, input_, output_;
    std::vector<std::string> lines_;
    std::uintmax_t size_ = 0;
};

// Built on the first call and shared by the benchmarks. Each calls it before its timed loop, so
// generating the data is not measured.
SampleFiles& Samples() {
    static SampleFiles samples;
    return samples;
}

void BM_ReadWithTextReader(benchmark::State& state) {
    SampleFiles& samples = Samples();
    for (auto _ : state) {
        // A new reader in each pass starts again at the first line and puts opening the file into
        // the measured time.
        base::TextReader reader(samples.Input());
        std::string line;
        std::size_t count = 0;
        while (reader.ReadLine(line)) ++count;
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(state.iterations() * samples.Size());
}
BENCHMARK(BM_ReadWithTextReader)->Unit(benchmark::kMillisecond);

void BM_WriteWithTextWriter(benchmark::State& state) {
    SampleFiles& samples = Samples();
    for (auto _ : state) {
        base::TextWriter writer(samples.Output());
        for (const std::string& line : samples.Lines()) writer.WriteLine(line);
        // Closing inside the loop counts any work the writer leaves until then.
        writer.Close();
    }
    state.SetBytesProcessed(state.iterations() * samples.Size());
}
BENCHMARK(BM_WriteWithTextWriter)->Unit(benchmark::kMillisecond);

// The floor: the same bytes read whole and written whole, with no decoding or line splitting.
void BM_PlainByteCopy(benchmark::State& state) {
    SampleFiles& samples = Samples();
    std::string data;
    for (auto _ : state) {
        std::FILE* in = std::fopen(samples.Input().c_str(), "rb");
        // Only the first pass allocates and fills the buffer; later the size is unchanged and this
        // does nothing.
        data.resize(static_cast<std::size_t>(samples.Size()));
        const std::size_t got = std::fread(data.data(), 1, data.size(), in);
        std::fclose(in);
        std::FILE* out = std::fopen(samples.Output().c_str(), "wb");
        std::fwrite(data.data(), 1, got, out);
        std::fclose(out);
        benchmark::DoNotOptimize(data.data());
    }
    state.SetBytesProcessed(state.iterations() * samples.Size());
}
BENCHMARK(BM_PlainByteCopy)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

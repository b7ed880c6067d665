// The WCOST conversion of a large export (in memory): 5,000 items with 20,000 norms, four per
// item, converted by "转换" as the user starts it. The norms are placed under their items by key.
// Beside it its floor: the same tables' rows read through the Jet layer alone, every field the
// conversion reads taken once.
// The XJTU conversion of a text of 5,000 items with 20,000 norms, four per item (the comma layout,
// the norms completed from the sample's budget catalogue), beside its floor: every line of the
// text split once at its commas. The aim: each within three times its floor.
// Run with QF_PROGRAM_DIR naming the built program folder (default ./program).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/qfconvert/convert_app.h"
#include "apps/qfconvert/field_splitters.h"
#include "apps/qfconvert/frmsjzhq.h"
#include "base/failure.h"
#include "base/text_file.h"
#include "bench_support.h"
#include "password/project_password.h"
#include "support/fake_jet.h"
#include "ui/grid.h"
#include "ui/jet_database.h"

namespace {

class NoCrypto final : public core::PasswordCrypto {
public:
    Bytes Pbkdf2HmacSha256(std::string_view, const Bytes&, int, std::size_t) override { throw base::Failure("unused"); }
    Bytes RandomBytes(std::size_t) override { throw base::Failure("unused"); }
};

// Picks one file in every open dialog.
class PickingUi final : public bench::SilentUi {
public:
    std::filesystem::path picked;
    std::optional<std::filesystem::path> OpenFileDialog(const ui::FileDialogOptions&) override { return picked; }
};

// The project "保存" writes from the converted sheet, as bytes, for the check that a change of the
// conversion's speed writes the same file: a hash of its bytes (FNV-1a, the low 48 bits, which a
// counter holds exactly) and its size.
void CheckSavedProject(benchmark::State& state, qfconvert::frmsjzhq& w, const char* name) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / name;
    w.Text4.SetText(file.string());
    w.Command7.UserClicked();
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::error_code error;
    std::filesystem::remove(file, error);
    if (bytes.empty()) {
        state.SkipWithError("the converted project was not saved");
        return;
    }
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    state.counters["file_hash"] = static_cast<double>(hash & 0xFFFFFFFFFFFFull);
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}

constexpr int kItems = 5000;
constexpr int kNormsPerItem = 4;

void FillExport(qftest::FakeJetDatabase& db) {
    qftest::FakeJetTable& list =
        db.Table("List", {"Parent", "lngSort", "strMe", "Class", "name", "Unit", "SLValue1", "SLValue2", "WBS"});
    qftest::FakeJetTable& sub = db.Table("SubList", {"WBS", "SubItemName", "DECode", "Unit", "Value", "FLNo"});
    for (int i = 1; i <= kItems; ++i) {
        const std::string key = "W" + std::to_string(i);
        list.Record({"1", std::to_string(kItems + 1 - i), std::to_string(i % 90), "3", "细目" + key, "m3", "1200", "0", key});
    }
    for (int n = 0; n < kNormsPerItem; ++n)
        for (int i = 1; i <= kItems; ++i)
            sub.Record({"W" + std::to_string(i), "定额", std::to_string(1001001 + n), "1000m3", "1.5", "2"});
    db.Table("Propertys", {"PValue"}).Record({"1"}).Record({"4"}).Record({"3.41"}).Record({"10"});
}

void WcostConversion(benchmark::State& state) {
    PickingUi ui;
    NoCrypto crypto;
    qftest::FakeJetEngine jet;
    ui.picked = "/bench/p.lx";
    FillExport(jet.Database(ui.picked));
    qfconvert::ConvertApp app(base::ProgramFolder(bench::ProgramDir()), ui, crypto, jet);
    app.EndProgram = [] {};
    qfconvert::frmsjzhq& w = app.Main();
    w.LoadForm();
    w.Command1.UserClicked();
    for (auto _ : state) {
        w.Command5.UserClicked();
        benchmark::DoNotOptimize(w.VSFlexGrid1.Rows());
    }
    if (w.VSFlexGrid1.Rows() != kItems * (1 + kNormsPerItem) - 3 + 1) state.SkipWithError("rows");
    CheckSavedProject(state, w, "qf-wcost-conversion-bench.ggy");
}
BENCHMARK(WcostConversion)->Unit(benchmark::kMillisecond);

// Every record of the three tables, each field the conversion reads taken once through the engine.
void WcostConversionFloor(benchmark::State& state) {
    qftest::FakeJetEngine jet;
    const std::filesystem::path file = "/bench/p.lx";
    FillExport(jet.Database(file));
    const std::unique_ptr<ui::JetDatabase> db = jet.Open(file);
    const std::vector<std::pair<const char*, std::vector<const char*>>> tables = {
        {"List", {"Parent", "lngSort", "strMe", "Class", "name", "Unit", "SLValue1", "SLValue2", "WBS"}},
        {"SubList", {"WBS", "SubItemName", "DECode", "Unit", "Value", "FLNo"}},
        {"Propertys", {"PValue"}},
    };
    for (auto _ : state) {
        std::size_t length = 0;
        for (const auto& [name, fields] : tables) {
            const std::unique_ptr<ui::JetTable> table = db->OpenTable(name);
            for (table->MoveFirst(); !table->AtEnd(); table->MoveNext())
                for (const char* field : fields) length += table->Field(field).value_or(std::string()).size();
        }
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(WcostConversionFloor)->Unit(benchmark::kMillisecond);

// The XJTU text: the properties, kItems items of the comma layout each with its first norm on its
// own line and three more on the next, the rates.
std::vector<std::string> XjtuText(const std::vector<std::string>& codes) {
    std::vector<std::string> lines = {"青枫至白沙公路,K0~K120,,,120.5"};
    for (int i = 1; i <= kItems; ++i) {
        const auto code = [&](int n) { return codes[static_cast<std::size_t>(i * kNormsPerItem + n) % codes.size()]; };
        lines.push_back(std::to_string(i % 90 + 1) + ",挖方" + std::to_string(i) + ",m3," + std::to_string(1000 + i % 500) +
                        ",," + std::to_string(i % 8 + 1) + ",1," + code(0) + ",1.5");
        lines.push_back(code(1) + ",2.25,0," + code(2) + ",0.5,0," + code(3) + ",3," + std::to_string(i % 8 + 1));
    }
    lines.push_back("末行,,,,,1.5,7,3.41");
    return lines;
}

struct XjtuSource {
    PickingUi ui;
    NoCrypto crypto;
    qftest::FakeJetEngine jet;
    qfconvert::ConvertApp app{base::ProgramFolder(bench::ProgramDir()), ui, crypto, jet};
    std::vector<std::string> lines;

    XjtuSource() {
        lines = XjtuText(bench::SampleNormCodes(bench::ProgramDir()));
        ui.picked = std::filesystem::temp_directory_path() / "qf-xjtu-conversion-bench.txt";
        base::WriteTextLines(ui.picked, lines);
        app.EndProgram = [] {};
        qfconvert::frmsjzhq& w = app.Main();
        w.LoadForm();
        w.Option1.UserClicked();
        w.Command1.UserClicked();
    }
    ~XjtuSource() {
        std::error_code error;
        std::filesystem::remove(ui.picked, error);
    }
};

void XjtuConversion(benchmark::State& state) {
    XjtuSource source;
    qfconvert::frmsjzhq& w = source.app.Main();
    if (w.List1.ListCount() != static_cast<int>(source.lines.size())) {
        state.SkipWithError("the text was not read");
        return;
    }
    for (auto _ : state) {
        w.Command5.UserClicked();
        benchmark::DoNotOptimize(w.VSFlexGrid1.Rows());
    }
    if (w.VSFlexGrid1.Rows() < kItems * (1 + kNormsPerItem)) state.SkipWithError("rows");
    state.counters["rows"] = w.VSFlexGrid1.Rows();
    CheckSavedProject(state, w, "qf-xjtu-conversion-bench.ggy");
}
BENCHMARK(XjtuConversion)->Unit(benchmark::kMillisecond);

// Every line of the same text, as the source choice listed it, split once at its commas.
void XjtuConversionFloor(benchmark::State& state) {
    XjtuSource source;
    const ui::ListBox& list = source.app.Main().List1;
    qfconvert::FieldSplitters split;
    for (auto _ : state) {
        for (int k = 0; k < list.ListCount(); ++k) {
            split.SplitLine = list.List(k);
            split.SplitCommaFields200();
        }
        benchmark::DoNotOptimize(split.SplitFields[1].data());
    }
}
BENCHMARK(XjtuConversionFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

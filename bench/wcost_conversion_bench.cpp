// The WCOST conversion of a large export (in memory): 5,000 items with 20,000 norms, four per
// item, converted by "转换" as the user starts it. The norms are placed under their items by key.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "apps/qfconvert/convert_app.h"
#include "apps/qfconvert/frmsjzhq.h"
#include "base/failure.h"
#include "bench_support.h"
#include "password/project_password.h"
#include "support/fake_jet.h"
#include "ui/grid.h"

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
}
BENCHMARK(WcostConversion)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Opening and saving a large project: a 20,000-row budget with every section filled, read by
// Qddkwj and written by Subbcwjsj. Each runs beside its floor, measured in the same run on the same
// bytes: reading and decoding the file and splitting every line once (what no reader can skip),
// and encoding and writing the same lines through the same atomic file writer (what no writer can
// skip). The aim: open and save each within three times their floor.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench_support.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/project_file.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "ui/grid.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRows = 20000;

// A program folder of its own under the system's temporary folder, removed at the end.
class BenchFolder {
public:
    // mkdtemp makes a new directory under a unique name, so runs side by side do not share files.
    // The constructor aborts if that fails, since nothing after it can run without the folder.
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "qf-project-file-bench-XXXXXX").string();
        // mkdtemp overwrites the six X's inside the buffer it is given, so the pattern has to be a
        // writable string; afterwards it holds the real path, which becomes root_.
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        root_ = pattern;
        fs::create_directories(root_ / "sjwjb" / "bchde");
        fs::create_directories(root_ / "sjwjb" / "dhsjz");
        fs::create_directories(root_ / "项目文件夹");
        base::WriteTextLines(root_ / "sjwjb" / "bchde" / "bcdecl.dpp", {});
    }
    ~BenchFolder() {
        // The error_code overload reports a failed removal through the variable instead of
        // throwing, which a destructor must not let happen.
        std::error_code error;
        fs::remove_all(root_, error);
    }
    const fs::path& Root() const { return root_; }

private:
    fs::path root_;
};

// The open project: 20,000 rows of headings and norms, with notes, looks and checks here and
// there, and every section of the state in use.
class BigProject {
public:
    // Fills the sheet and the state, saves them once as the reference file, then opens and saves
    // that file again to check the round trip. All of this happens before a benchmark enters its
    // timed loop.
    BigProject() : app_(base::ProgramFolder(folder_.Root()), settings_, association_, ui_, crypto_, workbooks_) {
        // Both hooks get empty bodies, so whatever calls them finds a callable function that adds
        // no work of its own.
        hooks_.newProject = [](core::QfroadApp&) {};
        hooks_.recentFiles = [](core::QfroadApp&) {};
        core::ModPubVar& s = app_.State();
        s.identity.ProjectKind = core::Budget;
        s.ResetProjectValues();
        FillSheet();
        FillState();
        file_ = folder_.Root() / "项目文件夹" / "大项目.ggy";
        Save();
        // The lines come from the first save, so the save floor writes the text the program itself
        // produced.
        lines_ = base::ReadTextLines(file_);
        // The project read back and written again gives the same bytes.
        const std::string written = FileBytes(file_);
        // The reference bytes are already held in memory, because this second save overwrites the
        // same file.
        PrepareSheet();
        Open();
        Save();
        sameBytes_ = FileBytes(file_) == written;
        // The floor writes to a file of its own; writing to file_ would replace the project that
        // BM_Open reads and whose size ReportBytes uses.
        floorFile_ = folder_.Root() / "项目文件夹" / "floor.ggy";
    }

    // As the open command leaves the sheet for the reader: 35 cleared rows.
    void PrepareSheet() {
        ui::Grid& sheet = app_.Main().VSFlexGrid1;
        sheet.SetRows(35);
        sheet.Clear();
    }
    // Reads file_ into the same application object each time. Any outcome but Completed aborts the
    // run, so a partial read cannot pass as a fast one.
    void Open() {
        app_.State().identity.ProjectFilePath = base::NativePath(file_);
        if (core::Qddkwj(app_, hooks_) != core::ReadOutcome::Completed) std::abort();
    }
    void Save() {
        app_.State().identity.ProjectFilePath = base::NativePath(file_);
        core::Subbcwjsj(app_, file_, hooks_);
    }
    const fs::path& File() const { return file_; }
    bool SameBytesAfterOpenAndSave() const { return sameBytes_; }
    const fs::path& FloorFile() const { return floorFile_; }
    const std::vector<std::string>& Lines() const { return lines_; }
    std::size_t Bytes() const { return static_cast<std::size_t>(fs::file_size(file_)); }

private:
    static std::string FileBytes(const fs::path& file) {
        // Binary mode keeps line ends untranslated, so the comparison is of the exact bytes on
        // disk.
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void FillSheet() {
        ui::Grid& sheet = app_.Main().VSFlexGrid1;
        sheet.SetCols(core::SheetColumnCount);
        sheet.SetRows(kRows + 1);
        // The batch lives until the function returns and so covers every write of the loop; the
        // grid has its final size before it starts.
        const ui::GridBatch batch(sheet);
        for (int r = 1; r <= kRows; ++r) {
            const std::string id = std::to_string(50 + r);
            // Each block of 20 rows is one heading and 19 norm rows: rows 1, 21, 41 are headings
            // numbered 1, 2, 3, which makes 1,000 headings and 19,000 norm rows.
            if (r % 20 == 1) {
                sheet.SetText(r, core::Level2No, std::to_string(r / 20 + 1));
                sheet.SetText(r, core::RowName, "路基土石方工程第" + std::to_string(r / 20 + 1) + "段");
                sheet.SetText(r, core::RowUnit, "km");
                sheet.SetText(r, core::Quantity, "12.5");
            } else {
                sheet.SetText(r, core::RowName, "  挖掘机挖装普通土 运距1km");
                // The norm numbers repeat every 300 rows, from 1010001 to 1010300.
                sheet.SetText(r, core::NormNo, std::to_string(1010001 + r % 300));
                sheet.SetText(r, core::RowUnit, "1000m3");
                sheet.SetText(r, core::Quantity, std::to_string(r % 97) + ".25");
                sheet.SetText(r, core::FeeClassText, "2  机械土方");
                sheet.SetText(r, core::AdjustState, r % 7 == 0 ? "2" : "0");
                sheet.SetText(r, core::NormLibrary, "预算");
                sheet.SetText(r, core::OtherDirectRate, "3.12");
                sheet.SetText(r, core::SiteRate, "2.4");
                sheet.SetText(r, core::IndirectRate, "4.53");
                sheet.SetText(r, core::NormUnitSize, "1000");
                std::string formula = "[";
                // The formula names the id of the row just above: row 2 has id 52 and gets
                // "[51,6]*2", where 51 is the id of row 1.
                formula += std::to_string(50 + r - 1);
                formula += ",6]*2";
                sheet.SetText(r, core::QuantityFormula, formula);
                sheet.SetText(r, core::NormDataRecord, "1010001,1,12.5,1051,1.23,1052,.45,999,2345.67,-1");
            }
            sheet.SetText(r, core::SerialNo, std::to_string(r));
            sheet.SetText(r, core::RowId, id);
            sheet.SetText(r, core::ConstructionCost, "123456.78");
            sheet.SetText(r, core::UnitPrice, "9876.54");
            sheet.SetText(r, core::EstimateAmount, "123456.78");
            // This test and the ones below for notes, bold, background and checks pick even rows
            // only, while headings stand on odd rows, so these extras fall on norm rows alone. Row
            // 1200 is the first to carry all of them.
            if (r % 50 == 0) sheet.SetText(r, core::Remark, "复核");
            sheet.SetCellForeColor({r, 0, r, core::Remark}, r % 20 == 1 ? 0x008000 : 0x808000);
            sheet.SetRowHeight(r, 300);
            if (r % 100 == 0) {
                sheet.SetCellData({r, core::RowName}, "按设计图纸计算");
                sheet.SetCellPicture({r, core::RowName}, app_.Main().imgNote.GetPicture());
            }
            if (r % 40 == 0) sheet.SetCellFontBold({r, core::Quantity}, true);
            if (r % 60 == 0) sheet.SetCellBackColor({r, core::UnitPrice}, 0xC0FFFF);
            if (r % 80 == 0) sheet.SetCellChecked({r, core::Quantity}, ui::CellCheck::Checked);
        }
    }

    void FillState() {
        core::ModPubVar& s = app_.State();
        s.properties.ProjectName = "青枫至白沙公路";
        // Steps of three leave gaps between the codes: 1, 4, 7 up to 1099, 367 in all. The 133
        // codes below 400 get a material price row; the 234 from 400 on get machine records,
        // indexed from 0 to 699 by code - 400.
        for (int code = 1; code <= 1100; code += 3) {
            s.catalogue.DefineCatalogueResource(code, "资源" + std::to_string(code), "t", code * 1.5);
            s.prices.BudgetPrice(code) = code * 1.75;
            s.catalogue.ResourceUsed(code) = static_cast<std::int16_t>(code);
            if (code < 400) s.prices.MaterialPriceRow(code) = std::to_string(code) + "┊原价┊100┊运费┊12.5┊2";
            if (code >= 400) {
                s.prices.MachineComposition(code - 400) = std::to_string(code) + ",210.5,1,2,258,40.2";
                s.prices.VehicleTaxRecord(code - 400) = "a,1,2";
            }
        }
        for (int i = 1; i <= 252; ++i) s.rates.RateTable(i) = i * 0.125;
        s.rates.RatesSet = 1;
        for (int i = 1; i <= 300; ++i) s.prices.SelfMaterialRow(i) = std::to_string(i) + ",碎石,m3,30,2.5,1.2,3";
        for (int i = 1; i <= 399; ++i) {
            s.prices.TransportRows(i) = std::to_string(i) + ",汽车,10,2.5,1,1,1";
            s.prices.SourcePriceRows(i) = std::to_string(i) + ",采购价,30,1,1";
        }
        s.otherCosts.PriceAdjustState = 66;
        s.otherCosts.RateAdjustState = 66;
        // Saved prices and rates use other factors than the current ones (1.5 against 1.75, 0.5
        // against 0.125), so the two sets stay distinct in the file.
        for (int code = 1; code <= 1100; code += 3) s.otherCosts.SavedPrices(code) = code * 1.5;
        for (int i = 1; i <= 252; ++i) s.otherCosts.SavedRates(i) = i * 0.5;
        // Runs after the catalogue loop on purpose of order: codes 382, 385 and 388 occur in both,
        // and their budget price ends as 4, where 382 had 668.5 before.
        for (int code = 380; code < 390; ++code) {
            s.catalogue.DefineSupplementaryResource(code, "补充" + std::to_string(code), "kg", 3.5, -1);
            s.prices.BudgetPrice(code) = 4;
        }
        for (int i = 1; i <= 15; ++i) s.otherCosts.BracketUpper(i) = i * 100;
        for (int slot = 1; slot <= 62; ++slot) {
            s.options.ReportSettingsSlots(slot) = std::to_string(slot) + ",0,1,1,0,宋体,10,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
        }
    }

    // Members are built in this order and destroyed in reverse: the folder and the services passed
    // to app_ must stand before it and outlive it.
    BenchFolder folder_;
    bench::SilentUi ui_;
    bench::NoSettings settings_;
    bench::NoFileAssociation association_;
    bench::NoPasswordCrypto crypto_;
    bench::NoWorkbookSaver workbooks_;
    core::QfroadApp app_;
    core::ProjectFileHooks hooks_;
    fs::path file_;
    fs::path floorFile_;
    std::vector<std::string> lines_;
    bool sameBytes_ = false;
};

// Built on the first call and shared by all four benchmarks, so the costly fill happens once. Call
// it before the timed loop, or the fill would be counted in the first measurement.
BigProject& Project() {
    static BigProject project;
    return project;
}

// The floors use the size of the project file too, so each benchmark and its floor give rates that
// compare directly.
void ReportBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(Project().Bytes()));
    state.counters["rows"] = kRows;
}

void BM_Open(benchmark::State& state) {
    BigProject& project = Project();
    for (auto _ : state) {
        // The sheet still holds the 20,000 rows of the previous open; cutting it back to 35 is
        // kept out of the measured time.
        state.PauseTiming();
        project.PrepareSheet();
        state.ResumeTiming();
        project.Open();
    }
    ReportBytes(state);
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

// Read and decode the same file and cut every line once.
void BM_OpenFloor(benchmark::State& state) {
    BigProject& project = Project();
    core::SplitBuffers split;
    std::string line;
    for (auto _ : state) {
        // A new reader for each iteration starts at the top of the file and keeps the opening of
        // it in the measured time.
        base::TextReader reader(project.File());
        while (reader.ReadLine(line)) {
            // SplitFileLine is handed only the buffers, so the line has to be placed in slot 1
            // before the call.
            split.SplitText[1] = line;
            core::SplitFileLine(split);
        }
        benchmark::DoNotOptimize(split.SplitFields[1].data());
    }
    ReportBytes(state);
}
BENCHMARK(BM_OpenFloor)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state) {
    BigProject& project = Project();
    // Once the error is set the timed loop runs no iteration, so no return is needed here.
    if (!project.SameBytesAfterOpenAndSave()) state.SkipWithError("an open and save changed the file's bytes");
    for (auto _ : state) project.Save();
    ReportBytes(state);
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

// Encode and write the same lines through the same atomic writer (temporary file, flush to disk,
// rename), which the save cannot do without.
void BM_SaveFloor(benchmark::State& state) {
    BigProject& project = Project();
    for (auto _ : state) {
        base::AtomicTextWriter writer(project.FloorFile());
        for (const std::string& line : project.Lines()) writer.WriteLine(line);
        // The commit stays inside the loop because the flush and rename are part of the cost being
        // measured.
        writer.Commit();
    }
    ReportBytes(state);
}
BENCHMARK(BM_SaveFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The long walks as the user meets them, through the desktop binding (Qt on the offscreen platform):
// the report window shown over the main window, the print preview shown over it, and then
//   - "全部打印" of 08表 on the generated budget of bench_support.h (its 20,000 rows computed, some
//     5,000 sheets) and of 附18 on the generated bill (some 6,700 sheets), every page into one PDF file;
//     and so of 附08, 附14 and 附07 on the bill and 03表 on the budget;
//   - "到Excel" of 08表, all sheets (250), into a workbook that is built, not saved;
//   - 工程计算 (F5) on a generated budget of 200,000 rows, the first after the open (the resources in
//     use collected) and a later one, the side panel's text given again each time.
// Each beside its floor: the same walk with nobody looking (the same windows, never shown, the prints
// laid out and painted into a PDF as the desktop does), so that what the shown views add is the
// difference. Counters: pages (or sheets) a second, and peak_MB, the resident set's peak above its
// level before the walk, and after_MB, what the walk left behind.
// Run with QF_PROGRAM_DIR naming the built program folder (default ./program); QT_QPA_PLATFORM is
// set to offscreen unless given. QF_BENCH_KEEP_PDFS=<folder> keeps the printed files there.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench_support.h"
#include "apps/qfroad/program_bindings.h"
#include "calc/project_calculation.h"
#include "core/commands.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/sheet_layout.h"
#include "export/page_loop.h"
#include "platform/qt/application.h"
#include "platform/qt/page_painter.h"
#include "platform/qt/ui_services.h"
#include "preview/frmdyyl.h"
#include "preview/report_window_adapter.h"
#include "reports/frmdywj.h"
#include "ui/page_document.h"
#include "ui/workbook.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QPrintDialog>
#include <QTimer>

namespace {

namespace fs = std::filesystem;

// ---- Memory ----

long StatusKb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0) return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
    return 0;
}
// The peak of the resident set starts again from its present size.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The resident set before a walk, its peak during it and what is left after.
class MemoryWatch {
public:
    MemoryWatch() {
        ResetPeak();
        before_ = StatusKb("VmRSS");
    }
    void Report(benchmark::State& bench) const {
        bench.counters["peak_MB"] = static_cast<double>(StatusKb("VmHWM") - before_) / 1024.0;
        bench.counters["after_MB"] = static_cast<double>(StatusKb("VmRSS") - before_) / 1024.0;
    }

private:
    long before_ = 0;
};

// ---- The desktop ----

int argc = 1;
char programName[] = "screen_walks_bench";
char* argv[] = {programName, nullptr};

qtui::QtApplication& Desktop() {
    static qtui::QtApplication* application = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new qtui::QtApplication(argc, argv, "screen_walks_bench");
    }();
    return *application;
}

// A copy of the program folder the project files, the report settings and the printed files are
// written into, removed when the benchmark ends.
fs::path ProgramCopy() { return bench::ProgramCopy("screen_walks_bench"); }

// The next print dialog is answered with a print to file.
void AnswerPrintDialogWithFile(const fs::path& file) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, file] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        poll->stop();
        poll->deleteLater();
        auto* printers = dialog->findChild<QComboBox*>("printers");
        for (int i = 0; printers != nullptr && i < printers->count(); ++i)
            if (printers->itemText(i).contains(QStringLiteral("PDF"))) printers->setCurrentIndex(i);
        if (auto* name = dialog->findChild<QLineEdit*>("filename")) name->setText(QString::fromStdString(file.string()));
        dialog->accept();
    });
    poll->start(10);
}

// Nobody at the desktop, but the prints laid out and painted into one PDF file a run, as the desktop
// does, to the file the printer dialog names.
class PdfUi : public bench::SilentUi {
public:
    fs::path file;
    std::optional<ui::PrintSettings> PrinterDialog(const ui::PrintSettings&) override {
        ui::PrintSettings chosen;
        chosen.outputFile = file.string();
        return chosen;
    }
    std::string PrintDocument(const ui::PageDocument& document, const ui::PrintSettings& settings) override {
        if (run_) {
            run_->Add(document);
        } else {
            qtui::WritePagesToPdf(document, settings.outputFile);
        }
        return {};  // into a file: no queue took it
    }
    void BeginPrintRun() override { run_ = std::make_unique<qtui::PdfPages>(file); }
    void EndPrintRun() override {
        if (run_) run_->Finish();
        run_.reset();
    }

private:
    std::unique_ptr<qtui::PdfPages> run_;
};

// Every question of the desktop answered with its first button, as Enter answers it.
void AnswerQuestions() {
    static bool started = false;
    if (started) return;
    started = true;
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->defaultButton()->click();
    });
    poll->start(20);
}

// qfroad on the desktop (or, for a floor, the same program whose windows are never shown) with a
// project of the generated rows saved and opened as the file tree opens it.
struct Program {
    explicit Program(bool onScreen) : onScreen(onScreen) {
        AnswerQuestions();
        qfroad::BindProgram(app, tables);
        core::Drglj(app.State(), app.ProgramFolder(), app.Ui());
    }

    void Open(std::int16_t kind, const fs::path& file) {
        core::ModPubVar& state = app.State();
        state.identity.ProjectKind = kind;
        state.identity.ProjectFilePath = base::NativePath(file);
        app.Main().VSFlexGrid1.SetCols(core::SheetColumnCount);
        if (core::Qddkwj(app) != core::ReadOutcome::Completed) throw base::Failure("the project did not open");
        core::Qdsbgsz(app);
        calc::Gcxmjs(app);
        if (onScreen) {
            app.Main().SetStartPosition(ui::StartUpPosition::Manual);
            app.Main().Move(0, 0, 12000, 8400);
            app.Ui().Show(app.Main());
            QCoreApplication::processEvents();
        }
    }

    // The report window on the table of the chooser's entry; shown when on screen.
    reports::frmdywj& ReportWindow(const char* table) {
        window = std::make_unique<reports::frmdywj>(app, tables.reportTables);
        if (onScreen) {
            app.Ui().Show(*window, false, &app.Main());
        } else {
            window->LoadForm();
        }
        window->Combo11.UserSelected(window->Combo11.FindItem(table));
        window->SSTab1.SetTab(reports::TabData);
        if (onScreen) QCoreApplication::processEvents();
        return *window;
    }

    // The preview of the window's table, shown when on screen, printing to file from now on.
    preview::frmdyyl& Preview(const fs::path& file) {
        link = std::make_unique<preview::ReportWindowAdapter>(*window);
        shownPreview = std::make_unique<preview::frmdyyl>(app, *link, tables.sheetRenderers);
        if (onScreen) {
            app.Ui().Show(*shownPreview, false, window.get());
        } else {
            shownPreview->LoadForm();
        }
        if (onScreen) QCoreApplication::processEvents();
        silent.file = file;
        if (onScreen) AnswerPrintDialogWithFile(file);
        shownPreview->cdbgdysz_Click();  // 打印设置: the page on show, and every print after it, to the file
        return *shownPreview;
    }

    bool onScreen;
    bench::NoSettings settings;
    bench::NoFileAssociation association;
    bench::NoPasswordCrypto crypto;
    bench::NoWorkbookSaver workbooks;
    PdfUi silent;
    core::QfroadApp app{base::ProgramFolder(ProgramCopy()), settings, association,
                        onScreen ? static_cast<ui::UiServices&>(Desktop().Ui()) : silent, crypto, workbooks};
    qfroad::ProgramTables tables;
    std::unique_ptr<reports::frmdywj> window;
    std::unique_ptr<preview::ReportWindowAdapter> link;
    std::unique_ptr<preview::frmdyyl> shownPreview;
};

// ---- The projects ----

// The generated budget of 20,000 rows of part one and the reserved rows that close a budget, saved.
fs::path BudgetFile() {
    static const fs::path file = [] {
        const fs::path path = ProgramCopy() / "大预算.ggy";
        bench::SaveGeneratedBudget(ProgramCopy(), path, bench::kLargeBudgetRows);
        return path;
    }();
    return file;
}

// The generated bill of 20,010 rows, its norms priced per 100 units, saved.
fs::path BillFile() {
    static const fs::path file = [] {
        const fs::path path = ProgramCopy() / "大清单.gqf";
        bench::SaveLargeBill(path);
        return path;
    }();
    return file;
}

// The generated budget of 200,000 rows, saved.
fs::path VeryLargeBudgetFile() {
    static const fs::path file = [] {
        const fs::path path = ProgramCopy() / "二十万行.ggy";
        bench::SaveGeneratedBudget(ProgramCopy(), path, 200000);
        return path;
    }();
    return file;
}

// ---- The walks ----

int PagesIn(const fs::path& pdf) {
    // Each page object of the file once: "/Type /Page" not followed by "s". Read in pieces, so that
    // the count does not add the file's size to the walk's peak.
    const std::string key = "/Type /Page";
    std::ifstream in(pdf, std::ios::binary);
    std::string window;
    std::vector<char> piece(1 << 20);
    int pages = 0;
    while (in.read(piece.data(), static_cast<std::streamsize>(piece.size())) || in.gcount() > 0) {
        window.append(piece.data(), static_cast<std::size_t>(in.gcount()));
        const bool last = in.eof();
        // A match is counted once its next byte is read; what may still begin one is kept.
        std::size_t keep = window.size() > key.size() ? window.size() - key.size() : 0;
        for (std::size_t at = window.find(key); at != std::string::npos; at = window.find(key, at + 1)) {
            if (at + key.size() >= window.size() && !last) {
                keep = at;
                break;
            }
            if (at + key.size() < window.size() && window[at + key.size()] != 's') ++pages;
        }
        window.erase(0, last ? window.size() : keep);
        if (last) break;
    }
    return pages;
}

// 全部打印 of the table over the project, pages a second.
void PrintAll(benchmark::State& bench, bool onScreen, std::int16_t kind, const fs::path& project, const char* table) {
    Desktop();
    Program program(onScreen);
    program.Open(kind, project);
    program.ReportWindow(table);
    const fs::path file = ProgramCopy() / (std::string(onScreen ? "screen_" : "floor_") + "全部打印.pdf");
    preview::frmdyyl& preview = program.Preview(file);
    int pages = 0;
    MemoryWatch memory;
    for (auto _ : bench) {
        preview.Command15.Click.Fire();  // 全部打印
        pages += PagesIn(file);
    }
    memory.Report(bench);
    // QF_BENCH_KEEP_PDFS=<folder> keeps each walk's file there, to compare the pages a change draws.
    if (const char* keep = std::getenv("QF_BENCH_KEEP_PDFS")) {
        const std::string name = std::string(onScreen ? "screen_" : "floor_") + std::string(table).substr(0, std::string(table).find(' '));
        fs::copy_file(file, fs::path(keep) / (name + ".pdf"), fs::copy_options::overwrite_existing);
    }
    bench.counters["pages"] = pages / static_cast<double>(bench.iterations());
    bench.SetItemsProcessed(pages);
}

void BM_PrintAll08(benchmark::State& bench) {
    PrintAll(bench, true, core::Budget, BudgetFile(), "08表  分项工程概（预）算表");
}
void BM_PrintAll08Floor(benchmark::State& bench) {
    PrintAll(bench, false, core::Budget, BudgetFile(), "08表  分项工程概（预）算表");
}
void BM_PrintAllAnnex18(benchmark::State& bench) {
    PrintAll(bench, true, core::BillOfQuantities, BillFile(), "附18  单价分析表（云南）");
}
void BM_PrintAllAnnex18Floor(benchmark::State& bench) {
    PrintAll(bench, false, core::BillOfQuantities, BillFile(), "附18  单价分析表（云南）");
}
// The other walks of the users, each beside its floor: 附08, 附14 and 附07 on the bill, 03表
// (its pages of one sheet) on the budget.
void BM_PrintAllAnnex08(benchmark::State& bench) {
    PrintAll(bench, true, core::BillOfQuantities, BillFile(), "附08  单价分析表（08表合计）");
}
void BM_PrintAllAnnex08Floor(benchmark::State& bench) {
    PrintAll(bench, false, core::BillOfQuantities, BillFile(), "附08  单价分析表（08表合计）");
}
void BM_PrintAllAnnex14(benchmark::State& bench) {
    PrintAll(bench, true, core::BillOfQuantities, BillFile(), "附14  工程单价分析表（河北）");
}
void BM_PrintAllAnnex14Floor(benchmark::State& bench) {
    PrintAll(bench, false, core::BillOfQuantities, BillFile(), "附14  工程单价分析表（河北）");
}
void BM_PrintAllAnnex07(benchmark::State& bench) {
    PrintAll(bench, true, core::BillOfQuantities, BillFile(), "附07  单价分析表（03表分项）");
}
void BM_PrintAllAnnex07Floor(benchmark::State& bench) {
    PrintAll(bench, false, core::BillOfQuantities, BillFile(), "附07  单价分析表（03表分项）");
}
void BM_PrintAll03(benchmark::State& bench) {
    PrintAll(bench, true, core::Budget, BudgetFile(), "03表  建筑安装工程费计算表");
}
void BM_PrintAll03Floor(benchmark::State& bench) {
    PrintAll(bench, false, core::Budget, BudgetFile(), "03表  建筑安装工程费计算表");
}
BENCHMARK(BM_PrintAll08)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PrintAll08Floor)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PrintAllAnnex18)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PrintAllAnnex18Floor)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PrintAllAnnex08)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PrintAllAnnex08Floor)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PrintAllAnnex14)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PrintAllAnnex14Floor)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PrintAllAnnex07)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PrintAllAnnex07Floor)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PrintAll03)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PrintAll03Floor)->Unit(benchmark::kMillisecond)->Iterations(1);

// 到Excel of every sheet of 08表 (the first 250), the workbook built, sheets a second.
void ExcelAll08(benchmark::State& bench, bool onScreen) {
    Desktop();
    Program program(onScreen);
    program.Open(core::Budget, BudgetFile());
    reports::frmdywj& window = program.ReportWindow("08表  分项工程概（预）算表");
    const exports::PageTable* table = exports::PageTableOf("dexcel08");
    preview::ReportWindowAdapter link(window);
    const int count = exports::PageSheetCount(*table, program.app.State());
    const exports::PageRange range{1, std::min(count, exports::kMaxPageSheets), true};
    int sheets = 0;
    MemoryWatch memory;
    for (auto _ : bench) {
        ui::Workbook book;
        exports::BuildPageWorkbook(*table, program.app, link, range, book);
        sheets += range.last;
        benchmark::DoNotOptimize(book);
    }
    memory.Report(bench);
    bench.SetItemsProcessed(sheets);
}
void BM_ExcelAll08(benchmark::State& bench) { ExcelAll08(bench, true); }
void BM_ExcelAll08Floor(benchmark::State& bench) { ExcelAll08(bench, false); }
BENCHMARK(BM_ExcelAll08)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExcelAll08Floor)->Unit(benchmark::kMillisecond);


// The longest the window left a request unanswered while a command ran: a thread of its own asks
// every 10 ms, as a desktop asks a window to paint or to answer its ping, and each answer is noted
// when the window's event loop takes it.
class Unanswered {
public:
    Unanswered() : thread_([this] {
        while (asking_) {
            QMetaObject::invokeMethod(qApp, [this] { Answered(); }, Qt::QueuedConnection);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }) {
        clock_.start();
    }
    ~Unanswered() {
        asking_ = false;
        thread_.join();
        QCoreApplication::processEvents();
    }
    Unanswered(const Unanswered&) = delete;
    Unanswered& operator=(const Unanswered&) = delete;
    // The longest time between two answers, or since the last until now.
    double LongestMs() const { return static_cast<double>(std::max(longest_, clock_.elapsed() - last_)); }

private:
    void Answered() {
        const qint64 now = clock_.elapsed();
        longest_ = std::max(longest_, now - last_);
        last_ = now;
    }
    std::atomic<bool> asking_{true};
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
    std::thread thread_;
};

// 工程计算 on the budget of 200,000 rows through the command F5 runs, the main window shown (or,
// for the floor, never shown); range(0) 1: the first after the open, the resources in use collected
// first, 0: a later one. The side panel's box is emptied before each, so that each gives it the
// text whole (check 一 lists most rows: some 200,000 lines). Counter longest_unanswered_ms: the
// longest time the window answered nothing.
void CalculateVeryLarge(benchmark::State& bench, bool onScreen) {
    Desktop();
    Program program(onScreen);
    program.Open(core::Budget, VeryLargeBudgetFile());
    core::QfroadApp& app = program.app;
    const bool first = bench.range(0) == 1;
    double longest = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        if (first) app.State().totals.ResourcesCollected = 0;
        app.Main().Text1.SetText("");
        QCoreApplication::processEvents();
        bench.ResumeTiming();
        Unanswered watch;
        app.Commands().Run(core::Command::gcjs_Click);
        longest = std::max(longest, watch.LongestMs());
    }
    if (app.Main().StatusBar1.Panel(2).Text() != "计算完成") bench.SkipWithError("the calculation did not end");
    bench.counters["longest_unanswered_ms"] = longest;
    bench.counters["rows"] = 200000;
}
void BM_CalculateVeryLarge(benchmark::State& bench) { CalculateVeryLarge(bench, true); }
void BM_CalculateVeryLargeFloor(benchmark::State& bench) { CalculateVeryLarge(bench, false); }
BENCHMARK(BM_CalculateVeryLarge)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CalculateVeryLargeFloor)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

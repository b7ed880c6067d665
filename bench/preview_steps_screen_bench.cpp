// The print preview's steps as the user clicks them on the desktop binding (Qt on the offscreen
// platform): qfroad with the generated bill of bench_support.h (20,010 rows) saved, opened and
// computed, the report window on 附08 over it and the preview shown over that; then 下一张 (the next
// sheet: the report window's picker moves on, the sheet is drawn, laid out and painted) until the
// preview is painted again; and so of 08表 on the generated budget and of 附18 and 附14 on the bill,
// the preview maximised. The aim: each step within one frame, 16 ms.
// Run with QF_PROGRAM_DIR naming the built program folder (default ./program); QT_QPA_PLATFORM is
// set to offscreen unless given.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_support.h"
#include "apps/qfroad/program_bindings.h"
#include "calc/project_calculation.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/sheet_layout.h"
#include "screen_bench.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "preview/frmdyyl.h"
#include "preview/report_window_adapter.h"
#include "reports/frmdywj.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

namespace fs = std::filesystem;

using bench::Desktop;

// A copy of the program folder the project file and the report settings are written into.
fs::path ProgramCopy() { return bench::ProgramCopy("preview_steps_bench"); }

// The generated bill, saved.
fs::path BillFile() {
    static const fs::path file = [] {
        const fs::path path = ProgramCopy() / "大清单.gqf";
        bench::SaveLargeBill(path);
        return path;
    }();
    return file;
}

// The generated budget of 20,000 rows, saved.
fs::path BudgetFile() {
    static const fs::path file = [] {
        const fs::path path = ProgramCopy() / "大预算.ggy";
        bench::SaveGeneratedBudget(ProgramCopy(), path, bench::kLargeBudgetRows);
        return path;
    }();
    return file;
}

struct ShownPreview {
    bench::NoSettings settings;
    bench::NoFileAssociation association;
    bench::NoPasswordCrypto crypto;
    bench::NoWorkbookSaver workbooks;
    core::QfroadApp app{base::ProgramFolder(ProgramCopy()), settings, association, Desktop().Ui(), crypto, workbooks};
    qfroad::ProgramTables tables;
    std::unique_ptr<reports::frmdywj> window;
    std::unique_ptr<preview::ReportWindowAdapter> link;
    std::unique_ptr<preview::frmdyyl> shown;
    QTimer answering;

    // The project opened and computed, the report window on the table, the preview over it; with
    // maximised the preview fills the screen as the user who reads it sheet by sheet has it.
    ShownPreview(std::int16_t kind, const fs::path& project, const std::string& table, bool maximised) {
        // Every question answered with its first button.
        QObject::connect(&answering, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                if (!box->buttons().isEmpty()) box->buttons().first()->click();
        });
        answering.start(20);
        qfroad::BindProgram(app, tables);
        core::Drglj(app.State(), app.ProgramFolder(), app.Ui());
        core::ModPubVar& state = app.State();
        state.identity.ProjectKind = kind;
        state.identity.ProjectFilePath = base::NativePath(project);
        app.Main().VSFlexGrid1.SetCols(core::SheetColumnCount);
        if (core::Qddkwj(app) != core::ReadOutcome::Completed) return;
        core::Qdsbgsz(app);
        calc::Gcxmjs(app);
        app.Main().SetStartPosition(ui::StartUpPosition::Manual);
        app.Main().Move(0, 0, 12000, 8400);
        app.Ui().Show(app.Main());
        bench::Settle();
        window = std::make_unique<reports::frmdywj>(app, tables.reportTables);
        app.Ui().Show(*window, false, &app.Main());
        window->Combo11.UserSelected(window->Combo11.FindItem(table));
        window->SSTab1.SetTab(reports::TabData);
        bench::Settle();
        link = std::make_unique<preview::ReportWindowAdapter>(*window);
        shown = std::make_unique<preview::frmdyyl>(app, *link, tables.sheetRenderers);
        app.Ui().Show(*shown, false, window.get());
        if (maximised) shown->SetState(ui::WindowState::Maximized);
        bench::Settle();
    }
    int Sheets() const { return shown ? static_cast<int>(base::LenientNumber(shown->Text2.Text())) : 0; }
    int Sheet() const { return shown ? static_cast<int>(base::LenientNumber(shown->Text1.Text())) : 0; }
    // The button clicked and the preview painted.
    void Click(ui::CommandButton& button) {
        button.UserClicked();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (qtui::FormWindow* preview = Desktop().Ui().FindWindow(*shown)) preview->repaint();
    }
};

// One preview at a time: each holds its project, report window and preview.
ShownPreview& Preview(std::int16_t kind, const fs::path& project, const std::string& table, bool maximised) {
    static std::unique_ptr<ShownPreview> preview;
    static std::string shownTable;
    const std::string key = table + (maximised ? "/max" : "");
    if (!preview || shownTable != key) {
        preview.reset();
        preview = std::make_unique<ShownPreview>(kind, project, table, maximised);
        shownTable = key;
    }
    return *preview;
}

// 下一张 (the "." key's command) from the first sheet on; back to the first outside the timing
// every hundred steps.
void NextSheet(benchmark::State& bench, ShownPreview& preview) {
    if (preview.Sheets() < 100) {
        bench.SkipWithError("too few sheets: is QF_PROGRAM_DIR the program folder?");
        return;
    }
    int steps = 0;
    for (auto _ : bench) {
        if (++steps % 100 == 0 || preview.Sheet() >= preview.Sheets()) {
            bench.PauseTiming();
            preview.shown->Text1.SetText("2");
            preview.Click(preview.shown->Command9);  // 上一张, to the first
            bench.ResumeTiming();
        }
        preview.Click(preview.shown->Command10);
    }
    bench.counters["sheets"] = preview.Sheets();
}

void BM_NextSheetAnnex08(benchmark::State& bench) {
    NextSheet(bench, Preview(core::BillOfQuantities, BillFile(), "附08  单价分析表（08表合计）", false));
}
BENCHMARK(BM_NextSheetAnnex08)->Unit(benchmark::kMillisecond);

// The steps, the preview maximised: 08表 on the budget, 附08, 附18 and 附14 on the bill.
void BM_NextSheet08Maximised(benchmark::State& bench) {
    NextSheet(bench, Preview(core::Budget, BudgetFile(), "08表  分项工程概（预）算表", true));
}
BENCHMARK(BM_NextSheet08Maximised)->Unit(benchmark::kMillisecond);

void BM_NextSheetAnnex18Maximised(benchmark::State& bench) {
    NextSheet(bench, Preview(core::BillOfQuantities, BillFile(), "附18  单价分析表（云南）", true));
}
BENCHMARK(BM_NextSheetAnnex18Maximised)->Unit(benchmark::kMillisecond);

void BM_NextSheetAnnex14Maximised(benchmark::State& bench) {
    NextSheet(bench, Preview(core::BillOfQuantities, BillFile(), "附14  工程单价分析表（河北）", true));
}
BENCHMARK(BM_NextSheetAnnex14Maximised)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

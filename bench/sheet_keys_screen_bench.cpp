// qfroad's sheet keys on the generated budget of bench_support.h (20,071 rows: 20,000 generated,
// the part's head and the reserved rows) opened and computed in the shown, maximised main window,
// through the desktop binding: F8 (插入行) near the top of the sheet, the row then taken away again
// with F9 (删除行), and F9 itself; each until the event loop is idle again, the window painted. The
// aim: each within one frame, 16 ms. Counters: the main thread's processor time and the wall time of
// a press, medians, and the slowest press (key_timing.h).
// Run as the desktop shows it, under X with a window manager:
//   QT_QPA_PLATFORM=xcb xvfb-run -a tests/support/qt/run_under_openbox.sh build/bench/sheet_keys_screen_bench
// with QF_PROGRAM_DIR naming the built program folder (default ./program); QT_QPA_PLATFORM is set
// to offscreen unless given.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_support.h"
#include "apps/qfroad/program_bindings.h"
#include "calc/project_calculation.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/sheet_columns.h"
#include "core/sheet_layout.h"
#include "key_timing.h"
#include "screen_bench.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "ui/grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTableView>
#include <QTimer>

namespace {

namespace fs = std::filesystem;

using bench::Desktop;
using bench::KeyTimes;

// A copy of the program folder the project file is written into.
fs::path ProgramCopy() { return bench::ProgramCopy("sheet_keys_bench"); }

struct ShownBudget {
    bench::NoSettings settings;
    bench::NoFileAssociation association;
    bench::NoPasswordCrypto crypto;
    bench::NoWorkbookSaver workbooks;
    core::QfroadApp app{base::ProgramFolder(ProgramCopy()), settings, association, Desktop().Ui(), crypto, workbooks};
    qfroad::ProgramTables tables;
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    QTableView* body = nullptr;
    QTimer answering;

    ShownBudget() {
        // Every question answered with its first button.
        QObject::connect(&answering, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                if (!box->buttons().isEmpty()) box->buttons().first()->click();
        });
        answering.start(20);
        const fs::path project = ProgramCopy() / "大预算.ggy";
        bench::SaveGeneratedBudget(ProgramCopy(), project, bench::kLargeBudgetRows);
        qfroad::BindProgram(app, tables);
        core::Drglj(app.State(), app.ProgramFolder(), app.Ui());
        core::ModPubVar& state = app.State();
        state.identity.ProjectKind = core::Budget;
        state.identity.ProjectFilePath = base::NativePath(project);
        sheet.SetCols(core::SheetColumnCount);
        if (core::Qddkwj(app) != core::ReadOutcome::Completed) return;
        core::Qdsbgsz(app);
        calc::Gcxmjs(app);
        app.Ui().Show(app.Main());
        app.Main().SetState(ui::WindowState::Maximized);
        bench::RunFor(1000);
        answering.stop();
        if (qtui::FormWindow* window = Desktop().Ui().FindWindow(app.Main()))
            for (QTableView* view : window->findChildren<QTableView*>())
                if (view->isVisible() && view->objectName() == QLatin1String("body")) body = view;
        if (body != nullptr) body->setFocus();
        Top();
    }
    // The current cell on the name of a norm row near the top, the sheet scrolled to its top.
    void Top() {
        sheet.SetTopRow(1);
        sheet.Select(kRow, core::RowName);
        bench::RunUntilIdle();
    }
    static constexpr int kRow = 6;
};

ShownBudget& Budget() {
    static ShownBudget budget;
    return budget;
}

bool Ready(benchmark::State& bench) {
    ShownBudget& budget = Budget();
    if (budget.sheet.Rows() < 20000 || budget.body == nullptr) {
        bench.SkipWithError("the budget was not opened or shown: is QF_PROGRAM_DIR the program folder?");
        return false;
    }
    return true;
}

void Report(benchmark::State& bench, const KeyTimes& times, int rowsBefore) {
    times.Report(bench);
    bench.counters["rows"] = Budget().sheet.Rows();
    if (Budget().sheet.Rows() != rowsBefore) bench.SkipWithError("F8 and F9 did not keep the sheet's rows");
}

// F8 then F9 on the new row, so that the sheet keeps its rows.
void BM_InsertRowKey(benchmark::State& bench) {
    if (!Ready(bench)) return;
    ShownBudget& budget = Budget();
    budget.Top();
    const int rows = budget.sheet.Rows();
    KeyTimes times;
    for (auto _ : bench) {
        times.Press(budget.body, Qt::Key_F8);
        if (budget.sheet.Rows() != rows + 1) {
            bench.SkipWithError("F8 inserted no row");
            break;
        }
        budget.sheet.Select(ShownBudget::kRow + 1, core::RowName);
        KeyTimes::PressUntimed(budget.body, Qt::Key_F9);
        budget.Top();
    }
    Report(bench, times, rows);
}
BENCHMARK(BM_InsertRowKey)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_DeleteRowKey(benchmark::State& bench) {
    if (!Ready(bench)) return;
    ShownBudget& budget = Budget();
    budget.Top();
    const int rows = budget.sheet.Rows();
    KeyTimes times;
    for (auto _ : bench) {
        KeyTimes::PressUntimed(budget.body, Qt::Key_F8);
        budget.sheet.Select(ShownBudget::kRow + 1, core::RowName);
        bench::RunUntilIdle();
        times.Press(budget.body, Qt::Key_F9);
        budget.Top();
    }
    Report(bench, times, rows);
}
BENCHMARK(BM_DeleteRowKey)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

BENCHMARK_MAIN();

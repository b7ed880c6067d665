// The fee program's keys on a fee sheet of some 13,300 rows (a fee file imported from the generated
// bill of bench_support.h and saved) through the desktop binding, as the estimator presses them on
// the shown, maximised sheet: F8 (插入后行) and F9 (删除行) in the middle of the sheet, the arrow keys,
// Enter, Ctrl+End (to the last row) and Ctrl+S (保存, the fee file written); each until the event loop
// is idle again, the window painted. The aim: each within one frame, 16 ms. Counters: the main
// thread's processor time and the wall time of a press, medians, and the slowest press (key_timing.h).
// Run as the desktop shows it, under X with a window manager:
//   QT_QPA_PLATFORM=xcb xvfb-run -a tests/support/qt/run_under_openbox.sh build/bench/fee_keys_screen_bench
// with QF_PROGRAM_DIR naming the built program folder (default ./program); QT_QPA_PLATFORM is set
// to offscreen unless given.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "bench_folders.h"
#include "bench_support.h"
#include "apps/qffee/fee_app.h"
#include "apps/qffee/fee_file.h"
#include "apps/qffee/fee_sheet.h"
#include "apps/qffee/fee_state.h"
#include "apps/qffee/frmMain.h"
#include "base/paths.h"
#include "core/project_file.h"
#include "key_timing.h"
#include "screen_bench.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "ui/grid.h"

#include <QApplication>
#include <QTableView>

namespace {

namespace fs = std::filesystem;

using bench::Desktop;
using bench::KeyTimes;

// The large bill saved as a project, imported into the shown fee program and saved as its fee file.
struct ShownFeeSheet {
    bench::TempFolder folder{"qf-fee-keys-bench"};
    qtui::QtUiServices& qt = Desktop().Ui();
    bench::NoSettings settings;
    bench::NoPasswordCrypto crypto;
    bench::NoWorkbookSaver workbooks;
    qffee::FeeApp app{base::ProgramFolder(bench::ProgramDir()), settings, qt, crypto, workbooks};
    qffee::frmMain& main = app.Main();
    ui::Grid& sheet = app.Sheet();
    QTableView* body = nullptr;
    fs::path feeFile;

    ShownFeeSheet() {
        const fs::path project = folder.Root() / "大清单.gqf";
        {
            bench::LargeBill bill;
            core::Subbcwjsj(bill.app, project);
        }
        // The window as the program opens it: loaded maximised, then shown.
        qt.SetMainForm(&main);
        main.LoadForm();
        qt.Show(main);
        bench::RunFor(1000);
        app.State().FeeFilePath = base::NativePath(project);
        qffee::subdkwj(app);
        feeFile = folder.Root() / "大清单.qfe";
        app.State().FeeFilePath = base::NativePath(feeFile);
        qffee::subbcwj(app);
        bench::RunUntilIdle();
        if (qtui::FormWindow* window = qt.FindWindow(main))
            for (QTableView* view : window->findChildren<QTableView*>())
                if (view->isVisible() && view->objectName() == QLatin1String("body")) body = view;
        if (body != nullptr) body->setFocus();
        Middle();
    }
    // The current cell on the name of the middle row, in sight.
    void Middle() {
        sheet.Select(sheet.Rows() / 2, qffee::ItemNameColumn);
        sheet.ShowCell(sheet.Rows() / 2, qffee::ItemNameColumn);
        bench::RunUntilIdle();
    }
};

ShownFeeSheet& Fees() {
    static ShownFeeSheet fees;
    return fees;
}

bool Ready(benchmark::State& bench) {
    ShownFeeSheet& fees = Fees();
    if (fees.sheet.Rows() < 10000 || fees.body == nullptr || !fs::exists(fees.feeFile)) {
        bench.SkipWithError("the bill was not imported, saved or shown: is QF_PROGRAM_DIR the program folder?");
        return false;
    }
    return true;
}

void Report(benchmark::State& bench, const KeyTimes& times) {
    times.Report(bench);
    bench.counters["rows"] = Fees().sheet.Rows();
    // The window's size, as the window manager gave it.
    bench.counters["window_w"] = Fees().body->window()->width();
    bench.counters["window_h"] = Fees().body->window()->height();
}

// F8 then F9 in turn, so that the sheet keeps its rows.
void BM_InsertRowKey(benchmark::State& bench) {
    if (!Ready(bench)) return;
    ShownFeeSheet& fees = Fees();
    fees.Middle();
    KeyTimes times;
    for (auto _ : bench) {
        times.Press(fees.body, Qt::Key_F8);
        KeyTimes::PressUntimed(fees.body, Qt::Key_F9);
    }
    Report(bench, times);
}
BENCHMARK(BM_InsertRowKey)->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_DeleteRowKey(benchmark::State& bench) {
    if (!Ready(bench)) return;
    ShownFeeSheet& fees = Fees();
    fees.Middle();
    KeyTimes times;
    for (auto _ : bench) {
        KeyTimes::PressUntimed(fees.body, Qt::Key_F8);
        times.Press(fees.body, Qt::Key_F9);
    }
    Report(bench, times);
}
BENCHMARK(BM_DeleteRowKey)->Unit(benchmark::kMillisecond)->Iterations(60);

// Down and Up in turn.
void BM_ArrowKey(benchmark::State& bench) {
    if (!Ready(bench)) return;
    ShownFeeSheet& fees = Fees();
    fees.Middle();
    KeyTimes times;
    int k = 0;
    for (auto _ : bench) times.Press(fees.body, ++k % 2 == 0 ? Qt::Key_Down : Qt::Key_Up);
    Report(bench, times);
}
BENCHMARK(BM_ArrowKey)->Unit(benchmark::kMillisecond)->Iterations(60);

// Enter moves to the next row; an Up brings it back.
void BM_EnterKey(benchmark::State& bench) {
    if (!Ready(bench)) return;
    ShownFeeSheet& fees = Fees();
    fees.Middle();
    KeyTimes times;
    for (auto _ : bench) {
        times.Press(fees.body, Qt::Key_Return);
        KeyTimes::PressUntimed(fees.body, Qt::Key_Up);
    }
    Report(bench, times);
}
BENCHMARK(BM_EnterKey)->Unit(benchmark::kMillisecond)->Iterations(60);

// A quantity typed into the first period's cell of a numbered item row in the middle of the sheet,
// and Enter: the edit ends, the amount beside it, the row's totals and the grand totals are written.
void BM_QuantityEnterKey(benchmark::State& bench) {
    if (!Ready(bench)) return;
    ShownFeeSheet& fees = Fees();
    int row = fees.sheet.Rows() / 2;
    while (row < fees.sheet.Rows() - 1 && !qffee::IsNumberedRow(fees.sheet, row)) ++row;
    fees.sheet.Select(row, qffee::FirstPeriodColumn);
    fees.sheet.ShowCell(row, qffee::FirstPeriodColumn);
    bench::RunUntilIdle();
    KeyTimes times;
    int k = 0;
    for (auto _ : bench) {
        QTest::keyClicks(QApplication::focusWidget(), QString::number(++k % 9 + 1));
        bench::RunUntilIdle();
        times.Press(fees.body, Qt::Key_Return);
        fees.sheet.Select(row, qffee::FirstPeriodColumn);
        bench::RunUntilIdle();
    }
    Report(bench, times);
    if (fees.sheet.Text(row, qffee::FirstPeriodColumn) != std::to_string(k % 9 + 1))
        bench.SkipWithError("the typed quantity did not reach its cell");
    fees.Middle();
}
BENCHMARK(BM_QuantityEnterKey)->Unit(benchmark::kMillisecond)->Iterations(40);

// Ctrl+End from the middle of the sheet to its last row; the sheet brought back to the middle.
void BM_CtrlEndKey(benchmark::State& bench) {
    if (!Ready(bench)) return;
    ShownFeeSheet& fees = Fees();
    KeyTimes times;
    for (auto _ : bench) {
        fees.Middle();
        times.Press(fees.body, Qt::Key_End, Qt::ControlModifier);
    }
    Report(bench, times);
    if (fees.sheet.Row() != fees.sheet.Rows() - 1) bench.SkipWithError("Ctrl+End did not reach the last row");
    fees.Middle();
}
BENCHMARK(BM_CtrlEndKey)->Unit(benchmark::kMillisecond)->Iterations(30);

// Ctrl+S on the changed sheet: the fee file written over the one it was read from.
void BM_SaveKey(benchmark::State& bench) {
    if (!Ready(bench)) return;
    ShownFeeSheet& fees = Fees();
    fees.Middle();
    KeyTimes times;
    for (auto _ : bench) {
        fees.app.State().FeeSheetModified = 1;
        times.Press(fees.body, Qt::Key_S, Qt::ControlModifier);
    }
    Report(bench, times);
    if (fees.app.State().FeeSheetModified != 0) bench.SkipWithError("Ctrl+S did not save the sheet");
}
BENCHMARK(BM_SaveKey)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();

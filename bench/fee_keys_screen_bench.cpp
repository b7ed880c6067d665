// The fee program's keys on a fee sheet of some 13,300 rows (a fee file imported from the generated
// bill of bench_support.h) through the desktop binding (Qt on the offscreen platform), as the
// estimator presses them on the shown sheet: F8 (插入后行) and F9 (删除行) in the middle of the
// sheet, the arrow keys and Enter; each until the window is painted again. The aim: each within one
// frame, 16 ms.
// Run with QF_PROGRAM_DIR naming the built program folder (default ./program); QT_QPA_PLATFORM is
// set to offscreen unless given.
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
#include "core/project_file.h"
#include "screen_bench.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "ui/grid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTableView>

namespace {

namespace fs = std::filesystem;

using bench::Desktop;

// The large bill saved as a project and imported into the shown fee program.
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

    ShownFeeSheet() {
        const fs::path project = folder.Root() / "大清单.gqf";
        {
            bench::LargeBill bill;
            core::Subbcwjsj(bill.app, project);
        }
        bench::ShowMainWindow(qt, main);
        app.State().FeeFilePath = base::NativePath(project);
        qffee::subdkwj(app);
        bench::Settle();
        if (qtui::FormWindow* window = qt.FindWindow(main))
            for (QTableView* view : window->findChildren<QTableView*>())
                if (view->isVisible() && view->objectName() == QLatin1String("body")) body = view;
        if (body != nullptr) body->setFocus();
        sheet.Select(sheet.Rows() / 2, qffee::ItemNameColumn);
        sheet.ShowCell(sheet.Rows() / 2, qffee::ItemNameColumn);
        bench::Settle();
    }
    // The key pressed and let go on the sheet, and the window painted.
    void Press(int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : body;
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        body->window()->repaint();
    }
};

ShownFeeSheet& Fees() {
    static ShownFeeSheet fees;
    return fees;
}

void Report(benchmark::State& bench) { bench.counters["rows"] = Fees().sheet.Rows(); }

bool Ready(benchmark::State& bench) {
    ShownFeeSheet& fees = Fees();
    if (fees.sheet.Rows() < 10000 || fees.body == nullptr) {
        bench.SkipWithError("the bill was not imported or shown: is QF_PROGRAM_DIR the program folder?");
        return false;
    }
    return true;
}

// F8 then F9 in turn, so that the sheet keeps its rows.
void BM_InsertRowKey(benchmark::State& bench) {
    if (!Ready(bench)) return;
    ShownFeeSheet& fees = Fees();
    for (auto _ : bench) {
        fees.Press(Qt::Key_F8);
        bench.PauseTiming();
        fees.Press(Qt::Key_F9);
        bench.ResumeTiming();
    }
    Report(bench);
}
BENCHMARK(BM_InsertRowKey)->Unit(benchmark::kMillisecond);

void BM_DeleteRowKey(benchmark::State& bench) {
    if (!Ready(bench)) return;
    ShownFeeSheet& fees = Fees();
    for (auto _ : bench) {
        bench.PauseTiming();
        fees.Press(Qt::Key_F8);
        bench.ResumeTiming();
        fees.Press(Qt::Key_F9);
    }
    Report(bench);
}
BENCHMARK(BM_DeleteRowKey)->Unit(benchmark::kMillisecond);

// Down and Up in turn.
void BM_ArrowKey(benchmark::State& bench) {
    if (!Ready(bench)) return;
    ShownFeeSheet& fees = Fees();
    int k = 0;
    for (auto _ : bench) fees.Press(++k % 2 == 0 ? Qt::Key_Down : Qt::Key_Up);
    Report(bench);
}
BENCHMARK(BM_ArrowKey)->Unit(benchmark::kMillisecond);

// Enter moves to the next row; an Up outside the timing brings it back.
void BM_EnterKey(benchmark::State& bench) {
    if (!Ready(bench)) return;
    ShownFeeSheet& fees = Fees();
    for (auto _ : bench) {
        fees.Press(Qt::Key_Return);
        bench.PauseTiming();
        fees.Press(Qt::Key_Up);
        bench.ResumeTiming();
    }
    Report(bench);
}
BENCHMARK(BM_EnterKey)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

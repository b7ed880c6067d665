// The editing tool's preview of a generated budget norm book of 19,800 norms through the desktop
// binding (Qt on the offscreen platform), as the user meets it: the main window shown with the book
// open, the toolbar's 预览 clicked, and the pages laid out and painted in the page view; then the
// next page (Page Down on the shown pages) until it is painted. Beside the preview its floor in the
// same run: the same grid's cells copied into a page table and its pages laid out by the page
// document's own estimate, with no row fitted to its texts and nothing shown.
// Run with QF_PROGRAM_DIR unset (the book's folder is generated); QT_QPA_PLATFORM is set to offscreen
// unless given.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "apps/qfedit/edit_app.h"
#include "apps/qfedit/frmqfedit.h"
#include "base/paths.h"
#include "bench_folders.h"
#include "screen_bench.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "ui/grid.h"
#include "ui/page_document.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QKeyEvent>

namespace {

namespace fs = std::filesystem;

constexpr int kNorms = 19800;

using bench::Desktop;

struct ShownBook {
    bench::TempFolder folder{"qf-norm-book-screen-bench"};
    qtui::QtUiServices& qt = Desktop().Ui();
    qfedit::EditApp app{base::ProgramFolder((bench::WriteNormBook(folder.Root(), kNorms), folder.Root())), qt};
    qfedit::frmqfedit& main = app.Main();

    ShownBook() {
        bench::ShowMainWindow(qt, main);
        main.cddkysmc.UserClicked();
        bench::Settle();
    }
    bool Opened() const { return app.DataGrid().Rows() == kNorms + 2; }
    bool Previewing() const { return main.VSPrinter1.Visible(); }
    int Pages() const { return main.VSPrinter1.Document().PageCount(); }
};

ShownBook& Book() {
    static ShownBook book;
    return book;
}

void ReportNorms(benchmark::State& bench) {
    bench.counters["norms"] = kNorms;
    if (Book().Previewing()) bench.counters["pages"] = Book().Pages();
}

// 预览 clicked and the pages painted; the preview closed again outside the timing.
void BM_PreviewBook(benchmark::State& bench) {
    ShownBook& book = Book();
    if (!book.Opened()) {
        bench.SkipWithError("the book was not opened whole");
        return;
    }
    for (auto _ : bench) {
        book.main.cdyulan.UserClicked();
        bench::Settle();
        bench.PauseTiming();
        if (!book.Previewing()) bench.SkipWithError("no preview was shown");
        book.main.cdyulan.UserClicked();
        bench::Settle();
        bench.ResumeTiming();
    }
    ReportNorms(bench);
}
BENCHMARK(BM_PreviewBook)->Unit(benchmark::kMillisecond);

// The floor: the grid's cells into one page table, its pages laid out by the estimate.
void BM_PreviewBookFloor(benchmark::State& bench) {
    ShownBook& book = Book();
    const ui::Grid& grid = book.app.DataGrid();
    for (auto _ : bench) {
        ui::PageDocument doc;
        doc.StartDoc();
        ui::PageTable& table = doc.StartTable();
        table.SetCols(grid.Cols());
        table.SetRows(grid.Rows());
        for (int c = 0; c < grid.Cols(); ++c) {
            table.SetColWidth(c + 1, c + 1, grid.ColWidth(c));
            for (int r = 0; r < grid.Rows(); ++r) table.SetText(r + 1, c + 1, grid.TextMatrix(r, c));
        }
        doc.EndTable();
        doc.EndDoc();
        benchmark::DoNotOptimize(ui::LayOutPages(doc, ui::EstimatedTextWidth()).size());
    }
    ReportNorms(bench);
}
BENCHMARK(BM_PreviewBookFloor)->Unit(benchmark::kMillisecond);

// Page Down on the shown pages, until the next page is painted; from the first page to the tenth
// and back to the first again, so that every step scrolls.
void BM_PreviewPageStep(benchmark::State& bench) {
    ShownBook& book = Book();
    if (!book.Previewing()) book.main.cdyulan.UserClicked();
    bench::Settle();
    auto* window = book.qt.FindWindow(book.main);
    auto* area = window != nullptr ? window->findChild<QScrollArea*>() : nullptr;
    if (area == nullptr || book.Pages() < 20) {
        bench.SkipWithError("no pages shown");
        return;
    }
    int steps = 0;
    for (auto _ : bench) {
        if (++steps % 10 == 0) {
            bench.PauseTiming();
            area->verticalScrollBar()->setValue(0);
            bench::Settle();
            bench.ResumeTiming();
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(area, &press);
        QApplication::sendEvent(area, &release);
        area->viewport()->repaint();
    }
    ReportNorms(bench);
}
BENCHMARK(BM_PreviewPageStep)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The editing tool's preview of a generated budget norm book of 19,800 norms through the desktop
// binding (Qt on the offscreen platform), as the user meets it: the main window shown with the book
// open, the toolbar's 预览 clicked, and the pages laid out and painted in the page view; then the
// next page (Page Down on the shown pages) until it is painted. Beside the preview its floor in the
// same run: the same grid's cells copied into a page table, its pages broken by the page document's
// own estimate and the first laid out, with no row fitted to its texts and nothing shown.
// BM_PreviewFirstPage times what the user waits for: from the press and release of the mouse on the
// toolbar's 预览 key until the page view has painted the first page of the new document, the first
// preview of the run (nothing measured or laid out before it) apart as cold_ms. On a desktop with a
// window manager:
//   QT_QPA_PLATFORM=xcb xvfb-run -a tests/support/qt/run_under_openbox.sh
//       build/bench/norm_book_screen_bench --benchmark_filter=FirstPage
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
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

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

// The toolbar key with the tip, as the user sees it.
QToolButton* ToolKey(QWidget* window, const QString& tip) {
    for (QToolButton* key : window->findChildren<QToolButton*>())
        if (key->isVisible() && (key->toolTip() == tip || (key->defaultAction() && key->defaultAction()->toolTip() == tip)))
            return key;
    return nullptr;
}

// The left button pressed and released in the middle of the widget.
void ClickOn(QWidget* widget) {
    const QPointF local(widget->width() / 2.0, widget->height() / 2.0);
    const QPointF global = widget->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// The end of the page view's first paint after its document ended while armed: the filter runs the
// paint itself, so that the clock is read when the paint is done.
class FirstPaintAfterEnd final : public QObject {
public:
    FirstPaintAfterEnd(QWidget* canvas, ui::PageDocument& document) : canvas_(canvas) {
        document.DocumentEnded.Connect([this] { ended_ = armed_; });
        canvas_->installEventFilter(this);
    }
    void Arm() {
        armed_ = true;
        ended_ = false;
        painted_ = false;
        clock_.start();
    }
    // Nanoseconds from Arm to the end of the paint; -1 when nothing was painted within the limit.
    qint64 Wait(int limitMs) {
        QElapsedTimer waited;
        waited.start();
        while (!painted_ && waited.elapsed() < limitMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        armed_ = false;
        return painted_ ? paintedAt_ : -1;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object != canvas_ || event->type() != QEvent::Paint || !ended_ || painted_ || inside_) return false;
        inside_ = true;
        QCoreApplication::sendEvent(object, event);
        inside_ = false;
        paintedAt_ = clock_.nsecsElapsed();
        painted_ = true;
        return true;
    }

private:
    QWidget* canvas_;
    QElapsedTimer clock_;
    bool armed_ = false, ended_ = false, painted_ = false, inside_ = false;
    qint64 paintedAt_ = -1;
};

// 预览 clicked on the toolbar until the first page is painted; the preview closed again by the same
// key outside the timing. Beside it, until the click's handler returned with the whole book built
// (cold_whole_ms the first preview's, whole_ms the mean of those after it).
void BM_PreviewFirstPage(benchmark::State& bench) {
    static double coldMs = -1, coldWholeMs = -1;
    ShownBook& book = Book();
    auto* window = book.qt.FindWindow(book.main);
    auto* area = window != nullptr ? window->findChild<QScrollArea*>() : nullptr;
    QToolButton* key = window != nullptr ? ToolKey(window, QStringLiteral("预览、关闭")) : nullptr;
    if (!book.Opened() || area == nullptr || area->widget() == nullptr || key == nullptr) {
        bench.SkipWithError("the book was not opened whole, or its window has no page view or 预览 key");
        return;
    }
    // For the whole run: the document's event keeps its handler.
    static FirstPaintAfterEnd paint(area->widget(), book.main.VSPrinter1.Document());
    double wholeMs = 0;
    int again = 0;
    for (auto _ : bench) {
        paint.Arm();
        QElapsedTimer whole;
        whole.start();
        ClickOn(key);
        // The click's handler has returned: the whole book is built, the wait cursor gone.
        const double handledMs = whole.nsecsElapsed() / 1e6;
        const qint64 ns = paint.Wait(60000);
        if (ns < 0 || !book.Previewing()) {
            bench.SkipWithError("no page was painted");
            return;
        }
        if (coldMs < 0) {
            coldMs = ns / 1e6;
            coldWholeMs = handledMs;
        } else {
            wholeMs += handledMs;
            ++again;
        }
        bench.SetIterationTime(ns / 1e9);
        ClickOn(ToolKey(window, QStringLiteral("预览、关闭")));
        bench::Settle();
    }
    bench.counters["cold_ms"] = coldMs;
    bench.counters["cold_whole_ms"] = coldWholeMs;
    if (again > 0) bench.counters["whole_ms"] = wholeMs / again;
    ReportNorms(bench);
}
// First of all: its first preview is the run's first.
BENCHMARK(BM_PreviewFirstPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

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

// The floor: the grid's cells into one page table, its pages broken by the page document's own
// estimate and the first of them laid out.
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
        const ui::PagedDocument pages(doc, ui::EstimatedTextWidth());
        benchmark::DoNotOptimize(pages.Page(0).texts.size());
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

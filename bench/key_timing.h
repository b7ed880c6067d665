// bench/key_timing.h — a key pressed on a shown window as the user presses it (through the desktop's
// key path: the shortcuts first, then the focused widget) and timed as the user waits for it: from
// the key to the next time the event loop would wait, so that the window's paint (under X, its image
// sent to the server) is included. Each press is timed in the main thread's processor time and in
// wall time; a benchmark reports both as medians (cpu_ms, wall_ms), the slowest (wall_max_ms) and
// the paints of the sheet's cells a press brings (paints).
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "thread_clock.h"

#include <QAbstractEventDispatcher>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

namespace bench {

// The event loop run until it has nothing left: every posted event, paint and X event handled.
inline void RunUntilIdle() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int turn = 0; turn < 1000 && dispatcher->processEvents(QEventLoop::AllEvents); ++turn) {
    }
}

// The event loop run for ms milliseconds: a window manager's answers (a frame, a maximised size)
// come back in that time.
inline void RunFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents();
    }
    RunUntilIdle();
}

// The paints a widget gets: a key should paint the sheet once.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    ~PaintCount() override { widget_->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }

private:
    QWidget* widget_;
};

// The times of one benchmark's presses.
class KeyTimes {
public:
    // The key (with its modifiers) pressed and let go on the focused widget (or on fallback), until
    // the loop is idle again; timed.
    // The paints of painted (by default the cells of the fallback's view) are counted.
    void Press(QWidget* fallback, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QWidget* painted = nullptr) {
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : fallback;
        auto* area = qobject_cast<QAbstractScrollArea*>(fallback);
        PaintCount count(painted != nullptr ? painted : area != nullptr ? area->viewport() : fallback);
        const double cpu0 = ThreadSeconds();
        const auto wall0 = std::chrono::steady_clock::now();
        QTest::keyClick(target, key, modifiers);
        RunUntilIdle();
        const auto wall1 = std::chrono::steady_clock::now();
        cpu_.push_back(1e3 * (ThreadSeconds() - cpu0));
        wall_.push_back(1e3 * std::chrono::duration<double>(wall1 - wall0).count());
        paints_ += count.paints;
    }
    // The same, untimed: the press that brings the sheet back between two timed ones.
    static void PressUntimed(QWidget* fallback, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : fallback;
        QTest::keyClick(target, key, modifiers);
        RunUntilIdle();
    }
    void Report(benchmark::State& bench) const {
        if (wall_.empty()) return;
        bench.counters["cpu_ms"] = Median(cpu_);
        bench.counters["wall_ms"] = Median(wall_);
        bench.counters["wall_max_ms"] = *std::max_element(wall_.begin(), wall_.end());
        bench.counters["paints"] = static_cast<double>(paints_) / static_cast<double>(wall_.size());
    }

private:
    std::vector<double> cpu_;
    std::vector<double> wall_;
    int paints_ = 0;
};

}  // namespace bench

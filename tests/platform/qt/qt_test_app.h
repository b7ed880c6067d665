// tests/platform/qt/qt_test_app.h — the one Qt application of the test program, and small helpers
// to find widgets and let the event loop run.
#pragma once

#include <QApplication>
#include <QList>
#include <QWidget>

#include <functional>

namespace qtui {
class QtApplication;
class QtUiServices;
class FormWindow;
}  // namespace qtui

namespace ui {
class Form;
}

namespace qftest {

qtui::QtApplication& QtTestApp();
qtui::QtUiServices& QtUi();

// Lets queued events (deferred bindings, layouts, timers) run.
void ProcessEvents(int milliseconds = 0);
// Runs the event loop until done() holds, at most milliseconds; whether it came to hold.
bool WaitUntil(const std::function<bool()>& done, int milliseconds = 3000);

// Types text into a widget key by key, Chinese characters included (as an input method hands them
// over: key events that carry a character and no key of their own).
void TypeText(QWidget* widget, const QString& text);

// The window the binding shows for a form (nullptr when none).
qtui::FormWindow* WindowOf(const ui::Form& form);

// The first widget of type W under root for which match holds.
template <class W>
W* FindWidget(QWidget* root, const std::function<bool(W*)>& match = {}) {
    if (root == nullptr) return nullptr;
    for (W* widget : root->findChildren<W*>()) {
        if (!match || match(widget)) return widget;
    }
    return nullptr;
}

}  // namespace qftest

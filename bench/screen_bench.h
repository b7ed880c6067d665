// bench/screen_bench.h — the desktop of a benchmark that runs through the Qt binding: one Qt
// application for the program's run, on the offscreen platform unless QT_QPA_PLATFORM names another,
// and the event loop run until what was shown is painted.
#pragma once

#include <cstdlib>

#include "platform/qt/application.h"
#include "platform/qt/ui_services.h"
#include "ui/form.h"

#include <QCoreApplication>

namespace bench {

inline qtui::QtApplication& Desktop() {
    static int argc = 1;
    static char programName[] = "qf_screen_bench";
    static char* argv[] = {programName, nullptr};
    static qtui::QtApplication* application = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new qtui::QtApplication(argc, argv, "qf_screen_bench");
    }();
    return *application;
}

// What was shown and posted is handled and painted.
inline void Settle() {
    for (int k = 0; k < 3; ++k) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The program's main window loaded and shown in a window of one size for every run (1000 × 600
// pixels, not maximised), as the desktop shows it.
inline void ShowMainWindow(qtui::QtUiServices& qt, ui::Form& main) {
    qt.SetMainForm(&main);
    main.LoadForm();
    main.SetState(ui::WindowState::Normal);
    main.SetStartPosition(ui::StartUpPosition::Manual);
    main.Move(0, 0, 15000, 9000);
    qt.Show(main);
}

}  // namespace bench

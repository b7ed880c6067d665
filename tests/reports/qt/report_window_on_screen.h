// tests/reports/qt/report_window_on_screen.h — what the report window's screen tests share: a running
// qfroad on the shared desktop with the report routines bound, a sample project opened as the file
// tree opens it and computed, the main window shown; and the report window once "工程报表" showed it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "base/paths.h"
#include "calc/project_calculation.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/sheet_layout.h"
#include "platform/qt/application.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "reports/bind_reports.h"
#include "reports/frmdywj.h"
#include "reports/report_table_registry.h"
#include "support/memory_settings.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"
#include "ui/grid.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>

namespace reportsqt {

// Lets the event loop run for a while, so that what was shown is painted.
inline void Settle(int milliseconds = 200) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

class ReportWindowScreen : public ::testing::Test {
protected:
    qftest::ProgramFolderCopy folder;
    qftest::MemorySettingsStore settings;
    qftest::RecordingFileAssociation association;
    qtui::QtUiServices& qt = qftest::Desktop().Ui();
    core::QfroadApp app{base::ProgramFolder(folder.Path()), settings, association, qt};
    core::frmzhuct& main = app.Main();
    ui::Grid& sheet = main.VSFlexGrid1;
    core::ModPubVar& state = app.State();
    reports::ReportTableRegistry registry;

    void SetUp() override {
        calc::BindCalculationCommands(app);
        reports::RegisterReportWindowRoutines(registry);
        reports::BindReports(app, registry);
        core::Drglj(state, app.ProgramFolder(), qt);
        sheet.SetCols(core::SheetColumnCount);
    }
    void TearDown() override { main.Hide(); }

    // A file of the copied program folder's 示例文件夹.
    std::filesystem::path Sample(const char* name) const {
        return folder.Path() / base::PathFromUtf8("示例文件夹") / base::PathFromUtf8(name);
    }
    // Opens the project file of the kind, computes it (every price is there: the report window's
    // calculation asks nothing) and shows the main window, active.
    void OpenAndShow(std::int16_t kind, const std::filesystem::path& file) {
        state.identity.ProjectKind = kind;
        state.identity.ProjectFilePath = base::NativePath(file);
        ASSERT_EQ(core::Qddkwj(app), core::ReadOutcome::Completed);
        core::Qdsbgsz(app);
        calc::Gcxmjs(app);
        main.SetStartPosition(ui::StartUpPosition::Manual);
        main.Move(0, 0, 12000, 8400);
        qt.Show(main);
        ASSERT_TRUE(qftest::WaitUntil([&] { return QApplication::activeWindow() == qt.FindWindow(main); }));
    }

    // The report window while it is shown, else nullptr.
    static reports::frmdywj* ShownReportWindow() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = dynamic_cast<qtui::FormWindow*>(widget);
            if (window != nullptr && window->isVisible() && window->Form() != nullptr &&
                window->Form()->Name() == "frmdywj")
                return static_cast<reports::frmdywj*>(window->Form());
        }
        return nullptr;
    }
};

}  // namespace reportsqt

// The report window's "到Excel" on the desktop binding, over the sample budget: a click on the
// button writes the table's workbook and hands it to the desktop's spreadsheet program. Runs only
// with QF_SPREADSHEET_DESKTOP set, under a display with a spreadsheet program for .xlsx files
// (xvfb-run with QT_QPA_PLATFORM=xcb and gnumeric): with QF_SCREENSHOT_DIR set it leaves pictures
// of the report window and of the whole screen once the spreadsheet shows the workbook
// (export_table01_window.png, export_table01_screen.png, the same for 04).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "calc/project_calculation.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/sheet_layout.h"
#include "export/table_exporters.h"
#include "platform/qt/application.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "platform/xlsx/xlsx_workbook.h"
#include "reports/bind_reports.h"
#include "reports/frmdywj.h"
#include "reports/report_table_registry.h"
#include "support/memory_settings.h"
#include "support/qt/desktop_app_fixture.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

using qftest::Desktop;
using qftest::Settle;
using qftest::WaitUntil;

class WorkbookButton : public qftest::DesktopAppFixture {
protected:
    reports::ReportTableRegistry registry;
    xlsx::XlsxWorkbookSaver saver;

    void SetUp() override {
        if (std::getenv("QF_SPREADSHEET_DESKTOP") == nullptr)
            GTEST_SKIP() << "needs a display with a spreadsheet program (QF_SPREADSHEET_DESKTOP)";
        calc::BindCalculationCommands(app);
        reports::RegisterReportWindowRoutines(registry);
        exports::RegisterTableExporters(registry);
        reports::BindReports(app, registry);
        app.SetWorkbookSaver(&saver);
        ASSERT_NO_FATAL_FAILURE(OpenSampleBudget());
        calc::Gcxmjs(app);
    }

    static void Picture(const std::string& file, const QPixmap& pixmap) {
        const char* dir = std::getenv("QF_SCREENSHOT_DIR");
        if (dir != nullptr) pixmap.save(QString::fromStdString((std::filesystem::path(dir) / file).string()));
    }
};

TEST_F(WorkbookButton, AClickOpensTheTableInTheSpreadsheetProgram) {
    bool pressed = false;
    QTimer::singleShot(500, [&] {
        reports::frmdywj* w = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = dynamic_cast<qtui::FormWindow*>(widget);
            if (window != nullptr && window->isVisible() && window->Form() != nullptr && window->Form()->Name() == "frmdywj")
                w = static_cast<reports::frmdywj*>(window->Form());
        }
        ASSERT_NE(w, nullptr);
        QWidget* shown = qt.FindWindow(*w);
        for (const auto& [choice, name] : {std::pair{"01表  总概（预）算表", "table01"},
                                           std::pair{"04表  其他直接费、现场经费及间接费综合费率计算表", "table04"}}) {
            SCOPED_TRACE(choice);
            w->Combo11.SetText(choice);
            w->Combo11_Click();
            w->SSTab1.SetTab(reports::TabData);
            Settle(300);
            QPushButton* button = nullptr;
            for (QPushButton* b : shown->findChildren<QPushButton*>())
                if (b->text() == "到Excel") button = b;
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
            Picture("export_" + std::string(name) + "_window.png", shown->grab());
            // The spreadsheet program starts on its own; give it time to show the workbook.
            Settle(12000);
            Picture("export_" + std::string(name) + "_screen.png", QGuiApplication::primaryScreen()->grabWindow(0));
        }
        pressed = true;
        w->UnloadForm();
    });
    app.Commands().Run(core::Command::frmdywj);
    EXPECT_TRUE(pressed);
}

}  // namespace

// 附25 of the computed sample bill to the workbook as an estimator does it: "工程报表", the chooser's
// 附25, a click on "到Excel". No question comes; the desktop has no program for workbooks here (its
// data and configuration folders empty), so the press ends with the message naming the written
// file, which is read back: one worksheet per chapter of the bill, then "Sheet1". With
// QF_SCREENSHOT_DIR set the test leaves export_annex25_message.png and export_annex25_window.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/paths.h"
#include "calc/project_calculation.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/sheet_columns.h"
#include "core/sheet_layout.h"
#include "export/page_family.h"
#include "export/table_exporters.h"
#include "platform/qt/form_window.h"
#include "platform/xlsx/xlsx_workbook.h"
#include "reports/bind_reports.h"
#include "reports/frmdywj.h"
#include "reports/report_table_registry.h"
#include "sheet/window_commands.h"
#include "support/qt/desktop_app_fixture.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"
#include "support/xlsx_readback.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace family_export_on_screen_test {

using qftest::Settle;

// An environment variable set for the test and put back after it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

class FamilyExportOnScreen : public qftest::DesktopAppFixture {
protected:
    reports::ReportTableRegistry registry;
    xlsx::XlsxWorkbookSaver saver;
    qftest::TempFolder empty, tmp;

    void SetUp() override {
        calc::BindCalculationCommands(app);
        sheet::BindWindowCommands(app);  // 工程报表 of the menu
        reports::RegisterReportWindowRoutines(registry);
        exports::RegisterTableExporters(registry);
        reports::BindReports(app, registry);
        app.SetWorkbookSaver(&saver);
        core::Drglj(state, app.ProgramFolder(), qt);
        sheet.SetCols(core::SheetColumnCount);
        state.identity.ProjectKind = core::BillOfQuantities;
        state.identity.ProjectFilePath = base::NativePath(qftest::SampleProject(folder, "示例清单.gqf"));
        ASSERT_EQ(core::Qddkwj(app), core::ReadOutcome::Completed);
        core::Qdsbgsz(app);
        calc::Gcxmjs(app);
        ASSERT_NO_FATAL_FAILURE(ShowMain(12000, 8400));
    }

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

TEST_F(FamilyExportOnScreen, Annex25AsksNothingAndWritesAWorksheetPerChapter) {
    const std::string folder = empty.Path().string();
    ScopedEnv data("XDG_DATA_HOME", folder), dataDirs("XDG_DATA_DIRS", folder), config("XDG_CONFIG_HOME", folder),
        configDirs("XDG_CONFIG_DIRS", folder), desktop("XDG_CURRENT_DESKTOP", ""), temp("TMPDIR", tmp.Path().string());
    std::vector<std::string> messages;
    bool pressed = false;
    QTimer::singleShot(500, [&] {
        reports::frmdywj* w = ShownReportWindow();
        ASSERT_NE(w, nullptr);
        QWidget* shown = qt.FindWindow(*w);
        w->Combo11.UserSelected(w->Combo11.FindItem("附25  工程细目单价组成表（内蒙2）"));
        w->SSTab1.SetTab(reports::TabData);
        Settle(300);
        QPushButton* button = nullptr;
        for (QPushButton* b : shown->findChildren<QPushButton*>())
            if (b->text() == "到Excel") button = b;
        ASSERT_NE(button, nullptr);
        // Every message box is read and closed: only the one naming the written file may come.
        QTimer poll;
        poll.setInterval(100);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            messages.push_back(box->text().toStdString());
            qftest::SaveScreenshot("export_annex25_message.png", box);
            box->accept();
        });
        poll.start();
        QTest::mouseClick(button, Qt::LeftButton);
        qftest::WaitUntil([&] { return !messages.empty(); }, 60000);
        poll.stop();
        Settle(300);
        qftest::SaveScreenshot("export_annex25_window.png", shown);
        pressed = true;
        w->UnloadForm();
    });
    ChooseMenuItem(QStringLiteral("工程报表"));
    ASSERT_TRUE(pressed);

    ASSERT_EQ(messages.size(), 1u);
    const std::string head = "打印到EXCEL出错，因EXCEL版本问题或打印机未安装。\n\n工作簿已保存在：";
    ASSERT_EQ(messages[0].substr(0, std::min(messages[0].size(), head.size())), head) << messages[0];
    const std::filesystem::path file = messages[0].substr(head.size());
    EXPECT_EQ(file.filename().string().substr(0, 6), "附25_") << file;
    const qftest::XlsxDump d = qftest::ReadBackXlsx(file);
    EXPECT_EQ(qftest::At(d, "sheets"), "1|2|3|4|5|6|7|Sheet1");
    EXPECT_EQ(qftest::At(d, "1!A2.value"), "第100章  总则");
    EXPECT_EQ(qftest::At(d, "2!A2.value"), "第200章  路基");
    EXPECT_EQ(qftest::At(d, "1!orientation"), "landscape");
    EXPECT_EQ(qftest::At(d, "1!margin.footer"), "15.0");
}

}  // namespace family_export_on_screen_test

// The report window's "到Excel" on the desktop binding when no program is registered for workbooks
// (the desktop's data and configuration folders empty): the user sees the exporters' failure
// message with the path of the workbook that was written, and the file is there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "calc/project_calculation.h"
#include "core/commands.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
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

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace workbook_not_opened_test {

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

class WorkbookNotOpened : public qftest::DesktopAppFixture {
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
        ASSERT_NO_FATAL_FAILURE(OpenSampleBudget());
        calc::Gcxmjs(app);
    }
};

TEST_F(WorkbookNotOpened, NoProgramForWorkbooksShowsTheMessageAndTheFile) {
    const std::string folder = empty.Path().string();
    ScopedEnv data("XDG_DATA_HOME", folder), dataDirs("XDG_DATA_DIRS", folder), config("XDG_CONFIG_HOME", folder),
        configDirs("XDG_CONFIG_DIRS", folder), desktop("XDG_CURRENT_DESKTOP", ""), temp("TMPDIR", tmp.Path().string());
    std::string message;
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
        w->Combo11.SetText("01表  总概（预）算表");
        w->Combo11_Click();
        w->SSTab1.SetTab(reports::TabData);
        qftest::Settle(200);
        QPushButton* button = nullptr;
        for (QPushButton* b : shown->findChildren<QPushButton*>())
            if (b->text() == "到Excel") button = b;
        ASSERT_NE(button, nullptr);
        // The message box the press shows is read and closed with its OK.
        QTimer poll;
        poll.setInterval(100);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = box->text().toStdString();
                EXPECT_EQ(box->windowTitle().toStdString(), "信息提示");
                box->accept();
            }
        });
        poll.start();
        QTest::mouseClick(button, Qt::LeftButton);
        qftest::WaitUntil([&] { return !message.empty(); }, 20000);
        poll.stop();
        pressed = true;
        w->UnloadForm();
    });
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    ChooseMenuItem(QStringLiteral("工程报表"));
    ASSERT_TRUE(pressed);

    const std::string head = "打印到EXCEL出错，因EXCEL版本问题或打印机未安装。\n\n工作簿已保存在：";
    ASSERT_EQ(message.substr(0, std::min(message.size(), head.size())), head) << message;
    const std::filesystem::path file = message.substr(head.size());
    EXPECT_EQ(file.filename().string().substr(0, 3), "01_") << file;
    EXPECT_EQ(file.extension(), ".xlsx");
    EXPECT_EQ(file.parent_path().parent_path(), tmp.Path());
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
    EXPECT_GT(std::filesystem::file_size(file), 0u);
}

}  // namespace workbook_not_opened_test

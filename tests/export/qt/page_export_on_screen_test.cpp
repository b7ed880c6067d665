// 附08 of the computed sample bill to the workbook as an estimator does it: "工程报表", the chooser's
// 附08, a click on "到Excel", the question answered with a click on "否". The desktop has no program
// for workbooks here (its data and configuration folders empty), so the press ends with the
// message naming the written file, which is read back: one worksheet per item, then "Sheet1". The
// report window is left on the last item. With QF_SCREENSHOT_DIR set the test leaves
// export_question.png and export_last_item.png there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "base/paths.h"
#include "calc/project_calculation.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/sheet_columns.h"
#include "core/sheet_layout.h"
#include "export/page_loop.h"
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

namespace page_export_on_screen_test {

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

class PageExportOnScreen : public qftest::DesktopAppFixture {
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

TEST_F(PageExportOnScreen, Annex08AllSheetsAnsweredNo) {
    const std::string folder = empty.Path().string();
    ScopedEnv data("XDG_DATA_HOME", folder), dataDirs("XDG_DATA_DIRS", folder), config("XDG_CONFIG_HOME", folder),
        configDirs("XDG_CONFIG_DIRS", folder), desktop("XDG_CURRENT_DESKTOP", ""), temp("TMPDIR", tmp.Path().string());
    std::string question, questionTitle, message;
    int items = 0;
    std::string lastItem;
    bool pressed = false;
    QTimer::singleShot(500, [&] {
        reports::frmdywj* w = ShownReportWindow();
        ASSERT_NE(w, nullptr);
        QWidget* shown = qt.FindWindow(*w);
        w->Combo11.UserSelected(w->Combo11.FindItem("附08  单价分析表（08表合计）"));
        w->SSTab1.SetTab(reports::TabData);
        Settle(300);
        items = w->Combo9.ListCount();
        ASSERT_GE(items, 2);
        lastItem = w->Combo9.List(items - 1);
        QPushButton* button = nullptr;
        for (QPushButton* b : shown->findChildren<QPushButton*>())
            if (b->text() == "到Excel") button = b;
        ASSERT_NE(button, nullptr);
        // The question is pictured and answered 否; the closing message is read and closed.
        QTimer poll;
        poll.setInterval(100);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            const std::string text = box->text().toStdString();
            if (question.empty() && text.rfind("本表格共有：", 0) == 0) {
                question = text;
                questionTitle = box->windowTitle().toStdString();
                qftest::SaveScreenshot("export_question.png", box);
                QAbstractButton* no = box->button(QMessageBox::No);
                ASSERT_NE(no, nullptr);
                EXPECT_EQ(no->text().toStdString(), "否");
                QTest::mouseClick(no, Qt::LeftButton);
            } else if (!question.empty()) {
                message = text;
                box->accept();
            }
        });
        poll.start();
        QTest::mouseClick(button, Qt::LeftButton);
        qftest::WaitUntil([&] { return !message.empty(); }, 60000);
        poll.stop();
        Settle(300);
        // The report window on the last item.
        EXPECT_EQ(w->Combo9.Text(), lastItem);
        EXPECT_EQ(state.report.CurrentSheet, items);
        qftest::SaveScreenshot("export_last_item.png", shown);
        pressed = true;
        w->UnloadForm();
    });
    ChooseMenuItem(QStringLiteral("工程报表"));
    ASSERT_TRUE(pressed);

    // The message box shows the text with its line break as a new line.
    EXPECT_EQ(question, "本表格共有：" + std::to_string(items) +
                            "页；输出本页请按是，全部输出请按否（最大250页）。\n全部导出到Excel较慢，请等待。");
    EXPECT_EQ(questionTitle, "问题提示");
    const std::string head = "打印到EXCEL出错，因EXCEL版本问题或打印机未安装。\n\n工作簿已保存在：";
    ASSERT_EQ(message.substr(0, std::min(message.size(), head.size())), head) << message;
    const std::filesystem::path file = message.substr(head.size());
    EXPECT_EQ(file.filename().string().substr(0, 6), "附08_") << file;
    const qftest::XlsxDump d = qftest::ReadBackXlsx(file);
    std::string names;
    for (int k = 1; k <= items; ++k) names += std::to_string(k) + "|";
    EXPECT_EQ(qftest::At(d, "sheets"), names + "Sheet1");
    EXPECT_EQ(qftest::At(d, "1!A4.value"), "代号");
    EXPECT_EQ(qftest::At(d, "1!A2.value").substr(0, 15), "清单编号：");
    EXPECT_EQ(qftest::At(d, "1!titles"), "$1:$4");
    EXPECT_EQ(qftest::At(d, std::to_string(items) + "!A1.value"), "单  价  分  析  表");
}

}  // namespace page_export_on_screen_test

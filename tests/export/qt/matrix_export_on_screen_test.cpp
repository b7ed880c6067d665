// 附32 of the computed sample bill to the workbook as an estimator does it: "工程报表" from the
// menu, 附32 picked from the chooser's drop-down list, the 数据 tab, a click on "到Excel", the
// question answered with a click on "否". The desktop has no program for workbooks here (its data
// and configuration folders empty), so the press ends with 附32's own message naming the written
// file, which is read back: one worksheet a 项, then "Sheet1"; the report window is left on the
// last 项. With QF_SCREENSHOT_DIR set the test leaves annex32_question.png there.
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
#include "export/table_exporters.h"
#include "platform/qt/binding.h"
#include "platform/qt/form_window.h"
#include "platform/qt/tab_header.h"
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
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace matrix_export_on_screen_test {

using qftest::Settle;
using qftest::WaitUntil;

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

class MatrixExportOnScreen : public qftest::DesktopAppFixture {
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

    static qtui::FormWindow* ShownReportWindow() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = dynamic_cast<qtui::FormWindow*>(widget);
            if (window != nullptr && window->isVisible() && window->Form() != nullptr &&
                window->Form()->Name() == "frmdywj")
                return window;
        }
        return nullptr;
    }

    // Opens the drop-down list and clicks the entry, as the user picks it.
    static void PickFromList(QComboBox* combo, const QString& entry) {
        ASSERT_NE(combo, nullptr);
        const int index = combo->findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        ASSERT_TRUE(WaitUntil([&] { return view->isVisible(); }));
        view->scrollTo(view->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(index, 0)).center());
        ASSERT_TRUE(WaitUntil([&] { return !view->isVisible(); }));
        QCoreApplication::processEvents();
    }
};

TEST_F(MatrixExportOnScreen, Annex32AllSheetsAnsweredNo) {
    const std::string folder = empty.Path().string();
    ScopedEnv data("XDG_DATA_HOME", folder), dataDirs("XDG_DATA_DIRS", folder), config("XDG_CONFIG_HOME", folder),
        configDirs("XDG_CONFIG_DIRS", folder), desktop("XDG_CURRENT_DESKTOP", ""), temp("TMPDIR", tmp.Path().string());
    std::string question, questionTitle, message;
    int items = 0;
    std::string lastItem;
    bool pressed = false;
    QTimer::singleShot(500, [&] {
        qtui::FormWindow* shown = ShownReportWindow();
        ASSERT_NE(shown, nullptr);
        auto* w = static_cast<reports::frmdywj*>(shown->Form());
        qtui::ControlBinding* chooser = shown->BindingOf(w->Combo11);
        ASSERT_NE(chooser, nullptr);
        PickFromList(qobject_cast<QComboBox*>(chooser->Widget()), QStringLiteral("附32  单价分析表（云南2）"));
        auto* header = shown->findChild<qtui::TabHeader*>("tabHeader");
        ASSERT_NE(header, nullptr);
        QTest::mouseClick(header, Qt::LeftButton, {}, header->TabRect(reports::TabData).center());
        Settle(300);
        ASSERT_EQ(state.report.CurrentReportTable, 62);
        items = w->Combo2.ListCount();
        ASSERT_GE(items, 2);
        lastItem = w->Combo2.List(items - 1);
        QPushButton* button = nullptr;
        for (QPushButton* b : shown->findChildren<QPushButton*>())
            if (b->text() == "到Excel" && b->isVisible()) button = b;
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
                qftest::SaveScreenshot("annex32_question.png", box);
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
        WaitUntil([&] { return !message.empty(); }, 60000);
        poll.stop();
        Settle(300);
        // The report window on the last 项.
        EXPECT_EQ(w->Combo2.Text(), lastItem);
        pressed = true;
        w->UnloadForm();
    });
    ChooseMenuItem(QStringLiteral("工程报表"));
    ASSERT_TRUE(pressed);

    // Thirteen 项 of at most three 细目: thirteen pages. The line break shows as a new line.
    EXPECT_EQ(items, 13);
    EXPECT_EQ(question, "本表格共有：13页；输出本页请按是，全部输出请按否（最大250页）。\n全部导出到Excel较慢，请等待。");
    EXPECT_EQ(questionTitle, "问题提示");
    const std::string head = "附32 打印到EXCEL出错，因EXCEL版本问题或打印机未安装。\n\n工作簿已保存在：";
    ASSERT_EQ(message.substr(0, std::min(message.size(), head.size())), head) << message;
    const std::filesystem::path file = message.substr(head.size());
    const qftest::XlsxDump d = qftest::ReadBackXlsx(file);
    std::string names;
    for (int k = 1; k <= 13; ++k) names += std::to_string(k) + "|";
    EXPECT_EQ(qftest::At(d, "sheets"), names + "Sheet1");
    EXPECT_EQ(qftest::At(d, "1!A3.value"), "分项编号：103-1");
    EXPECT_EQ(qftest::At(d, "13!A3.value"), "分项编号：602-1");
    EXPECT_EQ(qftest::At(d, "13!M2.value"), "第13页  共13页");
    EXPECT_EQ(qftest::At(d, "1!A1.value"), "分 项 工 程 单 价 分 析 表");
}

}  // namespace matrix_export_on_screen_test

// 附16 in its municipal form 4 of the computed sample bill to the workbook as an estimator does it:
// "工程报表", a click on the tab "报表", 附16 picked in the chooser's list, "4   变体单价分析表市政1"
// picked in the variant box (its question for the quantity decimals answered), the tab "数据", the
// second item picked in "分项", a click on "到Excel" and on "是". The desktop has no program for
// workbooks here (its data and configuration folders empty), so the press ends with the message
// naming the written file, which is read back: the one worksheet "2" in the municipal layout with
// its page line "第2页 共13页", then "Sheet1". With QF_SCREENSHOT_DIR set the test leaves
// item16_sheet2.png (the report window on sheet 2) and item16_file_named.png (the message with the
// file's name) there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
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
#include "ui/grid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace item16_export_on_screen_test {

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

// A click on the tab of the report window's tab header.
void ClickTab(QWidget* window, int tab) {
    auto* header = window->findChild<qtui::TabHeader*>("tabHeader");
    ASSERT_NE(header, nullptr);
    QTest::mouseClick(header, Qt::LeftButton, {}, header->TabRect(tab).center());
    Settle();
}

// Runs done when it goes out of scope, however the block it guards ends.
class AtExit {
public:
    explicit AtExit(std::function<void()> done) : done_(std::move(done)) {}
    ~AtExit() { done_(); }
    AtExit(const AtExit&) = delete;
    AtExit& operator=(const AtExit&) = delete;

private:
    std::function<void()> done_;
};

// The visible combo box of the window whose list holds entry.
QComboBox* ComboHolding(QWidget* window, const QString& entry) {
    for (QComboBox* box : window->findChildren<QComboBox*>())
        if (box->isVisible() && box->findText(entry) >= 0) return box;
    return nullptr;
}

// The user opens the drop-down by its arrow (the text part of an editable box takes typing) and
// clicks the entry; when the list keeps the click for itself, Enter on the entry, as the user would.
void ClickEntry(QComboBox* box, int index) {
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
    Settle();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible());
    const QModelIndex entry = list->model()->index(index, 0);
    list->scrollTo(entry);
    Settle(100);
    const QRect rect = list->visualRect(entry);
    ASSERT_TRUE(rect.isValid());
    QTest::mouseMove(list->viewport(), rect.center());
    Settle(50);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    Settle();
    if (list->isVisible()) {
        list->setCurrentIndex(entry);
        QTest::keyClick(list, Qt::Key_Return);
        Settle();
    }
    EXPECT_EQ(box->currentIndex(), index);
}

class Item16ExportOnScreen : public qftest::DesktopAppFixture {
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

TEST_F(Item16ExportOnScreen, MunicipalForm4Sheet2AnsweredYes) {
    const std::string folder = empty.Path().string();
    ScopedEnv data("XDG_DATA_HOME", folder), dataDirs("XDG_DATA_DIRS", folder), config("XDG_CONFIG_HOME", folder),
        configDirs("XDG_CONFIG_DIRS", folder), desktop("XDG_CURRENT_DESKTOP", ""), temp("TMPDIR", tmp.Path().string());
    std::string question, message, itemNumber, caption;
    bool decimalsAsked = false, pressed = false;
    int items = 0;
    QTimer::singleShot(500, [&] {
        reports::frmdywj* w = ShownReportWindow();
        ASSERT_NE(w, nullptr);
        QWidget* shown = qt.FindWindow(*w);
        // Whatever fails below, the window closes and the menu command returns.
        AtExit close([&] {
            pressed = true;
            w->UnloadForm();
        });
        // Every box that shows is answered: the decimals kept, the question with 是, the closing
        // message read and closed.
        QTimer poll;
        poll.setInterval(50);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* input = qobject_cast<QInputDialog*>(modal)) {
                decimalsAsked = true;
                input->accept();
                return;
            }
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box == nullptr) return;
            const std::string text = box->text().toStdString();
            if (question.empty() && text.rfind("本表格共有：", 0) == 0) {
                question = text;
                QAbstractButton* yes = box->button(QMessageBox::Yes);
                ASSERT_NE(yes, nullptr);
                EXPECT_EQ(yes->text().toStdString(), "是");
                QTest::mouseClick(yes, Qt::LeftButton);
            } else if (!question.empty() && message.empty()) {
                message = text;
                qftest::SaveScreenshot("item16_file_named.png", box);
                box->accept();
            }
        });
        poll.start();

        ClickTab(shown, reports::TabReport);
        const QString table = QStringLiteral("附16  项目单价分析表");
        QComboBox* chooser = ComboHolding(shown, table);
        ASSERT_NE(chooser, nullptr);
        ClickEntry(chooser, chooser->findText(table));
        EXPECT_EQ(state.report.CurrentReportTable, 43);
        QComboBox* variants = ComboHolding(shown, QStringLiteral("4   变体单价分析表市政1"));
        ASSERT_NE(variants, nullptr);
        ClickEntry(variants, variants->findText(QStringLiteral("4   变体单价分析表市政1")));
        EXPECT_TRUE(decimalsAsked);
        EXPECT_EQ(w->Combo15.Text(), "4   变体单价分析表市政1");
        ClickTab(shown, reports::TabData);
        items = w->Combo9.ListCount();
        ASSERT_GE(items, 2);
        ClickEntry(ComboHolding(shown, QString::fromStdString(w->Combo9.List(1))), 1);
        EXPECT_EQ(state.report.CurrentSheet, 2);
        caption = w->Label1.Caption();
        itemNumber = w->VSFlexGrid1.TextMatrix(1, 0);
        qftest::SaveScreenshot("item16_sheet2.png", shown);

        QPushButton* button = qftest::ButtonNamed(shown, QStringLiteral("到Excel"));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        qftest::WaitUntil([&] { return !message.empty(); }, 60000);
        poll.stop();
        Settle(300);
    });
    ChooseMenuItem(QStringLiteral("工程报表"));
    ASSERT_TRUE(pressed);

    EXPECT_EQ(caption, "第 2页  共 " + std::to_string(items) + "页");
    EXPECT_EQ(question, "本表格共有：" + std::to_string(items) +
                            "页；输出本页请按是，全部输出请按否（最大250页）。\n全部导出到Excel较慢，请等待。");
    const std::string head = "打印到EXCEL出错，因EXCEL版本问题或打印机未安装。\n\n工作簿已保存在：";
    ASSERT_EQ(message.substr(0, std::min(message.size(), head.size())), head) << message;
    const std::filesystem::path file = message.substr(head.size());
    EXPECT_EQ(file.filename().string().substr(0, 6), "附16_") << file;
    const qftest::XlsxDump d = qftest::ReadBackXlsx(file);
    EXPECT_EQ(qftest::At(d, "sheets"), "2|Sheet1");
    EXPECT_EQ(qftest::At(d, "2!A1.value"), "综 合 单 价 分 析 表");
    EXPECT_EQ(qftest::At(d, "2!A2.value"), "工程量清单序号：");
    EXPECT_EQ(qftest::At(d, "2!C2.value"), itemNumber);
    EXPECT_EQ(qftest::At(d, "2!A5.value"), "序号");
    EXPECT_EQ(qftest::At(d, "2!E5.value"), "单位");
    EXPECT_EQ(qftest::At(d, "2!F5.value"), "数量");
    EXPECT_EQ(qftest::At(d, "2!titles"), "$1:$5");
    // The page line ends the notes: the last text of column A, "第2页 共13页" at its end.
    std::string last;
    for (int row = 6; row <= 200; ++row) {
        const std::string text = qftest::At(d, "2!A" + std::to_string(row) + ".value");
        if (!text.empty()) last = text;
    }
    const std::string tail = "第2页 共" + std::to_string(items) + "页";
    ASSERT_GE(last.size(), tail.size());
    EXPECT_EQ(last.substr(last.size() - tail.size()), tail);
    EXPECT_EQ(last.substr(0, 9), "日期：");
}

}  // namespace item16_export_on_screen_test

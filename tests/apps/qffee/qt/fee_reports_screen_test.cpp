// The fee program's printing on the desktop binding, as the estimator works the shipped sample fee
// file: opened through 打开, the report window by Ctrl+W, table 2 and period 2 picked from their
// lists, "页脚显示页码" ticked on the tab 标题, 预览, the next sheet, 页宽显示 from the pop-up of 设置,
// closed, then 到Excel. With QF_SCREENSHOT_DIR set, pictures of the report window and the preview
// (fee_report_window.png, fee_preview.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/frmMain.h"
#include "apps/qffee/frmdywj.h"
#include "apps/qffee/frmdyyl.h"
#include "base/paths.h"
#include "platform/qt/tab_header.h"
#include "platform/xlsx/xlsx_workbook.h"
#include "support/qt/desktop_session.h"
#include "support/qt/qffee_desktop_fixture.h"
#include "ui/page_document.h"
#include "support/temp_folder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QTimer>

namespace fee_reports_screen_test {

namespace fs = std::filesystem;
using qftest::SaveScreenshot;
using qftest::WaitUntil;
using qftest::WhenShown;

// Fixture that gives each test its own temporary folder as TMPDIR, so the workbook the export
// writes can be counted apart from other files, with helpers for controls a caption lookup doesn't
// reach: tabs, buttons known by tool tip, and pop-up menus.
class FeeReportsOnScreen : public qftest::QffeeDesktopFixture {
protected:
    qftest::TempFolder tmp;

    void SetUp() override {
        // Copied into a string before setenv, because the pointer getenv returns may be
        // invalidated by it. An empty string stands for no TMPDIR.
        previous_ = std::getenv("TMPDIR") != nullptr ? std::getenv("TMPDIR") : "";
        setenv("TMPDIR", tmp.Path().c_str(), 1);
    }
    void TearDown() override {
        // The base fixture is torn down first, while TMPDIR still names this test's folder; the
        // environment is put back afterwards.
        QffeeDesktopFixture::TearDown();
        if (previous_.empty()) unsetenv("TMPDIR");
        else setenv("TMPDIR", previous_.c_str(), 1);
    }

    static void ClickTab(QWidget* window, int tab) {
        auto* header = window->findChild<qtui::TabHeader*>("tabHeader");
        // A fatal assertion leaves only this helper; the calling script runs on after it.
        ASSERT_NE(header, nullptr);
        QTest::mouseClick(header, Qt::LeftButton, {}, header->TabRect(tab).center());
        QCoreApplication::processEvents();
    }
    static QPushButton* ButtonWithTip(QWidget* window, const QString& tip) {
        // The search covers nested children too and returns the first match, or null, which the
        // caller has to check.
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->toolTip() == tip) return button;
        return nullptr;
    }
    // Runs script on the first pop-up menu that shows.
    static void WhenMenuUp(std::function<void(QMenu*)> script) {
        auto* poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, [poll, script] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr || !menu->isVisible()) return;
            // Stopped before the script runs, since the script waits by running events and another
            // tick would start it a second time. deleteLater, because the timer is still emitting
            // its signal here.
            poll->stop();
            poll->deleteLater();
            script(menu);
        });
        poll->start(20);
    }
    static QAction* ActionCaptioned(QMenu* menu, const QString& caption) {
        // Compares only the text before the first tab, where Qt menus put the shortcut: an entry
        // "X\tCtrl+P" is found as "X". An & in the text counts as part of it.
        for (QAction* action : menu->actions())
            if (action->text().section(QLatin1Char('\t'), 0, 0) == caption) return action;
        return nullptr;
    }
    int Workbooks() const {
        int count = 0;
        // Walks subfolders as well, so a workbook counts wherever below TMPDIR it was written.
        for (const auto& entry : fs::recursive_directory_iterator(tmp.Path()))
            if (entry.path().extension() == ".xlsx") ++count;
        return count;
    }

private:
    std::string previous_;
};

TEST_F(FeeReportsOnScreen, SampleTableTwoPreviewedAndExported) {
    const fs::path shipped = qftest::BuiltProgramFolder() / base::PathFromUtf8("示例文件夹") / base::PathFromUtf8("示例费用.qfe");
    ASSERT_TRUE(fs::exists(shipped));
    const fs::path sample = folder / base::PathFromUtf8("项目文件夹") / base::PathFromUtf8("示例费用.qfe");
    // Works on a copy, leaving the shipped sample untouched. copy_file throws if the target
    // already exists.
    fs::copy_file(shipped, sample);
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    ASSERT_NO_FATAL_FAILURE(OpenBillFile(sample));

    // Both flags are set inside the window scripts, where a failed ASSERT ends just that script;
    // the test body reads them to learn how far the scripts got.
    bool previewed = false;
    bool done = false;
    WhenShown("frmdywj", [&](qtui::FormWindow* window) {
        auto& w = static_cast<qffee::frmdywj&>(*window->Form());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("打印"));
        PickFromList(qobject_cast<QComboBox*>(WidgetOf(window, w.Combo3)), QStringLiteral("表2  工程项目某期数据"));
        PickFromList(qobject_cast<QComboBox*>(WidgetOf(window, w.Combo5)), QStringLiteral("第2期"));
        // The period picked replaces the placeholder in the table's title: 工程项目某期数据 with 第2期
        // becomes 工程项目第2期数据.
        EXPECT_EQ(w.Text5.Text(), "工程项目第2期数据");
        ClickTab(window, 3);
        auto* numbers = qobject_cast<QCheckBox*>(WidgetOf(window, w.Check1));
        ASSERT_NE(numbers, nullptr);
        // Clicked 8 pixels from the left edge, on the box itself: a check box wider than its
        // caption ignores a click in its empty part, where the centre may lie.
        QTest::mouseClick(numbers, Qt::LeftButton, {}, QPoint(8, numbers->height() / 2));
        EXPECT_EQ(state.FeePageNumbersFlag, 1);
        ClickTab(window, 4);
        SaveScreenshot("fee_report_window.png", window);
        WhenShown("frmdyyl", [&](qtui::FormWindow* preview) {
            auto& p = static_cast<qffee::frmdyyl&>(*preview->Form());
            EXPECT_EQ(p.Document().FooterText(), "||.%d.        ");
            QPushButton* next = ButtonWithTip(preview, QStringLiteral("前一页"));
            ASSERT_NE(next, nullptr);
            QTest::mouseClick(next, Qt::LeftButton);
            // Capped at the sheet count: a table of one sheet stays on sheet 1, a longer one moves
            // to sheet 2.
            EXPECT_EQ(state.FeeReportSheet, std::min<int>(2, state.FeeReportSheetCount));
            // The pop-up of 设置: 显示方法 opened by the pointer, 页宽显示 clicked in it.
            WhenMenuUp([](QMenu* menu) {
                QAction* modes = ActionCaptioned(menu, QStringLiteral("显示方法"));
                QMenu* sub = modes != nullptr ? modes->menu() : nullptr;
                if (sub == nullptr) {
                    ADD_FAILURE() << "no 显示方法";
                    menu->close();
                    return;
                }
                QTest::mouseMove(menu, menu->actionGeometry(modes).center());
                menu->setActiveAction(modes);
                // If hovering hasn't opened the submenu within 3 seconds, it is popped up at the
                // entry's top right corner, so the click below has a visible target.
                if (!WaitUntil([&] { return sub->isVisible(); }, 3000)) sub->popup(menu->mapToGlobal(menu->actionGeometry(modes).topRight()));
                ASSERT_TRUE(WaitUntil([&] { return sub->isVisible(); }, 3000));
                QAction* width = ActionCaptioned(sub, QStringLiteral("页宽显示"));
                if (width == nullptr) {
                    ADD_FAILURE() << "no 页宽显示";
                    menu->close();
                    return;
                }
                QTest::mouseClick(sub, Qt::LeftButton, {}, sub->actionGeometry(width).center());
            });
            QPushButton* settings = qftest::ButtonNamed(preview, QStringLiteral("设置"));
            ASSERT_NE(settings, nullptr);
            QTest::mouseClick(settings, Qt::LeftButton);
            ASSERT_TRUE(WaitUntil([&] { return p.Document().Mode() == ui::ZoomMode::PageWidth; }))
                << "mode " << static_cast<int>(p.Document().Mode());
            qftest::Settle(300);
            SaveScreenshot("fee_preview.png", preview);
            previewed = true;
            QTest::mouseClick(qftest::ButtonNamed(preview, QStringLiteral("关闭")), Qt::LeftButton);
        });
        QTest::mouseClick(qftest::ButtonNamed(window, QStringLiteral("预览")), Qt::LeftButton);
        // 到Excel: the workbook is written; a desktop without a spreadsheet program says where.
        auto* answer = new QTimer(qApp);
        // Becomes null when the timer is destroyed, which lets the later single shot tell whether
        // it still exists.
        const QPointer<QTimer> guard(answer);  // the answer deletes itself once it has answered
        QObject::connect(answer, &QTimer::timeout, [answer] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                EXPECT_TRUE(box->text().startsWith(QStringLiteral("工作簿已写好，保存在："))) << box->text().toStdString();
                box->accept();
                answer->stop();
                answer->deleteLater();
            }
        });
        // Started before the click on 到Excel, because a modal message box would hold that click
        // until something accepts it.
        answer->start(50);
        QTest::mouseClick(qftest::ButtonNamed(window, QStringLiteral("到Excel")), Qt::LeftButton);
        QCoreApplication::processEvents();
        // Without a box, polling ends after 1.5 seconds, so it can't accept some later message.
        // The guard is captured by value, as this may run after the script has returned.
        QTimer::singleShot(1500, qApp, [guard] {
            if (guard) {
                guard->stop();
                guard->deleteLater();
            }
        });
        EXPECT_EQ(Workbooks(), 1);
        // Set before 关闭 is clicked, since the test's final wait needs it as well as the window
        // gone.
        done = true;
        QTest::mouseClick(qftest::ButtonNamed(window, QStringLiteral("关闭")), Qt::LeftButton);
    });
    QTest::keyClick(Window(), Qt::Key_W, Qt::ControlModifier);
    // The window's absence alone would also hold before it had opened, hence the check of done.
    ASSERT_TRUE(WaitUntil([&] { return done && qftest::WindowNamed("frmdywj") == nullptr; }, 30000))
        << "done " << done << ", frmdywj " << qftest::WindowNamed("frmdywj");
    EXPECT_TRUE(previewed);
    EXPECT_EQ(state.FeeReportTable, 2);
}

}  // namespace fee_reports_screen_test

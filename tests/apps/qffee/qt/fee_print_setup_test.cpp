// The fee program's two printer set-ups as the user meets them, on the tests' private spooler (its
// cups-pdf queue the default printer): 文件 > 打印机设置 (Ctrl+U) in the main window and the preview's
// 设置 > 打印设置. Each shows the system's print dialog as a set-up, "打印设置" with its button 确定
// and no 打印; 确定 clicked sends no job and writes no file, and the dialog opens again on the printer
// (or the print to file), the paper and the orientation chosen. The preview's set-up to a file is where its next 打印本页 goes.
// With QF_SCREENSHOT_DIR set: fee_print_setup.png (the main window's set-up dialog).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/frmMain.h"
#include "apps/qffee/frmdywj.h"
#include "apps/qffee/frmdyyl.h"
#include "base/paths.h"
#include "support/qt/desktop_session.h"
#include "support/qt/print_setup_answer.h"
#include "support/qt/qffee_desktop_fixture.h"
#include "support/spooler/print_spooler.h"
#include "support/temp_folder.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace fee_print_setup_test {

namespace fs = std::filesystem;
using qftest::WaitUntil;
using qftest::WhenShown;
using qftest::AnswerSetup;
using qftest::SetupSeen;

class FeePrintSetup : public qftest::QffeeDesktopFixture {
protected:
    void SetUp() override { spooler = qftest::StartedSpooler(); }

    qftest::PrintSpooler* spooler = nullptr;
    qftest::TempFolder out;
};

TEST_F(FeePrintSetup, TheMainWindowsSetUpSetsUpAndPrintsNothing) {
    if (spooler == nullptr) return;
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    const int before = spooler->LastJobId();
    // Print to a file chosen: the set-up writes no file either.
    const fs::path file = out / "setup.pdf";
    SetupSeen first;
    AnswerSetup(first, QString::fromStdString(spooler->Queue()), file, "fee_print_setup.png");
    QTest::keyClick(Window(), Qt::Key_U, Qt::ControlModifier);
    ASSERT_TRUE(WaitUntil([&] { return first.shown && !qftest::PrintDialogUp(); }, 20000));
    qftest::ExpectASetUp(first);
    qftest::Settle(1000);
    EXPECT_EQ(spooler->LastJobId(), before) << "a set-up sent a job";
    EXPECT_FALSE(fs::exists(file)) << "a set-up printed";

    // Opened again from the menu: on the print to file chosen; the queue chosen now with A3 paper
    // turned to landscape in its properties, and then again on those.
    SetupSeen second;
    AnswerSetup(second, QString::fromStdString(spooler->Queue()), {}, nullptr, true);
    QAction* setup = MenuAction(QStringLiteral("打印机设置(&U)..."));
    ASSERT_NE(setup, nullptr);
    setup->trigger();
    ASSERT_TRUE(WaitUntil([&] { return second.shown && !qftest::PrintDialogUp(); }, 20000));
    qftest::ExpectASetUp(second);
    EXPECT_TRUE(second.printer.contains(QStringLiteral("PDF"))) << second.printer.toStdString();
    SetupSeen third;
    AnswerSetup(third, QString::fromStdString(spooler->Queue()));
    QTest::keyClick(Window(), Qt::Key_U, Qt::ControlModifier);
    ASSERT_TRUE(WaitUntil([&] { return third.shown && !qftest::PrintDialogUp(); }, 20000));
    EXPECT_EQ(third.printer.toStdString(), spooler->Queue());
    EXPECT_EQ(third.paper.toStdString(), "A3");
    EXPECT_TRUE(third.landscape);
    EXPECT_EQ(spooler->LastJobId(), before);
}

TEST_F(FeePrintSetup, ThePreviewsSetUpChoosesWhereItsNextPrintGoes) {
    if (spooler == nullptr) return;
    const fs::path shipped = qftest::BuiltProgramFolder() / base::PathFromUtf8("示例文件夹") / base::PathFromUtf8("示例费用.qfe");
    const fs::path sample = folder / base::PathFromUtf8("项目文件夹") / base::PathFromUtf8("示例费用.qfe");
    fs::copy_file(shipped, sample);
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    ASSERT_NO_FATAL_FAILURE(OpenBillFile(sample));

    const fs::path file = out / "sheet.pdf";
    bool done = false;
    SetupSeen seen;
    WhenShown("frmdywj", [&](qtui::FormWindow* window) {
        auto& w = static_cast<qffee::frmdywj&>(*window->Form());
        PickFromList(qobject_cast<QComboBox*>(WidgetOf(window, w.Combo3)), QStringLiteral("表2  工程项目某期数据"));
        WhenShown("frmdyyl", [&](qtui::FormWindow* preview) {
            const int before = spooler->LastJobId();
            // 设置 > 打印设置, by the preview's 设置 button and its menu.
            QTimer::singleShot(50, [&] {
                QMenu* menu = nullptr;
                ASSERT_TRUE(WaitUntil([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }));
                for (QAction* action : menu->actions()) {
                    if (action->text() != QStringLiteral("打印设置")) continue;
                    AnswerSetup(seen, {}, file);
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                }
            });
            QPushButton* button = qftest::ButtonNamed(preview, QStringLiteral("设置"));
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
            ASSERT_TRUE(WaitUntil([&] { return seen.shown && !qftest::PrintDialogUp(); }, 20000));
            qftest::Settle(500);
            EXPECT_FALSE(fs::exists(file)) << "the set-up printed";
            EXPECT_EQ(spooler->LastJobId(), before);
            // 打印本页 prints into the file the set-up chose.
            QPushButton* print = qftest::ButtonNamed(preview, QStringLiteral("打印本页"));
            ASSERT_NE(print, nullptr);
            QTest::mouseClick(print, Qt::LeftButton);
            EXPECT_TRUE(WaitUntil([&] { return fs::exists(file) && fs::file_size(file) > 0; }, 20000));
            EXPECT_EQ(spooler->LastJobId(), before);
            QPushButton* close = qftest::ButtonNamed(preview, QStringLiteral("关闭"));
            ASSERT_NE(close, nullptr);
            QTest::mouseClick(close, Qt::LeftButton);
        });
        QPushButton* previewButton = qftest::ButtonNamed(window, QStringLiteral("预览"));
        ASSERT_NE(previewButton, nullptr);
        QTest::mouseClick(previewButton, Qt::LeftButton);
        done = true;
        QPushButton* close = qftest::ButtonNamed(window, QStringLiteral("关闭"));
        ASSERT_NE(close, nullptr);
        QTest::mouseClick(close, Qt::LeftButton);
    });
    QTest::keyClick(Window(), Qt::Key_W, Qt::ControlModifier);
    ASSERT_TRUE(WaitUntil([&] { return done && qftest::WindowNamed("frmdywj") == nullptr; }, 120000));
    qftest::ExpectASetUp(seen);
}

}  // namespace fee_print_setup_test

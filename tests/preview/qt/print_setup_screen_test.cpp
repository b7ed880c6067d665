// qfroad's 文件 > 打印设置 (Ctrl+R) as the estimator meets it, on the tests' private spooler (its
// cups-pdf queue the default printer): the system's print dialog as a set-up, "打印设置" with its
// button 确定 and no 打印; 确定 clicked sends no job and writes no file; the set-up opens again on
// the printer (or the print to file), the paper and the orientation chosen.
// With QF_SCREENSHOT_DIR set: road_print_setup.png (the dialog).
#include <gtest/gtest.h>

#include <filesystem>

#include "support/qt/print_setup_answer.h"
#include "support/spooler/print_spooler.h"
#include "support/temp_folder.h"

#include "preview_on_screen.h"

namespace print_setup_screen_test {

using qftest::AnswerSetup;
using qftest::SetupSeen;
using qftest::WaitUntil;

class RoadPrintSetup : public previewqt::PreviewScreen {
protected:
    void SetUp() override { spooler = qftest::StartedSpooler(); }
    qftest::PrintSpooler* spooler = nullptr;
    qftest::TempFolder out;  // a path of plain letters: the test types it
};

TEST_F(RoadPrintSetup, FileMenusSetUpSetsUpAndPrintsNothing) {
    if (spooler == nullptr) return;
    ASSERT_NO_FATAL_FAILURE(Start({}, {}));
    const QString queue = QString::fromStdString(spooler->Queue());
    const int before = spooler->LastJobId();
    // Print to a file chosen: the set-up writes no file either.
    const std::filesystem::path file = out.Path() / "setup.pdf";
    SetupSeen first;
    AnswerSetup(first, queue, file, "road_print_setup.png");
    QTest::keyClick(qt.FindWindow(main), Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(WaitUntil([&] { return first.shown && !qftest::PrintDialogUp(); }, 20000));
    qftest::ExpectASetUp(first);
    qftest::Settle(1000);
    EXPECT_EQ(spooler->LastJobId(), before) << "a set-up sent a job";
    EXPECT_FALSE(std::filesystem::exists(file)) << "a set-up printed";

    // Opened again from the menu: on the print to file chosen; the queue chosen now, with A3 paper
    // turned to landscape in its properties.
    SetupSeen second;
    AnswerSetup(second, queue, {}, nullptr, true);
    ASSERT_NO_FATAL_FAILURE(ChooseMenuItem(QStringLiteral("打印设置")));
    ASSERT_TRUE(WaitUntil([&] { return second.shown && !qftest::PrintDialogUp(); }, 20000));
    qftest::ExpectASetUp(second);
    EXPECT_TRUE(second.printer.contains(QStringLiteral("PDF"))) << second.printer.toStdString();
    SetupSeen third;
    AnswerSetup(third, queue);
    ASSERT_NO_FATAL_FAILURE(ChooseMenuItem(QStringLiteral("打印设置")));
    ASSERT_TRUE(WaitUntil([&] { return third.shown && !qftest::PrintDialogUp(); }, 20000));
    EXPECT_EQ(third.printer, queue);
    EXPECT_EQ(third.paper.toStdString(), "A3");
    EXPECT_TRUE(third.landscape);
    EXPECT_EQ(spooler->LastJobId(), before);
}

}  // namespace print_setup_screen_test

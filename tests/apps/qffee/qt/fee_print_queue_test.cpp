// The fee program's printing of table 2 of the shipped sample onto a real spooler (the tests'
// private cupsd, its cups-pdf queue the default printer), by the buttons the user presses: the
// report window's "打印", the preview's "打印本页" and "全部打印". Every sheet is a job named after the
// table and sheet, and cups-pdf's PDF of it reads as the preview's PDF of that sheet, and the
// window's status bar says which queue took it ("已送打印机：qf-pdf"); each sheet's foot counts the
// pages printed ("共2页 第2页", as the preview's label reads). With the queue refusing jobs,
// 打印, 全部打印 and 打印本页 each say so once, the cause their message's second line, and the windows
// go on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/frmMain.h"
#include "apps/qffee/frmdywj.h"
#include "apps/qffee/frmdyyl.h"
#include "base/paths.h"
#include "platform/qt/page_painter.h"
#include "support/qt/desktop_session.h"
#include "support/qt/message_catcher.h"
#include "support/qt/qffee_desktop_fixture.h"
#include "support/spooler/print_spooler.h"
#include "support/spooler/printed_pdf.h"
#include "ui/page_document.h"
#include "support/temp_folder.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace fee_print_queue_test {

namespace fs = std::filesystem;
using qftest::WaitUntil;
using qftest::WhenShown;

constexpr const char* kAllFailed = "在打印全部文件时出错，请您检查后再试";

class FeePrintQueue : public qftest::QffeeDesktopFixture {
protected:
    void SetUp() override { spooler = qftest::StartedSpooler(); }
    void TearDown() override {
        if (spooler != nullptr) spooler->RestoreQueue();
        QffeeDesktopFixture::TearDown();
    }
    static void Press(QWidget* window, const char* caption) {
        QPushButton* button = qftest::ButtonNamed(window, QString::fromUtf8(caption));
        ASSERT_NE(button, nullptr) << caption;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    qftest::PrintSpooler* spooler = nullptr;
    qftest::TempFolder out;
};

TEST_F(FeePrintQueue, TableTwoPrintedRefusedAndPrintedAgain) {
    if (spooler == nullptr) return;
    const fs::path shipped = qftest::BuiltProgramFolder() / base::PathFromUtf8("示例文件夹") / base::PathFromUtf8("示例费用.qfe");
    const fs::path sample = folder / base::PathFromUtf8("项目文件夹") / base::PathFromUtf8("示例费用.qfe");
    fs::copy_file(shipped, sample);
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    ASSERT_NO_FATAL_FAILURE(OpenBillFile(sample));

    bool done = false;
    WhenShown("frmdywj", [&](qtui::FormWindow* window) {
        auto& w = static_cast<qffee::frmdywj&>(*window->Form());
        PickFromList(qobject_cast<QComboBox*>(WidgetOf(window, w.Combo3)), QStringLiteral("表2  工程项目某期数据"));
        const int sheets = state.FeeReportSheetCount;
        ASSERT_GE(sheets, 1);

        // 打印: every sheet a job, named after the table and sheet; the main window's status bar,
        // under the report window, says where they went.
        int before = spooler->LastJobId();
        Press(window, "打印");
        std::vector<qftest::SpooledJob> jobs = spooler->FinishedJobsAfter(before, static_cast<std::size_t>(sheets));
        ASSERT_EQ(jobs.size(), static_cast<std::size_t>(sheets));
        EXPECT_EQ(qftest::ShownStatusText(WidgetOf(Window(), main.sbStatusBar)), "已送打印机：" + spooler->Queue());
        qftest::Settle(300);
        qftest::SaveScreenPicture("fee_report_print_taken.png");
        for (int i = 0; i < sheets; ++i)
            EXPECT_EQ(jobs[static_cast<std::size_t>(i)].title, "表2 工程项目某期数据 第" + std::to_string(i + 1) + "页");
        // Each sheet's paper counts the pages printed and names its own, as the preview's label does.
        ASSERT_GE(sheets, 2);
        for (int i = 0; i < sheets; ++i) {
            std::string text;
            for (const std::string& word : qftest::ReadJobDocuments({jobs[static_cast<std::size_t>(i)]}).words) text += word;
            const std::string count = "共" + std::to_string(sheets) + "页第" + std::to_string(i + 1) + "页";
            EXPECT_NE(text.find(count), std::string::npos) << "sheet " << i + 1 << ": " << text;
        }

        WhenShown("frmdyyl", [&](qtui::FormWindow* preview) {
            auto& p = static_cast<qffee::frmdyyl&>(*preview->Form());
            // 打印本页: the sheet on show (where 打印 left the table) as the preview writes it.
            const std::string onShow = std::to_string(state.FeeReportSheet);
            const fs::path shown = out / "sheet1.pdf";
            qtui::WritePagesToPdf(p.Document(), shown);
            int first = spooler->LastJobId();
            Press(preview, "打印本页");
            std::vector<qftest::SpooledJob> page = spooler->FinishedJobsAfter(first, 1);
            ASSERT_EQ(page.size(), 1u);
            EXPECT_EQ(page[0].title, "表2 工程项目某期数据 第" + onShow + "页");
            // The status bar says where the sheet went, for a few seconds.
            QWidget* bar = WidgetOf(preview, p.StatusBar1);
            const std::string taken = "已送打印机：" + spooler->Queue();
            EXPECT_TRUE(WaitUntil([&] { return qftest::ShownStatusText(bar) == taken; }, 2000)) << qftest::ShownStatusText(bar);
            qftest::Settle(300);
            qftest::SaveScreenshot("fee_preview_print_taken.png", preview);
            const qftest::PrintedPdf printed = qftest::ReadJobDocuments(page);
            qftest::ExpectPrintedOnPaper(page, "A4");
            const qftest::PrintedPdf written = qftest::ReadPrintedPdf(shown);
            EXPECT_EQ(printed.pages, written.pages);
            EXPECT_EQ(printed.words, written.words);
            ASSERT_FALSE(printed.pages.empty());
            EXPECT_EQ(qftest::PaperOf(printed.pages[0]), "A4 portrait");

            // Refused: 全部打印 and 打印本页 each say so once; the preview goes on.
            spooler->Reject();
            first = spooler->LastJobId();
            {
                qftest::MessageCatcher messages;
                messages.OnShown([](QMessageBox*) {
                    qftest::Settle(300);  // the box painted over the preview
                    qftest::SaveScreenPicture("fee_preview_print_refused.png");
                });
                Press(preview, "全部打印");
                Press(preview, "打印本页");
                WaitUntil([&] { return messages.Shown().size() >= 2; }, 4000);
                qftest::Settle(200);
                // The cause the spooler gave is the box's second line.
                const std::string refused = std::string(kAllFailed) + "\n打印机 " + spooler->Queue() + " 不接受打印任务。";
                EXPECT_EQ(messages.Texts(), (std::vector<std::string>{refused, refused}));
                for (const qftest::ShownMessage& shown : messages.Shown()) EXPECT_EQ(shown.title, "出错提示");
            }
            EXPECT_EQ(spooler->LastJobId(), first);
            spooler->Accept();
            first = spooler->LastJobId();
            Press(preview, "全部打印");
            EXPECT_EQ(spooler->FinishedJobsAfter(first, static_cast<std::size_t>(sheets)).size(), static_cast<std::size_t>(sheets));
            EXPECT_EQ(qftest::ShownStatusText(bar), taken);
            Press(preview, "关闭");
        });
        Press(window, "预览");

        // 打印 refused: its message once; the window goes on.
        spooler->Reject();
        before = spooler->LastJobId();
        {
            qftest::MessageCatcher messages;
            Press(window, "打印");
            WaitUntil([&] { return !messages.Shown().empty(); }, 2000);
            qftest::Settle(200);
            EXPECT_EQ(messages.Texts(),
                      std::vector<std::string>{std::string(kAllFailed) + "\n打印机 " + spooler->Queue() + " 不接受打印任务。"});
        }
        EXPECT_EQ(spooler->LastJobId(), before);
        spooler->Accept();
        done = true;
        Press(window, "关闭");
    });
    QTest::keyClick(Window(), Qt::Key_W, Qt::ControlModifier);
    ASSERT_TRUE(WaitUntil([&] { return done && qftest::WindowNamed("frmdywj") == nullptr; }, 120000))
        << "done " << done << ", frmdywj " << qftest::WindowNamed("frmdywj");
}

}  // namespace fee_print_queue_test

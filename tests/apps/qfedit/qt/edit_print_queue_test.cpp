// The editing tool's 文件 > 打印(&P) of one data set (定额机械) onto a real spooler (the tests'
// private cupsd, its cups-pdf queue the default printer): one job of every page, named after the
// data set, whose PDF reads as the preview's PDF of the same pages, and the status bar says which
// queue took it ("已送打印机：qf-pdf"). With the queue refusing jobs (文件 > 打印) and then removed
// (Ctrl+P) the print says so once each, the cause its message's second line, and the tool goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <QMessageBox>
#include <QTest>
#include <QToolButton>

#include "platform/qt/binding.h"
#include "platform/qt/form_window.h"
#include "platform/qt/page_painter.h"
#include "support/qt/desktop_session.h"
#include "support/qt/message_catcher.h"
#include "support/qt/qfedit_desktop_fixture.h"
#include "support/spooler/print_spooler.h"
#include "support/spooler/printed_pdf.h"
#include "support/temp_folder.h"
#include "ui/page_document.h"

namespace edit_print_queue_test {

using qftest::WaitUntil;

class EditPrintQueue : public qftest::QfeditDesktopFixture {
protected:
    void SetUp() override { spooler = qftest::StartedSpooler(); }
    void TearDown() override {
        if (spooler != nullptr) spooler->RestoreQueue();
        QfeditDesktopFixture::TearDown();
    }
    // The toolbar's 关闭预览: the grid back in place of the pages.
    void ClosePreview() {
        QToolButton* close = nullptr;
        WaitUntil([&] {
            for (QToolButton* key : Window()->findChildren<QToolButton*>())
                if (key->isVisible() && (key->toolTip() == QStringLiteral("关闭预览") ||
                                         (key->defaultAction() && key->defaultAction()->toolTip() == QStringLiteral("关闭预览"))))
                    close = key;
            return close != nullptr;
        });
        ASSERT_NE(close, nullptr) << "no 关闭预览 on the toolbar";
        QTest::mouseClick(close, Qt::LeftButton);
        ASSERT_TRUE(WaitUntil([&] { return main.VSFlexGrid1.Visible(); }));
    }
    qftest::PrintSpooler* spooler = nullptr;
};

TEST_F(EditPrintQueue, ADataSetPrintedNotedAndRefusedWithItsMessage) {
    if (spooler == nullptr) return;
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    MenuAction(QStringLiteral("定额机械"))->trigger();
    ASSERT_TRUE(WaitUntil([&] { return app.State().OpenDataSet == 2; })) << "OpenDataSet " << app.State().OpenDataSet;
    const std::string title = app.State().PrintTitle;
    ASSERT_FALSE(title.empty());

    int before = spooler->LastJobId();
    MenuAction(QStringLiteral("打印(&P)"))->trigger();
    const std::vector<qftest::SpooledJob> jobs = spooler->FinishedJobsAfter(before, 1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].title, title);
    QWidget* bar = Window()->BindingOf(main.StatusBar1)->Widget();
    EXPECT_TRUE(qftest::WaitUntil([&] { return qftest::ShownStatusText(bar) == "已送打印机：" + spooler->Queue(); }, 2000))
        << qftest::ShownStatusText(bar);
    qftest::SaveScreenshot("qfedit_print_taken.png", Window());
    qftest::TempFolder out;
    const std::filesystem::path shown = out / "preview.pdf";
    qtui::WritePagesToPdf(main.VSPrinter1.Document(), shown);
    const qftest::PrintedPdf printed = qftest::ReadJobDocuments(jobs);
    qftest::ExpectPrintedOnPaper(jobs, "A4");
    const qftest::PrintedPdf written = qftest::ReadPrintedPdf(shown);
    EXPECT_EQ(static_cast<int>(printed.pages.size()), main.VSPrinter1.Document().PageCount());
    EXPECT_EQ(printed.pages, written.pages);
    ASSERT_FALSE(printed.pages.empty());
    // The data set's table is wider than a portrait page: it prints on landscape, as its preview shows.
    EXPECT_EQ(qftest::PaperOf(printed.pages[0]), "A4 landscape");
    EXPECT_EQ(printed.words, written.words);

    ASSERT_NO_FATAL_FAILURE(ClosePreview());
    spooler->Reject();
    before = spooler->LastJobId();
    {
        qftest::MessageCatcher messages;
        messages.OnShown([](QMessageBox*) {
            qftest::Settle(300);  // the box painted over the tool
            qftest::SaveScreenPicture("qfedit_print_refused.png");
        });
        MenuAction(QStringLiteral("打印(&P)"))->trigger();
        ASSERT_TRUE(WaitUntil([&] { return messages.Shown().size() >= 1; }, 3000))
            << "messages " << messages.Shown().size();
        messages.OnShown({});
        ASSERT_NO_FATAL_FAILURE(ClosePreview());
        EXPECT_EQ(spooler->LastJobId(), before);
        // Then with no printer at all: the queue, the default printer, removed.
        spooler->RemoveQueue();
        QTest::keyClick(Window(), Qt::Key_P, Qt::ControlModifier);
        WaitUntil([&] { return messages.Shown().size() >= 2; }, 3000);
        qftest::Settle(200);
        // The cause the spooler gave is the box's second line.
        EXPECT_EQ(messages.Texts(),
                  (std::vector<std::string>{"在打印数据时出错，请再试试。\n打印机 " + spooler->Queue() + " 不接受打印任务。",
                                            "在打印数据时出错，请再试试。\n系统没有默认打印机。"}));
        for (const qftest::ShownMessage& shown : messages.Shown()) EXPECT_EQ(shown.title, "问题提示");
    }
    spooler->RestoreQueue();
    // The tool goes on: back to the grid, and printed again.
    ASSERT_NO_FATAL_FAILURE(ClosePreview());
    MenuAction(QStringLiteral("打印(&P)"))->trigger();
    EXPECT_EQ(spooler->FinishedJobsAfter(before, 1).size(), 1u);
}

}  // namespace edit_print_queue_test

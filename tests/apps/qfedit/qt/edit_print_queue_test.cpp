// The editing tool's 文件 > 打印(&P) of one data set (定额机械) onto a real spooler (the tests'
// private cupsd, its cups-pdf queue the default printer): one job of every page, named after the
// data set, whose PDF reads as the preview's PDF of the same pages. With the queue refusing jobs the
// print says nothing, as the tool's printing does, and the tool goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <QToolButton>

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

TEST_F(EditPrintQueue, ADataSetPrintedAndRefusedSilently) {
    if (spooler == nullptr) return;
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    MenuAction(QStringLiteral("定额机械"))->trigger();
    ASSERT_TRUE(WaitUntil([&] { return app.State().OpenDataSet == 2; }));
    const std::string title = app.State().PrintTitle;
    ASSERT_FALSE(title.empty());

    int before = spooler->LastJobId();
    MenuAction(QStringLiteral("打印(&P)"))->trigger();
    const std::vector<qftest::SpooledJob> jobs = spooler->FinishedJobsAfter(before, 1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].title, title);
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
        MenuAction(QStringLiteral("打印(&P)"))->trigger();
        qftest::Settle(300);
        EXPECT_TRUE(messages.Shown().empty());
    }
    EXPECT_EQ(spooler->LastJobId(), before);
    spooler->Accept();
    // The tool goes on: back to the grid, and printed again.
    ASSERT_NO_FATAL_FAILURE(ClosePreview());
    MenuAction(QStringLiteral("打印(&P)"))->trigger();
    EXPECT_EQ(spooler->FinishedJobsAfter(before, 1).size(), 1u);
}

}  // namespace edit_print_queue_test

// The print routes of qfroad onto a real spooler (the tests' private cupsd, its cups-pdf queue the
// default printer), each by its button as the estimator presses it: in the preview of table 01 of
// the sample budget and of 附01 of the sample bill "打印本页", "全部打印" and 设置 > 打印设置; in the
// report window "打印本页", "打印" and "连打" of two ticked tables. Each job's PDF, as cups-pdf wrote
// it, reads as the preview's PDF of the same pages (words, pages, paper and orientation), and each
// job is named after its table and sheet. With the queue refusing jobs every route shows its message
// once, the cause ("打印机 qf-pdf 不接受打印任务。") its second line, and the windows go on; 打印设置's print to file holds for the 全部打印 after it, which writes
// one file of every page. With QF_SCREENSHOT_DIR set: print_refused_message.png (the message box of
// the refused 打印本页) and print_refused_screen.png (the screen with it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/text.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/qfroad_app.h"
#include "platform/qt/form_window.h"
#include "platform/qt/page_painter.h"
#include "platform/qt/tab_header.h"
#include "platform/qt/ui_services.h"
#include "preview/frmdyyl.h"
#include "reports/frmdywj.h"
#include "support/qt/desktop_session.h"
#include "support/qt/message_catcher.h"
#include "support/spooler/print_spooler.h"
#include "support/spooler/printed_pdf.h"
#include "support/temp_folder.h"
#include "ui/page_document.h"

#include "preview_on_screen.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrintDialog>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>

namespace print_routes_test {

namespace fs = std::filesystem;
using qftest::SaveScreenshot;
using qftest::Settle;
using qftest::ShownStatusText;
using qftest::WaitUntil;
using previewqt::AnswerPrintDialog;
using previewqt::ClickPopupEntry;

constexpr const char* kPageFailed = "分页打印时出现错误，可能是您操作系统有问题。";
constexpr const char* kWalkFailed = "在打印全部文件时出错，请您检查后再试";
constexpr const char* kReportPrintFailed = "在打印报表时出错，请再试试。";

class PrintRoutesOnScreen : public previewqt::PreviewScreen {
protected:
    void SetUp() override { spooler = qftest::StartedSpooler(); }
    void TearDown() override {
        if (spooler != nullptr) spooler->RestoreQueue();
        PreviewScreen::TearDown();
    }

    // The jobs of a route: those after `before`, as many as the route printed pages.
    std::vector<qftest::SpooledJob> JobsSince(int before, std::size_t count) const {
        return spooler->FinishedJobsAfter(before, count);
    }
    // The printed pages read as the preview's own PDF of them.
    static void ExpectSamePages(const qftest::PrintedPdf& printed, const qftest::PrintedPdf& preview, const char* paper) {
        ASSERT_FALSE(preview.pages.empty());
        EXPECT_EQ(printed.pages, preview.pages);
        for (const auto& page : printed.pages) EXPECT_EQ(qftest::PaperOf(page), paper);
        EXPECT_EQ(printed.words, preview.words);
    }

    // The routes of the preview over the table chosen in the report window, each page on paper.
    void PreviewRoutes(reports::frmdywj& w, const char* paper, bool* done) {
        QTimer::singleShot(800, [this, &w, paper, done] {
            auto* p = ShownForm<preview::frmdyyl>("frmdyyl");
            ASSERT_NE(p, nullptr);
            const std::string table = TableName(w);
            // 打印本页: one job of the page on show, named after the table and sheet.
            const fs::path sheet1 = out / "sheet1.pdf";
            qtui::WritePagesToPdf(p->Document(), sheet1);
            int before = spooler->LastJobId();
            Click(p->Command13);
            std::vector<qftest::SpooledJob> jobs = JobsSince(before, 1);
            ASSERT_EQ(jobs.size(), 1u);
            EXPECT_EQ(jobs[0].title, table + " 第1页");
            ExpectSamePages(qftest::ReadJobDocuments(jobs), qftest::ReadPrintedPdf(sheet1), paper);
            qftest::ExpectPrintedOnPaper(jobs, std::string(paper).substr(0, 2));
            // The status bar says where the page went, for a few seconds.
            QWidget* bar = qt.FindWindow(*p)->BindingOf(p->StatusBar1)->Widget();
            EXPECT_TRUE(WaitUntil([&] { return ShownStatusText(bar) == "已送打印机：" + spooler->Queue(); }, 2000))
                << ShownStatusText(bar);
            SaveScreenshot("qfroad_preview_print_taken.png", qt.FindWindow(*p));

            // 全部打印: a job per page, every sheet.
            before = spooler->LastJobId();
            Click(p->Command15);
            const int jobsOfAll = spooler->LastJobId() - before;
            ASSERT_GE(jobsOfAll, 1);
            std::vector<qftest::SpooledJob> all = JobsSince(before, jobsOfAll);
            EXPECT_EQ(all.back().title.rfind(table + " 第", 0), 0u) << all.back().title;

            // The queue refusing: each route says so once, and the preview goes on.
            spooler->Reject();
            before = spooler->LastJobId();
            qftest::MessageCatcher messages;
            messages.OnShown([](QMessageBox* box) {
                Settle(300);  // the box painted over the preview
                SaveScreenshot("print_refused_message.png", box);
                // The whole screen as the user sees it: the preview with the message over it.
                if (const char* folder = std::getenv("QF_SCREENSHOT_DIR"))
                    QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(
                        (fs::path(folder) / "print_refused_screen.png").string()));
            });
            Click(p->Command13);
            ASSERT_TRUE(WaitUntil([&] { return messages.Shown().size() >= 1; }))
                << "messages " << messages.Shown().size();
            EXPECT_EQ(messages.Shown()[0].title, "问题提示");
            messages.OnShown({});
            Click(p->Command15);
            bool listed = false;
            ClickPopupEntry(QStringLiteral("打印设置"));
            AnswerPrintDialog(QString::fromStdString(spooler->Queue()), {}, &listed);
            Click(p->Command3);  // 设置
            WaitUntil([&] { return messages.Shown().size() >= 3; }, 3000);
            Settle(100);
            EXPECT_TRUE(listed) << "the print dialog lists the queue";
            // The cause the spooler gave is the box's second line.
            const std::string refused = "\n打印机 " + spooler->Queue() + " 不接受打印任务。";
            EXPECT_EQ(messages.Texts(), (std::vector<std::string>{kPageFailed + refused, kWalkFailed + refused,
                                                                  kPageFailed + refused}));
            EXPECT_EQ(spooler->LastJobId(), before);
            spooler->Accept();

            // 打印设置 to a file: the page on show now, and every page of 全部打印 afterwards, in one file.
            const fs::path file = out / "全部打印.pdf";
            ClickPopupEntry(QStringLiteral("打印设置"));
            AnswerPrintDialog(QString::fromStdString(spooler->Queue()), file, &listed);
            Click(p->Command3);
            ASSERT_TRUE(WaitUntil([&] { return fs::exists(file); }));
            before = spooler->LastJobId();
            Click(p->Command15);
            EXPECT_EQ(spooler->LastJobId(), before) << "the file chosen holds for 全部打印";
            ExpectSamePages(qftest::ReadJobDocuments(all), qftest::ReadPrintedPdf(file), paper);
            qftest::ExpectPrintedOnPaper(all, std::string(paper).substr(0, 2));
            EXPECT_EQ(static_cast<int>(qftest::ReadPrintedPdf(file).pages.size()), jobsOfAll);
            *done = true;
            ClickPopupEntry(QStringLiteral("关闭预览"));
            Click(p->Command3);
        });
        Click(w.Command3);  // 预览
    }

    // A click on the tab's header, as the user changes tabs.
    void ClickTab(reports::frmdywj& w, int tab) {
        auto* header = qt.FindWindow(w)->findChild<qtui::TabHeader*>("tabHeader");
        ASSERT_NE(header, nullptr);
        QTest::mouseClick(header, Qt::LeftButton, {}, header->TabRect(tab).center());
        Settle(100);
        ASSERT_EQ(w.SSTab1.Tab(), tab);
    }

    // The report window's own routes: 打印本页 on the data tab, 打印 on another, 连打 of this table
    // and the one after it in the list, refused, then printed.
    void ReportWindowRoutes(reports::frmdywj& w, const char* paper) {
        const std::string table = TableName(w);
        ClickTab(w, reports::TabData);
        int before = spooler->LastJobId();
        Click(w.Command5);  // 打印本页
        std::vector<qftest::SpooledJob> jobs = JobsSince(before, 1);
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].title, table + " 第1页");
        EXPECT_EQ(qftest::PaperOf(qftest::ReadJobDocuments(jobs).pages.at(0)), paper);
        qftest::ExpectPrintedOnPaper(jobs, std::string(paper).substr(0, 2));
        // The preview that printed is never seen: the main window's status bar, under the report
        // window, says where the page went.
        QWidget* mainBar = qt.FindWindow(main)->BindingOf(main.StatusBar1)->Widget();
        EXPECT_TRUE(WaitUntil([&] { return ShownStatusText(mainBar) == "已送打印机：" + spooler->Queue(); }, 2000))
            << ShownStatusText(mainBar);
        Settle(300);
        qftest::SaveScreenPicture("qfroad_report_print_taken.png");

        QWidget* shown = qt.FindWindow(w);
        ClickTab(w, reports::TabBatch);
        QListWidget* list = nullptr;
        for (QListWidget* l : shown->findChildren<QListWidget*>())
            if (l->isVisible()) list = l;
        ASSERT_NE(list, nullptr);
        int first = -1;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().toStdString() == base::text::Trim(w.Combo11.Text())) first = i;
        ASSERT_GE(first, 0) << w.Combo11.Text() << " / " << (list->count() > 0 ? list->item(0)->text().toStdString() : "") << " of " << list->count();
        for (int i : {first, first + 1}) {
            QListWidgetItem* item = list->item(i);
            list->scrollToItem(item);
            Settle(30);
            QStyleOptionViewItem option;
            option.initFrom(list);
            option.rect = list->visualItemRect(item);
            option.features |= QStyleOptionViewItem::HasCheckIndicator;
            const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
            Settle(30);
            ASSERT_EQ(item->checkState(), Qt::Checked) << item->text().toStdString();
        }
        const std::string second = list->item(first + 1)->text().toStdString();
        auto button = [&](const char* caption) {
            for (QAbstractButton* b : shown->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->text() == QString::fromUtf8(caption)) return b;
            return static_cast<QAbstractButton*>(nullptr);
        };
        {
            spooler->Reject();
            before = spooler->LastJobId();
            qftest::MessageCatcher messages;
            QTest::mouseClick(button("连打"), Qt::LeftButton);
            Settle(300);
            ClickTab(w, reports::TabData);
            Click(w.Command5);
            Settle(300);
            ClickTab(w, reports::TabPaper);
            QTest::mouseClick(button("打印"), Qt::LeftButton);
            WaitUntil([&] { return messages.Shown().size() >= 3; }, 3000);
            Settle(100);
            const std::string refused = "\n打印机 " + spooler->Queue() + " 不接受打印任务。";
            EXPECT_EQ(messages.Texts(), (std::vector<std::string>{kWalkFailed + refused, kReportPrintFailed + refused,
                                                                  kWalkFailed + refused}));
            EXPECT_EQ(spooler->LastJobId(), before);
            spooler->Accept();
        }
        // 打印: every page of the table, as the preview's 全部打印 printed them.
        w.Combo11.UserSelected(w.Combo11.FindItem(list->item(first)->text().toStdString()));
        Settle(200);
        before = spooler->LastJobId();
        QTest::mouseClick(button("打印"), Qt::LeftButton);
        const int pagesOfTable = spooler->LastJobId() - before;
        jobs = JobsSince(before, pagesOfTable);
        ASSERT_GE(pagesOfTable, 1);
        for (const qftest::SpooledJob& job : jobs) EXPECT_EQ(job.title.rfind(table + " 第", 0), 0u) << job.title;

        // 连打 of the two ticked tables: the first table's pages, then the second's.
        ClickTab(w, reports::TabBatch);
        before = spooler->LastJobId();
        QTest::mouseClick(button("连打"), Qt::LeftButton);
        const int batch = spooler->LastJobId() - before;
        jobs = JobsSince(before, batch);
        ASSERT_GT(batch, pagesOfTable);
        std::string secondName;
        for (const char c : second)
            if (!(c == ' ' && !secondName.empty() && secondName.back() == ' ')) secondName += c;
        for (int i = 0; i < batch; ++i) {
            const std::string& title = jobs[static_cast<std::size_t>(i)].title;
            EXPECT_EQ(title.rfind((i < pagesOfTable ? table : secondName) + " 第", 0), 0u) << i << " " << title;
        }
    }

    // The chooser's text with its blanks run together, as the job titles name the table.
    static std::string TableName(const reports::frmdywj& w) {
        std::string name;
        for (const char c : base::text::Trim(w.Combo11.Text()))
            if (!(c == ' ' && !name.empty() && name.back() == ' ')) name += c;
        return name;
    }

    void RunRoutes(const char* tablePrefix, const char* paper) {
        bool previewed = false;
        bool reported = false;
        QTimer::singleShot(500, [&] {
            auto* w = ShownForm<reports::frmdywj>("frmdywj");
            ASSERT_NE(w, nullptr);
            int entry = -1;
            for (int i = 0; i < w->Combo11.ListCount() && entry < 0; ++i)
                if (w->Combo11.List(i).rfind(tablePrefix, 0) == 0) entry = i;
            ASSERT_GE(entry, 0) << tablePrefix;
            w->Combo11.UserSelected(entry);
            Settle(300);
            PreviewRoutes(*w, paper, &previewed);
            Settle(200);
            if (previewed) {
                ReportWindowRoutes(*w, paper);
                reported = true;
            }
            w->UnloadForm();
        });
        ChooseMenuItem(QStringLiteral("工程报表"));
        EXPECT_TRUE(previewed);
        EXPECT_TRUE(reported);
    }

    qftest::PrintSpooler* spooler = nullptr;
    qftest::TempFolder out;
};

TEST_F(PrintRoutesOnScreen, Table01OfTheSampleBudget) {
    if (spooler == nullptr) return;
    ASSERT_NO_FATAL_FAILURE(Start({}, {}));
    RunRoutes("01表", "A4 landscape");
}

TEST_F(PrintRoutesOnScreen, Annex01OfTheSampleBill) {
    if (spooler == nullptr) return;
    ASSERT_NO_FATAL_FAILURE(StartOnSampleBill());
    RunRoutes("附01", "A4 portrait");
}

}  // namespace print_routes_test

// Printing through the desktop binding onto a real spooler: the private cupsd of the tests with its
// cups-pdf queue as the default printer. A page document printed reaches the queue as one job named
// as the caller names it, and cups-pdf's PDF of it reads as the PDF the binding writes to a file:
// the same words, pages, paper and orientation. The spooler's refusals are failures that give the
// user their cause: a queue that refuses jobs, a printer removed after it was chosen, no default
// printer, a file that cannot be written; a paused queue takes the job. A run of prints
// to one file makes one PDF of every page. The spooler's list of its queues stays in its own folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "base/failure.h"
#include "preview/frmdyyl.h"
#include "support/app_fixture.h"
#include "support/reports/report_fixture.h"
#include "support/spooler/print_spooler.h"
#include "support/spooler/printed_pdf.h"
#include "support/temp_folder.h"
#include "ui/page_document.h"
#include "ui/ui_services.h"

#include "platform/qt/page_painter.h"
#include "platform/qt/ui_services.h"
#include "qt_test_app.h"

namespace {

class PrintQueueTest : public qftest::AppFixture {
protected:
    PrintQueueTest() {
        qftest::QtTestApp();
        qftest::RegisterFixtureRenderers(renderers);
        ui.SetNow({2025, 3, 7, 9, 5, 0});
    }
    void SetUp() override {
        spooler = qftest::StartedSpooler();
        if (spooler == nullptr) return;
        qftest::BuildSlicedTable(app, window);
        state.report.CurrentSheet = 1;
        preview = std::make_unique<preview::frmdyyl>(app, window, renderers);
        preview->LoadForm();
    }
    void TearDown() override {
        if (spooler != nullptr) spooler->RestoreQueue();
    }
    ui::PageDocument& Sheet() { return preview->Document(); }
    static ui::PrintSettings Titled(const std::string& title) {
        ui::PrintSettings settings;
        settings.title = title;
        return settings;
    }

    qftest::PrintSpooler* spooler = nullptr;
    qftest::TempFolder output;
    qftest::FakeReportWindow window;
    preview::SheetRendererTable renderers;
    std::unique_ptr<preview::frmdyyl> preview;
};

TEST_F(PrintQueueTest, AJobOnTheDefaultQueueReadsAsThePdfOfTheSamePages) {
    if (spooler == nullptr) return;
    struct Case {
        const char* name;
        bool a3;
        const char* paper;
    };
    for (const Case& c : {Case{"a4", false, "A4 landscape"}, Case{"a3", true, "A3 landscape"}}) {
        SCOPED_TRACE(c.name);
        window.setup.a4 = !c.a3;
        window.setup.a3 = c.a3;
        preview->UnloadForm();
        preview->LoadForm();
        const std::filesystem::path file = output / (std::string(c.name) + ".pdf");
        qtui::WritePagesToPdf(Sheet(), file);
        const int before = spooler->LastJobId();
        qftest::QtUi().PrintDocument(Sheet(), Titled("03表 建筑安装工程费计算表 第1页"));
        const std::vector<qftest::SpooledJob> jobs = spooler->FinishedJobsAfter(before, 1);
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].title, "03表 建筑安装工程费计算表 第1页");
        const qftest::PrintedPdf printed = qftest::ReadJobDocuments(jobs);
        qftest::ExpectPrintedOnPaper(jobs, c.a3 ? "A3" : "A4");
        const qftest::PrintedPdf written = qftest::ReadPrintedPdf(file);
        ASSERT_EQ(printed.pages.size(), 1u);
        EXPECT_EQ(qftest::PaperOf(printed.pages[0]), c.paper);
        EXPECT_EQ(printed.pages, written.pages);
        EXPECT_EQ(printed.words, written.words);
        EXPECT_GT(printed.words.size(), 50u);
    }
}

TEST_F(PrintQueueTest, TheSpoolersRefusalIsAFailureAndAPausedQueueStillTakesTheJob) {
    if (spooler == nullptr) return;
    // The cause a refused print gives the user, "" when the print went through or failed without one.
    auto causeOf = [&](const ui::PrintSettings& settings) -> std::string {
        try {
            qftest::QtUi().PrintDocument(Sheet(), settings);
        } catch (const base::FailureWithCause& failure) {
            return failure.Cause();
        } catch (const base::Failure&) {
        }
        return {};
    };
    const int before = spooler->LastJobId();
    spooler->Reject();
    EXPECT_EQ(causeOf(Titled("refused")), "打印机 " + spooler->Queue() + " 不接受打印任务。");
    EXPECT_EQ(spooler->LastJobId(), before) << "a refused print leaves no job";
    spooler->Accept();

    // A printer the user chose, removed before the print.
    ui::PrintSettings chosen = Titled("removed");
    chosen.printer = spooler->Queue();
    spooler->RemoveQueue();
    EXPECT_EQ(causeOf(chosen), "找不到打印机 " + spooler->Queue() + "。");
    EXPECT_EQ(causeOf(Titled("no default printer")), "系统没有默认打印机。");
    spooler->RestoreQueue();

    // A print to a file in a folder that is not there.
    ui::PrintSettings toFile = Titled("to a file");
    toFile.outputFile = (output.Path() / "没有的文件夹" / "表.pdf").string();
    EXPECT_EQ(causeOf(toFile), "无法写入文件 " + toFile.outputFile + "。");

    // Paused: the queue holds the job and prints it once it goes on.
    spooler->Disable();
    EXPECT_NO_THROW(qftest::QtUi().PrintDocument(Sheet(), Titled("held")));
    EXPECT_GT(spooler->LastJobId(), before);
    spooler->Enable();
    const std::vector<qftest::SpooledJob> jobs = spooler->FinishedJobsAfter(before, 1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].title, "held");
}

TEST_F(PrintQueueTest, ARunOfPrintsToOneFileMakesOnePdfOfEveryPage) {
    if (spooler == nullptr) return;
    const std::filesystem::path file = output / "run.pdf";
    ui::PrintSettings toFile = Titled("03表 建筑安装工程费计算表");
    toFile.outputFile = file.string();
    qftest::QtUi().PrintDocument(Sheet(), toFile);
    ASSERT_EQ(qftest::ReadPrintedPdf(file).pages.size(), 1u);

    const int before = spooler->LastJobId();
    {
        ui::PrintRun run(qftest::QtUi());
        for (int sheet = 1; sheet <= 3; ++sheet) {
            preview->Command10.Click.Fire();  // the next sheet drawn
            qftest::QtUi().PrintDocument(Sheet(), toFile);
        }
        run.End();
    }
    const qftest::PrintedPdf all = qftest::ReadPrintedPdf(file);
    EXPECT_EQ(all.pages.size(), 3u) << "the run's three pages, the earlier file replaced";
    EXPECT_EQ(all.title, "03表 建筑安装工程费计算表");
    EXPECT_EQ(spooler->LastJobId(), before) << "a print to file is no job of the spooler";
}

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The scheduler writes its printcap (the list of its queues, rewritten a while after they change)
// into its own folder; the machine's own printcap, which its spooler and clients read, never learns
// of the tests' queue.
TEST_F(PrintQueueTest, TheSpoolersQueueListStaysInItsOwnFolder) {
    if (spooler == nullptr) return;
    const std::filesystem::path own = spooler->Folder() / "state" / "printcap";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(own) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(std::filesystem::exists(own)) << own;
    for (const char* machines : {"/run/cups/printcap", "/etc/printcap"}) {
        SCOPED_TRACE(machines);
        EXPECT_EQ(FileText(machines).find(spooler->Queue()), std::string::npos) << FileText(machines);
    }
}

}  // namespace

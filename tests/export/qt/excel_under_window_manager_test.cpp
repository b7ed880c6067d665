// "到Excel" of all the sheets of 08表 (the 250 a workbook holds) on a budget of 1,200 generated rows,
// as the estimator meets it under a window manager (run under openbox on xvfb-run's display): the
// desktop's own opener on PATH, whose program for workbooks stays 2 s before it ends. The window
// manager pings the report window every 50 ms from the click until that program has ended, and
// every ping is answered within 250 ms: neither the writing of the file nor the desktop's tools are
// waited for on the window's thread. The last step's text "正在写入工作簿 第 N 张" is not what the
// status bar shows once the workbook is handed on.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bench_support.h"  // before Qt: its "slots" keyword would break the state's names

#include "export_on_screen.h"
#include "support/qt/window_manager_messages.h"

#include <QElapsedTimer>
#include <QLabel>

namespace excel_under_window_manager_test {

namespace fs = std::filesystem;
using exportqt::BoxAnswers;

constexpr int kBudgetRows = 1200;
constexpr std::chrono::milliseconds kPingEvery{50};
constexpr double kAnswerWithinMs = 250;

// The texts the labels of one window paint, in order, each with the label that painted it and
// whether the workbook had reached the desktop's program by then.
class LabelPaints : public QObject {
public:
    LabelPaints(QWidget* window, std::function<bool()> handedOn) : window_(window), handedOn_(std::move(handedOn)) {}
    struct Paint {
        const QLabel* label;
        QString text;
        bool handedOn;
    };
    std::vector<Paint> paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* label = qobject_cast<QLabel*>(watched);
        if (event->type() == QEvent::Paint && label != nullptr && label->window() == window_)
            paints.push_back({label, label->text(), handedOn_()});
        return false;
    }

private:
    QWidget* window_;
    std::function<bool()> handedOn_;
};

class ExcelUnderWindowManager : public exportqt::ExportOnScreen {
protected:
    qftest::TempFolder desktopFolders;

    void SetUp() override {
        if (!qftest::OnX()) GTEST_SKIP() << "needs an X display: ctest runs it as qf_export_qt_window_manager_tests";
        ASSERT_NO_FATAL_FAILURE(ExportOnScreen::SetUp());
        const fs::path file = qftest::SampleProject(folder, "大预算.ggy");
        bench::SaveGeneratedBudget(folder.Path(), file, kBudgetRows);
        ASSERT_NO_FATAL_FAILURE(OpenAndShow(core::Budget, file));
    }
};

TEST_F(ExcelUnderWindowManager, AllSheetsOf08HandedToASlowProgramWhileEveryPingIsAnswered) {
    const fs::path ended = desktopFolders.Path() / "ended";
    const exportqt::RecordingSpreadsheetProgram program(desktopFolders.Path(), tmp.Path(),
                                                        "sleep 2; : > '" + ended.string() + "'");
    std::vector<std::string> messages;
    InReportWindowAsItIs([&](QWidget* shown, reports::frmdywj&) {
        ASSERT_NO_FATAL_FAILURE(exportqt::ShowTable(shown, QStringLiteral("08表  分项工程概（预）算表")));
        exportqt::Settle(300);
        QWidget* mainWindow = qt.FindWindow(main);
        LabelPaints painted(mainWindow, [&] { return fs::exists(program.OpenedList()); });
        qApp->installEventFilter(&painted);
        BoxAnswers answers(QMessageBox::No);  // 否: all the sheets
        QPushButton* button = qftest::ButtonNamed(shown, QStringLiteral("到Excel"));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(qftest::WindowHasProtocol(shown, "_NET_WM_PING"));
        QElapsedTimer clock;
        std::optional<qftest::PingWatch> pings;
        pings.emplace(shown, kPingEvery);
        clock.start();
        QTest::mouseClick(button, Qt::LeftButton);
        const qint64 clickReturned = clock.elapsed();
        ASSERT_TRUE(exportqt::WaitUntil([&] { return !program.Opened().empty(); }, 120000))
            << "the spreadsheet program was not started";
        const qint64 started = clock.elapsed();
        ASSERT_TRUE(exportqt::WaitUntil([&] { return fs::exists(ended); }, 30000)) << "the program did not end";
        exportqt::Settle(300);
        const std::vector<qftest::PingWatch::Ping> sent = pings->Finish(std::chrono::milliseconds(2000));
        qApp->removeEventFilter(&painted);
        messages = answers.messages;
        std::printf("到Excel of 08表: the click returned after %lld ms, the program started after %lld ms; %zu pings, "
                    "the longest answered in %.0f ms, %.0f ms at most between answers, %d unanswered\n",
                    static_cast<long long>(clickReturned), static_cast<long long>(started), sent.size(),
                    qftest::LongestWait(sent), qftest::LongestGapBetweenAnswers(sent), qftest::Unanswered(sent));
        EXPECT_GT(sent.size(), 20u);
        EXPECT_EQ(qftest::Unanswered(sent), 0);
        EXPECT_LE(qftest::LongestWait(sent), kAnswerWithinMs);

        // The walk's steps were painted on the status bar, and its panel showed its own text again
        // before the workbook reached the program.
        const QLabel* panel = nullptr;
        for (const LabelPaints::Paint& paint : painted.paints)
            if (paint.text.startsWith(QStringLiteral("正在写入工作簿 第 "))) panel = paint.label;
        ASSERT_NE(panel, nullptr) << "no step of the walk painted";
        QString last;
        for (const LabelPaints::Paint& paint : painted.paints)
            if (paint.label == panel && !paint.handedOn) last = paint.text;
        EXPECT_FALSE(last.startsWith(QStringLiteral("正在写入工作簿"))) << last.toStdString();

        const std::vector<std::string> opened = program.Opened();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(fs::path(opened[0]).filename().string().substr(0, 3), "08_");
        // Kept for a comparison of the workbooks of two builds.
        if (const char* keep = std::getenv("QF_KEEP_WORKBOOK")) fs::copy_file(opened[0], keep, fs::copy_options::overwrite_existing);
    });
    EXPECT_TRUE(messages.empty()) << messages.front();
}

}  // namespace excel_under_window_manager_test

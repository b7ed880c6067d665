// 全部打印 of many sheets as the estimator starts it: a budget of 1,200 generated rows (some 300
// sheets of 08表) opened, "工程报表", 08表 chosen from the chooser's list, "预览", 打印设置 to a file
// (the print dialog answered), then the button "全部打印". While the walk runs the preview answers:
// its status bar paints "正在打印 第 N 页，共 M 页" at least every 250 ms from the first step to the
// last, in order, under the wait cursor, with the preview greyed; every sheet is printed into the one
// file; and the resident set after the walk is within 20 MB of before it. On an X display (run again
// under openbox) the desktop pings the main window every 50 ms through the walk, as a window manager
// asks whether a program still answers, and every ping is answered within 250 ms.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bench_support.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/project_file.h"
#include "core/sheet_layout.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "preview/frmdyyl.h"
#include "reports/frmdywj.h"
#include "support/qt/label_paint_watch.h"
#include "support/qt/desktop_session.h"
#include "support/qt/window_manager_messages.h"
#include "support/spooler/printed_pdf.h"

#include "preview_on_screen.h"
#include "reports/qt/report_window_on_screen.h"

#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPrintDialog>
#include <QTest>
#include <QTimer>

namespace print_walk_screen_test {

namespace fs = std::filesystem;
using qftest::Settle;
using qftest::WaitUntil;
using previewqt::AnswerPrintDialog;
using previewqt::ClickPopupEntry;

constexpr int kBudgetRows = 1200;
constexpr qint64 kAnswerEveryMs = 250;
constexpr long kFlatKb = 20 * 1024;
#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer holds freed blocks in its quarantine (up to 256 MB) to catch a later use of them:
// the resident set then measures the quarantine, not what the walk keeps.
constexpr bool kResidentSetShowsWhatTheWalkKeeps = false;
#else
constexpr bool kResidentSetShowsWhatTheWalkKeeps = true;
#endif
constexpr std::chrono::milliseconds kPingEvery{50};

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// Each paint of a label of the preview while the walk runs.
using PaintWatch = qftest::LabelPaintWatch;

class PrintWalkOnScreen : public previewqt::PreviewScreen {
protected:
    fs::path out = folder.Path() / "打印";

    void SetUp() override {
        fs::create_directories(out);
        qfroad::BindProgram(app, tables);
        const fs::path file = qftest::SampleProject(folder, "大预算.ggy");
        bench::SaveGeneratedBudget(folder.Path(), file, kBudgetRows);
        core::Drglj(state, app.ProgramFolder(), qt);
        state.identity.ProjectKind = core::Budget;
        state.identity.ProjectFilePath = base::NativePath(file);
        sheet.SetCols(core::SheetColumnCount);
        ASSERT_EQ(core::Qddkwj(app), core::ReadOutcome::Completed);
        core::Qdsbgsz(app);
        calc::Gcxmjs(app);
        ASSERT_NO_FATAL_FAILURE(ShowMain(12000, 8400));
    }

    static reports::frmdywj* ShownReportWindow() { return ShownForm<reports::frmdywj>("frmdywj"); }
};

TEST_F(PrintWalkOnScreen, AllSheetsPrintWhileThePreviewAnswersInFlatMemory) {
    bool walked = false;
    const fs::path file = out / "全部打印.pdf";
    QTimer::singleShot(300, [&] {
        ASSERT_TRUE(WaitUntil([&] { return ShownReportWindow() != nullptr; }, 60000)) << "no report window";
        reports::frmdywj* w = ShownReportWindow();
        Settle();
        const QString table = QStringLiteral("08表  分项工程概（预）算表");
        QComboBox* chooser = reportsqt::ComboHolding(qt.FindWindow(*w), table);
        ASSERT_NE(chooser, nullptr);
        ASSERT_NO_FATAL_FAILURE(reportsqt::ClickEntry(chooser, chooser->findText(table)));
        ASSERT_EQ(chooser->currentText(), table);
        QTimer::singleShot(500, [&, w] {
            ASSERT_TRUE(WaitUntil([&] { return ShownForm<preview::frmdyyl>("frmdyyl") != nullptr; }, 30000))
                << "no window frmdyyl";
            auto* p = ShownForm<preview::frmdyyl>("frmdyyl");
            Settle();
            const int sheets = static_cast<int>(preview::frmdyyl::BoxNumber(p->Text2));
            ASSERT_GT(sheets, 200) << "a walk of many sheets";
            // 打印设置 to a file: the page on show now, every page of 全部打印 afterwards.
            ClickPopupEntry(QStringLiteral("打印设置"));
            AnswerPrintDialog({}, file);
            Click(p->Command3);  // 设置
            ASSERT_TRUE(WaitUntil([&] { return fs::exists(file); }));
            Settle(300);

            QWidget* shown = qt.FindWindow(*p);
            const QString before = QString::fromStdString(p->StatusBar1.Panel(5).Text());
            QElapsedTimer clock;
            PaintWatch watch(shown, clock);
            // The button takes the focus as the user clicks it, and keeps it through the walk.
            QWidget* button = qt.FindWindow(*p)->BindingOf(p->Command15)->Widget();
            button->setFocus(Qt::MouseFocusReason);
            Settle(50);
            QWidget* focused = QApplication::focusWidget();
            const long residentBefore = ResidentKb();
            std::optional<qftest::PingWatch> pings;
            if (qftest::OnX()) {
                // The windows offer the window manager's ping (Qt's default on X).
                EXPECT_TRUE(qftest::WindowHasProtocol(qt.FindWindow(main), "_NET_WM_PING"));
                EXPECT_TRUE(qftest::WindowHasProtocol(shown, "_NET_WM_PING"));
                pings.emplace(qt.FindWindow(main), kPingEvery);
            }
            qApp->installEventFilter(&watch);
            clock.start();
            Click(p->Command15);  // 全部打印
            const qint64 took = clock.elapsed();
            qApp->removeEventFilter(&watch);
            if (pings) {
                const std::vector<qftest::PingWatch::Ping> sent = pings->Finish(std::chrono::milliseconds(2000));
                std::printf("%zu pings through the walk: the longest answered in %.0f ms, %.0f ms at most between "
                            "answers, %d unanswered\n",
                            sent.size(), qftest::LongestWait(sent), qftest::LongestGapBetweenAnswers(sent),
                            qftest::Unanswered(sent));
                EXPECT_GT(sent.size(), 10u) << "a walk of " << took << " ms";
                EXPECT_EQ(qftest::Unanswered(sent), 0);
                EXPECT_LE(qftest::LongestWait(sent), kAnswerEveryMs);
            }
            Settle();
            const long residentAfter = ResidentKb();
            std::printf("全部打印 of %d sheets in %lld ms; resident %ld KB before, %ld KB after\n", sheets,
                        static_cast<long long>(took), residentBefore, residentAfter);

            // Every sheet once, in order, into the one file.
            const qftest::PrintedPdf printed = qftest::ReadPrintedPdf(file);
            EXPECT_EQ(static_cast<int>(printed.pages.size()), sheets);
            // The steps painted from the first to the last, never more than 250 ms apart, under
            // the wait cursor with the preview greyed.
            std::vector<PaintWatch::Paint> steps;
            for (const PaintWatch::Paint& paint : watch.paints)
                if (paint.text.startsWith(QStringLiteral("正在打印 第 "))) steps.push_back(paint);
            ASSERT_FALSE(steps.empty()) << "no step of the walk painted";
            EXPECT_LT(steps.front().at, kAnswerEveryMs);
            qint64 longest = 0;
            for (std::size_t i = 1; i < steps.size(); ++i) longest = std::max(longest, steps[i].at - steps[i - 1].at);
            longest = std::max(longest, took - steps.back().at);
            EXPECT_LE(longest, kAnswerEveryMs) << "the preview did not answer for " << longest << " ms";
            for (const PaintWatch::Paint& step : steps) {
                EXPECT_TRUE(step.waiting) << step.text.toStdString();
                EXPECT_TRUE(step.greyed) << step.text.toStdString();
            }
            // The steps come in order, each of all the sheets.
            int last = 0;
            for (const PaintWatch::Paint& step : steps) {
                const QString text = step.text;
                const int n = text.section(QLatin1Char(' '), 2, 2).toInt();
                EXPECT_GE(n, last) << text.toStdString();
                EXPECT_TRUE(text.endsWith(QStringLiteral("，共 %1 页").arg(sheets))) << text.toStdString();
                last = n;
            }
            // The walk's end gives everything back.
            EXPECT_EQ(QString::fromStdString(p->StatusBar1.Panel(5).Text()), before);
            EXPECT_TRUE(shown->isEnabled());
            EXPECT_EQ(QApplication::focusWidget(), focused);
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
            if (kResidentSetShowsWhatTheWalkKeeps) {
                EXPECT_LT(residentAfter - residentBefore, kFlatKb);
            }
            walked = true;
            ClickPopupEntry(QStringLiteral("关闭预览"));
            Click(p->Command3);
            QTimer::singleShot(300, [w] { w->UnloadForm(); });
        });
        Click(w->Command3);  // 预览
    });
    ChooseMenuItem(QStringLiteral("工程报表"));
    EXPECT_TRUE(walked);
}

}  // namespace print_walk_screen_test

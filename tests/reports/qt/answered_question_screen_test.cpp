// "工程报表" on a budget of 20,000 rows whose materials have no budget price: the report window's
// calculation asks whether to go on with them at zero, the estimator answers 是 with the keyboard,
// and the screen shows at once that the work goes on: within 0.3 s of the answer the box is gone
// and the main window is painted again under the wait cursor, before the report window comes; the
// report window with its table 03表 is painted soon after (0.3 s on a quiet machine).
// Run on an X display under a window manager, the times are those the user waits.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench_support.h"
#include "core/project_file.h"
#include "report_window_on_screen.h"

#include <QCursor>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

using reportsqt::Settle;

constexpr qint64 kAnsweredShownMs = 300;
// The report window's table painted after the rest of the calculation: 0.3 s, doubled for a loaded
// machine.
constexpr qint64 kReportPaintedMs = 600;

// The paints of the main window after the answer: when, and whether the wait cursor showed and the
// box was still on screen.
class AnswerWatch : public QObject {
public:
    AnswerWatch(QWidget* main, QElapsedTimer& clock) : main_(main), clock_(clock) {}
    struct Paint {
        qint64 at;
        bool waiting;
        bool boxShown;
    };
    std::vector<Paint> paints;
    QPointer<QMessageBox> box;
    bool answered = false;
    qint64 reportShownAt = -1;
    qint64 reportPaintedAt = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!answered || reportPaintedAt >= 0) return false;
        auto* form = dynamic_cast<qtui::FormWindow*>(watched);
        const bool report = form != nullptr && form != main_ && form->Form() != nullptr && form->Form()->Name() == "frmdywj";
        if (report && event->type() == QEvent::Show && reportShownAt < 0) {
            reportShownAt = clock_.elapsed();
        } else if (report && event->type() == QEvent::Paint) {
            reportPaintedAt = clock_.elapsed();
        } else if (event->type() == QEvent::Paint && watched == main_ && reportShownAt < 0) {
            const QCursor* cursor = QApplication::overrideCursor();
            paints.push_back({clock_.elapsed(), cursor != nullptr && cursor->shape() == Qt::WaitCursor,
                              box != nullptr && box->isVisible()});
        }
        return false;
    }

private:
    QWidget* main_;
    QElapsedTimer& clock_;
};

class AnsweredQuestionOnScreen : public reportsqt::ReportWindowScreen {
protected:
    void SetUp() override {
        ReportWindowScreen::SetUp();
        const std::filesystem::path file = Sample("大预算.gqf");
        // The materials without a budget price: the calculation asks about them.
        bench::SaveGeneratedBudget(bench::ProgramDir(), file, bench::kLargeBudgetRows, [](core::ModPubVar& s) {
            for (int code = 2; code < core::kMachineCodeBase; ++code) s.prices.BudgetPrice(code) = 0;
        });
        state.identity.ProjectKind = core::Budget;
        state.identity.ProjectFilePath = base::NativePath(file);
        ASSERT_EQ(core::Qddkwj(app), core::ReadOutcome::Completed);
        core::Qdsbgsz(app);
        ASSERT_NO_FATAL_FAILURE(ShowMain(12000, 8400));
    }
};

TEST_F(AnsweredQuestionOnScreen, TheAnsweredBoxGoesAtOnceAndTheWorkShows) {
    QElapsedTimer clock;
    AnswerWatch watch(qt.FindWindow(main), clock);
    qApp->installEventFilter(&watch);
    std::string question;
    qint64 answeredAt = -1;
    bool closed = false;
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (!question.empty()) {
                box->defaultButton()->click();  // a later box: the first button
                return;
            }
            question = box->text().toStdString();
            Settle(100);  // the box painted over the main window
            watch.box = box;
            clock.start();
            answeredAt = 0;
            watch.answered = true;
            QTest::keyClick(box, Qt::Key_Return);  // 是, the default button
            return;
        }
        reports::frmdywj* w = ShownReportWindow();
        if (w == nullptr || closed || (watch.reportPaintedAt < 0 && clock.elapsed() < 20000)) return;
        closed = true;
        poll->stop();
        poll->deleteLater();
        w->UnloadForm();
    });
    poll->start(10);
    ChooseMenuItem(QStringLiteral("工程报表"));
    qApp->removeEventFilter(&watch);
    ASSERT_TRUE(closed);
    ASSERT_GE(answeredAt, 0) << "no question came";
    EXPECT_NE(question.find("未输入预算单价，将按零值计算。"), std::string::npos) << question;
    ASSERT_GE(watch.reportShownAt, 0);
    // The first paint of the main window after the answer with the box gone, under the wait cursor.
    qint64 shown = -1;
    for (const AnswerWatch::Paint& paint : watch.paints)
        if (shown < 0 && paint.waiting && !paint.boxShown) shown = paint.at;
    std::printf("answered; main window painted without the box after %lld ms, report window shown after %lld ms, "
                "painted after %lld ms\n",
                static_cast<long long>(shown), static_cast<long long>(watch.reportShownAt),
                static_cast<long long>(watch.reportPaintedAt));
    ASSERT_GE(shown, 0) << "the main window was not painted again before the report window came";
    EXPECT_LE(shown, kAnsweredShownMs);
    EXPECT_LT(shown, watch.reportShownAt);
    // And the report window itself painted within the same time: its table measured once, as it
    // shows, not at each notice while it was built unseen.
    ASSERT_GE(watch.reportPaintedAt, 0);
    EXPECT_LE(watch.reportPaintedAt, kReportPaintedMs);
}

}  // namespace

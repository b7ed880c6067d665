// The report window on a bill of 20,010 rows (the benchmarks' large bill, written as a project
// file and opened as the file tree opens it): the window opens, lists its some 6,660 items with each
// ticked, and 附07 and 附08 are chosen from its list, each step answering within its time. On a
// budget of 20,000 rows the window's start shows that it works before it computes: the main window
// painted again under the wait cursor, and the status bar's text. Run on an X display under a
// window manager, the times are those the user waits.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench_support.h"
#include "core/project_file.h"
#include "report_window_on_screen.h"

#include <QCursor>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

using reportsqt::Settle;

// A window opened within two seconds, a table chosen within one: doubled for a loaded machine.
constexpr qint64 kOpenLimitMs = 4000;
constexpr qint64 kChoiceLimitMs = 2000;
// The report window's start on the 20,000-row budget computes the project and builds 03表 under the
// wait cursor: about 2.6 s on a quiet machine, where a view that measured the table's wrapped rows
// at each notice took 14 s.
constexpr qint64 kBudgetStartLimitMs = 8000;

class LargeBillOnScreen : public reportsqt::ReportWindowScreen {
protected:
    void SetUp() override {
        ReportWindowScreen::SetUp();
        const std::filesystem::path file = Sample("大清单.gqf");
        bench::SaveLargeBill(file);
        // Opened as it was saved, with the amounts its rows carry (the window computes on its own).
        state.identity.ProjectKind = core::BillOfQuantities;
        state.identity.ProjectFilePath = base::NativePath(file);
        ASSERT_EQ(core::Qddkwj(app), core::ReadOutcome::Completed);
        core::Qdsbgsz(app);
        ASSERT_NO_FATAL_FAILURE(ShowMain(12000, 8400));
    }

    // The user's choice of a table in the window's list: the drop-down opened by its arrow and the
    // entry clicked, timed from the click until the window has handled it and painted.
    qint64 Choose(QWidget* shown, const char* entry) {
        const QString text = QString::fromUtf8(entry);
        QComboBox* box = reportsqt::ComboHolding(shown, text);
        EXPECT_NE(box, nullptr) << entry;
        if (box == nullptr) return -1;
        const int index = box->findText(text);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
        Settle();
        QAbstractItemView* list = box->view();
        EXPECT_TRUE(list->isVisible());
        const QModelIndex at = list->model()->index(index, 0);
        list->scrollTo(at);
        Settle(100);
        const QRect rect = list->visualRect(at);
        QTest::mouseMove(list->viewport(), rect.center());
        Settle(50);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        if (list->isVisible()) {
            // The list kept the click for itself: Enter on the entry, as the user would.
            list->setCurrentIndex(at);
            QTest::keyClick(list, Qt::Key_Return);
        }
        shown->repaint();
        QCoreApplication::processEvents();
        const qint64 took = clock.elapsed();
        EXPECT_EQ(box->currentText(), text);
        std::printf("%s chosen in %lld ms\n", entry, static_cast<long long>(took));
        return took;
    }
};

TEST_F(LargeBillOnScreen, TheReportWindowOpensAndItsTablesAreChosenInTime) {
    bool looked = false;
    QElapsedTimer clock;
    qint64 opened = -1;
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [&] {
        // A question on the way is answered with its first button, as Enter answers it.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::printf("answered: %s\n", box->text().toStdString().c_str());
            box->defaultButton()->click();
            return;
        }
        reports::frmdywj* w = ShownReportWindow();
        if (w == nullptr) return;
        poll->stop();
        poll->deleteLater();
        opened = clock.elapsed();
        Settle();
        std::printf("report window shown in %lld ms\n", static_cast<long long>(opened));
        QWidget* shown = qt.FindWindow(*w);
        // Every item of the bill listed and ticked.
        ASSERT_GT(w->List1.ListCount(), 6000);
        QListWidget* items = nullptr;
        for (QListWidget* list : shown->findChildren<QListWidget*>())
            if (list->count() == w->List1.ListCount()) items = list;
        ASSERT_NE(items, nullptr);
        int ticked = 0;
        for (int i = 0; i < items->count(); ++i) ticked += items->item(i)->checkState() == Qt::Checked;
        EXPECT_EQ(ticked, w->List1.ListCount());
        EXPECT_LT(Choose(shown, "附07  单价分析表（03表分项）"), kChoiceLimitMs);
        EXPECT_LT(Choose(shown, "附08  单价分析表（08表合计）"), kChoiceLimitMs);
        looked = true;
        w->UnloadForm();
    });
    poll->start(10);
    clock.start();
    ChooseMenuItem(QStringLiteral("工程报表"));
    EXPECT_TRUE(looked);
    EXPECT_GE(opened, 0);
    EXPECT_LT(opened, kOpenLimitMs);
}

// A budget of 20,000 sheet rows of part one (the benchmarks' generated rows, every price there) and
// the reserved rows that close a budget, written as a project file and opened; the main window shown.
class LargeBudgetOnScreen : public reportsqt::ReportWindowScreen {
protected:
    void SetUp() override {
        ReportWindowScreen::SetUp();
        const std::filesystem::path file = Sample("大预算.gqf");
        bench::SaveGeneratedBudget(bench::ProgramDir(), file, bench::kLargeBudgetRows);
        state.identity.ProjectKind = core::Budget;
        state.identity.ProjectFilePath = base::NativePath(file);
        ASSERT_EQ(core::Qddkwj(app), core::ReadOutcome::Completed);
        core::Qdsbgsz(app);
        ASSERT_NO_FATAL_FAILURE(ShowMain(12000, 8400));
    }
};

// What the screen shows while the report window starts: each paint of the main window and of a
// label in it, when it came and whether the wait cursor showed; and when the report window came.
class StartWatch : public QObject {
public:
    StartWatch(QWidget* main, QElapsedTimer& clock) : main_(main), clock_(clock) {}

    struct Paint {
        qint64 at;
        bool waiting;
        QString label;  // the text of a painted label; empty for the main window itself
    };
    std::vector<Paint> paints;
    qint64 reportShownAt = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || reportShownAt >= 0) return false;
        auto* form = dynamic_cast<qtui::FormWindow*>(widget);
        if (event->type() == QEvent::Show && form != nullptr && form != main_ && form->Form() != nullptr &&
            form->Form()->Name() == "frmdywj") {
            reportShownAt = clock_.elapsed();
        } else if (event->type() == QEvent::Paint && widget->window() == main_) {
            const QCursor* cursor = QApplication::overrideCursor();
            const bool waiting = cursor != nullptr && cursor->shape() == Qt::WaitCursor;
            if (widget == main_) paints.push_back({clock_.elapsed(), waiting, {}});
            else if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && !label->text().isEmpty())
                paints.push_back({clock_.elapsed(), waiting, label->text()});
        }
        return false;
    }

private:
    QWidget* main_;
    QElapsedTimer& clock_;
};

TEST_F(LargeBudgetOnScreen, TheReportWindowsStartShowsItWorksBeforeItComputes) {
    QElapsedTimer clock;
    StartWatch watch(qt.FindWindow(main), clock);
    qApp->installEventFilter(&watch);
    bool looked = false;
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::printf("answered: %s\n", box->text().toStdString().c_str());
            box->defaultButton()->click();
            return;
        }
        reports::frmdywj* w = ShownReportWindow();
        if (w == nullptr) return;
        poll->stop();
        poll->deleteLater();
        looked = true;
        w->UnloadForm();
    });
    poll->start(10);
    clock.start();
    ChooseMenuItem(QStringLiteral("工程报表"));
    qApp->removeEventFilter(&watch);
    ASSERT_TRUE(looked);
    ASSERT_GE(watch.reportShownAt, 0);
    std::printf("report window shown after %lld ms\n", static_cast<long long>(watch.reportShownAt));
    EXPECT_LT(watch.reportShownAt, kBudgetStartLimitMs);

    // The main window painted again under the wait cursor before the report window came, and long
    // before: at the start, not after the calculation and the opening table.
    qint64 repainted = -1;
    for (const StartWatch::Paint& paint : watch.paints)
        if (paint.label.isEmpty() && paint.waiting && repainted < 0) repainted = paint.at;
    std::printf("main window painted under the wait cursor after %lld ms\n", static_cast<long long>(repainted));
    ASSERT_GE(repainted, 0) << "no paint of the main window under the wait cursor while the report window started";
    EXPECT_LT(repainted, watch.reportShownAt / 2);
    // The status bar's texts painted again as the work goes on, under the wait cursor (how often
    // is the platform's, at most every tenth of a second).
    bool statusShown = false;
    for (const StartWatch::Paint& paint : watch.paints)
        statusShown = statusShown || (paint.waiting && !paint.label.isEmpty() && paint.at > repainted);
    EXPECT_TRUE(statusShown);
}

}  // namespace

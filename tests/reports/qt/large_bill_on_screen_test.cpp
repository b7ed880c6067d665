// The report window on a bill of 20,010 rows (the benchmarks' large bill, written as a project
// file and opened as the file tree opens it): the window opens, lists its some 6,660 items with each
// ticked, and 附07 and 附08 are chosen from its list, each step answering within its time. Run
// on an X display under a window manager, the times are those the user waits.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "bench_support.h"
#include "core/commands.h"
#include "core/project_file.h"
#include "report_window_on_screen.h"

#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

using reportsqt::Settle;

// A window opened within two seconds, a table chosen within one: doubled for a loaded machine.
constexpr qint64 kOpenLimitMs = 4000;
constexpr qint64 kChoiceLimitMs = 2000;

class LargeBillOnScreen : public reportsqt::ReportWindowScreen {
protected:
    void SetUp() override {
        ReportWindowScreen::SetUp();
        const std::filesystem::path file = Sample("大清单.gqf");
        {
            bench::LargeBill bill;
            // Its norms priced per 100 units, so that the window's calculation asks nothing.
            for (int r = 1; r < bill.sheet.Rows(); ++r)
                if (bill.sheet.Text(r, core::NormNo) == "1002001") bill.sheet.SetText(r, core::NormUnitSize, "100");
            core::ProjectFileHooks hooks;
            hooks.newProject = [](core::QfroadApp&) {};
            hooks.recentFiles = [](core::QfroadApp&) {};
            bill.app.State().identity.ProjectFilePath = base::NativePath(file);
            core::Subbcwjsj(bill.app, file, hooks);
        }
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
    app.Commands().Run(core::Command::frmdywj);
    EXPECT_TRUE(looked);
    EXPECT_GE(opened, 0);
    EXPECT_LT(opened, kOpenLimitMs);
}

}  // namespace

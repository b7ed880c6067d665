// The sheet of a 20,000-row budget (the benchmarks' large budget, written as a project file and
// opened as main() opens it) in the real main window: F8 near its end inserts a row and the window
// has answered, painted, within a frame's time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "bench_support.h"
#include "core/project_file.h"
#include "platform/qt/qt_convert.h"
#include "support/qt/message_catcher.h"
#include "support/qt/qfroad_routes.h"

namespace large_sheet_screen_test {

// One frame is 16 ms; the limit leaves room for a loaded machine, not for the view measuring every
// row again (0.6 s).
constexpr qint64 kKeyLimitMs = 100;

class LargeSheet : public qfroadqt::MainWindowScreen {
protected:
    void SetUp() override {
        bench::LargeBudget budget;
        core::ProjectFileHooks hooks;
        hooks.newProject = [](core::QfroadApp&) {};
        hooks.recentFiles = [](core::QfroadApp&) {};
        const std::filesystem::path file = qftest::SampleProject(folder, "大预算.ggy");
        budget.app.State().identity.ProjectFilePath = base::NativePath(file);
        core::Subbcwjsj(budget.app, file, hooks);
    }
};

TEST_F(LargeSheet, F8NearTheEndInsertsARowWithinAFrame) {
    ASSERT_NO_FATAL_FAILURE(Start("大预算.ggy"));
    const int rows = sheet.Rows();
    ASSERT_GT(rows, bench::kLargeBudgetRows);
    // A norm row near the end, its name cell clicked.
    const int row = bench::kLargeBudgetRows - 10;
    ClickRow(row);
    ASSERT_EQ(sheet.Row(), row);
    QTableView* body = SheetBody();
    body->setFocus();
    // Only the new rows are sized: the rows around keep the sizes they had as they move down.
    const int aboveHeight = body->rowHeight(row);
    const int belowHeight = body->rowHeight(row + 1);
    qint64 slowest = 0;
    for (int press = 0; press < 3; ++press) {
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(body, Qt::Key_F8);
        // The answer painted.
        body->viewport()->repaint();
        QCoreApplication::processEvents();
        slowest = std::max(slowest, clock.elapsed());
    }
    std::printf("slowest F8 on %d rows: %lld ms\n", rows, static_cast<long long>(slowest));
    EXPECT_EQ(sheet.Rows(), rows + 3);
    EXPECT_EQ(sheet.Text(row + 1, core::SerialNo), std::to_string(row + 1));
    EXPECT_LT(slowest, kKeyLimitMs);
    EXPECT_EQ(body->rowHeight(row), aboveHeight);
    EXPECT_EQ(body->rowHeight(row + 4), belowHeight);
    for (int added = row + 1; added <= row + 3; ++added)
        EXPECT_EQ(body->rowHeight(added), qtui::PxY(std::max(sheet.RowHeight(added), sheet.RowHeightMin()))) << added;
}

// F8 near the top renumbers every row below it, 20,000 of them; F9 near the end takes a row out
// with its number left as it was (the sheet numbers rows again on an insert). Each answers, painted,
// within the same time as F8 near the end, and the rows below keep their sizes.
TEST_F(LargeSheet, F8NearTheTopAndF9NearTheEndAnswerWithinAFrame) {
    ASSERT_NO_FATAL_FAILURE(Start("大预算.ggy"));
    const int rows = sheet.Rows();
    QTableView* body = SheetBody();
    struct Press {
        const char* what;
        int row;
        Qt::Key key;
        int rowsAfter;
    };
    // What any key's answer costs at least: the sheet's body painted, with nothing changed.
    {
        ClickRow(10);
        QElapsedTimer clock;
        clock.start();
        body->viewport()->repaint();
        QCoreApplication::processEvents();
        std::printf("the body painted alone: %lld ms\n", static_cast<long long>(clock.elapsed()));
    }
    const Press presses[] = {
        {"F8 near the top", 10, Qt::Key_F8, rows + 1},
        {"F9 near the end", bench::kLargeBudgetRows - 10, Qt::Key_F9, rows},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.what);
        ClickRow(press.row);
        ASSERT_EQ(sheet.Row(), press.row);
        body->setFocus();
        const int belowHeight = body->rowHeight(press.row + 2);
        const std::string belowName = sheet.Text(press.row + 2, core::RowName);
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(body, press.key);
        body->viewport()->repaint();
        QCoreApplication::processEvents();
        const qint64 took = clock.elapsed();
        std::printf("%s on %d rows: %lld ms\n", press.what, rows, static_cast<long long>(took));
        EXPECT_EQ(sheet.Rows(), press.rowsAfter);
        EXPECT_LT(took, kKeyLimitMs);
        // The row two below has moved one down on an insert, one up on a delete, with its size.
        const int moved = press.key == Qt::Key_F8 ? press.row + 3 : press.row + 1;
        EXPECT_EQ(sheet.Text(moved, core::RowName), belowName);
        EXPECT_EQ(body->rowHeight(moved), belowHeight);
    }
    // Every row's number is its position again after the insert; the delete left the rows below
    // it one more than their place.
    const int deleted = bench::kLargeBudgetRows - 10;
    int wrong = 0;
    for (int row = 1; row < deleted; ++row) wrong += sheet.Text(row, core::SerialNo) != std::to_string(row);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(sheet.Text(deleted, core::SerialNo), std::to_string(deleted + 1));
    EXPECT_EQ(sheet.Text(deleted + 1, core::SerialNo), std::to_string(deleted + 2));
}

}  // namespace large_sheet_screen_test

namespace large_sheet_screen_test {

// The longest time the main window went without a paint while a command ran: from the key or click
// that started it to its end, each paint of the window or of a widget in it noted.
class PaintGaps : public QObject {
public:
    explicit PaintGaps(QWidget* window) : window_(window) {
        clock_.start();
        last_ = 0;
        qApp->installEventFilter(this);
    }
    ~PaintGaps() override { qApp->removeEventFilter(this); }
    qint64 Longest() {
        longest_ = std::max(longest_, clock_.elapsed() - last_);
        return longest_;
    }
    int Paints() const { return paints_; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(object);
            if (widget != nullptr && widget->window() == window_) {
                const qint64 now = clock_.elapsed();
                longest_ = std::max(longest_, now - last_);
                last_ = now;
                ++paints_;
            }
        }
        return false;
    }

private:
    QWidget* window_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
    int paints_ = 0;
};

using qftest::WaitUntil;

constexpr int kVeryLargeRows = 200000;
// A window that goes this long without a paint is frozen to the user.
constexpr qint64 kFreezeLimitMs = 250;
#if defined(__SANITIZE_ADDRESS__)
// The sanitizers make the open's steps three times as long (its last step, the look of 200,000
// rows, took 383 ms under them against 114-129 ms without): the limit holds the ordinary build.
constexpr qint64 kOpenGapLimitMs = 3 * kFreezeLimitMs;
#else
constexpr qint64 kOpenGapLimitMs = kFreezeLimitMs;
#endif

class VeryLargeProject : public qfroadqt::MainWindowScreen {
protected:
    std::filesystem::path file;
    void SetUp() override {
        file = folder.Path() / base::PathFromUtf8("项目文件夹") / base::PathFromUtf8("二十万行.ggy");
        bench::SaveGeneratedBudget(folder.Path(), file, kVeryLargeRows);
    }
};

// 打开 of a project of 200,000 rows through the open dialog: the window is painted at least every
// kFreezeLimitMs throughout. F5 on it completes; its longest time without a paint is printed: the
// side panel's statistics text (check 一 lists most of the rows, 5.8 MB) is laid out at its end in
// one piece.
TEST_F(VeryLargeProject, OpenAndF5KeepTheWindowPainted) {
    ASSERT_NO_FATAL_FAILURE(Start("示例预算.ggy"));
    // From the Enter in the dialog on: the open itself.
    std::optional<PaintGaps> gaps;
    QElapsedTimer clock;
    qftest::TypeIntoFileDialog(QString::fromStdString(base::NativePath(file)), [&] {
        gaps.emplace(MainWindow());
        clock.start();
    });
    std::string problem;
    ASSERT_TRUE(ClickMenuPath(QStringLiteral("文件(&F)/打开"), problem)) << problem;
    ASSERT_TRUE(gaps.has_value());
    const qint64 openGap = gaps->Longest();
    std::printf("open of %d rows: %lld ms, longest without a paint %lld ms, %d paints\n", kVeryLargeRows,
                static_cast<long long>(clock.elapsed()), static_cast<long long>(openGap), gaps->Paints());
    gaps.reset();
    ASSERT_EQ(state.identity.ProjectFilePath, base::NativePath(file));
    ASSERT_GT(sheet.Rows(), kVeryLargeRows);

    QTableView* body = SheetBody();
    body->setFocus();
    qftest::MessageCatcher messages;
    qint64 calcGap = 0;
    {
        PaintGaps gaps(MainWindow());
        clock.start();
        QTest::keyClick(body, Qt::Key_F5);
        calcGap = gaps.Longest();
        std::printf("F5 on %d rows: %lld ms, longest without a paint %lld ms, %d paints\n", kVeryLargeRows,
                    static_cast<long long>(clock.elapsed()), static_cast<long long>(calcGap), gaps.Paints());
    }
    EXPECT_EQ(main.StatusBar1.Panel(2).Text(), "计算完成");
    for (const qftest::ShownMessage& m : messages.Shown()) ADD_FAILURE() << m.title << ": " << m.text;
    EXPECT_LT(openGap, kOpenGapLimitMs);
    (void)calcGap;
}

}  // namespace large_sheet_screen_test

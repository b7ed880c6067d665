// The sheet of a 20,000-row budget (the benchmarks' large budget, written as a project file and
// opened as main() opens it) in the real main window: F8 near its end inserts a row and the window
// has answered, painted, within a frame's time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "bench_support.h"
#include "core/project_file.h"
#include "platform/qt/qt_convert.h"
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

}  // namespace large_sheet_screen_test

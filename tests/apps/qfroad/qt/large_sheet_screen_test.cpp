// The sheet of a 20,000-row budget (the benchmarks' large budget, written as a project file and
// opened as main() opens it) in the real main window: F8 near its end inserts a row and the window
// has answered, painted, within a frame's time.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench_support.h"
#include "core/project_file.h"
#include "platform/qt/qt_convert.h"
#include "support/qt/message_catcher.h"
#include "support/qt/qfroad_routes.h"
#include "support/qt/window_manager_messages.h"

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

// What the desktop does while a window sits under others and is uncovered: it asks the window to
// paint, here from a thread of its own every 50 ms, so that a window with nothing new to show is
// still seen to answer. The window answers when its event loop turns.
class PaintRequests {
public:
    explicit PaintRequests(QWidget* window) : thread_([this, window] {
        while (asking_) {
            QMetaObject::invokeMethod(window, [window] { window->repaint(); }, Qt::QueuedConnection);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }) {}
    ~PaintRequests() {
        asking_ = false;
        thread_.join();
        // The requests still waiting are answered before the window may go.
        QCoreApplication::processEvents();
    }
    PaintRequests(const PaintRequests&) = delete;
    PaintRequests& operator=(const PaintRequests&) = delete;

private:
    std::atomic<bool> asking_{true};
    std::thread thread_;
};

constexpr int kVeryLargeRows = 200000;
// A window that goes this long without a paint is frozen to the user.
constexpr qint64 kFreezeLimitMs = 250;
#if defined(__SANITIZE_ADDRESS__)
// The sanitizers make the steps three times as long (the open's last step, the look of 200,000
// rows, took 383 ms under them against 114-129 ms without): the limit holds the ordinary build.
constexpr qint64 kGapLimitMs = 3 * kFreezeLimitMs;
#else
constexpr qint64 kGapLimitMs = kFreezeLimitMs;
#endif

// A key pressed on the main window with the paint requests coming, and on an X display the
// desktop's pings: its time, the longest the window went without a paint (returned) and the longest
// ping's wait, printed; every ping is answered, each within kGapLimitMs, as a desktop that pings a
// window sees it frozen when it does not answer.
qint64 PressWatched(QWidget* window, QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, const char* what) {
    std::optional<qftest::PingWatch> pings;
    if (qftest::OnX()) pings.emplace(window, std::chrono::milliseconds(50));
    PaintGaps gaps(window);
    QElapsedTimer clock;
    qint64 gap = 0;
    {
        PaintRequests requests(window);
        clock.start();
        QTest::keyClick(target, key, modifiers);
        gap = gaps.Longest();
    }
    std::printf("%s: %lld ms, longest without a paint %lld ms, %d paints\n", what,
                static_cast<long long>(clock.elapsed()), static_cast<long long>(gap), gaps.Paints());
    if (pings) {
        const std::vector<qftest::PingWatch::Ping> sent = pings->Finish(std::chrono::milliseconds(2000));
        std::printf("%s: %zu pings, the longest answered in %.0f ms, %d unanswered\n", what, sent.size(),
                    qftest::LongestWait(sent), qftest::Unanswered(sent));
        EXPECT_EQ(qftest::Unanswered(sent), 0) << what;
        EXPECT_LT(qftest::LongestWait(sent), static_cast<double>(kGapLimitMs)) << what;
    }
    return gap;
}


class VeryLargeProject : public qfroadqt::MainWindowScreen {
protected:
    std::filesystem::path file;
    void SetUp() override {
        file = folder.Path() / base::PathFromUtf8("项目文件夹") / base::PathFromUtf8("二十万行.ggy");
        bench::SaveGeneratedBudget(folder.Path(), file, kVeryLargeRows);
    }
};

// The lines of a text as the program writes it, CR LF between them.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", from)) {
        lines.push_back(text.substr(from, end - from));
        from = end + 2;
    }
    lines.push_back(text.substr(from));
    return lines;
}

// The text as a box shows it: one line break for each CR LF.
QString Shown(const std::string& text) {
    return QString::fromStdString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// 打开 of a project of 200,000 rows through the open dialog, then F5 on it: the window is painted
// at least every kFreezeLimitMs throughout both, and on an X display answers the desktop's pings
// during F5 as often, the collection of the resources in use before the passes included. F5's side
// panel text (check 一 lists most of the rows, megabytes of
// it) is in the 数据窗 box whole when its tab is clicked, shown from its first line in the box's own
// font. Ctrl+D then opens 数据信息, the window painted as often, its box holding the log whole.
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
    const qint64 calcGap = PressWatched(MainWindow(), body, Qt::Key_F5, Qt::NoModifier, "F5 on 200000 rows");
    EXPECT_EQ(main.StatusBar1.Panel(2).Text(), "计算完成");
    for (const qftest::ShownMessage& m : messages.Shown()) ADD_FAILURE() << m.title << ": " << m.text;
    EXPECT_LT(openGap, kGapLimitMs);
    EXPECT_LT(calcGap, kGapLimitMs);

    // The 数据窗 tab of the side panel clicked: its box holds the text the calculation wrote, every
    // line of it, from its first line, in the box's font throughout.
    auto* header = MainWindow()->findChild<qtui::TabHeader*>();
    ASSERT_NE(header, nullptr);
    QTest::mouseClick(header, Qt::LeftButton, {}, header->TabRect(3).center());
    qtui::ControlBinding* binding = qt.FindWindow(main)->BindingOf(main.Text1);
    auto* box = binding != nullptr ? qobject_cast<QPlainTextEdit*>(binding->Widget()) : nullptr;
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return box->isVisible(); }));
    const std::vector<std::string> written = LinesOf(main.Text1.Text());
    // Check 一 lists a line for most of the 200,000 rows under its heading.
    ASSERT_GT(written.size(), 100000u);
    EXPECT_EQ(written.front(), "  一、基价与直接费相差1.5倍以上，请检查以下各行定额：");
    const QTextDocument* shown = box->document();
    EXPECT_EQ(shown->blockCount(), static_cast<int>(written.size()));
    EXPECT_EQ(shown->firstBlock().text().toStdString(), written.front());
    EXPECT_EQ(shown->lastBlock().text().toStdString(), written.back());
    EXPECT_TRUE(box->toPlainText() == Shown(main.Text1.Text()));
    EXPECT_EQ(box->verticalScrollBar()->value(), 0);
    EXPECT_EQ(box->cursorForPosition(QPoint(0, 0)).blockNumber(), 0);
    EXPECT_EQ(box->textCursor().position(), 0);
    EXPECT_EQ(shown->defaultFont(), box->font());
    EXPECT_EQ(shown->lastBlock().charFormat(), shown->firstBlock().charFormat());
    EXPECT_FALSE(shown->isModified());
    EXPECT_FALSE(shown->isUndoAvailable());

    // Ctrl+D on the sheet (计算信息): 数据信息 opens, the window painted meanwhile as throughout F5,
    // with the calculation's log whole in its box, from its first line.
    body->setFocus();
    const qint64 infoGap =
        PressWatched(MainWindow(), body, Qt::Key_D, Qt::ControlModifier, "数据信息 with the log of 200000 rows");
    EXPECT_LT(infoGap, kGapLimitMs);
    QWidget* info = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowTitle() == QStringLiteral("数据信息")) info = window;
        return info != nullptr;
    }));
    auto* log = info->findChild<QPlainTextEdit*>();
    ASSERT_NE(log, nullptr);
    const std::vector<std::string> logged = LinesOf(state.totals.CalcLog);
    EXPECT_EQ(logged.front(), "  一、基价与直接费相差1.5倍以上，请检查以下各行定额：");
    EXPECT_EQ(log->document()->blockCount(), static_cast<int>(logged.size()));
    EXPECT_TRUE(log->toPlainText() == Shown(state.totals.CalcLog));
    EXPECT_EQ(log->verticalScrollBar()->value(), 0);
    EXPECT_EQ(log->textCursor().position(), 0);
}

}  // namespace large_sheet_screen_test

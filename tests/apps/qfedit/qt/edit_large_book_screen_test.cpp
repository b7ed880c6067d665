// The editing tool on a budget book of 20,600 norms (as large as the largest books in use), on the
// desktop binding: 概预算定额 > 预算名称数据, then the toolbar's 预览. The preview lays out some
// hundreds of pages; the window either answers within a second or shows that it is working while
// it lays them out: the wait cursor, and the status bar's text painted on screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QToolButton>

#include <string>
#include <vector>

#include "base/text_file.h"
#include "support/qt/desktop_session.h"
#include "support/qt/qfedit_desktop_fixture.h"
#include "ui/grid.h"
#include "ui/page_document.h"
#include "ui/toolbar.h"

namespace edit_large_book_screen_test {

using qftest::WaitUntil;

constexpr int kNorms = 20600;

// Every paint the window gets while the click is handled: whether the wait cursor was up and the
// status bar's first panel's text at that moment.
class PaintWatcher : public QObject {
public:
    PaintWatcher(QWidget* window, const ui::StatusBar& bar) : window_(window), bar_(bar) {}
    bool watching = false;
    struct Seen {
        bool waitCursor;
        std::string status;
    };
    std::vector<Seen> seen;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (watching && event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(object);
            if (widget != nullptr && widget->window() == window_) {
                const QCursor* cursor = QApplication::overrideCursor();
                seen.push_back({cursor != nullptr && cursor->shape() == Qt::WaitCursor, bar_.Panel(1).Text()});
            }
        }
        return false;
    }

private:
    QWidget* window_;
    const ui::StatusBar& bar_;
};

class EditLargeBookOnScreen : public qftest::QfeditDesktopFixture {
protected:
    // The budget book's catalogue and data file replaced by kNorms norms, 50 to a section.
    void WriteLargeBook() {
        std::vector<std::string> names, data;
        for (int k = 0; k < kNorms; ++k) {
            const std::string code = std::to_string(1001001 + (k / 50) * 1000 + k % 50);
            names.push_back(code + ",挖掘机挖装普通土运距" + std::to_string(k % 50 + 1) + "km,1000,m3");
            data.push_back(code + ",1," + std::to_string(k % 30 + 1) + ".5,3,0." + std::to_string(k % 9 + 1) + ",999," +
                           std::to_string(1200 + k % 700) + ",-1");
        }
        base::WriteTextLines(copy.Path() / "sjwjb" / "dhsjz" / "debhmc.dpp", names);
        base::WriteTextLines(copy.Path() / "sjwjb" / "dhsjz" / "desjwj.dpp", data);
    }
    QToolButton* ToolKey(const QString& tip) const {
        for (QToolButton* key : Window()->findChildren<QToolButton*>())
            if (key->isVisible() && (key->toolTip() == tip || (key->defaultAction() && key->defaultAction()->toolTip() == tip)))
                return key;
        return nullptr;
    }
};

TEST_F(EditLargeBookOnScreen, PreviewAnswersWithinASecondOrShowsItIsWorking) {
    WriteLargeBook();
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    MenuAction(QStringLiteral("预算名称数据"))->trigger();
    ASSERT_TRUE(WaitUntil([&] { return app.State().OpenDataSet == 5 && grid.Rows() == kNorms + 2; }, 20000))
        << "OpenDataSet " << app.State().OpenDataSet << ", rows " << grid.Rows();
    qftest::Settle(200);
    const std::string statusBefore = main.StatusBar1.Panel(1).Text();

    QToolButton* previewKey = ToolKey(QStringLiteral("预览、关闭"));
    ASSERT_NE(previewKey, nullptr);
    PaintWatcher watcher(Window(), main.StatusBar1);
    qApp->installEventFilter(&watcher);
    watcher.watching = true;
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(previewKey, Qt::LeftButton);
    const qint64 elapsed = clock.elapsed();
    watcher.watching = false;
    qApp->removeEventFilter(&watcher);

    ASSERT_TRUE(WaitUntil([&] { return main.VSPrinter1.Visible() && main.VSPrinter1.Document().PageCount() > 100; }))
        << "visible " << main.VSPrinter1.Visible() << ", pages " << main.VSPrinter1.Document().PageCount();
    bool workingShown = false;
    for (const PaintWatcher::Seen& paint : watcher.seen)
        workingShown = workingShown || (paint.waitCursor && !paint.status.empty() && paint.status != statusBefore);
    EXPECT_TRUE(elapsed < 1000 || workingShown)
        << "the preview took " << elapsed << " ms with " << watcher.seen.size()
        << " paints and no wait cursor with a status text painted";
    // Afterwards the window is as before: the normal pointer, the status bar's own text.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(main.StatusBar1.Panel(1).Text(), statusBefore);
}

}  // namespace edit_large_book_screen_test

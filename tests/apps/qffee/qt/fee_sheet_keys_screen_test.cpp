// The fee sheet's picture as the estimator moves through it with the keyboard, on the desktop binding
// (offscreen): the shipped sample bill opened through 打开, a click on an item's name, then Down,
// Enter with a quantity typed and Enter again, Shift+Down and Up. A move repaints the rows the
// current cell and the selection leave and reach, not the whole sheet; and after each key what the
// window shows is what a fresh paint of the whole sheet draws (no frame or colour left behind).
#include <gtest/gtest.h>

#include <filesystem>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/fee_sheet.h"
#include "apps/qffee/frmMain.h"
#include "base/paths.h"
#include "support/qt/desktop_session.h"
#include "support/qt/qffee_desktop_fixture.h"

#include <QAction>
#include <QHeaderView>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QTableView>
#include <QTest>

namespace fee_sheet_keys_screen_test {

namespace fs = std::filesystem;

// The region of every paint a widget gets, and their count.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        painted += static_cast<QPaintEvent*>(event)->region();
        ++paints;
        return false;
    }
};

class FeeSheetKeysOnScreen : public qftest::QffeeDesktopFixture {
protected:
    QTableView* body = nullptr;

    void OpenSample() {
        ASSERT_NO_FATAL_FAILURE(ShowMain());
        ASSERT_NO_FATAL_FAILURE(OpenSampleBill());
        body = SheetBody();
        ASSERT_NE(body, nullptr);
        // Back in the main window once the file dialog has gone, clicked into as the user would.
        ASSERT_TRUE(qftest::WaitUntil([&] {
            if (QApplication::activeWindow() == Window()) return true;
            Window()->activateWindow();
            return false;
        }));
        qftest::Settle(100);
    }
    // The band of a row in the body's viewport.
    QRect RowBand(int row) const {
        const QHeaderView* down = body->verticalHeader();
        return QRect(0, down->sectionViewportPosition(row), body->viewport()->width(), down->sectionSize(row));
    }
    // Where the keys go: the focused widget once the last click or key has given the focus (a
    // loaded run may not have handed it on yet), else the sheet.
    QWidget* Focused() const {
        qftest::WaitUntil([] { return QApplication::focusWidget() != nullptr; });
        return QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : body;
    }
    // The key on the focused widget, and the window painted.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QTest::keyClick(Focused(), key, modifiers);
        qftest::Settle(50);
    }
    // What the window shows of the sheet against the sheet painted afresh.
    void ExpectShownAsPaintedAfresh(const char* after) const {
        QWidget* grid = body->parentWidget();
        QWidget* window = grid->window();
        const QRect place(grid->mapTo(window, QPoint(0, 0)), grid->size());
        const QImage shown = window->screen()->grabWindow(window->winId()).toImage().copy(place).convertToFormat(QImage::Format_RGB32);
        const QImage afresh = grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), afresh.size()) << after;
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != afresh.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0) << "pixels shown otherwise than painted afresh after " << after;
    }
};

TEST_F(FeeSheetKeysOnScreen, AMoveRepaintsTheRowsItLeavesAndReachesAndLeavesNothingBehind) {
    ASSERT_NO_FATAL_FAILURE(OpenSample());
    // An item's name some rows down, clicked.
    int row = sheet.FixedRows() + 6;
    while (row < sheet.Rows() - 3 && !qffee::IsNumberedRow(sheet, row)) ++row;
    const QRect cell = body->visualRect(body->model()->index(row, qffee::ItemNameColumn));
    ASSERT_TRUE(cell.isValid() && body->viewport()->rect().contains(cell)) << row;
    QTest::mouseClick(body->viewport(), Qt::LeftButton, {}, cell.center());
    qftest::Settle(50);
    ASSERT_EQ(sheet.Row(), row);
    ASSERT_NO_FATAL_FAILURE(ExpectShownAsPaintedAfresh("the click"));

    // Down: the two rows, not the sheet.
    PaintRecorder recorder(body->viewport());
    Press(Qt::Key_Down);
    ASSERT_EQ(sheet.Row(), row + 1);
    const QRect rows = RowBand(row).united(RowBand(row + 1));
    EXPECT_FALSE(recorder.painted.isEmpty());
    EXPECT_TRUE(rows.contains(recorder.painted.boundingRect()))
        << "painted " << recorder.painted.boundingRect().top() << "-" << recorder.painted.boundingRect().bottom()
        << ", rows " << rows.top() << "-" << rows.bottom();
    ASSERT_NO_FATAL_FAILURE(ExpectShownAsPaintedAfresh("Down"));

    // Enter edits the current cell; a quantity typed in the first period and Enter ends the edit.
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    while (sheet.Col() < qffee::FirstPeriodColumn) Press(Qt::Key_Right);
    ASSERT_NO_FATAL_FAILURE(ExpectShownAsPaintedAfresh("Right"));
    Press(Qt::Key_Return);
    ASSERT_TRUE(sheet.Editing());
    QTest::keyClicks(Focused(), QStringLiteral("12"));
    Press(Qt::Key_Return);
    ASSERT_FALSE(sheet.Editing());
    EXPECT_EQ(sheet.Text(row + 1, qffee::FirstPeriodColumn), "12");
    ASSERT_NO_FATAL_FAILURE(ExpectShownAsPaintedAfresh("the edit"));

    // Shift+Down takes in the row below; Up leaves the block.
    Press(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(sheet.RowSel(), row + 2);
    ASSERT_NO_FATAL_FAILURE(ExpectShownAsPaintedAfresh("Shift+Down"));
    Press(Qt::Key_Up);
    EXPECT_EQ(sheet.Row(), row);
    ASSERT_NO_FATAL_FAILURE(ExpectShownAsPaintedAfresh("Up"));
}

// F8 inserts a row below the current one and F9 takes it away: the sheet is painted once for
// each, its rows then as a fresh paint draws them.
TEST_F(FeeSheetKeysOnScreen, EachOfF8AndF9PaintsTheSheetOnce) {
    ASSERT_NO_FATAL_FAILURE(OpenSample());
    const int row = sheet.FixedRows() + 5;
    const QRect cell = body->visualRect(body->model()->index(row, qffee::ItemNameColumn));
    QTest::mouseClick(body->viewport(), Qt::LeftButton, {}, cell.center());
    qftest::Settle(50);
    ASSERT_EQ(sheet.Row(), row);
    const int rows = sheet.Rows();
    const std::string below = sheet.Text(row + 1, qffee::ItemNameColumn);
    {
        PaintRecorder recorder(body->viewport());
        Press(Qt::Key_F8);
        ASSERT_EQ(sheet.Rows(), rows + 1);
        EXPECT_EQ(sheet.Text(row + 1, qffee::ItemNameColumn), "");
        EXPECT_EQ(sheet.Text(row + 2, qffee::ItemNameColumn), below);
        EXPECT_EQ(recorder.paints, 1) << "F8";
    }
    ASSERT_NO_FATAL_FAILURE(ExpectShownAsPaintedAfresh("F8"));
    Press(Qt::Key_Down);
    ASSERT_EQ(sheet.Row(), row + 1);
    {
        PaintRecorder recorder(body->viewport());
        Press(Qt::Key_F9);
        ASSERT_EQ(sheet.Rows(), rows);
        EXPECT_EQ(sheet.Text(row + 1, qffee::ItemNameColumn), below);
        EXPECT_EQ(recorder.paints, 1) << "F9";
    }
    ASSERT_NO_FATAL_FAILURE(ExpectShownAsPaintedAfresh("F9"));
}

}  // namespace fee_sheet_keys_screen_test

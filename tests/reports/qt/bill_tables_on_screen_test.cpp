// The sample bill on the desktop binding as an estimator works it: "工程报表" opens on the summary
// 附02, the chooser's 附01 with "保留2位小数" ticked, the unit price of 706-1 typed as 120 in the grid,
// then "单价×系数" with 0.8 for 第700章. With QF_SCREENSHOT_DIR set, the test leaves
// bill_summary.png, bill_cents.png, bill_typed_price.png, bill_factor_dialog.png and
// bill_factored.png there.
#include <gtest/gtest.h>

#include <string>

#include "core/commands.h"
#include "reports/frmdjchxsh.h"
#include "report_window_on_screen.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace bill_tables_on_screen_test {

using qftest::SaveScreenshot;
using reportsqt::Settle;

class BillTablesOnScreen : public reportsqt::ReportWindowScreen {
protected:
    void SetUp() override {
        ReportWindowScreen::SetUp();
        OpenAndShow(core::BillOfQuantities, Sample("示例清单.gqf"));
    }
    // The largest visible table view of the window: the body pane of its report grid.
    static QTableView* Body(QWidget* shown) {
        QTableView* body = nullptr;
        for (QTableView* view : shown->findChildren<QTableView*>()) {
            if (!view->isVisible()) continue;
            if (body == nullptr || view->width() * view->height() > body->width() * body->height()) body = view;
        }
        return body;
    }
    static int RowOf(const ui::Grid& grid, int col, const std::string& text) {
        for (int row = 1; row < grid.Rows(); ++row)
            if (grid.TextMatrix(row, col) == text) return row;
        return -1;
    }
};

TEST_F(BillTablesOnScreen, TheBillEditedAndFactored) {
    bool looked = false;
    QTimer::singleShot(500, [&] {
        reports::frmdywj* w = ShownReportWindow();
        ASSERT_NE(w, nullptr);
        QWidget* shown = qt.FindWindow(*w);
        ui::Grid& grid = w->VSFlexGrid1;
        // The window opens on the summary.
        EXPECT_EQ(w->Combo11.Text(), "附02  工程量清单汇总表");
        w->SSTab1.SetTab(reports::TabData);
        Settle();
        EXPECT_EQ(grid.TextMatrix(9, 3), "152000");
        SaveScreenshot("bill_summary.png", shown);

        // 附01, then a real click on "保留2位小数".
        w->SSTab1.SetTab(reports::TabReport);
        w->Combo11.UserSelected(w->Combo11.FindItem("附01  工程量清单"));
        Settle();
        Click(w->Check12);
        Settle();
        EXPECT_EQ(w->Check12.Value(), 1);
        const int tree = RowOf(grid, 1, "栽植乔木");
        ASSERT_GT(tree, 0);
        EXPECT_EQ(grid.TextMatrix(tree, 5), "100597.5");
        w->SSTab1.SetTab(reports::TabData);
        Settle();
        grid.ShowCell(tree, 4);
        Settle();
        SaveScreenshot("bill_cents.png", shown);

        // The price typed into the grid: a click on the cell, the keys, Enter.
        QTableView* body = Body(shown);
        ASSERT_NE(body, nullptr);
        QRect cell = body->visualRect(body->model()->index(tree, 4));
        ASSERT_TRUE(cell.isValid());
        QTest::mouseClick(body->viewport(), Qt::LeftButton, {}, cell.center());
        Settle();
        QTest::keyClick(body, Qt::Key_F2);
        Settle(100);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, "120");
        QTest::keyClick(editor, Qt::Key_Return);
        Settle();
        EXPECT_EQ(grid.TextMatrix(tree, 4), "120");
        EXPECT_EQ(grid.TextMatrix(tree, 5), "102000");
        const int chapter = RowOf(grid, 0, "第700章");
        EXPECT_EQ(grid.TextMatrix(chapter, 5), "133200");
        SaveScreenshot("bill_typed_price.png", shown);

        // "单价×系数": 0.8 for 第700章, 确定.
        bool dialogSeen = false;
        qftest::WhenShown("frmdjchxsh", [&](qtui::FormWindow* dialogWindow) {
            auto& dialog = static_cast<reports::frmdjchxsh&>(*dialogWindow->Form());
            const int last = dialog.VSFlexGrid1.Rows() - 1;
            EXPECT_EQ(dialog.VSFlexGrid1.TextMatrix(last, 0), "第700章");
            dialog.VSFlexGrid1.SetTextMatrix(last, 2, "0.8");
            Settle();
            SaveScreenshot("bill_factor_dialog.png", dialogWindow);
            dialogSeen = true;
            QPushButton* ok = qftest::ButtonNamed(dialogWindow, "确定");
            ASSERT_NE(ok, nullptr);
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        QPushButton* factors = qftest::ButtonNamed(shown, "单价×系数");
        ASSERT_NE(factors, nullptr);
        QTest::mouseClick(factors, Qt::LeftButton);
        Settle();
        EXPECT_TRUE(dialogSeen);
        EXPECT_EQ(grid.TextMatrix(tree, 4), "96");
        EXPECT_EQ(grid.TextMatrix(tree, 5), "81600");
        EXPECT_EQ(grid.TextMatrix(chapter, 5), "106560");
        SaveScreenshot("bill_factored.png", shown);
        looked = true;
        w->UnloadForm();
    });
    ChooseMenuItem(QStringLiteral("工程报表"));
    EXPECT_TRUE(looked);
}

}  // namespace bill_tables_on_screen_test

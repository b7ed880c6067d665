// The report window on the desktop binding, over the sample budget: "工程报表" opens it, 附04 on the
// tab "数据" shows its three number columns frozen, a click on row 31 names sheet 2, a selection
// shows its sum, a right click opens "格式设置"; the cover in both formats. With QF_SCREENSHOT_DIR
// set, the test leaves pictures there (report_annex04.png, report_annex04_menu.png,
// report_cover1.png, report_cover2.png; report_table01.png, report_table04.png, report_table06.png
// of the summary tables).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "calc/project_calculation.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/sheet_layout.h"
#include "platform/qt/application.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "reports/bind_reports.h"
#include "reports/frmdywj.h"
#include "reports/report_grid_handover.h"
#include "reports/report_table_registry.h"
#include "support/memory_settings.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"
#include "report_window_on_screen.h"
#include "ui/grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPixmap>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

using reportsqt::Settle;

using qftest::Desktop;
using qftest::SaveScreenshot;
using qftest::WaitUntil;

// Both tests start from the same computed budget and open main window; each then opens the report
// window itself and closes it before returning.
class ReportWindowOnScreen : public reportsqt::ReportWindowScreen {
protected:
    void SetUp() override {
        // The base set-up comes first because it binds the calculation and report routines that
        // opening the project relies on. A fatal failure inside OpenAndShow makes gtest skip the
        // test body.
        ReportWindowScreen::SetUp();
        OpenAndShow(core::Budget, Sample("示例预算.ggy"));
    }
};

TEST_F(ReportWindowOnScreen, TheRawDataCheckAndTheCoverAsAUserSeesThem) {
    // Set as the last step of the timer body, so the check after Run also fails when that body
    // never ran or an ASSERT ended it early.
    bool looked = false;
    // The timer is armed before Run because Run returns only once the report window is closed; the
    // body therefore executes while the window is up, and the locals captured by reference are
    // still alive.
    QTimer::singleShot(500, [&] {
        reports::frmdywj* w = ShownReportWindow();
        ASSERT_NE(w, nullptr);
        QWidget* shown = qt.FindWindow(*w);
        w->Combo11.SetText("附04  原始数据核对表");
        w->Combo11_Click();
        w->SSTab1.SetTab(reports::TabData);
        Settle();
        ui::Grid& grid = w->VSFlexGrid1;
        // Columns 0 to 2 are fixed, so column 3, clicked below, is the first one in the scrolling
        // pane.
        EXPECT_EQ(grid.FixedCols(), 3);
        const int sheets = state.report.SheetCount;
        EXPECT_GE(sheets, 2);
        // A real click on row 31 in the body pane (the largest of the grid's views).
        grid.ShowCell(31, 3);
        Settle();
        // The grid is made of several table views, and only the one with the largest visible area
        // takes clicks on body cells.
        QTableView* body = nullptr;
        for (QTableView* view : shown->findChildren<QTableView*>()) {
            if (!view->isVisible()) continue;
            if (body == nullptr || view->width() * view->height() > body->width() * body->height()) body = view;
        }
        ASSERT_NE(body, nullptr);
        // visualRect answers in viewport coordinates, so the click goes to the viewport, not the
        // view; the cell must already be scrolled into sight or its centre would lie outside the
        // pane.
        const QRect cell = body->visualRect(body->model()->index(31, 3));
        ASSERT_TRUE(cell.isValid());
        QTest::mouseClick(body->viewport(), Qt::LeftButton, {}, cell.center());
        Settle();
        EXPECT_EQ(grid.Row(), 31);
        EXPECT_EQ(w->Label1.Caption(), reports::SheetCaptionText(2, sheets));
        // A drag down column 6 from row 31 to row 36 selects six cells.
        grid.UserMouseDown(ui::LeftButton, 0, 10, 10, 31, 6);
        grid.UserMouseMove(ui::LeftButton, 0, 10, 10, 36, 6);
        grid.UserMouseUp(ui::LeftButton, 0, 10, 10, 36, 6);
        // rfind from position 0 is a starts-with test: the label must begin with the sum's
        // caption, while the figure itself is not compared.
        EXPECT_EQ(w->Label11.Caption().rfind("求和=", 0), 0u);
        Settle();
        SaveScreenshot("report_annex04.png", shown);

        bool menuSeen = false;
        // Armed before the right click because the open menu holds up the mouse call. The timer
        // fires inside the menu's own event loop, and closing the menu there lets the call return,
        // so menuSeen is settled by the time it is checked.
        QTimer::singleShot(300, [&] {
            QWidget* popup = QApplication::activePopupWidget();
            auto* menu = qobject_cast<QMenu*>(popup);
            menuSeen = menu != nullptr;
            if (menu != nullptr) {
                EXPECT_EQ(menu->actions().size(), 11);
                SaveScreenshot("report_annex04_menu.png", menu);
                menu->close();
            }
        });
        grid.UserMouseDown(ui::RightButton, 0, 10, 10, 33, 3);
        grid.UserMouseUp(ui::RightButton, 0, 10, 10, 33, 3);
        EXPECT_TRUE(menuSeen);
        // The right click also moves the current row, here to 33.
        EXPECT_EQ(grid.Row(), 33);

        w->Combo11.SetText("附29  封面");
        w->Combo11_Click();
        Settle();
        SaveScreenshot("report_cover1.png", shown);
        w->SSTab1.SetTab(reports::TabReport);
        // The option is set on the report tab; returning to the data tab shows the cover again,
        // and the height of row 6 is what proves the second format.
        w->Check26.SetValue(1);
        w->SSTab1.SetTab(reports::TabData);
        Settle();
        EXPECT_EQ(grid.RowHeight(6), 1500);
        SaveScreenshot("report_cover2.png", shown);
        looked = true;
        w->UnloadForm();
    });
    app.Commands().Run(core::Command::frmdywj);
    EXPECT_TRUE(looked);
}

// The summary tables 01, 04 and 06 of the computed sample budget, chosen in the report chooser and
// read off the grid's view on the tab "数据".
TEST_F(ReportWindowOnScreen, TheSummaryTablesOfTheSampleBudgetAsAUserSeesThem) {
    bool looked = false;
    QTimer::singleShot(500, [&] {
        reports::frmdywj* w = ShownReportWindow();
        ASSERT_NE(w, nullptr);
        QWidget* shown = qt.FindWindow(*w);
        // Reads the text from the Qt model behind the largest visible view, not from the grid
        // object. With no visible view it returns an empty string, so the comparison fails instead
        // of following a null pointer.
        const auto shownText = [&](int row, int col) {
            QTableView* body = nullptr;
            for (QTableView* view : shown->findChildren<QTableView*>()) {
                if (!view->isVisible()) continue;
                if (body == nullptr || view->width() * view->height() > body->width() * body->height()) body = view;
            }
            if (body == nullptr) return std::string();
            return body->model()->index(row, col).data(Qt::DisplayRole).toString().toStdString();
        };
        // row and col count the fixed rows and columns too, and serve both the grid and the Qt
        // model.
        struct Look {
            const char* choice;
            const char* title;
            int row, col;
            const char* text;
            const char* picture;
        };
        // The 06 entry expects the formula as text, 3922023.97 at 1.67%, not its product of about
        // 65497.80.
        for (const Look& look : {Look{"01表  总概（预）算表", "总    预    算    表", 2, 3, "第一部分  建筑安装工程费",
                                      "report_table01.png"},
                                 Look{"04表  其他直接费、现场经费及间接费综合费率计算表",
                                      "其他直接费、现场经费及间接费综合费率计算表", 1, 1, "人工土方", "report_table04.png"},
                                 Look{"06表  工程建设其他费用及回收金额计算表", "工程建设其他费用及回收金额计算表", 3, 2,
                                      "3922023.97×[1.67%]", "report_table06.png"}}) {
            SCOPED_TRACE(look.choice);
            w->Combo11.SetText(look.choice);
            w->Combo11_Click();
            w->SSTab1.SetTab(reports::TabData);
            Settle();
            EXPECT_EQ(w->Label2.Caption(), look.title);
            // The same cell is checked twice, in the grid's own data and then in what the view
            // displays, so a fault in the binding between them shows up separately.
            EXPECT_EQ(w->VSFlexGrid1.TextMatrix(look.row, look.col), look.text);
            EXPECT_EQ(shownText(look.row, look.col), look.text);
            SaveScreenshot(look.picture, shown);
        }
        // Read after the loop, so this page count belongs to the last table chosen, 06.
        EXPECT_EQ(w->Label3.Caption(), "共 1 页");
        looked = true;
        // Closing the window is what lets Run return to the test.
        w->UnloadForm();
    });
    app.Commands().Run(core::Command::frmdywj);
    EXPECT_TRUE(looked);
}

}  // namespace

// The report grid as a user meets it on the desktop binding, on the computed sample bill: 附02's
// six closing lines show columns 1 and 2 as one cell; 附17 chosen after 附16 in its layout 4 shows
// the very grid it shows as the first choice of a window just opened. With QF_SCREENSHOT_DIR set, the test leaves
// annex02_closing_lines.png, annex17_after_annex16_layout4.png and annex17_fresh_window.png there.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../grid_snapshot.h"
#include "report_window_on_screen.h"

#include <QApplication>
#include <QInputDialog>
#include <QTimer>

namespace clean_grid_on_screen_test {

using qftest::SaveScreenshot;
using reportsqt::Settle;

class CleanGridOnScreen : public reportsqt::ReportWindowScreen {
protected:
    void SetUp() override {
        ReportWindowScreen::SetUp();
        OpenAndShow(core::BillOfQuantities, Sample("示例清单.gqf"));
    }
    // "工程报表" from the menu; in the report window the user's steps, then the window closed.
    void InReportWindow(const std::function<void(reports::frmdywj&, QWidget*)>& steps) {
        bool looked = false;
        QTimer::singleShot(500, [&] {
            reports::frmdywj* w = ShownReportWindow();
            ASSERT_NE(w, nullptr);
            steps(*w, qt.FindWindow(*w));
            looked = true;
            w->UnloadForm();
        });
        ChooseMenuItem(QStringLiteral("工程报表"));
        EXPECT_TRUE(looked);
    }
};

TEST_F(CleanGridOnScreen, Annex02ClosingLinesAsOneCell) {
    InReportWindow([&](reports::frmdywj& w, QWidget* shown) {
        w.Combo11.UserSelected(w.Combo11.FindItem("附02  工程量清单汇总表"));
        Settle();
        const ui::Grid& grid = w.VSFlexGrid1;
        ASSERT_GT(grid.Rows(), 7);
        for (int row = grid.Rows() - 6; row < grid.Rows(); ++row) {
            SCOPED_TRACE(grid.TextMatrix(row, 2));
            EXPECT_EQ(grid.TextMatrix(row, 1), grid.TextMatrix(row, 2));
            EXPECT_EQ(grid.MergedRange(row, 1), (ui::CellRange{row, 1, row, 2}));
            EXPECT_EQ(grid.MergedRange(row, 0), (ui::CellRange{row, 0, row, 0}));
        }
        // A chapter line keeps its two cells.
        EXPECT_EQ(grid.MergedRange(1, 1), (ui::CellRange{1, 1, 1, 1}));
        reportsqt::ClickTab(shown, reports::TabData);
        SaveScreenshot("annex02_closing_lines.png", shown);
    });
}

TEST_F(CleanGridOnScreen, Annex17AfterAnnex16Layout4AsInAFreshWindow) {
    std::vector<std::string> after, fresh;
    InReportWindow([&](reports::frmdywj& w, QWidget* shown) {
        // The window just opened: 附17 its first choice.
        w.Combo11.UserSelected(w.Combo11.FindItem("附17  单价分析表（北京）"));
        Settle();
        fresh = rtest::GridSnapshot(w.VSFlexGrid1);
        reportsqt::ClickTab(shown, reports::TabData);
        SaveScreenshot("annex17_fresh_window.png", shown);
        reportsqt::ClickTab(shown, reports::TabReport);
        // 附16 in its layout 4, then 附17 again.
        w.Combo11.UserSelected(w.Combo11.FindItem("附16  项目单价分析表"));
        Settle();
        const int layout4 = w.Combo15.FindItem("4   变体单价分析表市政1");
        ASSERT_GE(layout4, 0);
        // Layout 4 asks for the decimals of the quantities; the user keeps the 3 offered.
        auto* poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, [poll] {
            if (auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                poll->stop();
                poll->deleteLater();
                dialog->accept();
            }
        });
        poll->start(10);
        w.Combo15.UserSelected(layout4);
        Settle();
        ASSERT_EQ(w.TableVariant(), 4);
        w.Combo11.UserSelected(w.Combo11.FindItem("附17  单价分析表（北京）"));
        Settle();
        after = rtest::GridSnapshot(w.VSFlexGrid1);
        reportsqt::ClickTab(shown, reports::TabData);
        SaveScreenshot("annex17_after_annex16_layout4.png", shown);
    });
    ASSERT_FALSE(fresh.empty());
    EXPECT_EQ(rtest::FirstDifference(fresh, after), "");
}

}  // namespace clean_grid_on_screen_test

// 附18 and 附32 of the sample bill on the desktop binding, as an estimator reaches them: "工程报表",
// the chooser's 附18, the 项 picker on 207-1 in form 0, then form 3 from the variant list and 207-1
// again; the
// chooser's 附32 and the 细目 picker on 4037005 of 405-1-a. With QF_SCREENSHOT_DIR set, the test
// leaves annex18_form0.png, annex18_form3.png and annex32_4037005.png there.
#include <gtest/gtest.h>

#include <string>

#include "core/commands.h"
#include "report_window_on_screen.h"

#include <QLabel>
#include <QTimer>

namespace matrix_analyses_on_screen_test {

using qftest::SaveScreenshot;
using reportsqt::Settle;

class MatrixAnalysesOnScreen : public reportsqt::ReportWindowScreen {
protected:
    void SetUp() override {
        ReportWindowScreen::SetUp();
        OpenAndShow(core::BillOfQuantities, Sample("示例清单.gqf"));
    }
    // Whether a visible label of the window shows the caption.
    static bool Shows(QWidget* window, const std::string& caption) {
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->isVisible() && label->text().toStdString() == caption) return true;
        return false;
    }
};

TEST_F(MatrixAnalysesOnScreen, Annex18And32PickedFromTheirLists) {
    bool looked = false;
    QTimer::singleShot(500, [&] {
        reports::frmdywj* w = ShownReportWindow();
        ASSERT_NE(w, nullptr);
        QWidget* shown = qt.FindWindow(*w);
        ui::Grid& grid = w->VSFlexGrid1;

        // 附18, the item 207-1.
        w->Combo11.UserSelected(w->Combo11.FindItem("附18  单价分析表（云南）"));
        Settle();
        w->SSTab1.SetTab(reports::TabData);
        Settle();
        EXPECT_TRUE(Shows(shown, "第 1页  共 13页"));
        w->Combo2.UserSelected(w->Combo2.FindItem("M5浆砌片石边沟  /65"));
        Settle();
        EXPECT_TRUE(Shows(shown, "第 4页  共 13页"));
        ASSERT_EQ(grid.Rows(), 21);
        EXPECT_EQ(grid.TextMatrix(6, 17), "63425");
        EXPECT_EQ(grid.TextMatrix(13, 6), "154194.13");
        EXPECT_EQ(grid.TextMatrix(20, 3), "人工费： 63425元");
        SaveScreenshot("annex18_form0.png", shown);

        // Form 3 from the variant list of the tab 报表, which shows the first item again; 207-1 once
        // more on the tab 数据.
        w->SSTab1.SetTab(reports::TabReport);
        Settle();
        w->Combo15.UserSelected(w->Combo15.FindItem("3   变体单价分析表（安徽1）"));
        Settle();
        w->SSTab1.SetTab(reports::TabData);
        Settle();
        w->Combo2.UserSelected(w->Combo2.FindItem("M5浆砌片石边沟  /65"));
        Settle();
        ASSERT_EQ(grid.Rows(), 37);
        EXPECT_EQ(grid.TextMatrix(0, 4), "207-1  M5浆砌片石边沟");
        EXPECT_EQ(grid.TextMatrix(36, 0), "综合单价");
        EXPECT_TRUE(Shows(shown, "第 4页  共 13页"));
        SaveScreenshot("annex18_form3.png", shown);

        // 附32, the second norm of 405-1-a.
        w->SSTab1.SetTab(reports::TabReport);
        Settle();
        w->Combo11.UserSelected(w->Combo11.FindItem("附32  单价分析表（云南2）"));
        Settle();
        w->SSTab1.SetTab(reports::TabData);
        Settle();
        w->Combo2.UserSelected(w->Combo2.FindItem("桩径1.5m  /81"));
        Settle();
        ASSERT_EQ(w->Combo1.ListCount(), 2);
        EXPECT_EQ(w->Combo1.List(1).substr(0, 7), "4037005");
        w->Combo1.UserSelected(1);
        Settle();
        EXPECT_EQ(state.report.CurrentSheet, 10);
        EXPECT_TRUE(Shows(shown, "第 10页  共 13页"));
        EXPECT_EQ(grid.Cols(), 15);
        SaveScreenshot("annex32_4037005.png", shown);
        looked = true;
        w->UnloadForm();
    });
    ChooseMenuItem(QStringLiteral("工程报表"));
    EXPECT_TRUE(looked);
}

}  // namespace matrix_analyses_on_screen_test

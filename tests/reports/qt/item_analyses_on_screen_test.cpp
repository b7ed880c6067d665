// The per-item unit-price analyses of the sample bill on the desktop binding, as an estimator
// reaches them: "工程报表", the chooser's 附07 with the 207-1 item picked from "分项号"; on the tab
// "分析表" two items ticked and "仅打印选择的单价分析表" pressed; then 附08 with "计算直接间接费费率"
// ticked. With QF_SCREENSHOT_DIR set, the test leaves analysis07_item.png, analysis_ticked.png
// and analysis08_rates.png there.
#include <gtest/gtest.h>

#include <string>

#include "report_window_on_screen.h"

#include <QLabel>
#include <QTimer>

namespace item_analyses_on_screen_test {

using qftest::SaveScreenshot;
using reportsqt::Settle;

class ItemAnalysesOnScreen : public reportsqt::ReportWindowScreen {
protected:
    void SetUp() override {
        ReportWindowScreen::SetUp();
        OpenAndShow(core::BillOfQuantities, Sample("示例清单.gqf"));
    }
    static bool LabelShown(QWidget* window, const std::string& caption) {
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->isVisible() && label->text().toStdString() == caption) return true;
        return false;
    }
};

TEST_F(ItemAnalysesOnScreen, PickingTickingAndRates) {
    bool looked = false;
    QTimer::singleShot(500, [&] {
        reports::frmdywj* w = ShownReportWindow();
        ASSERT_NE(w, nullptr);
        QWidget* shown = qt.FindWindow(*w);
        ui::Grid& grid = w->VSFlexGrid1;

        w->Combo11.UserSelected(w->Combo11.FindItem("附07  单价分析表（03表分项）"));
        w->SSTab1.SetTab(reports::TabData);
        Settle();
        const int item = w->Combo8.FindItem("207-1    M5浆砌片石边沟    /65");
        ASSERT_EQ(item, 3);
        w->Combo8.UserSelected(item);
        Settle();
        EXPECT_EQ(w->Label1.Caption(), "第 4页  共 13页");
        EXPECT_TRUE(LabelShown(shown, "第 4页  共 13页"));
        EXPECT_EQ(grid.TextMatrix(1, 0), "207-1");
        EXPECT_EQ(grid.TextMatrix(1, 4), "63425");
        SaveScreenshot("analysis07_item.png", shown);

        // The tab "分析表": only 207-1 and 208-1 to print.
        w->SSTab1.SetTab(reports::TabAnalysis);
        Settle();
        Click(w->Command15);
        Settle();
        EXPECT_EQ(w->List1.SelCount(), 0);
        w->List1.UserClickItem(w->List1.FindItem("207-1    M5浆砌片石边沟    /65"), 0, true);
        w->List1.UserClickItem(w->List1.FindItem("208-1    M7.5浆砌片石护坡    /67"), 0, true);
        Click(w->Command10);
        Settle();
        EXPECT_EQ(w->Label35.Caption(), "完成");
        EXPECT_TRUE(LabelShown(shown, "完成"));
        EXPECT_EQ(w->Combo8.ListCount(), 2);
        EXPECT_EQ(w->Label3.Caption(), "共 2 页");
        SaveScreenshot("analysis_ticked.png", shown);

        // 附08 with the item's own rates.
        w->SSTab1.SetTab(reports::TabReport);
        w->Combo11.UserSelected(w->Combo11.FindItem("附08  单价分析表（08表合计）"));
        Settle();
        ASSERT_TRUE(w->Check11.Visible());
        Click(w->Check11);
        Settle();
        EXPECT_EQ(w->Check11.Value(), 1);
        w->SSTab1.SetTab(reports::TabData);
        Settle();
        w->Combo9.UserSelected(w->Combo9.FindItem("207-1    M5浆砌片石边沟    /65"));
        Settle();
        EXPECT_EQ(grid.Rows(), 18);
        EXPECT_EQ(grid.TextMatrix(10, 1), "工料机合计");
        EXPECT_EQ(grid.TextMatrix(10, 5), "154194.13");
        const std::string rate = grid.TextMatrix(11, 3);
        EXPECT_EQ(rate.substr(rate.size() < 2 ? 0 : rate.size() - 2), " %");
        SaveScreenshot("analysis08_rates.png", shown);
        looked = true;
        w->UnloadForm();
    });
    ChooseMenuItem(QStringLiteral("工程报表"));
    EXPECT_TRUE(looked);
}

}  // namespace item_analyses_on_screen_test

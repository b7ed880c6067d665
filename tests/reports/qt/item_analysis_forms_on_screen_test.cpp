// The provincial forms of the unit-price analysis on the sample bill on the desktop binding, as an
// estimator reaches them: "工程报表", then 附14 on the 207-1 item, 附15 on 挖土方 (203-1) in its
// default form and in the English one picked from the variant list, and 附17 on 207-1, each item
// picked from "分项". With QF_SCREENSHOT_DIR set, the test leaves analysis14_item.png,
// analysis15_default.png, analysis15_english.png and analysis17_item.png there.
#include <gtest/gtest.h>

#include <string>

#include "report_window_on_screen.h"

#include <QTimer>

namespace item_analysis_forms_on_screen_test {

using qftest::SaveScreenshot;
using reportsqt::Settle;

class ItemAnalysisFormsOnScreen : public reportsqt::ReportWindowScreen {
protected:
    void SetUp() override {
        ReportWindowScreen::SetUp();
        OpenAndShow(core::BillOfQuantities, Sample("示例清单.gqf"));
    }
    // The table chosen from the chooser and the item picked from "分项" on the tab "数据".
    static void Show(reports::frmdywj& w, const char* table, const char* item) {
        w.SSTab1.SetTab(reports::TabReport);
        w.Combo11.UserSelected(w.Combo11.FindItem(table));
        w.SSTab1.SetTab(reports::TabData);
        Settle();
        w.Combo9.UserSelected(w.Combo9.FindItem(item));
        Settle();
    }
};

TEST_F(ItemAnalysisFormsOnScreen, TheThreeForms) {
    bool looked = false;
    QTimer::singleShot(500, [&] {
        reports::frmdywj* w = ShownReportWindow();
        ASSERT_NE(w, nullptr);
        QWidget* shown = qt.FindWindow(*w);
        ui::Grid& grid = w->VSFlexGrid1;

        Show(*w, "附14  工程单价分析表（河北）", "207-1    M5浆砌片石边沟    /65");
        EXPECT_EQ(w->Label1.Caption(), "第 4页  共 13页");
        EXPECT_EQ(grid.Rows(), 24);
        EXPECT_EQ(grid.TextMatrix(5, 0), "[1] ");
        EXPECT_EQ(grid.TextMatrix(5, 5), "73.75");
        SaveScreenshot("analysis14_item.png", shown);

        Show(*w, "附15  单价分析表（江西）", "-a    挖土方    /59");
        EXPECT_EQ(grid.Rows(), 27);
        EXPECT_EQ(grid.TextMatrix(4, 1), "(3) 机械工");
        EXPECT_EQ(grid.TextMatrix(4, 4), "673.68");
        SaveScreenshot("analysis15_default.png", shown);

        w->SSTab1.SetTab(reports::TabReport);
        w->Combo15.UserSelected(2);
        // Back on the tab "数据" the picker stands on its first entry again: 挖土方 is picked anew.
        w->SSTab1.SetTab(reports::TabData);
        Settle();
        w->Combo9.UserSelected(w->Combo9.FindItem("-a    挖土方    /59"));
        Settle();
        EXPECT_EQ(w->Label1.Caption(), "第 2页  共 13页");
        EXPECT_EQ(grid.Rows(), 23);  // the numbered bodies carry no shifts in: 9 + 1 + 0 + 3 lines + 10
        EXPECT_EQ(w->Label2.Caption(), "Unit Price Analysis");
        EXPECT_EQ(grid.TextMatrix(0, 1), "Item & Speri");
        EXPECT_EQ(grid.TextMatrix(4, 1), "Labor cost");
        SaveScreenshot("analysis15_english.png", shown);

        Show(*w, "附17  单价分析表（北京）", "207-1    M5浆砌片石边沟    /65");
        EXPECT_EQ(grid.Rows(), 13);
        EXPECT_EQ(grid.TextMatrix(10, 5), "179.3");
        EXPECT_EQ(grid.TextMatrix(11, 3).rfind("直接费（工料机合计）×", 0), 0u);
        SaveScreenshot("analysis17_item.png", shown);
        looked = true;
        w->UnloadForm();
    });
    ChooseMenuItem(QStringLiteral("工程报表"));
    EXPECT_TRUE(looked);
}

}  // namespace item_analysis_forms_on_screen_test

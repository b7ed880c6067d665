// The sample bill on the desktop binding: in "工程报表" the estimator picks 附09, 附10-2 and 附12 from
// the table chooser, then variants 2 and 3 of 附12 from the variant list, each by a click on the
// drop-down's entry. With QF_SCREENSHOT_DIR set, the test leaves bill_sums_09.png,
// bill_sums_10_2.png, composition_12_v0.png, composition_12_v2.png and composition_12_v3.png there.
#include <gtest/gtest.h>

#include <string>

#include "core/commands.h"
#include "report_window_on_screen.h"

#include <QTest>
#include <QTimer>

namespace bill_sums_on_screen_test {

using qftest::SaveScreenshot;
using reportsqt::PickEntry;
using reportsqt::Settle;

// Each test starts with the sample bill already open and the main window shown, so its body begins
// at the menu.
class BillSumsOnScreen : public reportsqt::ReportWindowScreen {
protected:
    void SetUp() override {
        ReportWindowScreen::SetUp();
        OpenAndShow(core::BillOfQuantities, Sample("示例清单.gqf"));
    }
};

TEST_F(BillSumsOnScreen, TheProvisionalSumsDayWorkAndComposition) {
    bool looked = false;
    // Queued before the menu item is chosen, because that call returns only once the report window
    // has closed; the steps run from the event loop meanwhile.
    QTimer::singleShot(500, [&] {
        reports::frmdywj* w = ShownReportWindow();
        // A failed ASSERT leaves only this lambda, not the test, so `looked` stays false and the
        // check after the menu call fails as well.
        ASSERT_NE(w, nullptr);
        QWidget* shown = qt.FindWindow(*w);
        // References, not copies: the same grid and state are read again after each pick.
        const ui::Grid& grid = w->VSFlexGrid1;
        core::ModPubVar& s = w->State();

        PickEntry(shown, "附09  专项暂定金额汇总表");
        EXPECT_EQ(s.report.CurrentReportTable, 29);
        // Asserted rather than expected, since row 3, the last of four, is read next.
        ASSERT_EQ(grid.Rows(), 4);
        EXPECT_EQ(grid.TextMatrix(3, 2), "合计");
        EXPECT_EQ(grid.TextMatrix(3, 3), "152000");
        EXPECT_EQ(w->Label2.Caption(), "专项暂定金额汇总表");
        // The screenshot is taken on the data tab; the report tab is put back so that each pick
        // starts from there.
        w->SSTab1.SetTab(reports::TabData);
        Settle();
        SaveScreenshot("bill_sums_09.png", shown);
        w->SSTab1.SetTab(reports::TabReport);
        Settle();

        PickEntry(shown, "附10-2  计日工材料单价表");
        // Table numbers do not follow the annex numbers throughout: 附09 is 29 and 附12 is 32, but
        // 附10-2 is 45.
        EXPECT_EQ(s.report.CurrentReportTable, 45);
        EXPECT_EQ(grid.TextMatrix(2, 1), "碎石");
        EXPECT_EQ(grid.TextMatrix(30, 5), "11800");
        w->SSTab1.SetTab(reports::TabData);
        Settle();
        SaveScreenshot("bill_sums_10_2.png", shown);
        w->SSTab1.SetTab(reports::TabReport);
        Settle();

        PickEntry(shown, "附12  工程项目单价构成分析表");
        EXPECT_EQ(s.report.CurrentReportTable, 32);
        EXPECT_EQ(grid.Rows(), 28);
        w->SSTab1.SetTab(reports::TabData);
        Settle();
        SaveScreenshot("composition_12_v0.png", shown);
        w->SSTab1.SetTab(reports::TabReport);
        Settle();

        PickEntry(shown, "2   纵向单价构成分析表2");
        EXPECT_EQ(w->Text7.Text(), "工程细目单价构成分析表");
        // The page count is checked twice, in the state and in the label the user reads.
        EXPECT_EQ(s.report.SheetCount, 7);
        EXPECT_EQ(w->Label3.Caption(), "共 7 页");
        w->SSTab1.SetTab(reports::TabData);
        Settle();
        SaveScreenshot("composition_12_v2.png", shown);
        w->SSTab1.SetTab(reports::TabReport);
        Settle();

        PickEntry(shown, "3   纵向单价构成分析表3");
        EXPECT_EQ(w->Text7.Text(), "工程单价费用构成表");
        // The first form of 附12 had 28 rows, so 33 also shows that the grid was rebuilt.
        EXPECT_EQ(grid.Rows(), 33);
        EXPECT_EQ(grid.TextMatrix(2, 0), "第200章");
        // The margins of variants 1 to 4.
        EXPECT_EQ(w->Text3.Text(), "1200");
        w->SSTab1.SetTab(reports::TabData);
        Settle();
        SaveScreenshot("composition_12_v3.png", shown);
        // Set after the last step that can return early, and before the unload that lets the menu
        // call return.
        looked = true;
        w->UnloadForm();
    });
    ChooseMenuItem(QStringLiteral("工程报表"));
    EXPECT_TRUE(looked);
}

}  // namespace bill_sums_on_screen_test

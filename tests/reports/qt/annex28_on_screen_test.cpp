// 附28 of the sample bill on the desktop binding, as an estimator reaches it: "工程报表", the chooser's
// 附28, the 节 picker on "挖土方  /59", then a click on "英文报表" and 挖土方 again. With QF_SCREENSHOT_DIR set, the test
// leaves annex28_first.png, annex28_earthwork.png and annex28_english.png there.
#include <gtest/gtest.h>

#include <string>

#include "core/commands.h"
#include "report_window_on_screen.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

namespace annex28_on_screen_test {

using qftest::SaveScreenshot;
using reportsqt::Settle;

class Annex28OnScreen : public reportsqt::ReportWindowScreen {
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

TEST_F(Annex28OnScreen, ASectionInChineseAndEnglish) {
    bool looked = false;
    QTimer::singleShot(500, [&] {
        reports::frmdywj* w = ShownReportWindow();
        ASSERT_NE(w, nullptr);
        QWidget* shown = qt.FindWindow(*w);
        ui::Grid& grid = w->VSFlexGrid1;

        w->Combo11.UserSelected(w->Combo11.FindItem("附28  单价分析表（湖南）"));
        Settle();
        EXPECT_TRUE(w->Check18.Visible());
        w->SSTab1.SetTab(reports::TabData);
        Settle();
        EXPECT_TRUE(w->Frame17.Visible());
        EXPECT_TRUE(Shows(shown, "第 1页  共 13页"));
        EXPECT_EQ(w->Combo13.ListCount(), 13);
        SaveScreenshot("annex28_first.png", shown);

        w->Combo13.UserSelected(w->Combo13.FindItem("挖土方  /59"));
        Settle();
        EXPECT_TRUE(Shows(shown, "第 2页  共 13页"));
        EXPECT_EQ(w->Combo14.ListCount(), 2);
        EXPECT_EQ(grid.TextMatrix(0, 4), "机械挖运土方");
        EXPECT_EQ(grid.TextMatrix(10, 15), "289464");
        EXPECT_EQ(grid.TextMatrix(36, 1), "人工费： 11812.5");
        SaveScreenshot("annex28_earthwork.png", shown);

        // "英文报表" on the tab 报表, a click on its box; the tab shows the first 节 again, so the user
        // picks 挖土方 once more on the tab 数据.
        w->SSTab1.SetTab(reports::TabReport);
        Settle();
        QWidget* box = qt.FindWindow(*w)->BindingOf(w->Check18)->Widget();
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        Settle();
        EXPECT_EQ(w->Check18.Value(), 1);
        EXPECT_EQ(w->Text7.Text(), "Analytic Sheet of Sub Item Unit Price");
        w->SSTab1.SetTab(reports::TabData);
        Settle();
        w->Combo13.UserSelected(w->Combo13.FindItem("挖土方  /59"));
        Settle();
        EXPECT_TRUE(Shows(shown, "第 2页  共 13页"));
        EXPECT_EQ(grid.TextMatrix(36, 1), "Labor Cost: 11812.5");
        EXPECT_EQ(grid.TextMatrix(0, 4), "Mechanical excavation and haulage of earth");
        SaveScreenshot("annex28_english.png", shown);
        looked = true;
        w->UnloadForm();
    });
    ChooseMenuItem(QStringLiteral("工程报表"));
    EXPECT_TRUE(looked);
}

}  // namespace annex28_on_screen_test

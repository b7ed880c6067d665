// Annexes 附21 and 附19 on the desktop binding, as a user reaches them: the sample bill, "工程报表",
// then the chooser's "附21  主要材料需求数量及单价" and "附19  机械台班价格分析表（内蒙）". With
// QF_SCREENSHOT_DIR set, the test leaves report_annex21.png and report_annex19.png there.
#include <gtest/gtest.h>

#include "core/commands.h"
#include "report_window_on_screen.h"

#include <QTimer>

namespace {

using qftest::SaveScreenshot;
using reportsqt::Settle;

class MachineTablesOnScreen : public reportsqt::ReportWindowScreen {
protected:
    void SetUp() override {
        ReportWindowScreen::SetUp();
        OpenAndShow(core::BillOfQuantities, Sample("示例清单.gqf"));
    }
};

TEST_F(MachineTablesOnScreen, Annexes21And19OfTheSampleBill) {
    bool looked = false;
    QTimer::singleShot(500, [&] {
        reports::frmdywj* w = ShownReportWindow();
        ASSERT_NE(w, nullptr);
        QWidget* shown = qt.FindWindow(*w);
        w->Combo11.UserSelected(w->Combo11.FindItem("附21  主要材料需求数量及单价"));
        w->SSTab1.SetTab(reports::TabData);
        Settle();
        EXPECT_EQ(w->Label2.Caption(), "主要材料需求数量及单价");
        EXPECT_EQ(w->Label1.Caption(), "第1页  共1页");
        EXPECT_EQ(w->VSFlexGrid1.Rows(), 28);
        EXPECT_EQ(w->VSFlexGrid1.TextMatrix(19, 2), "48935.52");
        SaveScreenshot("report_annex21.png", shown);

        w->Combo11.UserSelected(w->Combo11.FindItem("附19  机械台班价格分析表（内蒙）"));
        Settle();
        EXPECT_EQ(w->Label2.Caption(), "附19  机械台班价格分析表（内蒙）");
        EXPECT_EQ(w->Text11.Text(), "F、材料、机械台班价格分析表");
        EXPECT_EQ(w->VSFlexGrid1.TextMatrix(2, 9), "16.5");
        SaveScreenshot("report_annex19.png", shown);
        looked = true;
        w->UnloadForm();
    });
    app.Commands().Run(core::Command::frmdywj);
    EXPECT_TRUE(looked);
}

}  // namespace

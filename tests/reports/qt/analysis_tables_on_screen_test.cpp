// The sample bill's item budget sheet and whole-bill analyses on the desktop binding, as an estimator
// reaches them: "工程报表", then 附03 with the 1004001 entry picked in "分项", 附06 in its layout 2,
// 附20 with "税率为定值" cleared by a click and 附25 in form G. With QF_SCREENSHOT_DIR set, the test
// leaves annex03_sheet3.png, annex06_layout2.png, annex20_fee_from_norms.png and annex25_form_g.png
// there.
#include <gtest/gtest.h>

#include <string>

#include "core/commands.h"
#include "report_window_on_screen.h"

#include <QTimer>

namespace analysis_tables_on_screen_test {

using qftest::SaveScreenshot;
using reportsqt::Settle;

class AnalysisTablesOnScreen : public reportsqt::ReportWindowScreen {
protected:
    void SetUp() override {
        ReportWindowScreen::SetUp();
        OpenAndShow(core::BillOfQuantities, Sample("示例清单.gqf"));
    }
    static int RowOf(const ui::Grid& grid, int col, const std::string& text) {
        for (int row = 1; row < grid.Rows(); ++row)
            if (grid.TextMatrix(row, col) == text) return row;
        return -1;
    }
    // The user picks a title of the chooser on the tab "报表", then looks at the tab "数据".
    static void ChooseTable(reports::frmdywj& w, const char* title) {
        w.SSTab1.SetTab(reports::TabReport);
        Settle();
        const int entry = w.Combo11.FindItem(title);
        ASSERT_GE(entry, 0) << title;
        w.Combo11.UserSelected(entry);
        Settle();
    }
    static void LookAtData(reports::frmdywj& w) {
        w.SSTab1.SetTab(reports::TabData);
        Settle();
    }
};

TEST_F(AnalysisTablesOnScreen, TheAnalysesOfTheSampleBill) {
    bool looked = false;
    QTimer::singleShot(500, [&] {
        reports::frmdywj* w = ShownReportWindow();
        ASSERT_NE(w, nullptr);
        QWidget* shown = qt.FindWindow(*w);
        ui::Grid& grid = w->VSFlexGrid1;
        core::ReportState& report = state.report;

        // 附03: the picker "分项" on the data tab, its fifth entry.
        ASSERT_NO_FATAL_FAILURE(ChooseTable(*w, "附03  分项工程预算表（分项）"));
        LookAtData(*w);
        EXPECT_TRUE(w->Frame12.Visible());
        ASSERT_EQ(w->Combo3.ListCount(), 15);
        w->Combo3.UserSelected(4);
        Settle();
        EXPECT_EQ(w->Combo3.Text(), "1004001 M5浆砌片石边沟  /66");
        EXPECT_EQ(w->Label1.Caption(), "第 3页  共 8页");
        EXPECT_EQ(grid.TextMatrix(30, 6), "154194.13");
        EXPECT_EQ(grid.TextMatrix(30, 9), "218010.63");
        SaveScreenshot("annex03_sheet3.png", shown);

        // 附06 in layout 2: the variant picked from its list.
        ASSERT_NO_FATAL_FAILURE(ChooseTable(*w, "附06  单价分析表（03表格式）"));
        ASSERT_EQ(w->Combo15.ListCount(), 3);
        w->Combo15.UserSelected(2);
        Settle();
        EXPECT_EQ(grid.Rows(), 29);
        const int ditch = RowOf(grid, 0, "207-1");
        ASSERT_GT(ditch, 0);
        EXPECT_EQ(grid.TextMatrix(ditch, 4), "105.55");
        EXPECT_EQ(grid.TextMatrix(ditch, 6), "73.75");
        LookAtData(*w);
        SaveScreenshot("annex06_layout2.png", shown);

        // 附20: "税率为定值" shown ticked; a click clears it and builds the table again.
        ASSERT_NO_FATAL_FAILURE(ChooseTable(*w, "附20  工程细目单价组成表（内蒙）"));
        EXPECT_TRUE(w->Check13.Visible());
        EXPECT_EQ(w->Check13.Value(), 1);
        Click(w->Check13);
        Settle();
        EXPECT_EQ(w->Check13.Value(), 0);
        EXPECT_EQ(grid.Rows(), 21);
        EXPECT_EQ(report.SheetCount, 7);
        EXPECT_EQ(grid.TextMatrix(RowOf(grid, 0, "207-1"), 8), "0.0341");
        LookAtData(*w);
        SaveScreenshot("annex20_fee_from_norms.png", shown);

        // 附25 in form G.
        ASSERT_NO_FATAL_FAILURE(ChooseTable(*w, "附25  工程细目单价组成表（内蒙2）"));
        ASSERT_EQ(w->Combo15.ListCount(), 2);
        w->Combo15.UserSelected(1);
        Settle();
        EXPECT_EQ(w->Text7.Text(), "G、工程细目单价组成表");
        EXPECT_EQ(grid.ColWidth(10), 0);
        EXPECT_EQ(grid.Rows(), 38);
        LookAtData(*w);
        SaveScreenshot("annex25_form_g.png", shown);
        looked = true;
        w->UnloadForm();
    });
    ChooseMenuItem(QStringLiteral("工程报表"));
    EXPECT_TRUE(looked);
}

}  // namespace analysis_tables_on_screen_test

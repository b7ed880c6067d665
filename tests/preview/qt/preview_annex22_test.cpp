// The print preview of 附22 on the desktop binding, as a user comes to it: "工程报表" opens the report
// window, 附22 is chosen and "预览" pressed; the preview shows page 1 of the first resource, whose 40
// bill items run over two pages, the next-page button pages to 2 (the total row bold there), the
// previous-page button back to 1, the next-sheet button on to the second resource of one page. The
// resources come from fixture builders shaped as the table's builders leave the grid (the picker of
// resources, one grid a resource). With QF_SCREENSHOT_DIR set, the test leaves
// preview_annex22_page1.png, preview_annex22_page2.png and preview_annex22_sheet2.png there.
#include <gtest/gtest.h>

#include <string>

#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/qfroad_app.h"
#include "preview/frmdyyl.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "reports/frmdywj.h"
#include "reports/report_grid_handover.h"
#include "support/qt/desktop_session.h"
#include "ui/grid.h"
#include "ui/page_document.h"

#include "preview_on_screen.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

using previewqt::TableOf;
using qftest::SaveScreenshot;
using qftest::Settle;

// The grid of the resource in Combo9: 40 bill items for 人工, 4 for 原木, and the total row.
void ResourceSheet(reports::frmdywj& w) {
    const bool labour = w.Combo9.Text() == "1 人工";
    const int items = labour ? 40 : 4;
    reports::PrepareReportGrid(w, items + 2, 7, 1, 1);
    ui::Grid& grid = w.VSFlexGrid1;
    const char* const heads[] = {"清单编号", "细目名称", "单位", "数量", "定额", "用量", "备注"};
    for (int c = 0; c < 7; ++c) grid.SetTextMatrix(0, c, heads[c]);
    for (int r = 1; r <= items; ++r) {
        grid.SetTextMatrix(r, 0, "20" + std::to_string(r) + "-1");
        grid.SetTextMatrix(r, 1, (labour ? "挖土方第" : "木模板第") + std::to_string(r) + "段");
        grid.SetTextMatrix(r, 2, "m3");
        grid.SetTextMatrix(r, 3, std::to_string(100 + r));
        grid.SetTextMatrix(r, 4, "0.25");
        grid.SetTextMatrix(r, 5, std::to_string(25 + r) + ".25");
    }
    grid.SetTextMatrix(items + 1, 1, "合计用量");
    grid.SetTextMatrix(items + 1, 5, labour ? "1860.00" : "110.00");
    w.State().report.CurrentSheet = static_cast<std::int16_t>(w.Combo9.FindItem(w.Combo9.Text()) + 1);
}

// The picker of the two resources, the first one built.
void ResourcePicker(reports::frmdywj& w) {
    w.Combo9.Clear();
    w.Combo9.AddItem("1 人工");
    w.Combo9.AddItem("10 原木");
    w.Combo9.SetText("1 人工");
    reports::SetReportTitle(w, "主要工料机用量分析表");
    w.Combo9.Click.Fire();
    reports::FinishTable(w, 2);
}

class Annex22OnScreen : public previewqt::PreviewScreen {
protected:
    void SetUp() override {
        Start("xd52bg", ResourcePicker);
        tables.reportTables.SetRoutine("xd52bg1", ResourceSheet);
    }
};

TEST_F(Annex22OnScreen, PagesOfAResourceAndTheNextResource) {
    bool looked = false;
    QTimer::singleShot(500, [&] {
        auto* w = ShownForm<reports::frmdywj>("frmdywj");
        ASSERT_NE(w, nullptr);
        w->Combo11.SetText("附22  主要工料机用量分析表");
        w->Combo11_Click();
        ASSERT_EQ(state.report.CurrentReportTable, 52);
        Settle(300);
        QTimer::singleShot(800, [&] {
            auto* p = ShownForm<preview::frmdyyl>("frmdyyl");
            ASSERT_NE(p, nullptr);
            QWidget* shown = qt.FindWindow(*p);
            EXPECT_TRUE(p->Label1.Visible());
            EXPECT_TRUE(p->Command1.Visible());
            // Page 1: items 1 to 34 on page rows 2 to 35.
            Settle(300);
            EXPECT_EQ(p->Label1.Caption(), "1");
            EXPECT_FALSE(p->Command2.Enabled());
            EXPECT_TRUE(p->Command1.Enabled());
            EXPECT_EQ(p->Text1.Text(), "1");
            {
                const ui::PageTable& t = TableOf(p->Document());
                EXPECT_EQ(t.Rows(), 35);
                EXPECT_EQ(t.Text(1, 2), "项  目  名  称");
                EXPECT_EQ(t.Text(2, 2), "挖土方第1段");
                EXPECT_EQ(t.Text(35, 2), "挖土方第34段");
                EXPECT_FALSE(t.CellFont(35, 2).bold);
            }
            SaveScreenshot("preview_annex22_page1.png", shown);
            // Page 2: items 35 to 40 and the bold total on page row 8.
            Click(p->Command1);
            Settle(300);
            EXPECT_EQ(p->Label1.Caption(), "2");
            EXPECT_TRUE(p->Command2.Enabled());
            EXPECT_FALSE(p->Command1.Enabled());
            {
                const ui::PageTable& t = TableOf(p->Document());
                EXPECT_EQ(t.Text(2, 2), "挖土方第35段");
                EXPECT_EQ(t.Text(8, 2), "合计用量");
                EXPECT_EQ(t.Text(8, 6), "1860.00");
                EXPECT_TRUE(t.CellFont(8, 6).bold);
                EXPECT_EQ(t.Text(9, 2), "");
            }
            SaveScreenshot("preview_annex22_page2.png", shown);
            // Back to page 1, the resource unchanged.
            Click(p->Command2);
            Settle(300);
            EXPECT_EQ(p->Label1.Caption(), "1");
            EXPECT_EQ(p->Text1.Text(), "1");
            EXPECT_EQ(state.report.CurrentSheet, 1);
            EXPECT_EQ(TableOf(p->Document()).Text(2, 2), "挖土方第1段");
            // The next sheet: the second resource, one page.
            Click(p->Command10);
            Settle(300);
            EXPECT_EQ(p->Text1.Text(), "2");
            EXPECT_EQ(w->Combo9.Text(), "10 原木");
            EXPECT_EQ(p->Label1.Caption(), "1");
            EXPECT_FALSE(p->Command1.Enabled());
            EXPECT_FALSE(p->Command2.Enabled());
            {
                const ui::PageTable& t = TableOf(p->Document());
                EXPECT_EQ(t.Text(2, 2), "木模板第1段");
                EXPECT_EQ(t.Text(6, 2), "合计用量");
                EXPECT_TRUE(t.CellFont(6, 1).bold);
            }
            SaveScreenshot("preview_annex22_sheet2.png", shown);
            looked = true;
            p->cdbggbyl.Click.Fire();  // 关闭预览
        });
        Click(w->Command3);  // 预览
        w->UnloadForm();
    });
    ChooseMenuItem(QStringLiteral("工程报表"));
    EXPECT_TRUE(looked);
}

}  // namespace

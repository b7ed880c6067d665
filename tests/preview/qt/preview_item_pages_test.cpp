// The print preview of table 08 on the desktop binding, as a user comes to it: the program bound as
// main() binds it, "工程报表" opens the report window, table 08 is chosen and "预览" pressed; the
// preview shows page 1 of the work-item group, the next-page button pages to 2 and 3 and the
// previous-page button back. The group's grid comes from a fixture builder shaped as the table's
// builder leaves it, three pages long. With QF_SCREENSHOT_DIR set, the test leaves
// preview_table08_page1.png, preview_table08_page2.png and preview_table08_page3.png there.
#include <gtest/gtest.h>

#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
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
using qftest::Desktop;
using qftest::SaveScreenshot;
using qftest::Settle;
using qftest::WaitUntil;

// One group of three work items over 97 grid rows: three pages.
void ThreePagesOf08(reports::frmdywj& w) {
    constexpr int rows = 97;
    reports::PrepareReportGrid(w, rows, 18, 1, 0);
    ui::Grid& grid = w.VSFlexGrid1;
    const char* const labels[] = {"工程项目", "工程细目", "定额单位", "工程数量", "定额表号"};
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 18; ++c) {
            std::string text;
            if (r <= 4) {
                const int g = (c - 4) / 3 + 1;
                const std::string values[] = {"路基工程", "挖土方第" + std::to_string(g) + "段", "1000m3",
                                              std::to_string(g) + "2.5", "1-1-" + std::to_string(g)};
                text = c == 1 ? labels[r] : c >= 4 && c <= 10 && (c - 4) % 3 == 0 ? values[r] : "";
            } else if (r == 5) {
                text = "列头";
            } else if (r == rows - 1) {
                text = c < 3 ? "本 分 项 费 用 合 计" : std::to_string(c / 3) + "000.00";
            } else if (c == 0) {
                text = std::to_string(r - 5);
            } else if (c == 1) {
                text = "工料机" + std::to_string(r);
            } else if (c == 2) {
                text = "工日";
            } else if (c < 13 || c > 15) {
                text = std::to_string(r * 10 + c) + ".25";
            }
            grid.SetTextMatrix(r, c, text);
        }
    reports::SetReportTitle(w, "分 项 工 程 预 算 表");
    reports::FinishTable(w, 1);
}

class ItemPagesOnScreen : public previewqt::PreviewScreen {
protected:
    void SetUp() override { Start("xd08bg", ThreePagesOf08); }
};

TEST_F(ItemPagesOnScreen, Table08PagedWithTheNextPageButton) {
    bool looked = false;
    QTimer::singleShot(500, [&] {
        auto* w = ShownForm<reports::frmdywj>("frmdywj");
        ASSERT_NE(w, nullptr);
        w->Combo11.SetText("08表  分项工程概（预）算表");
        w->Combo11_Click();
        ASSERT_EQ(state.report.CurrentReportTable, 8);
        Settle(300);
        QTimer::singleShot(800, [&] {
            auto* p = ShownForm<preview::frmdyyl>("frmdyyl");
            ASSERT_NE(p, nullptr);
            QWidget* shown = qt.FindWindow(*p);
            EXPECT_TRUE(p->Label1.Visible());
            EXPECT_TRUE(p->Command1.Visible());
            struct Page {
                const char* caption;
                int firstRow;  // of the grid, in page row 7
                bool previous, next;
                const char* screenshot;
            };
            const Page pages[] = {{"1", 6, false, true, "preview_table08_page1.png"},
                                  {"2", 36, true, true, "preview_table08_page2.png"},
                                  {"3", 66, true, false, "preview_table08_page3.png"}};
            for (const Page& page : pages) {
                SCOPED_TRACE(page.caption);
                if (page.firstRow > 6) Click(p->Command1);  // the next-page button
                Settle(300);
                EXPECT_EQ(p->Label1.Caption(), page.caption);
                EXPECT_EQ(p->Command2.Enabled(), page.previous);
                EXPECT_EQ(p->Command1.Enabled(), page.next);
                EXPECT_EQ(p->Text1.Text(), "1");
                const ui::PageTable& t = TableOf(p->Document());
                EXPECT_EQ(t.Rows(), 37);
                EXPECT_EQ(t.Text(7, 2), "工料机" + std::to_string(page.firstRow));
                EXPECT_EQ(t.Text(2, 8), "挖土方第2段");
                EXPECT_EQ(t.Text(37, 1), "本 分 项 费 用 合 计");
                EXPECT_EQ(t.Text(37, 16), "5000.00");
                SaveScreenshot(page.screenshot, shown);
            }
            // Page 3 ends with grid row 95, the row before the total.
            EXPECT_EQ(TableOf(p->Document()).Text(36, 2), "工料机95");
            Click(p->Command2);  // the previous-page button
            Settle(300);
            EXPECT_EQ(p->Label1.Caption(), "2");
            EXPECT_EQ(TableOf(p->Document()).Text(7, 2), "工料机36");
            looked = true;
            p->cdbggbyl.Click.Fire();  // 关闭预览
        });
        Click(w->Command3);  // 预览
        w->UnloadForm();
    });
    app.Commands().Run(core::Command::frmdywj);
    EXPECT_TRUE(looked);
}

}  // namespace

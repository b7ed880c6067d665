// 附28 in the print preview on the desktop binding, as a user comes to it: the sample bill opened,
// "工程报表" chosen from the main window's menu, 附28 chosen in the report window's list and "预览"
// pressed; the item has five norms, so its sheet 1 shows the first four and the next-sheet button
// moves the column window to the fifth norm and the 合计 group; the next-page button pages on. The
// item's grid comes from a fixture builder shaped as the table's builder leaves it. With
// QF_SCREENSHOT_DIR set, the test leaves preview_annex28_sheet1.png, preview_annex28_sheet2.png and
// preview_annex28_sheet2_page2.png there.
#include <gtest/gtest.h>

#include <string>

#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "apps/qfroad/program_bindings.h"
#include "calc/project_calculation.h"
#include "core/frmzhuct.h"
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
using qftest::SaveScreenshot;
using qftest::Settle;

constexpr const char* kItem = "临时道路修建、养护与拆除  /55";

// One item of five norms: 28 columns (four groups a window, the 合计 group last), 38 rows (two
// pages), the fee numerals before the summary line.
void FiveNorms(reports::frmdywj& w) {
    // The picker on the item first: its handler's grid is replaced below.
    if (w.Combo13.ListCount() == 0) w.Combo13.AddItem(kItem);
    w.Combo13.SetText(kItem);
    constexpr int rows = 38, cols = 28;
    reports::PrepareReportGrid(w, rows, cols, 6, 1);
    ui::Grid& grid = w.VSFlexGrid1;
    const char* labels[] = {"工 程 项 目", "工 程 细 目", "定 额 单 位", "工 程 数 量", "定 额 表 号", "工 料 机 名 称"};
    const char* numerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            std::string text;
            const int g = (c - 4) / 3;
            if (r <= 5 && c == 0) text = "编号";
            else if (r <= 5 && c == 1) text = labels[r];
            else if (r == 5 && c >= 4) text = c % 3 == 1 ? "定 额" : c % 3 == 2 ? "数 量" : "金额(元)";
            else if (r <= 4 && c >= 4) text = g < 5 ? "定额" + std::to_string(g + 1) + "行" + std::to_string(r) : c >= 25 && r == 2 ? "合    计" : std::string(g, ' ');
            else if (r == rows - 1) text = c % 3 == 1 && c < 16 ? "人工费：" + std::to_string(c) : "";
            else if (r >= rows - 10 && c == 0) text = numerals[r - (rows - 10)];
            else if (r >= rows - 10 && c == 1) text = "费用" + std::to_string(r);
            else if (r >= 6 && r < rows - 10) text = c == 0 ? std::to_string(r - 5) : c == 1 ? "资源" + std::to_string(r) : std::to_string(r * 100 + c) + ".5";
            grid.SetTextMatrix(r, c, text);
        }
    reports::SetReportTitle(w, "分 项 工 程 单 价 分 析 表");
    w.App().State().report.Annex28SheetNo = 2;
    reports::FinishTable(w, 2);
}

class Annex28OnScreen : public previewqt::PreviewScreen {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartOnSampleBill("xd58bg", FiveNorms)); }
};

TEST_F(Annex28OnScreen, FiveNormsOverTwoSheetsAndTwoPages) {
    bool looked = false;
    QTimer::singleShot(500, [&] {
        auto* w = ShownForm<reports::frmdywj>("frmdywj");
        ASSERT_NE(w, nullptr);
        w->Combo11.SetText("附28  单价分析表（湖南）");
        w->Combo11_Click();
        ASSERT_EQ(state.report.CurrentReportTable, 58);
        Settle(300);
        QTimer::singleShot(800, [&] {
            auto* p = ShownForm<preview::frmdyyl>("frmdyyl");
            ASSERT_NE(p, nullptr);
            QWidget* shown = qt.FindWindow(*p);
            const ui::PageTable& t1 = TableOf(p->Document());
            EXPECT_EQ(t1.Rows(), 38);
            EXPECT_EQ(t1.Text(1, 5), "临时道路修建、养护与拆除");
            EXPECT_EQ(t1.Text(3, 14), "定额4行1");
            EXPECT_EQ(t1.Text(8, 2), "资源6");
            EXPECT_EQ(p->Label1.Caption(), "1");
            EXPECT_TRUE(p->Command1.Enabled());
            SaveScreenshot("preview_annex28_sheet1.png", shown);
            Click(p->Command10);  // 下一张: the window moves to the fifth norm
            Settle(300);
            const ui::PageTable& t2 = TableOf(p->Document());
            EXPECT_EQ(p->Text1.Text(), "2");
            EXPECT_EQ(t2.Text(3, 5), "定额5行1");
            EXPECT_EQ(t2.Text(4, 14), "合    计");
            EXPECT_EQ(t2.Text(8, 5), "616.5");
            EXPECT_EQ(t2.Text(38, 2), "人工费：1");
            SaveScreenshot("preview_annex28_sheet2.png", shown);
            Click(p->Command1);  // the next page
            Settle(300);
            const ui::PageTable& t3 = TableOf(p->Document());
            EXPECT_EQ(p->Label1.Caption(), "2");
            EXPECT_EQ(t3.Text(8, 1), "九");
            EXPECT_EQ(t3.Text(3, 5), "定额5行1");
            EXPECT_EQ(t3.Text(38, 2), "人工费：1");
            SaveScreenshot("preview_annex28_sheet2_page2.png", shown);
            looked = true;
            p->cdbggbyl.Click.Fire();  // 关闭预览
        });
        Click(w->Command3);  // 预览
        w->UnloadForm();
    });
    ChooseMenuItem("工程报表");
    EXPECT_TRUE(looked);
}

}  // namespace

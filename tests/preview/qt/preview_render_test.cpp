// The print preview of table 03 on the desktop binding, as a user comes to it: the program bound as
// main() binds it, the sample budget computed, "工程报表" opens the report window, table 03 is chosen
// and "预览" pressed; the preview shows sheet 1, the next-sheet button shows sheet 2, the context
// menu zooms to 150 %. Table 03's grid comes from a fixture builder that lays the sample's sheet rows
// out as the table's builder shapes its grid. With QF_SCREENSHOT_DIR set, the test leaves
// preview_table03_sheet1.png, preview_table03_sheet2.png and preview_table03_zoomed.png there.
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

// Table 03's grid from the project sheet: the label or norm number, the name, unit and quantity, the
// row's amount as its total and its unit price; the other amount columns stay empty.
void SheetRowsAsTable03(reports::frmdywj& w) {
    const ui::Grid& sheet = w.App().Main().VSFlexGrid1;
    const int rows = sheet.Rows();
    reports::PrepareReportGrid(w, rows, 20, 1, 1);
    ui::Grid& grid = w.VSFlexGrid1;
    const char* const head[] = {"序号", "工 程 名 称", "单位", "工程量", "定  额\r\n基  价\r\n\r\n（元）", "人工费", "材料费",
                                "机  械\r\n使用费", "合  计", "其  他\r\n\r\n直接费", "现场\r\n\r\n经费", "合  计",
                                "定  额\r\n直  接\r\n工程费\r\n（元）", "间接费\r\n\r\n\r\n（元）", "施工技\r\n术装备\r\n费(元)",
                                "计划\r\n利润\r\n(元)", "综合\r\n税金\r\n(元)", "合  计\r\n\r\n（元）", "单 价\r\n\r\n（元）"};
    for (int c = 0; c < 19; ++c) grid.SetTextMatrix(0, c, head[c]);
    for (int r = 1; r < rows; ++r) {
        std::string label = sheet.Text(r, core::NormNo);
        for (const int col : {core::Level3No, core::Level2No, core::Level1No})
            if (!sheet.Text(r, col).empty()) label = sheet.Text(r, col);
        grid.SetTextMatrix(r, 0, label);
        grid.SetTextMatrix(r, 1, base::text::Trim(sheet.Text(r, core::RowName)));
        grid.SetTextMatrix(r, 2, sheet.Text(r, core::RowUnit));
        grid.SetTextMatrix(r, 3, sheet.Text(r, core::Quantity));
        grid.SetTextMatrix(r, 17, sheet.Text(r, core::EstimateAmount));
        grid.SetTextMatrix(r, 18, sheet.Text(r, core::UnitPrice));
    }
    reports::SetReportTitle(w, "建 筑 安 装 工 程 费 计 算 表");
    reports::FinishTable(w, (rows - 2) / 32 + 1);
}

class PreviewOnScreen : public previewqt::PreviewScreen {
protected:
    void SetUp() override { Start("xd03bg", SheetRowsAsTable03); }
};

TEST_F(PreviewOnScreen, Table03OfTheSampleBudgetSheetBySheetAndZoomed) {
    const int rows = sheet.Rows();
    ASSERT_GT(rows, 65) << "the sample needs three sheets of 03";
    bool looked = false;
    QTimer::singleShot(500, [&] {
        auto* w = ShownForm<reports::frmdywj>("frmdywj");
        ASSERT_NE(w, nullptr);
        w->Combo11.SetText("03表  建筑安装工程费计算表");
        w->Combo11_Click();
        ASSERT_EQ(state.report.CurrentReportTable, 3);
        Settle(300);
        QTimer::singleShot(800, [&, w] {
            auto* p = ShownForm<preview::frmdyyl>("frmdyyl");
            ASSERT_NE(p, nullptr);
            QWidget* shown = qt.FindWindow(*p);
            EXPECT_EQ(p->Text1.Text(), "1");
            EXPECT_EQ(p->Text2.Text(), std::to_string(state.report.SheetCount));
            const ui::PageTable& first = TableOf(p->Document());
            EXPECT_EQ(first.Rows(), 37);
            EXPECT_EQ(first.Text(6, 2), w->VSFlexGrid1.TextMatrix(1, 1));
            EXPECT_EQ(first.Text(2, 12), "合  计");
            Settle(300);
            SaveScreenshot("preview_table03_sheet1.png", shown);

            Click(p->Command10);  // 下一张
            Settle(300);
            EXPECT_EQ(p->Text1.Text(), "2");
            EXPECT_EQ(state.report.CurrentSheet, 2);
            const ui::PageTable& second = TableOf(p->Document());
            EXPECT_EQ(second.Text(6, 2), w->VSFlexGrid1.TextMatrix(33, 1));
            // The sheet's last row is grid row 64, its amount in whole yuan.
            const std::string amount = w->VSFlexGrid1.TextMatrix(64, 17);
            EXPECT_EQ(second.Text(37, 18), base::ShortNumber(base::RoundHalfUp(base::LenientNumber(amount), 0))) << amount;
            SaveScreenshot("preview_table03_sheet2.png", shown);

            p->cdbgbl150.Click.Fire();  // the context menu's "比例 150%"
            Settle(300);
            EXPECT_EQ(p->Document().Zoom(), 150);
            SaveScreenshot("preview_table03_zoomed.png", shown);
            looked = true;
            p->cdbggbyl.Click.Fire();  // 关闭预览
        });
        Click(w->Command3);  // 预览
        EXPECT_EQ(state.report.CurrentSheet, 1) << "the preview's closing";
        w->UnloadForm();
    });
    app.Commands().Run(core::Command::frmdywj);
    EXPECT_TRUE(looked);
}

}  // namespace

// 附07 of the sample bill in the print preview on the desktop binding, as an estimator reaches it:
// the program bound as main() binds it, "工程报表", 附07 chosen in the table list, "预览"; the next-sheet
// button twice moves the picker "分项" on to the third item; the preview closed, another item picked
// in the report window and "预览" pressed again shows that item. With QF_SCREENSHOT_DIR set, the test
// leaves annex07_sheet1.png, annex07_sheet3.png and annex07_picked.png there.
#include <gtest/gtest.h>

#include <string>

#include "apps/qfroad/program_bindings.h"
#include "calc/project_calculation.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "preview/frmdyyl.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "reports/frmdywj.h"
#include "support/qt/desktop_app_fixture.h"
#include "support/qt/desktop_session.h"
#include "ui/grid.h"
#include "ui/page_document.h"

#include "preview_on_screen.h"

#include <QTimer>

namespace {

using previewqt::TableOf;
using qftest::SaveScreenshot;
using qftest::Settle;

class Annex07OnScreen : public previewqt::PreviewScreen {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartOnSampleBill()); }

    // The preview's page shows the item of the report grid as the report window built it.
    void ExpectItemShown(preview::frmdyyl& p, const reports::frmdywj& w, int sheet) {
        const ui::Grid& grid = w.VSFlexGrid1;
        EXPECT_EQ(p.Text1.Text(), std::to_string(sheet));
        EXPECT_EQ(state.report.CurrentSheet, sheet);
        EXPECT_EQ(w.Combo8.Text(), w.Combo8.List(sheet - 1));
        const ui::PageTable& t = TableOf(p.Document());
        EXPECT_EQ(t.Text(1, 1), "项目编号：" + grid.TextMatrix(1, 0));
        EXPECT_EQ(t.Text(3, 2), "分 项 名 称");
        for (int i = 2; i < grid.Rows(); ++i) EXPECT_EQ(t.Text(i + 2, 2), grid.TextMatrix(i, 1)) << i;
        EXPECT_FALSE(p.Command1.Visible());
        EXPECT_FALSE(p.Label1.Visible());
    }
};

TEST_F(Annex07OnScreen, NextSheetTwiceThenAnotherItemPicked) {
    bool stepped = false, picked = false;
    QTimer::singleShot(500, [&] {
        auto* w = ShownForm<reports::frmdywj>("frmdywj");
        ASSERT_NE(w, nullptr);
        const int entry = w->Combo11.FindItem("附07  单价分析表（03表分项）");
        ASSERT_GE(entry, 0);
        w->Combo11.UserSelected(entry);
        Settle(300);
        ASSERT_EQ(state.report.CurrentReportTable, 27);
        ASSERT_GE(w->Combo8.ListCount(), 4);
        ASSERT_EQ(state.report.SheetCount, w->Combo8.ListCount());
        QTimer::singleShot(800, [&] {
            auto* p = ShownForm<preview::frmdyyl>("frmdyyl");
            ASSERT_NE(p, nullptr);
            QWidget* shown = qt.FindWindow(*p);
            ExpectItemShown(*p, *w, 1);
            SaveScreenshot("annex07_sheet1.png", shown);
            Click(p->Command10);  // 下一张
            Settle(300);
            ExpectItemShown(*p, *w, 2);
            Click(p->Command10);
            Settle(300);
            ExpectItemShown(*p, *w, 3);
            EXPECT_TRUE(p->Command9.Enabled());
            SaveScreenshot("annex07_sheet3.png", shown);
            stepped = true;
            p->cdbggbyl.Click.Fire();  // 关闭预览
        });
        Click(w->Command3);  // 预览
        Settle(300);
        // Another item picked in the report window, and the preview again.
        w->Combo8.UserSelected(1);
        Settle(300);
        QTimer::singleShot(800, [&] {
            auto* p = ShownForm<preview::frmdyyl>("frmdyyl");
            ASSERT_NE(p, nullptr);
            ExpectItemShown(*p, *w, 2);
            SaveScreenshot("annex07_picked.png", qt.FindWindow(*p));
            picked = true;
            p->cdbggbyl.Click.Fire();
        });
        Click(w->Command3);
        Settle(300);
        w->UnloadForm();
    });
    ChooseMenuItem(QStringLiteral("工程报表"));
    EXPECT_TRUE(stepped);
    EXPECT_TRUE(picked);
}

}  // namespace

// 附01 of the sample bill in the print preview on the desktop binding, as an estimator reaches it: the
// program bound as main() binds it, "工程报表", 附01 chosen in the table list, "预览"; the first sheet
// shows its chapter's line and the bill lines the builder marked for it, the next-sheet button moves
// on to the lines of the second sheet. With QF_SCREENSHOT_DIR set, the test leaves annex01_sheet1.png
// and annex01_sheet2.png there.
#include <gtest/gtest.h>

#include <string>

#include "apps/qfroad/program_bindings.h"
#include "base/number.h"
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

class Annex01OnScreen : public previewqt::PreviewScreen {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartOnSampleBill()); }

    // The page shows the sheet's chapter on its first row and, from page row 3 on, the grid's lines
    // that the builder marked for the sheet (column 6), in their order.
    void ExpectSheetShown(preview::frmdyyl& p, const reports::frmdywj& w, int sheet) {
        const ui::Grid& grid = w.VSFlexGrid1;
        const auto marker = [&](int r) { return base::LenientNumber(grid.TextMatrix(r, 6)); };
        EXPECT_EQ(p.Text1.Text(), std::to_string(sheet));
        EXPECT_EQ(state.report.CurrentSheet, sheet);
        const ui::PageTable& t = TableOf(p.Document());
        int row = 3;
        int chapter = 0;
        for (int r = 1; r < grid.Rows(); ++r) {
            if (marker(r) >= 1000 && (chapter == 0 || static_cast<int>(marker(r) / 1000) <= sheet)) chapter = r;
            if (marker(r) != sheet) continue;
            SCOPED_TRACE(grid.TextMatrix(r, 0) + " " + grid.TextMatrix(r, 1));
            EXPECT_EQ(t.Text(row, 1), grid.TextMatrix(r, 0));
            EXPECT_EQ(t.Text(row, 3), grid.TextMatrix(r, 2));
            ++row;
        }
        EXPECT_GT(row, 3) << "no bill line on sheet " << sheet;
        ASSERT_GT(chapter, 0);
        EXPECT_NE(t.Text(1, 1).find(grid.TextMatrix(chapter, 0) + "  " + grid.TextMatrix(chapter, 1)), std::string::npos)
            << t.Text(1, 1);
    }
};

TEST_F(Annex01OnScreen, FirstSheetThenNextSheet) {
    bool stepped = false;
    QTimer::singleShot(500, [&] {
        auto* w = ShownForm<reports::frmdywj>("frmdywj");
        ASSERT_NE(w, nullptr);
        const int entry = w->Combo11.FindItem("附01  工程量清单");
        ASSERT_GE(entry, 0);
        w->Combo11.UserSelected(entry);
        Settle(300);
        ASSERT_EQ(state.report.CurrentReportTable, 21);
        ASSERT_GE(state.report.SheetCount, 2);
        QTimer::singleShot(800, [&] {
            auto* p = ShownForm<preview::frmdyyl>("frmdyyl");
            ASSERT_NE(p, nullptr);
            QWidget* shown = qt.FindWindow(*p);
            ExpectSheetShown(*p, *w, 1);
            SaveScreenshot("annex01_sheet1.png", shown);
            Click(p->Command10);  // 下一张
            Settle(300);
            ExpectSheetShown(*p, *w, 2);
            SaveScreenshot("annex01_sheet2.png", shown);
            stepped = true;
            p->cdbggbyl.Click.Fire();  // 关闭预览
        });
        Click(w->Command3);  // 预览
        Settle(300);
        w->UnloadForm();
    });
    ChooseMenuItem(QStringLiteral("工程报表"));
    EXPECT_TRUE(stepped);
}

}  // namespace

// 附03 of the sample bill chosen a second time, as a user comes to it: the program bound as main()
// binds it, "工程报表", 附03 chosen and "预览" pressed; then 附01 chosen and a row of its last sheet
// clicked; then 附03 chosen again and "预览" pressed without a visit to the "数据" tab. The preview
// must show sheet 1 again, its sheet number and its page agreeing. With QF_SCREENSHOT_DIR set, the
// test leaves annex03_first.png and annex03_chosen_again.png there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

class ChosenAgainOnScreen : public previewqt::PreviewScreen {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartOnSampleBill()); }

    // Every text of the drawn page's table, row by row.
    static std::vector<std::string> PageTexts(preview::frmdyyl& p) {
        const ui::PageTable& t = TableOf(p.Document());
        std::vector<std::string> texts;
        for (int r = 1; r <= t.Rows(); ++r) {
            std::string row;
            for (int c = 1; c <= t.Cols(); ++c) row += t.Text(r, c) + "|";
            texts.push_back(row);
        }
        return texts;
    }
};

TEST_F(ChosenAgainOnScreen, Annex03AfterALaterSheetOfAnnex01ShowsSheet1) {
    std::vector<std::string> first, again;
    std::string firstSheet, againSheet;
    QTimer::singleShot(500, [&] {
        auto* w = ShownForm<reports::frmdywj>("frmdywj");
        ASSERT_NE(w, nullptr);
        w->Combo11.UserSelected(w->Combo11.FindItem("附03  分项工程预算表（分项）"));
        Settle(300);
        ASSERT_EQ(state.report.CurrentReportTable, 23);
        ASSERT_GT(state.report.SheetCount, 4);
        QTimer::singleShot(800, [&] {
            auto* p = ShownForm<preview::frmdyyl>("frmdyyl");
            ASSERT_NE(p, nullptr);
            first = PageTexts(*p);
            firstSheet = p->Text1.Text();
            SaveScreenshot("annex03_first.png", qt.FindWindow(*p));
            p->cdbggbyl.Click.Fire();  // 关闭预览
        });
        Click(w->Command3);  // 预览
        Settle(300);

        // 附01, a row of its last sheet clicked.
        w->Combo11.UserSelected(w->Combo11.FindItem("附01  工程量清单"));
        Settle(300);
        w->VSFlexGrid1.UserClickCell(w->VSFlexGrid1.Rows() - 1, 1);
        Settle(100);
        ASSERT_GT(state.report.CurrentSheet, 1);

        // 附03 again, and the preview at once.
        w->Combo11.UserSelected(w->Combo11.FindItem("附03  分项工程预算表（分项）"));
        Settle(300);
        EXPECT_EQ(state.report.CurrentSheet, 1);
        QTimer::singleShot(800, [&] {
            auto* p = ShownForm<preview::frmdyyl>("frmdyyl");
            ASSERT_NE(p, nullptr);
            again = PageTexts(*p);
            againSheet = p->Text1.Text();
            SaveScreenshot("annex03_chosen_again.png", qt.FindWindow(*p));
            p->cdbggbyl.Click.Fire();
        });
        Click(w->Command3);
        Settle(300);
        w->UnloadForm();
    });
    ChooseMenuItem(QStringLiteral("工程报表"));
    EXPECT_EQ(firstSheet, "1");
    EXPECT_EQ(againSheet, "1");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(again, first);
}

}  // namespace

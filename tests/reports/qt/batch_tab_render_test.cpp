// The report window's tab "连打" on the desktop binding, over the sample budget: the list holds the
// chooser's titles unticked with the copies box at "1", a click on an entry shows that table, "全选"
// ticks every box on screen and "清除" unticks them. With QF_SCREENSHOT_DIR set, the test leaves
// report_batch.png there.
#include <gtest/gtest.h>

#include <filesystem>

#include "calc/project_calculation.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/sheet_layout.h"
#include "platform/qt/application.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "reports/bind_reports.h"
#include "reports/frmdywj.h"
#include "reports/report_table_registry.h"
#include "support/memory_settings.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"
#include "report_window_on_screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTest>
#include <QTimer>

namespace {

using reportsqt::Settle;

using qftest::Desktop;
using qftest::SaveScreenshot;
using qftest::WaitUntil;

// The first widget of type W under root for which match holds.
template <class W, class Match>
W* FindWidget(QWidget* root, Match match) {
    for (W* widget : root->findChildren<W*>())
        if (match(widget)) return widget;
    return nullptr;
}

class BatchTabOnScreen : public reportsqt::ReportWindowScreen {
protected:
    void SetUp() override {
        ReportWindowScreen::SetUp();
        OpenAndShow(core::Budget, Sample("示例预算.ggy"));
    }
};

TEST_F(BatchTabOnScreen, TheListTheClickAndTheTicks) {
    bool looked = false;
    QTimer::singleShot(500, [&] {
        reports::frmdywj* w = ShownReportWindow();
        ASSERT_NE(w, nullptr);
        QWidget* shown = qt.FindWindow(*w);
        w->SSTab1.SetTab(reports::TabBatch);
        Settle();
        QListWidget* list = FindWidget<QListWidget>(shown, [](QListWidget* l) { return l->isVisible(); });
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), w->Combo11.ListCount());
        auto checked = [&] {
            int n = 0;
            for (int i = 0; i < list->count(); ++i) n += list->item(i)->checkState() == Qt::Checked;
            return n;
        };
        EXPECT_EQ(checked(), 0);
        EXPECT_EQ(w->Text13.Text(), "1");

        // A click on the text of 附04's entry shows that table.
        int annex04 = -1;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() == QStringLiteral("附04  原始数据核对表")) annex04 = i;
        ASSERT_GE(annex04, 0);
        list->scrollToItem(list->item(annex04));
        Settle(50);
        QRect rect = list->visualItemRect(list->item(annex04));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(rect.right() - 20, rect.center().y()));
        Settle();
        EXPECT_EQ(state.report.CurrentReportTable, 24);
        EXPECT_EQ(w->Combo11.Text(), "附04  原始数据核对表");

        auto button = [&](const char* caption) {
            return FindWidget<QAbstractButton>(shown, [caption](QAbstractButton* b) {
                return b->isVisible() && b->text() == QString::fromUtf8(caption);
            });
        };
        QAbstractButton* all = button("全选");
        QAbstractButton* none = button("清除");
        ASSERT_NE(all, nullptr);
        ASSERT_NE(none, nullptr);
        QTest::mouseClick(all, Qt::LeftButton);
        Settle();
        EXPECT_EQ(checked(), list->count());
        EXPECT_EQ(state.report.CurrentReportTable, 24) << "ticking builds no table";
        w->Text13.SetText("3");
        SaveScreenshot("report_batch.png", shown);
        QTest::mouseClick(none, Qt::LeftButton);
        Settle();
        EXPECT_EQ(checked(), 0);
        EXPECT_EQ(w->Text13.Text(), "1");
        looked = true;
        w->UnloadForm();
    });
    app.Commands().Run(core::Command::frmdywj);
    EXPECT_TRUE(looked);
}

}  // namespace

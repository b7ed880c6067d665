// Table 08 of the sample budget on the desktop binding, as a user reaches it: "工程报表", the chooser's
// "08表  分项工程概（预）算表", the tab "数据", then the 项 picker on the bridge and the 细目 picker on
// its fifth norm, each picked from its list. With QF_SCREENSHOT_DIR set, the test leaves
// report_table08_sheet1.png and report_table08_sheet11.png there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
#include "ui/grid.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

namespace {

using reportsqt::Settle;

using qftest::Desktop;
using qftest::SaveScreenshot;
using qftest::WaitUntil;

class Table08OnScreen : public reportsqt::ReportWindowScreen {
protected:
    void SetUp() override {
        ReportWindowScreen::SetUp();
        OpenAndShow(core::Budget, Sample("示例预算.ggy"));
    }
    // The visible widget of a combo box model, by its current text.
    static std::string ShownLabel(QWidget* window, const std::string& caption) {
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->isVisible() && label->text().toStdString() == caption) return caption;
        return {};
    }
};

TEST_F(Table08OnScreen, PickingTheBridgesFifthNorm) {
    bool looked = false;
    QTimer::singleShot(500, [&] {
        reports::frmdywj* w = ShownReportWindow();
        ASSERT_NE(w, nullptr);
        QWidget* shown = qt.FindWindow(*w);
        w->Combo11.UserSelected(w->Combo11.FindItem("08表  分项工程概（预）算表"));
        w->SSTab1.SetTab(reports::TabData);
        Settle();
        EXPECT_EQ(w->Label1.Caption(), "第 1页  共 11页");
        EXPECT_EQ(ShownLabel(shown, "第 1页  共 11页"), "第 1页  共 11页");
        EXPECT_EQ(w->VSFlexGrid1.TextMatrix(6, 6), "17343.75");
        SaveScreenshot("report_table08_sheet1.png", shown);

        w->Combo2.UserSelected(w->Combo2.FindItem("1-20m预应力混凝土空心板桥  /83"));
        Settle();
        ASSERT_EQ(w->Combo1.ListCount(), 5);
        w->Combo1.UserSelected(4);
        Settle();
        EXPECT_EQ(state.report.CurrentSheet, 11);
        EXPECT_EQ(w->Label1.Caption(), "第 11页  共 11页");
        EXPECT_EQ(ShownLabel(shown, "第 11页  共 11页"), "第 11页  共 11页");
        EXPECT_EQ(w->VSFlexGrid1.TextMatrix(1, 4), "后张法预应力钢绞线");
        SaveScreenshot("report_table08_sheet11.png", shown);
        looked = true;
        w->UnloadForm();
    });
    app.Commands().Run(core::Command::frmdywj);
    EXPECT_TRUE(looked);
}

}  // namespace

// Tables 10 and 12 on the desktop binding, as a user reaches them: a copy of the sample bill whose
// 自采材料 section holds one quarried material, "工程报表", then the chooser's
// "10表  自采材料料场价格计算表" and "12表  辅助生产工、料、机械台班单位数量表". With QF_SCREENSHOT_DIR
// set, the test leaves report_table10.png and report_table12.png there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/text_file.h"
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
#include <QElapsedTimer>
#include <QTimer>

namespace {

using reportsqt::Settle;

using qftest::Desktop;
using qftest::SaveScreenshot;
using qftest::WaitUntil;

class PriceListsOnScreen : public reportsqt::ReportWindowScreen {
protected:
    // The sample bill with one quarried material stored, as a copy beside it.
    void SetUp() override {
        ReportWindowScreen::SetUp();
        std::vector<std::string> lines = base::ReadTextLines(Sample("示例清单.gqf"));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].rfind("自采材料", 0) != 0) continue;
            lines.insert(lines.begin() + static_cast<long>(i) + 1,
                         "1,8001001,1,片石,305,m3,23.6,2.85,,, 1, .386, 65, .022, 250, .18, 252, .42, 253, .32");
            break;
        }
        const std::filesystem::path copy = Sample("示例清单副本.gqf");
        base::WriteTextLines(copy, lines);
        OpenAndShow(core::BillOfQuantities, copy);
    }
};

TEST_F(PriceListsOnScreen, TheQuarriedStoneInTables10And12) {
    bool looked = false;
    QTimer::singleShot(500, [&] {
        reports::frmdywj* w = ShownReportWindow();
        ASSERT_NE(w, nullptr);
        QWidget* shown = qt.FindWindow(*w);
        w->Combo11.UserSelected(w->Combo11.FindItem("10表  自采材料料场价格计算表"));
        w->SSTab1.SetTab(reports::TabData);
        Settle();
        EXPECT_EQ(w->Label2.Caption(), "自 采 材 料 价 格 计 算 表");
        EXPECT_EQ(w->Label1.Caption(), "第 1页  共 1页");
        EXPECT_EQ(w->VSFlexGrid1.TextMatrix(2, 4), "29.96");
        EXPECT_EQ(w->VSFlexGrid1.TextMatrix(0, 5), "人工  62.5元/工日");
        SaveScreenshot("report_table10.png", shown);

        w->Combo11.UserSelected(w->Combo11.FindItem("12表  辅助生产工、料、机械台班单位数量表"));
        Settle();
        EXPECT_EQ(w->VSFlexGrid1.TextMatrix(0, 7), "普通雷管 (个)");
        EXPECT_EQ(w->VSFlexGrid1.TextMatrix(1, 3), "0.386");
        SaveScreenshot("report_table12.png", shown);
        looked = true;
        w->UnloadForm();
    });
    app.Commands().Run(core::Command::frmdywj);
    EXPECT_TRUE(looked);
}

}  // namespace

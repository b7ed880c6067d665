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
#include "ui/grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace {

using qftest::Desktop;
using qftest::SaveScreenshot;
using qftest::WaitUntil;

void Settle(int milliseconds = 200) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

class PriceListsOnScreen : public ::testing::Test {
protected:
    qftest::ProgramFolderCopy folder;
    qftest::MemorySettingsStore settings;
    qftest::RecordingFileAssociation association;
    qtui::QtUiServices& qt = Desktop().Ui();
    core::QfroadApp app{base::ProgramFolder(folder.Path()), settings, association, qt};
    core::frmzhuct& main = app.Main();
    ui::Grid& sheet = main.VSFlexGrid1;
    core::ModPubVar& state = app.State();
    reports::ReportTableRegistry registry;

    void SetUp() override {
        calc::BindCalculationCommands(app);
        reports::RegisterReportWindowRoutines(registry);
        reports::BindReports(app, registry);
        core::Drglj(state, app.ProgramFolder(), qt);
        sheet.SetCols(core::SheetColumnCount);
        state.identity.ProjectKind = core::BillOfQuantities;
        const std::filesystem::path samples = folder.Path() / base::PathFromUtf8("示例文件夹");
        std::vector<std::string> lines = base::ReadTextLines(samples / base::PathFromUtf8("示例清单.gqf"));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].rfind("自采材料", 0) != 0) continue;
            lines.insert(lines.begin() + static_cast<long>(i) + 1,
                         "1,8001001,1,片石,305,m3,23.6,2.85,,, 1, .386, 65, .022, 250, .18, 252, .42, 253, .32");
            break;
        }
        const std::filesystem::path copy = samples / base::PathFromUtf8("示例清单副本.gqf");
        base::WriteTextLines(copy, lines);
        state.identity.ProjectFilePath = base::NativePath(copy);
        ASSERT_EQ(core::Qddkwj(app), core::ReadOutcome::Completed);
        core::Qdsbgsz(app);
        calc::Gcxmjs(app);
        main.SetStartPosition(ui::StartUpPosition::Manual);
        main.Move(0, 0, 12000, 8400);
        qt.Show(main);
        ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == qt.FindWindow(main); }));
    }
    void TearDown() override { main.Hide(); }

    static reports::frmdywj* ShownReportWindow() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = dynamic_cast<qtui::FormWindow*>(widget);
            if (window != nullptr && window->isVisible() && window->Form() != nullptr &&
                window->Form()->Name() == "frmdywj")
                return static_cast<reports::frmdywj*>(window->Form());
        }
        return nullptr;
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

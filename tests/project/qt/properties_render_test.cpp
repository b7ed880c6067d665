// The project properties and the insurance settings on the desktop binding (offscreen), used as a
// user would: on a new budget 工程属性 is opened from its command, a chainage typed into 编制范围,
// the tabs switched by clicks and 确定 clicked; on the sample bill a double-click on the all-risk
// insurance row opens 保险费设置, a rate is typed and 确定 clicked. With QF_SCREENSHOT_DIR set, the
// tests leave properties_chainage.png, properties_other.png and insurance_settings.png there.
#include <gtest/gtest.h>

#include <string>

#include "base/number.h"
#include "base/paths.h"
#include "calc/project_calculation.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/new_project.h"
#include "core/project_file.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/sheet_layout.h"
#include "platform/qt/application.h"
#include "platform/qt/form_window.h"
#include "platform/qt/tab_header.h"
#include "platform/qt/ui_services.h"
#include "project/frmgczy.h"
#include "sheet/bind_sheet_editing.h"
#include "sheet/frmbxf.h"
#include "support/memory_settings.h"
#include "project_setup_on_screen.h"
#include "support/qt/desktop_app_fixture.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"
#include "ui/grid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

using qftest::ButtonNamed;
using qftest::Desktop;
using qftest::SaveScreenshot;
using qftest::WaitUntil;
using qftest::WindowNamed;

using PropertiesOnScreen = projectqt::ProjectSetupScreen;

TEST_F(PropertiesOnScreen, ChainageTabsAndOkOnANewBudget) {
    app.State().identity.NewProjectKind = core::Budget;
    core::Xjzjxm(app);
    ShowMain();
    bool seen = false;
    qftest::WhenShown("frmgczy", [&](qtui::FormWindow* window) {
        auto& form = static_cast<project::frmgczy&>(*window->Form());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("工程属性"));
        // 编制范围 selected, the chainage typed into the cell's editor and confirmed with Enter.
        form.VSFlexGrid1.UserClickCell(1, 1);
        ASSERT_TRUE(form.VSFlexGrid1.UserStartEdit(std::string()));
        QCoreApplication::processEvents();
        auto* editor = window->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QStringLiteral("K12+300-K15+000"));
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_TRUE(WaitUntil([&] { return form.VSFlexGrid1.Text(3, 1) == "2.7"; }, 2000))
            << form.VSFlexGrid1.Text(3, 1);
        QCoreApplication::processEvents();
        SaveScreenshot("properties_chainage.png", window);

        auto* header = window->findChild<qtui::TabHeader*>();
        ASSERT_NE(header, nullptr);
        QTest::mouseClick(header, Qt::LeftButton, {}, header->TabRect(1).center());
        ASSERT_TRUE(WaitUntil([&] { return form.SSTab1.Tab() == 1; }, 2000)) << "Tab " << form.SSTab1.Tab();
        form.VSFlexGrid2.UserClickCell(3, 1);
        QCoreApplication::processEvents();
        SaveScreenshot("properties_other.png", window);
        // The third tab is disabled in a budget: a click keeps the second.
        QTest::mouseClick(header, Qt::LeftButton, {}, header->TabRect(2).center());
        QCoreApplication::processEvents();
        EXPECT_EQ(form.SSTab1.Tab(), 1);
        QPushButton* confirm = ButtonNamed(window, QStringLiteral("确定"));
        ASSERT_NE(confirm, nullptr);
        seen = true;
        QTest::mouseClick(confirm, Qt::LeftButton);
    });
    app.Commands().Run(core::Command::cdgczy_Click);
    ASSERT_TRUE(seen);
    EXPECT_EQ(WindowNamed("frmgczy"), nullptr);
    EXPECT_EQ(app.State().properties.CompileScope, "K12+300-K15+000");
    EXPECT_EQ(app.State().properties.RouteLength, 2.7);
    EXPECT_EQ(sheet.Text(1, core::Quantity), "2.7");
    EXPECT_EQ(app.State().identity.ProjectModified, 1);
}

TEST_F(PropertiesOnScreen, InsuranceSettingsFromTheAllRiskRowOfABill) {
    sheet.SetRows(35);
    sheet.Clear();
    app.State().identity.ProjectFilePath =
        base::NativePath(folder.Path() / base::PathFromUtf8("示例文件夹") / base::PathFromUtf8("示例清单.gqf"));
    ASSERT_EQ(core::Qddkwj(app), core::ReadOutcome::Completed);
    core::Qdsbgsz(app);
    int allRisk = -1;
    for (int r = 1; r < sheet.Rows() && allRisk < 0; ++r)
        if (base::LenientNumber(sheet.Text(r, core::AdjustState)) == 8001) allRisk = r;
    ASSERT_GT(allRisk, 0);
    ShowMain();
    bool seen = false;
    qftest::WhenShown("frmbxf", [&](qtui::FormWindow* window) {
        auto& form = static_cast<sheet::frmbxf&>(*window->Form());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("保险费设置"));
        // The sample's own settings: 3 ‰ and 5 % of the chapters.
        EXPECT_EQ(form.Text1.Text(), "3");
        EXPECT_EQ(form.Text4.Text(), "5");
        form.Text1.SetText("4");
        form.Combo1.UserSelected(1);
        form.Text4.SetText("6");
        QCoreApplication::processEvents();
        SaveScreenshot("insurance_settings.png", window);
        QPushButton* confirm = ButtonNamed(window, QStringLiteral("确定"));
        ASSERT_NE(confirm, nullptr);
        seen = true;
        QTest::mouseClick(confirm, Qt::LeftButton);
    });
    sheet.UserDblClickCell(allRisk, core::RowName);
    ASSERT_TRUE(seen);
    EXPECT_EQ(WindowNamed("frmbxf"), nullptr);
    EXPECT_EQ(sheet.Text(allRisk, core::Quantity), "4");
    for (int r = 1; r < sheet.Rows(); ++r)
        if (sheet.Text(r, core::RowId) == "15") {
            EXPECT_EQ(sheet.Text(r, core::AdjustState), "2,6");
        }
}

}  // namespace

// The item adder on the desktop binding (offscreen), used as a user would: F6 beside a new budget
// shows it on 添概预 next to the sheet, three sections double-clicked come out one below the other;
// then over a new bill, closed and shown again, it opens on 添清单 and adds an item and its
// insurance sub-item. A second test adds a norm of 预算定额 chapter 2, a module and a resource from
// the tabs 添细目, 添模块 and 工料机. With QF_SCREENSHOT_DIR set, the tests leave
// item_adder_sections.png, item_adder_sheet.png, item_adder_bill.png, item_adder_bill_sheet.png,
// item_adder_norms.png, item_adder_module.png, item_adder_resources.png and
// item_adder_detail_sheet.png there.
#include <gtest/gtest.h>

#include <string>

#include "calc/project_calculation.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/new_project.h"
#include "core/norm_tables_load.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "platform/qt/application.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "project/frmgczy.h"
#include "project/frmxmtj.h"
#include "sheet/bind_sheet_editing.h"
#include "support/memory_settings.h"
#include "project_setup_on_screen.h"
#include "support/qt/desktop_app_fixture.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/tree_view.h"

#include <QApplication>

namespace {

using qftest::Desktop;
using qftest::SaveScreenshot;
using qftest::WaitUntil;
using qftest::WindowNamed;

ui::TreeNode* NodeStarting(const ui::TreeView& tree, const std::string& start) {
    for (ui::TreeNode* node : tree.Nodes())
        if (node->Text().rfind(start, 0) == 0) return node;
    return nullptr;
}

class ItemAdderOnScreen : public projectqt::ProjectSetupScreen {
protected:
    void SetUp() override {
        ProjectSetupScreen::SetUp();
        project::BindItemAdder(app);
    }
    void TearDown() override {
        if (qtui::FormWindow* window = WindowNamed("frmxmtj")) window->Form()->UserClose();
        main.Hide();
    }
    void NewProject(std::int16_t kind) {
        app.State().identity.ProjectModified = 0;  // no save question over the rows just added
        app.State().identity.NewProjectKind = kind;
        core::Xjzjxm(app);
        app.State().identity.ProjectModified = 0;
    }
};

TEST_F(ItemAdderOnScreen, SectionsBesideABudgetThenLinesBesideABill) {
    NewProject(core::Budget);
    app.State().properties.RouteLength = 12.5;
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    sheet.SetRow(1);

    app.Commands().Run(core::Command::menutjxmj_Click);
    qtui::FormWindow* window = WindowNamed("frmxmtj");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return window->isVisible(); }));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("项目添加"));
    EXPECT_TRUE(main.Menu("menutjxmj").Checked());
    auto& adder = static_cast<project::frmxmtj&>(*window->Form());
    ASSERT_EQ(adder.SSTab4.Tab(), project::SectionTab);
    for (const char* code : {"1010000,", "1010100,", "1010101,"})
        adder.TreeView3.UserDblClickNode(NodeStarting(adder.TreeView3, code));
    QCoreApplication::processEvents();
    SaveScreenshot("item_adder_sections.png", window);
    SaveScreenshot("item_adder_sheet.png", qt.FindWindow(main));
    EXPECT_EQ(sheet.Text(2, core::Level1No), "一");
    EXPECT_EQ(sheet.Text(2, core::Quantity), "12.5");
    EXPECT_EQ(sheet.Text(3, core::Level2No), "1");
    EXPECT_EQ(sheet.Text(4, core::Level3No), "1");
    EXPECT_EQ(sheet.Row(), 4);

    // Esc hides it and takes the mark away.
    int esc = ui::key::Escape;
    adder.TreeView3.UserKeyPress(esc);
    ASSERT_TRUE(WaitUntil([&] { return !window->isVisible(); }));
    EXPECT_FALSE(main.Menu("menutjxmj").Checked());

    // Over a new bill, closed and shown again, it loads for the bill.
    NewProject(core::BillOfQuantities);
    app.Commands().Run(core::Command::menutjxmj_Click);
    ASSERT_TRUE(adder.UserClose());
    app.Commands().Run(core::Command::menutjxmj_Click);
    window = WindowNamed("frmxmtj");
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(adder.SSTab4.Tab(), project::BillTab);
    const int chapter = 1;  // 第100章
    sheet.SetRow(chapter);
    adder.TreeView2.UserDblClickNode(NodeStarting(adder.TreeView2, "101-1 "));
    adder.TreeView2.UserDblClickNode(NodeStarting(adder.TreeView2, "-a "));
    QCoreApplication::processEvents();
    SaveScreenshot("item_adder_bill.png", window);
    SaveScreenshot("item_adder_bill_sheet.png", qt.FindWindow(main));
    EXPECT_EQ(sheet.Text(chapter + 1, core::Level2No), "101-1");
    EXPECT_EQ(sheet.Text(chapter + 2, core::Level3No), "-a");
    EXPECT_EQ(sheet.Text(chapter + 2, core::AdjustState), "8001");
}

TEST_F(ItemAdderOnScreen, ANormAModuleAndAResourceFromTheirTabs) {
    core::Drglj(app.State(), app.ProgramFolder(), qt);
    NewProject(core::Budget);
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    sheet.SetRow(1);
    app.Commands().Run(core::Command::menutjxmj_Click);
    qtui::FormWindow* window = WindowNamed("frmxmtj");
    ASSERT_NE(window, nullptr);
    auto& adder = static_cast<project::frmxmtj&>(*window->Form());
    // A heading to add below.
    adder.TreeView3.UserDblClickNode(NodeStarting(adder.TreeView3, "1020000,"));

    adder.SSTab4.SetTab(project::NormTab);
    adder.Combo4.UserSelected(1);  // 第二章  路面工程
    ASSERT_GT(adder.List2.ListCount(), 0);
    adder.List2.UserDblClickItem(0);
    QCoreApplication::processEvents();
    SaveScreenshot("item_adder_norms.png", window);
    EXPECT_EQ(sheet.Text(3, core::NormNo), "2001001");
    EXPECT_EQ(sheet.Text(3, core::NormLibrary), "预算");

    adder.SSTab4.SetTab(project::ModuleTab);
    ui::TreeNode& modules = adder.TreeView1.Node("demk");
    ASSERT_NE(modules.Child(), nullptr);
    adder.TreeView1.UserClickNode(modules.Child());
    const int lines = adder.VSFlexGrid1.Rows() - 1;
    ASSERT_GT(lines, 0);
    adder.Command1.UserClicked();
    QCoreApplication::processEvents();
    SaveScreenshot("item_adder_module.png", window);
    EXPECT_EQ(sheet.Row(), 3 + lines);

    adder.SSTab4.SetTab(project::ResourceTab);
    adder.TreeView4.UserClickNode(&adder.TreeView4.Node("1glj"));
    ASSERT_GT(adder.VSFlexGrid3.Rows(), 1);
    adder.VSFlexGrid3.UserDblClickCell(1, 1);
    QCoreApplication::processEvents();
    SaveScreenshot("item_adder_resources.png", window);
    SaveScreenshot("item_adder_detail_sheet.png", qt.FindWindow(main));
    EXPECT_EQ(sheet.Text(4 + lines, core::NormNo), "9020008");
}

}  // namespace

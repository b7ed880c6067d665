// The project module window on the desktop binding (offscreen), used as a user would: a module file
// opened beside a new budget, a click on a sheet row under "相关" moving the module grid, 引用 of an
// item and 精确自动引用 filling an empty heading. With QF_SCREENSHOT_DIR set, the test leaves
// project_module.png and project_module_sheet.png there.
#include <gtest/gtest.h>

#include <string>

#include "base/paths.h"
#include "base/text_file.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/new_project.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "platform/qt/application.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "project/frmdkxmmk.h"
#include "project/frmxmtj.h"
#include "sheet/bind_sheet_editing.h"
#include "sheet/row_insert_delete.h"
#include "support/memory_settings.h"
#include "support/qt/desktop_app_fixture.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"
#include "ui/grid.h"
#include "ui/toolbar.h"

#include <QApplication>

namespace {

using qftest::Desktop;
using qftest::SaveScreenshot;
using qftest::WaitUntil;
using qftest::WindowNamed;

std::string RowLine(std::initializer_list<std::pair<int, const char*>> cells) {
    std::string fields[core::SheetColumnCount + 1];
    for (const auto& [col, text] : cells) fields[col] = text;
    std::string line;
    for (int col = 0; col <= core::SheetColumnCount; ++col) line += fields[col] + (col < core::SheetColumnCount ? "|" : "");
    return line;
}

using ProjectModuleOnScreen = qftest::DesktopAppFixture;

TEST_F(ProjectModuleOnScreen, AReferenceAndTheAutomaticReferenceBesideABudget) {
    sheet::BindSheetEditing(app);
    project::BindItemAdder(app);
    sheet.SetCols(core::SheetColumnCount);
    PlaceMain(15000, 9000);
    app.State().identity.NewProjectKind = core::Budget;
    core::Xjzjxm(app);
    using namespace core;
    const std::filesystem::path module = folder.Path() / "module.ggy";
    base::WriteTextLines(module,
                         {"设置密码|  |新版本1.5|",
                          RowLine({{Level1No, "一"}, {RowName, "临时工程"}, {RowUnit, "公路公里"}, {RowId, "51"}}),
                          RowLine({{Level2No, "1"}, {RowName, "临时道路"}, {RowUnit, "km"}, {RowId, "52"}}),
                          RowLine({{Level3No, "1"}, {RowName, "新建便道"}, {RowUnit, "km"}, {RowId, "53"}}),
                          RowLine({{RowName, "  汽车便道 路基宽7m"}, {NormNo, "7001001"}, {RowUnit, "km"}, {RowId, "54"},
                                   {NormLibrary, "预算"}, {NormUnitSize, "1"}}),
                          RowLine({{Level1No, "二"}, {RowName, "路基工程"}, {RowUnit, "公路公里"}, {RowId, "55"}}),
                          "属性文件|"});
    // The sheet: an item 二 and an empty 新建便道 heading of its own.
    sheet.SetRow(1);
    ASSERT_TRUE(sheet::Chrh(app));
    sheet.SetText(2, Level1No, "二");
    sheet.SetText(2, RowName, "路基工程");
    sheet.SetRow(2);
    ASSERT_TRUE(sheet::Chrh(app));
    sheet.SetText(3, Level3No, "1");
    sheet.SetText(3, RowName, "新建便道");
    app.State().identity.ProjectModified = 0;
    ASSERT_NO_FATAL_FAILURE(ShowMain());

    app.Commands().Run(Command::frmdkxmmk);
    qtui::FormWindow* window = WindowNamed("frmdkxmmk");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return window->isVisible(); }));
    auto& modules = static_cast<project::frmdkxmmk&>(*window->Form());
    // The open dialog: the module file chosen as the user would, once the dialog shows.
    qftest::AnswerFileDialog(module);
    modules.Command1.UserClicked();
    ASSERT_EQ(modules.VSFlexGrid1.Rows(), 6);

    main.StatusBar1.Panel("stazt6").SetText("相关");
    sheet.UserClickCell(2, RowName);
    EXPECT_EQ(modules.VSFlexGrid1.Row(), 5);
    EXPECT_EQ(modules.Caption(), "项目模块  二  将引用");

    modules.menujqzdyy_Click();
    EXPECT_EQ(sheet.Text(4, NormNo), "7001001");
    sheet.SetRow(1);
    modules.VSFlexGrid1.Select(1, 3);
    modules.Command2.UserClicked();
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet.Text(2, Level1No), "一");
    EXPECT_EQ(sheet.Text(5, NormNo), "7001001");
    EXPECT_EQ(modules.Caption(), "项目模块    已引用");
    SaveScreenshot("project_module.png", window);
    SaveScreenshot("project_module_sheet.png", qt.FindWindow(main));

    modules.Command3.UserClicked();
    EXPECT_EQ(app.State().handOver.ModuleLinkMode, 0);
    app.State().identity.ProjectModified = 0;
}

}  // namespace

// The bill-of-quantities item picker on the desktop binding (offscreen): on a new bill, opened on
// the row 第200章 it offers that chapter; a keyword search is typed and run with Enter, a found
// item collected by a double-click and inserted with 确定. With QF_SCREENSHOT_DIR set, the test
// leaves bill_item_picker.png there.
#include <gtest/gtest.h>

#include <string>

#include "calc/project_calculation.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/new_project.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "platform/qt/application.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "project/frmgclqd.h"
#include "project/frmgczy.h"
#include "sheet/bind_sheet_editing.h"
#include "support/memory_settings.h"
#include "support/qt/desktop_app_fixture.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"
#include "ui/grid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using qftest::Desktop;
using qftest::SaveScreenshot;
using qftest::WaitUntil;
using qftest::WindowNamed;

using BillItemPickerOnScreen = qftest::DesktopAppFixture;

TEST_F(BillItemPickerOnScreen, SearchCollectAndInsert) {
    calc::BindCalculationCommands(app);
    sheet::BindSheetEditing(app);
    project::BindProjectSetup(app);
    sheet.SetCols(core::SheetColumnCount);
    PlaceMain(15000, 9000);
    app.State().identity.NewProjectKind = core::BillOfQuantities;
    core::Xjzjxm(app);
    int chapter200 = -1;
    for (int r = 1; r < sheet.Rows(); ++r)
        if (sheet.Text(r, core::RowId) == "32") chapter200 = r;
    ASSERT_GT(chapter200, 0);
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    sheet.SetRow(chapter200);

    bool seen = false;
    qftest::WhenShown("frmgclqd", [&](qtui::FormWindow* window) {
        auto& form = static_cast<project::frmgclqd&>(*window->Form());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("国内招标文件分项项目范本  第200章 路基"));
        EXPECT_EQ(form.Combo1.Text(), "第200章  路基");
        QLineEdit* box = nullptr;
        for (QLineEdit* edit : window->findChildren<QLineEdit*>())
            if (edit->toolTip() == QStringLiteral("最多为3个关键词，空格分隔")) box = edit;
        ASSERT_NE(box, nullptr);
        box->setFocus();
        // Chinese text comes from an input method, not from key clicks: the box's text is set.
        form.Text1.SetText("挖 土方");
        QCoreApplication::processEvents();
        QTest::keyClick(box, Qt::Key_Return);
        ASSERT_TRUE(WaitUntil([&] { return form.List1.ListCount() == 2; }, 2000))
            << "ListCount " << form.List1.ListCount();
        form.List1.UserDblClickItem(0);
        QCoreApplication::processEvents();
        SaveScreenshot("bill_item_picker.png", window);
        QPushButton* confirm = nullptr;
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("确定")) confirm = button;
        ASSERT_NE(confirm, nullptr);
        seen = true;
        QTest::mouseClick(confirm, Qt::LeftButton);
    });
    app.Commands().Run(core::Command::frmgclqd);
    ASSERT_TRUE(seen);
    EXPECT_EQ(WindowNamed("frmgclqd"), nullptr);
    EXPECT_EQ(sheet.Text(chapter200 + 1, core::Level3No), "-a");
    EXPECT_EQ(sheet.Text(chapter200 + 1, core::RowName), "挖土方");
}

}  // namespace

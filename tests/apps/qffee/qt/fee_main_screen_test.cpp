// The fee program on the desktop binding (offscreen), as the estimator uses it: a unit price and a
// period quantity typed into the sheet show their amount, the menu's 保存 writes the file into
// 项目文件夹, and a second start opens it from the recent entry. With QF_SCREENSHOT_DIR set, a picture
// of the main window (fee_main.png).
#include <gtest/gtest.h>

#include <filesystem>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/frmMain.h"
#include "support/qt/desktop_session.h"
#include "support/qt/qffee_desktop_fixture.h"
#include "ui/toolbar.h"

#include <QAction>

namespace fee_main_screen_test {

namespace fs = std::filesystem;

class FeeMainOnScreen : public qftest::QffeeDesktopFixture {};

TEST_F(FeeMainOnScreen, TypedQuantityShowsItsAmountAndTheFileReopensFromTheRecentEntry) {
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    EXPECT_EQ(Window()->windowTitle(), QStringLiteral("青枫公路费用  [新文件]"));
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(3, 6, QStringLiteral("12.5")));
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(3, 9, QStringLiteral("3")));
    EXPECT_EQ(sheet.Text(3, 10), "37.50");
    EXPECT_EQ(sheet.Text(9, 10), "37.50");
    EXPECT_EQ(main.sbStatusBar.Panel(1).Text(), "修改");
    qftest::Settle(300);
    qftest::SaveScreenshot("fee_main.png", Window());

    QAction* save = MenuAction(QStringLiteral("保存(&S)"));
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(save->isEnabled());
    const fs::path file = folder / "项目文件夹" / "第一期.qfe";
    qftest::AnswerFileDialog(file);
    save->trigger();
    ASSERT_TRUE(qftest::WaitUntil([&] { return fs::exists(file) && state.FeeSheetModified == 0; }));
    EXPECT_EQ(Window()->windowTitle(), QString::fromStdString("青枫公路费用  " + base::NativePath(file)));
    EXPECT_EQ(main.sbStatusBar.Panel(1).Text(), "状态");

    // The close box stores the recent files; a second start lists the file and opens it.
    Window()->close();
    ASSERT_TRUE(qftest::WaitUntil([&] { return !main.Loaded(); }));
    qffee::FeeApp second(base::ProgramFolder(folder.Path()), settings, qt);
    qt.SetMainForm(&second.Main());
    second.Main().LoadForm();
    second.Main().SetState(ui::WindowState::Normal);
    qt.Show(second.Main());
    ASSERT_TRUE(qftest::WaitUntil([&] { return qt.FindWindow(second.Main()) != nullptr && qt.FindWindow(second.Main())->isVisible(); }));
    QAction* recent = nullptr;
    for (QAction* action : qt.FindWindow(second.Main())->findChildren<QAction*>())
        if (action->text().contains(QStringLiteral("第一期.qfe")) && action->isVisible()) recent = action;
    ASSERT_NE(recent, nullptr);
    recent->trigger();
    // Numbers come back in their plain form.
    ASSERT_TRUE(qftest::WaitUntil([&] { return second.Sheet().Text(3, 10) == "37.5"; }));
    EXPECT_EQ(second.Sheet().Text(3, 6), "12.5");
    EXPECT_EQ(second.Sheet().Text(3, 9), "3");
    EXPECT_EQ(qt.FindWindow(second.Main())->windowTitle(), QString::fromStdString("青枫公路费用  " + base::NativePath(file)));
    second.Main().Hide();
    qt.SetMainForm(nullptr);
}

}  // namespace fee_main_screen_test

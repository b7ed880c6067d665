// The editing tool on the desktop binding (offscreen), as the data maintainer uses it: 工料机 >
// 定额工料机, a new price typed for 人工, Ctrl+S answered Yes, 概预算定额 > 预算名称数据 and 工具 >
// 重新计算基价 through the menu bar. With QF_SCREENSHOT_DIR set, a picture of the grid
// (qfedit_recomputed.png). A right click on a row and the context menu's 删除行 remove it after its
// question.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "support/qt/desktop_session.h"
#include "support/qt/qfedit_desktop_fixture.h"
#include "base/text_file.h"

namespace edit_main_screen_test {

class EditMainOnScreen : public qftest::QfeditDesktopFixture {};

TEST_F(EditMainOnScreen, NewPriceSavedByCtrlSAndRecomputed) {
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    EXPECT_EQ(Window()->windowTitle(), QStringLiteral("修改数据"));
    QAction* resources = MenuAction(QStringLiteral("定额工料机"));
    ASSERT_NE(resources, nullptr);
    resources->trigger();
    ASSERT_TRUE(qftest::WaitUntil([&] { return app.State().OpenDataSet == 1; }));
    EXPECT_EQ(Window()->windowTitle(), QStringLiteral("修改工料机数据"));
    ASSERT_EQ(grid.Text(1, 1), "人工");
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(1, 3, QStringLiteral("50")));
    EXPECT_EQ(grid.Text(1, 3), "50");

    QTest::keyClick(Window(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(qftest::WaitUntil([&] { return messages.size() == 2; }));
    EXPECT_EQ(messages[0], "修改数据后可能引起工程项目计算出错，\n保存吗？");
    EXPECT_EQ(messages[1], "修改后的数据文件已经保存完成。");
    EXPECT_EQ(base::ReadTextLines(copy.Path() / "sjwjb" / "dhsjz" / "dhmc.dpp").front(), "1,人工,工日,50");

    MenuAction(QStringLiteral("预算名称数据"))->trigger();
    ASSERT_TRUE(qftest::WaitUntil([&] { return app.State().OpenDataSet == 5; }));
    MenuAction(QStringLiteral("重新计算基价"))->trigger();
    const int row = grid.FindRow("1001001", 1, 0);
    ASSERT_GT(row, 0);
    ASSERT_TRUE(qftest::WaitUntil([&] { return grid.Text(row, 5) == "1,181.1,999,9055,-1"; }));
    qftest::Settle(300);
    qftest::SaveScreenshot("qfedit_recomputed.png", Window());
}

}  // namespace edit_main_screen_test

namespace edit_main_screen_test {

TEST_F(EditMainOnScreen, RightClickDeletesTheRowAfterItsQuestion) {
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    MenuAction(QStringLiteral("预算名称数据"))->trigger();
    ASSERT_TRUE(qftest::WaitUntil([&] { return app.State().OpenDataSet == 5; }));
    const int rows = grid.Rows();
    const std::string second = grid.Text(2, 0);
    QTableView* body = GridBody();
    ASSERT_NE(body, nullptr);
    const QRect cell = body->visualRect(body->model()->index(1, 1));
    // The context menu's 删除行, chosen as soon as the menu shows.
    bool chosen = false;
    QTimer picker;
    picker.setInterval(50);
    QObject::connect(&picker, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        for (QAction* action : menu->actions())
            if (action->text() == QStringLiteral("删除行")) {
                picker.stop();
                chosen = true;
                menu->close();
                action->trigger();
                return;
            }
    });
    picker.start();
    QTest::mouseClick(body->viewport(), Qt::RightButton, {}, cell.center());
    ASSERT_TRUE(qftest::WaitUntil([&] { return grid.Rows() == rows - 1; }));
    EXPECT_TRUE(chosen);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("要删除本行：1000000  路基工程", 0), 0u);
    EXPECT_EQ(grid.Text(1, 0), second);
}

}  // namespace edit_main_screen_test

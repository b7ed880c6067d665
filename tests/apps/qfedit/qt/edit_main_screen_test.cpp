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

#include <filesystem>
#include <string>
#include <vector>

namespace edit_main_screen_test {

class EditMainOnScreen : public qftest::QfeditDesktopFixture {};

TEST_F(EditMainOnScreen, NewPriceSavedByCtrlSAndRecomputed) {
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    EXPECT_EQ(Window()->windowTitle(), QStringLiteral("修改数据"));
    QAction* resources = MenuAction(QStringLiteral("定额工料机"));
    ASSERT_NE(resources, nullptr);
    resources->trigger();
    ASSERT_TRUE(qftest::WaitUntil([&] { return app.State().OpenDataSet == 1; }))
        << "OpenDataSet " << app.State().OpenDataSet;
    EXPECT_EQ(Window()->windowTitle(), QStringLiteral("修改工料机数据"));
    ASSERT_EQ(grid.Text(1, 1), "人工");
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(1, 3, QStringLiteral("50")));
    EXPECT_EQ(grid.Text(1, 3), "50");

    QTest::keyClick(Window(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(qftest::WaitUntil([&] { return messages.size() == 2; })) << "messages " << messages.size();
    EXPECT_EQ(messages[0], "修改数据后可能引起工程项目计算出错，\n保存吗？");
    EXPECT_EQ(messages[1], "修改后的数据文件已经保存完成。");
    EXPECT_EQ(base::ReadTextLines(copy.Path() / "sjwjb" / "dhsjz" / "dhmc.dpp").front(), "1,人工,工日,50");

    MenuAction(QStringLiteral("预算名称数据"))->trigger();
    ASSERT_TRUE(qftest::WaitUntil([&] { return app.State().OpenDataSet == 5; }))
        << "OpenDataSet " << app.State().OpenDataSet;
    MenuAction(QStringLiteral("重新计算基价"))->trigger();
    const int row = grid.FindRow("1001001", 1, 0);
    ASSERT_GT(row, 0);
    ASSERT_TRUE(qftest::WaitUntil([&] { return grid.Text(row, 5) == "1,181.1,999,9055,-1"; })) << grid.Text(row, 5);
    qftest::Settle(300);
    qftest::SaveScreenshot("qfedit_recomputed.png", Window());
}

}  // namespace edit_main_screen_test

namespace edit_main_screen_test {

TEST_F(EditMainOnScreen, RightClickDeletesTheRowAfterItsQuestion) {
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    MenuAction(QStringLiteral("预算名称数据"))->trigger();
    ASSERT_TRUE(qftest::WaitUntil([&] { return app.State().OpenDataSet == 5; }))
        << "OpenDataSet " << app.State().OpenDataSet;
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
    ASSERT_TRUE(qftest::WaitUntil([&] { return grid.Rows() == rows - 1; }))
        << "rows " << grid.Rows() << " of " << rows - 1;
    EXPECT_TRUE(chosen);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("要删除本行：1000000  路基工程", 0), 0u);
    EXPECT_EQ(grid.Text(1, 0), second);
}

}  // namespace edit_main_screen_test

namespace edit_main_screen_test {

// 各省定额 > 补充工料机: 90 typed with real keys into the "修改后数据" cell of 381 广东河砂 and Ctrl+S
// answered 是: the save is refused naming the row, and the file stays as it was. In 工料机 > 定额机械
// the machine's name takes no keys and says why. With QF_SCREENSHOT_DIR set, a picture of the
// window after the refusal (qfedit_record_refused.png).
TEST_F(EditMainOnScreen, ATypedRecordIsRefusedAtTheSaveAndMachineNamesTakeNoKeys) {
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    MenuAction(QStringLiteral("补充工料机"))->trigger();
    ASSERT_TRUE(qftest::WaitUntil([&] { return app.State().OpenDataSet == 11; }))
        << "OpenDataSet " << app.State().OpenDataSet;
    const int row = grid.FindRow("381", 1, 0);
    ASSERT_GT(row, 0);
    const std::filesystem::path file = copy.Path() / "sjwjb" / "gsbcdesj" / "gsbcglj.dpp";
    const std::vector<std::string> before = base::ReadTextLines(file);
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(row, 4, QStringLiteral("90")));
    EXPECT_EQ(grid.Text(row, 4), "90");
    QTest::keyClick(Window(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(qftest::WaitUntil([&] { return messages.size() == 2; })) << "messages " << messages.size();
    EXPECT_EQ(messages[1], "第" + std::to_string(row) + "行：修改后数据不符合“代号,名称,单位,基价,-1”的格式，不能保存。");
    EXPECT_EQ(base::ReadTextLines(file), before);
    qftest::Settle(300);
    qftest::SaveScreenshot("qfedit_record_refused.png", Window());

    messages.clear();
    app.State().DataSetModified = false;
    MenuAction(QStringLiteral("定额机械"))->trigger();
    ASSERT_TRUE(qftest::WaitUntil([&] { return app.State().OpenDataSet == 2; }))
        << "OpenDataSet " << app.State().OpenDataSet;
    const std::string name = grid.Text(1, 1);
    // A click on the name cell and a key, as the user starts typing over it.
    QTableView* body = GridBody();
    ASSERT_NE(body, nullptr);
    const QRect cell = body->visualRect(body->model()->index(1, 1));
    QTest::mouseClick(body->viewport(), Qt::LeftButton, {}, cell.center());
    QCoreApplication::processEvents();
    ASSERT_EQ(grid.Col(), 1);
    QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : body, Qt::Key_X);
    ASSERT_TRUE(qftest::WaitUntil([&] { return !messages.empty(); }));
    EXPECT_EQ(messages.front(), "机械台班的名称和单位取自工料机数据，不能在这里修改。");
    EXPECT_EQ(grid.Text(1, 1), name);
}

}  // namespace edit_main_screen_test

namespace edit_main_screen_test {

// A text typed with real keys into a cell the save copies into a line, then Ctrl+S answered 是: the
// save is refused naming the row and the column's layout, and the file stays as it was. 工料机 >
// 定额机械, "xyz" as the 数据 of 985 潜水设备; 工料机 > 混凝土砂浆, "abc" as the 配合比数据 of M10;
// 补充定额 > 材料数据, "abc" as the 基价 of 980. With QF_SCREENSHOT_DIR set, a picture of the window
// with the first refusal's box (qfedit_copied_cell_refused.png).
TEST_F(EditMainOnScreen, ATypedCellOutOfItsLinesLayoutIsRefusedAtTheSave) {
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    const struct {
        const char* menu;
        int dataSet;
        const char* file;
        const char* code;
        int col;
        const char* typed;
        std::string refusal;  // after the row's "第n行："
    } cases[] = {
        {"定额机械", 2, "sjwjb/dhsjz/jxtb.dpp", "985", 3, "xyz", "数据不符合“机械代号,不变费用,工料机代号,数量,……”的格式，不能保存。"},
        {"混凝土砂浆", 20, "sjwjb/dhsjz/hntpb.dpp", "3", 3, "abc", "配合比数据不符合“材料代号,数量,……,-1”的格式，不能保存。"},
        {"材料数据", 3, "sjwjb/bchde/bcdecl.dpp", "980", 3, "abc", "基价必须是数字，不能保存。"},
    };
    // The first refusal as the user sees it, its box over the window.
    beforeAnswer = [](QMessageBox& box) {
        if (!box.text().startsWith(QStringLiteral("第"))) return;
        qftest::Settle(300);
        qftest::SaveScreenPicture("qfedit_copied_cell_refused.png");
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        messages.clear();
        app.State().DataSetModified = false;
        // The window active again after the last case's boxes, as the user clicks into it.
        Window()->activateWindow();
        ASSERT_TRUE(qftest::WaitUntil([&] { return QApplication::activeWindow() == Window(); }));
        MenuAction(QString::fromUtf8(c.menu))->trigger();
        ASSERT_TRUE(qftest::WaitUntil([&] { return app.State().OpenDataSet == c.dataSet; }))
            << "OpenDataSet " << app.State().OpenDataSet;
        const int row = grid.FindRow(c.code, 1, 0);
        ASSERT_GT(row, 0);
        const std::filesystem::path file = copy.Path() / c.file;
        const std::vector<std::string> before = base::ReadTextLines(file);
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(row, c.col, QString::fromUtf8(c.typed)));
        ASSERT_EQ(grid.Text(row, c.col), c.typed);
        QTest::keyClick(Window(), Qt::Key_S, Qt::ControlModifier);
        ASSERT_TRUE(qftest::WaitUntil([&] { return messages.size() == 2; })) << "messages " << messages.size();
        EXPECT_EQ(messages[0], "修改数据后可能引起工程项目计算出错，\n保存吗？");
        EXPECT_EQ(messages[1], "第" + std::to_string(row) + "行：" + c.refusal);
        EXPECT_EQ(base::ReadTextLines(file), before);
        beforeAnswer = nullptr;
    }
}

}  // namespace edit_main_screen_test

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
#include "support/qt/window_manager_messages.h"
#include "base/text_file.h"
#include "ui/toolbar.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTableView>

#include <string>
#include <string_view>
#include <vector>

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
    ASSERT_TRUE(qftest::WaitUntil([&] { return fs::exists(file) && state.FeeSheetModified == 0; }))
        << "exists " << fs::exists(file) << ", FeeSheetModified " << state.FeeSheetModified;
    EXPECT_EQ(Window()->windowTitle(), QString::fromStdString("青枫公路费用  " + base::NativePath(file)));
    EXPECT_EQ(main.sbStatusBar.Panel(1).Text(), "状态");

    // The close box stores the recent files; a second start lists the file and opens it.
    Window()->close();
    ASSERT_TRUE(qftest::WaitUntil([&] { return !main.Loaded(); }));
    qffee::FeeApp second(base::ProgramFolder(folder.Path()), settings, qt, crypto, workbooks);
    qt.SetMainForm(&second.Main());
    second.Main().LoadForm();
    second.Main().SetState(ui::WindowState::Normal);
    qt.Show(second.Main());
    ASSERT_TRUE(qftest::WaitUntil([&] { return qt.FindWindow(second.Main()) != nullptr && qt.FindWindow(second.Main())->isVisible(); }))
        << "second window " << qt.FindWindow(second.Main());
    QAction* recent = nullptr;
    for (QAction* action : qt.FindWindow(second.Main())->findChildren<QAction*>())
        if (action->text().contains(QStringLiteral("第一期.qfe")) && action->isVisible()) recent = action;
    ASSERT_NE(recent, nullptr);
    recent->trigger();
    // Numbers come back in their plain form.
    ASSERT_TRUE(qftest::WaitUntil([&] { return second.Sheet().Text(3, 10) == "37.5"; })) << second.Sheet().Text(3, 10);
    EXPECT_EQ(second.Sheet().Text(3, 6), "12.5");
    EXPECT_EQ(second.Sheet().Text(3, 9), "3");
    EXPECT_EQ(qt.FindWindow(second.Main())->windowTitle(), QString::fromStdString("青枫公路费用  " + base::NativePath(file)));
    second.Main().Hide();
    qt.SetMainForm(nullptr);
}

// The cells of rows 1 to the last up to the contract quantity, and the period quantities: what
// comes back as typed (amounts come back in their plain number form).
std::vector<std::vector<std::string>> Cells(const ui::Grid& sheet) {
    std::vector<std::vector<std::string>> cells;
    for (int r = 1; r < sheet.Rows(); ++r) {
        cells.emplace_back();
        for (int c = 0; c < sheet.Cols(); ++c)
            if (c <= 7 || (c % 2 == 1 && c < sheet.Cols() - 2)) cells.back().push_back(sheet.Text(r, c));
    }
    return cells;
}

TEST_F(FeeMainOnScreen, PastedTwoLineNameComesBackInItsRowAfterSaveAndOpen) {
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    // A name of two lines copied from another program, pasted into the name cell of a new row.
    QGuiApplication::clipboard()->setText(QStringLiteral("钢筋\r\n光圆"));
    QTableView* body = SheetBody();
    ASSERT_NE(body, nullptr);
    QTest::mouseClick(body->viewport(), Qt::LeftButton, {}, body->visualRect(body->model()->index(3, 4)).center());
    ASSERT_TRUE(qftest::WaitUntil([&] { return sheet.Row() == 3 && sheet.Col() == 4; }))
        << "at " << sheet.Row() << "," << sheet.Col();
    QAction* paste = MenuAction(QStringLiteral("粘贴(&P)"));
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    ASSERT_TRUE(qftest::WaitUntil([&] { return sheet.Text(3, 4) == "钢筋\r\n光圆"; })) << sheet.Text(3, 4);
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(3, 5, QStringLiteral("t")));
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(3, 6, QStringLiteral("4200")));
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(3, 7, QStringLiteral("2")));
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(3, 9, QStringLiteral("1.5")));
    qftest::Settle(300);
    qftest::SaveScreenshot("fee_pasted_name.png", Window());
    const auto before = Cells(sheet);

    const fs::path file = folder / "项目文件夹" / "两行名称.qfe";
    qftest::AnswerFileDialog(file);
    MenuAction(QStringLiteral("保存(&S)"))->trigger();
    ASSERT_TRUE(qftest::WaitUntil([&] { return fs::exists(file) && state.FeeSheetModified == 0; }))
        << "exists " << fs::exists(file) << ", FeeSheetModified " << state.FeeSheetModified;

    // 新建, then 打开 the saved file: the same rows, the name on its own row with its unit, price and quantities.
    MenuAction(QStringLiteral("新建(&N)"))->trigger();
    ASSERT_TRUE(qftest::WaitUntil([&] { return sheet.Text(3, 4) == "路基"; })) << sheet.Text(3, 4);
    qftest::AnswerFileDialog(file);
    MenuAction(QStringLiteral("打开(&O)..."))->trigger();
    ASSERT_TRUE(qftest::WaitUntil([&] { return sheet.Text(3, 4) == "钢筋\r\n光圆"; })) << sheet.Text(3, 4);
    qftest::Settle(300);
    qftest::SaveScreenshot("fee_pasted_name_reopened.png", Window());
    const auto after = Cells(sheet);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t r = 0; r < before.size(); ++r) EXPECT_EQ(after[r], before[r]) << "row " << r + 1;
    EXPECT_EQ(sheet.Text(3, 5), "t");
    EXPECT_EQ(sheet.Text(3, 6), "4200");
    EXPECT_EQ(sheet.Text(3, 8), "8400");
    EXPECT_EQ(sheet.Text(3, 10), "6300");
    EXPECT_EQ(sheet.Text(sheet.Rows() - 1, 4), "第100章至700章清单合计");
}

// The close box as the window manager sends it (WM_DELETE_WINDOW on an X display; a close event on
// the shown window offscreen) while the sheet holds an edit not saved: the question of 退出,
// "本文件内容已改变，是否保存文件?". 取消 keeps the window open with the edit; 否 closes it and the
// file on disk stays as it was saved. With QF_SCREENSHOT_DIR set, a picture of the question over
// the window (fee_close_box_question.png).
TEST_F(FeeMainOnScreen, TheCloseBoxAsksAsExitDoesAndCancelKeepsTheWindow) {
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(3, 6, QStringLiteral("12.5")));
    const fs::path file = folder / "项目文件夹" / "关闭.qfe";
    qftest::AnswerFileDialog(file);
    MenuAction(QStringLiteral("保存(&S)"))->trigger();
    ASSERT_TRUE(qftest::WaitUntil([&] { return fs::exists(file) && state.FeeSheetModified == 0; }));
    const std::vector<std::string> saved = base::ReadTextLines(file);
    // The window active again after the save dialog, as the user clicks into it.
    Window()->activateWindow();
    ASSERT_TRUE(qftest::WaitUntil([&] { return QApplication::activeWindow() == Window(); }));
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(3, 6, QStringLiteral("99")));
    ASSERT_EQ(state.FeeSheetModified, 1);

    const auto closeBox = [&] {
        if (qftest::OnX()) qftest::SendCloseRequest(Window());
        else Window()->close();
    };
    for (const char* answer : {"取消", "否"}) {
        SCOPED_TRACE(answer);
        std::vector<std::string> asked;
        QTimer answerer;
        answerer.setInterval(50);
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) return;
            answerer.stop();
            asked.push_back(box->text().toStdString());
            if (asked.size() == 1 && std::string_view(answer) == "取消") {
                qftest::Settle(300);
                qftest::SaveScreenPicture("fee_close_box_question.png");
            }
            QPushButton* button = qftest::ButtonNamed(box, QString::fromUtf8(answer));
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
        });
        answerer.start();
        closeBox();
        ASSERT_TRUE(qftest::WaitUntil([&] { return !asked.empty(); })) << "no question";
        qftest::Settle(300);
        EXPECT_EQ(asked, std::vector<std::string>{"本文件内容已改变，是否保存文件?"});
        if (std::string_view(answer) == "取消") {
            EXPECT_TRUE(main.Loaded());
            EXPECT_TRUE(Window() != nullptr && Window()->isVisible());
            EXPECT_EQ(sheet.Text(3, 6), "99");
            EXPECT_EQ(state.FeeSheetModified, 1);
        } else {
            ASSERT_TRUE(qftest::WaitUntil([&] { return !main.Loaded(); })) << "the window stayed";
        }
        EXPECT_EQ(base::ReadTextLines(file), saved);
    }
}

// Texts of two lines pasted by Ctrl+V into the cells of a new row, as copied from a spreadsheet
// (whose copied cell ends in a line break): the unit keeps its line break, which the fee file
// stores in its escaped form; a price and quantities hold a number alone, the line break become a
// blank and the cell the number the text reads as. Saved, 新建 and opened again, every cell holds
// what it held after the paste.
TEST_F(FeeMainOnScreen, PastedLineBreaksStayWhatTheFileGivesBack) {
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    const struct {
        int col;
        const char* clipboard;
        const char* pasted;
    } cases[] = {
        {5, "t\r\nm", "t\r\nm"},
        {6, "4200\r\n", "4200"},
        {7, "2\n", "2"},
        {9, "1\r\n5", "15"},
    };
    QTableView* body = SheetBody();
    ASSERT_NE(body, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.col);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        QTest::mouseClick(body->viewport(), Qt::LeftButton, {}, body->visualRect(body->model()->index(3, c.col)).center());
        ASSERT_TRUE(qftest::WaitUntil([&] { return sheet.Row() == 3 && sheet.Col() == c.col; }))
            << "at " << sheet.Row() << "," << sheet.Col();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        ASSERT_TRUE(qftest::WaitUntil([&] { return sheet.Text(3, c.col) == c.pasted; })) << sheet.Text(3, c.col);
    }
    const fs::path file = folder / "项目文件夹" / "粘贴.qfe";
    qftest::AnswerFileDialog(file);
    MenuAction(QStringLiteral("保存(&S)"))->trigger();
    ASSERT_TRUE(qftest::WaitUntil([&] { return fs::exists(file) && state.FeeSheetModified == 0; }));
    MenuAction(QStringLiteral("新建(&N)"))->trigger();
    ASSERT_TRUE(qftest::WaitUntil([&] { return sheet.Text(3, 5).empty(); })) << sheet.Text(3, 5);
    qftest::AnswerFileDialog(file);
    MenuAction(QStringLiteral("打开(&O)..."))->trigger();
    ASSERT_TRUE(qftest::WaitUntil([&] { return sheet.Text(3, 5) == "t\r\nm"; })) << sheet.Text(3, 5);
    for (const auto& c : cases) EXPECT_EQ(sheet.Text(3, c.col), c.pasted) << "column " << c.col;
}

}  // namespace fee_main_screen_test

// The fee program's four dialogs on the desktop binding (offscreen), each reached by its shortcut on
// the main window and worked with the mouse and keys: 属性 (Ctrl+I) with 16 periods typed and 3位
// chosen from the cell's list; 添加清单 (Ctrl+M) with a search for 路基 and two lines collected by
// double-clicks; 计算器 (Ctrl+D) on a quantity with 3*1.5 typed and Enter; 编辑文本 (Ctrl+L) with a
// unit picked from its list. With QF_SCREENSHOT_DIR set, pictures of each dialog and of the sheet
// (fee_properties.png, fee_picker.png, fee_calculator.png, fee_node_editor.png, fee_dialogs_sheet.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/frmMain.h"
#include "apps/qffee/frmbjjd.h"
#include "apps/qffee/frmgclqd.h"
#include "apps/qffee/frmjsq.h"
#include "apps/qffee/frmwjsx.h"
#include "support/qt/desktop_session.h"
#include "support/qt/qffee_desktop_fixture.h"
#include "support/temp_folder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace fee_dialogs_screen_test {

namespace fs = std::filesystem;
using qftest::SaveScreenshot;
using qftest::WaitUntil;
using qftest::WhenShown;

// Each test follows one pattern: it clicks a cell of the sheet, registers a handler with
// WhenShown, then sends the shortcut that opens the dialog. The handler works the dialog, sets
// seen and, as its last act, accepts the dialog with 确定 or Enter. The test then waits until seen
// is true and the window is gone before it checks the fixture's shared sheet and state. The click
// comes first because the picker, the calculator and the node editor show texts of the selected
// row. The handler must be registered before the shortcut, or the dialog would open with nothing
// to work it.
class FeeDialogsOnScreen : public qftest::QffeeDesktopFixture {
protected:
    // A click on a cell of the main window's sheet.
    void ClickCell(int row, int col) {
        QTableView* body = SheetBody();
        ASSERT_NE(body, nullptr);
        // The cell is brought into view and pending events run before its rectangle is read; a
        // rectangle measured earlier could send the click to another place.
        sheet.ShowCell(row, col);
        QCoreApplication::processEvents();
        const QRect cell = body->visualRect(body->model()->index(row, col));
        ASSERT_TRUE(cell.isValid());
        // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
        // table itself.
        QTest::mouseClick(body->viewport(), Qt::LeftButton, {}, cell.center());
        QCoreApplication::processEvents();
        ASSERT_EQ(sheet.Row(), row);
    }
    void Shortcut(Qt::Key key) {
        QTest::keyClick(Window(), key, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    static void Click(QWidget* window, const QString& caption) {
        QPushButton* button = qftest::ButtonNamed(window, caption);
        ASSERT_NE(button, nullptr) << caption.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Hidden combo boxes are passed over, so a cell's list must be open before the call. With
    // several visible the first found wins, and with none the result is null.
    static QComboBox* VisibleCombo(QWidget* window) {
        for (QComboBox* combo : window->findChildren<QComboBox*>())
            if (combo->isVisible()) return combo;
        return nullptr;
    }
    // The picker holds both List1 and List2, so the widget type alone can't tell them apart; the
    // tooltip must match exactly.
    static QListWidget* ListWithTip(QWidget* window, const QString& tip) {
        for (QListWidget* list : window->findChildren<QListWidget*>())
            if (list->toolTip() == tip) return list;
        return nullptr;
    }
};

TEST_F(FeeDialogsOnScreen, PropertiesPeriodsAndFormatByTheKeyboard) {
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    ClickCell(2, 4);
    bool seen = false;
    WhenShown("frmwjsx", [&](qtui::FormWindow* window) {
        auto& form = static_cast<qffee::frmwjsx&>(*window->Form());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("文件属性"));
        qftest::TypeIntoCell(window, form.VSFlexGrid1, 15, 1, QStringLiteral("16"));
        // One row more than the 16 periods typed.
        EXPECT_EQ(form.VSFlexGrid2.Rows(), 17);
        // 3位 from the cell's list, opened by F2.
        qftest::TypeIntoCell(window, form.VSFlexGrid1, 0, 1, QStringLiteral("G1"));
        QTableView* body = qftest::VisibleGridBody(window);
        ASSERT_NE(body, nullptr);
        const QRect cell = body->visualRect(body->model()->index(16, 1));
        QTest::mouseClick(body->viewport(), Qt::LeftButton, {}, cell.center());
        // F2 goes to the widget that took the focus from the click, and the list it opens is what
        // VisibleCombo finds below.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QCoreApplication::processEvents();
        QComboBox* list = VisibleCombo(window);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), 6);
        PickFromList(list, QStringLiteral("3位"));
        EXPECT_EQ(form.VSFlexGrid1.Text(16, 1), "3位");
        SaveScreenshot("fee_properties.png", window);
        // An ASSERT that fails above leaves only the handler, so seen stays false and the wait
        // after the shortcut reports the failure.
        seen = true;
        Click(window, QStringLiteral("确定"));
    });
    Shortcut(Qt::Key_I);
    ASSERT_TRUE(WaitUntil([&] { return seen && qftest::WindowNamed("frmwjsx") == nullptr; }))
        << "seen " << seen << ", frmwjsx " << qftest::WindowNamed("frmwjsx");
    // Nine columns (0 to 8) come before the periods, each period takes two, and 合计 takes the last
    // two: 9 + 2 * 16 + 2 = 43. Period n therefore starts at column 7 + 2n, which puts the 15th at
    // 37 and the added 16th at 39.
    EXPECT_EQ(sheet.Cols(), 43);
    // The state holds a power of ten, not a digit count: three places give 1000.
    EXPECT_EQ(state.AmountDecimals, 1000);
    // Properties count from 1 while the dialog's rows count from 0, so row 0 lands in entry 1 and
    // row 15 in entry 16.
    EXPECT_EQ(state.FeeFileProperties[1], "G1");
    EXPECT_EQ(state.FeeFileProperties[16], "16");
    EXPECT_EQ(sheet.Text(0, 37), "第15期");
    EXPECT_EQ(sheet.Text(0, 39), "");  // the added period has no name yet
    EXPECT_EQ(sheet.Text(0, 41), "合计");
}

TEST_F(FeeDialogsOnScreen, PickerSearchCollectAndInsert) {
    const fs::path shipped = qftest::BuiltProgramFolder() / "sjwjb" / "dhsjz" / "gnbfb3.dpp";
    fs::create_directories(folder / "sjwjb" / "dhsjz");
    // copy_file throws if the source is missing or the target already exists, which would end the
    // test here.
    fs::copy_file(shipped, folder / "sjwjb" / "dhsjz" / "gnbfb3.dpp");
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    ClickCell(3, 4);  // 第200章
    bool seen = false;
    WhenShown("frmgclqd", [&](qtui::FormWindow* window) {
        auto& form = static_cast<qffee::frmgclqd&>(*window->Form());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("国内招标文件分项项目范本  第200章 路基"));
        EXPECT_EQ(form.Combo1.Text(), "第200章  路基");
        QLineEdit* box = nullptr;
        // The Qt widget is needed beside form.Text1 because the focus and the Enter key go to the
        // widget.
        for (QLineEdit* edit : window->findChildren<QLineEdit*>())
            if (edit->toolTip() == QStringLiteral("最多为3个关键词，空格分隔")) box = edit;
        ASSERT_NE(box, nullptr);
        box->setFocus();
        // Chinese text comes from an input method, not from key clicks: the box's text is set.
        form.Text1.SetText("路基");
        QCoreApplication::processEvents();
        QTest::keyClick(box, Qt::Key_Return);
        ASSERT_TRUE(WaitUntil([&] { return form.List1.ListCount() == 3; }, 2000))
            << "ListCount " << form.List1.ListCount();
        QListWidget* offered = ListWithTip(window, QStringLiteral("请双击选定（在选择小节时，相应的节也应选取）"));
        ASSERT_NE(offered, nullptr);
        // The first and third of the three results are taken. Index 2 stays valid in the second
        // pass only while collecting an entry leaves the offered list at its length.
        for (int i : {0, 2}) {
            const QRect item = offered->visualItemRect(offered->item(i));
            QTest::mouseClick(offered->viewport(), Qt::LeftButton, {}, item.center());
            QTest::mouseDClick(offered->viewport(), Qt::LeftButton, {}, item.center());
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(form.List2.ListCount(), 2);
        SaveScreenshot("fee_picker.png", window);
        seen = true;
        Click(window, QStringLiteral("确定"));
    });
    Shortcut(Qt::Key_M);
    ASSERT_TRUE(WaitUntil([&] { return seen && qftest::WindowNamed("frmgclqd") == nullptr; }))
        << "seen " << seen << ", frmgclqd " << qftest::WindowNamed("frmgclqd");
    EXPECT_EQ(sheet.Text(4, 2), "203-1");
    EXPECT_EQ(sheet.Text(4, 4), "路基挖方");
    EXPECT_EQ(sheet.Text(5, 2), "206-1");
    EXPECT_EQ(sheet.Text(5, 5), "km");
    // 第300章 standing at row 6 shows that the two lines were inserted below row 3 and did not
    // overwrite the chapter that follows.
    EXPECT_EQ(sheet.Text(6, 1), "第300章");
}

TEST_F(FeeDialogsOnScreen, CalculatorAndNodeEditorOnARow) {
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    TypeIntoCell(2, 6, QStringLiteral("10"));  // a price for 第100章
    ClickCell(2, 9);
    bool seen = false;
    WhenShown("frmjsq", [&](qtui::FormWindow* window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("表达式计算器  总则"));
        // Nothing is clicked before typing, so this also requires the calculator to open with the
        // keyboard focus in its entry box.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClicks(focus, QStringLiteral("3*1.5"));
        QCoreApplication::processEvents();
        // The result is there while typing, before Enter is pressed.
        EXPECT_EQ(static_cast<qffee::frmjsq&>(*window->Form()).Text2.Text(), "4.5");
        SaveScreenshot("fee_calculator.png", window);
        seen = true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    Shortcut(Qt::Key_D);
    ASSERT_TRUE(WaitUntil([&] { return seen && qftest::WindowNamed("frmjsq") == nullptr; }))
        << "seen " << seen << ", frmjsq " << qftest::WindowNamed("frmjsq");
    EXPECT_EQ(sheet.Text(2, 9), "4.5");
    // Price times period quantity: 10 * 4.5 = 45, shown with two decimals.
    EXPECT_EQ(sheet.Text(2, 10), "45.00");

    // Still true from the calculator; without the reset the wait below could pass before the node
    // editor had opened.
    seen = false;
    WhenShown("frmbjjd", [&](qtui::FormWindow* window) {
        auto& form = static_cast<qffee::frmbjjd&>(*window->Form());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("编辑节点"));
        // Row 2 is still selected from the click before the calculator, so no new click is needed.
        EXPECT_EQ(form.Text1(3).Text(), "总则");
        PickFromList(VisibleCombo(window), QStringLiteral("立方米"));
        EXPECT_EQ(form.Text1(4).Text(), "立方米");
        SaveScreenshot("fee_node_editor.png", window);
        seen = true;
        Click(window, QStringLiteral("确定"));
    });
    Shortcut(Qt::Key_L);
    ASSERT_TRUE(WaitUntil([&] { return seen && qftest::WindowNamed("frmbjjd") == nullptr; }))
        << "seen " << seen << ", frmbjjd " << qftest::WindowNamed("frmbjjd");
    // The unit picked into Text1(4) is written to column 5 of the same row.
    EXPECT_EQ(sheet.Text(2, 5), "立方米");
    SaveScreenshot("fee_dialogs_sheet.png", Window());
}

}  // namespace fee_dialogs_screen_test

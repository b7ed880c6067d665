// The fee sheet on the desktop binding (offscreen), as the estimator works a bill: the shipped
// sample bill opened through 打开 with the project-file filter, a right click on an item with
// "增加期数" picked from the pop-up, a period-16 quantity typed, the tab 第200章 clicked; a protected
// bill opened after its password was typed into the masked prompt. With
// QF_SCREENSHOT_DIR set, a picture of the main window over the names and over period 16 (fee_sheet_bill.png,
// fee_sheet_period16.png) and of the pop-up (fee_sheet_popup.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/frmMain.h"
#include "base/text_file.h"
#include "password/project_password.h"
#include "platform/crypto/password_crypto.h"
#include "platform/qt/tab_header.h"
#include "support/qt/desktop_session.h"
#include "support/qt/qffee_desktop_fixture.h"
#include "support/temp_folder.h"

#include <QAction>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace fee_sheet_screen_test {

namespace fs = std::filesystem;

class FeeSheetOnScreen : public qftest::QffeeDesktopFixture {
protected:
    // Runs script on the first pop-up menu or modal dialog of kind W that shows.
    template <typename W>
    static void WhenUp(std::function<void(W*)> script) {
        auto* poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, [poll, script] {
            W* widget = qobject_cast<W*>(std::is_same_v<W, QMenu> ? QApplication::activePopupWidget()
                                                                   : QApplication::activeModalWidget());
            if (widget == nullptr || !widget->isVisible()) return;
            poll->stop();
            poll->deleteLater();
            script(widget);
        });
        poll->start(20);
    }
};

TEST_F(FeeSheetOnScreen, SampleBillGetsAPeriodByTheRightClickMenu) {
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    ASSERT_NO_FATAL_FAILURE(OpenSampleBill());
    EXPECT_EQ(Window()->windowTitle(), QStringLiteral("青枫公路费用  [新文件]"));
    const int clearing = sheet.FindRow("202-1", 2, 2);
    ASSERT_GT(clearing, 0);

    // Right click on the item's name: the pop-up is the edit menu; 增加期数 with the proposed title.
    QTableView* body = SheetBody();
    ASSERT_NE(body, nullptr);
    sheet.ShowCell(clearing, 4);
    QCoreApplication::processEvents();
    const QRect cell = body->visualRect(body->model()->index(clearing, 4));
    ASSERT_TRUE(cell.isValid());
    QStringList items;
    WhenUp<QMenu>([&items](QMenu* menu) {
        QAction* add = nullptr;
        for (QAction* action : menu->actions()) {
            items << action->text().section(QLatin1Char('\t'), 0, 0);
            if (action->text().startsWith(QStringLiteral("增加期数"))) add = action;
        }
        qftest::SaveScreenshot("fee_sheet_popup.png", menu);
        WhenUp<QInputDialog>([](QInputDialog* dialog) {
            EXPECT_EQ(dialog->textValue(), QStringLiteral("第16期"));
            dialog->accept();
        });
        if (add != nullptr) {
            menu->setActiveAction(add);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
    });
    QTest::mousePress(body->viewport(), Qt::RightButton, {}, cell.center());
    QTest::mouseRelease(body->viewport(), Qt::RightButton, {}, cell.center());
    ASSERT_TRUE(qftest::WaitUntil([&] { return sheet.Cols() == 43; })) << "cols " << sheet.Cols();
    EXPECT_TRUE(items.contains(QStringLiteral("增加期数")));
    EXPECT_TRUE(items.contains(QStringLiteral("删除本期")));
    EXPECT_EQ(sheet.Row(), clearing);
    EXPECT_EQ(sheet.Text(0, 39), "第16期");
    EXPECT_EQ(state.FeeSheetModified, 1);

    // Back in the main window once the input box has gone.
    Window()->activateWindow();
    ASSERT_TRUE(qftest::WaitUntil([&] { return QApplication::activeWindow() == Window(); }))
        << "active " << QApplication::activeWindow() << ", window " << Window();
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(clearing, 39, QStringLiteral("1000")));
    EXPECT_EQ(sheet.Text(clearing, 40), "1800.00");
    EXPECT_EQ(sheet.Text(clearing, 41), "1000.000");

    auto* header = Window()->findChild<qtui::TabHeader*>("tabHeader");
    ASSERT_NE(header, nullptr);
    QTest::mouseClick(header, Qt::LeftButton, {}, header->TabRect(1).center());
    QCoreApplication::processEvents();
    const int chapter = sheet.FindRow("第200章", 2, 1);
    ASSERT_GT(chapter, 0);
    EXPECT_EQ(sheet.RowHeight(2), 0);
    EXPECT_GT(sheet.RowHeight(chapter), 0);
    EXPECT_GT(sheet.RowHeight(clearing), 0);
    EXPECT_EQ(sheet.RowHeight(sheet.Rows() - 1), 0);
    sheet.SetLeftCol(1);
    qftest::Settle(300);
    qftest::SaveScreenshot("fee_sheet_bill.png", Window());
    sheet.SetLeftCol(30);
    qftest::Settle(300);
    qftest::SaveScreenshot("fee_sheet_period16.png", Window());
}

TEST_F(FeeSheetOnScreen, ProtectedBillOpensAfterTheMaskedPrompt) {
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    const fs::path bill = folder / "项目文件夹" / base::PathFromUtf8("加密.gqf");
    base::WriteTextLines(bill, {"设置密码|" + core::MakePasswordVerifier("ab", crypto) + "|新版本",
                                "第100章||||||||||||||||||||||||", "|101-1||保险费||总额|2|||||||||3000|1500|||||||||",
                                "|||第100章至700章清单合计||||||||||||||||||||||", "属性文件|  3"});
    bool masked = false;
    qftest::WhenShown("frmPassword", [&masked](qtui::FormWindow* window) {
        QLineEdit* box = window->findChild<QLineEdit*>();
        ASSERT_NE(box, nullptr);
        masked = box->echoMode() == QLineEdit::Password;
        qftest::SaveScreenshot("fee_password_prompt.png", window);
        QTest::keyClicks(box, QStringLiteral("ab"));
        QPushButton* ok = qftest::ButtonNamed(window, QStringLiteral("确定"));
        ASSERT_NE(ok, nullptr);
        // The one message after the import: the fee file carries no password.
        WhenUp<QMessageBox>([](QMessageBox* box) { box->accept(); });
        ok->click();
    });
    qftest::AnswerFileDialog(bill);
    MenuAction(QStringLiteral("打开(&O)..."))->trigger();
    ASSERT_TRUE(qftest::WaitUntil([&] { return sheet.Rows() == 5 && sheet.Text(3, 6) == "1500"; }))
        << "rows " << sheet.Rows() << ", 3,6 " << (sheet.Rows() > 3 ? sheet.Text(3, 6) : "");
    EXPECT_TRUE(masked);
    EXPECT_EQ(sheet.Text(3, 8), "3000");
    EXPECT_EQ(state.FeeFilePath, "");
}

}  // namespace fee_sheet_screen_test

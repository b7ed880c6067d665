// A fee class typed into a norm row's 费率号 cell of the main window's sheet, by the keyboard paths a
// user takes: the cell clicked (its pop-up of classes closed with Esc), the number typed and Enter;
// Enter again, which opens the text editor of the cell the cursor moved to; that cell clicked (the
// click ends the editor), another number typed and Enter. Each typed number applies its class, or the cell is refused with a word. With
// QF_SCREENSHOT_DIR set, pictures after each entry (fee_class_typed_3.png, fee_class_typed_5.png).
#include <gtest/gtest.h>

#include <memory>

#include <string>

#include "base/number.h"
#include "core/project_sheet.h"
#include "sheet/fee_class_entry.h"
#include "support/qt/message_catcher.h"
#include "support/qt/qfroad_routes.h"

#include <QLineEdit>

namespace fee_class_typing_screen_test {

using qftest::WaitUntil;

class FeeClassTyping : public qfroadqt::MainWindowScreen {
protected:
    QRect Cell(int row, int col) {
        sheet.ShowCell(row, col);
        QCoreApplication::processEvents();
        QTableView* body = SheetBody();
        return body->visualRect(body->model()->index(row, col));
    }
    // A click on the cell. On a norm row's cell the click opens the pop-up of classes, which a user
    // who means to type closes with Esc once it is up (popUp: wait for it, however long a loaded or
    // sanitized run takes to show it); on an open editor no pop-up opens.
    void ClickCell(int row, int col, bool popUp) {
        QTableView* body = SheetBody();
        auto* poll = new QTimer;
        auto closed = std::make_shared<bool>(false);
        QObject::connect(poll, &QTimer::timeout, [poll, closed] {
            if (QMenu* menu = qfroadqt::OpenPopup()) {
                QTest::keyClick(menu, Qt::Key_Escape);
                *closed = true;
                poll->stop();
            }
        });
        poll->start(20);
        // The click lands on what lies there: the cell, or the editor open on it.
        const QPoint at = Cell(row, col).center();
        QWidget* under = body->viewport()->childAt(at);
        if (under != nullptr)
            QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(body->viewport(), at));
        else
            QTest::mouseClick(body->viewport(), Qt::LeftButton, {}, at);
        if (popUp) {
            EXPECT_TRUE(qftest::WaitUntil([closed] { return *closed; })) << "no pop-up of classes";
        }
        qftest::Settle(150);
        delete poll;
        while (QMenu* open = qfroadqt::OpenPopup()) open->close();
    }
    // Where the keys go: the main window's own focus child, which is where a keyboard lands once
    // the window is active again after the pop-up. The application's focus is not asked: a loaded
    // run may not have handed it back yet, or may leave it on the closing pop-up (offscreen it
    // never comes back), and a key sent there is lost.
    QWidget* KeyTarget() {
        QWidget* child = SheetBody()->window()->focusWidget();
        return child != nullptr ? child : SheetBody();
    }
    void Type(const QString& text) {
        for (const QChar ch : text) {
            QTest::keyClick(KeyTarget(), ch.toLatin1());
            QCoreApplication::processEvents();
        }
    }
    void Enter() {
        QTest::keyClick(KeyTarget(), Qt::Key_Return);
        qftest::Settle(100);
    }
    // The class's caption as the sheet writes it for class k.
    std::string ClassText(int k) { return state.rates.FeeClassNames(k); }
};

TEST_F(FeeClassTyping, EveryKeyboardPathAppliesTheTypedClass) {
    ASSERT_NO_FATAL_FAILURE(Start("示例预算.ggy"));
    const int row = RowNamed("挖掘机挖装普通土");
    ASSERT_GT(row, 0);
    qftest::MessageCatcher messages;

    ASSERT_NO_FATAL_FAILURE(ClickCell(row, core::FeeClassText, true));
    ASSERT_EQ(sheet.Row(), row);
    ASSERT_EQ(sheet.Col(), core::FeeClassText);
    Type(QStringLiteral("3"));
    Enter();
    EXPECT_EQ(sheet.Text(row, core::FeeClassText), ClassText(3));
    qftest::SaveScreenshot("fee_class_typed_3.png", MainWindow());

    // Enter again, where the cursor now stands (Enter moved it down): that cell's text editor
    // opens on its class text. The same cell clicked (no pop-up opens on an editor), 5 typed, Enter.
    const int editRow = sheet.Row();
    ASSERT_TRUE(core::IsNormRow(sheet, editRow));
    Enter();
    ASSERT_TRUE(sheet.Editing());
    const std::string before = sheet.Text(editRow, core::FeeClassText);
    ASSERT_NO_FATAL_FAILURE(ClickCell(editRow, core::FeeClassText, false));
    EXPECT_EQ(qfroadqt::OpenPopup(), nullptr);
    Type(QStringLiteral("5"));
    Enter();
    // Class 5, or the entry refused with a word and the cell as it was: never another class
    // without one.
    const std::string after = sheet.Text(editRow, core::FeeClassText);
    const bool refused = messages.Shown().size() == 1 && messages.Shown()[0].text == sheet::kFeeClassRefused;
    if (refused) {
        EXPECT_EQ(after, before);
        messages.Clear();
    } else {
        EXPECT_EQ(after, ClassText(5)) << "the edit was dropped: " << after << ", " << messages.Shown().size() << " messages";
    }
    qftest::SaveScreenshot("fee_class_typed_5.png", MainWindow());
    for (const qftest::ShownMessage& m : messages.Shown()) ADD_FAILURE() << m.title << ": " << m.text;
}

}  // namespace fee_class_typing_screen_test

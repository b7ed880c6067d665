// QtUiServices: message boxes with the system's Chinese buttons, the input prompt, modal forms that
// return when hidden or unloaded, pop-up menus and keystrokes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "qt_test_app.h"
#include "ui/ui.h"

namespace {

// Runs action on the modal widget of type W as soon as it shows.
template <class W>
void WhenShown(std::function<void(W&)> action) {
    // Timer ticks are delivered by the event loop the modal call runs while it blocks, so
    // WhenShown is called before the call that opens the box. What an action captures by reference
    // must outlive that call.
    auto* poll = new QTimer(qApp);
    // The action is captured by copy because WhenShown has returned, and its parameter is gone, by
    // the time the timer fires.
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        // The cast gives null both when nothing modal is up and when the modal widget is of
        // another type; either way the polling goes on.
        if (auto* shown = qobject_cast<W*>(QApplication::activeModalWidget())) {
            // Stopped before the action runs, so an action that processes events is not entered a
            // second time. deleteLater is needed because this code runs from the timer's own
            // signal, where a plain delete would destroy the sender.
            poll->stop();
            poll->deleteLater();
            action(*shown);
        }
    });
    poll->start(10);
}

// Sorted because the order of a message box's buttons follows the platform's style. The order is
// by code point, which is why 取消 comes before 否 and 否 before 是 in the lists expected below.
QStringList ButtonTexts(QMessageBox& box) {
    QStringList texts;
    for (QAbstractButton* button : box.buttons()) texts << button->text();
    texts.sort();
    return texts;
}

TEST(QtMsgBox, ShowsTheTextsAndAnswersWithTheButtonChosen) {
    qftest::QtTestApp();
    struct Case {
        ui::MsgButtons buttons;
        QStringList texts;  // sorted
        QString click;
        ui::MsgAnswer want;
    };
    // YesNo stands twice with different clicks, so that an answer fixed per button set would fail.
    // Each click must be one of the case's texts, since the click is what closes the box.
    const std::vector<Case> cases = {
        {ui::MsgButtons::OK, {"确定"}, "确定", ui::MsgAnswer::OK},
        {ui::MsgButtons::YesNo, {"否", "是"}, "否", ui::MsgAnswer::No},
        {ui::MsgButtons::YesNo, {"否", "是"}, "是", ui::MsgAnswer::Yes},
        {ui::MsgButtons::YesNoCancel, {"取消", "否", "是"}, "取消", ui::MsgAnswer::Cancel},
        {ui::MsgButtons::OKCancel, {"取消", "确定"}, "确定", ui::MsgAnswer::OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.click.toStdString());
        QString title;
        QString text;
        QStringList texts;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // Runs inside MsgBox below, while the box exists; the values are copied out to be compared
        // after it has returned.
        WhenShown<QMessageBox>([&](QMessageBox& box) {
            title = box.windowTitle();
            text = box.text();
            texts = ButtonTexts(box);
            icon = box.icon();
            for (QAbstractButton* button : box.buttons()) {
                if (button->text() == c.click) button->click();
            }
        });
        // The "\r\n" given here is expected in the box as a plain "\n".
        const ui::MsgAnswer answer = qftest::QtUi().MsgBox("本项目已改变，\r\n是否保存文件？", ui::MsgIcon::Exclamation, c.buttons, "信息提示");
        EXPECT_EQ(answer, c.want);
        EXPECT_EQ(title, QStringLiteral("信息提示"));
        EXPECT_EQ(text, QStringLiteral("本项目已改变，\n是否保存文件？"));
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(icon, QMessageBox::Warning);
    }
}

// A box of a short text and a long caption is wide enough for the caption beside the frame's
// picture and buttons, so that the window manager shows it whole.
TEST(QtMsgBox, IsAsWideAsItsCaptionNeeds) {
    qftest::QtTestApp();
    int width = 0;
    int caption = 0;
    // The caption is measured in bold, as many window frames draw it, and in the box's own font
    // size. Both numbers are taken before the click, while the box still has its shown width.
    WhenShown<QMessageBox>([&](QMessageBox& box) {
        QFont bold = box.font();
        bold.setBold(true);
        caption = QFontMetrics(bold).horizontalAdvance(box.windowTitle());
        width = box.width();
        box.button(QMessageBox::Ok)->click();
    });
    qftest::QtUi().MsgBox("青枫公路费用\nV 1.0.0", ui::MsgIcon::Information, ui::MsgButtons::OK, "关于青枫公路费用");
    EXPECT_GE(width, caption + 120) << "caption " << caption << " px";
}

// A cancelled prompt gives nullopt, not an empty string and not the default text. In the first
// call the typed text differs from the default, so returning the default unread would fail too.
TEST(QtInputBox, GivesTheTextOrNothingWhenCancelled) {
    qftest::QtTestApp();
    QString label;
    WhenShown<QInputDialog>([&](QInputDialog& dialog) {
        label = dialog.labelText();
        dialog.setTextValue(QStringLiteral("第二合同段"));
        dialog.accept();
    });
    EXPECT_EQ(qftest::QtUi().InputBox("请输入名称：", "输入", "第一合同段"), std::optional<std::string>("第二合同段"));
    EXPECT_EQ(label, QStringLiteral("请输入名称："));
    WhenShown<QInputDialog>([](QInputDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(qftest::QtUi().InputBox("请输入名称：", "输入", "第一合同段"), std::nullopt);
}

// A dialog with both ways of ending a modal show: Command1 hides the form and leaves it loaded,
// Command2 unloads it. Each notes its result first, so the tests can tell which button was
// pressed.
class frmDialog final : public ui::Form {
public:
    frmDialog() : ui::Form("frmDialog") {
        SetCaption("对话框");
        SetBorder(ui::BorderStyle::FixedDialog);
        Move(0, 0, 4800, 3000);
        Command1.SetCaption("确定");
        Command1.Move(1800, 2000, 1200, 360);
        Command1.SetDefault(true);
        Command2.SetCaption("取消");
        Command2.Move(3100, 2000, 1200, 360);
        Command2.SetCancel(true);
        Command1.Click = [this] { result = "ok"; Hide(); };
        Command2.Click = [this] { result = "cancel"; UnloadForm(); };
        // Counts loads, not shows: hiding the form and reading it afterwards leaves the count at
        // 1.
        Load = [this] { ++loads; };
    }
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};
    std::string result;
    int loads = 0;
};

TEST(QtShowModal, ReturnsWhenTheFormHides) {
    qftest::QtTestApp();
    frmDialog dialog;
    bool wasModal = false;
    // ShowModal blocks, so the check and the Hide are queued beforehand and run from its event
    // loop. Modality has to be noted here, as it is over once ShowModal returns.
    QTimer::singleShot(50, [&] {
        wasModal = dialog.ShownModally() && qftest::WindowOf(dialog) != nullptr && qftest::WindowOf(dialog)->isModal();
        dialog.Hide();
    });
    qftest::QtUi().ShowModal(dialog, nullptr);
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(dialog.ShownModally());
    EXPECT_EQ(dialog.loads, 1);
    EXPECT_TRUE(dialog.Loaded()) << "hidden, still loaded";
    EXPECT_FALSE(qftest::WindowOf(dialog)->isVisible());
}

TEST(QtShowModal, ReturnsWhenTheFormUnloadsByItsButtonsAndKeys) {
    qftest::QtTestApp();
    frmDialog dialog;
    // Esc presses the Cancel button, which unloads the form.
    QTimer::singleShot(50, [&] {
        // The key goes to the text box, not to a button, so it reaches Command2 only through the
        // form's Cancel handling.
        auto* text = qftest::FindWidget<QLineEdit>(qftest::WindowOf(dialog));
        ASSERT_NE(text, nullptr);
        QTest::keyClick(text, Qt::Key_Escape);
    });
    qftest::QtUi().ShowModal(dialog, nullptr);
    EXPECT_EQ(dialog.result, "cancel");
    EXPECT_FALSE(dialog.Loaded());

    // Shown again: loads again; Enter presses the Default button.
    QTimer::singleShot(50, [&] {
        auto* text = qftest::FindWidget<QLineEdit>(qftest::WindowOf(dialog));
        ASSERT_NE(text, nullptr);
        QTest::keyClick(text, Qt::Key_Return);
    });
    qftest::QtUi().ShowModal(dialog, nullptr);
    EXPECT_EQ(dialog.result, "ok");
    // One load for each show: the Cancel button unloaded the form after the first, so the second
    // had to load it again.
    EXPECT_EQ(dialog.loads, 2);
}

TEST(QtShowModal, TheCloseBoxEndsTheModalShow) {
    qftest::QtTestApp();
    frmDialog dialog;
    // Closing the window unloads the form, unlike Hide, which ends the modal show with the form
    // still loaded.
    QTimer::singleShot(50, [&] { qftest::WindowOf(dialog)->close(); });
    qftest::QtUi().ShowModal(dialog, nullptr);
    EXPECT_FALSE(dialog.Loaded());
}

class frmPopup final : public ui::Form {
public:
    frmPopup() : ui::Form("frmPopup") {
        // The parent item is hidden itself, yet PopupMenu still shows its children.
        mnuRight.SetVisible(false);
        mnuCopy.Click = [this] { ++copies; };
    }
    ui::MenuItem mnuRight{*this, "mnuRight", "右键菜单"};
    ui::MenuItem mnuCopy{mnuRight, "mnuCopy", "复制(&C)"};
    ui::MenuItem mnuPaste{mnuRight, "mnuPaste", "粘贴(&V)"};
    int copies = 0;
};

TEST(QtPopupMenu, ReturnsAfterTheChosenItemsClick) {
    qftest::QtTestApp();
    frmPopup form;
    qftest::QtUi().Show(form, false, nullptr);
    QStringList texts;
    // A pop-up menu is no modal widget: poll for it as the active pop-up.
    auto* poll = new QTimer(qApp);
    // The pointer is captured by value and the rest by reference; the locals stay alive because
    // PopupMenu does not return until the menu has closed.
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            poll->stop();
            poll->deleteLater();
            for (QAction* action : menu->actions()) texts << action->text();
            // Triggering the action from code runs mnuCopy's Click but leaves the menu open; the
            // close after it is what lets PopupMenu return.
            menu->actions().at(0)->trigger();
            menu->close();
        }
    });
    poll->start(10);
    qftest::QtUi().PopupMenu(form.mnuRight);
    EXPECT_EQ(form.copies, 1);
    // The captions keep their & mnemonic marks in the action texts.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("复制(&C)"), QStringLiteral("粘贴(&V)")}));
    form.UnloadForm();
}

class frmKeys final : public ui::Form {
public:
    frmKeys() : ui::Form("frmKeys") {
        Move(0, 0, 4800, 3000);
        Text1.Move(120, 120, 3000, 330);
        // Records the key code with the shift state and leaves the code unchanged, so the letters
        // also arrive in the text.
        Text1.KeyDown = [this](int& code, int shift) { keys.push_back({code, shift}); };
    }
    ui::TextBox Text1{*this, "Text1"};
    std::vector<std::pair<int, int>> keys;
};

TEST(QtSendKeys, ReachTheFocusedControl) {
    qftest::QtTestApp();
    frmKeys form;
    qftest::QtUi().Show(form, false, nullptr);
    qftest::ProcessEvents();
    form.Text1.SetFocus();
    qftest::ProcessEvents();
    // Focus arrives only after the window system has activated the window, so it is waited for;
    // keys sent earlier could miss the text box.
    ASSERT_TRUE(qftest::WaitUntil([&] { return QApplication::focusWidget() == qftest::FindWidget<QLineEdit>(qftest::WindowOf(form)); }))
        << "focus " << QApplication::focusWidget() << ", line edit "
        << qftest::FindWidget<QLineEdit>(qftest::WindowOf(form));
    qftest::QtUi().SendKeys("^ ");
    qftest::QtUi().SendKeys("ab");
    // The caret applies Ctrl to the blank alone, so "^ " is one key-down with CtrlMask and the
    // later letters carry 0. Codes name keys, not characters: "a" arrives as 'A' without shift,
    // while the text reads "ab".
    const std::vector<std::pair<int, int>> want = {{ui::key::Space, ui::CtrlMask}, {'A', 0}, {'B', 0}};
    EXPECT_EQ(form.keys, want);
    EXPECT_EQ(form.Text1.Text(), "ab");
    form.UnloadForm();
}

}  // namespace

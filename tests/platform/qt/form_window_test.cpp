// A form rendered through the binding: the widgets carry the model's texts, user actions reach the
// model's handlers, model changes reach the widgets, and the window follows the form's life cycle.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/binding.h"
#include "platform/qt/form_window.h"
#include "platform/qt/tab_header.h"
#include "platform/qt/ui_services.h"
#include "qt_test_app.h"
#include "ui/long_work.h"
#include "ui/ui.h"

namespace {

using qftest::FindWidget;

// The handlers do no more than count or record, so a test can read from the members how often the
// binding reached the model. Several tests search for these widgets by type alone, so a second
// text box or button would make those searches ambiguous.
class frmTest final : public ui::Form {
public:
    frmTest() : ui::Form("frmTest") {
        SetCaption("测试窗口");
        // With a manual start position the place given to Move is used, not one worked out when
        // the form is shown.
        SetStartPosition(ui::StartUpPosition::Manual);
        Move(0, 0, 7200, 5400);
        Label1.SetCaption("工程名称：");
        Label1.Move(120, 120, 1200, 300);
        Text1.SetText("示例公路");
        Text1.Move(1400, 120, 3000, 330);
        Command1.SetCaption("计算(&C)");
        // On screen both edges are rounded: left 4600 / 15 = 306.67 gives 307, right 5800 / 15 =
        // 386.67 gives 387, so the button is 80 pixels wide.
        Command1.Move(4600, 120, 1200, 360);
        Grid1.Move(120, 600, 6000, 2400);
        Grid1.SetCols(3);
        Grid1.SetRows(4);
        Grid1.SetTextMatrix(0, 0, "项号");
        Grid1.SetTextMatrix(0, 1, "名称");
        Grid1.SetTextMatrix(1, 1, "路基工程");
        Grid1.SetTextMatrix(2, 1, "路面工程");
        mnuExit.SetShortcut({'Q', ui::CtrlMask});
        Command1.Click = [this] { ++clicks; };
        mnuExit.Click = [this] { ++exits; };
        // Set after the first SetText, so the initial text is not among the recorded changes.
        Text1.Change = [this] { changes.push_back(Text1.Text()); };
        Resize = [this] { ++resizes; };
        Load = [this] { ++loads; };
    }

    // Members are built in the order of their declaration, and a submenu item takes its parent by
    // reference, so a parent has to stand before its children.
    ui::MenuItem mnuFile{*this, "mnuFile", "文件(&F)"};
    ui::MenuItem mnuExit{mnuFile, "mnuExit", "退出(&X)"};
    ui::MenuItem mnuPopup{*this, "mnuPopup", "右键"};
    ui::MenuItem mnuPopupCopy{mnuPopup, "mnuPopupCopy", "复制(&C)"};
    ui::Label Label1{*this, "Label1"};
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::Grid Grid1{*this, "Grid1"};

    int clicks = 0;
    int exits = 0;
    int resizes = 0;
    int loads = 0;
    std::vector<std::string> changes;
};

// Each test gets a form of its own that is already shown, with its window looked up. The window
// pointer is borrowed from the UI services and is not deleted here.
class FormWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt needs its application object before the first widget is made, so this comes before
        // Show.
        qftest::QtTestApp();
        form.mnuPopup.SetVisible(false);
        ui().Show(form);
        qftest::ProcessEvents();
        window = qftest::WindowOf(form);
        // A fatal failure in SetUp keeps the test body from running, so the tests use the window
        // without checking it again.
        ASSERT_NE(window, nullptr);
    }
    // This also runs after a test that has already closed the form, so UnloadForm has to accept a
    // form that is no longer loaded.
    void TearDown() override { form.UnloadForm(); }

    // The method shares its name with the namespace. That works because the lookup of a name
    // before :: passes over functions.
    ui::UiServices& ui() { return qftest::QtUi(); }

    // Finds a label by the text it shows, hidden ones included, and gives null when there is none.
    // Tests use the null to show that a label has gone.
    QLabel* Label(const QString& text) {
        return FindWidget<QLabel>(window, [&](QLabel* l) { return l->text() == text; });
    }

    frmTest form;
    qtui::FormWindow* window = nullptr;
};

// A binding whose put-off work is a test's: it records its name and runs what the test gives it.
class DeferringBinding final : public qtui::ControlBinding {
public:
    // The log is held by reference, so the vector must outlive the binding.
    DeferringBinding(qtui::FormWindow& window, ui::Component& model, std::string name, std::vector<std::string>& ran)
        : ControlBinding(window, model), name_(std::move(name)), ran_(ran) {}
    void Defer() { ApplyLater(); }
    std::function<void()> alsoDoes;

private:
    // The name is recorded before the extra work runs, so the log keeps the order of the calls
    // even when that work destroys or defers other bindings.
    void ApplyDeferred() override {
        ran_.push_back(name_);
        if (alsoDoes) alsoDoes();
    }
    std::string name_;
    std::vector<std::string>& ran_;
};

// The work of one binding may take another control away (a handler that unloads it): the binding
// destroyed while its own work still waits is not run, and the work deferred meanwhile still is.
TEST_F(FormWindowTest, DeferredWorkSkipsABindingAnEarlierOneDestroyed) {
    // Declared before the bindings that refer to it, so it is destroyed after them.
    std::vector<std::string> ran;
    auto first = std::make_unique<DeferringBinding>(*window, form.Label1, "first", ran);
    auto second = std::make_unique<DeferringBinding>(*window, form.Text1, "second", ran);
    auto third = std::make_unique<DeferringBinding>(*window, form.Command1, "third", ran);
    // While the first binding's work runs, it destroys the second, which is still waiting, and
    // defers the third, which was not waiting until then.
    first->alsoDoes = [&] {
        second.reset();
        third->Defer();
    };
    {
        // Deferred work is held back while this scope is open and runs when the closing brace ends
        // it; the check that follows needs no turn of the event loop.
        qtui::HandlerScope handler;
        first->Defer();
        second->Defer();
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(second, nullptr);
}

TEST_F(FormWindowTest, WidgetsCarryTheModelsTexts) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("测试窗口"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_NE(Label(QStringLiteral("工程名称：")), nullptr);
    auto* text = FindWidget<QLineEdit>(window);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("示例公路"));
    auto* button = FindWidget<QPushButton>(window);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("计算(&C)"));

    auto* bar = FindWidget<QMenuBar>(window);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1) << "the hidden pop-up menu stays off the menu bar";
    EXPECT_EQ(bar->actions().at(0)->text(), QStringLiteral("文件(&F)"));
    QMenu* file = bar->actions().at(0)->menu();
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->actions().size(), 1);
    // The shortcut follows the caption after a tab, the place where Qt's menus show it. Just the
    // start is compared, so the wording of the shortcut is left open.
    EXPECT_TRUE(file->actions().at(0)->text().startsWith(QStringLiteral("退出(&X)\t")));

    auto* body = FindWidget<QTableView>(window, [](QTableView* v) { return v->objectName() == "body"; });
    ASSERT_NE(body, nullptr);
    // The view's model covers the whole grid, so index row 0 is the heading row even though this
    // is the body view.
    EXPECT_EQ(body->model()->data(body->model()->index(1, 1)).toString(), QStringLiteral("路基工程"));
    EXPECT_EQ(body->model()->data(body->model()->index(0, 1)).toString(), QStringLiteral("名称"));

    // Placed at the model's twips: 15 twips a pixel, on the client area.
    EXPECT_EQ(button->geometry(), QRect(307, 8, 80, 24));
}

TEST_F(FormWindowTest, UserActionsReachTheHandlers) {
    FindWidget<QPushButton>(window)->click();
    EXPECT_EQ(form.clicks, 1);

    auto* text = FindWidget<QLineEdit>(window);
    text->setFocus();
    // The cursor goes to the end so that the typed character is appended to the existing text.
    text->setCursorPosition(text->text().size());
    qftest::TypeText(text, QStringLiteral("改"));
    EXPECT_EQ(form.Text1.Text(), "示例公路改");
    ASSERT_FALSE(form.changes.empty());
    // Only the last change is compared; how many Change events one typed character causes is left
    // open.
    EXPECT_EQ(form.changes.back(), "示例公路改");

    FindWidget<QMenuBar>(window)->actions().at(0)->menu()->actions().at(0)->trigger();
    EXPECT_EQ(form.exits, 1);
    // The shortcut goes through the model's menu, once.
    QTest::keyClick(text, Qt::Key_Q, Qt::ControlModifier);
    // Exactly one more than before: if the shortcut were handled both by Qt's action and by the
    // model, the count would be 3.
    EXPECT_EQ(form.exits, 2);
    form.mnuExit.SetEnabled(false);
    QTest::keyClick(text, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(form.exits, 2) << "a disabled item's shortcut does nothing";
}

TEST_F(FormWindowTest, ModelChangesReachTheWidgets) {
    // No turn of the event loop stands between a change and its check in this test, so the binding
    // must carry every change to the widget before the setter returns.
    form.Label1.SetCaption("项目名称：");
    EXPECT_NE(Label(QStringLiteral("项目名称：")), nullptr);
    form.Text1.SetText("新的名称");
    EXPECT_EQ(FindWidget<QLineEdit>(window)->text(), QStringLiteral("新的名称"));
    form.Command1.SetEnabled(false);
    EXPECT_FALSE(FindWidget<QPushButton>(window)->isEnabled());
    form.Command1.SetCaption("确定");
    EXPECT_EQ(FindWidget<QPushButton>(window)->text(), QStringLiteral("确定"));
    form.Command1.Move(240, 240, 900, 300);
    // 240 / 15 = 16, 900 / 15 = 60 and 300 / 15 = 20.
    EXPECT_EQ(FindWidget<QPushButton>(window)->geometry(), QRect(16, 16, 60, 20));
    form.Label1.SetVisible(false);
    // The hidden label must still exist and carry its text, or the lookup would give null here.
    EXPECT_FALSE(Label(QStringLiteral("项目名称："))->isVisible());
    form.mnuExit.SetCaption("关闭(&C)");
    EXPECT_TRUE(FindWidget<QMenuBar>(window)->actions().at(0)->menu()->actions().at(0)->text().startsWith(QStringLiteral("关闭(&C)")));
    form.SetCaption("另一个标题");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("另一个标题"));
}

TEST_F(FormWindowTest, ResizingTheWindowResizesTheForm) {
    // Showing the form may already have fired Resize, so the count is compared with its value now.
    // More than one further event is allowed.
    const int before = form.resizes;
    window->resize(600, 450);
    qftest::ProcessEvents();
    EXPECT_GT(form.resizes, before);
    EXPECT_EQ(form.ScaleWidth(), 600 * 15);
    const int menuHeight = FindWidget<QMenuBar>(window)->height();
    // The menu bar lies inside the window's 450 pixels, so its height is taken off before the rest
    // is converted to twips.
    EXPECT_EQ(form.ScaleHeight(), (450 - menuHeight) * 15);
}

TEST_F(FormWindowTest, ControlsLoadedAtRunTimeAppear) {
    // The form is already on the screen when this array gets its first element, so the window has
    // to make the widget on its own.
    ui::ControlArray<ui::Label> labels{form, "lblExtra"};
    labels.Load(0).SetCaption("动态标签");
    labels(0).Move(120, 3300, 1500, 300);
    qftest::ProcessEvents();
    QLabel* shown = Label(QStringLiteral("动态标签"));
    ASSERT_NE(shown, nullptr);
    // 120 / 15 = 8, 3300 / 15 = 220, 1500 / 15 = 100 and 300 / 15 = 20.
    EXPECT_EQ(shown->geometry(), QRect(8, 220, 100, 20));
    labels.Unload(0);
    qftest::ProcessEvents();
    EXPECT_EQ(Label(QStringLiteral("动态标签")), nullptr);
}

TEST_F(FormWindowTest, CloseBoxAsksTheForm) {
    bool refuse = true;
    int unloads = 0;
    // Both handlers refer to this test's local variables, so the form has to be unloaded before
    // the test returns; the second close does that, ahead of TearDown.
    form.QueryUnload = [&](bool& cancel, ui::UnloadMode mode) {
        EXPECT_EQ(mode, ui::UnloadMode::FormControlMenu);
        cancel = refuse;
    };
    form.Unload = [&](bool&) { ++unloads; };
    window->close();
    qftest::ProcessEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(form.Loaded());
    // The handler reads the variable at each call, so the same handler now lets the close through.
    refuse = false;
    window->close();
    qftest::ProcessEvents();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(form.Loaded());
    // Counted over both closes: the refused one must not have reached Unload.
    EXPECT_EQ(unloads, 1);
}

// ---- Containers ----

class frmContainers final : public ui::Form {
public:
    // Controls inside a frame or a tab page are placed from that container's corner, not the
    // form's, so their numbers are small wherever the container stands.
    frmContainers() : ui::Form("frmContainers") {
        Move(0, 0, 7200, 5400);
        Frame1.SetCaption("费率");
        Frame1.Move(120, 120, 3000, 1500);
        Option1.SetCaption("甲");
        Option1.Move(150, 300, 1000, 300);
        Option2.SetCaption("乙");
        Option2.Move(150, 700, 1000, 300);
        // Gives the pair a definite start, so the test can watch the mark move from the first
        // button to the second.
        Option1.SetValue(true);
        SSTab1.Move(3300, 120, 3600, 3000);
        SSTab1.SetTabs(2);
        SSTab1.SetTabCaption(0, "基本");
        SSTab1.SetTabCaption(1, "其他");
        Check1.SetCaption("第二页");
        // On the client area this comes to (3300 + 200) / 15 = 233 across and (120 + 600) / 15 =
        // 48 down.
        Check1.Move(200, 600, 1500, 300);
        // Click is handed the tab that was current before, so going from page 0 to page 1 records
        // 0.
        SSTab1.Click = [this](int previous) { tabClicks.push_back(previous); };
    }
    // Containers stand before the controls that name them as parent. Page(1) is asked for here,
    // before the constructor's body calls SetTabs(2), so the tab control must already be able to
    // give that page.
    ui::Frame Frame1{*this, "Frame1"};
    ui::OptionButton Option1{Frame1, "Option1"};
    ui::OptionButton Option2{Frame1, "Option2"};
    ui::TabControl SSTab1{*this, "SSTab1"};
    ui::CheckBox Check1{SSTab1.Page(1), "Check1"};
    std::vector<int> tabClicks;
};

TEST(FormContainers, FramesAndTabPagesHoldTheirControls) {
    qftest::QtTestApp();
    frmContainers form;
    ui::UiServices& ui = qftest::QtUi();
    ui.Show(form);
    qftest::ProcessEvents();
    qtui::FormWindow* window = qftest::WindowOf(form);
    ASSERT_NE(window, nullptr);

    auto* frame = FindWidget<QGroupBox>(window);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), QStringLiteral("费率"));
    // The search starts at the group box and not at the window, so finding the buttons already
    // shows that they lie within it.
    auto* first = FindWidget<QRadioButton>(frame, [](QRadioButton* b) { return b->text() == QStringLiteral("甲"); });
    auto* second = FindWidget<QRadioButton>(frame, [](QRadioButton* b) { return b->text() == QStringLiteral("乙"); });
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->parentWidget(), frame);
    // 150 / 15 = 10 and 300 / 15 = 20.
    EXPECT_EQ(first->pos(), QPoint(10, 20)) << "placed from the frame's own corner";
    EXPECT_TRUE(first->isChecked());
    // The click passes from the widget to the model, and the model's change to the other button
    // comes back to its widget, so both sides are checked.
    second->click();
    EXPECT_TRUE(form.Option2.Value());
    EXPECT_FALSE(form.Option1.Value());
    EXPECT_TRUE(second->isChecked());
    EXPECT_FALSE(first->isChecked()) << "the model keeps the frame's buttons exclusive";

    auto* check = FindWidget<QCheckBox>(window);
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(check->isVisible()) << "a control of page 1 hides while page 0 is current";
    auto* tabs = FindWidget<qtui::TabHeader>(window);
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->Count(), 2);
    EXPECT_EQ(tabs->ShownText(1), QStringLiteral("其他"));
    // The tab is changed through the header as a user would do it; further down it is changed by
    // code, and the header has to follow.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(1).center());
    qftest::ProcessEvents();
    EXPECT_EQ(form.SSTab1.Tab(), 1);
    EXPECT_EQ(form.tabClicks, std::vector<int>{0});
    EXPECT_TRUE(check->isVisible());
    // Placed from the panel control's corner, tab row included.
    EXPECT_EQ(check->mapTo(window->Client(), QPoint(0, 0)), QPoint((3300 + 200) / 15, (120 + 600) / 15));
    check->click();
    EXPECT_EQ(form.Check1.Value(), ui::CheckBox::Checked);
    EXPECT_EQ(check->checkState(), Qt::Checked);
    form.SSTab1.SetTab(0);
    EXPECT_FALSE(check->isVisible());
    // The header follows a tab change made in the model, with no event turn in between.
    EXPECT_EQ(tabs->Current(), 0);
    form.UnloadForm();
}

}  // namespace

namespace {

TEST(FormWindowStates, AMaximizedFormFillsTheScreen) {
    qftest::QtTestApp();
    frmTest form;
    // The state is set before the form is shown, so the window has to come up maximized and not be
    // switched later.
    form.SetState(ui::WindowState::Maximized);
    qftest::QtUi().Show(form, false, nullptr);
    qftest::ProcessEvents();
    qtui::FormWindow* window = qftest::WindowOf(form);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(form.State(), ui::WindowState::Maximized);
    // The designed width is 7200 / 15 = 480 pixels, so a width over 600 cannot be the form's own
    // size.
    EXPECT_GT(window->width(), 600);
    // Width covers the window's frame, while ScaleWidth below covers the client area alone.
    EXPECT_EQ(form.Width(), window->frameGeometry().width() * 15);
    EXPECT_EQ(form.ScaleWidth(), window->Client()->width() * 15);
    form.SetState(ui::WindowState::Normal);
    qftest::ProcessEvents();
    EXPECT_FALSE(window->isMaximized());
    form.UnloadForm();
}

}  // namespace

namespace {

TEST(FormWindowStates, ACentredFormReportsWhereItWasPut) {
    qftest::QtTestApp();
    frmTest form;
    form.SetStartPosition(ui::StartUpPosition::CenterScreen);
    qftest::QtUi().Show(form, false, nullptr);
    qftest::ProcessEvents();
    qtui::FormWindow* window = qftest::WindowOf(form);
    ASSERT_NE(window, nullptr);
    // The available geometry leaves out what the desktop reserves, such as a task bar, so the
    // centre is that of the usable area.
    const QRect screen = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    // One pixel either way is allowed, because centres are whole pixels and an odd difference in
    // size cannot be halved exactly.
    EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 1);
    // The model must take over the place the window was given, in twips, or code reading Left and
    // Top would still see the values from before the form was shown.
    EXPECT_EQ(form.Left(), frame.x() * 15);
    EXPECT_EQ(form.Top(), frame.y() * 15);
    form.UnloadForm();
}

}  // namespace

namespace {

// The limited box appears as a QLineEdit and the one of several lines as a QPlainTextEdit, so each
// can be found by its type.
class frmText final : public ui::Form {
public:
    frmText() : ui::Form("frmText") {
        Move(0, 0, 6000, 4000);
        Text1.Move(120, 120, 3000, 330);
        Text1.SetMaxLength(4);
        Text2.SetMultiLine(true);
        Text2.Move(120, 600, 4000, 1500);
        // The model keeps CR LF between lines, while the Qt editor shows a single LF; the tests
        // check the conversion both ways.
        Text2.SetText("第一行\r\n第二行");
    }
    ui::TextBox Text1{*this, "Text1"};
    ui::TextBox Text2{*this, "Text2"};
};

TEST(FormTextBoxes, TheEditorShowsWhatTheModelKeeps) {
    qftest::QtTestApp();
    frmText form;
    qftest::QtUi().Show(form, false, nullptr);
    qftest::ProcessEvents();
    qtui::FormWindow* window = qftest::WindowOf(form);
    ASSERT_NE(window, nullptr);

    auto* line = FindWidget<QLineEdit>(window);
    ASSERT_NE(line, nullptr);
    qftest::TypeText(line, QStringLiteral("路基土方工程"));
    // Six characters were typed and four stay. The limit counts characters, not the bytes of the
    // UTF-8 string, where each of these takes three.
    EXPECT_EQ(form.Text1.Text(), "路基土方") << "cut to MaxLength, as the legacy box does";
    EXPECT_EQ(line->text(), QStringLiteral("路基土方"));

    auto* lines = FindWidget<QPlainTextEdit>(window);
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->toPlainText(), QStringLiteral("第一行\n第二行"));
    QTextCursor end = lines->textCursor();
    end.movePosition(QTextCursor::End);
    lines->setTextCursor(end);
    QTest::keyClick(lines, Qt::Key_Return);
    qftest::TypeText(lines, QStringLiteral("三"));
    EXPECT_EQ(form.Text2.Text(), "第一行\r\n第二行\r\n三");
    // 3 + 2 + 3 + 2 + 1 = 11 in the model's text; with one character for each line end, as the
    // editor counts, it would be 9.
    EXPECT_EQ(form.Text2.SelStart(), 11) << "line ends count as two characters";
    form.UnloadForm();
}

// A text of 30,000 lines (240,000 characters), as the program writes it with CR LF, and as the box
// shows it.
std::string LongText() {
    std::string text;
    // The line end goes before each line but the first, so the text does not end in one and has
    // exactly 30000 lines.
    for (int line = 1; line <= 30000; ++line) text += (line > 1 ? "\r\n第" : "第") + std::to_string(line) + "行";
    return text;
}
// Must be kept in step with LongText: the same lines, joined by LF alone.
QString LongTextShown() {
    QString text;
    for (int line = 1; line <= 30000; ++line)
        text += (line > 1 ? QStringLiteral("\n第") : QStringLiteral("第")) + QString::number(line) + QStringLiteral("行");
    return text;
}

// A long text goes into a box of several lines while the window answers: what the window was asked
// to do meanwhile is done before the text is in. The box then holds the text whole, from its first
// line, with nothing to undo, and the user types on at its end as on any text. A short text goes
// in as before, with no turn of the window's events.
TEST(FormTextBoxes, ALongTextGoesInWhileTheWindowAnswers) {
    qftest::QtTestApp();
    frmText form;
    qftest::QtUi().Show(form, false, nullptr);
    qftest::ProcessEvents();
    qtui::FormWindow* window = qftest::WindowOf(form);
    ASSERT_NE(window, nullptr);
    auto* lines = FindWidget<QPlainTextEdit>(window);
    ASSERT_NE(lines, nullptr);

    bool answered = false;
    // A queued call runs only when the event loop turns. Nothing here turns it but SetText itself,
    // so the flag shows whether SetText did.
    QMetaObject::invokeMethod(window, [&] { answered = true; }, Qt::QueuedConnection);
    form.Text2.SetText(LongText());
    EXPECT_TRUE(answered);
    // Compared inside EXPECT_TRUE so that a failure does not print both long texts.
    EXPECT_TRUE(lines->toPlainText() == LongTextShown());
    EXPECT_EQ(lines->blockCount(), 30000);
    // The line at the viewport's top left corner is the first, so the box has not stayed scrolled
    // to where the last text went in.
    EXPECT_EQ(lines->cursorForPosition(QPoint(0, 0)).blockNumber(), 0);
    EXPECT_EQ(lines->textCursor().position(), 0);
    EXPECT_FALSE(lines->document()->isUndoAvailable());
    EXPECT_FALSE(lines->document()->isModified());
    QTextCursor end = lines->textCursor();
    end.movePosition(QTextCursor::End);
    lines->setTextCursor(end);
    qftest::TypeText(lines, QStringLiteral("止"));
    // The whole text is compared: one typed character must not cost any of the CR LF line ends.
    EXPECT_EQ(form.Text2.Text(), LongText() + "止");

    answered = false;
    QMetaObject::invokeMethod(window, [&] { answered = true; }, Qt::QueuedConnection);
    form.Text2.SetText("第一行\r\n第二行");
    // The queued call is still waiting after the short text; the event turn below then runs it,
    // which shows that it had been queued all along.
    EXPECT_FALSE(answered);
    EXPECT_EQ(lines->toPlainText(), QStringLiteral("第一行\n第二行"));
    qftest::ProcessEvents();
    EXPECT_TRUE(answered);
    form.UnloadForm();
}

// What the window does while a long text goes in may give the box another text, or unload the
// window: the box keeps the later text, and the user types into it as into any; the unloaded
// window's box is left alone.
TEST(FormTextBoxes, ATextGivenWhileALongOneGoesInIsTheOneKept) {
    qftest::QtTestApp();
    frmText form;
    qftest::QtUi().Show(form, false, nullptr);
    qftest::ProcessEvents();
    qtui::FormWindow* window = qftest::WindowOf(form);
    ASSERT_NE(window, nullptr);
    auto* lines = FindWidget<QPlainTextEdit>(window);
    ASSERT_NE(lines, nullptr);

    // Runs in the middle of the next SetText, so the inner call gives the box its text while the
    // outer one is still under way. The outer one must then stop and not write the rest of its
    // own.
    QMetaObject::invokeMethod(window, [&] { form.Text2.SetText("另一段"); }, Qt::QueuedConnection);
    form.Text2.SetText(LongText());
    EXPECT_EQ(form.Text2.Text(), "另一段");
    EXPECT_EQ(lines->toPlainText(), QStringLiteral("另一段"));
    // Undo has to be working again even though the long text was given up part way.
    EXPECT_TRUE(lines->document()->isUndoRedoEnabled());
    QTextCursor end = lines->textCursor();
    end.movePosition(QTextCursor::End);
    lines->setTextCursor(end);
    qftest::TypeText(lines, QStringLiteral("止"));
    EXPECT_EQ(form.Text2.Text(), "另一段止");

    // This time the window goes away during the load. The test does not touch the window or the
    // editor again after this.
    QMetaObject::invokeMethod(window, [&] { form.UnloadForm(); }, Qt::QueuedConnection);
    form.Text2.SetText(LongText());
    qftest::ProcessEvents();
    EXPECT_FALSE(form.Loaded());
    // The model keeps the text it was given, whether or not a window is left to show it.
    EXPECT_EQ(form.Text2.Text(), LongText());
}

// The shape of the cursor the application shows over every window, Qt's own arrow when none.
Qt::CursorShape ShownCursor() {
    // Qt keeps override cursors on a stack and gives the top one here, or null when the stack is
    // empty.
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor != nullptr ? cursor->shape() : Qt::ArrowCursor;
}

// A long text given to a box while the program's own long work runs: the wait cursor and the
// greyed window stay through the text's pieces and after it is in, until the outer work ends.
TEST(FormTextBoxes, ALongTextInsideALongWorkLeavesTheWaitCursorToIt) {
    qftest::QtTestApp();
    frmText form;
    qftest::QtUi().Show(form, false, nullptr);
    qftest::ProcessEvents();
    qtui::FormWindow* window = qftest::WindowOf(form);
    ASSERT_NE(window, nullptr);
    auto* lines = FindWidget<QPlainTextEdit>(window);
    ASSERT_NE(lines, nullptr);
    // A cursor left over from an earlier test would make the checks below meaningless, so the test
    // stops here if there is one.
    ASSERT_EQ(ShownCursor(), Qt::ArrowCursor);
    {
        // The wait cursor and the disabled window last as long as this object does, hence the
        // block around it. The cast gives the null panel pointer its type.
        ui::LongWork work(qftest::QtUi(), static_cast<ui::StatusPanel*>(nullptr), {&form});
        EXPECT_EQ(ShownCursor(), Qt::WaitCursor);
        std::vector<Qt::CursorShape> meanwhile;
        QMetaObject::invokeMethod(window, [&] { meanwhile.push_back(ShownCursor()); }, Qt::QueuedConnection);
        form.Text2.SetText(LongText());
        ASSERT_TRUE(lines->toPlainText() == LongTextShown());
        // Exactly one entry: the queued call ran once while the text was going in, and it saw the
        // wait cursor.
        EXPECT_EQ(meanwhile, std::vector<Qt::CursorShape>{Qt::WaitCursor});
        EXPECT_EQ(ShownCursor(), Qt::WaitCursor);
        EXPECT_FALSE(window->isEnabled());
        // A further step of the outer work must not give up the cursor either.
        work.Step({});
        EXPECT_EQ(ShownCursor(), Qt::WaitCursor);
    }
    EXPECT_EQ(ShownCursor(), Qt::ArrowCursor);
    // The shape alone would not do: an arrow left on the stack looks like no override at all. Null
    // shows that every override set has been taken off again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(window->isEnabled());
    form.UnloadForm();
}

}  // namespace

namespace {

// A window shown at a stored place and size reports that place and size back, whatever frame the
// window system gives it: three starts, each from what the one before it stored, keep it.
TEST(FormWindowStates, APlacedWindowKeepsItsStoredGeometryOverThreeStarts) {
    qftest::QtTestApp();
    // All four numbers are multiples of 15, so the way to pixels and back loses nothing: the outer
    // size is 600 by 420 pixels.
    const ui::Rect stored{1500, 1200, 9000, 6300};
    ui::Rect geometry = stored;
    // Each round starts from what the one before reported, so even a small error from the frame
    // would build up.
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        // A new form starts at the size its constructor gives it, 7200 by 5400, so the stored
        // geometry can reach it only through MoveFrame.
        frmTest form;
        form.SetStartPosition(ui::StartUpPosition::Manual);
        form.SetState(ui::WindowState::Normal);
        form.MoveFrame(geometry.left, geometry.top, geometry.width, geometry.height);  // as a start restores it
        qftest::QtUi().Show(form, false, nullptr);
        qftest::ProcessEvents(50);
        qtui::FormWindow* window = qftest::WindowOf(form);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(form.Geometry(), stored);
        // The window's outer rectangle is the stored one, its frame included.
        EXPECT_EQ(window->frameGeometry().size(), QSize(stored.width / 15, stored.height / 15));
        geometry = form.Geometry();
        form.UnloadForm();
        // Lets the closed window's remaining events run before the next round opens another.
        qftest::ProcessEvents();
    }
}

// A size set by code is the window's client area: the controls placed in it fit whatever frame
// and menu bar come round it.
TEST(FormWindowStates, ADesignedSizeIsTheClientArea) {
    qftest::QtTestApp();
    frmTest form;
    form.SetStartPosition(ui::StartUpPosition::Manual);
    // The same numbers as in the test above, but Move sets the client area where MoveFrame sets
    // the outer rectangle: 9000 / 15 = 600 and 6300 / 15 = 420.
    form.Move(1500, 1200, 9000, 6300);
    qftest::QtUi().Show(form, false, nullptr);
    qftest::ProcessEvents(50);
    qtui::FormWindow* window = qftest::WindowOf(form);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Client()->size(), QSize(600, 420));
    EXPECT_EQ(form.Geometry(), (ui::Rect{1500, 1200, 9000, 6300}));
    // The menu bar takes nothing from the designed height: the window grows by it, unlike a window
    // resized from outside, whose client area has to give way.
    EXPECT_EQ(form.ScaleHeight(), 6300);
    form.UnloadForm();
    qftest::ProcessEvents();
}

}  // namespace

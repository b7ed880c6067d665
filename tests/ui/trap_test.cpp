// The handlers' error trap and the scripted UiServices that tests rely on.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "base/failure.h"
#include "support/scripted_ui.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/trap.h"

namespace {

// Drives the error trap with bodies that throw or finish, then checks the scripted UI that stands
// in for the user. Each test builds its own ScriptedUi, queues expectations, answers or form
// scripts before the call that consumes them, and reads back what was recorded. An unexpected
// message, an expectation never met or a modal form without a script is itself reported as a test
// failure.
TEST(Trap, ShowsTheFixedMessageOnceAndSwallowsTheFailure) {
    struct Case {
        const char* what;
        std::function<void()> body;
    };
    const Case cases[] = {
        {"base::Failure", [] { throw base::Failure("file sjwjb/x.dpp missing"); }},
        {"std::exception", [] { throw std::out_of_range("index 30"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qftest::ScriptedUi ui;
        ui.ExpectExactMessage("在删除行时出错，请再试试。");
        bool stepBeforeFailure = false;
        bool ran = ui::trap(ui, "在删除行时出错，请再试试。", [&] {
            stepBeforeFailure = true;
            c.body();
        });
        EXPECT_FALSE(ran);
        EXPECT_TRUE(stepBeforeFailure);  // nothing is undone
        // ASSERT rather than EXPECT, since the lines below index element 0 and must not run on an
        // empty list.
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
        EXPECT_EQ(ui.Messages()[0].buttons, ui::MsgButtons::OK);
        EXPECT_EQ(ui.Messages()[0].title, "问题提示");
        ASSERT_EQ(ui.Failures().size(), 1u);
        EXPECT_EQ(ui.Failures()[0].message, "在删除行时出错，请再试试。");
    }
}

TEST(Trap, CallerMayGiveIconAndTitleAndABodyThatRunsThroughShowsNothing) {
    qftest::ScriptedUi ui;
    EXPECT_TRUE(ui::trap(ui, "never shown", [] {}));
    // Queued only now because the first trap shows nothing. Part of the message is enough here,
    // unlike ExpectExactMessage, which is given the whole text.
    ui.ExpectMessage("不存在");
    EXPECT_FALSE(ui::trap(ui, "文件：a.dpp  不存在，请重新安装本软件。", ui::MsgIcon::Exclamation, ui::kTitleInformation,
                          [] { throw base::Failure("missing"); }));
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Exclamation);
    EXPECT_EQ(ui.Messages()[0].title, "信息提示");
}

TEST(Trap, SilentTrapShowsNothing) {
    qftest::ScriptedUi ui;
    EXPECT_FALSE(ui::trapSilently(ui, [] { throw base::Failure("inner"); }));
    EXPECT_FALSE(ui::trapSilently([] { throw base::Failure("inner"); }));
    EXPECT_TRUE(ui::trapSilently([] {}));
    EXPECT_TRUE(ui.Messages().empty());
    // Three silent calls but one record: the overload without a ui has nowhere to record its
    // failure, and the body that finishes has none.
    ASSERT_EQ(ui.Failures().size(), 1u);
    EXPECT_EQ(ui.Failures()[0].what, "inner");
}

TEST(ScriptedUi, AnUnexpectedMessageFailsTheTestWithItsText) {
    EXPECT_NONFATAL_FAILURE(
        {
            qftest::ScriptedUi ui;
            ui.Problem("表03发生错误，请点击计算按钮后再预览或打印");
        },
        "表03发生错误");
    // EXPECT_NONFATAL_FAILURE accepts exactly one failure, so the wrong message must be reported
    // once, without a second report for the expectation it left unmet.
    EXPECT_NONFATAL_FAILURE(
        {
            qftest::ScriptedUi ui;
            ui.ExpectMessage("是否保存");
            ui.Inform("另一个提示");
        },
        "另一个提示");
    // No message is ever shown, so the failure can only come from the destructor of ui. That is
    // why ui is built inside the macro's statement.
    EXPECT_NONFATAL_FAILURE({ qftest::ScriptedUi ui; ui.ExpectMessage("从未出现"); }, "从未出现");
}

TEST(ScriptedUi, AnswersComeFromTheScriptInOrder) {
    qftest::ScriptedUi ui;
    // The answer tied to an expectation goes before the queue: the first question gets Cancel
    // although Yes is already queued, and the second, with no expectation left, takes the Yes.
    ui.ExpectMessage("是否保存文件", ui::MsgAnswer::Cancel);
    ui.QueueAnswer(ui::MsgAnswer::Yes);
    EXPECT_EQ(ui.AskYesNoCancel("本项目已改变，是否保存文件？"), ui::MsgAnswer::Cancel);
    EXPECT_TRUE(ui.AskYesNo("确实要删除吗？"));
    EXPECT_EQ(ui.MessageCount("是否保存"), 1);
    EXPECT_EQ(ui.Messages()[1].icon, ui::MsgIcon::Exclamation);
}

// A small prompt form: the click handler copies the text into answer and then hides the form,
// which ends the modal run. Both handlers capture this, so they hold only while the object stays
// where it was built.
class frmsrkl : public ui::Form {
public:
    frmsrkl() : ui::Form("frmsrkl") {
        Load = [this] { Text1.SetText(""); };
        Command1.Click = [this] {
            answer = Text1.Text();
            Hide();
        };
    }
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command1{*this, "Command1"};
    std::string answer;
};

TEST(ScriptedUi, ModalFormsRunTheirScriptAndReturnWhenHidden) {
    qftest::ScriptedUi ui;
    frmsrkl form;
    // The script runs inside ShowModal and plays the user. The static_cast is unchecked, so the
    // name given here must belong to a frmsrkl.
    ui.OnModal("frmsrkl", [](ui::Form& f) {
        auto& prompt = static_cast<frmsrkl&>(f);
        prompt.Text1.UserTyped("3");
        prompt.Command1.UserClicked();
    });
    ui.ShowModal(form);
    EXPECT_EQ(form.answer, "3");
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(form.ShownModally());
    EXPECT_EQ(ui.ModalForms(), std::vector<std::string>{"frmsrkl"});

    // One OnModal serves one ShowModal, so the second showing finds its script used up.
    EXPECT_NONFATAL_FAILURE(ui.ShowModal(form), "frmsrkl");  // no script left
    // An empty script clicks nothing, so the form never hides; ShowModal reports that instead of
    // waiting.
    ui.OnModal("frmsrkl", [](ui::Form&) {});
    EXPECT_NONFATAL_FAILURE(ui.ShowModal(form), "still shown");
}

TEST(ScriptedUi, DialogsClipboardAndDesktopStayInMemory) {
    qftest::ScriptedUi ui;
    ui.QueueOpenFile(std::filesystem::path("/tmp/a.ggy"));
    ui.QueueSaveFile(std::nullopt);
    ui.QueueInput("5");
    ui::FileDialogOptions open;
    open.filter = "造价文件(*.ggy)|*.ggy|清单文件(*.gqf)|*.gqf";
    EXPECT_EQ(ui.OpenFileDialog(open), std::filesystem::path("/tmp/a.ggy"));
    EXPECT_EQ(ui.SaveFileDialog({}), std::nullopt);
    EXPECT_EQ(ui.InputBox("插入行数", "信息提示", ""), "5");
    // The single queued input went to the call above, so a further input box is a failure, not an
    // empty reply.
    EXPECT_NONFATAL_FAILURE(ui.InputBox("again", "t", ""), "input box");
    ui.SetClipboardText("a\tb");
    EXPECT_EQ(ui.ClipboardText(), "a\tb");
    ui.SendKeys("^ ");
    ui.OpenUrl("https://example.invalid/");
    EXPECT_EQ(ui.SentKeys(), std::vector<std::string>{"^ "});
    EXPECT_EQ(ui.OpenedUrls().size(), 1u);
    ui.SetNow({2025, 3, 4, 5, 6, 7});
    EXPECT_EQ(ui.Now().year, 2025);
    // Descriptions and patterns alternate between the bars, so four pieces make two filters.
    auto filters = ui::ParseFileFilter(open.filter);
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[1].description, "清单文件(*.gqf)");
    EXPECT_EQ(filters[1].patterns, std::vector<std::string>{"*.gqf"});
}

TEST(ScriptedUi, PopupMenuRunsItsScript) {
    qftest::ScriptedUi ui;
    ui::Form form("frmzhuct");
    ui::MenuItem popup(form, "yjcd", "右键");
    ui::MenuItem item(popup, "yjcdtjx", "添加项目");
    popup.SetVisible(false);
    int clicks = 0;
    item.Click = [&] { ++clicks; };
    // The script finds the item by name among the children of the menu, where the constructor of
    // item put it by naming popup as its parent.
    ui.OnPopup("yjcd", [](ui::MenuItem& menu) { menu.FindChild("yjcdtjx")->UserClicked(); });
    ui.PopupMenu(popup);
    ui.PopupMenu(popup);  // dismissed: no script
    // Both popups are recorded, but only the first had a script to click with.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui.PopupMenus().size(), 2u);
}

}  // namespace

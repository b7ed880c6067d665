// The two password windows: frmszkl sets, changes and removes the project password; frmsrkl is the
// one-line prompt of the password and of the row counts. Both are driven through their controls
// as the user would, under ScriptedUi, and the state they leave is checked.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "base/paths.h"
#include "core/frmsrkl.h"
#include "core/frmszkl.h"
#include "core/mod_pub_var.h"
#include "core/password_prompt.h"
#include "core/qfroad_app.h"
#include "support/absent_services.h"
#include "support/memory_settings.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"
#include "ui/types.h"

namespace {

class PasswordWindows : public ::testing::Test {
protected:
    qftest::TempFolder folder;
    qftest::ScriptedUi ui;
    qftest::MemorySettingsStore settings;
    qftest::RecordingFileAssociation association;
    qftest::NoPasswordCrypto noCrypto;
    qftest::NoWorkbookSaver noWorkbooks;
    // Takes the members above it, so it must stay below them: they are initialised in order of
    // declaration and destroyed in reverse. The same holds for state, which is bound to app.
    core::QfroadApp app{base::ProgramFolder(folder.Path()), settings, association, ui, noCrypto, noWorkbooks};
    core::ModPubVar& state = app.State();

    void ExpectProblem(const std::string& text) {
        // Counts the boxes since the last ClearMessages, so a loop has to clear them between
        // cases. The ASSERT also guards the index 0 below.
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].text, text);
        EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
        EXPECT_EQ(ui.Messages()[0].buttons, ui::MsgButtons::OK);
        EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    }
};

// ---- frmszkl ----

TEST_F(PasswordWindows, DialogLooksAsDesigned) {
    // The dialog is never shown here, so these are the values it has from its construction, before
    // opening changes any of them.
    core::frmszkl dialog(app);
    EXPECT_EQ(dialog.Caption(), "设置密码");
    EXPECT_EQ(dialog.Border(), ui::BorderStyle::FixedDialog);
    EXPECT_FALSE(dialog.MinButton());
    EXPECT_FALSE(dialog.MaxButton());
    EXPECT_FALSE(dialog.ShowInTaskbar());
    EXPECT_TRUE(dialog.KeyPreview());
    EXPECT_EQ(dialog.StartPosition(), ui::StartUpPosition::CenterOwner);
    EXPECT_EQ(dialog.Label1.Caption(), "旧密码");
    EXPECT_EQ(dialog.Label2.Caption(), "新密码");
    EXPECT_EQ(dialog.Label3.Caption(), "请再输一次");
    EXPECT_EQ(dialog.Command1.Caption(), "确定");
    EXPECT_EQ(dialog.Command2.Caption(), "取消");
    for (const ui::TextBox* box : {&dialog.Text1, &dialog.Text2, &dialog.Text3}) EXPECT_EQ(box->PasswordChar(), "*");
}

TEST_F(PasswordWindows, OpeningShowsTheOldPasswordBoxOnlyWhenThereIsAPassword) {
    for (const std::string password : {"", "secret"}) {
        SCOPED_TRACE("password \"" + password + "\"");
        // Set before the dialog opens, because opening decides from it whether the old password is
        // asked for.
        state.identity.ProjectPassword = password;
        core::frmszkl dialog(app);
        // Text put in before Show makes the clearing visible; boxes that were empty anyway would
        // prove nothing.
        dialog.Text1.SetText("left over");
        dialog.Text3.SetText("left over");
        dialog.Show();
        EXPECT_EQ(dialog.Label1.Visible(), !password.empty());
        EXPECT_EQ(dialog.Text1.Visible(), !password.empty());
        EXPECT_EQ(dialog.Text1.Text(), "");
        EXPECT_EQ(dialog.Text2.Text(), "");
        EXPECT_EQ(dialog.Text3.Text(), "");
        // The new password is empty at this point, so there is nothing to repeat yet.
        EXPECT_FALSE(dialog.Text3.Enabled());
    }
}

TEST_F(PasswordWindows, RepeatBoxFollowsTheNewPassword) {
    core::frmszkl dialog(app);
    dialog.Show();
    struct Step {
        const char* typed;
        bool enabled;
    };
    // The steps run on one dialog, so the box must switch both ways. Three blanks count as nothing
    // typed, while " 密 " has something left between its blanks.
    for (const Step step : {Step{"a", true}, Step{"   ", false}, Step{" 密 ", true}, Step{"", false}}) {
        SCOPED_TRACE(std::string("typed \"") + step.typed + "\"");
        // The typed text replaces what the box held: were it added, "a" followed by blanks would
        // still leave the repeat box enabled.
        dialog.Text2.UserTyped(step.typed);
        EXPECT_EQ(dialog.Text3.Enabled(), step.enabled);
    }
}

struct SetCase {
    const char* name;
    const char* before;  // ProjectPassword when the dialog opens
    const char* oldText;
    const char* newText;
    const char* repeatText;
    // Emptying the new password after the repeat was typed disables the repeat box with its text
    // still in it.
    const char* newTextAfter;  // typed into 新密码 once more after the repeat, or nullptr
    const char* after;   // ProjectPassword afterwards
    const char* message; // "" when the dialog closes without one
};

TEST_F(PasswordWindows, ConfirmSetsChangesOrRemovesThePassword) {
    // Blanks at the ends are dropped before the comparison, so "  pw 1  " matches "pw 1" and the
    // inner blank stays. Two empty entries remove the password, but only after the right old one.
    // An emptied new password against a repeat still holding "abc" counts as different entries,
    // although the repeat box is disabled.
    const SetCase cases[] = {
        {"set", "", "", "abc", "abc", nullptr, "abc", ""},
        {"blanks removed", "", "", "  pw 1  ", "pw 1", nullptr, "pw 1", ""},
        {"Chinese", "", "", "青枫", "青枫", nullptr, "青枫", ""},
        {"change", "old", "old", "new", "new", nullptr, "new", ""},
        {"old typed with blanks", "old", "  old ", "new", "new", nullptr, "new", ""},
        {"remove", "old", "old", "", "", nullptr, "", ""},
        {"entries differ", "", "", "abc", "abd", nullptr, "", "两次输入的密码不一样，请重新输入密码。"},
        {"repeat left in a disabled box", "", "", "abc", "abc", "", "", "两次输入的密码不一样，请重新输入密码。"},
        {"old password wrong", "old", "olx", "new", "new", nullptr, "old", "旧密码不正确，请重新输入旧密码。"},
        {"old password missing", "old", "", "", "", nullptr, "old", "旧密码不正确，请重新输入旧密码。"},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.name);
        ui.ClearMessages();
        state.identity.ProjectPassword = c.before;
        // Starts at 0 so that the 1 expected after a successful confirm can only come from the
        // dialog.
        state.identity.ProjectModified = 0;
        if (*c.message != '\0') ui.ExpectExactMessage(c.message);
        core::frmszkl dialog(app);
        dialog.Show();
        dialog.Text1.UserTyped(c.oldText);
        dialog.Text2.UserTyped(c.newText);
        dialog.Text3.UserTyped(c.repeatText);
        // Comes after the repeat on purpose: typed earlier, it would not leave a filled box
        // disabled.
        if (c.newTextAfter != nullptr) dialog.Text2.UserTyped(c.newTextAfter);
        dialog.Command1.UserClicked();
        EXPECT_EQ(state.identity.ProjectPassword, c.after);
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(ui.Messages().empty());
            EXPECT_EQ(state.identity.ProjectModified, 1);
            // Success unloads the dialog; a refusal leaves it open with its entries, so the user
            // can correct them.
            EXPECT_FALSE(dialog.Loaded());
        } else {
            ExpectProblem(c.message);
            EXPECT_EQ(state.identity.ProjectModified, 0);
            EXPECT_TRUE(dialog.Visible());
            EXPECT_EQ(dialog.Text2.Text(), c.newTextAfter ? c.newTextAfter : c.newText);  // the entries stay
            EXPECT_EQ(dialog.Text3.Text(), c.repeatText);
        }
    }
}

TEST_F(PasswordWindows, CancelAndEscChangeNothing) {
    struct CloseCase {
        const char* name;
        void (*close)(core::frmszkl&);
    };
    // Esc is sent once to a text box and once to a button, since it must close the dialog wherever
    // the focus is.
    const CloseCase cases[] = {
        {"取消", [](core::frmszkl& d) { d.Command2.UserClicked(); }},
        {"Esc in a box", [](core::frmszkl& d) { int k = ui::key::Escape; d.Text2.UserKeyDown(k, 0); }},
        {"Esc on 确定", [](core::frmszkl& d) { int k = ui::key::Escape; d.Command1.UserKeyDown(k, 0); }},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        state.identity.ProjectPassword = "old";
        state.identity.ProjectModified = 0;
        core::frmszkl dialog(app);
        dialog.Show();
        // These entries would pass a confirm, so an unchanged password is due to the way the
        // dialog was closed and not to a refusal.
        dialog.Text1.UserTyped("old");
        dialog.Text2.UserTyped("new");
        dialog.Text3.UserTyped("new");
        c.close(dialog);
        EXPECT_FALSE(dialog.Loaded());
        EXPECT_EQ(state.identity.ProjectPassword, "old");
        EXPECT_EQ(state.identity.ProjectModified, 0);
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PasswordWindows, MenuCommandShowsTheDialogModally) {
    // Registered before the command, because the dialog is modal: its user has to act while
    // szmma_Click is still running.
    ui.OnModal("frmszkl", [](ui::Form& form) {
        auto& dialog = static_cast<core::frmszkl&>(form);
        // The new application has no project password, so the old one is not asked for.
        EXPECT_FALSE(dialog.Text1.Visible());
        dialog.Text2.UserTyped("abc");
        dialog.Text3.UserTyped("abc");
        dialog.Command1.UserClicked();
    });
    core::szmma_Click(app);
    EXPECT_EQ(ui.ModalForms(), std::vector<std::string>{"frmszkl"});
    EXPECT_EQ(state.identity.ProjectPassword, "abc");
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_TRUE(ui.Messages().empty());
}

// ---- frmsrkl ----

struct ModeCase {
    // Copied to PromptMode before the prompt is built; the prompt takes its caption, its label and
    // its masking from it.
    std::int16_t mode;
    const char* caption;
    const char* label;
    const char* passwordChar;
};

TEST_F(PasswordWindows, PromptAsksWhatItsModeSays) {
    // Modes 2 and 4 ask for a number of rows and show what is typed; only mode 1 masks the input.
    const ModeCase cases[] = {
        {1, "输入密码", "本项目设置了密码，请输入密码：", "*"},
        {2, "输入行数", "请输入多行的行数：", ""},
        {4, "输入行数", "请输入多行的行数：", ""},
        {3, "输入密码", "本项目设置了密码，请输入密码：", ""},  // any other mode: designed texts, unmasked
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        state.buffers.PromptMode = c.mode;
        // An answer from an earlier prompt must be gone once this one opens, or closing it without
        // an entry would hand the old one back.
        state.buffers.PromptAnswer = "earlier answer";
        core::frmsrkl prompt(app);
        prompt.Text1.SetText("left over");
        prompt.Show();
        EXPECT_EQ(prompt.Caption(), c.caption);
        EXPECT_EQ(prompt.Label1.Caption(), c.label);
        EXPECT_EQ(prompt.Text1.PasswordChar(), c.passwordChar);
        EXPECT_EQ(prompt.Text1.Text(), "");
        EXPECT_EQ(state.buffers.PromptAnswer, "");
        EXPECT_EQ(prompt.Command1.Caption(), "确定");
        EXPECT_EQ(prompt.Border(), ui::BorderStyle::FixedDialog);
        EXPECT_FALSE(prompt.ShowInTaskbar());
        EXPECT_TRUE(prompt.KeyPreview());
    }
}

struct AnswerCase {
    const char* name;
    const char* typed;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*close)(core::frmsrkl&);
    const char* answer;
};

TEST_F(PasswordWindows, PromptHandsBackTheTrimmedAnswerOrNothing) {
    // Blanks only, Esc and the close box all leave "", so a caller cannot tell an empty answer
    // from a cancelled prompt. Enter works from the box and from the button alike.
    const AnswerCase cases[] = {
        {"确定", "  12 ", [](core::frmsrkl& p) { p.Command1.UserClicked(); }, "12"},
        {"Enter in the box", "abc", [](core::frmsrkl& p) { int k = ui::key::Return; p.Text1.UserKeyDown(k, 0); }, "abc"},
        {"Enter on 确定", "7", [](core::frmsrkl& p) { int k = ui::key::Return; p.Command1.UserKeyDown(k, 0); }, "7"},
        {"blanks only", "   ", [](core::frmsrkl& p) { p.Command1.UserClicked(); }, ""},
        {"Esc", "abc", [](core::frmsrkl& p) { int k = ui::key::Escape; p.Text1.UserKeyDown(k, 0); }, ""},
        {"close box", "abc", [](core::frmsrkl& p) { p.UserClose(); }, ""},
    };
    // The way back does not depend on the mode: the prompt does not check for a number, so "abc"
    // is returned as it is even when rows are asked for.
    for (std::int16_t mode : {1, 2, 4}) {
        for (const AnswerCase& c : cases) {
            SCOPED_TRACE("mode " + std::to_string(mode) + ", " + c.name);
            state.buffers.PromptMode = mode;
            core::frmsrkl prompt(app);
            prompt.Show();
            prompt.Text1.UserTyped(c.typed);
            c.close(prompt);
            EXPECT_FALSE(prompt.Loaded());
            EXPECT_EQ(state.buffers.PromptAnswer, c.answer);
        }
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PasswordWindows, PasswordQuestionOfTheReaders) {
    struct Case {
        const char* name;
        const char* typed;  // nullptr: the user presses Esc
        std::optional<std::string> answer;
    };
    const Case cases[] = {
        {"typed", " 青枫 pw ", "青枫 pw"},
        {"nothing typed", "", std::nullopt},
        {"Esc", nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a row-count mode, so the password caption and the mask seen below prove that
        // AskProjectPassword sets the mode itself.
        state.buffers.PromptMode = 2;
        state.buffers.PromptAnswer = "earlier answer";
        // Set anew for each case. It refers to c and runs inside AskProjectPassword, so c is still
        // alive when it is used.
        ui.OnModal("frmsrkl", [&](ui::Form& form) {
            auto& prompt = static_cast<core::frmsrkl&>(form);
            EXPECT_EQ(prompt.Caption(), "输入密码");
            EXPECT_EQ(prompt.Text1.PasswordChar(), "*");
            if (c.typed == nullptr) {
                int k = ui::key::Escape;
                prompt.Text1.UserKeyDown(k, 0);
            } else {
                prompt.Text1.UserTyped(c.typed);
                prompt.Command1.UserClicked();
            }
        });
        // An empty entry and Esc both come back as nullopt, so a caller never receives an empty
        // password; " 青枫 pw " loses only its outer blanks.
        EXPECT_EQ(core::AskProjectPassword(app), c.answer);
        EXPECT_EQ(state.buffers.PromptMode, 1);
        EXPECT_EQ(state.buffers.PromptAnswer, c.answer.value_or(""));
    }
    // One prompt for each of the three cases: an empty or cancelled answer is not asked for again.
    EXPECT_EQ(ui.ModalForms().size(), 3u);
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace

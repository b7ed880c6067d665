// The shared masked prompt, driven through its controls under ScriptedUi: what it shows, what it
// returns for each way of closing it, and that it keeps no copy of the typed text.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "password/password_prompt.h"
#include "support/scripted_ui.h"
#include "ui/types.h"

namespace password_prompt_test {

TEST(PasswordPrompt, LooksAsDesigned) {
    qftest::ScriptedUi ui;
    // The prompt is constructed but never shown here, so the captions, mask character and border
    // must already be in place after construction.
    password::PasswordPrompt prompt(ui);
    EXPECT_EQ(prompt.Caption(), "输入密码");
    EXPECT_EQ(prompt.Label1.Caption(), "本项目设置了密码，请输入密码：");
    EXPECT_EQ(prompt.Command1.Caption(), "确定");
    EXPECT_EQ(prompt.Text1.PasswordChar(), "*");
    EXPECT_EQ(prompt.Border(), ui::BorderStyle::FixedDialog);
}

TEST(PasswordPrompt, AnswersAsClosed) {
    struct Case {
        const char* name;
        const char* typed;
        std::function<void(password::PasswordPrompt&)> close;
        // An empty optional means no password was given; it differs from an optional holding "",
        // so the blanks-only case fails if an empty string comes back.
        std::optional<std::string> answer;
    };
    const Case cases[] = {
        {"确定", "  ab ", [](password::PasswordPrompt& p) { p.Command1.UserClicked(); }, "ab"},
        {"Enter in the box", "9899", [](password::PasswordPrompt& p) { int k = ui::key::Return; p.Text1.UserKeyDown(k, 0); }, "9899"},
        {"blanks only", "   ", [](password::PasswordPrompt& p) { p.Command1.UserClicked(); }, std::nullopt},
        {"Esc", "ab", [](password::PasswordPrompt& p) { int k = ui::key::Escape; p.Text1.UserKeyDown(k, 0); }, std::nullopt},
        {"closed", "ab", [](password::PasswordPrompt& p) { p.Hide(); }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qftest::ScriptedUi ui;
        // The marker survives if the modal handler never runs, which makes the empty-box check
        // below fail for an accepted answer.
        std::string leftInBox = "not seen";
        ui.OnModal("frmPassword", [&](ui::Form& form) {
            auto& prompt = static_cast<password::PasswordPrompt&>(form);
            EXPECT_EQ(prompt.Text1.Text(), "");
            prompt.Text1.SetText(c.typed);
            c.close(prompt);
            // Read inside the handler, straight after closing, while the form still exists: for "
            // ab " the answer is "ab" and the box must already be empty.
            leftInBox = prompt.Text1.Text();
        });
        EXPECT_EQ(password::AskPassword(ui, nullptr), c.answer);
        // What remains in the box is checked just for the accepted answers, not for blanks, Esc or
        // hiding.
        if (c.answer) {
            EXPECT_EQ(leftInBox, "");
        }
    }
}

}  // namespace password_prompt_test

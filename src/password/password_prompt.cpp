/*
 * Asks for a password in a modal window and hands the trimmed text back. While the prompt that
 * AskPassword shows is open, Enter and the button both end in Command1_Click, which stores a
 * non-empty answer in answer_, clears the box and unloads the form. Esc unloads without storing,
 * so answer_ keeps the nullopt that Form_Load set.
 */
#include "password/password_prompt.h"

#include "base/text.h"
#include "ui/types.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace password {

void LayOutPromptWindow(ui::Form& form, ui::Label& question, ui::TextBox& box, ui::CommandButton& ok) {
    form.SetCaption("输入密码");
    form.MakeDialog();
    form.Move(0, 0, 4560, 1560);

    question.Move(120, 120, 4200, 255);
    question.SetCaption("本项目设置了密码，请输入密码：");
    box.Move(120, 480, 3015, 315);
    box.SetTabIndex(0);
    ok.Move(3255, 465, 1095, 345);
    ok.SetCaption("确定");
    ok.SetTabIndex(1);
}

PasswordPrompt::PasswordPrompt(ui::UiServices& ui) : ui::Form("frmPassword"), ui_(ui) {
    LayOutPromptWindow(*this, Label1, Text1, Command1);
    Text1.SetPasswordChar("*");

    Load = [this] { Form_Load(); };
    KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
    Command1.Click = [this] { Command1_Click(); };
}

void PasswordPrompt::Forget() {
    answer_.reset();
    Text1.SetText("");
}

void PasswordPrompt::Form_Load() {
    // Emptied before anything else, so that a prompt that fails or is closed reads as cancelled.
    answer_.reset();
    ui::trapSilently(ui_, [&] { Text1.SetText(""); });
}

void PasswordPrompt::Form_KeyDown(int& keyCode, int shift) {
    (void)shift;
    if (keyCode == ui::key::Return) {
        keyCode = 0;
        Command1_Click();
    } else if (keyCode == ui::key::Escape) {
        keyCode = 0;
        ui::trapSilently(ui_, [&] { UnloadForm(); });
    }
}

void PasswordPrompt::Command1_Click() {
    ui::trapSilently(ui_, [&] {
        std::string typed = base::text::Trim(Text1.Text());
        // Blanks alone count as no answer: answer_ then stays nullopt from Form_Load, and the form
        // closes as if cancelled.
        if (!typed.empty()) answer_ = std::move(typed);
        Text1.SetText("");
        UnloadForm();
    });
}

std::optional<std::string> AskPassword(ui::UiServices& ui, ui::Form* owner) {
    PasswordPrompt prompt(ui);
    ui.ShowModal(prompt, owner);
    // Answer() returns a reference to the member that Forget() empties, so the value must be
    // copied out first.
    std::optional<std::string> answer = prompt.Answer();
    prompt.Forget();
    prompt.UnloadForm();
    return answer;
}

}  // namespace password

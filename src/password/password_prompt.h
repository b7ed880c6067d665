// password/password_prompt.h — PasswordPrompt, the masked one-line question for the password of a
// protected project file, shared by the programs that read project files without being qfroad.
// It asks and returns what was typed; it checks nothing (the caller compares the answer with the
// file's header field through core::PasswordMatches and then forgets it).
//
//   +--------------------------------------+
//   | 本项目设置了密码，请输入密码：        |   Label1
//   | [**********************]  [ 确定 ]   |   Text1, Command1
//   +--------------------------------------+
#pragma once

#include <optional>
#include <string>

#include "ui/controls.h"
#include "ui/form.h"

namespace ui {
class UiServices;
}

namespace password {

class PasswordPrompt : public ui::Form {
public:
    explicit PasswordPrompt(ui::UiServices& ui);

    ui::Label Label1{*this, "Label1"};
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command1{*this, "Command1"};

    // The trimmed answer of the last "确定" (Enter); nullopt before it and after Esc or closing.
    const std::optional<std::string>& Answer() const { return answer_; }
    // Empties the answer and the text box, so that a password stays nowhere once it is checked.
    void Forget();

private:
    void Form_Load();
    void Form_KeyDown(int& keyCode, int shift);
    void Command1_Click();

    ui::UiServices& ui_;
    std::optional<std::string> answer_;
};

// The prompt's window, as this prompt and qfroad's one-line prompt (which asks for a row count too)
// both stand: caption "输入密码", the password question above the box, "确定" beside it.
void LayOutPromptWindow(ui::Form& form, ui::Label& question, ui::TextBox& box, ui::CommandButton& ok);

// Shows the prompt modally over owner and returns the trimmed answer; nullopt when it was closed
// or nothing was typed. The prompt's own copy is emptied before it returns.
std::optional<std::string> AskPassword(ui::UiServices& ui, ui::Form* owner);

}  // namespace password

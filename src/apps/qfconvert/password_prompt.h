// apps/qfconvert/password_prompt.h — the masked one-line prompt for the password of a protected
// project file: what is typed shows as "*", and the box is emptied as soon as the answer is taken,
// so the text lives only as long as the caller's check. No Qt.
//
//   +---------------------------------------+
//   | 本项目设置了密码，请输入密码：         |   Label1
//   | [*********************]  [ 确定 ]     |   Text1, Command1
//   |                          [ 取消 ]     |   Command2
//   +---------------------------------------+
#pragma once

#include <optional>
#include <string>

#include "ui/controls.h"
#include "ui/form.h"

namespace ui {
class UiServices;
}

namespace qfconvert {

class frmPassword : public ui::Form {
public:
    frmPassword();

    ui::Label Label1{*this, "Label1"};
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};

    // Set by "确定"; the prompt closed any other way leaves it false.
    bool Confirmed = false;
};

// Shows the prompt modally over owner; the typed text after "确定", nullopt after "取消" or the close
// box. The prompt's box is emptied before this returns.
std::optional<std::string> AskProjectPassword(ui::UiServices& ui, ui::Form* owner);

}  // namespace qfconvert

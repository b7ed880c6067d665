// core/frmszkl.h — the dialog of the menu item "设置密码": sets, changes or removes the password
// of the open project. The password lives only in memory (ProjectPassword); the next save writes
// its verifier into the file, never the password itself.
//
//   +----------------------------------+
//   |  旧密码      [****************]   |   Label1, Text1 (hidden without a password)
//   |  新密码      [****************]   |   Label2, Text2
//   |  请再输一次  [****************]   |   Label3, Text3 (enabled while 新密码 is not blank)
//   |        [ 确定 ]    [ 取消 ]       |   Command1, Command2
//   +----------------------------------+
#pragma once

#include <string_view>

#include "ui/controls.h"
#include "ui/form.h"

namespace core {

class QfroadApp;

inline constexpr std::string_view kPasswordWindowFailed = "在启动设置密码窗体时出错，请再试试。";
inline constexpr std::string_view kPasswordSaveFailed = "在保存设置的密码时出错，请再试试。";
inline constexpr std::string_view kPasswordsDiffer = "两次输入的密码不一样，请重新输入密码。";
inline constexpr std::string_view kOldPasswordWrong = "旧密码不正确，请重新输入旧密码。";

class frmszkl : public ui::Form {
public:
    explicit frmszkl(QfroadApp& app);

    ui::Label Label1{*this, "Label1"};
    ui::TextBox Text1{*this, "Text1"};
    ui::Label Label2{*this, "Label2"};
    ui::TextBox Text2{*this, "Text2"};
    ui::Label Label3{*this, "Label3"};
    ui::TextBox Text3{*this, "Text3"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};

    void Form_Load();
    void Form_KeyDown(int& keyCode, int shift);
    void Text2_Change();
    void Command1_Click();
    void Command2_Click();

private:
    QfroadApp& app_;
};

// The menu item "设置密码": shows frmszkl modally over the main window.
void szmma_Click(QfroadApp& app);

}  // namespace core

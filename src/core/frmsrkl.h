// core/frmsrkl.h — the one-line modal prompt: a project password when a protected file is opened,
// or the number of rows to insert or delete. The caller sets PromptMode, shows the prompt modally
// and reads PromptAnswer (trimmed; empty when the prompt was closed without "确定"). The prompt
// checks nothing itself.
//
//   +--------------------------------------+
//   | 本项目设置了密码，请输入密码：        |   Label1
//   | [**********************]  [ 确定 ]   |   Text1, Command1
//   +--------------------------------------+
#pragma once

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"

namespace core {

class QfroadApp;

// What the prompt asks for (PromptMode).
inline constexpr std::int16_t kPromptPassword = 1;
inline constexpr std::int16_t kPromptRowsToInsert = 2;
inline constexpr std::int16_t kPromptRowsToDelete = 4;

class frmsrkl : public ui::Form {
public:
    explicit frmsrkl(QfroadApp& app);

    ui::Label Label1{*this, "Label1"};
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command1{*this, "Command1"};

    void Form_Load();
    void Form_KeyDown(int& keyCode, int shift);
    void Command1_Click();

private:
    QfroadApp& app_;
};

}  // namespace core

#include "core/frmsrkl.h"

#include <string>

#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "password/password_prompt.h"
#include "ui/trap.h"

namespace core {

frmsrkl::frmsrkl(QfroadApp& app) : ui::Form("frmsrkl"), app_(app) {
    password::LayOutPromptWindow(*this, Label1, Text1, Command1);

    Load = [this] { Form_Load(); };
    KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
    Command1.Click = [this] { Command1_Click(); };
}

void frmsrkl::Form_Load() {
    // The answer is emptied before anything else, so that a prompt that fails or is closed
    // always reads as cancelled.
    app_.State().buffers.PromptAnswer.clear();
    ui::trapSilently(app_.Ui(), [&] {
        Text1.SetText("");
        switch (app_.State().buffers.PromptMode) {
            case kPromptPassword:
                SetCaption("输入密码");
                Label1.SetCaption("本项目设置了密码，请输入密码：");
                Text1.SetPasswordChar("*");
                break;
            case kPromptRowsToInsert:
            case kPromptRowsToDelete:
                SetCaption("输入行数");
                Label1.SetCaption("请输入多行的行数：");
                Text1.SetPasswordChar("");
                break;
            default:
                Text1.SetPasswordChar("");
                break;
        }
    });
}

void frmsrkl::Form_KeyDown(int& keyCode, int shift) {
    (void)shift;
    if (keyCode == ui::key::Return) {
        keyCode = 0;
        Command1_Click();
    } else if (keyCode == ui::key::Escape) {
        keyCode = 0;
        ui::trapSilently(app_.Ui(), [&] { UnloadForm(); });
    }
}

void frmsrkl::Command1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        app_.State().buffers.PromptAnswer = base::text::Trim(Text1.Text());
        UnloadForm();
    });
}

}  // namespace core

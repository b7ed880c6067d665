/*
 * Builds the password dialog in code and runs it modally. Both buttons only hide the form, so
 * AskProjectPassword can still read the box once ShowModal returns, and then empties and unloads
 * it.
 */
#include "apps/qfconvert/password_prompt.h"

#include "ui/ui_services.h"

namespace qfconvert {

frmPassword::frmPassword() : ui::Form("frmPassword") {
    SetCaption("输入密码");
    MakeDialog();
    Move(0, 0, 4560, 1920);
    Label1.Move(120, 120, 4200, 255);
    Label1.SetCaption("本项目设置了密码，请输入密码：");
    Text1.Move(120, 480, 3015, 315);
    Text1.SetPasswordChar("*");
    Command1.Move(3255, 465, 1095, 345);
    Command1.SetCaption("确定");
    Command1.SetDefault(true);
    Command2.Move(3255, 945, 1095, 345);
    Command2.SetCaption("取消");
    Command2.SetCancel(true);
    Load = [this] {
        Confirmed = false;
        Text1.SetText("");
    };
    Command1.Click = [this] {
        Confirmed = true;
        Hide();
    };
    Command2.Click = [this] { Hide(); };
}

std::optional<std::string> AskProjectPassword(ui::UiServices& ui, ui::Form* owner) {
    frmPassword prompt;
    ui.ShowModal(prompt, owner);
    std::optional<std::string> typed;
    // The flag decides, not the text: 确定 over an empty box gives an empty string, which the caller
    // can tell from nullopt.
    if (prompt.Confirmed) typed = prompt.Text1.Text();
    prompt.Text1.SetText("");
    prompt.UnloadForm();
    return typed;
}

}  // namespace qfconvert

/*
 * Runs a small modal dialog that edits the project password held in the application state.
 * szmma_Click builds the form and shows it; loading blanks the boxes and hides the old-password
 * row when there is nothing to check. Typing in Text2 switches Text3 on or off, and Command1_Click
 * compares the entries before it stores one. The handlers work inside ui::trap or
 * ui::trapSilently, except Form_KeyDown, which hands over to Command2_Click.
 */
#include "core/frmszkl.h"

#include <string>

#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "ui/trap.h"

namespace core {

frmszkl::frmszkl(QfroadApp& app) : ui::Form("frmszkl"), app_(app) {
    SetCaption("设置密码");
    MakeDialog();
    Move(0, 0, 4200, 2640);

    Label1.Move(240, 240, 1080, 255);
    Label1.SetCaption("旧密码");
    Text1.Move(1380, 195, 2520, 315);
    Label2.Move(240, 660, 1080, 255);
    Label2.SetCaption("新密码");
    Text2.Move(1380, 615, 2520, 315);
    Label3.Move(240, 1080, 1080, 255);
    Label3.SetCaption("请再输一次");
    Text3.Move(1380, 1035, 2520, 315);
    // One counter gives the tab order: boxes 0 to 2, then Command1 3 and Command2 4.
    int tab = 0;
    for (ui::TextBox* box : {&Text1, &Text2, &Text3}) {
        box->SetPasswordChar("*");
        box->SetTabIndex(tab++);
    }
    Command1.Move(840, 1590, 1095, 375);
    Command1.SetCaption("确定");
    Command1.SetTabIndex(tab++);
    Command2.Move(2280, 1590, 1095, 375);
    Command2.SetCaption("取消");
    Command2.SetTabIndex(tab++);

    Load = [this] { Form_Load(); };
    KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
    Text2.Change = [this] { Text2_Change(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void frmszkl::Form_Load() {
    ui::trap(app_.Ui(), kPasswordWindowFailed, [&] {
        for (ui::TextBox* box : {&Text1, &Text2, &Text3}) box->SetText("");
        const bool hasPassword = !app_.State().identity.ProjectPassword.empty();
        Label1.SetVisible(hasPassword);
        Text1.SetVisible(hasPassword);
        // Text2 was just blanked, so this matches what Text2_Change sets for blank input.
        Text3.SetEnabled(false);
    });
}

void frmszkl::Form_KeyDown(int& keyCode, int shift) {
    (void)shift;
    // Esc closes from every control, the buttons included.
    if (keyCode != ui::key::Escape) return;
    keyCode = 0;
    Command2_Click();
}

void frmszkl::Text2_Change() {
    // A disabled box keeps its text: only the check at "确定" decides.
    ui::trapSilently(app_.Ui(), [&] { Text3.SetEnabled(!base::text::Trim(Text2.Text()).empty()); });
}

void frmszkl::Command1_Click() {
    ui::trap(app_.Ui(), kPasswordSaveFailed, [&] {
        ProjectIdentity& identity = app_.State().identity;
        // Without a stored password the first test fails and the hidden Text1 is not compared.
        if (!identity.ProjectPassword.empty() && base::text::Trim(Text1.Text()) != identity.ProjectPassword) {
            app_.Ui().Problem(kOldPasswordWrong);
            Text1.SetText("");
            if (Text1.Reachable()) Text1.SetFocus();
            return;
        }
        // Both entries are trimmed, so " ab" and "ab " agree and "ab" is stored. If Text2 is
        // blanked after Text3 got "ab", "" differs from "ab" and nothing changes.
        const std::string entered = base::text::Trim(Text2.Text());
        if (entered != base::text::Trim(Text3.Text())) {
            app_.Ui().Problem(kPasswordsDiffer);
            return;
        }
        identity.ProjectPassword = entered;  // two empty boxes remove the password
        // Set even when the new password equals the old one.
        identity.ProjectModified = 1;
        UnloadForm();
    });
}

void frmszkl::Command2_Click() {
    ui::trapSilently(app_.Ui(), [&] { UnloadForm(); });
}

void szmma_Click(QfroadApp& app) {
    ui::trap(app.Ui(), kPasswordWindowFailed, [&] {
        frmszkl dialog(app);
        app.Ui().ShowModal(dialog, &app.Main());
        // Runs after a button's own UnloadForm too.
        dialog.UnloadForm();
    });
}

}  // namespace core

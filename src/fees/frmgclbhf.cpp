/*
 * Shows the fee class definitions in a locked text box that grows and shrinks with the window,
 * while the close button keeps to the lower right corner.
 */
#include "fees/frmgclbhf.h"

#include "core/qfroad_app.h"
#include "fees/explanation_texts.h"
#include "ui/trap.h"

namespace fees {

frmgclbhf::frmgclbhf(core::QfroadApp& app) : ui::Form("frmgclbhf"), app_(app) {
    SetCaption("工程类别划分");
    SetBorder(ui::BorderStyle::Sizable);
    SetMinButton(false);
    SetShowInTaskbar(false);
    SetStartPosition(ui::StartUpPosition::CenterOwner);
    SetKeyPreview(true);
    Move(0, 0, 6285, 5220);
    Text1.Move(0, 60, 6255, 4695);
    Text1.SetMultiLine(true);
    Text1.SetScrollBars(ui::ScrollBarsKind::Vertical);
    Text1.SetLocked(true);
    Text1.SetText(FeeClassDefinitionsText());
    Command1.Move(5280, 4800, 975, 375);
    Command1.SetCaption("关闭");

    Resize = [this] { Form_Resize(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Command1.Click = [this] { Command1_Click(); };
}

void frmgclbhf::Form_Resize() {
    ui::trapSilently(app_.Ui(), [&] {
        const ui::Twips w = ScaleWidth();
        const ui::Twips h = ScaleHeight();
        // Each size is set only while it stays positive, so a very small window keeps the last
        // usable layout. With h = 5000 the button's top is 4150 and Text1 is 5000 - 375 - 600 =
        // 4025 high, ending at 4085, which leaves 65 twips between them.
        if (w - 200 > 0) Text1.SetWidth(w - 200);
        if (w - Command1.Width() - 200 > 0) Command1.SetLeft(w - Command1.Width() - 200);
        if (h - 850 > 0) Command1.SetTop(h - 850);
        if (h - Command1.Height() - 600 > 0) Text1.SetHeight(h - Command1.Height() - 600);
    });
}

void frmgclbhf::Form_KeyPress(int& keyAscii) {
    ui::trapSilently(app_.Ui(), [&] {
        if (keyAscii != ui::key::Escape) return;
        keyAscii = 0;
        UnloadForm();
    });
}

void frmgclbhf::Command1_Click() { UnloadForm(); }

}  // namespace fees

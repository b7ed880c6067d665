/*
 * Shows one of two fixed explanation texts in a resizable, read-only window. The constructor fills
 * both boxes, and ShowExplanation then makes one visible, sets the matching caption and runs the
 * window modally. Form_Resize treats both boxes alike, so it needn't know which one shows.
 */
#include "fees/frmsuom.h"

#include <memory>

#include "core/qfroad_app.h"
#include "fees/explanation_texts.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace fees {

namespace {

// Locked rather than disabled, so that the long text can still be scrolled and selected.
void MakeReadingBox(ui::TextBox& box, const std::string& text) {
    box.SetMultiLine(true);
    box.SetScrollBars(ui::ScrollBarsKind::Vertical);
    box.SetLocked(true);
    box.SetText(text);
}

}  // namespace

frmsuom::frmsuom(core::QfroadApp& app) : ui::Form("frmsuom"), app_(app) {
    SetCaption("说明");
    SetBorder(ui::BorderStyle::Sizable);
    SetMinButton(false);
    SetShowInTaskbar(false);
    SetStartPosition(ui::StartUpPosition::CenterOwner);
    SetKeyPreview(true);
    Move(0, 0, 6765, 5325);
    Text1.Move(0, 60, 6735, 4815);
    MakeReadingBox(Text1, MachineShiftNotesText());
    Text2.Move(0, 60, 6735, 4815);
    MakeReadingBox(Text2, FeeRateNotesText());
    Command1.Move(5760, 4920, 975, 375);
    Command1.SetCaption("关闭");

    Resize = [this] { Form_Resize(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Command1.Click = [this] { Command1_Click(); };
}

void frmsuom::Form_Resize() {
    // Each step only when its size comes out positive, so that a very small window keeps the last
    // sizes that fitted.
    const ui::Twips w = ScaleWidth();
    const ui::Twips h = ScaleHeight();
    if (w - 200 > 0)
        for (ui::TextBox* box : {&Text1, &Text2}) box->SetWidth(w - 200);
    if (w - Command1.Width() - 200 > 0) Command1.SetLeft(w - Command1.Width() - 200);
    if (h - 850 > 0) Command1.SetTop(h - 850);
    // The box starts at 60, so with the button's height of 375 its bottom lies at h - 915, while
    // the button's top is h - 850. That keeps a gap of 65 between them at each height that fits.
    if (h - Command1.Height() - 600 > 0)
        for (ui::TextBox* box : {&Text1, &Text2}) box->SetHeight(h - Command1.Height() - 600);
}

// The form previews keys, so this runs before the text box gets them. Setting the code to 0 uses
// the key up.
void frmsuom::Form_KeyPress(int& keyAscii) {
    if (keyAscii != ui::key::Escape && keyAscii != ui::key::Return) return;
    keyAscii = 0;
    ui::trapSilently(app_.Ui(), [&] { UnloadForm(); });
}

void frmsuom::Command1_Click() { UnloadForm(); }

void ShowExplanation(core::QfroadApp& app, ExplanationText text, ui::Form& owner) {
    ui::trapSilently(app.Ui(), [&] {
        // The window is built anew for each call and destroyed when the modal showing returns, so
        // no size or scroll position carries over.
        auto form = std::make_unique<frmsuom>(app);
        form->LoadForm();
        const bool fees = text == ExplanationText::FeeRates;
        form->Text2.SetVisible(fees);
        form->Text1.SetVisible(!fees);
        form->SetCaption(fees ? "公路基本建设工程有关说明" : "公路工程机械台班费用说明");
        app.Ui().ShowModal(*form, &owner);
    });
}

}  // namespace fees

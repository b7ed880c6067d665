#include "sheet/frmcrtsfh.h"

#include <string>

#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/fee_class_entry.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/trap.h"

namespace sheet {

const std::array<std::string_view, kSymbolCount> kPaletteSymbols = {
    "Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ", "Ⅸ", "Ⅹ", "Ⅺ", "Ⅻ",
    "%", "‰", "φ", "Φ", "π", "α", "β", "γ", "δ", "θ", "Δ", "Σ",
    "＋", "－", "×", "÷", "㎡", "○", "●", "～", "－", "@", "cm", "℃",
};

namespace {

constexpr int kSymbolsPerRow = 12;
constexpr ui::Twips kSymbolSize = 375;
constexpr ui::Twips kSymbolStep = 360;
constexpr ui::Twips kFirstSymbolLeft = 60;
constexpr ui::Twips kSymbolRowTops[] = {120, 600, 1080};
// The palette's size on loading: 300 by 155 pixels.
constexpr ui::Twips kPaletteWidth = 300 * ui::kTwipsPerPixel;
constexpr ui::Twips kPaletteHeight = 155 * ui::kTwipsPerPixel;

void Uncheck(core::QfroadApp& app) {
    ui::MenuItem& item = app.Main().Menu("cdcrtsfh");
    if (item.Checked()) item.SetChecked(false);
}

}  // namespace

frmcrtsfh::frmcrtsfh(core::QfroadApp& app) : ui::Form("frmcrtsfh"), app_(app) {
    SetCaption("特殊符号");
    SetBorder(ui::BorderStyle::FixedToolWindow);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetKeyPreview(true);
    Move(0, 0, kPaletteWidth, kPaletteHeight);

    for (int i = 0; i < kSymbolCount; ++i) {
        ui::CommandButton& button = Command2.Load(i);
        button.Move(kFirstSymbolLeft + (i % kSymbolsPerRow) * kSymbolStep, kSymbolRowTops[i / kSymbolsPerRow],
                    kSymbolSize, kSymbolSize);
        button.SetCaption(std::string(kPaletteSymbols[static_cast<std::size_t>(i)]));
        button.Click = [this, i] { Command2_Click(i); };
    }
    Command1.Move(3540, 1560, 855, 375);
    Command1.SetCaption("Esc");

    Load = [this] { Form_Load(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Unload = [this](bool& cancel) { Form_Unload(cancel); };
    Command1.Click = [this] { Command1_Click(); };
}

void frmcrtsfh::Form_Load() {
    // Topmost comes with the show (UiServices::Show); the size is set here.
    ui::trapSilently(app_.Ui(), [&] { Move(Left(), Top(), kPaletteWidth, kPaletteHeight); });
}

void frmcrtsfh::Form_KeyPress(int& keyAscii) {
    if (keyAscii != ui::key::Escape && keyAscii != ui::key::Return) return;
    keyAscii = 0;
    ui::trapSilently(app_.Ui(), [&] { UnloadForm(); });
}

// Every way of closing (the Esc button and keys, the close box, the main window closing) ends
// here, so the menu item is never left checked over a closed palette.
void frmcrtsfh::Form_Unload(bool& cancel) {
    (void)cancel;
    ui::trapSilently(app_.Ui(), [&] { Uncheck(app_); });
}

void frmcrtsfh::Command1_Click() {
    ui::trapSilently(app_.Ui(), [&] { UnloadForm(); });
}

void frmcrtsfh::Command2_Click(int index) {
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& sheet = app_.Main().VSFlexGrid1;
        const int r = sheet.Row();
        const int c = sheet.Col();
        if (c == core::NormNo || r < 0 || c < 0) return;
        std::string text = base::text::Trim(sheet.Text(r, c)) + base::text::Trim(Command2(index).Caption());
        // Only a norm's name carries the indent; a unit or a quantity stays as typed.
        if (c == core::RowName && IsNormRow(app_, r)) {
            text = app_.State().identity.NormNameIndent + base::text::Trim(text);
        }
        sheet.SetText(r, c, text);
        // Marked before the focus moves: a sheet that cannot take the focus (the tree form is
        // shown) has still changed.
        app_.State().identity.ProjectModified = 1;
        sheet.SetFocus();
        app_.Ui().SendKeys(" ");
    });
}

void cdcrtsfh_Click(core::QfroadApp& app, frmcrtsfh& palette) {
    ui::trapSilently(app.Ui(), [&] {
        ui::MenuItem& item = app.Main().Menu("cdcrtsfh");
        if (item.Checked()) {
            palette.Hide();
            item.SetChecked(false);
        } else {
            app.Ui().Show(palette, true, nullptr);
            item.SetChecked(true);
        }
    });
}

}  // namespace sheet

/*
 * Builds a borderless window in its constructor, fills in the version and picture on load, and
 * hands over to the main window from a timer. The tick count lives in the application's state, not
 * in the form, and decides which tick does the handing over. A failed start is reported and ends
 * the program unless the main window is already visible.
 */
#include "apps/qfroad/frmqdct.h"

#include <cstdint>
#include <string>

#include "base/paths.h"
#include "core/frmzhuct.h"
#include "core/help_links.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace qfroad {

namespace {

constexpr ui::Colour kSplashBackColour = 0xE0E0E0;
constexpr ui::Colour kAddressColour = 0x800000;
constexpr int kTickInterval = 500;

}  // namespace

frmqdct::frmqdct(core::QfroadApp& app) : ui::Form("frmqdct"), app_(app) {
    SetCaption("ziveri");
    SetBorder(ui::BorderStyle::None);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetStartPosition(ui::StartUpPosition::CenterScreen);
    Move(0, 0, 4650, 2835);
    SetBackColor(kSplashBackColour);

    Image1.Move(0, 0, 4650, 2835);
    // Stretched, so a picture of another size still fills the window.
    Image1.SetStretch(true);

    ui::Font title;
    title.name = "宋体";
    title.size = 15.75;
    title.bold = true;
    Label1.SetFont(title);
    Label1.SetCaption("青枫公路造价");
    Label1.Move(360, 240);
    Label2.Move(405, 840);
    Label4.SetCaption("岚溪工作室出品");
    Label4.Move(405, 1080);
    Label5.SetCaption("邮箱：" + core::ContactMailAddress(app_.Settings()));
    Label5.Move(405, 2160);
    Label6.SetCaption("主页：" + core::HomePageAddress(app_.Settings()));
    Label6.Move(405, 2400);
    for (ui::Label* label : {&Label5, &Label6}) label->SetForeColor(kAddressColour);
    // Transparent labels let the picture show through; with automatic sizing, Label2 can stay
    // without a caption until the load supplies it.
    for (ui::Label* label : {&Label1, &Label2, &Label4, &Label5, &Label6}) {
        label->SetTransparent(true);
        label->SetAutoSize(true);
    }

    Timer1.SetInterval(kTickInterval);
    Timer1.SetEnabled(true);

    Load = [this] { Form_Load(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
}

void frmqdct::Form_Load() {
    // Without its version or its picture the splash still shows.
    ui::trapSilently(app_.Ui(), [&] {
        // The version goes first, so a picture that fails to load does not cost the version text.
        Label2.SetCaption(core::VersionText());
        Image1.SetPicture(base::NativePath(app_.ProgramFolder() / kSplashPictureFile));
    });
}

void frmqdct::Timer1_Timer() {
    ui::UiServices& ui = app_.Ui();
    // A reference, so a tick arriving while an earlier one is still inside Show sees the count
    // already raised.
    std::int16_t& ticks = app_.State().handOver.SplashTickCount;
    const bool done = ui::trap(ui, kStartFailedMessage, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        // The main window's load may wait in a message box while further ticks come; only the
        // first one acts.
        if (ticks < INT16_MAX) ++ticks;
        // Later ticks return here without an error, so done is true for them and the failure
        // branch is skipped.
        if (ticks != 1) return;
        ui.Show(app_.Main());
        Timer1.SetEnabled(false);
        UnloadForm();
    });
    // A failing Show skips the timer's stop above, so it is repeated here.
    if (!done) {
        // The program cannot go on without its main window.
        Timer1.SetEnabled(false);
        // EndProgram is tested first because it may not have been set.
        if (!app_.Main().Visible() && app_.EndProgram) app_.EndProgram();
    }
}

}  // namespace qfroad

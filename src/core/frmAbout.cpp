#include "core/frmAbout.h"

#include <string>

#include "base/paths.h"
#include "core/help_links.h"
#include "core/qfroad_app.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace core {

namespace {

constexpr ui::Colour kEtchShadow = 0x808080;

std::string Two(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// The short date and the time as a Chinese desktop writes them: 2024/5/18 and 9:30:05.
std::string DateTimeText(const ui::DateTime& now) {
    return std::to_string(now.year) + "/" + std::to_string(now.month) + "/" + std::to_string(now.day) + "," +
           std::to_string(now.hour) + ":" + Two(now.minute) + ":" + Two(now.second);
}

}  // namespace

frmAbout::frmAbout(QfroadApp& app) : ui::Form("frmAbout"), app_(app) {
    SetCaption("关于青枫公路造价");
    MakeDialog();
    // 6840 x 4515 is the room inside the border: the button row below the etched line ends at 4455.
    Move(0, 0, 6840, 4515);

    Image1.Move(0, 0, 6840, 3945);
    Image1.SetStretch(true);
    for (ui::Label* label : {&Label2, &Label3, &Label4, &Label5, &Label7}) {
        label->SetTransparent(true);
        label->SetAutoSize(true);
    }
    Label2.Move(1680, 120, 2400, 255);
    Label3.Move(1680, 420, 2400, 255);
    Label3.SetCaption("岚溪工作室出品");
    Label4.Move(4680, 420, 2055, 255);
    Label4.SetCaption("版权所有，保留一切权利");
    Label5.Move(1680, 720, 2900, 255);
    Label5.SetCaption("主页：" + HomePageAddress(app_.Settings()));
    Label7.SetAutoSize(false);
    Label7.Move(4680, 720, 2055, 255);

    Line1.Move(0, 3945, 6840, 15);
    Line2.Move(0, 3960, 6840, 30);
    Line1.SetBackColor(kEtchShadow);
    Line2.SetBackColor(ui::colour::White);
    for (ui::PictureBox* line : {&Line1, &Line2}) line->SetBorder(ui::BorderKind::None);

    Command1.Move(5640, 4080, 1095, 375);
    Command1.SetCaption("关闭");

    Load = [this] { Form_Load(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Command1.Click = [this] { Command1_Click(); };
}

void frmAbout::Form_Load() {
    // A failure leaves the rest as it is; the box opens all the same.
    ui::UiServices& ui = app_.Ui();
    ui::trapSilently(ui, [&] {
        Image1.SetPicture(base::NativePath(app_.ProgramFolder() / kAboutPictureFile));
        Label2.SetCaption(VersionText());
        Label7.SetCaption(DateTimeText(ui.Now()));
    });
}

void frmAbout::Form_KeyPress(int& keyAscii) {
    if (keyAscii == 13 || keyAscii == 27) {
        keyAscii = 0;
        UnloadForm();
    }
}

void frmAbout::Command1_Click() { UnloadForm(); }

}  // namespace core

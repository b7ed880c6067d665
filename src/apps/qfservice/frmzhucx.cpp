#include "apps/qfservice/frmzhucx.h"

#include "apps/qfservice/dsf_file.h"
#include "apps/qfservice/frmdlfwf.h"
#include "apps/qfservice/frmfyjs.h"
#include "apps/qfservice/frmjlf.h"
#include "apps/qfservice/frmjsqlx.h"
#include "apps/qfservice/frmsjfjs.h"
#include "apps/qfservice/service_app.h"
#include "apps/qfservice/service_messages.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace qfservice {

namespace {

constexpr std::string_view kStartFailed = "在启动窗体时出错,请再试试";
constexpr std::string_view kSaveFailed = "在保存数据文件时出错，请再试试。";
constexpr std::string_view kOpenFailed = "在打开数据文件时出错，请再试试。";
constexpr std::string_view kAboutFailed = "在显示关于本程序的信息时出错，请再试试。";

// The text box fills the window less these margins (twips).
constexpr ui::Twips kWidthMargin = 200;
constexpr ui::Twips kHeightMargin = 700;

ui::FileDialogOptions DsfDialog(std::string title) {
    ui::FileDialogOptions options;
    options.title = std::move(title);
    options.filter = std::string(kDsfFilter);
    options.filterIndex = 1;
    // A name typed without extension gets ".dsf", and an existing file is replaced only after the
    // dialog asked; the open dialog takes a typed name of a file that is not there.
    options.defaultExtension = "dsf";
    options.overwritePrompt = true;
    options.fileMustExist = false;
    return options;
}

}  // namespace

std::string AboutText() {
    return "本程序用来代理、勘察设计和监理费\r\n\r\n版本号  " + std::to_string(kProgramVersion.major) + "." +
           std::to_string(kProgramVersion.minor) + "." + std::to_string(kProgramVersion.revision);
}

frmzhucx::frmzhucx(ServiceApp& app) : ui::Form("frmzhucx"), app_(app) {
    SetCaption(std::string(kMainCaption));
    Move(0, 0, 7110, 4770);
    SetStartPosition(ui::StartUpPosition::CenterScreen);
    SetState(ui::WindowState::Maximized);

    Text1.Move(0, 0, 6910, 4070);
    Text1.SetMultiLine(true);
    Text1.SetScrollBars(ui::ScrollBarsKind::None);

    menudak.SetShortcut({'O', ui::CtrlMask});
    menubaoc.SetShortcut({'S', ui::CtrlMask});
    // Ctrl+E, since Ctrl+X is the cut command.
    menutuich.SetShortcut({'E', ui::CtrlMask});
    menujianq.SetShortcut({'X', ui::CtrlMask});
    menufuzh.SetShortcut({'C', ui::CtrlMask});
    menuniant.SetShortcut({'V', ui::CtrlMask});

    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    QueryUnload = [this](bool& cancel, ui::UnloadMode mode) { Form_QueryUnload(cancel, mode); };
    Text1.Change = [this] { Text1_Change(); };
    menudak.Click = [this] { menudak_Click(); };
    menubaoc.Click = [this] { menubaoc_Click(); };
    menutuich.Click = [this] { menutuich_Click(); };
    menujianq.Click = [this] { menujianq_Click(); };
    menufuzh.Click = [this] { menufuzh_Click(); };
    menuniant.Click = [this] { menuniant_Click(); };
    menudlfwf.Click = [this] { menudlfwf_Click(); };
    menusjsfbz.Click = [this] { menusjsfbz_Click(); };
    menugckcsf.Click = [this] { menugckcsf_Click(); };
    menujlfwf.Click = [this] { menujlfwf_Click(); };
    menujsqls.Click = [this] { menujsqls_Click(); };
    menugy.Click = [this] { menugy_Click(); };
}

void frmzhucx::ReplaceServiceChargeText(std::string text) { Text1.SetText(std::move(text)); }

void frmzhucx::Form_Load() {
    TrapInformation(app_.Ui(), kStartFailed, [&] {
        // Emptying the box first, so that the emptying leaves no change mark.
        Text1.SetText("");
        ServiceChargeFileName.clear();
        ServiceChargeModified = false;
    });
}

void frmzhucx::Form_Resize() {
    ui::trapSilently(app_.Ui(), [&] {
        if (ScaleWidth() - kWidthMargin > 0) Text1.SetWidth(ScaleWidth() - kWidthMargin);
        if (ScaleHeight() - kHeightMargin > 0) Text1.SetHeight(ScaleHeight() - kHeightMargin);
    });
}

void frmzhucx::Form_QueryUnload(bool& cancel, ui::UnloadMode mode) {
    // The close box asks as "退出" does, so that unsaved text is not lost by a click.
    if (mode != ui::UnloadMode::FormControlMenu) return;
    if (!SaveBeforeLeaving()) cancel = true;
}

void frmzhucx::Text1_Change() { ServiceChargeModified = true; }

bool frmzhucx::SaveBeforeLeaving() {
    if (!ServiceChargeModified) return true;
    switch (app_.Ui().MsgBox(kSaveQuestion, ui::MsgIcon::Exclamation, ui::MsgButtons::YesNoCancel, ui::kTitleInformation)) {
        case ui::MsgAnswer::Yes: return menubaoc_Click();  // on only when the text is safe
        case ui::MsgAnswer::No: return true;
        default: return false;
    }
}

bool frmzhucx::menubaoc_Click() {
    bool saved = false;
    std::filesystem::path target = ServiceChargeFileName;
    if (target.empty()) {
        std::optional<std::filesystem::path> chosen;
        ui::trapSilently(app_.Ui(), [&] { chosen = app_.Ui().SaveFileDialog(DsfDialog("保存文件")); });
        if (!chosen) return false;
        target = *chosen;
    } else if (SeenServiceChargeFile.ChangedOnDisk(target) &&
               app_.Ui().MsgBox(kChangedOnDiskQuestion, ui::MsgIcon::Exclamation, ui::MsgButtons::YesNo,
                                ui::kTitleInformation) != ui::MsgAnswer::Yes) {
        // Another window's save stays, and so does this window's text, still marked as changed.
        return false;
    }
    TrapInformation(app_.Ui(), kSaveFailed, [&] {
        WriteServiceChargeFile(target, Text1.Text());
        SeenServiceChargeFile.Remember(target);
        ServiceChargeFileName = target;
        ServiceChargeModified = false;
        saved = true;
    });
    // A file that could not be written is no file of the document: kept, every later save would
    // fail at once without a dialog. The next save asks for a name as for a new document.
    if (!saved) ServiceChargeFileName.clear();
    return saved;
}

void frmzhucx::menudak_Click() {
    if (!SaveBeforeLeaving()) return;
    std::optional<std::filesystem::path> chosen;
    ui::trapSilently(app_.Ui(), [&] { chosen = app_.Ui().OpenFileDialog(DsfDialog("打开文件")); });
    if (!chosen) return;
    OpenDocument(*chosen);
}

void frmzhucx::OpenDocument(const std::filesystem::path& file) {
    // The whole file first: a file that fails half-way leaves the document, its name and its mark
    // as they were, so a later save cannot overwrite the file with the part that was read.
    TrapInformation(app_.Ui(), kOpenFailed, [&] {
        std::string text = ReadServiceChargeFile(file);
        Text1.SetText(std::move(text));
        ServiceChargeFileName = file;
        SeenServiceChargeFile.Remember(file);
        ServiceChargeModified = false;
    });
}

void frmzhucx::menutuich_Click() {
    if (!SaveBeforeLeaving()) return;
    if (app_.EndProgram) app_.EndProgram();
}

void frmzhucx::menujianq_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        app_.Ui().SetClipboardText(Text1.SelText());
        Text1.SetSelText("");
    });
}

void frmzhucx::menufuzh_Click() {
    ui::trapSilently(app_.Ui(), [&] { app_.Ui().SetClipboardText(Text1.SelText()); });
}

void frmzhucx::menuniant_Click() {
    ui::trapSilently(app_.Ui(), [&] { Text1.SetSelText(app_.Ui().ClipboardText()); });
}

template <class Calculator>
void frmzhucx::ShowCalculator(std::string_view failure) {
    TrapInformation(app_.Ui(), failure, [&] {
        // Built afresh at every opening: a calculator remembers nothing once closed.
        Calculator calculator(app_);
        app_.Ui().ShowModal(calculator, this);
        calculator.UnloadForm();
    });
}

void frmzhucx::menudlfwf_Click() { ShowCalculator<frmdlfwf>("在打开代理服务费时出错,请与编制联系"); }
void frmzhucx::menusjsfbz_Click() { ShowCalculator<frmsjfjs>("在打开工程设计费时出错,请与编制联系"); }
void frmzhucx::menugckcsf_Click() { ShowCalculator<frmfyjs>("在打开工程勘察费时出错,请与编制联系"); }
void frmzhucx::menujlfwf_Click() { ShowCalculator<frmjlf>("在打开监理服务费时出错,请与编制联系"); }
void frmzhucx::menujsqls_Click() { ShowCalculator<frmjsqlx>("在打开建设期利息时出错,请与编制联系"); }

void frmzhucx::menugy_Click() {
    TrapInformation(app_.Ui(), kAboutFailed, [&] {
        app_.Ui().MsgBox(AboutText(), ui::MsgIcon::Information, ui::MsgButtons::OK,
                         "关于 " + std::string(kProgramTitle));
    });
}

}  // namespace qfservice

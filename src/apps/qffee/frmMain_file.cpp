// The main window's start-up, closing and file commands.
#include <optional>
#include <string>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/fee_file.h"
#include "apps/qffee/fee_file_replace.h"
#include "apps/qffee/fee_sheet.h"
#include "apps/qffee/frmMain.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "ui/settings_store.h"
#include "ui/trap.h"

namespace qffee {

namespace {

const std::string kApplication(kFeeApplication);

struct PlaceSetting {
    const char* key;
    const char* defaultValue;
};
// The order matters: RestoreWindowAndRecentFiles reads the entries by index and passes them to
// MoveFrame as left, top, width and height. StoreWindowAndRecentFiles spells the same keys out, so
// a renamed key must change in both places.
constexpr PlaceSetting kPlace[] = {{"MainLeft", "1000"}, {"MainTop", "1000"}, {"MainWidth", "6500"}, {"MainHeight", "6500"}};

// Gives filenamestr1 for slot 1. Reading and writing both go through here, so the two cannot drift
// apart.
std::string RecentKey(int i) { return "filenamestr" + std::to_string(i); }

}  // namespace

// The colours, alignments, indent and row height are put into the shared state before subxjwj
// makes the new sheet. The path is cleared after it, as in mnuFileNew_Click, so the session starts
// without a file name.
void frmMain::Form_Load() {
    FeeModuleState& state = app_.State();
    ui::trapSilently(app_.Ui(), [&] {
        state.LevelColors = {"12582912", "32768", "16512", "8421376"};
        state.LevelAlignments = {ui::AlignLeftCenter, ui::AlignLeftCenter, ui::AlignLeftCenter, ui::AlignLeftCenter};
        state.DetailIndent = "  ";
        state.FeeRowHeight = 300;
        subxjwj(app_);
        state.FeeFilePath.clear();
        RestoreWindowAndRecentFiles();
    });
}

void frmMain::RestoreWindowAndRecentFiles() {
    FeeModuleState& state = app_.State();
    ui::SettingsStore& settings = app_.Settings();
    int place[4] = {};
    for (int i = 0; i < 4; ++i)
        place[i] = base::ToInt32(base::LenientNumber(settings.GetSetting(kApplication, "Settings", kPlace[i].key, kPlace[i].defaultValue)));
    // The restored place; the window opens maximised over it.
    MoveFrame(place[0], place[1], place[2], place[3]);
    SetState(ui::WindowState::Maximized);
    // Slots count from 1 to match the menu items, so element 0 of RecentFeeFiles is not filled
    // here.
    for (int i = 1; i <= kRecentSlots; ++i)
        state.RecentFeeFiles[static_cast<std::size_t>(i)] = settings.GetSetting(kApplication, "FileName", RecentKey(i), "");
    for (int i = 1; i <= kRecentSlots; ++i) {
        const std::string& slot = state.RecentFeeFiles[static_cast<std::size_t>(i)];
        // A blank slot leaves its menu item hidden but does not end the loop: with slot 2 blank,
        // slot 3 is still shown.
        if (base::text::Trim(slot).empty()) continue;
        mnuFileMRU(i).SetCaption(slot);
        mnuFileMRU(i).SetVisible(true);
        mnuFileBar5.SetVisible(true);
    }
}

void frmMain::StoreWindowAndRecentFiles() {
    ui::SettingsStore& settings = app_.Settings();
    // A minimised window has no useful place to come back to, so the values stored earlier are
    // kept.
    if (State() != ui::WindowState::Minimized) {
        settings.SaveSetting(kApplication, "Settings", "MainLeft", std::to_string(Left()));
        settings.SaveSetting(kApplication, "Settings", "MainTop", std::to_string(Top()));
        settings.SaveSetting(kApplication, "Settings", "MainWidth", std::to_string(Width()));
        settings.SaveSetting(kApplication, "Settings", "MainHeight", std::to_string(Height()));
    }
    for (int i = 1; i <= kRecentSlots; ++i) {
        const std::string& slot = app_.State().RecentFeeFiles[static_cast<std::size_t>(i)];
        // Blank slots are not written, so a name stored earlier under that key stays as it was.
        if (!base::text::Trim(slot).empty()) settings.SaveSetting(kApplication, "FileName", RecentKey(i), slot);
    }
}

// Commands that replace the sheet or end the program call this first and stop on false. Only a
// flag of exactly 1 counts as changed; otherwise the answer is true without a question.
bool frmMain::AskToSaveChanges() {
    FeeModuleState& state = app_.State();
    if (state.FeeSheetModified != 1) return true;
    switch (app_.Ui().MsgBox(kSaveQuestion, ui::MsgIcon::Information, ui::MsgButtons::YesNoCancel, ui::kTitleInformation)) {
        case ui::MsgAnswer::Yes:
            // A cancelled or failed save stops the command: the changes must not be lost on the way.
            return subbcwj(app_);
        case ui::MsgAnswer::No:
            // Clearing the flag records the answer. 退出 asks here and then unloads the form, which
            // comes back through Form_QueryUnload; with the flag at 0 the user is not asked a
            // second time.
            state.FeeSheetModified = 0;
            return true;
        // 取消 and any answer other than Yes or No stop the command and leave the flag set.
        default:
            return false;
    }
}

void frmMain::Form_QueryUnload(bool& cancel, ui::UnloadMode) {
    ui::trapSilently(app_.Ui(), [&] {
        // The close box asks about a changed sheet as 退出 does: 取消, or a save that does not
        // complete, keeps the window open, so that closing never loses the sheet, nor saves over
        // the file an edit the user meant to throw away.
        if (!AskToSaveChanges()) {
            cancel = true;
            return;
        }
        // Reached only once the close is agreed, so a cancelled close leaves the other windows
        // open. The hook may be unset, hence the test before the call.
        if (UnloadOtherWindows) UnloadOtherWindows();
        StoreWindowAndRecentFiles();
    });
}

void frmMain::mnuFileNew_Click() {
    ui::trap(app_.Ui(), kNewFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        if (!AskToSaveChanges()) return;
        subxjwj(app_);
        app_.State().FeeFilePath.clear();
    });
}

void frmMain::mnuFileOpen_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        if (!AskToSaveChanges()) return;
        ui::FileDialogOptions options;
        options.title = "打开";
        options.filter = "青枫费用文件(*.qfe)|*.qfe|青枫造价文件(*.gqf)|*.gqf|所有文件 (*.*)|*.*";
        const std::optional<std::filesystem::path> chosen = app_.Ui().OpenFileDialog(options);
        if (!chosen) return;
        OpenFeeFile(*chosen);
    });
}

// subdkwj takes no path of its own, so the file must be in FeeFilePath before the call. Nothing
// here asks about a changed sheet: a caller holding one must call AskToSaveChanges first, as
// mnuFileOpen_Click does.
void frmMain::OpenFeeFile(const std::filesystem::path& file) {
    app_.State().FeeFilePath = base::NativePath(file);
    subdkwj(app_);
    RememberOpenedFeeFile(app_);
}

void frmMain::mnuFileSave_Click() {
    ui::trap(app_.Ui(), kSaveFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] { subbcwj(app_); });
}

void frmMain::mnuFileSaveAs_Click() {
    ui::trap(app_.Ui(), kSaveFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        FeeModuleState& state = app_.State();
        const std::string previous = state.FeeFilePath;
        // Saving with an empty path is what sets this command apart from 保存; the old path is held
        // in previous so that it can be put back.
        state.FeeFilePath.clear();
        // A cancelled or failed save as keeps the file the caption still names.
        if (!subbcwj(app_)) state.FeeFilePath = previous;
    });
}

void frmMain::mnuFileMRU_Click(int i) {
    ui::trapSilently(app_.Ui(), [&] {
        if (!AskToSaveChanges()) return;
        // RestoreWindowAndRecentFiles puts the stored path itself into the caption, so the caption
        // serves as the file to open. It must not be shortened or numbered for display.
        const std::string& entry = mnuFileMRU(i).Caption();
        if (base::text::Trim(entry).empty()) return;
        app_.State().FeeFilePath = entry;
        subdkwj(app_);
        RememberOpenedFeeFile(app_);
    });
}

void frmMain::mnuFileExit_Click() {
    bool goOn = true;
    ui::trapSilently(app_.Ui(), [&] {
        goOn = AskToSaveChanges();
        if (goOn) StoreWindowAndRecentFiles();
    });
    // The order of the tests matters: UnloadForm runs only after a go-ahead, and the program ends
    // only if the form really unloaded. A refused unload leaves it running, and an unset
    // EndProgram is skipped.
    if (goOn && UnloadForm(ui::UnloadMode::FormCode) && app_.EndProgram) app_.EndProgram();
}

}  // namespace qffee

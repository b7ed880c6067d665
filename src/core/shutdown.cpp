#include "core/shutdown.h"

#include <string>
#include <vector>

#include "core/frmzhuct.h"
#include "core/qfroad_app.h"
#include "core/save_question.h"
#include "core/settings_file.h"
#include "core/user_settings.h"
#include "ui/trap.h"

namespace core {

void WriteExitSettings(QfroadApp& app) {
    frmzhuct& main = app.Main();
    if (main.SettingsRead.settingsFile) {
        std::vector<std::string> favourites;
        favourites.reserve(static_cast<std::size_t>(main.List3.ListCount()));
        for (int i = 0; i < main.List3.ListCount(); ++i) favourites.push_back(main.List3.List(i));
        RewriteSettingsFile(SettingsFilePath(app.ProgramFolder()), favourites, main.StartCount);
    }
    WriteUserSettings(app, main.SettingsRead);
}

void frmzhuct::Form_Unload(bool& cancel) {
    if (exiting_) return;
    // A cancelled or failed save keeps the window open as well: closing must not lose the work.
    if (!AskToSaveModifiedProject(app_)) {
        cancel = true;
        return;
    }
    // Nothing is said of a failure from here on; the window closes all the same.
    ui::trapSilently(ui(), [&] {
        if (UnloadOtherWindows) UnloadOtherWindows();
        WriteExitSettings(app_);
    });
}

void frmzhuct::ExitProgram() {
    if (!AskToSaveModifiedProject(app_)) return;
    ui::trapSilently(ui(), [&] { WriteExitSettings(app_); });
    exiting_ = true;
    if (app_.EndProgram) {
        app_.EndProgram();
        return;
    }
    UnloadForm(ui::UnloadMode::FormCode);
}

}  // namespace core

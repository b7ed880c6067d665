// apps/qffee/fee_app.h — the running fee program: its module state, its main window, its program
// folder, the user's settings store, the desktop services, the password cryptography and the
// workbook saver, every outside service taken in the constructor. Every form and routine of qffee
// gets the FeeApp; there are no globals, so a test may build several side by side. No Qt.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "apps/qffee/fee_state.h"
#include "base/file_stamp.h"
#include "base/paths.h"

namespace core {
class PasswordCrypto;
}

namespace ui {
class Grid;
class SettingsStore;
class UiServices;
class WorkbookSaver;
}  // namespace ui

namespace qffee {

class frmMain;

// The fee program's own application name in the settings store, apart from the main program's.
inline constexpr std::string_view kFeeApplication = "qffee";

class FeeApp {
public:
    // crypto checks the password of a protected bill the import opens; workbooks is where the
    // report window's "到Excel" saves the workbooks the desktop opens. All must outlive the app.
    FeeApp(base::ProgramFolder folder, ui::SettingsStore& settings, ui::UiServices& ui, core::PasswordCrypto& crypto,
           ui::WorkbookSaver& workbooks);
    ~FeeApp();
    FeeApp(const FeeApp&) = delete;
    FeeApp& operator=(const FeeApp&) = delete;

    const base::ProgramFolder& ProgramFolder() const { return folder_; }
    ui::SettingsStore& Settings() const { return settings_; }
    ui::UiServices& Ui() const { return ui_; }
    FeeModuleState& State() { return state_; }
    const FeeModuleState& State() const { return state_; }
    frmMain& Main() const { return *main_; }
    // The fee sheet: the main window's grid VSFlexGrid1.
    ui::Grid& Sheet() const;
    core::PasswordCrypto& Crypto() const { return crypto_; }
    ui::WorkbookSaver& Workbooks() const { return workbooks_; }
    // The fee file as this window last read or wrote it: a save asks before replacing a file that
    // another window or program has changed since.
    base::SeenFile& SeenFeeFile() { return seenFeeFile_; }

    // How 退出 ends the program once the main window is closed (main() leaves the event loop; the
    // close box ends it through the desktop, as the last window closes).
    std::function<void()> EndProgram;

private:
    base::ProgramFolder folder_;
    ui::SettingsStore& settings_;
    ui::UiServices& ui_;
    core::PasswordCrypto& crypto_;
    ui::WorkbookSaver& workbooks_;
    FeeModuleState state_;
    std::unique_ptr<frmMain> main_;
    base::SeenFile seenFeeFile_;
};

}  // namespace qffee

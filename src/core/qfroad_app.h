// core/qfroad_app.h — QfroadApp, the running main program: the one shared module state, the main
// window, the command table, the program folder, the desktop's services, the password cryptography
// and the workbook saver, every outside service taken in the constructor. Every form and routine of
// qfroad takes a QfroadApp& in its constructor; there are no globals, so a test may build two apps
// side by side.
#pragma once

#include <functional>
#include <memory>

#include "base/file_stamp.h"
#include "base/paths.h"

namespace ui {
class FileAssociation;
class SettingsStore;
class UiServices;
class WorkbookSaver;
}  // namespace ui

namespace core {

class CommandTable;
class ModPubVar;
class PasswordCrypto;
class frmzhuct;

class QfroadApp {
public:
    // crypto makes and checks the project password's verifier (core links no cryptographic library
    // itself); workbooks is where the exporters save the workbooks the desktop opens (core links no
    // file format). All must outlive the app.
    QfroadApp(base::ProgramFolder programFolder, ui::SettingsStore& settings, ui::FileAssociation& association,
              ui::UiServices& ui, PasswordCrypto& crypto, ui::WorkbookSaver& workbooks);
    ~QfroadApp();
    QfroadApp(const QfroadApp&) = delete;
    QfroadApp& operator=(const QfroadApp&) = delete;

    ModPubVar& State() const { return *state_; }
    CommandTable& Commands() const { return *commands_; }
    // The main window; its VSFlexGrid1 is the project sheet.
    frmzhuct& Main() const { return *main_; }
    const base::ProgramFolder& ProgramFolder() const { return programFolder_; }
    ui::SettingsStore& Settings() const { return settings_; }
    ui::FileAssociation& Association() const { return association_; }
    ui::UiServices& Ui() const { return ui_; }
    PasswordCrypto& Crypto() const { return crypto_; }
    ui::WorkbookSaver& Workbooks() const { return workbooks_; }
    // The project file as this window last read or wrote it: a save asks before replacing a file
    // that another window or program has changed since.
    base::SeenFile& SeenProject() { return seenProject_; }

    // Set by the program: ends it at once, without any window's unload handling (main() leaves the
    // event loop). Without it the exit command "退出" unloads the main window, skipping its unload
    // handling.
    std::function<void()> EndProgram;

private:
    base::ProgramFolder programFolder_;
    ui::SettingsStore& settings_;
    ui::FileAssociation& association_;
    ui::UiServices& ui_;
    PasswordCrypto& crypto_;
    ui::WorkbookSaver& workbooks_;
    base::SeenFile seenProject_;
    std::unique_ptr<ModPubVar> state_;
    std::unique_ptr<CommandTable> commands_;
    std::unique_ptr<frmzhuct> main_;  // last: its controls use the state and the commands
};

}  // namespace core

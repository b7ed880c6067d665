// core/qfroad_app.h — QfroadApp, the running main program: the one shared module state, the main
// window, the command table, the program folder and the desktop's services. Every form and
// routine of qfroad takes a QfroadApp& in its constructor; there are no globals, so a test may
// build two apps side by side.
#pragma once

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
    QfroadApp(base::ProgramFolder programFolder, ui::SettingsStore& settings, ui::FileAssociation& association,
              ui::UiServices& ui);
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
    // The project password's cryptography, which the program sets (core links none itself);
    // null until set, and then a protected project can be neither saved nor opened.
    PasswordCrypto* Crypto() const { return crypto_; }
    void SetCrypto(PasswordCrypto* crypto) { crypto_ = crypto; }
    // Where the exporters save their workbooks, which the program sets (core links no file format);
    // null until set, and then an export shows its failure message.
    ui::WorkbookSaver* Workbooks() const { return workbooks_; }
    void SetWorkbookSaver(ui::WorkbookSaver* saver) { workbooks_ = saver; }
    // The project file as this window last read or wrote it: a save asks before replacing a file
    // that another window or program has changed since.
    base::SeenFile& SeenProject() { return seenProject_; }

private:
    base::ProgramFolder programFolder_;
    ui::SettingsStore& settings_;
    ui::FileAssociation& association_;
    ui::UiServices& ui_;
    PasswordCrypto* crypto_ = nullptr;
    ui::WorkbookSaver* workbooks_ = nullptr;
    base::SeenFile seenProject_;
    std::unique_ptr<ModPubVar> state_;
    std::unique_ptr<CommandTable> commands_;
    std::unique_ptr<frmzhuct> main_;  // last: its controls use the state and the commands
};

}  // namespace core

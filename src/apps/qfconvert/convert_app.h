// apps/qfconvert/convert_app.h — the running data converter: its program folder, the desktop it
// talks to, the password cryptography, the Jet database engine that reads WCOST exports, the shared
// split slots, the window state and its one window frmsjzhq. No globals: a test builds as many as it likes. No Qt.
#pragma once

#include <functional>
#include <memory>

#include "apps/qfconvert/converter_state.h"
#include "apps/qfconvert/field_splitters.h"
#include "base/paths.h"
#include "ui/jet_database.h"

namespace core {
class PasswordCrypto;
}
namespace ui {
class UiServices;
}

namespace qfconvert {

class frmsjzhq;

class ConvertApp {
public:
    ConvertApp(base::ProgramFolder folder, ui::UiServices& ui, core::PasswordCrypto& crypto, ui::JetEngine& jet);
    ~ConvertApp();
    ConvertApp(const ConvertApp&) = delete;
    ConvertApp& operator=(const ConvertApp&) = delete;

    const base::ProgramFolder& ProgramFolder() const { return folder_; }
    ui::UiServices& Ui() const { return ui_; }
    core::PasswordCrypto& Crypto() const { return crypto_; }
    ui::JetEngine& Jet() const { return jet_; }
    FieldSplitters& Splitters() { return splitters_; }
    ConverterState& State() { return state_; }
    const ConverterState& State() const { return state_; }
    frmsjzhq& Main() const { return *main_; }

    // How "关闭" and closing the window end the program (main() leaves the event loop; tests note it).
    std::function<void()> EndProgram;

private:
    base::ProgramFolder folder_;
    ui::UiServices& ui_;
    core::PasswordCrypto& crypto_;
    ui::JetEngine& jet_;
    FieldSplitters splitters_;
    ConverterState state_;
    std::unique_ptr<frmsjzhq> main_;
};

}  // namespace qfconvert

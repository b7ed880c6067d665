#include "core/qfroad_app.h"

#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"

namespace core {

QfroadApp::QfroadApp(base::ProgramFolder programFolder, ui::SettingsStore& settings, ui::FileAssociation& association,
                     ui::UiServices& ui, PasswordCrypto& crypto, ui::WorkbookSaver& workbooks)
    : programFolder_(std::move(programFolder)),
      settings_(settings),
      association_(association),
      ui_(ui),
      crypto_(crypto),
      workbooks_(workbooks),
      state_(std::make_unique<ModPubVar>()),
      commands_(std::make_unique<CommandTable>()),
      main_(std::make_unique<frmzhuct>(*this)) {}

QfroadApp::~QfroadApp() = default;

}  // namespace core

/*
 * Binds the outside services by reference, then builds the main window on the app itself.
 */
#include "apps/qffee/fee_app.h"

#include "apps/qffee/frmMain.h"

namespace qffee {

FeeApp::FeeApp(base::ProgramFolder folder, ui::SettingsStore& settings, ui::UiServices& ui, core::PasswordCrypto& crypto,
               ui::WorkbookSaver& workbooks)
    : folder_(std::move(folder)),
      settings_(settings),
      ui_(ui),
      crypto_(crypto),
      workbooks_(workbooks),
      main_(std::make_unique<frmMain>(*this)) {}

// Defined here because deleting main_ needs the complete frmMain type.
FeeApp::~FeeApp() = default;

ui::Grid& FeeApp::Sheet() const { return main_->VSFlexGrid1; }

}  // namespace qffee

/*
 * Builds the window last, when the members it can reach through the app exist.
 */
#include "apps/qfconvert/convert_app.h"

#include <utility>

#include "apps/qfconvert/frmsjzhq.h"

namespace qfconvert {

ConvertApp::ConvertApp(base::ProgramFolder folder, ui::UiServices& ui, core::PasswordCrypto& crypto, ui::JetEngine& jet)
    : folder_(std::move(folder)), ui_(ui), crypto_(crypto), jet_(jet), main_(std::make_unique<frmsjzhq>(*this)) {}

// Defined here, where frmsjzhq is complete, as unique_ptr's delete requires.
ConvertApp::~ConvertApp() = default;

}  // namespace qfconvert

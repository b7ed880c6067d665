/*
 * Ties the main window's lifetime to that of the application object.
 */
#include "apps/qfservice/service_app.h"

#include "apps/qfservice/frmzhucx.h"

namespace qfservice {

ServiceApp::ServiceApp(ui::UiServices& ui) : ui_(ui), main_(std::make_unique<frmzhucx>(*this)) {}

// Defined here because unique_ptr needs the complete frmzhucx to delete it.
ServiceApp::~ServiceApp() = default;

}  // namespace qfservice

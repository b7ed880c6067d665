#include "apps/qfedit/edit_app.h"

#include "apps/qfedit/frmqfedit.h"

namespace qfedit {

EditApp::EditApp(base::ProgramFolder folder, ui::UiServices& ui)
    : folder_(std::move(folder)), ui_(ui), main_(std::make_unique<frmqfedit>(*this)) {}

EditApp::~EditApp() = default;

ui::Grid& EditApp::DataGrid() const { return main_->VSFlexGrid1; }

}  // namespace qfedit

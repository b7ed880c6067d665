/*
 * Builds the tool's parts and routes each record editor request to its window.
 */
#include "apps/qfedit/edit_app.h"

#include "apps/qfedit/frmdexg.h"
#include "apps/qfedit/frmgljsj.h"
#include "apps/qfedit/frmhntsj.h"
#include "apps/qfedit/frmqfedit.h"
#include "apps/qfedit/preview_measures.h"

namespace qfedit {

// The main window comes last and receives this object half built: folder, state and measures
// exist, but ShowRecordEditor is still empty.
EditApp::EditApp(base::ProgramFolder folder, ui::UiServices& ui)
    : folder_(std::move(folder)), ui_(ui), measures_(std::make_unique<PreviewMeasures>(ui)), main_(std::make_unique<frmqfedit>(*this)) {
    ShowRecordEditor = [this](RecordEditor editor) {
        switch (editor) {
            case RecordEditor::Norm: ShowNormEditor(*this); break;
            case RecordEditor::ResourceOrMachine: ShowResourceEditor(*this); break;
            case RecordEditor::Mix: ShowMixEditor(*this); break;
            case RecordEditor::None: break;
        }
    };
}

// Defined here, where the types held by unique_ptr are complete.
EditApp::~EditApp() = default;

ui::Grid& EditApp::DataGrid() const { return main_->VSFlexGrid1; }

}  // namespace qfedit

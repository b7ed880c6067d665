// apps/qfedit/edit_app.h — the running norm data editing tool: its program folder, the desktop
// services, the module state and the main window. Every routine of qfedit gets the EditApp; there
// are no globals, so a test may build several side by side. No Qt.
#pragma once

#include <functional>
#include <memory>

#include "apps/qfedit/edit_state.h"
#include "base/paths.h"

namespace ui {
class Grid;
class UiServices;
}  // namespace ui

namespace qfedit {

class frmqfedit;
class PreviewMeasures;

// The record editor the edit commands choose for the open data set.
enum class RecordEditor { None, Norm, ResourceOrMachine, Mix };

class EditApp {
public:
    EditApp(base::ProgramFolder folder, ui::UiServices& ui);
    ~EditApp();
    EditApp(const EditApp&) = delete;
    EditApp& operator=(const EditApp&) = delete;

    const base::ProgramFolder& ProgramFolder() const { return folder_; }
    ui::UiServices& Ui() const { return ui_; }
    EditModuleState& State() { return state_; }
    const EditModuleState& State() const { return state_; }
    frmqfedit& Main() const { return *main_; }
    // The data grid VSFlexGrid1 of the main window.
    ui::Grid& DataGrid() const;
    // What the previews measured of the grid's texts, kept for the next preview.
    PreviewMeasures& Measures() const { return *measures_; }

    // Shows the chosen record editor modally on the row CurrentDataRow (its window, owned by the
    // main window); a test may put a watcher in its place.
    std::function<void(RecordEditor)> ShowRecordEditor;
    // How exit ends the program once the main window is closed (main() leaves the event loop).
    std::function<void()> EndProgram;

private:
    base::ProgramFolder folder_;
    ui::UiServices& ui_;
    EditModuleState state_;
    std::unique_ptr<PreviewMeasures> measures_;
    std::unique_ptr<frmqfedit> main_;
};

}  // namespace qfedit

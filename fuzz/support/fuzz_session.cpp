#include "support/fuzz_session.h"

#include "base/paths.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/new_project.h"
#include "core/norm_tables_load.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace qffuzz {

Session::Session() : app(base::ProgramFolder(ProgramFolder()), settings, association, ui) {
    ui.AnswerEverythingInTurn(std::string(kAnsweredPassword));
    // The mixes and the resource catalogue, as the main window's load reads them.
    core::Drglj(app.State(), app.ProgramFolder(), ui);
}

Session::~Session() = default;

void Session::NewProject(std::int16_t kind) {
    core::ModPubVar& state = app.State();
    app.Main().VSFlexGrid1.SetCols(core::SheetColumnCount);
    state.identity.NewProjectKind = kind;
    core::Xjzjxm(app);
    state.identity.ProjectModified = 0;
}

}  // namespace qffuzz

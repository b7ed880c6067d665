// support/app_fixture.h — a running qfroad for the tests of its subsystems: the app on a copy of
// the built program folder, with a scripted UI and in-memory settings, and its main window, state
// and project sheet at hand. Subsystem fixtures derive from it and add their own helpers.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "base/paths.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/new_project.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "support/memory_settings.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"
#include "ui/grid.h"

namespace qftest {

class AppFixture : public ::testing::Test {
protected:
    ProgramFolderCopy folder;
    ScriptedUi ui;
    MemorySettingsStore settings;
    RecordingFileAssociation association;
    core::QfroadApp app{base::ProgramFolder(folder.Path()), settings, association, ui};
    core::frmzhuct& w = app.Main();
    core::ModPubVar& state = app.State();
    ui::Grid& sheet = w.VSFlexGrid1;

    // A new project of the kind (1, 2, 3, 5, 6 or 88 for a free table) as the program makes it: the
    // sheet laid out with its reserved rows, the state reset; no save question, no message recorded,
    // the project unchanged.
    void NewProject(std::int16_t kind) {
        sheet.SetCols(core::SheetColumnCount);
        state.identity.NewProjectKind = kind;
        state.identity.ProjectModified = 0;
        core::Xjzjxm(app);
        ui.ClearMessages();
        state.identity.ProjectModified = 0;
    }
};

}  // namespace qftest
